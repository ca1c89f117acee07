/*
 * Gives the tables their bounds and answers for services that are not set, so that the model can
 * call vstreck, interpolateTwoPoints and casePower without testing for a function or a floor area
 * first.
 */
#include "model/heatproduction/heat_class_tables.h"

#include "model/heatproduction/floor_units.h"

namespace kr7 {

namespace {
constexpr Bounds kClasses{-100, 100};
}

HeatClassTables::HeatClassTables()
    : ClassPartTime({0, 2}, kClasses),
      ClimateClassPartTime({0, 2}, kClasses),
      ClassMonthShare({0, 2}, {0, 12}, {-100, 101}),
      MonthOperatingShare({0, 10}, {0, 12}),
      ClassPartTemperature({0, 2}, kClasses),
      ClassBrineTemperature(kClasses),
      ClassCircuitTemperature({0, 5}, kClasses),
      UnitClassBalance(kClasses),
      UnitClassProduction(kClasses)
{
    // The initialiser list only sets the classes of these two tables. Each class needs its own
    // inner table before it can be indexed, and the unit is the last index in one but the first in
    // the other.
    for (int t = kClasses.lower; t <= kClasses.upper; ++t) {
        UnitClassBalance(t).redim({1, 2}, {1, 3}, {0, 3}, {1, 25});
        UnitClassProduction(t).redim({1, 25}, {1, 3}, {1, 2}, {1, 2});
    }
}

float HeatClassTables::vstreck(int direction, int component, float outdoorTemp) const
{
    return GetVstreck ? GetVstreck(direction, component, outdoorTemp) : 0.0f;
}

float HeatClassTables::interpolateTwoPoints(float T, float lowValue, float highValue) const
{
    return InterpolateTwoPoints ? InterpolateTwoPoints(T, lowValue, highValue) : highValue;
}

float HeatClassTables::casePower(float buildingKW) const
{
    // 10 kW on 200 m² becomes 10 * 1000 / 200 = 50 W/m².
    return FloorArea > 0 ? float(floor_units::wPerM2(buildingKW, FloorArea)) : buildingKW;
}

}  // namespace kr7
