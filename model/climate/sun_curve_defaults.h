// The built-in solar curves that the solar curve editor restores: direct and diffuse radiation on the
// four vertical directions as a function of the outdoor temperature.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

// Writes the built-in curves of the directions south, east, west and north (1..4) into case sunCase of
// a table shaped as Kv_SolarCurves (case 1..3, type 1..2, direction 0..4, parameter -4..4). The
// horizontal curves and the other cases keep their values.
void SetDefaultSunCurves(Array<float, 4>& table, std::int16_t sunCase);

}  // namespace kr7
