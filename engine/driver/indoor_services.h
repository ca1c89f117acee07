// Steps of other parts of the engine that the indoor-temperature steps call: the class loss factors and
// the air-leakage loss (envelope heat loss), the solar factor lookup (solar gains) and the supply-air
// temperature at which the air-handling unit's balance closes (HVAC calculation). Each is defined where
// its own part of the engine lives.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Heat-loss factor and its inverse of class cls for the current day type: mode 1 the day part, mode 2
// the night part (Lv_LossFactor, Lv_LossResistance part 0 and 1).
void SetClassLossFactors(CalcContext& ctx, std::int16_t mode, std::int16_t cls);
// The same with the indoor temperatures of the day part and the night part that the class reached.
void CalcClassLossFactors(CalcContext& ctx, float dayTemp, float nightTemp, std::int16_t cls);
// Heat-loss coefficient of the building's air leakage, W/K, for the current day type.
float GetLeakageLoss(const CalcContext& ctx, std::int16_t dayPart, float indoorTemp, float outdoorTemp);
// Solar factor of a direction (0 roof, 1..4 south, east, west, north) and radiation kind (1 direct,
// 2 diffuse) at an outdoor temperature.
float GetVstreck(CalcContext& ctx, std::int16_t direction, std::int16_t kind, float outdoorTemp);
// Supply-air temperature at which the air-handling unit's balance closes for a class and day part; it
// may change the air flow passed to it.
float CalcDemandSupplyTemp(CalcContext& ctx, float& flow, float surroundTemp, std::int16_t cls,
                           std::int16_t dayPart);

}  // namespace kr7
