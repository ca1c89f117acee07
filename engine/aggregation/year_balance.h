// The year energy balance of a calculation: completes the year result set from the case results.
#pragma once

namespace kr7 {

struct CalcContext;

// Completes CalcResult: the heating design powers and the cooling powers as the case power of greatest
// magnitude over the classes (or the locked design powers), the cooling-machine electricity, the extra
// electricity, the hot water, the total heat, the building cooling, the quantities of each cooling plant
// (0 where the building has no such plant) and the electricity total, each with its whole-day values.
// Called again on the same run tables (after a change in a window) it gives the same result. An error
// is shown (texts 1307, 1308), marks the run incomplete and leaves the rest as it was.
void CalcEnergyBalance(CalcContext& ctx);

}  // namespace kr7
