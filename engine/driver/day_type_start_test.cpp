#include "engine/driver/day_type_start.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/hvac/hvac_run.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct DayTypeStartTest : ::testing::Test {
    CalcRig<NumberTexts> rig;
    ProjectHvac& h = rig.project.hvac;

    // The four hygiene flows as the driver keeps them at the start of a run: (day type, day part) with
    // the day type fastest.
    void hygiene(float day, float night)
    {
        rig.tables.Pv_HygienFlowStart(0) = day;
        rig.tables.Pv_HygienFlowStart(2) = night;
    }
};

// A reset leaves nothing of the last run: the large tables that are zeroed in place keep their bounds
// and lose every value, and the tables with start values of their own get them back.
TEST(RunTablesReset, EveryTableIsBackToItsStart)
{
    const RunTables fresh;
    RunTables t;
    t.Lv_UnitCaseValues(25, 100, 23) = 1;
    t.Lv_UnitCaseStart(1, -100, 0) = 2;
    t.caseBalance.heatTables.UnitClassBalance(7)(2, 3, 3, 25) = 3;
    t.caseBalance.heatTables.UnitClassProduction(-100)(1, 1, 1, 1) = 4;
    t.Lv_DiagramMarks(7) = 0;
    t.Kv_UseHours(1, 0) = 5;
    for (int run = 1; run <= 2; ++run) {
        t.reset();
        EXPECT_TRUE(t.Lv_UnitCaseValues == fresh.Lv_UnitCaseValues);
        EXPECT_TRUE(t.Lv_UnitCaseStart == fresh.Lv_UnitCaseStart);
        EXPECT_TRUE(t.caseBalance.heatTables.UnitClassBalance == fresh.caseBalance.heatTables.UnitClassBalance);
        EXPECT_TRUE(t.caseBalance.heatTables.UnitClassProduction ==
                    fresh.caseBalance.heatTables.UnitClassProduction);
        EXPECT_FLOAT_EQ(t.Lv_DiagramMarks(7), 101.0f);
        EXPECT_FLOAT_EQ(t.Kv_UseHours(1, 0), 0.0f);
        EXPECT_EQ(t.Lv_UnitCaseValues.lbound(2), -100);
        EXPECT_EQ(t.caseBalance.heatTables.UnitClassBalance(7).ubound(4), 25);
    }
}

// The design flow by system type and the user's choice. Without a climate the design case asks for no
// flow, so "the flow needed" is 0 here and the choices show what they take.
TEST_F(DayTypeStartTest, TheDesignFlowFollowsTheSystemTypeAndTheUsersChoiceInTheRunsCopy)
{
    struct Case {
        int system;
        int choice;
        int ownMax;      // the day type's option of its own largest flow (its first supply-air switch)
        float expected;  // the run's design flow
        int outdoorFlow = 0;  // the outdoor-controlled flow's switch, which has no say here
    };
    const Case cases[] = {
        {1, 1, 0, 4.0f},   // the largest flow
        {1, 0, 0, 0.0f},   // the flow needed, at most the largest
        {1, -1, 0, 0.0f},  // the flow needed
        {2, 1, 0, 4.0f},
        {3, -1, 0, 1.5f},  // water-borne cooling: the larger hygiene flow, whatever the choice
        {3, 0, 1, 2.5f},   // ... or its own largest flow, raised to the low flow
        {4, -1, 0, 1.5f},  // exhaust air: the larger hygiene flow
        {5, 0, 1, 4.0f},   // natural ventilation with its own largest flow
        {3, 0, 1, 2.5f, 0},  // the first switch alone raises the flow to the low flow
        {3, 0, 0, 1.5f, 1},  // the outdoor-controlled flow alone leaves the hygiene flow
        {4, 0, 0, 1.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "system " << c.system << " choice " << c.choice << " switches "
                                        << c.ownMax << c.outdoorFlow);
        rig.tables.reset();
        h.Kr_Systemval(1) = std::int16_t(c.system);
        h.Bl_UserFlowSel(1) = std::int16_t(c.choice);
        h.Kr_SpecialInairI(1, 1) = std::int16_t(c.ownMax);
        h.Kr_SpecialInairI(1, 2) = std::int16_t(c.outdoorFlow);
        h.Kr_SupplyAirFlow_Max(1) = 4.0f;
        h.Kr_SupplyAirFlow_Dim(1) = 9.0f;
        h.Kr_MinFlow(1, 0) = 2.5f;
        hygiene(1.0f, 1.5f);
        const ProjectHvac before = h;
        DesignSupplyAirFlow(rig.ctx);
        EXPECT_FLOAT_EQ(hvac::SupplyAirFlowDim(rig.ctx), c.expected);
        // The user's inputs stay as they were.
        EXPECT_EQ(h.Bl_UserFlowSel(1), before.Bl_UserFlowSel(1));
        EXPECT_EQ(h.Kr_SupplyAirFlow_Dim(1), 9.0f);
        EXPECT_EQ(h.Kr_SupplyAirFlow_Max(1), 4.0f);
    }
}

TEST_F(DayTypeStartTest, AnUnknownChoiceOfDesignFlowSaysSoAndKeepsTheFlows)
{
    h.Kr_Systemval(1) = 1;
    h.Bl_UserFlowSel(1) = 7;
    h.Kr_SupplyAirFlow_Dim(1) = 3.0f;
    DesignSupplyAirFlow(rig.ctx);
    EXPECT_FLOAT_EQ(hvac::SupplyAirFlowDim(rig.ctx), 3.0f);
    ASSERT_FALSE(rig.prompt.shown().empty());
    EXPECT_EQ(rig.prompt.shown().back().text, QStringLiteral("T1194"));
}

