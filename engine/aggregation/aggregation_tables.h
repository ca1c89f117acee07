// The run tables of the month and year energy balance: what the aggregation keeps of the cases between
// the day types and what it hands the later steps and the windows that call the year balance again.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

// Class tables index the day type 1..2 first and the class -100..100 last; powers are W/m², energies
// Wh/m² over the year.
struct AggregationTables {

    // Electricity of lighting, machines and extra users that falls on a case over the year (day type,
    // day part 0..2, class); only day parts 1 and 2 are written.
    Array<float, 3> Kr_ClassElUse{{1, 2}, {0, 2}, {-100, 100}};
    // Its three parts (day type, day part 0..2, use 0 lighting, 1 machines, 2 extra users, class), which
    // add up to it: the solar cells' electricity is shared among the uses it covers.
    Array<float, 4> Kr_ClassElUseParts{{1, 2}, {0, 2}, {0, 2}, {-100, 100}};
    // Heating powers of every case, kept at the end of its day type (day type, kind, day part 1..2,
    // class): kind 0 heat recovery, 1 heating coil, 2 secondary heat, 3 building heat.
    Array<float, 4> Kr_ClassHeatPower{{1, 2}, {0, 3}, {1, 2}, {-100, 100}};
    // Cooling powers of every case (day type, kind, day part 1..2, class): kind 0 cooling coil, 1
    // water-borne cooling.
    Array<float, 4> Kr_ClassCoolPower{{1, 2}, {0, 1}, {1, 2}, {-100, 100}};
    // The cooling factor in force, as the last month or year balance formed it.
    float Kr_CoolFactorUsed = 0;

    // What the year balance takes from the case results on its first call of a run, so that a second
    // call (a window's, after a change) starts from the same figures although the first one has
    // switched quantities off: the four values (power 1, 2, energy 1, 2) of the cooling that the
    // ventilation carries and the heating-coil energies of the two day parts.
    bool yearInputsKept = false;
    float keptCoolCh[4] = {0, 0, 0, 0};
    float keptHeatBattEne[2] = {0, 0};

    // The year balance as the cases left it, before its closing spreads the residual over the loss
    // parts (whole day, Wh/m²): the residual (heat in less heat out) and the outgoing energy of the
    // loss parts walls, windows, doors, roof, ground, ventilation and leakage. They tell how far the
    // cases' own balance was from closing.
    float residualBeforeClosing = 0;
    float lossesBeforeClosing[7] = {0, 0, 0, 0, 0, 0, 0};
};

}  // namespace kr7
