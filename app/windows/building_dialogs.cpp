/*
 * Makes the building dialogs when they are first asked for, through the factories set in the
 * struct, and hands out references to windows it keeps owning. Each factory must be installed
 * before its window is asked for, since calling an empty std::function throws. The leakage window
 * alone is replaced at each opening.
 */
#include "app/windows/building_dialogs.h"

#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/building_dialogs/small_tools.h"
#include "input/schedules/power_sche.h"
#include "input/building_dialogs/set_leakage.h"

namespace kr7 {

namespace {
template <typename Window>
Window& madeOnFirstUse(std::unique_ptr<Window>& window, const std::function<std::unique_ptr<Window>()>& make)
{
    if (!window)
        window = make();
    return *window;
}
}  // namespace

BuildingDialogs::BuildingDialogs() = default;
// Defined here because the header only declares the window classes, and deleting them through
// unique_ptr needs the full types.
BuildingDialogs::~BuildingDialogs() = default;

BBR_Options& BuildingDialogs::bbrOptions()
{
    return madeOnFirstUse(bbrOptions_, makeBBROptions);
}

void BuildingDialogs::openBBROptions()
{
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
        // Set once at creation, so madeOnFirstUse is not enough here.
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

int BuildingDialogs::openLeakage(int actLeakage)
{
    // The previous leakage window, if there is one, is destroyed here; the new one outlives Open.
    leakage_ = makeSetLeakage();
    return leakage_->Open(actLeakage);
}

}  // namespace kr7
