#include "engine/driver/case_start.h"
#include "engine/hvac/leakage_loss.h"
#include "core/numbers/arithmetic.h"

#include "engine/driver/calc_rig_test.h"
#include "model/heatproduction/primar_energi.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct CaseStartTest : ::testing::Test, CalcRig<NumberTexts> {
    CaseStartValues v;
    static constexpr int c = 10;  // 5 °C

    CaseStartTest()
    {
        auto& k = tables.climateStep;
        k.Kv_MeanOutTemp(1, c) = 6;
        k.Kv_MeanOutTemp(2, c) = 4;
        tables.Lv_InDoorTempCase(1, 1, c) = 22;
        tables.Lv_InDoorTempCase(1, 2, c) = 19;
        tables.Lv_PowerSet(1, 0, 1, c) = 7;
        tables.Lv_PowerSet(1, 0, 2, c) = 3;
        tables.Kv_UseHours(1, c) = 12.5f;
        tables.Kv_UseHours(2, c) = 13.49f;
        project.hvac.Kr_SupplyAirFlow_Dim(1) = 1;
        project.building.Kr_Totalyta = 100;
        // A leaky building, whose leakage grows with the temperature difference.
        project.building.Kr_Leaking = 0.5f;
        project.building.Kr_Leakfakt = 10;
        project.building.Kr_VOLYM = 1000;
    }
};

TEST_F(CaseStartTest, HandsBackTheClassValuesAndMarksTheAirPathUncalculated)
{
    tables.Lv_SupplyTemp2(1, 1, c) = 5;
    tables.Lv_ExhaustTemp3(1, 2, c) = 5;
    tables.Lv_CoilPower(2, c).SecHeat = 4;
    v.work(1, 1) = 3;
    v.hotWaterDay = 8;  // kept: the detailed hot-water model is off
    PrepareCase(ctx, nullptr, c, v);

    EXPECT_EQ(v.work(1, 1), 0);
    EXPECT_EQ(tables.Lv_CoilPower(2, c), CaseCoilPower{});
    EXPECT_EQ(tables.Lv_SupplyTemp2(1, 1, c), 99);
    EXPECT_EQ(tables.Lv_ExhaustTemp3(1, 2, c), 99);
    EXPECT_EQ(v.outdoorTemps(1), 6);
    EXPECT_EQ(v.outdoorTemps(2), 4);
    EXPECT_EQ(v.outdoorTemp, 5);
    EXPECT_EQ(v.classBelow, 9);
    EXPECT_EQ(v.internal(1), 7);
    EXPECT_EQ(v.internal(2), 3);
    EXPECT_EQ(v.swing, 3);
    // The leakage of each day part at its own indoor temperature and the class's outdoor temperature.
    EXPECT_FLOAT_EQ(v.leakage(1), GetLeakageLoss(ctx, 1, 22, 5));
    EXPECT_FLOAT_EQ(v.leakage(2), GetLeakageLoss(ctx, 2, 19, 5));
    EXPECT_GT(v.leakage(1), v.leakage(2));
    EXPECT_EQ(v.hotWaterDay, 8);
    EXPECT_EQ(tables.Pv_ClassValue(c, 3), 13);
    EXPECT_EQ(tables.Pv_ClassValue(c, 4), 13);
}

TEST_F(CaseStartTest, TheDetailedHotWaterModelGivesItsPowersForTheWholeBuilding)
{
    // 2 and 3 W per m² of floor over 100 m²: the case hands the heat production kW of the building.
    tables.HotWater.Menu = 1;
    tables.hotWaterPower.DetailedClassPower(1, c) = 2;
    tables.hotWaterPower.DetailedClassPower(2, c) = 3;
    v.hotWaterDay = 8;
    v.hotWaterNight = 8;
    PrepareCase(ctx, nullptr, c, v);
    EXPECT_FLOAT_EQ(v.hotWaterDay, 0.2f);
    EXPECT_FLOAT_EQ(v.hotWaterNight, 0.3f);
}

