/*
 * Builds the two plant windows on demand from one stored context and hands them to the menu
 * openers. The status view lives on after closing, while a closed air path table is discarded and
 * rebuilt at its next opening.
 */
#include "results/views/plant/plant_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

PlantWindows::PlantWindows(PlantStatusContext context) : c_(std::move(context)) {}

PlantWindows::~PlantWindows() = default;

ShowData& PlantWindows::plantStatus()
{
    if (!plantStatus_)
        plantStatus_ = std::make_unique<ShowData>(c_);
    return *plantStatus_;
}

void PlantWindows::openPlantStatus()
{
    ShowData& w = plantStatus();
    // A visible view keeps its temperature and is only refreshed; Form_Load would set it back to
    // 0.
    if (w.isVisible()) {
        w.raise();
        w.activateWindow();
        w.Form_Activate();
        return;
    }
    w.Form_Load();
}

ShowDatac& PlantWindows::airPathTable()
{
    if (!airPathTable_)
        airPathTable_ = std::make_unique<ShowDatac>(c_.texts, c_.tables);
    return *airPathTable_;
}

void PlantWindows::openAirPathTable()
{
    // A closed table starts afresh: 0 °C on a workday.
    if (airPathTable_ && !airPathTable_->isVisible())
        airPathTable_.reset();
    airPathTable().Form_Load();
}

void registerPlantWindows(WindowOpeners& openers, PlantWindows& windows)
{
    // The openers hold a reference, so the windows must outlive them.
    openers.add(QStringLiteral("MNU_Status"), [&windows] { windows.openPlantStatus(); });
    openers.add(QStringLiteral("mnuShowSystem"), [&windows] { windows.openPlantStatus(); });
    openers.add(QStringLiteral("ShowDatac"), [&windows] { windows.openAirPathTable(); });
}

}  // namespace kr7
