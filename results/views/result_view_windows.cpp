/*
 * Hands out the result views: four are built from the context on first use and kept, while the
 * sub-area dialog lives only for one call. The heating power table and the daily pattern load in
 * their accessors, so their open functions drop a closed view first and the accessor then builds
 * and loads a new one. The registered commands capture the windows by reference, so that object
 * must outlive the openers.
 */
#include "results/views/result_view_windows.h"

#include "core/ui/window_openers.h"

#include <QAction>
#include <QApplication>

namespace kr7 {

ResultViewWindows::ResultViewWindows(ResultViewContext context) : c_(std::move(context))
{
    // The context points into this object from here on, which is one reason copying is deleted.
    c_.dailyPattern.reference = &patternReference_;
}

ResultViewWindows::~ResultViewWindows() = default;

ResultCoEnergy& ResultViewWindows::heatProduction()
{
    if (!heatProduction_)
        heatProduction_ = std::make_unique<ResultCoEnergy>(c_.heatProduction);
    return *heatProduction_;
}

void ResultViewWindows::openHeatProduction()
{
    // Closing unloads the window: the next opening reads the model again.
    heatProduction().Form_Load();
}

Power_show& ResultViewWindows::heatingPowers()
{
    if (!heatingPowers_) {
        heatingPowers_ = std::make_unique<Power_show>(c_.heatingPowers);
        heatingPowers_->Form_Load();
    }
    return *heatingPowers_;
}

void ResultViewWindows::openHeatingPowers()
{
    // The table is worked out when the window loads; a closed window loads anew.
    if (heatingPowers_ && !heatingPowers_->isVisible())
        heatingPowers_.reset();
    Power_show& w = heatingPowers();
    w.show();
    w.raise();
    w.activateWindow();
}

ShowDetailedDay& ResultViewWindows::detailedDay()
{
    if (!detailedDay_)
        detailedDay_ = std::make_unique<ShowDetailedDay>(c_.detailedDay);
    return *detailedDay_;
}

ShowPattern& ResultViewWindows::dailyPattern()
{
    if (!dailyPattern_) {
        dailyPattern_ = std::make_unique<ShowPattern>(c_.dailyPattern);
        dailyPattern_->Form_Load();
    }
    return *dailyPattern_;
}

void ResultViewWindows::openDailyPattern()
{
    // The reset destroys the view, so a reference kept from an earlier dailyPattern() call dangles
    // afterwards. A visible view is left alone and only raised.
    if (dailyPattern_ && !dailyPattern_->isVisible())
        dailyPattern_.reset();
    ShowPattern& w = dailyPattern();
    w.show();
    w.raise();
    w.activateWindow();
}

void ResultViewWindows::openSubAreas()
{
    ShowEnergy dialog(c_.subAreas, QApplication::activeWindow());
    dialog.exec();
}

void registerResultViewWindows(WindowOpeners& openers, ResultViewWindows& windows)
{
    openers.add(QStringLiteral("MNUMaxHeatPower"), [&windows] { windows.openHeatingPowers(); });
    openers.add(QStringLiteral("MNUVisaDag"), [&windows] { windows.openDailyPattern(); });
    // Shown only while the climate-control diagram is; the system-type menus keep deciding that.
    openers.add(QStringLiteral("MNUHelp_ShowEnergy"), [&windows] { windows.openSubAreas(); });
}

}  // namespace kr7
