// The building's heat storage carries part of a day part's internal gain over into the other day part.
#pragma once

namespace kr7 {

struct CalcContext;

// For lighting, persons and equipment (1..3) and the warm-side and cold-side sets (1..2): the powers and
// energies of the day part (10 hours) and the night part (14 hours) of the current result's `user` gains,
// exchanged by the storage efficiency, into `Exch`. The part with the surplus keeps the storage share of
// it and hands the rest to the other part; parts of opposite sign exchange their own values. The heat of
// the whole day (10 x day + 14 x night) is kept. Nothing else is written.
void CalcDayNightExchange(CalcContext& ctx);

}  // namespace kr7
