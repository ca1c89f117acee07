// The heat-production model keeps every energy in Wh per m² of floor and every power in W per m² of
// floor (the calculation runs on one square metre). A reader that wants kWh/m², the building's kWh or
// the building's kW converts through these, so that the unit of each figure handed on is named at the
// place it changes, and no reader divides a per-m² figure by the floor area again.
#pragma once

namespace kr7::floor_units {

// Wh/m² of floor → kWh/m² of floor.
constexpr double kWhPerM2(double whPerM2) { return whPerM2 / 1000.0; }
// Wh/m² of floor → kWh of the whole building of floorArea m².
constexpr double buildingKWh(double whPerM2, double floorArea) { return whPerM2 * floorArea / 1000.0; }
// Wh/m² of floor → MWh of the whole building.
constexpr double buildingMWh(double whPerM2, double floorArea) { return whPerM2 * floorArea / 1.0e6; }
// W/m² of floor → kW of the whole building.
constexpr double buildingKW(double wPerM2, double floorArea) { return wPerM2 * floorArea / 1000.0; }
// kW of the whole building → W/m² of floor (a power limit typed for the building, compared with a
// demand per m²). A floor area of 0 or less gives 0: there is no floor to carry the power.
constexpr double wPerM2(double buildingKW, double floorArea)
{
    return floorArea > 0 ? buildingKW * 1000.0 / floorArea : 0.0;
}
// kWh of the whole building → Wh/m² of floor.
constexpr double whPerM2(double buildingKWh, double floorArea)
{
    return floorArea > 0 ? buildingKWh * 1000.0 / floorArea : 0.0;
}

}  // namespace kr7::floor_units
