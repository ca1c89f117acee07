// The month energy balance: finishes the month result of a day type that the cases filled.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Completes MonthResults(k, m) (day type k 0..2, month m 0..12; month 0 counts a whole year): the whole-day
// values, the locked design powers, radiator heat, extra electricity, hot water and total heat, the
// cooling delivered by each kind of plant (quantities of plants the building lacks become 0), the
// internal gains by the month operating times and the electricity total. An error is shown (texts 1307,
// 1308), marks the run incomplete and leaves the rest of the month as it was.
void CalcMonthBalance(CalcContext& ctx, std::int16_t k, std::int16_t m);

}  // namespace kr7