TEST_F(CaseStartTest, LiftCarriesTheLossAboveTheBalanceTemperature)
{
    tables.Lv_BalansTemp(1, 0, c) = 0;
    tables.Lv_LossFactor(0, c) = 2;
    PrepareCase(ctx, nullptr, c, v);
    // (5 - 0) K x 2 W/(m²·K) over 1215.6 J/(m³·K) and 1 l/(s·m²).
    EXPECT_NEAR(v.lift, 10 / 1215.6 * 1000, 1e-4);

    // At its balance temperature a class without ground UA needs no lift.
    tables.Lv_BalansTemp(1, 0, c) = 5;
    PrepareCase(ctx, nullptr, c, v);
    EXPECT_EQ(v.lift, 0);
}

TEST_F(CaseStartTest, LiftUsesTheRunsDesignFlowAndIsTheSameAtEveryFloorArea)
{
    // The day type's design step chose 2 l/(s·m²) where the project holds 1: the lift is carried by the
    // run's flow. A ground of 0.2 W/K per m² of floor at 10 °C below the indoor air adds its loss per m².
    tables.hvac.Kr_SupplyAirFlow_Dim(1) = 2;
    tables.hvac.DimSet(1) = -1;
    tables.Lv_BalansTemp(1, 0, c) = 0;
    tables.Lv_LossFactor(0, c) = 2;
    tables.Lv_GroundSideTemp(0, 1, c) = 12;
    tables.HotWater.Menu = 1;
    tables.hotWaterPower.DetailedClassPower(1, c) = 2;
    for (float A : {600.0f, 2400.0f}) {
        SCOPED_TRACE(A);
        project.building.Kr_Totalyta = A;
        tables.Lv_BaseUA = 0.2f * A;
        PrepareCase(ctx, nullptr, c, v);
        const double diff = TempClassDiffValue(c, 1, tables.Lv_InDoorTempCase, tables.climateStep.Kv_FikPartOfYear);
        const double hand = ((5 * 2.0 - (22 - 12 - diff) * 0.2) / 1215.6 * 1000) / 2;
        EXPECT_NEAR(v.lift / hand, 1.0, 1e-5);
        // 2 W per m² of floor is 1.2 kW for 600 m² and 4.8 kW for 2400 m².
        EXPECT_NEAR(v.hotWaterDay / (2 * A / 1000), 1.0, 1e-6);
    }
    EXPECT_EQ(project.hvac.Kr_SupplyAirFlow_Dim(1), 1);
}

TEST_F(CaseStartTest, ADesignFlowOfZeroIsNotWrittenIntoTheProject)
{
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 0;
    tables.Lv_BalansTemp(1, 0, c) = 4;
    tables.Lv_LossFactor(0, c) = 1;
    PrepareCase(ctx, nullptr, c, v);
    EXPECT_EQ(project.hvac.Kr_SupplyAirFlow_Dim(1), 0);
    EXPECT_GT(v.lift, 1e9);  // the tiny stand-in flow
    EXPECT_EQ(tables.hvac.Kr_SupplyAirFlow_Dim(1), 1E-12f);  // which the day type goes on with

    tables.Lv_FlowFactor(0) = 0;
    PrepareCase(ctx, nullptr, c, v);
    EXPECT_EQ(v.lift, 0);
}

TEST_F(CaseStartTest, TheUnitsStartFromZeroOnWeekdaysAndFromTheWeekdayCopyOnHolidays)
{
    Primärenergi heat;
    heat.UnitNr = 30;
    for (int u : {1, 25}) {
        tables.Lv_UnitCaseValues(u, c, 2) = 9;
        tables.Lv_UnitCaseStart(u, c, 2) = 4;
        tables.Lv_UnitCaseValues(u, c, 1) = 9;
    }
    PrepareCase(ctx, &heat, c, v);
    EXPECT_EQ(tables.Lv_UnitCaseValues(25, c, 2), 0);
    EXPECT_EQ(tables.Lv_UnitCaseValues(25, c, 1), 9);  // only items 0, 2 and 4

    ctx.USERDAY_I = 2;
    PrepareCase(ctx, &heat, c, v);
    EXPECT_EQ(tables.Lv_UnitCaseValues(1, c, 2), 4);
    EXPECT_EQ(tables.Lv_UnitCaseValues(25, c, 2), 4);
}

TEST_F(CaseStartTest, AClassOutsideTheTablesIsASubscriptError)
{
    EXPECT_THROW(PrepareCase(ctx, nullptr, 101, v), SubscriptError);
}

}  // namespace
}  // namespace kr7
