// The supply-air temperature of the air-handling unit in one case of the current day type.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Sets Lv_SupplyAirTemp planes 1 (day part) and 2 (night part) of class cls: from the air-flow
// iteration when the day type's supply-air temperature follows it, from the unit's components when the
// day type's heat-recovery option asks for it, else left as it is; then, when the day type lets the
// balance rule apply, a class at least 1 K above its balance temperature follows the base temperature
// (never below the lowest supply-air temperature) and is marked in Lv_AboveBalance. base and rises
// hold the base temperatures (°C) and fan temperature rises (K) of the day part and the night part in
// elements 1 and 2. Writes only Lv_SupplyAirTemp, Lv_AboveBalance and, through the iteration,
// Lv_AirFlowCase.
void CalcSupplyAirTemps(CalcContext& ctx, std::int16_t cls, const Array<float, 1>& base,
                        const Array<float, 1>& rises);

}  // namespace kr7
