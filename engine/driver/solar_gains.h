// The solar heat that enters the building through its windows, for every outdoor class, both day parts
// and the day type being calculated. The building's orientation gives each facade's windows weights
// over the compass directions; for each direction the climate's solar factor (direct and diffuse, with
// the ground's reflection) is reduced by the windows' outdoor shading and the horizon, split between the
// day and the night part by the daytime shares, and multiplied by the glazed area and its solar factor.
//
// The results go into the run's tables: the gains, direct and diffuse terms by direction and class
// (RunTables::solar.SolGainByClass, in W for the building) and the solar component of the internal heat
// power, per m² of floor (Lv_PowerSet component 4).
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;

// The facades' direction weights of an orientation angle: W(e, f) is the share of compass direction e
// (1 south, 2 east, 3 west, 4 north) that falls on facade f (1..4, facing south, east, west and north at
// angle 0); W must have the bounds (1..4, 1..4). Returns the angle brought into 0 <= a < 360.
float OrientationWeights(float angle, Array<float, 2>& W);

// Normalises the building's orientation into the run's tables and fills the facades' direction weights.
void Sol2a(CalcContext& ctx);

// The solar heat of direction q (0 roof, 1 south, 2 east, 3 west, 4 north) in day part p (1 day,
// 2 night) at outdoor temperature t, °C. The direct and diffuse terms are kept under class storeClass.
// An error is reported once per run, leaves the run incomplete and gives what was computed so far (0
// before the last stage).
float Sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass);
// The same, the terms kept under the class of t.
float Sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t);

// The solar-gain step of a day type (step 5 of the driver): every class from -100 to 100, both day parts
// and the five directions, for ctx.USERDAY_I. An error is reported once per run and leaves the run
// incomplete; the calculation goes on.
void Sol4(CalcContext& ctx);

}  // namespace kr7
