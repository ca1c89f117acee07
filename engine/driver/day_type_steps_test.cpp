/*
 * Exercises the set-up steps of the driver in isolation: a test writes a few cells of the project
 * and the run tables by hand, calls one step, and compares the cells that should change with
 * neighbours that should not. The two fixtures build a fresh project and fresh tables for each
 * test, so no test depends on another or on a full calculation. Inside a test the steps work in
 * place on the same tables, so loops over cases must set their inputs again before the next call.
 */
#include "engine/driver/day_type_steps.h"

#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct StepsTest : ::testing::Test {
    ProjectModel project;
    RunTables tables;

    // Day type 1 with night set-back: permitted minimum 21 by day, 16 by night; class 0 only.
    void setback(float day, float night, float balance = 100)
    {
        project.hvac.Lv_MinTillatenTemp(1, 1) = 21;
        project.hvac.Lv_MinTillatenTemp(1, 2) = 16;
        tables.Lv_InDoorTemp_Min(1, 0, 1) = day;
        tables.Lv_InDoorTemp_Min(1, 0, 2) = night;
        // With the default of 100 the balance temperature lies far above class 0, so the rise for
        // warm classes stays out and only the gap rule can move the two temperatures.
        tables.Lv_BalansTemp(1, 1, 0) = balance;
    }
};

TEST_F(StepsTest, NightSetbackKeepsTheGapOfTheHeatStorage)
{
    struct Case {
        float day, night, store;
        float dayAfter, nightAfter;
    };
    // The lower temperature is lifted to the higher one minus the gap: 21 - 4 = 17 and 21 - 7 =
    // 14. With a gap of 12 the difference of 9 is already allowed, so 12 stays.
    const Case cases[] = {
        {21, 12, 500, 21, 17},          // light building: 4 degrees, the night part is raised
        {16, 21, 500, 17, 21},          // the lower one is raised, also when it is the day part
        {21, 12, 500000, 21, 14},       // normal: 7 degrees
        {21, 12, 2000000, 21, 12},      // heavy: 12 degrees, within the gap
        {21, 20, 500, 21, 20},
    };
    // LimitNightSetback overwrites the two minimum temperatures, so they are written anew for each
    // case; otherwise a case would start from the result of the one before.
    for (const Case& c : cases) {
        setback(c.day, c.night);
        project.building.Lv_MaxStoreEffekt = c.store;
        LimitNightSetback(project, tables, 1);
        EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 0, 1), c.dayAfter) << c.day << " " << c.night << " " << c.store;
        EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 0, 2), c.nightAfter) << c.day << " " << c.night << " " << c.store;
    }
}

TEST_F(StepsTest, GapBandsOfTheHeatStorage)
{
    // Both limits belong to the middle band: 300000 and 1250000 still give 7 degrees, and the
    // neighbouring values fall into the outer bands.
    EXPECT_EQ(NightSetbackGap(299999), 4);
    EXPECT_EQ(NightSetbackGap(300000), 7);
    EXPECT_EQ(NightSetbackGap(1250000), 7);
    EXPECT_EQ(NightSetbackGap(1250001), 12);
}

TEST_F(StepsTest, NightTemperatureFollowsAWarmClassUpToTheDayMinimum)
{
    // The heavy building allows 12 degrees, so the gap rule stays out of the result. With the
    // 4-degree gap, class 10 would reach 17 through the gap alone and the rise would go untested.
    project.building.Lv_MaxStoreEffekt = 2000000;
    tables.Kv_MinTempClass(0) = 10;
    tables.Kv_MaxTempClass(0) = 20;
    for (int c = 10; c <= 20; ++c) {
        tables.Lv_InDoorTemp_Min(1, c, 1) = 21;
        tables.Lv_InDoorTemp_Min(1, c, 2) = 16;
        tables.Lv_BalansTemp(1, 1, c) = 4;   // class 10 (5 °C) lies 1 degree above it
    }
    project.hvac.Lv_MinTillatenTemp(1, 1) = 21;
    project.hvac.Lv_MinTillatenTemp(1, 2) = 16;
    LimitNightSetback(project, tables, 1);
    // A class index is twice its temperature, so two classes make one degree: class 10 gives 16 +
    // (5 - 4) = 17 and class 12 gives 16 + (6 - 4) = 18.
    EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 10, 2), 17);
    EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 12, 2), 18);
    EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 20, 2), 21);  // 16 + 6 is capped at the day minimum
}

