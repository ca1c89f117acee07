// The aggregation's steps in the calculation driver's slots.
#pragma once

namespace kr7 {

struct CalcContext;

// End of a day type, before its year result joins the week's: keeps the heating and cooling powers of
// its cases for the year balance and, when the caller counts only part of the year, rescales its months
// and rebuilds its year result from them.
void AggregationDayTypeEnd(CalcContext& ctx);
// The heating and cooling powers of the current day type's cases into the class tables of the year
// balance.
void KeepClassPowers(CalcContext& ctx);
// End of a day type, after its year result has joined the week's: the month balance of months 1..12,
// each month weighted by the day type's share of the week (when the holiday is calculated too) and added
// into the year cell MonthResults(1, 0), which the weekday clears first; then the hot-water heat that
// is lost (not given to the building) by month.
void AggregationMonthGrid(CalcContext& ctx);
// After the last day type: the year balance, then the balance parts and their breakdowns, and the months
// of every other quantity fitted to the year.
void AggregationYearBalance(CalcContext& ctx);

}  // namespace kr7
