// Closing the energy balance of a run. The year result is a sum of many weighted cases, so its heat-in
// and heat-out sides leave a small residual; these spread it over the loss parts (transmission through
// walls, windows, doors, roof and ground slab, ventilation, air leakage) and fit the month results to
// the closed year result part by part.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;
class FysikalClass;

// Spreads the whole-day residual of the run's year result over its loss parts by their whole-day
// shares of the loss total, then the combined day-and-night residual equally over the day and the night
// part, again by the loss parts' shares.
void CalcTransmissionParts(CalcContext& ctx);

// Adds part's share residual × E0 / lossTotal to its whole-day energy E0, and to its day and night
// energies in proportion to the new E0. A part whose whole-day energy is 0.001 or less in size keeps its
// values.
void SpreadResidualWholeDay(FysikalClass& part, float residual, float lossTotal);
// Adds (residual / 2) × E0 / lossTotal to the part's day and night energies; E0 stays.
void SpreadResidualDayNight(FysikalClass& part, float residual, float lossTotal);

// Fits the whole-day values of the month results 1..12 of the current day type to the year result,
// quantity by quantity, then closes the residual of each month through its loss parts.
void CalcBalanceParts(CalcContext& ctx);

}  // namespace kr7
