/*
 * Checks the form factors at the points where their formulas meet and at a few points between,
 * then the averaged pressures against hand-checkable numbers. The last test covers the inputs that
 * must give empty results instead of numbers.
 */
#include "model/hvac/wind_pressure.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;

TEST(WindPressure, WallFormFactors)
{
    struct Case { double angle, wrapped; float factor; };
    for (const Case& c : {Case{0, 0, 0.4f}, Case{45, 45, 0.11f}, Case{90, 90, -0.3f}, Case{-90, -90, -0.34f},
                          Case{180, 180, -0.36f}, Case{-180, -180, -0.2f}, Case{540, 180, -0.36f}, Case{-200, 160, -0.3556f},
                          Case{20, 20, 0.2711f}}) {
        double a = c.angle;
        EXPECT_NEAR(SetFormFactorWall(a), c.factor, 1e-4) << c.angle;
        EXPECT_EQ(a, c.wrapped) << c.angle;
    }
    // Straight interpolation from 0.11 to -0.3 would give about -0.21 here, so this pins the late
    // drop towards 90.
    double a = 80;
    EXPECT_NEAR(SetFormFactorWall(a), 0.077, 0.001);
}

TEST(WindPressure, RoofFormFactors)
{
    // Windward at 45 degrees A is 0.1375 and B -0.4875; direction 20 weighs them 25/45 and 20/45,
    // which gives about -0.14.
    EXPECT_NEAR(RoofFormFactor(true, 45, 20), -0.14, 0.005);
    EXPECT_NEAR(RoofFormFactor(false, 45, 20), -0.45, 0.005);
    for (bool windward : {true, false}) {
        EXPECT_NEAR(RoofFormFactor(windward, 45, 90), -0.6, 1e-9);
        EXPECT_NEAR(RoofFormFactor(windward, 45, -90), -0.6, 1e-9);
        EXPECT_NEAR(RoofFormFactor(windward, 5, 0), -0.5, 1e-9);
    }
    // The pitch bands include their lower limit, so 50 belongs to the steepest band, which starts
    // from -0.35.
    EXPECT_NEAR(RoofFormFactor(true, 49.999, 0), 0.3, 1e-3);
    EXPECT_NEAR(RoofFormFactor(true, 50, 0), -0.35, 1e-9);
    EXPECT_NEAR(RoofFormFactor(true, 90, 0), 0.4, 1e-9);
}

TEST(WindPressure, TheDefaultsPressures)
{
    // Terrain 0 gives 5 m/s at every height, so the first part gets 1.2 × 0.27 × 25 / 2 = 4.05 Pa.
    WindPressureInput in;
    in.factor = {0.27, -0.27, -0.32, 0.12, -0.14, -0.45, 0};
    in.area = {100, 100, 100, 100, 50, 50, 0};
    const WindPressureResult r = CalculatePressures(in);
    const double expected[6] = {4.05, -4.05, -4.80, 1.80, -2.10, -6.75};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(r.pressure[std::size_t(i)]);
        EXPECT_NEAR(*r.pressure[std::size_t(i)], expected[i], 1e-5);
    }
    EXPECT_FALSE(r.pressure[6]);
    ASSERT_TRUE(r.inside && r.envelope);
    EXPECT_NEAR(*r.inside, -1.485, 1e-5);
    EXPECT_NEAR(*r.envelope, 3.528, 0.001);
}

TEST(WindPressure, NoAreaOrANegativeHeightGivesNoMean)
{
    WindPressureInput in;
    in.factor = {0.27, -0.27, -0.32, 0.12, -0.14, -0.45, 0};
    EXPECT_FALSE(CalculatePressures(in).inside);
    in.area = {100, 100, 100, 100, 50, 50, 0};
    // Terrain 0 ignores the height; another terrain is needed for a negative height to give a
    // speed that is not a number.
    in.terrain = 2;
    in.height = -8;
    const WindPressureResult r = CalculatePressures(in);
    EXPECT_FALSE(r.inside);
    EXPECT_FALSE(r.pressure[0]);
    in.height = 8;
    EXPECT_TRUE(CalculatePressures(in).inside);
}
