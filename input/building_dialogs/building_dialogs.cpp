/*
 * Hands out the building dialogs by reference, making a window through its factory when it is
 * first asked for and keeping it for later openings. The registered entries call the accessors
 * only when they are triggered, so registering them makes no window. A factory must be set before
 * its window is asked for, as calling an empty std::function throws. The leakage window is the
 * exception: it is replaced at each opening.
 */
#include "input/building_dialogs/building_dialogs.h"

#include "core/ui/window_openers.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/building_dialogs/small_tools.h"
#include "input/schedules/power_sche.h"
#include "input/building_dialogs/set_leakage.h"
#include "input/building_dialogs/show_window.h"

#include <QAction>

namespace kr7 {

namespace {
// Once the slot is filled, make is not called again, so a factory exchanged later does not affect
// a window already made.
template <typename Window>
Window& madeOnFirstUse(std::unique_ptr<Window>& window, const std::function<std::unique_ptr<Window>()>& make)
{
    if (!window)
        window = make();
    return *window;
}
}  // namespace

// Both are defined here because destroying the unique_ptr members needs the complete window types,
// which the header only declares.
BuildingDialogs::BuildingDialogs() = default;
BuildingDialogs::~BuildingDialogs() = default;

BBR_Options& BuildingDialogs::bbrOptions()
{
    return madeOnFirstUse(bbrOptions_, makeBBROptions);
}

void BuildingDialogs::openBBROptions()
{
    // Cleared before the window shows, so a watcher does not take the initial true for a closing.
    BBROptionsClosed = false;
    bbrOptions().Show();
}

Byggnad& BuildingDialogs::byggnad()
{
    return madeOnFirstUse(byggnad_, makeByggnad);
}

SelectNumOrGraph& BuildingDialogs::selectNumOrGraph()
{
    return madeOnFirstUse(selectNumOrGraph_, makeSelectNumOrGraph);
}

Schema_Viewer& BuildingDialogs::schemaViewer()
{
    return madeOnFirstUse(schemaViewer_, makeSchemaViewer);
}

PowerSche& BuildingDialogs::viewerEditor()
{
    if (!viewerEditor_) {
        viewerEditor_ = makeViewerEditor();
        // Set once at creation, so every caller gets the same editor already limited to viewing.
        viewerEditor_->setViewOnly(true);
    }
    return *viewerEditor_;
}

BerInreTyngd& BuildingDialogs::berInreTyngd()
{
    return madeOnFirstUse(berInreTyngd_, makeBerInreTyngd);
}

Spcialesign& BuildingDialogs::spcialesign()
{
    return madeOnFirstUse(spcialesign_, makeSpcialesign);
}

ControlledArea& BuildingDialogs::controlledArea()
{
    return madeOnFirstUse(controlledArea_, makeControlledArea);
}

int BuildingDialogs::openLeakage(int actLeakage, std::function<void()> rebuildLists)
{
    // The assignment destroys the previous window, so a pointer taken earlier from leakageWindow()
    // ends here. The new one stays in leakage_ after Open returns.
    leakage_ = makeSetLeakage();
    leakage_->setRebuildLists(std::move(rebuildLists));
    return leakage_->Open(actLeakage);
}

void registerBuildingDialogs(WindowOpeners& openers, BuildingDialogs& d)
{
    // The entries hold d by reference, so it must outlive them.
    openers.add(QStringLiteral("MnuSchema"), [&d] { d.schemaViewer().Show(); });
    openers.add(QStringLiteral("MNU_tyngd"), [&d] { ShowInFront(d.berInreTyngd()); });
    openers.add(QStringLiteral("MNUSpecialeSign"), [&d] { ShowInFront(d.spcialesign()); });
    openers.add(QStringLiteral("MNU_buildingadministation"), [&d] { d.byggnad().Show(); });
    openers.add(QStringLiteral("MNUOptionB"), [&d] { d.selectNumOrGraph().Show(); });
    openers.add(QStringLiteral("SideBuilding"), [&d] { d.controlledArea().Show(); });
}

}  // namespace kr7
