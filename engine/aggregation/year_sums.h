// The year slot (month 0) of the month grid and the month totals of electricity, heat and cooling.
#pragma once

namespace kr7 {

struct CalcContext;

// Spreads the year's hot water of the use profile over the months of row USERDAY_I by their hot-water
// operating days (by calendar days when no month has any) and the month factors of hot-water use, and
// puts the profile's year figures into the year slot.
void SplitHotWaterByMonth(CalcContext& ctx);

// Row USERDAY_I of the month grid: the hot water by month, the year energies of CalcResult in the year
// slot, and the totals ElTotal, TotalHeat and CoolTotal of each month with their year sums. A second
// call gives the same grid.
void SumYearResults(CalcContext& ctx);

}  // namespace kr7
