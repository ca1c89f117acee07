// The month parts of the free heat of one day type.
#pragma once

namespace kr7 {

struct CalcContext;

// Scales the day-part and night-part energies of the solar and the person part of the month results
// 1..12 of the current day type by dayScale and nightScale, and sets their whole-day energies to the sum.
void ScaleFreeHeatMonthParts(CalcContext& ctx, float dayScale, float nightScale);

}  // namespace kr7
