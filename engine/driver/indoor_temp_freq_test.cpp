/*
 * Checks the indoor class formula and the yearly step on a rig with a single occupied outdoor
 * class, so the expected hours can be worked out by hand. The fixture fills the climate and indoor
 * tables, swing() sets the case temperatures, and the tests of the step then run Dr_IndoorTempFreq
 * and read its result planes through hours() and sum(). A test that needs other input changes the
 * tables before the run.
 */
#include "engine/driver/indoor_temp_freq.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/indoor_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(IndoorTempClassTest, HalfDegreeClasses)
{
    // 20.25 gives Int(40.99) = 40 and 20.26 gives Int(41.01) = 41, so the pair sits on either side
    // of a class limit. -0.5 gives Int(-0.51) = -1, which needs rounding down; cutting towards
    // zero would give 0.
    const std::pair<float, int> cases[] = {{20.25f, 40}, {20.26f, 41}, {20.0f, 40}, {-0.5f, -1},
                                           {49.7f, 99}, {49.8f, 100}, {60, 100}, {-49.8f, -100}};
    for (auto [T, cls] : cases)
        EXPECT_EQ(IndoorTempClass(T), cls) << T;
}

// One outdoor class (0 °C) with 100 day-part and 140 night-part hours.
struct IndoorTempFreqTest : ::testing::Test, CalcRig<NumberTexts> {
    static constexpr int c = 0;

    IndoorTempFreqTest()
    {
        auto& k = tables.climateStep;
        tables.Kv_MinTempClass(0) = c;
        tables.Kv_MaxTempClass(0) = c;
        k.Kv_FikHours(1, c) = 100;
        k.Kv_FikHours(2, c) = 140;
        k.Kv_FikHoursTotal(1) = 100;
        k.Kv_FikHoursTotal(2) = 140;
        for (int i = -100; i <= 100; ++i) {
            // With all hours in one class the cumulative share jumps from 0 to 100 at class 0 and
            // stays there.
            k.Kv_FikPartOfYear(1, i) = i < c ? 0 : 100;
            k.Kv_FikPartOfYear(2, i) = i < c ? 0 : 100;
            for (int p = 1; p <= 2; ++p) {
                // The limits 18 and 26 lie outside all case temperatures used here, so either
                // value in a result shows a limit or preset, not a computed temperature.
                tables.Lv_InDoorTemp_Min(1, i, p) = 18;
                tables.Lv_InDoorTemp_Max(1, i, p) = 26;
            }
        }
        project.hvac.Lv_MinTillatenTemp(1, 1) = 18;
        swing(20, 24, 22, 21);
    }
    // T1 and T2 are the ends of the swing, kept in planes -1 and 0; the day and night means go to
    // planes 1 and 2.
    void swing(float T1, float T2, float day, float night)
    {
        tables.Lv_InDoorTempCase(1, -1, c) = T1;
        tables.Lv_InDoorTempCase(1, 0, c) = T2;
        tables.Lv_InDoorTempCase(1, 1, c) = day;
        tables.Lv_InDoorTempCase(1, 2, c) = night;
    }
    float hours(int plane, int cls) const { return tables.Lv_InDoorTempFreq(1, plane, cls); }
    float sum(int plane) const
    {
        float s = 0;
        for (int i = -100; i <= 100; ++i)
            s += hours(plane, i);
        return s;
    }
};

TEST_F(IndoorTempFreqTest, ANarrowSwingPutsAllHoursOnTheMeans)
{
    // Both means lie outside the swing of 0.5 K, yet the hours land on them: 22 °C is class
    // Int(44.49) = 44 and 19 °C is Int(38.49) = 38.
    swing(21, 21.5f, 22, 19);
    Dr_IndoorTempFreq(ctx);
    EXPECT_EQ(hours(1, 44), 100);
    EXPECT_EQ(hours(2, 38), 140);
    EXPECT_EQ(sum(1), 100);
}

