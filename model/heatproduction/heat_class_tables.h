// The calculation's tables that the heat-production model reads and writes while a case is calculated.
// The calculation driver owns the real tables; it hands the model one of these per run, so the model
// never reaches into the engine. Everything here is per m² of floor (W/m², Wh/m²), like the model.
#pragma once

#include "core/base/array.h"

#include <cstdint>
#include <functional>

namespace kr7 {

// One horizon as the solar production of a unit sees it: the flag that its shading factors have been
// calculated, and the factors (radiation type 1 direct / 2 diffuse, direction 0..4 as in GetVstreck,
// year period 1 summer / 2 winter, 0 the whole year). Without a factor function no shading applies.
struct HorizonView {
    std::int16_t Actual = 0;
    std::function<float(int RadiationType, int Direktion, int YearPeriod)> ShadingFactors;
};

// A table of four dimensions for each outdoor-temperature class (class -100..100):
// table(class)(i, j, k, l).
using PerClassTable = Array<Array<float, 4>, 1>;

struct HeatClassTables {
    // Dimensions every table with its bounds; all values 0, no function set.
    HeatClassTables();

    // ---- read by the model ----
    // Time of each outdoor-temperature class over the year (day part 0..2, class -100..100): 1 the
    // day part, 2 the night part, 0 their sum, after the monthly operating-time adjustment.
    Array<float, 2> ClassPartTime;
    // The climate's own time of each class, before the operating-time adjustment (0..2, -100..100).
    Array<float, 2> ClimateClassPartTime;
    // Share of a class's time that falls in each month (row 0..2, month 0..12, class -100..101).
    Array<float, 3> ClassMonthShare;
    // Monthly operating shares (row 0..10, month 0..12); (0, 0) the building's whole-year share.
    Array<float, 2> MonthOperatingShare;
    // 1 when the monthly operating times are switched on, 0 when off.
    std::int16_t MonthCutOffSwitch = 0;
    // Outdoor temperature of each class, °C (day part 0..2, class -100..100): 1 day part, 2 night part.
    Array<float, 2> ClassPartTemperature;
    // The floor area (m²) the case's powers are per: the units' power limits are typed in kW for the
    // building and meet a demand in W/m² through it. 0 when the case's powers are the building's own
    // kW (the building test of a heat pump): the limits are taken as they are.
    float FloorArea = 0;
    // A power typed in kW for the building, in the unit of the case's powers.
    float casePower(float buildingKW) const;

    // ---- written by the model, for the result views and the later steps ----
    // Brine temperature of the heat pump at each class (class -100..100).
    Array<float, 1> ClassBrineTemperature;
    // Heat-circuit temperature of each use (index 0..5, class -100..100); uses 1..3 are written.
    Array<float, 2> ClassCircuitTemperature;
    // Per case and unit, UnitClassBalance(class)(day part 1..2, use 1..3, slot 0..3, unit 1..25): slot 0
    // the delivered power, 1 the demand left after the unit, 2 the bought power, 3 delivered / bought.
    PerClassTable UnitClassBalance;
    // Per case and unit, UnitClassProduction(class)(unit 1..25, use 1..3, kind 1..2, day part 1..2):
    // kind 1 the delivered power, kind 2 the bought power.
    PerClassTable UnitClassProduction;

    // ---- services of the calculation ----
    // Radiation on a reference surface (direction 0 horizontal, 1..4 the vertical reference surfaces;
    // component 1 or 2) at an outdoor temperature, for the day type being calculated. Unset: 0.
    std::function<float(int direction, int component, float outdoorTemp)> GetVstreck;
    // Blend of a winter value and a summer value over the year's temperature distribution: the high
    // value above the upper reference temperature, the low value below the lower one, a straight line
    // between. Unset: the high value.
    std::function<float(float T, float lowValue, float highValue)> InterpolateTwoPoints;

    // The building's horizon and the solar collectors' own horizon.
    HorizonView BuildingHorizon;
    HorizonView CollectorHorizon;

    // The services above, with their fall-backs when unset.
    float vstreck(int direction, int component, float outdoorTemp) const;
    float interpolateTwoPoints(float T, float lowValue, float highValue) const;
};

}  // namespace kr7
