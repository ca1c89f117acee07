#include "app/windows/building_dialogs.h"

#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/building_dialogs/small_tools.h"
#include "input/schedules/power_sche.h"
#include "input/building_dialogs/set_leakage.h"

namespace kr7 {

BuildingDialogs::BuildingDialogs() = default;
BuildingDialogs::~BuildingDialogs() = default;

BBR_Options& BuildingDialogs::bbrOptions()
{
    if (!bbrOptions_)
        bbrOptions_ = makeBBROptions();
    return *bbrOptions_;
}

void BuildingDialogs::openBBROptions()
{
    BBROptionsClosed = false;
    bbrOptions().Show();
}

Byggnad& BuildingDialogs::byggnad()
{
    if (!byggnad_)
        byggnad_ = makeByggnad();
    return *byggnad_;
}

SelectNumOrGraph& BuildingDialogs::selectNumOrGraph()
{
    if (!selectNumOrGraph_)
        selectNumOrGraph_ = makeSelectNumOrGraph();
    return *selectNumOrGraph_;
}

Schema_Viewer& BuildingDialogs::schemaViewer()
{
    if (!schemaViewer_)
        schemaViewer_ = makeSchemaViewer();
    return *schemaViewer_;
}

PowerSche& BuildingDialogs::viewerEditor()
{
    if (!viewerEditor_) {
        viewerEditor_ = makeViewerEditor();
        viewerEditor_->setViewOnly(true);
    }
    return *viewerEditor_;
}

BerInreTyngd& BuildingDialogs::berInreTyngd()
{
    if (!berInreTyngd_)
        berInreTyngd_ = makeBerInreTyngd();
    return *berInreTyngd_;
}

Spcialesign& BuildingDialogs::spcialesign()
{
    if (!spcialesign_)
        spcialesign_ = makeSpcialesign();
    return *spcialesign_;
}

int BuildingDialogs::openLeakage(int actLeakage)
{
    leakage_ = makeSetLeakage();
    return leakage_->Open(actLeakage);
}

}  // namespace kr7
