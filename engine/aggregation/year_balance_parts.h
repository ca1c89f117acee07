// The end of a run after the year energy balance: the balance closed part by part, with its breakdown
// by outdoor-temperature class, building part and facade direction.
#pragma once

namespace kr7 {

struct CalcContext;

// With the weekday row of the month results (USERDAY_I 1): closes the year result's balance through its
// loss parts, fits the month results to it, fits the breakdown by class, brings the transmission groups
// of the year result to their totals, and rebuilds the transmission by part and facade direction of the
// year result and of the month results 0..12.
void YearBalanceParts(CalcContext& ctx);

}  // namespace kr7