TEST_F(StepsTest, NoNightSetbackLeavesTheDayTypeAlone)
{
    project.building.Lv_MaxStoreEffekt = 500;
    // Equal permitted minimums for day and night mean no set-back. The temperatures 21 and 5 lie
    // far beyond the 4-degree gap, so the 5 survives only if the step leaves the day type alone.
    project.hvac.Lv_MinTillatenTemp(1, 1) = 20;
    project.hvac.Lv_MinTillatenTemp(1, 2) = 20;
    tables.Lv_InDoorTemp_Min(1, 0, 1) = 21;
    tables.Lv_InDoorTemp_Min(1, 0, 2) = 5;
    LimitNightSetback(project, tables, 1);
    EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 0, 2), 5);
}

TEST_F(StepsTest, AClimateClassOutsideTheTablesIsASubscriptError)
{
    setback(21, 12);
    // Classes run from -100 to 100, so this is the first index below the tables. The step does not
    // catch the error, and the caller sees it.
    tables.Kv_MinTempClass(0) = -101;
    EXPECT_THROW(LimitNightSetback(project, tables, 1), SubscriptError);
}

TEST_F(StepsTest, TemperatureLimitsSpreadOverAllClasses)
{
    project.hvac.Lv_MinTillatenTemp(2, 2) = 17;
    project.hvac.Lv_MaxTillatenTemp(1, 1) = 26;
    project.hvac.Lv_BörTemp(2, 1) = 22;
    tables.Lv_InDoorTemp_Min(2, -100, 0) = 9;
    CopyTempLimitsToClasses(project, tables);
    // Both ends and the middle are read, so a loop that stops one class short would show.
    for (int c : {-100, 0, 100}) {
        EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(2, c, 2), 17);
        EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Max(1, c, 1), 26);
        EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Set(2, c, 1), 22);
    }
    EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(2, -100, 0), 9);  // other planes are not touched
}

TEST_F(StepsTest, MonthFactorsAreCappedAtOneAndAveraged)
{
    auto& P = project.kr.MonthDistrub_Factors;
    for (int m = 1; m <= 12; ++m) {
        P(0, m) = 0.5f;
        P(1, m) = 1;                  // capped: 1 - 0.5 + 1
        P(2, m) = m <= 6 ? 0.25f : 0.5f;
        P(3, m) = 0;                  // can fall below the building's share
    }
    // A value above the cap of 1 cannot be a result of the step, so any write to row 7 would be
    // noticed.
    tables.Lv_MonthCutOffFactor(7, 1) = 3;
    CalcMonthCutOffFactors(project, tables);
    const auto& F = tables.Lv_MonthCutOffFactor;
    EXPECT_FLOAT_EQ(F(1, 4), 1);
    EXPECT_FLOAT_EQ(F(1, 0), 1);
    EXPECT_FLOAT_EQ(F(2, 1), 0.75f);
    EXPECT_FLOAT_EQ(F(2, 12), 1);
    // The mean is taken over the finished months: January to June give 1 - 0.5 + 0.25 = 0.75, the
    // rest give 1, and (6 · 0.75 + 6 · 1) / 12 = 0.875.
    EXPECT_FLOAT_EQ(F(2, 0), 0.875f);
    EXPECT_FLOAT_EQ(F(3, 0), 0.5f);
    EXPECT_FLOAT_EQ(F(7, 1), 3);      // rows past 6 are not touched
}

TEST_F(StepsTest, ZeroCalcResultClearsTheHeatQuantitiesOnly)
{
    ResultatClass r;
    // The quantities start non-zero, so that a 0 afterwards can only come from the clearing.
    r.TotalHeat()->setEne(2, 5);
    r.TotalHeat()->setMaxeff(0, 9);
    r.HotWater()->setKostEne(1, 4);
    r.SolarPart()->setEne(1, 6);
    r.PrimEnergy_Total()->setEne(0, 7);
    r.Transmission(0, 3)->setEne(1, 8);
    ZeroCalcResult(r);
    EXPECT_FLOAT_EQ(r.TotalHeat()->Ene(2), 0);
    EXPECT_FLOAT_EQ(r.TotalHeat()->Maxeff(0), 0);
    EXPECT_FLOAT_EQ(r.HotWater()->KostEne(1), 0);
    EXPECT_FLOAT_EQ(r.SolarPart()->Ene(1), 6);
    EXPECT_FLOAT_EQ(r.PrimEnergy_Total()->Ene(0), 7);
    EXPECT_FLOAT_EQ(r.Transmission(0, 3)->Ene(1), 8);
}

