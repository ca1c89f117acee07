// The driver's figures at the end of a day type that need nothing of the case heat balance beyond its
// indoor temperatures: the hour-weighted indoor means by period, the cooling-machine electricity of the
// day type and the per-direction ratios. With the weekday/holiday split the weekday keeps its sums until
// the holiday joins them in the week's means (5 weekdays, 2 holidays).
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Indoor means (RunTables Lv_IndoorMeanAcc, Lv_IndoorMeanWeight) of day type d: periods 0 the year,
// 1..12 the months, 13 weighted to the warm and 14 to the cold classes (the line between the 20 % and the
// 80 % class); groups 1 weekday, 2 holiday, 0 the week; parts 1 day, 2 night, 0 both. The cooling
// electricity of the day type (Lv_CoolElDayType) too. split is true when the run calculates the weekday
// and the holiday.
void DayTypeMeans(CalcContext& ctx, std::int16_t d, bool split);
// The direction sums of day type d (Lv_DirSums) made ratios of its own sums, after the day type's week
// weighting.
void DayTypeDirectionRatios(CalcContext& ctx, std::int16_t d, bool split);

}  // namespace kr7

namespace kr7 {

// Copies of the day type's case results for the result views (Lv_DayCase, Lv_DayCaseB, Lv_DayHours of
// RunTables), and the hot-water heat that does not reach the building (HeatWaterWaist) in each month
// result of the day type.
void DayTypeCaseCopies(CalcContext& ctx);
void HotWaterWasteByMonth(CalcContext& ctx);
// The same for the month results of the given day type.
void HotWaterWasteByMonth(CalcContext& ctx, std::int16_t dayType);

}  // namespace kr7
