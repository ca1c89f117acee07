// The start of one case of the case heat balance: the class's working values cleared, its air-path
// temperatures marked as not yet calculated, and the values the balance starts from handed back.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;
class Primärenergi;

// What PrepareCase hands back. The arrays use elements 1 (day part) and 2 (night part).
struct CaseStartValues {
    Array<float, 2> work{{1, 2}, {1, 1}};   // elements (1, 1) and (2, 1) cleared
    Array<float, 1> outdoorTemps{{1, 2}};   // mean outdoor temperature of the class's hours, °C
    Array<float, 1> leakage{{1, 2}};        // air-leakage loss, W/K
    Array<float, 1> internal{{1, 2}};       // total internal heat power, W/m²
    float hotWaterDay = 0;                   // hot-water mean power; set only with the detailed hot-water model
    float hotWaterNight = 0;
    float outdoorTemp = 0;                   // the class's temperature, class / 2
    float classBelow = 0;                    // class - 1
    float swing = 0;                         // day-part minus night-part indoor temperature, K
    float lift = 0;                          // supply-air temperature lift the design flow needs, K
};

// Prepares class cls of the current day type for the case heat balance. heatModel gives the number of
// production units (at most 25 are prepared); without one no unit is prepared. A class outside
// -100..100 raises the subscript error; a floor area of 0 makes the lift a division by zero (checked by
// the caller's floating-point stage).
void PrepareCase(CalcContext& ctx, const Primärenergi* heatModel, std::int16_t cls, CaseStartValues& v);

}  // namespace kr7
