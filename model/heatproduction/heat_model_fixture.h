// Small units and models with figures that are easy to follow by hand, for the tests of the
// heat-production model's case calculation.
#pragma once

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace kr7::testing {

using Grid = std::array<std::array<float, 3>, 2>;  // [day part 1..2][use 1..3]

inline Array<float, 2> caseTable(const Grid& g = {})
{
    Array<float, 2> t({1, 2}, {1, 3});
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            t(p, u) = g[p - 1][u - 1];
    return t;
}

// A boiler: efficiency x content 0.9, unlimited, radiators and ventilation together with hot water.
inline std::shared_ptr<PrimärEnergiUnits> boiler()
{
    auto u = std::make_shared<PrimärEnergiUnits>();
    u->Heater_TypeNr = 1;
    u->Heater_Nr = 5;
    u->Efficiency = 0.9f;
    u->Energy = 1.0f;
    return u;
}

// A heat pump with a COP of 4 at every temperature, efficiency x content 1, an electric limit of 100.
inline std::shared_ptr<PrimärEnergiUnits> heatPump()
{
    auto u = std::make_shared<PrimärEnergiUnits>();
    u->Heater_TypeNr = 2;
    u->Heater_Nr = 1;
    u->Efficiency = 1.0f;
    u->Energy = 1.0f;
    u->Connect = 123;
    u->Limited = 1;  // a pump held to its compressor power, as the library's pumps are
    u->LimitedPower = 100.0f;
    u->LimitedPowerTemp = 100.0f;
    u->OutdoorTempMin = -50;
    u->OutdoorTempMax = 50;
    u->OutdoorTempLow = -10;
    u->OutdoorTempHigh = 10;
    u->BrineLow = -5;
    u->BrineHigh = 5;
    u->BrineLowLimit = -100;
    u->BrineHighLimit = 100;
    u->HeatCircLow = 30;
    u->HeatCircHigh = 60;
    u->HeatCircLowLimit = 0;
    u->HeatCircHighLimit = 100;
    u->COPBrineLowHeatCircLow = u->COPBrineHighHeatCircLow = 4.0f;
    u->COPBrineLowHeatCircHigh = u->COPBrineHighHeatCircHigh = 4.0f;
    for (int k = 1; k <= 3; ++k) {
        u->SysTempHeatCircLow(k) = 40;
        u->SysTempHeatCircHigh(k) = 40;
    }
    return u;
}

// A flat solar collector of 1 m² that catches what the radiation tables give (efficiencies 1, no loss).
inline std::shared_ptr<PrimärEnergiUnits> collector()
{
    auto u = std::make_shared<PrimärEnergiUnits>();
    u->Heater_TypeNr = 3;
    u->Heater_Nr = 12;
    u->SolarArea = 1.0f;
    u->SolarEfficiencyDiffuse = 1.0f;
    u->SolarEfficiencyDirect = 1.0f;
    u->SolarInClin = 0;
    u->SolarDirection = 0;
    u->OutdoorTempMin = -50;
    u->Right();
    return u;
}

// Radiation that makes a flat 1 m² collector deliver collectorPower (in thousands of W) at every
// class: the beam (component 1) on the horizontal plane only, caught over the day part's 10 of 24 hours.
inline void radiationFor(HeatClassTables& tables, float collectorPower)
{
    tables.GetVstreck = [collectorPower](int g, int c, float) {
        return g == 0 && c == 1 ? collectorPower * 2400.0f : 0.0f;
    };
}

// Supply-temperature curves of a model as a user edits them: the radiator circuit with two break
// points, the ventilation circuit's return shown, and the hot-water temperatures.
inline void EditSupplyCurves(Primärenergi& heat)
{
    heat.FrRadCurvFrBryt = 2;
    heat.setFrRadCurv(1, 1, -5);
    heat.setFrRadCurv(2, 1, 55);
    heat.setFrRadCurv(3, 2, 41);
    heat.FrRadCurvLowConst = 1;
    heat.FrVentCurvReturShow = 1;
    heat.setFrVentCurv(2, -1, 25);
    heat.FrWaterFram = 55;
    heat.FrMode = 1;
}

inline void ExpectEditedSupplyCurves(const Primärenergi& heat)
{
    EXPECT_EQ(heat.FrRadCurvFrBryt, 2);
    EXPECT_EQ(heat.FrRadCurv(1, 1), -5.0f);
    EXPECT_EQ(heat.FrRadCurv(2, 1), 55.0f);
    EXPECT_EQ(heat.FrRadCurv(3, 2), 41.0f);
    EXPECT_EQ(heat.FrRadCurvLowConst, 1);
    EXPECT_EQ(heat.FrVentCurvReturShow, 1);
    EXPECT_EQ(heat.FrVentCurv(2, -1), 25.0f);
    EXPECT_EQ(heat.FrWaterFram, 55.0f);
    EXPECT_EQ(heat.FrMode, 1);
}

}  // namespace kr7::testing
