/*
 * Checks the leakage calculation on one example building: its figures with the default test, then
 * the site and unit choices, then input that must come back invalid.
 */
#include "model/hvac/air_leakage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;

namespace {

PressureTest house()
{
    PressureTest t;
    t.envelopeArea = 1000;
    t.volume = 3000;
    t.floorArea = 600;
    return t;
}

}  // namespace

TEST(AirLeakage, APressureTestGivesTheWindAndStackLeakage)
{
    const PressureTestResult r = PressureTestLeakage(house());
    ASSERT_TRUE(r.valid);
    EXPECT_NEAR(r.coefficient, 0.0034020, 1e-6);
    // 0.0435 · 10 m · 20 K / 2, from the default height and temperature difference.
    EXPECT_NEAR(r.stackPressure, 4.35, 1e-9);
    EXPECT_NEAR(r.windFlow, 64.63, 0.01);
    EXPECT_NEAR(r.windStackFlow, 98.10, 0.01);
    EXPECT_NEAR(r.shown[0], 0.0776, 0.0005);
    EXPECT_NEAR(r.shown[7], 0.1177, 0.0005);
    EXPECT_NEAR(r.shown[3], 64.63, 0.01);
    EXPECT_NEAR(r.shown[1], 0.06463, 1e-4);
    EXPECT_NEAR(r.shown[2], 64.63 / 600, 1e-4);
}

TEST(AirLeakage, SitesAndUnits)
{
    PressureTest t = house();
    t.site = 3;
    // Here the wind pressure equals the test pressure and k is 1, so the test flow comes back:
    // 0.60001 · 1000 = 600.01 l/s.
    EXPECT_NEAR(PressureTestLeakage(t).windFlow, 600.01, 1e-6);
    EXPECT_NEAR(PressureTestLeakage(t).shown[0], 0.72, 0.001);
    t.site = 0;
    const double windy = PressureTestLeakage(t).windFlow;
    t.site = 1;
    EXPECT_NEAR(windy / PressureTestLeakage(t).windFlow, std::pow(2.0, 2.0 / 3.0), 1e-9);
    t.flowSort = 3;
    t.flow = 2160;
    const PressureTestResult r = PressureTestLeakage(t);
    EXPECT_NEAR(r.testFlow, 600, 1e-9);
    EXPECT_TRUE(r.cubicMetresPerHour);
    EXPECT_NEAR(r.shown[3], 3.6 * r.windFlow, 1e-9);
}

TEST(AirLeakage, NoTestOrNoLeakageGivesNothing)
{
    PressureTest t = house();
    t.testPressure = 0;
    EXPECT_FALSE(PressureTestLeakage(t).valid);
    t = house();
    t.flow = 0;
    EXPECT_FALSE(PressureTestLeakage(t).valid);
    // A stack pressure that outweighs the wind pressure has no real flow.
    t = house();
    // The stack pressure is 0.0435 · 10 · -40 / 2 = -8.7 Pa; with 5 Pa of wind the sum is -3.7,
    // for which std::pow gives NaN.
    t.deltaT = -40;
    EXPECT_FALSE(PressureTestLeakage(t).valid);
    t = house();
    t.site = 2;
    t.ownWindPressure = -3;
    EXPECT_FALSE(PressureTestLeakage(t).valid);
    t = house();
    t.site = 7;
    EXPECT_FALSE(PressureTestLeakage(t).valid);
}
