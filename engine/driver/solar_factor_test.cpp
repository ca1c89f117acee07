/*
 * Checks the solar factor against hand-made curves whose values can be worked out by hand. Most
 * tests write a curve into the fixture's arrays and call the plain lookups; the last two go
 * through a run's context, to see that errors are recorded there and that the inputs come from the
 * right tables.
 */
#include "engine/driver/solar_factor.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct SolarFactorTest : ::testing::Test, CalcRig<NumberTexts> {
    Array<float, 4> curves{{1, 3}, {1, 2}, {0, 4}, {-4, 4}};
    Array<float, 2> moving{{0, 3}, {0, 5}};
    // The inputs refer to the two arrays above, so what a test writes there later is seen by the
    // next lookup. Reflection choice 2 matches the plane that curve() fills.
    SolarCurveInputs in{curves, 0, 2, moving, 0, 0, -1};

    // Curve of plane 2, kind and direction: limits low and high with the values outside them, and a
    // straight line a0 + a1 x between.
    void curve(int kind, int direction, float low, float below, float high, float above, float a0, float a1)
    {
        curves(2, kind, direction, -4) = low;
        curves(2, kind, direction, -3) = below;
        curves(2, kind, direction, -2) = high;
        curves(2, kind, direction, -1) = above;
        curves(2, kind, direction, 0) = a0;
        curves(2, kind, direction, 1) = a1;
    }
};

TEST_F(SolarFactorTest, TheCurveHoldsItsLimitsWithThePolynomialAndTheShiftMovesTheTemperature)
{
    // Between the limits the line is 500 + 10x, which gives 400 at -10 and 700 at 20. The outside
    // values 1000 and 2000 lie far from these, so each result tells which branch was taken.
    curve(1, 1, -10, 1000, 20, 2000, 500, 10);
    struct Case {
        float t, shift, expected;
    } cases[] = {
        {-10, 0, 400 * 0.086f},   // at the lower limit: the polynomial
        {-10.5f, 0, 1000 * 0.086f},
        {20, 0, 700 * 0.086f},    // at the upper limit: the polynomial
        {20.5f, 0, 2000 * 0.086f},
        {0, 0, 500 * 0.086f},
        {21, 4, 690 * 0.086f},    // shifted by half the climate's shift: 21 - 2 = 19
        {-9, 4, 1000 * 0.086f},   // -11 lies below the lower limit
    };
    for (const Case& c : cases) {
        in.Kv_TempDiff0 = c.shift;
        EXPECT_FLOAT_EQ(SolarFactorAt(in, 1, 1, c.t), c.expected) << c.t << " shift " << c.shift;
    }
}

TEST_F(SolarFactorTest, WithoutStorageTheSolarLoadSwitchDecides)
{
    // A flat curve of 100 gives 100 * 0.086 = 8.6 at every temperature used.
    for (int d = 0; d <= 4; ++d)
        for (int k = 1; k <= 2; ++k)
            curve(k, d, -50, 100, 50, 100, 100, 0);
    in.SolarLoadOn = 0;
    for (int d = 0; d <= 4; ++d)
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(SolarFactorAt(in, d, k, 5), 0.0f) << d << ' ' << k;
    in.SolarLoadOn = -1;
    EXPECT_FLOAT_EQ(SolarFactorAt(in, 3, 2, 5), 8.6f);
}

TEST_F(SolarFactorTest, StorageBetweenDaysDampsTowardsTheEndsOfTheRangeWhateverTheSwitch)
{
    curve(2, 4, -50, 100, 50, 100, 100, 0);
    // The first index is the storage class, not the kind; both happen to be 2 in this test.
    moving(2, 4) = 4;
    in.Pv_StorageClass = 2;
    in.Kv_SolTempRange0 = 5;
    for (std::int16_t on : {std::int16_t(-1), std::int16_t(0)}) {
        in.SolarLoadOn = on;
        EXPECT_FLOAT_EQ(SolarFactorAt(in, 4, 2, 5), 8.6f);
        // Ten degrees from the middle at 5 the damping is 1 - 100 * 4 / 1000 = 0.6.
        EXPECT_FLOAT_EQ(SolarFactorAt(in, 4, 2, 15), 8.6f * 0.6f);
        EXPECT_FLOAT_EQ(SolarFactorAt(in, 4, 2, -5), 8.6f * 0.6f);
    }
    // The damping follows the unshifted temperature.
    in.Kv_TempDiff0 = 10;
    // The curve is flat, so the shift could show only in the damping: taken at the shifted 10
    // degrees it would be 0.9 instead of 0.6.
    EXPECT_FLOAT_EQ(SolarFactorAt(in, 4, 2, 15), 8.6f * 0.6f);
}

