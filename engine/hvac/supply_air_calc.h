// Supply-air temperatures of the air-handling unit by outdoor class.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

namespace hvac {

// Sets the supply-air temperatures of class cls of the current day type (Lv_SupplyAirTemp planes 1 and
// 2) from the intake air, the outdoor-compensated curve and the night-cooling limits.
void SupplyAirCalc(CalcContext& ctx, std::int16_t cls);

}  // namespace hvac
}  // namespace kr7