TEST_F(IndoorTempFreqTest, AMeanHalfwayPutsEveryStepOnTheRamp)
{
    Dr_IndoorTempFreq(ctx);  // day mean 22 halfway between 20 and 24: ten steps of 0.4 K
    EXPECT_FLOAT_EQ(sum(1), 100);
    // The first step already lies at 20.4 °C, class Int(41.29) = 41, and each step carries 100 /
    // 10 = 10 hours.
    EXPECT_FLOAT_EQ(hours(1, 40), 0);   // nothing rests at 20 °C
    EXPECT_FLOAT_EQ(hours(1, 48), 10);  // the last step reaches 24 °C
    EXPECT_FLOAT_EQ(sum(2), 140);
    EXPECT_TRUE(tables.complete);
}

TEST_F(IndoorTempFreqTest, AMeanAtAnEndRestsThere)
{
    swing(20, 24, 24, 20);
    Dr_IndoorTempFreq(ctx);
    EXPECT_EQ(hours(1, 48), 100);
    EXPECT_EQ(hours(2, 40), 140);
}

TEST_F(IndoorTempFreqTest, OutdoorClassesArePairedWithIndoorTemperatures)
{
    swing(20, 24, 24, 20);
    Dr_IndoorTempFreq(ctx);
    // Below the class the pairing stays at the lowest permitted temperature; from the class up it reaches
    // the one occupied class of each part, 24 °C by day and 20 °C at night.
    EXPECT_EQ(hours(-1, -50), 18);
    EXPECT_EQ(hours(-1, 1), 24);
    EXPECT_EQ(hours(-1, 100), 24);
    EXPECT_EQ(hours(-2, -50), 18);
    EXPECT_EQ(hours(-2, 0), 20);
    EXPECT_EQ(hours(-2, 99), 20);
}

TEST_F(IndoorTempFreqTest, WhenTheOccupiedClassesRunOutTheRestIsFilledAboveTheHighest)
{
    swing(20, 24, 24, 20);
    // The day hours reach 100 % at indoor class 48, so no occupied class can match 100.5. Outdoor
    // classes 11 to 99 are back at 100 but still get the fill value.
    tables.climateStep.Kv_FikPartOfYear(1, 10) = 100.5f;
    Dr_IndoorTempFreq(ctx);
    EXPECT_EQ(hours(-1, 9), 24);
    EXPECT_EQ(hours(-1, 10), 24.25f);  // (48 + 1) / 2 - 0.25
    EXPECT_EQ(hours(-1, 99), 24.25f);
    EXPECT_EQ(hours(-1, 100), 26);     // the warmest class keeps its preset
}

TEST_F(IndoorTempFreqTest, TheDebugWordShowsTheEndOfTheDayPairing)
{
    swing(20, 24, 24, 20);
    Dr_IndoorTempFreq(ctx);
    // Nothing is shown without the debug word, so the single message counted below comes from the
    // second run.
    EXPECT_TRUE(prompt.messages().isEmpty());
    ctx.Ps_DebugWord = QStringLiteral("T1202");
    Dr_IndoorTempFreq(ctx);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(QStringLiteral("TempI=48   FtempI=100\n")));
    EXPECT_TRUE(tables.complete);
}

TEST_F(IndoorTempFreqTest, NoNightHoursIsReportedAndTheRunIncomplete)
{
    // The day total stays at 100, so the missing night total alone makes the step fail.
    tables.climateStep.Kv_FikHoursTotal(2) = 0;
    Dr_IndoorTempFreq(ctx);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Dr_IndoorTempFreq_error"));
    EXPECT_TRUE(prompt.shown()[0].text.contains(QStringLiteral("\nnivo= 5\n")));
    EXPECT_TRUE(tables.incompleteReasons.contains(QStringLiteral("T%1").arg(IndoorText::IndoorTempFreqIncomplete)));
}

}  // namespace
}  // namespace kr7
