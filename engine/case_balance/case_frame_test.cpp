/*
 * Tests how a case heat balance call ends for normal, empty and faulty input. Each test adjusts
 * the fixture's project and class range first, then runs either RunCaseFrame, judged by its
 * returned outcome, or Df_MainFlowCalc, judged by the prompt's messages and tables.complete.
 */
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/case_setup.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/driver.h"
#include "engine/driver/engine_steps.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/results/fysikal.h"

#include <gtest/gtest.h>

namespace kr7::casebalance {
namespace {

struct CaseFrameTest : ::testing::Test, CalcRig<NumberTexts> {
    Primärenergi model;
    HeatClassTables heat;
    // Must stay below model and heat: members are built in declaration order, and ctx already
    // exists because the CalcRig base is built before them.
    CaseCall cc{ctx, model, heat};

    CaseFrameTest()
    {
        project.hvac.Kr_Systemval(1) = 1;
        project.hvac.Kr_SupplyAirFlow_Dim(1) = 1;
        // Envelope and leakage powers are divided by this floor area, so it must not be 0.
        project.building.Kr_Totalyta = 100;
    }
    // Both bounds are inclusive class numbers in half degrees, so -4 means -2 °C; a last below
    // first gives a range without classes.
    void classRange(int first, int last)
    {
        tables.Kv_MinTempClass(0) = static_cast<std::int16_t>(first);
        tables.Kv_MaxTempClass(0) = static_cast<std::int16_t>(last);
    }
};

TEST_F(CaseFrameTest, AnEmptyClassRangeStillClosesTheDayType)
{
    classRange(5, 4);
    const FrameOutcome outcome = RunCaseFrame(cc);
    EXPECT_EQ(outcome.classes, 0);
    EXPECT_TRUE(outcome.closed);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
}

TEST_F(CaseFrameTest, AnUnknownSystemTypeEndsTheCallInItsFirstClass)
{
    project.hvac.Kr_Systemval(1) = 6;
    classRange(-4, 10);
    const FrameOutcome outcome = RunCaseFrame(cc);
    EXPECT_EQ(outcome.classes, 0);
    EXPECT_FALSE(outcome.closed);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("T1315\nT1316"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1317"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Question);
    // Of the 15 classes from -4 to 10 the call stopped in the first, and that one is not counted
    // in outcome.classes.
    EXPECT_EQ(cc.FtempI, -4);
    EXPECT_FALSE(tables.complete);
}

TEST_F(CaseFrameTest, AnUnknownSystemTypeWithoutClassesSaysNothing)
{
    project.hvac.Kr_Systemval(1) = -1;
    // The system type is reported from within a class, so with no class to run the call closes
    // normally.
    classRange(3, 2);
    EXPECT_TRUE(RunCaseFrame(cc).closed);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(CaseFrameTest, OnlyARemainderAboveRoundingIsUncovered)
{
    // The limit itself still counts as covered, and the sign of the remainder does not matter.
    EXPECT_FALSE(RemainderUncovered(1e-5f));
    EXPECT_FALSE(RemainderUncovered(-1e-5f));
    EXPECT_TRUE(RemainderUncovered(1.1e-5f));
    EXPECT_TRUE(RemainderUncovered(-1.1e-5f));
}

TEST_F(CaseFrameTest, AnErrorEndsTheCallWithItsMessageAndLeavesTheRunIncomplete)
{
    // A class range starting outside the tables is a subscript error of the set-up.
    classRange(150, 160);
    Df_MainFlowCalc(ctx, model, heat);
    ASSERT_EQ(prompt.shown().size(), 1u);
    const auto& shown = prompt.shown()[0];
    // Only the start and end are compared, which leaves the error's own description free to vary.
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("T2715 : "))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral("\nT1322 0  nivo =  12"))) << shown.text.toStdString();
    EXPECT_EQ(shown.title, QStringLiteral("Module:GLOBAL-Df_MainFlowCalc"));
    EXPECT_EQ(shown.icon, Icon::Exclamation);
    EXPECT_FALSE(tables.complete);
}

TEST_F(CaseFrameTest, AFloatingPointFaultOfAStageIsAnErrorOfTheCall)
{
    // A design flow of 0 that no rule raises (an unknown system type) divides by zero with a fan schedule.
    project.hvac.Kr_Systemval(1) = 7;
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 0;
    // Asserted because without the schedule the division under test would not be reached.
    ASSERT_TRUE(GS.Tilldela_PShema(prompt, texts, 1, 0, 1, 1, Shema{}));
    classRange(0, 0);
    Df_MainFlowCalc(ctx, model, heat);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown()[0].text.contains(QStringLiteral("nivo =  12")));
    EXPECT_FALSE(tables.complete);
}

}  // namespace
}  // namespace kr7::casebalance
