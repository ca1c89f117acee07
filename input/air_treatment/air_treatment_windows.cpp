/*
 * Creates the air-treatment windows on demand and ties each to a named opener entry. An accessor
 * builds its window from the context on the first call and returns the same object after that. The
 * context's callbacks are passed on uncalled, so the windows can ask for project data when they
 * need it.
 */
#include "input/air_treatment/air_treatment_windows.h"

#include "core/ui/window_openers.h"
#include "input/air_treatment/hum_in_air.h"
#include "input/air_treatment/hvac_dialogs.h"
#include "input/air_treatment/hvac_show_air_flow.h"
#include "input/air_treatment/latent_cool.h"

namespace kr7 {

AirTreatmentWindows::AirTreatmentWindows(AirTreatmentWindowsContext context) : c_(context) {}

// Defined here because unique_ptr needs the complete window classes to delete them, and the header
// only declares them.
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
        humInAir_ = std::make_unique<HumInAir>(c_.prompt, c_.texts, c_.climateTables, c_.mainWindow);
    return *humInAir_;
}

HVAC_ShowAirFlow& AirTreatmentWindows::airFlowView()
{
    if (!airFlowView_)
        airFlowView_ = std::make_unique<HVAC_ShowAirFlow>(c_.texts, c_.airFlowProfile);
    return *airFlowView_;
}

HVAC& AirTreatmentWindows::hvac()
{
    if (!hvac_) {
        // The inner callback captures this copy rather than the object itself; the copy's
        // reference members still refer to the original objects.
        const AirTreatmentWindowsContext c = c_;
        HvacDialogsContext d{c.prompt, c.texts, c.systemCopy, c.dayType, c.area, c.volume, c.necessaryFlow,
                             [c] {
                                 HvacLossesContext l;
                                 l.systemCopy = c.systemCopy;
                                 l.dayType = c.dayType;
                                 l.area = c.area;
                                 l.volume = c.volume;
                                 l.groundTemp = c.groundTemp;
                                 l.runValues = c.runValues;
                                 return l;
                             }};
        hvac_ = std::make_unique<HVAC>(std::move(d), c_.mainWindow);
    }
    return *hvac_;
}

void AirTreatmentWindows::airFlowViewReload()
{
    // Tests the pointer directly, as airFlowView() would create a window just to reload it.
    if (airFlowView_ && airFlowView_->isVisible())
        airFlowView_->Form_Load();
}

void registerAirTreatmentWindows(WindowOpeners& openers, AirTreatmentWindows& windows)
{
    // The entries hold windows by reference, so it must outlive every opening made through them.
    openers.add(QStringLiteral("MNULatentCool"), [&windows] { windows.latentCool().Show(); });
    openers.add(QStringLiteral("mnuHumValues"), [&windows] { windows.humInAir().Show(); });
    openers.add(QStringLiteral("MNU_FlowProfil"), [&windows] { windows.airFlowView().Show(); });
    openers.add(QStringLiteral("HVAC"), [&windows] { windows.hvac().Show(); });
}

}  // namespace kr7
