// The run tables of the free heat of persons and sun: what CalcFreeHeatGains and ApplyFreeHeatLimits
// write and the month balance and the case heat balance read afterwards.
#pragma once

#include "core/base/array.h"

namespace kr7 {

struct FreeHeatTables {
    // Energy of internal load kind k (1 lighting, 2 persons, 3 equipment) in day part p and month m,
    // Wh/m² (day part 0..2, kind 0..12, month 0..12). Written for kinds 1..3, day parts 1..2 and months
    // 1..12 while the month operating periods are in use.
    Array<float, 3> Kr_MonthGainEnergy{{0, 2}, {0, 12}, {0, 12}};
    // Year figures of a day type per day part (day type 1..2, entry 0..9, day part 1..2): entry 4 person
    // energy (Wh/m²), 5 person peak (W/m²), 8 solar energy (Wh/m²), 9 solar peak (W/m²).
    Array<float, 3> Kr_FreeHeatYear{{1, 2}, {0, 9}, {1, 2}};
};

}  // namespace kr7
