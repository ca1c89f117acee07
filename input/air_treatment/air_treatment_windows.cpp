#include "input/air_treatment/air_treatment_windows.h"

#include "core/ui/window_openers.h"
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

void registerAirTreatmentWindows(WindowOpeners& openers, AirTreatmentWindows& windows)
{
    openers.add(QStringLiteral("MNULatentCool"), [&windows] { windows.latentCool().Show(); });
}

}  // namespace kr7