TEST_F(StepsTest, FanHeatShareBySystemType)
{
    struct Case {
        std::int16_t system;
        float supplyPlace, supplyEff, exhaustPlace, exhaustEff;
        float share;
    };
    // Worked shares: system 4 gives 1 - 0.8 = 0.2; system 1 gives (0.2 + 0.4) / 2 = 0.3; system 3
    // counts the supply fan alone, 0.2 / 2 = 0.1.
    const Case cases[] = {
        {4, 0, 0, 1, 80, 0.2f},     // exhaust air: the exhaust fan's whole loss
        {2, 1, 100, 1, 100, 0},     // ideal motors: nothing
        {1, 1, 80, 1, 60, 0.3f},    // half of each fan's loss
        {3, 1, 80, 0, 60, 0.1f},    // a motor outside the air stream does not count
        {5, 1, 80, 1, 60, 0},       // natural draught
        {0, 1, 80, 1, 60, 0},
    };
    for (const Case& c : cases) {
        auto& T = project.hvac.Kr_Details;
        project.hvac.Kr_Systemval(1) = c.system;
        // Component 3 is the supply fan and 4 the exhaust fan; parameter 4 is non-zero for a motor
        // in the air stream, and parameter 1 is the motor efficiency in percent.
        T(1, 3, 4) = c.supplyPlace;
        T(1, 3, 1) = c.supplyEff;
        T(1, 4, 4) = c.exhaustPlace;
        T(1, 4, 1) = c.exhaustEff;
        EXPECT_NEAR(ComponentShare(project, 1), c.share, 1e-6) << c.system;
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

struct RecoveryTest : ::testing::Test {
    ProjectModel project;
    RunTables tables;
    void curve(int d, float x1, float x2, float y1, float y2)
    {
        auto& h = project.hvac;
        // Switches the curve on for day type d. Its two points follow, with the class index in
        // column 1 and the percentage in column 2.
        h.Kr_VerkningsgradVariUse(d, 1) = 1;
        h.Kr_VerkningsgradVariabel(d, 0, 1) = x1;
        h.Kr_VerkningsgradVariabel(d, 1, 1) = x2;
        h.Kr_VerkningsgradVariabel(d, 0, 2) = y1;
        h.Kr_VerkningsgradVariabel(d, 1, 2) = y2;
    }
};

TEST_F(RecoveryTest, ACurveGivesTheEfficiencyOfTheClassIndexAndTheRunKeepsItsLargest)
{
    // This 50 lies outside the curve's 60 to 80, so using it by mistake would show in the classes.
    project.hvac.Kr_Verkningsgrad(1) = 50;
    curve(1, -10, -5, 60, 80);
    CalcRecoveryByClass(project, tables);
    // Between the points the line is followed: class -7 gives 60 + 20 · 3 / 5 = 72. Outside them
    // the nearer end value holds.
    const struct { int c; std::int16_t pct; } cases[] = {{-100, 60}, {-20, 60}, {-10, 60}, {-7, 72}, {-5, 80}, {0, 80}, {100, 80}};
    for (const auto& c : cases)
        EXPECT_EQ(tables.Lv_VerkningsgradClass(1, c.c), c.pct) << c.c;
    EXPECT_FLOAT_EQ(tables.Kr_Verkningsgrad(1), 80);
    // The project's own efficiency is left as the user gave it.
    EXPECT_FLOAT_EQ(project.hvac.Kr_Verkningsgrad(1), 50);
}

TEST_F(RecoveryTest, HalvesOfAPercentRoundToEven)
{
    // 72.5 at class 0 and 73.5 at class 1 on a line of slope 1.
    curve(2, -10, 10, 62.5f, 82.5f);
    CalcRecoveryByClass(project, tables);
    // The two classes together pin the rounding: rounding halves up would give 73 at class 0, and
    // cutting off the decimals would give 73 at class 1.
    EXPECT_EQ(tables.Lv_VerkningsgradClass(2, 0), 72);
    EXPECT_EQ(tables.Lv_VerkningsgradClass(2, 1), 74);
}

TEST_F(RecoveryTest, AFixedEfficiencyOrNoCurveHoldsInEveryClass)
{
    project.hvac.Kr_Verkningsgrad(1) = 72.5f;
    project.hvac.Kr_Verkningsgrad(2) = 60;
    curve(2, -10, -5, 10, 20);
    // The fixed setting wins over the curve that is switched on for the same day type, so 60 holds
    // instead of 10 to 20.
    project.hvac.Kr_VerkningsgradFull(2) = 1;
    CalcRecoveryByClass(project, tables);
    for (int c : {-100, 0, 100}) {
        // Day type 1 has no curve; its 72.5 is rounded half to even as well.
        EXPECT_EQ(tables.Lv_VerkningsgradClass(1, c), 72);
        EXPECT_EQ(tables.Lv_VerkningsgradClass(2, c), 60);
    }
    EXPECT_FLOAT_EQ(tables.Kr_Verkningsgrad(2), 60);
}

TEST(ResetClassArraysTest, TheCurrentDayTypeStartsAfreshAndTheOtherKeepsItsValues)
{
    RunTables t;
    // Both day types get the same values, so a reset that reaches beyond day type 2 can be seen in
    // day type 1.
    for (int d = 1; d <= 2; ++d) {
        t.Lv_BalansTemp(d, 1, 5) = 3;
        t.Lv_InDoorTempCase(d, -2, 5) = 7;
        t.Lv_InDoorTempCase(d, 1, 5) = 7;
        t.Lv_AirFlowCase(d, 2, 5) = 4;
        t.Lv_SupplyAirTemp(d, 1, 5) = 9;
    }
    t.Lv_LossFactor(0, 5) = 2;
    t.Lv_AirFlowFlag(5) = 1;
    t.hvac.Lv_MinFlowHours(1, 5) = 3;
    t.hvac.Lv_MinFlowHours(2, 5) = 4;
    for (int period = 1; period <= 5; ++period) {
        t.dayCourse.Pv_PatternPeriod(period, 5).Nr = 3;
        t.dayCourse.Pv_PatternPeriod(period, 5).StartHour = 2;
    }
    t.Lv_CoilPower(2, 5) = CaseCoilPower{6, 7, 8, 9};
    t.Lv_NightCoolOnFrom = 4.5f;
    ResetClassArrays(t, 2);
    EXPECT_FLOAT_EQ(t.Lv_BalansTemp(2, 1, 5), 0);
    EXPECT_FLOAT_EQ(t.Lv_InDoorTempCase(2, 1, 5), 20);
    EXPECT_FLOAT_EQ(t.Lv_InDoorTempCase(2, -2, 5), 7);  // plane -2 keeps its value
    EXPECT_FLOAT_EQ(t.Lv_AirFlowCase(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(t.Lv_SupplyAirTemp(2, 1, 5), 16);
    // Tables without a day type are reset whatever the day type.
    EXPECT_FLOAT_EQ(t.Lv_LossFactor(0, 5), 0);
    EXPECT_FLOAT_EQ(t.Lv_AirFlowFlag(5), 0);
    // The free-floating hours, the day pattern, the case's secondary and building heat and the night
    // cooling latch start afresh as well.
    EXPECT_FLOAT_EQ(t.hvac.Lv_MinFlowHours(1, 5), 10);
    // These hours go back to start values of their own, 10 for the day part and 14 for the night
    // part, not to 0.
    EXPECT_FLOAT_EQ(t.hvac.Lv_MinFlowHours(2, 5), 14);
    EXPECT_EQ(t.dayCourse.Pv_PatternPeriod(4, 5).Nr, 0);
    EXPECT_EQ(t.dayCourse.Pv_PatternPeriod(5, 5).Nr, 3);  // periods above 4 keep theirs
    // Of a period only Nr is cleared; its start hour stays.
    EXPECT_FLOAT_EQ(t.dayCourse.Pv_PatternPeriod(1, 5).StartHour, 2);
    EXPECT_FLOAT_EQ(t.Lv_CoilPower(2, 5).SecHeat, 0);
    EXPECT_FLOAT_EQ(t.Lv_CoilPower(2, 5).BuildingHeat, 0);
    // The record is cleared field by field, not as a whole: HeatHX keeps its 6.
    EXPECT_FLOAT_EQ(t.Lv_CoilPower(2, 5).HeatHX, 6);
    EXPECT_FLOAT_EQ(t.Lv_NightCoolOnFrom, 9999);
    // The weekday keeps what its last calculation left.
    EXPECT_FLOAT_EQ(t.Lv_BalansTemp(1, 1, 5), 3);
    EXPECT_FLOAT_EQ(t.Lv_InDoorTempCase(1, 1, 5), 7);
    EXPECT_FLOAT_EQ(t.Lv_AirFlowCase(1, 2, 5), 4);
}

}  // namespace
}  // namespace kr7