TEST_F(DayTypeStartTest, TheDayTypeStartClearsTheClassTablesAndTakesTheAttachedSpacesUA)
{
    rig.tables.Lv_PartUA(7) = 99;  // a project without an attached space has no UA toward one
    rig.tables.Lv_ActivCoolFlow(1, 30) = 5;
    rig.tables.Pv_ClassValue(30, 25) = 5;
    rig.tables.Pv_ClassValue(30, 26) = 5;
    // What the previous run left.
    rig.keep.lastTaken = true;
    rig.keep.Lv_LastBalansTemp(1, 1, 30) = 12;
    rig.tables.Lv_BalansTemp(1, 0, 30) = 0;  // this run's table, reset
    DayTypeStart(rig.ctx);
    EXPECT_EQ(rig.tables.Lv_PartUA(7), 0.0f);
    EXPECT_EQ(rig.tables.Lv_ActivCoolFlow(1, 30), 0.0f);
    EXPECT_EQ(rig.tables.Pv_ClassValue(30, 25), 0.0f);
    EXPECT_EQ(rig.tables.Pv_ClassValue(30, 26), 5.0f);  // only the air-handling unit's 25 values
    EXPECT_EQ(rig.keep.Lv_DiagBalansTemp(1, 30), 0.0f);  // no copy unless asked for
    rig.keep.Pl_DiagBalans = 1;
    DayTypeStart(rig.ctx);
    // The copy is the previous run's, and it outlives the tables' reset.
    EXPECT_EQ(rig.keep.Lv_DiagBalansTemp(1, 30), 12.0f);
    rig.tables.reset();
    EXPECT_EQ(rig.keep.Lv_DiagBalansTemp(1, 30), 12.0f);
}

// A day type's run starts its day-course trace empty: codes of the other day type, or of the run before
// a repeat, do not show through it. The items past 224 are not the trace's.
TEST_F(DayTypeStartTest, TheDayTypeStartClearsTheDayCourseTrace)
{
    for (int c : {-100, 0, 100}) {
        rig.tables.dayCourse.Pv_DayCourseTrace(c, 1) = 7;
        rig.tables.dayCourse.Pv_DayCourseTrace(c, 224) = 7;
        rig.tables.dayCourse.Pv_DayCourseTrace(c, 225) = 7;
    }
    DayTypeStart(rig.ctx);
    for (int c : {-100, 0, 100}) {
        EXPECT_EQ(rig.tables.dayCourse.Pv_DayCourseTrace(c, 1), 0) << c;
        EXPECT_EQ(rig.tables.dayCourse.Pv_DayCourseTrace(c, 224), 0) << c;
        EXPECT_EQ(rig.tables.dayCourse.Pv_DayCourseTrace(c, 225), 7) << c;
    }
}

TEST_F(DayTypeStartTest, TheLeakageLossOfEveryClassIsTakenAtTheLowestPermittedTemperature)
{
    rig.project.building.Kr_VOLYM = 1000;
    rig.project.building.Kr_Leakfakt = 10;
    rig.project.building.Kr_Leaking = 0.1f;
    for (int c = -100; c <= 100; ++c)
        rig.tables.Lv_InDoorTemp_Min(1, c, 1) = 20;
    CalcLeakageGain(rig.ctx);
    const auto& leak = rig.tables.envelopeLoss.Lv_LeakLoss;
    // 0.1 air changes in 1000 m³ when the outdoor air is at room temperature, more when it is colder.
    EXPECT_NEAR(leak(40, 0), 0.1 * 1000 / 3600 * 1215.6, 1e-3);
    EXPECT_GT(leak(-40, 0), leak(0, 0));
    EXPECT_GT(leak(0, 0), leak(40, 0));
}

// The supply air after the exchanger: warmed toward the room by the class's efficiency when the room is
// warmer than the intake air, else the intake air; the whole day the mean of both parts.
TEST_F(DayTypeStartTest, TheAirAfterTheExchangerIsWarmedTowardTheRoomOnlyWhenTheRoomIsWarmer)
{
    auto& t = rig.tables;
    t.Lv_VerkningsgradClass(1, -20) = 60;
    t.Lv_IntakeAirTemp(1, 1, -20) = -10;
    t.Lv_IntakeAirTemp(1, 2, -20) = -12;
    t.Lv_InDoorTempCase(1, 1, -20) = 20;
    t.Lv_InDoorTempCase(1, 2, -20) = 18;
    t.Lv_VerkningsgradClass(1, 60) = 60;
    t.Lv_IntakeAirTemp(1, 1, 60) = 30;
    t.Lv_InDoorTempCase(1, 1, 60) = 24;
    SetTempAfterHX(rig.ctx);
    const auto& after = t.hvac.Lv_TempAfterHX;
    EXPECT_FLOAT_EQ(after(1, 1, -20), 8.0f);
    EXPECT_FLOAT_EQ(after(1, 2, -20), 6.0f);
    EXPECT_FLOAT_EQ(after(1, 0, -20), 7.0f);
    EXPECT_FLOAT_EQ(after(1, 1, 60), 30.0f);
}

}  // namespace
}  // namespace kr7
