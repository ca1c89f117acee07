// The windows of the climate-control system and the air flows that the main window opens, made on first
// use and kept for the run, and the entries that open them.
#pragma once

#include "input/climate_control/v_val.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class Calc_ReturnAir;
class ProjectModel;
class Prompt;
class Texts;
class WindCalculation_II;
class WindPressure;
class WindowOpeners;

struct ClimateControlWindowsContext {
    ProjectModel& project;
    Prompt& prompt;
    const Texts& texts;
    // What the climate-control window needs of the program besides the project.
    V_VALHooks systemHooks;
    // Stamps the project and calculates it `runs` times, the calculation named by `origin`.
    std::function<void(const QString& origin, int runs)> calculate;
    // The program speaks Swedish.
    std::function<bool()> swedish;
};

class ClimateControlWindows {
public:
    explicit ClimateControlWindows(ClimateControlWindowsContext context);
    ~ClimateControlWindows();
    ClimateControlWindows(const ClimateControlWindows&) = delete;
    ClimateControlWindows& operator=(const ClimateControlWindows&) = delete;

    V_VAL& system();
    WindCalculation_II& leakage();
    Calc_ReturnAir& returnAir();
    WindPressure& windPressure();

    // Opens the climate-control window; when it is open already it comes forward with what was typed.
    void openSystem();

private:
    ClimateControlWindowsContext c_;
    std::unique_ptr<V_VAL> system_;
    std::unique_ptr<WindCalculation_II> leakage_;
    std::unique_ptr<Calc_ReturnAir> returnAir_;
    std::unique_ptr<WindPressure> windPressure_;
};

// The climate-control system (MNUVkv), the pressure test (MNUprov), the wind pressure (MNUWindPressur)
// and return air (REturnAir).
void registerClimateControlWindows(WindowOpeners& openers, ClimateControlWindows& windows);

}  // namespace kr7
