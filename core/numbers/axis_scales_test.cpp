/*
 * Checks the axis rounding functions and the stepped scale against tables of small cases. The
 * cases sit where the rules switch: exact powers of ten, values just over them, zero, negatives
 * and the ends of the range. In the table tests the streamed input names the failing case.
 */
#include "core/numbers/axis_scales.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kr7;

TEST(ScaleRoundValue, LeadingDigit)
{
    // 100.5 stays at 100 because its rest is under a hundredth of 100; the lower-case "max" is an
    // unknown mode and gives 0.
    const struct { double value; const char* mode; float result; } cases[] = {
        {123, "MAX", 200}, {101, "MAX", 200},  {100.5, "MAX", 100}, {123, "MIN", 100},  {99.5, "MIN", 90},
        {0.0456, "MAX", 0.05f}, {-123, "MAX", -200}, {-123, "MIN", -100}, {0, "MAX", 0}, {123, "max", 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ScaleRoundValue(c.value, QString::fromLatin1(c.mode)), c.result) << c.value << c.mode;
}

TEST(ScaleAxisSteps, PowersOfTen)
{
    const struct { float m, axis, major, minor; } cases[] = {
        {123, 200, 100, 20}, {450, 500, 100, 50}, {600, 1000, 100, 50}, {1000, 2000, 1000, 200},
        {0.5f, 2, 1, 0.2f},  {0, 1, 0.1f, 0.05f}, {3.5f, 5, 1, 0.5f},
    };
    for (const auto& c : cases) {
        // No case expects -1, so an output left unset fails the comparison.
        float axis = -1, major = -1, minor = -1;
        ScaleAxisSteps(c.m, axis, major, minor);
        EXPECT_FLOAT_EQ(axis, c.axis) << c.m;
        EXPECT_FLOAT_EQ(major, c.major) << c.m;
        EXPECT_FLOAT_EQ(minor, c.minor) << c.m;
    }
}

TEST(NiceAxisMax, OneTwoFive)
{
    const struct { double v; float result, major, minor; } cases[] = {
        {3, 5, 1, 0.5f},     {10, 20, 10, 2},         {1.5, 2, 1, 0.2f},    {0.7, 1, 0.2f, 0.1f},
        {0.5, 0.5f, 0.1f, 0.05f}, {0.15, 0.2f, 0.1f, 0.02f}, {1, 1, 0.2f, 0.1f}, {99, 100, 20, 10},
    };
    for (const auto& c : cases) {
        AxisSteps steps;
        EXPECT_FLOAT_EQ(NiceAxisMax(c.v, steps), c.result) << c.v;
        EXPECT_FLOAT_EQ(steps.AxisMajorStep, c.major) << c.v;
        EXPECT_FLOAT_EQ(steps.AxisMinorStep, c.minor) << c.v;
    }
    // Steps preset to 7 and 3 show that neither zero nor an out-of-range value writes to them.
    AxisSteps kept{7, 3};
    EXPECT_FLOAT_EQ(NiceAxisMax(-4, kept), 0);
    EXPECT_FLOAT_EQ(NiceAxisMax(0, kept), 1);
    EXPECT_FLOAT_EQ(NiceAxisMax(1e-21, kept), 0);
    EXPECT_FLOAT_EQ(NiceAxisMax(6e20, kept), 0);
    EXPECT_FLOAT_EQ(kept.AxisMajorStep, 7);
    EXPECT_FLOAT_EQ(kept.AxisMinorStep, 3);
}

TEST(StepScale, Build)
{
    StepScale scale;
    scale.StepScaleValue(200) = 42;
    scale.BuildStepScale(8);
    std::vector<float> first;
    for (int i = 0; i <= 9; ++i)
        first.push_back(scale.StepScaleValue(i));
    EXPECT_EQ(first, (std::vector<float>{0, 1, 2, 5, 10, 15, 20, 30, 50, 70}));
    EXPECT_FLOAT_EQ(scale.StepScaleIndex(30), 7);
    // Entry 7 is 30 and each later one adds 20: 30 + 93 * 20 = 1890.
    EXPECT_FLOAT_EQ(scale.StepScaleValue(100), 1890);
    EXPECT_FLOAT_EQ(scale.StepScaleValue(200), 42) << "entries above 100 keep what they held";

    StepScale fine;
    // 0.001f is the border itself and belongs to the fine steps.
    fine.BuildStepScale(0.001f);
    std::vector<float> steps;
    for (int i = 0; i <= 15; ++i)
        steps.push_back(fine.StepScaleValue(i));
    EXPECT_EQ(steps, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50, 60}));
    EXPECT_FLOAT_EQ(fine.StepScaleIndex(25), 11);
}
