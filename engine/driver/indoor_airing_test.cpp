#include "engine/driver/indoor_airing.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Classes 20..24 (10..12 °C outdoors, 15 °C mean outdoor temperature of their hours), airing between
// 21 and 23 °C, lowest indoor temperature 18 °C.
struct AiringTest : ::testing::Test, CalcRig<NumberTexts> {
    FönsteröppningarRecord& w = project.Fönsteröppningar;

    AiringTest()
    {
        tables.Kv_MinTempClass(0) = 20;
        tables.Kv_MaxTempClass(0) = 24;
        w.typ = 2;
        w.TempHigh = 23;
        w.TempLow = 21;
        for (int c = 20; c <= 24; ++c) {
            tables.climateStep.Kv_MeanOutTemp(1, c) = 15;
            tables.Kv_UseHours(1, c) = 10;
            tables.Kv_UseHours(2, c) = 14;
            for (int p = 1; p <= 2; ++p)
                tables.Lv_InDoorTemp_Min(1, c, p) = 18;
            indoor(c, 22, 20);
        }
        project.hvac.Lv_MinTillatenTemp(1, 1) = 18;
        project.hvac.Lv_MinTillatenTemp(1, 2) = 16;
    }
    void indoor(int c, float day, float night)
    {
        auto& T = tables.Lv_InDoorTempCase;
        T(1, 1, c) = day;
        T(1, 2, c) = night;
        T(1, 0, c) = day;
        T(1, -1, c) = night;
    }
    void shares(float dayFull, float nightFull, float dayBase, float nightBase)
    {
        w.Öppningsgr(0, 0) = dayFull;
        w.Öppningsgr(0, 1) = nightFull;
        w.Öppningsgr(1, 0) = dayBase;
        w.Öppningsgr(1, 1) = nightBase;
    }
    float day(int c) const { return tables.Lv_InDoorTempCase(1, 1, c); }
    float night(int c) const { return tables.Lv_InDoorTempCase(1, 2, c); }
};

TEST_F(AiringTest, WithoutAiringTheTemperaturesOnlyRiseWithTheClass)
{
    w.typ = 0;
    indoor(21, 17, 19);
    indoor(22, 21, 15);
    CalcAiringIndoorTemp(ctx);
    EXPECT_EQ(day(20), 22);
    EXPECT_EQ(day(21), 22);    // raised to the minimum, then to the class below
    EXPECT_EQ(night(22), 20);  // raised to the minimum, then to the class below
    EXPECT_EQ(day(24), 22);
}

TEST_F(AiringTest, TheShareRisesAFifthOfTheDifferencePerKelvinUpToTheFullShare)
{
    shares(0.5f, 0, 0.1f, 0);
    struct Case {
        float low, high, before, share;
    };
    const Case cases[] = {
        {21, 23, 21, 0.1f},    // at the lower temperature: the base share
        {21, 23, 22, 0.18f},   // 1 K above it: a fifth of the 0.4 difference more
        {21, 23, 23, 0.26f},   // at the upper temperature still on the rise
        {21, 23, 24, 0.5f},    // above it: the full share
        {20, 30, 24, 0.42f},   // 4 K into a span wider than 5 K
        {20, 30, 29, 0.5f},    // 9 K in: the rise is held at the full share, not 0.82
        {22, 22, 22, 0.1f},    // no span: the base share up to the temperature, the full share above
        {22, 22, 22.5f, 0.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        w.TempLow = k.low;
        w.TempHigh = k.high;
        indoor(20, k.before, 20);
        CalcAiringIndoorTemp(ctx);
        EXPECT_NEAR(day(20), (1 - k.share) * k.before + k.share * 15, 1e-5);
    }
}

TEST_F(AiringTest, ModeOneDoesNotAirBelowTheLowerTemperature)
{
    w.typ = 1;
    w.TempLow = 22;
    shares(0.4444445f, 0, 0.4444445f, 0);
    indoor(20, 24, 20);  // 24 °C aired toward 15 °C by 4/9 gives 20 °C
    CalcAiringIndoorTemp(ctx);
    EXPECT_FLOAT_EQ(day(20), 22);
}

TEST_F(AiringTest, OutdoorClassesArePairedWithTheAiredTemperatures)
{
    bool called = false;
    ctx.hooks.BBR_Calc = [&] { called = true; };
    CalcAiringIndoorTemp(ctx);
    EXPECT_TRUE(called);
    // Every class holds the same indoor temperatures (22 °C by day, 20 °C at night), so from the range
    // up the pairing reaches them; below it the lowest permitted temperatures stay.
    EXPECT_EQ(tables.Lv_InDoorTempFreq(1, -1, 0), 18);
    EXPECT_EQ(tables.Lv_InDoorTempFreq(1, -2, 0), 16);
    EXPECT_GE(tables.Lv_InDoorTempFreq(1, -1, 20), 22);
    EXPECT_GE(tables.Lv_InDoorTempFreq(1, -2, 20), 20);
    // A warmer outdoor class never pairs with a colder indoor temperature: a class whose share of
    // hours falls within an indoor class already reached takes that class, not the lowest permitted
    // temperature.
    for (int c = 21; c <= 100; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(tables.Lv_InDoorTempFreq(1, -1, c), tables.Lv_InDoorTempFreq(1, -1, c - 1));
        EXPECT_GE(tables.Lv_InDoorTempFreq(1, -2, c), tables.Lv_InDoorTempFreq(1, -2, c - 1));
    }
}

// Every addition to the hour counts is rounded: a class with 0.3 hours a year puts 5 × 0 + 2 into the
// indoor classes of its day part and 3 into its cumulative outdoor count, so the outdoor classes run ahead
// of what the indoor classes hold. The pairing still never goes above the warmest indoor temperature that
// any hour has (22 °C by day, 20..22 °C at night), where a counter chasing the outdoor count ran up to the
// last class and gave the warmest outdoor classes 49.5 °C.
TEST_F(AiringTest, ThePairingNeverPassesTheWarmestIndoorTemperatureOfAnyHour)
{
    w.typ = 0;
    for (int c = 20; c <= 24; ++c) {
        tables.Kv_UseHours(1, c) = 0.3f;
        tables.Kv_UseHours(2, c) = 0.3f;
    }
    CalcAiringIndoorTemp(ctx);
    for (int c = -100; c <= 100; ++c) {
        SCOPED_TRACE(c);
        EXPECT_LE(tables.Lv_InDoorTempFreq(1, -1, c), 22.0f);
        EXPECT_LE(tables.Lv_InDoorTempFreq(1, -2, c), 22.0f);
    }
    // The warmest outdoor classes take the warmest indoor temperature.
    EXPECT_EQ(tables.Lv_InDoorTempFreq(1, -1, 100), 22.0f);
}

}  // namespace
}  // namespace kr7
