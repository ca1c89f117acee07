#include "input/air_treatment/air_treatment_windows.h"

#include "core/ui/window_openers.h"
#include "input/air_treatment/hum_in_air.h"
#include "input/air_treatment/hvac_show_air_flow.h"
#include "input/air_treatment/latent_cool.h"

namespace kr7 {

AirTreatmentWindows::AirTreatmentWindows(AirTreatmentWindowsContext context) : c_(context) {}

AirTreatmentWindows::~AirTreatmentWindows() = default;

LatentCool& AirTreatmentWindows::latentCool()
{
    if (!latentCool_)
        latentCool_ = std::make_unique<LatentCool>(c_.prompt, c_.texts, c_.climate, c_.mainWindow);
    return *latentCool_;
}

HumInAir& AirTreatmentWindows::humInAir()
{
    if (!humInAir_)
        humInAir_ = std::make_unique<HumInAir>(c_.prompt, c_.texts, c_.climateTables);
    return *humInAir_;
}

HVAC_ShowAirFlow& AirTreatmentWindows::airFlowView()
{
    if (!airFlowView_)
        airFlowView_ = std::make_unique<HVAC_ShowAirFlow>(c_.texts, c_.airFlowProfile);
    return *airFlowView_;
}

void AirTreatmentWindows::airFlowViewReload()
{
    if (airFlowView_ && airFlowView_->isVisible())
        airFlowView_->Form_Load();
}

void registerAirTreatmentWindows(WindowOpeners& openers, AirTreatmentWindows& windows)
{
    openers.add(QStringLiteral("MNULatentCool"), [&windows] { windows.latentCool().Show(); });
    openers.add(QStringLiteral("mnuHumValues"), [&windows] { windows.humInAir().Show(); });
    openers.add(QStringLiteral("MNU_FlowProfil"), [&windows] { windows.airFlowView().Show(); });
}

}  // namespace kr7
