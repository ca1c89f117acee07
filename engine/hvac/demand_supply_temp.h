// The supply-air temperature of a unit with demand-controlled supply temperature: varied so that the
// current air flow gives the right cooling, never below the lowest supply temperature of the input.
#pragma once

namespace kr7 {

struct CalcContext;

namespace hvac {

// The supply temperature of day part d in class c at the supply flow Flow (l/s per m²), with the air
// entering the unit at SurroundTemp. The case's supply-temperature cell holds the candidates during the
// search and its entry value afterwards. Errors pass to the caller.
float CalcDemandSupplyTemp(CalcContext& ctx, float Flow, float SurroundTemp, int c, int d);

}  // namespace hvac
}  // namespace kr7
