// The hot-water heat of a case.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Heat that domestic hot water takes in day part 1..2 of class cls of the current day type over the year,
// from the detailed hot-water model when it is in use, else from partPowerKW (the day part's mean
// hot-water power of the whole building, kW) times the day part's hours and class weights.
float GetHotWaterHeat(CalcContext& ctx, std::int16_t dayPart, std::int16_t cls, float partPowerKW);

}  // namespace kr7
