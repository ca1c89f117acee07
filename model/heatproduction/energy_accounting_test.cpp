#include "model/heatproduction/heat_model_fixture.h"

#include "model/heatproduction/bought_energy.h"
#include "model/heatproduction/floor_units.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::caseTable;

// A collector first (1 from the sun), a heat pump (COP 4) whose source gives at most 1.5, and a boiler
// (0.9) behind them. Class 0 lasts 10 hours in the day part and 14 in the night part, all in January.
struct HeatModelCases : ::testing::Test {
    Primärenergi model;
    HeatClassTables tables;
    std::shared_ptr<PrimärEnergiUnits> sun = testing::collector();
    std::shared_ptr<PrimärEnergiUnits> pump = testing::heatPump();
    std::shared_ptr<PrimärEnergiUnits> burner = testing::boiler();

    HeatModelCases()
    {
        pump->LimetedSourcePower = 1;
        pump->LimetedSourcePowerValue_v = pump->LimetedSourcePowerValue_s = 1.5f;
        burner->Price().setValue(0, 2.0f);
        burner->FuelCO2 = 0.1f;
        model.UnitNr = 3;
        model.NrOfUnits = 3;
        model.setUnit(1, sun);
        model.setUnit(2, pump);
        model.setUnit(3, burner);
        testing::radiationFor(tables, 1.0f);
        at(0, 10, 14);
        model.ClearEnergy();
    }
    void at(int t, float day, float night)
    {
        tables.ClassPartTime(1, t) = day;
        tables.ClassPartTime(2, t) = night;
        tables.ClassPartTime(0, t) = day + night;
        tables.ClassMonthShare(0, 1, t) = 1.0f;
    }
    float add(Array<float, 2>& need, int t = 0)
    {
        float rest = -1.0f, ack = 0.0f;
        model.AddEnergy(need, caseTable(), static_cast<std::int16_t>(t), rest, ack, 0, 0, 0, 1.0f, tables);
        return rest;
    }
};

TEST_F(HeatModelCases, UnitsCoverTheDemandInListOrderAndAreBookedByTheTimeOfTheClass)
{
    // Radiators 5 in the day part: the collector takes 1, the pump 2 (0.5 of electricity), the boiler
    // the last 2 (2.22 bought).
    Array<float, 2> need = caseTable({{{5, 0, 0}, {0, 0, 0}}});
    EXPECT_EQ(add(need), 0.0f);
    model.SumEnergy();
    struct Row {
        int unit;
        float demand, delivered, bought;
    } rows[] = {{1, 50, 10, 0}, {2, 40, 20, 5}, {3, 20, 20, 20 / 0.9f}};
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(model.Energy(1, 1, 1, r.unit), r.demand) << r.unit;
        EXPECT_FLOAT_EQ(model.Energy(0, 0, 2, r.unit), r.delivered) << r.unit;
        EXPECT_FLOAT_EQ(model.Energy(0, 0, 3, r.unit), r.bought) << r.unit;
        EXPECT_FLOAT_EQ(model.EnergyMonth(0, 0, 2, r.unit, 1), r.delivered) << r.unit;
        EXPECT_EQ(model.EnergyMonth(0, 0, 2, r.unit, 2), 0.0f) << r.unit;
        EXPECT_FLOAT_EQ(tables.UnitClassProduction(0)(r.unit, 1, 1, 1), r.delivered / 10.0f) << r.unit;
    }
    // The heat supply as a whole is the sum of its units.
    EXPECT_FLOAT_EQ(model.Energy(0, 0, 2, 0), 10.0f + 20.0f + 20.0f);
    EXPECT_FLOAT_EQ(model.Energy(0, 0, 3, 0), 0.0f + 5.0f + 20 / 0.9f);
    EXPECT_FLOAT_EQ(model.Energy(1, 1, 1, 0), 50.0f + 40.0f + 20.0f);
    EXPECT_FLOAT_EQ(model.Energy(0, 0, 4, 3), 2.0f * 20 / 0.9f);  // cost
    EXPECT_FLOAT_EQ(model.Energy(0, 0, 5, 3), 0.1f * 20 / 0.9f);  // CO2
    EXPECT_EQ(model.Energy(0, 1, 0, 3), Primärenergi::NoEnergyValue);
    EXPECT_EQ(model.Energy(0, 1, 6, 3), Primärenergi::NoEnergyValue);
    EXPECT_EQ(model.EnergyMonth(0, 1, 5, 3, 1), Primärenergi::NoEnergyValue);
    // The balance of the pump: delivered, left after it, bought, delivered per bought.
    EXPECT_FLOAT_EQ(tables.UnitClassBalance(0)(1, 1, 0, 2), 2.0f);
    EXPECT_FLOAT_EQ(tables.UnitClassBalance(0)(1, 1, 1, 2), 2.0f);
    EXPECT_FLOAT_EQ(tables.UnitClassBalance(0)(1, 1, 2, 2), 0.5f);
    EXPECT_FLOAT_EQ(tables.UnitClassBalance(0)(1, 1, 3, 2), 4.0f);

    model.Set_MaxElectricalPower();
    EXPECT_FLOAT_EQ(model.MaxPower_Electric(1), 2.0f / 0.9f);  // the largest unit, not the sum
    EXPECT_FLOAT_EQ(model.MaxPower_Tot(1, 1), 0.5f + 2.0f / 0.9f);
}

