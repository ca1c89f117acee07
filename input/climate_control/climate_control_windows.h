// The windows of the climate-control system and the air flows that the main window opens, made by the
// application when the program starts and kept for the whole run.
#pragma once

#include "input/climate_control/calc_return_air.h"
#include "input/climate_control/v_val.h"
#include "input/climate_control/wind_calculation.h"
#include "input/climate_control/wind_pressure_window.h"

#include <memory>

namespace kr7 {

struct ClimateControlWindows {
    std::unique_ptr<V_VAL> system;               // the climate-control system (MNUVkv)
    std::unique_ptr<WindCalculation_II> leakage; // the pressure test (MNUprov)
    std::unique_ptr<Calc_ReturnAir> returnAir;   // return air (REturnAir)
    std::unique_ptr<WindPressure> windPressure;  // wind pressure (MNUWindPressur)
};

}  // namespace kr7
