#include "model/climate/sun_curve_defaults.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(SunCurveDefaults, TheVerticalCurvesOfOneCaseAndNothingElse)
{
    Array<float, 4> t{{1, 3}, {1, 2}, {0, 4}, {-4, 4}};
    t.fill(7);
    SetDefaultSunCurves(t, 2);
    EXPECT_EQ(t(2, 1, 1, 0), 943.0f);
    EXPECT_EQ(t(2, 1, 3, 0), 202.5f);
    EXPECT_EQ(t(2, 2, 4, -3), 220.0f);
    EXPECT_EQ(t(2, 1, 2, -2), 24.0f);
    EXPECT_EQ(t(2, 2, 1, 4), -0.0073f);
    for (int p = -4; p <= 4; ++p) {
        EXPECT_EQ(t(2, 1, 0, p), 7.0f);  // the horizontal curves stay
        EXPECT_EQ(t(2, 2, 0, p), 7.0f);
        EXPECT_EQ(t(1, 1, 1, p), 7.0f);  // other cases stay
        EXPECT_EQ(t(3, 2, 4, p), 7.0f);
    }
    // The direct south curve at its low break of -13 °C is about 2305, against the low level 2308.
    const double x = -13;
    double v = 0;
    for (int k = 4; k >= 0; --k)
        v = v * x + t(2, 1, 1, k);
    EXPECT_NEAR(v, 2305, 1);
}

}  // namespace
}  // namespace kr7