TEST_F(HeatModelCases, AUnitThatServesNoneOfTheOpenUsesPassesTheirDemandOn)
{
    // The collector serves hot water only and there is none: the radiators' demand must reach the
    // units after it rather than vanish.
    sun->DoRad = 0;
    sun->DoVent = 0;
    Array<float, 2> need = caseTable({{{1, 0, 0}, {0, 0, 0}}});
    EXPECT_EQ(add(need), 0.0f);
    EXPECT_FLOAT_EQ(model.Energy(1, 1, 2, 2), 10.0f);
}

TEST_F(HeatModelCases, WhatNoUnitCoversComesBackAsRest)
{
    pump->Use = 0;
    burner->Use = 0;
    Array<float, 2> need = caseTable({{{5, 0, 0}, {0, 0, 2}}});
    EXPECT_FLOAT_EQ(add(need), 6.0f);  // the collector's 1 spread over both uses
    EXPECT_FLOAT_EQ(need(1, 1), 5.0f - 5.0f / 7.0f);
    sun->Use = 0;
    need = caseTable({{{5, 0, 0}, {0, 0, 2}}});
    EXPECT_FLOAT_EQ(add(need), 7.0f);  // no unit in use: the whole demand

    // A case without demand books zeros for the first unit and asks no other.
    sun->Use = 1;
    pump->Use = 1;
    need = caseTable();
    EXPECT_EQ(add(need, 2), 0.0f);
    EXPECT_EQ(pump->DayPower(1, 1, 0, 2), 0.0f);
}

TEST_F(HeatModelCases, SolarCellsOfferTheirPowerToTheUnitsAfterThem)
{
    sun->Heater_Nr = 14;
    sun->SolCellEnergy(1, 0) = 0.3f;
    model.IncludeSolarcell = 1;
    Array<float, 2> need = caseTable({{{1, 0, 0}, {0, 0, 0}}});
    add(need);
    EXPECT_EQ(model.Energy(1, 1, 1, 1), 0.0f);  // the cells are asked nothing
    EXPECT_FLOAT_EQ(model.MaxPower_Electric_Acc(1), 0.05f);  // 0.3 less the pump's 0.25
}

TEST_F(HeatModelCases, CollectorSurplusRelievesTheHotWaterOfTheUnitsBelow)
{
    // Class 0 (24 hours): the collector has 2.4 for a daily hot-water demand of 1.2, a surplus of 1.2
    // over 24 hours = 28.8. Class 2 (48 hours): the collector works not, the boiler heats 1.2 = 57.6.
    sun->SolarOptimation = 1.0f;
    sun->OutdoorTempMin = 0;
    pump->Use = 0;
    testing::radiationFor(tables, 2.4f);
    at(2, 20, 28);
    tables.ClassPartTemperature(2, 2) = -5;
    Array<float, 2> need = caseTable({{{0, 0, 1.2f}, {0, 0, 1.2f}}});
    add(need, 0);
    need = caseTable({{{0, 0, 1.2f}, {0, 0, 1.2f}}});
    add(need, 2);
    EXPECT_FLOAT_EQ(model.Energy(0, 3, 2, 3), 57.6f);
    model.SumEnergy();
    EXPECT_NEAR(model.Energy(0, 3, 2, 3), 28.8f, 1e-4f);
    EXPECT_NEAR(model.Energy(1, 3, 2, 3), 12.0f, 1e-4f);
    EXPECT_NEAR(model.Energy(2, 3, 2, 3), 16.8f, 1e-4f);
    EXPECT_NEAR(model.Energy(0, 0, 2, 3), 28.8f, 1e-4f);
    // The collector covers its whole hot-water demand, by the hours of the day parts.
    EXPECT_FLOAT_EQ(model.Energy(0, 3, 2, 1), model.Energy(0, 3, 1, 1));
    EXPECT_FLOAT_EQ(model.Energy(1, 3, 2, 1), model.Energy(0, 3, 1, 1) * 10 / 24);
    EXPECT_EQ(model.Energy(0, 3, 3, 1), 0.0f);
}

