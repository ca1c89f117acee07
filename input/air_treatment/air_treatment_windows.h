// The air-treatment windows of the program, made on first use and kept for the run, and the entries
// that open them.
#pragma once

#include "input/air_treatment/hvac_losses.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kr7 {

class ClimateClass;
struct ClimateTables;
class HumInAir;
class HVAC;
struct ProjectHvac;
class HVAC_ShowAirFlow;
struct AirFlowProfileData;
class LatentCool;
class Prompt;
class Texts;
class WindowOpeners;

struct AirTreatmentWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    // The loaded climate, whose latent cooling factor the latent cooling window sets.
    ClimateClass& climate;
    // The main window, the parent of the modal windows; may be null.
    QWidget* mainWindow = nullptr;
    // The loaded climate's tables, whose hours by temperature and humidity the moisture window weighs.
    std::function<const ClimateTables&()> climateTables;
    // The air flows of the last calculation, which the air-flow profile view draws.
    std::function<AirFlowProfileData()> airFlowProfile;
    // What the air-handling dialogs work on: the open climate-control window's working copy (none while
    // it is closed), the day type being edited, the project's floor area, volume and ground temperature,
    // the supply flow the unit needs (l/s m²) and the last calculation's values along the air paths.
    std::function<ProjectHvac*()> systemCopy;
    std::function<int()> dayType;
    std::function<float()> area;
    std::function<float()> volume;
    std::function<float()> groundTemp;
    std::function<float(int dayType)> necessaryFlow;
    std::function<std::optional<ahu::UnitClassTemperatures>(int dayType, int cls)> runValues;
};

class AirTreatmentWindows {
public:
    explicit AirTreatmentWindows(AirTreatmentWindowsContext context);
    ~AirTreatmentWindows();
    AirTreatmentWindows(const AirTreatmentWindows&) = delete;
    AirTreatmentWindows& operator=(const AirTreatmentWindows&) = delete;

    LatentCool& latentCool();
    HumInAir& humInAir();
    HVAC_ShowAirFlow& airFlowView();
    // The air-handling dialog hub.
    HVAC& hvac();
    // A calculation has ended: an open air-flow profile view draws its flows.
    void airFlowViewReload();

private:
    AirTreatmentWindowsContext c_;
    std::unique_ptr<LatentCool> latentCool_;
    std::unique_ptr<HumInAir> humInAir_;
    std::unique_ptr<HVAC_ShowAirFlow> airFlowView_;
    std::unique_ptr<HVAC> hvac_;
};

// The entries MNULatentCool and mnuHumValues (the climate menu's latent cooling and moisture handling
// windows) and MNU_FlowProfil (the air-flow profile view).
void registerAirTreatmentWindows(WindowOpeners& openers, AirTreatmentWindows& windows);

}  // namespace kr7
