// The internal heat power of every case of a day type, and the sun heat through the opaque facades.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// For the current day type, day parts 1 and 2 and every class: Lv_PowerSet components 1..3 from the
// result's exchanged gains (the cold-side set below class 0, the warm-side set from class 0 up) and
// component 0 their total plus the hot water's heat to the building; Lv_PowerSetSum 4, 5 (warm side)
// and 7, 8 (cold side). Component 4 and the other day type are left alone. An error is shown with the
// routine's name, marks the run incomplete and ends the step; what was written stays.
void Dd_PowerSet(CalcContext& ctx);

// Sun heat through the opaque facades and the roof at outdoor temperature T, per m² of floor and per W/K
// of each part's heat loss; 0 when no part has a heat-loss coefficient. An error (a floor area of 0)
// is shown, marks the run incomplete and gives the sum as far as it got.
float Dd_Sunheat(CalcContext& ctx, float T);

}  // namespace kr7
