#include "engine/driver/solar_cell_sun.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/production_unit.h"

namespace kr7 {

SolarClassCatch SolarCatchOfClass(const PrimärEnergiUnits& unit, const SurfaceSunClasses& sun, std::int16_t c,
                                  const HeatClassTables& tables)
{
    SolarClassCatch caught{};
    for (int p = 1; p <= 2; ++p) {
        // The horizon shades the class's beam and its sky as it shades the class's own sun on the
        // surface: the share of each that the shaded surface keeps.
        const auto [skyOpen, beamOpen] = unit.SolarSurfaceComponents(p, c, tables, false);
        const auto [skyShaded, beamShaded] = unit.SolarSurfaceComponents(p, c, tables, true);
        const double beamWeight =
            double(unit.SolarEfficiencyDirect) * unit.SolarArea * (beamOpen != 0 ? double(beamShaded) / beamOpen : 1.0);
        const double skyWeight =
            double(unit.SolarEfficiencyDiffuse) * unit.SolarArea * (skyOpen != 0 ? double(skyShaded) / skyOpen : 1.0);
        for (int m = 0; m <= 12; ++m)
            caught[std::size_t(p)][std::size_t(m)] = sun.sun(1, p, m, c) * beamWeight + sun.sun(2, p, m, c) * skyWeight;
    }
    // The loss to the outdoor air and the medium's heat work on the class's mean power over its hours;
    // what is left is kept in each day part and month in proportion.
    const double hours = sun.hours(0, c);
    const double total = caught[1][0] + caught[2][0];
    const double net =
        hours > 0 && total > 0 ? double(unit.SolarNetOfLosses(float(total / hours), c, tables)) * hours : 0.0;
    const double kept = total > 0 ? net / total : 0.0;
    for (int p = 1; p <= 2; ++p)
        for (int m = 0; m <= 12; ++m)
            caught[std::size_t(p)][std::size_t(m)] *= kept;
    return caught;
}

std::optional<SurfaceSunClasses> SolarSurfaceSunOf(const PrimärEnergiUnits& unit, const ClimateHourSunTable& hours,
                                                   int lowClass, int highClass)
{
    return SurfaceSunByClass(hours, unit.InclinationWork, unit.DirectionWork, lowClass, highClass);
}

}  // namespace kr7
