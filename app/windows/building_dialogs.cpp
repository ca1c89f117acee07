#include "app/windows/building_dialogs.h"

#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/select_num_or_graph.h"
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

int BuildingDialogs::openLeakage(int actLeakage)
{
    leakage_ = makeSetLeakage();
    return leakage_->Open(actLeakage);
}

}  // namespace kr7
