#include "model/hvac/unit_leakage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7::ahu {
namespace {

TEST(UnitLeakage, GrowthAndCurveFollowTheHandCalculation)
{
    // N0 0.2, N20 0.3: (1.5 - 1) / sqrt(20) * 100 = 11.1803.
    const UnitLeakCurve c = UnitLeakCurveOf(0.2, 0.3);
    EXPECT_NEAR(c.LeakK, 11.1803, 1e-4);
    EXPECT_NEAR(c.n[-25 + 25], 0.20001 * (1 + 0.111803 * std::sqrt(45.0)), 1e-6);  // 0.350
    EXPECT_NEAR(c.n[20 + 25], 0.20001, 1e-9);
    EXPECT_NEAR(c.n[25 + 25], 0.20001 * (1 + 0.111803 * std::sqrt(5.0)), 1e-6);    // 0.250
    EXPECT_NEAR(c.n[0 + 25], 0.30001 * 1.0, 1e-4);
    EXPECT_TRUE(c.drawable);
}

TEST(UnitLeakage, AxisEndsByTheSizeOfTheCurve)
{
    struct Case { double N0, N20, LeakK, max, min; };
    for (const Case& c : {
             // Flat at 0.50001: widened to 0.55001 and 0.450009, rounded out to 0.6 and in to 0.4.
             Case{0.5, 0.5, 0.0, 0.6, 0.4},
             // No rate at equal temperatures: 225000 × N20, a curve below 0.1 drawn from 0 to 0.1.
             Case{0.0, 0.4, 90000.0, 0.1, 0.0},
             Case{0.01, 0.02, 100 / std::sqrt(20.0), 0.1, 0.0},
         }) {
        const UnitLeakCurve k = UnitLeakCurveOf(c.N0, c.N20);
        EXPECT_NEAR(k.LeakK, c.LeakK, 1e-6) << c.N0;
        EXPECT_NEAR(k.max, c.max, 1e-6) << c.N0;
        EXPECT_NEAR(k.min, c.min, 1e-6) << c.N0;
        EXPECT_TRUE(k.drawable);
    }
    const UnitLeakCurve none = UnitLeakCurveOf(0.0, 0.4);
    EXPECT_NEAR(none.n[20 + 25], 0.00001, 1e-12);
    EXPECT_NEAR(none.n[0], 0.00001 * (1 + 900 * std::sqrt(45.0)), 1e-6);  // about 0.06
}

}  // namespace
}  // namespace kr7::ahu
