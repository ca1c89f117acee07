// What the surface of a solar unit (solar cells or a solar collector) catches of a climate's sun in one
// outdoor class, from the climate's hours: the sun of the class's hours on the surface's own tilt and
// direction (SurfaceSunByClass), the beam with the unit's direct efficiency and the sky's and the
// ground's radiation with its diffuse one, both times the area and the horizon's shading of the class,
// less the loss to the outdoor air and the heat the medium takes up over the class's hours. The
// calculation books the solar cells' electricity from it, and the heat-supply window shows the same
// figures, so one quantity is one figure wherever it is shown.
#pragma once

#include "model/climate/hour_sun.h"

#include <array>
#include <cstdint>

namespace kr7 {

class PrimärEnergiUnits;
struct HeatClassTables;

// Wh for the whole surface over the year: caught[day part 1..2][month 0..12], month 0 the year.
using SolarClassCatch = std::array<std::array<double, 13>, 3>;

// The unit's catch in class c (the unit prepared for the calculation). Changes nothing.
SolarClassCatch SolarCatchOfClass(const PrimärEnergiUnits& unit, const SurfaceSunClasses& sun, std::int16_t c,
                                  const HeatClassTables& tables);

// The climate's hours on the unit's surface, the classes lowClass..highClass holding the year's sun;
// nothing for a climate without hours.
std::optional<SurfaceSunClasses> SolarSurfaceSunOf(const PrimärEnergiUnits& unit, const ClimateHourSunTable& hours,
                                                   int lowClass, int highClass);

}  // namespace kr7
