#include "input/climate_control/climate_control_windows.h"

#include "core/ui/window_openers.h"
#include "input/climate_control/calc_return_air.h"
#include "input/climate_control/wind_calculation.h"
#include "input/climate_control/wind_pressure_window.h"
#include "model/project/project_model.h"

namespace kr7 {

ClimateControlWindows::ClimateControlWindows(ClimateControlWindowsContext context) : c_(std::move(context))
{
    c_.systemHooks.project = [this]() -> ProjectModel& { return c_.project; };
}

ClimateControlWindows::~ClimateControlWindows() = default;

V_VAL& ClimateControlWindows::system()
{
    if (!system_)
        system_ = std::make_unique<V_VAL>(c_.systemHooks, c_.prompt, c_.texts);
    return *system_;
}

void ClimateControlWindows::openSystem()
{
    V_VAL& w = system();
    if (w.isVisible()) {
        w.raise();
        w.activateWindow();
    } else {
        w.Show();
    }
}

WindCalculation_II& ClimateControlWindows::leakage()
{
    if (!leakage_) {
        WindCalculationHooks h;
        h.project = [this]() -> ProjectModel& { return c_.project; };
        h.swedish = c_.swedish;
        h.stored = [this] {
            if (c_.calculate)
                c_.calculate(QStringLiteral("FönsterAnalys"), 1);
        };
        leakage_ = std::make_unique<WindCalculation_II>(std::move(h), c_.prompt, c_.texts);
    }
    return *leakage_;
}

Calc_ReturnAir& ClimateControlWindows::returnAir()
{
    if (!returnAir_) {
        ReturnAirHooks h;
        h.toClimateWindow = [this](float efficiency) {
            // The open climate-control window takes it for the day type it shows and stores it with its OK.
            if (!system_ || !system_->isVisible())
                return false;
            system_->takeRecoveryEfficiency(efficiency);
            return true;
        };
        h.project = [this]() -> ProjectModel& { return c_.project; };
        h.stored = [this] {
            if (c_.calculate)
                c_.calculate(QStringLiteral("Återluft"), 1);
        };
        returnAir_ = std::make_unique<Calc_ReturnAir>(std::move(h), c_.prompt, c_.texts);
    }
    return *returnAir_;
}

WindPressure& ClimateControlWindows::windPressure()
{
    if (!windPressure_)
        windPressure_ = std::make_unique<WindPressure>(c_.prompt, c_.texts);
    return *windPressure_;
}

void registerClimateControlWindows(WindowOpeners& openers, ClimateControlWindows& windows)
{
    openers.add(QStringLiteral("MNUVkv"), [&windows] { windows.openSystem(); });
    openers.add(QStringLiteral("MNUprov"), [&windows] { windows.leakage().Show(); });
    openers.add(QStringLiteral("MNUWindPressur"), [&windows] { windows.windPressure().Show(); });
    openers.add(QStringLiteral("REturnAir"), [&windows] { windows.returnAir().Show(); });
}

}  // namespace kr7
