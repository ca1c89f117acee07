// The building's own electricity by outdoor class, prepared before each run of the case heat balance.
#pragma once

namespace kr7 {

struct CalcContext;

// Fills Kr_ClassElUse (day type, day part 0..2, class) of the current day type: the electricity of
// lighting, machines and extra users per m² for each case.
void CalcClassElUse(CalcContext& ctx);

}  // namespace kr7
