#include "engine/driver/indoor_pre_temp.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/indoor_texts.h"
#include "engine/driver/day_type_steps.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A building without ground slab: the indoor temperature runs free between the lowest and the highest
// permitted temperature less the gain rise (2 K by day, 1 K by night here).
struct PreTempTest : ::testing::Test, CalcRig<NumberTexts> {
    PreTempTest()
    {
        tables.Kv_MinTempClass(0) = -20;
        tables.Kv_MaxTempClass(0) = 60;
        for (int c = -100; c <= 100; ++c) {
            for (int p = 1; p <= 2; ++p) {
                tables.Lv_InDoorTemp_Min(1, c, p) = p == 1 ? 21 : 18;
                tables.Lv_InDoorTemp_Max(1, c, p) = 25;
                tables.Lv_PowerSet(1, 0, p, c) = p == 1 ? 4 : 2;
            }
        }
        // 200 W/K of transmission and no leakage on 100 m²: a loss factor of 2 W/(m²·K) in every class.
        tables.Lv_PartUA(6) = 200;
        project.hvac.Kr_Verkningsgrad(1) = 80;
        tables.Kr_Verkningsgrad(1) = 80;
        project.building.Kr_Totalyta = 100;
    }
    float balance(int part, int c) const { return tables.Lv_BalansTemp(1, part, c); }
    float indoor(int plane, int c) const { return tables.Lv_InDoorTempCase(1, plane, c); }
};

TEST_F(PreTempTest, HeatFreeRunningAndOverheatingByClass)
{
    tables.Lv_DiagramMarks(5) = 3;
    PreTemp(ctx);
    struct Case {
        int c;
        float balanceDay, indoorDay, balanceNight, indoorNight;
    };
    const Case cases[] = {
        {-20, 19, 21, 17, 18},   // -10 °C: heat needed in both parts
        {38, 19, 21, 19, 20},    // 19 °C: the day part's threshold is free-running, the night part runs free
        {40, 20, 22, 20, 21},    // 20 °C: both free-running
        {46, 23, 25, 23, 24},    // 23 °C: overheating by day, free at night
        {60, 23, 25, 24, 25},    // 30 °C: overheating in both parts
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(balance(0, k.c), k.balanceDay);
        EXPECT_EQ(indoor(1, k.c), k.indoorDay);
        EXPECT_EQ(indoor(0, k.c), k.indoorDay);
        EXPECT_EQ(balance(1, k.c), k.balanceNight);
        EXPECT_EQ(indoor(2, k.c), k.indoorNight);
        EXPECT_EQ(indoor(-1, k.c), k.indoorNight);
    }
    EXPECT_EQ(tables.Lv_DiagramMarks(5), 101);
    EXPECT_FLOAT_EQ(tables.Lv_RecoveryEff(1, 0), 0.8f);
    EXPECT_TRUE(tables.complete);
}

TEST_F(PreTempTest, ClassesOutsideTheRangeGetTheGainTemperaturesOfTheEnds)
{
    tables.Lv_PowerSet(1, 0, 1, -20) = 10;
    tables.Lv_PowerSet(1, 0, 2, 60) = 6;
    tables.Lv_BalansTemp(1, 0, -30) = 7;
    PreTemp(ctx);
    EXPECT_EQ(tables.Lv_GainTemp(1, 0, -100), 5);
    EXPECT_EQ(tables.Lv_GainTemp(1, 0, -21), 5);
    EXPECT_EQ(tables.Lv_GainTemp(1, 1, 100), 3);
    EXPECT_EQ(balance(0, -30), 7);  // balance and indoor temperatures are not filled there
}

TEST_F(PreTempTest, GroundSlabCoefficient)
{
    auto& base = project.building.Kr_Base;
    base(0) = 100;
    base(2) = 0.5f;
    base(3) = 10;
    // The ground coefficient is per m² of floor and per W/K of the envelope: 0.5 x 100 / 100 m² / 200 W/K,
    // times (21 - 10), more balance temperature in the heat-needed day part.
    PreTemp(ctx);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(balance(0, -20), 19 + 0.5f * 100 / 100 / 200 * (21 - 10));

    // A floor area of 0 is reported.
    project.building.Kr_Totalyta = 0;
    PreTemp(ctx);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("PreTemp_error"));
    EXPECT_TRUE(prompt.shown()[0].text.contains(QStringLiteral("  Pv_DayPart = ")));
    EXPECT_TRUE(prompt.shown()[0].text.endsWith(QStringLiteral("\nLA = ")));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
    EXPECT_TRUE(tables.incompleteReasons.contains(QStringLiteral("T%1").arg(IndoorText::PreTempIncomplete)));
}

TEST_F(PreTempTest, RecoveryEfficiencyIsTheRunsLargestValueOfTheCurve)
{
    // The efficiency follows a curve from 60 % at class -10 to 80 % at class -5: the run's figure is the
    // largest per-class value, and the project keeps the user's 70 %.
    project.hvac.Kr_Verkningsgrad(1) = 70;
    project.hvac.Kr_VerkningsgradVariUse(1, 1) = 1;
    auto& curve = project.hvac.Kr_VerkningsgradVariabel;
    curve(1, 0, 1) = -10;
    curve(1, 1, 1) = -5;
    curve(1, 0, 2) = 60;
    curve(1, 1, 2) = 80;
    CalcRecoveryByClass(project, tables);
    PreTemp(ctx);
    EXPECT_FLOAT_EQ(tables.Lv_RecoveryEff(0, 0), 0.8f);
    EXPECT_FLOAT_EQ(tables.Lv_RecoveryEff(1, -20), 0.8f);
    EXPECT_FLOAT_EQ(project.hvac.Kr_Verkningsgrad(1), 70);
}

TEST_F(PreTempTest, GroundTermAtTwoFloorAreas)
{
    // A slab of the whole floor, factor 0.5, against 10 °C; the envelope UA is 2 W/K per m² of floor.
    // g = 0.5 x A / A / (2 A), and the heat-needed balance temperature of the day part rises by g x (21 - 10).
    for (float A : {600.0f, 2400.0f}) {
        SCOPED_TRACE(A);
        auto& base = project.building.Kr_Base;
        base(0) = A;
        base(2) = 0.5f;
        base(3) = 10;
        project.building.Kr_Totalyta = A;
        tables.Lv_PartUA(6) = 2 * A;
        PreTemp(ctx);
        const double g = 0.5 / (2.0 * A);
        EXPECT_NEAR(balance(0, -20) / (19 + g * 11), 1.0, 1e-6);
        EXPECT_NEAR(balance(1, -20) / (17 + g * 8), 1.0, 1e-6);
    }
}

}  // namespace
}  // namespace kr7