TEST_F(SolarFactorTest, TheRunsScaleForStorageBetweenDaysTakesOnlyTheDampedFactor)
{
    curve(2, 4, -50, 100, 50, 100, 100, 0);
    curve(2, 3, -50, 100, 50, 100, 100, 0);
    Array<float, 2> keep({1, 2}, {0, 4});
    keep.fill(1.0f);
    keep(2, 4) = 1.25f;
    keep(2, 3) = 1.5f;
    in.Kv_SolStorageKeep = &keep;
    moving(2, 4) = 4;
    in.Pv_StorageClass = 2;
    in.Kv_SolTempRange0 = 5;
    EXPECT_FLOAT_EQ(SolarFactorAt(in, 4, 2, 15), 8.6f * 0.6f * 1.25f);
    // At the middle of the range the damping is 1, yet the scale still applies.
    EXPECT_FLOAT_EQ(SolarFactorAt(in, 4, 2, 5), 8.6f * 1.25f);
    // Direction 3 stores nothing: its factor is the curve's, whatever the table holds.
    EXPECT_FLOAT_EQ(SolarFactorAt(in, 3, 2, 15), 8.6f);
    // The curve alone takes neither the damping nor the scale, though direction 4 has both.
    EXPECT_FLOAT_EQ(SolarCurveAt(in, 4, 2, 15), 8.6f);
}

TEST_F(SolarFactorTest, AnIndexOutsideItsRangeIsShownAndGivesZero)
{
    curve(1, 4, -50, 100, 50, 100, 100, 0);
    // The storage table reaches direction 5 but the curves end at 4, so it is the curve lookup
    // that raises.
    EXPECT_THROW(SolarFactorAt(in, 5, 1, 0), SubscriptError);
    EXPECT_EQ(GetVstreck(in, 5, 1, 0, prompt, texts), 0.0f);
    EXPECT_EQ(GetVstreck(in, 4, 0, 0, prompt, texts), 0.0f);
    // No flag is passed, so both failures are shown.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1745"));
    // The kind follows text 1743 with no space between, so T1743 and kind 1 read as T17431.
    EXPECT_TRUE(prompt.shown()[0].text.endsWith(QStringLiteral("\nT17431\nvstreck=5")));
    EXPECT_TRUE(prompt.shown()[1].text.endsWith(QStringLiteral("\nT17430\nvstreck=4")));
}

TEST_F(SolarFactorTest, InARunTheFirstErrorIsShownAndTheRunIsIncomplete)
{
    project.kv.Kv_VstreckTyp = 4;  // no such reflection choice
    EXPECT_EQ(GetVstreck(ctx, 1, 1, 0), 0.0f);
    // Another direction and kind fail here too, but the run's flag is already set, so one message
    // remains while the factor is still 0.
    EXPECT_EQ(VstreckFunction(ctx)(2, 2, 10), 0.0f);
    EXPECT_EQ(prompt.shown().size(), 1u);
    EXPECT_FALSE(tables.complete);
    EXPECT_EQ(tables.incompleteReasons, QStringList{QStringLiteral("T9312")});
}

TEST_F(SolarFactorTest, ARunReadsTheClimateTheProjectAndItsOwnTables)
{
    climate.Kv_SolarCurves(3, 1, 2, -4) = -50;
    climate.Kv_SolarCurves(3, 1, 2, -2) = 50;
    climate.Kv_SolarCurves(3, 1, 2, 1) = 100;  // 100 x
    climate.Kv_ClimateAdjust(0) = 2;
    project.kv.Kv_VstreckTyp = 3;
    tables.climateStep.Pv_StorageClass = 3;   // built-in moving factor 0.5
    tables.climateStep.Kv_SolTempRange(0) = 0;
    const float expected = float(100 * 9 * 0.086 * (1 - 100 * 0.5 / 1000));
    // The lookup takes direction 2 before kind 1, whereas the curve table is indexed with the kind
    // first. Half the shift of 2 puts x at 9, so the curve gives 900, while the damping uses the
    // unshifted 10: 1 - 100 * 0.5 / 1000 = 0.95.
    EXPECT_FLOAT_EQ(VstreckFunction(ctx)(2, 1, 10), expected);
    EXPECT_TRUE(tables.complete);
}

}  // namespace
}  // namespace kr7
