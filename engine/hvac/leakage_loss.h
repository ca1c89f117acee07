// The heat-loss coefficient of the building's air leakage for one day part of the current day type.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Heat capacity of air, J/(m³·K).
inline constexpr double AirHeatCapacity = 1215.6;

// The leakage heat loss of the whole building, W/K, for the day part (1 the day part, any other value the
// night part) of ctx.USERDAY_I at the given indoor and outdoor temperatures.
//
// Normally the leakage air-change rate grows with the square root of the indoor-outdoor difference by
// Kr_Leakfakt % per √K; the result is never negative. Exhaust-air and natural-draught systems (types 4
// and 5) whose unit carries a detailed leakage table (Kr_Details(d, 5, 6) exactly 1) take the rate from a
// straight line between two temperature differences instead: the rate at the second difference when the
// indoor air is not warmer, the mean of both when the two differences coincide, else the line, never
// below 0 and extrapolated beyond the second difference.
//
// A value beyond the range of a Single raises OverflowError. Reads the project only.
float GetLeakageLoss(const CalcContext& ctx, std::int16_t DayPart, double IndoorTemp, double OutdoorTemp);

}  // namespace kr7