TEST_F(HeatModelCases, MonthlyOperatingTimesWeightTheMonthsByTheClimatesTimes)
{
    tables.MonthCutOffSwitch = 1;
    tables.MonthOperatingShare(0, 0) = 0.5f;
    tables.MonthOperatingShare(0, 1) = 0.25f;
    tables.ClimateClassPartTime(1, 0) = 40;
    Array<float, 2> need = caseTable({{{0.5f, 0, 0}, {0, 0, 0}}});
    add(need);
    EXPECT_FLOAT_EQ(model.Energy(1, 1, 2, 1), 5.0f);             // year: the class time given
    EXPECT_FLOAT_EQ(model.EnergyMonth(1, 1, 2, 1, 1), 5.0f);     // month: 0.5 x 40 x 0.25
}

TEST_F(HeatModelCases, StoresAreClearedCopiedAndAdded)
{
    Array<float, 2> need = caseTable({{{5, 0, 0}, {0, 0, 0}}});
    add(need);
    Primärenergi sum;
    sum.UnitNr = 3;
    sum.AddArea(model, 1.0);
    sum.AddTime(model, 2.0);
    EXPECT_FLOAT_EQ(sum.Energy(1, 1, 2, 2), 60.0f);
    EXPECT_FLOAT_EQ(sum.EnergyMonth(1, 1, 2, 2, 1), 60.0f);
    model.SetEnergy(sum);
    EXPECT_FLOAT_EQ(model.Energy(1, 1, 2, 2), 60.0f);
    model.Zero();
    EXPECT_EQ(model.Energy(1, 1, 2, 2), 0.0f);
    EXPECT_EQ(model.EnergyMonth(1, 1, 2, 2, 1), 0.0f);
    // Cost of an empty unit place is an error, not a crash.
    EXPECT_THROW(model.Energy(0, 0, 4, 0), ObjectNotSetError);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

using testing::caseTable;

// A ground-source heat pump limited to 3 kW of electricity for the building, with an electric boiler
// behind it, through one cold class (-10 °C; 100 hours of day part, 140 of night part). Radiators need
// 20 W/m² and hot water 5 W/m² in both day parts. Worked by hand:
// - brine at -10 °C: -2 °C (line -10 → -2, +10 → 4), 0.3 of the way along the brine axis -5..5;
// - corner COPs at that brine: low circuit 4 + 0.3 x 1 = 4.3, high circuit 2.5 + 0.3 x 0.5 = 2.65;
// - radiators and ventilation at 50 °C (2/3 of 30..60): COP 4.3 - 2/3 x 1.65 = 3.2; hot water at
//   60 °C: 2.65. All uses together run at the lowest, 2.65;
// - the electricity needed, 25 / 2.65 = 9.43 W/m², is more than 3 kW allows, so the pump delivers
//   3 kW x 2.65 = 7.95 kW of heat, in the uses' proportion, and the boiler the rest.
TEST(HeatModelFigures, AHeatPumpsElectricLimitHoldsTheBuildingsKWAtEveryFloorArea)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        Primärenergi model;
        HeatClassTables tables;
        tables.FloorArea = area;
        constexpr int t = -20;
        tables.ClassPartTemperature(1, t) = tables.ClassPartTemperature(2, t) = -10;
        tables.ClassPartTime(1, t) = 100;
        tables.ClassPartTime(2, t) = 140;
        tables.ClassPartTime(0, t) = 240;
        tables.ClassMonthShare(0, 1, t) = 1;

        auto pump = testing::heatPump();
        pump->Limited = 1;
        pump->LimitedPower = 3;  // kW of electricity for the building
        pump->LimitedPowerType = 0;
        pump->FuelNr = 3;
        pump->SysTempBrineLow = -2;
        pump->SysTempBrineHigh = 4;
        pump->COPBrineLowHeatCircLow = 4;
        pump->COPBrineHighHeatCircLow = 5;
        pump->COPBrineLowHeatCircHigh = 2.5f;
        pump->COPBrineHighHeatCircHigh = 3;
        for (int u = 1; u <= 3; ++u) {
            pump->SysTempHeatCircLow(u) = u == 3 ? 60 : 50;
            pump->SysTempHeatCircHigh(u) = u == 3 ? 60 : 50;
        }
        auto boiler = testing::boiler();
        boiler->Efficiency = 1;
        boiler->FuelNr = 3;
        model.UnitNr = model.NrOfUnits = 2;
        model.setUnit(1, pump);
        model.setUnit(2, boiler);
        model.ClearEnergy();

        Array<float, 2> need = caseTable({{{20, 0, 5}, {20, 0, 5}}});
        float rest = -1, ack = 0;
        model.AddEnergy(need, caseTable(), t, rest, ack, 0, 0, 0, 1, tables);
        model.Set_MaxElectricalPower();
        model.SumEnergy();
        EXPECT_EQ(rest, 0.0f);

        EXPECT_NEAR(pump->COPResAll(1, 1), 3.2f, 1e-5);
        EXPECT_NEAR(pump->COPResAll(2, 3), 2.65f, 1e-5);
        // Per m² of floor: 3 kW is 5 W/m² of 600 m² and 1.25 W/m² of 2400 m².
        const double budget = 3000.0 / area;            // W/m²
        const double pumpHeat = budget * 2.65;          // W/m²
        const double boilerHeat = 25 - pumpHeat;        // W/m²
        EXPECT_NEAR(model.Energy(0, 0, 2, 1), pumpHeat * 240, 1e-3 * pumpHeat * 240);   // Wh/m²
        EXPECT_NEAR(model.Energy(0, 0, 3, 1), budget * 240, 1e-3 * budget * 240);       // Wh/m²
        EXPECT_NEAR(model.Energy(0, 1, 2, 1), pumpHeat * 0.8 * 240, 1e-3 * pumpHeat * 240);
        EXPECT_NEAR(model.Energy(0, 0, 2, 2), boilerHeat * 240, 1e-3 * boilerHeat * 240);
        EXPECT_NEAR(model.Energy(0, 0, 3, 2), boilerHeat * 240, 1e-3 * boilerHeat * 240);
        // The building's figures: the pump buys 3 kW for 240 hours, 720 kWh, and delivers 2.65 times it,
        // at 600 m² and at 2400 m² alike.
        EXPECT_NEAR(floor_units::buildingKWh(model.BoughtEnergy(0, 0, 1), area), 720.0, 0.5);
        EXPECT_NEAR(floor_units::buildingKWh(model.Energy(0, 0, 2, 1), area), 720.0 * 2.65, 1.0);
        EXPECT_NEAR(floor_units::buildingKW(pump->MaxPower_Electric(0), area), 3.0, 0.003);
        EXPECT_NEAR(floor_units::buildingKWh(model.Energy(0, 0, 2, 0), area), 25.0 * 240 * area / 1000,
                    1e-4 * 25 * 240 * area / 1000);
        // Both units buy electricity: the carrier total is the sum, kWh per m² of floor.
        const ProductionPurchases bought = BoughtByCarrier(model);
        EXPECT_NEAR(bought.electricity, (budget + boilerHeat) * 240 / 1000, 1e-3);
        EXPECT_EQ(bought.otherFuels, 0.0f);
    }
}

// Every unit the calculation books counts in the purchases: one whose Use is not 0, whatever other
// number a file gave it. Two electric boilers of efficiency 1 meet 25 W/m² for 240 hours: the one in
// use covers it all, 25 * 240 / 1000 = 6 kWh/m², the one before it, not in use, buys nothing.
TEST(HeatModelFigures, EveryUnitTheCalculationBooksCountsInThePurchases)
{
    for (const std::int16_t use : {std::int16_t(1), std::int16_t(-1), std::int16_t(2)}) {
        SCOPED_TRACE(use);
        Primärenergi model;
        HeatClassTables tables;
        tables.FloorArea = 600;
        constexpr int t = -20;
        tables.ClassPartTemperature(1, t) = tables.ClassPartTemperature(2, t) = -10;
        tables.ClassPartTime(1, t) = 100;
        tables.ClassPartTime(2, t) = 140;
        tables.ClassPartTime(0, t) = 240;
        tables.ClassMonthShare(0, 1, t) = 1;
        auto first = testing::boiler();
        first->Efficiency = 1;
        first->FuelNr = 3;
        first->Use = use;
        auto unused = testing::boiler();
        unused->Efficiency = 1;
        unused->FuelNr = 3;
        unused->Use = 0;
        model.UnitNr = model.NrOfUnits = 2;
        model.setUnit(1, unused);
        model.setUnit(2, first);
        model.ClearEnergy();
        Array<float, 2> need = caseTable({{{20, 0, 5}, {20, 0, 5}}});
        float rest = -1, ack = 0;
        model.AddEnergy(need, caseTable(), t, rest, ack, 0, 0, 0, 1, tables);
        model.SumEnergy();
        EXPECT_EQ(rest, 0.0f);
        const ProductionPurchases bought = BoughtByCarrier(model);
        EXPECT_TRUE(bought.anyUnit);
        EXPECT_NEAR(bought.electricity, 25.0 * 240 / 1000, 1e-3);  // kWh/m² of floor
    }
}

}  // namespace
}  // namespace kr7
