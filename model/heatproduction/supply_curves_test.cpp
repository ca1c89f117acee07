/*
 * Checks the supply and return temperatures read from a curve over the outdoor temperature, and
 * the power and efficiency a unit gets from its limits and set points. Each case sets a few points
 * on a default model and compares the results with hand-calculated values. Point 0 is the cold
 * end, -1 the warm end, and the points from 1 up count only as far as the breakpoint count says.
 * The last test joins the two halves: the supply temperature found from a curve becomes the
 * temperature that governs the unit.
 */
#include "model/heatproduction/primar_energi.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct CurveCase {
    float T;
    float fram;
    float retur;
};

// The tolerance of 0.005 matches expected values rounded to two decimals, such as 67.37 for
// 67.368.
void expectRadCurve(const Primärenergi& m, const CurveCase& c)
{
    float fram = 0, retur = 0;
    m.FindFramRadTemp(c.T, fram, retur);
    EXPECT_NEAR(fram, c.fram, 0.005f) << "at " << c.T;
    EXPECT_NEAR(retur, c.retur, 0.005f) << "at " << c.T;
}

TEST(SupplyCurves, DefaultCurveRunsFrom70And60AtMinus18To20At20)
{
    Primärenergi m;
    // At 1 °C, midway between -18 and 20, the result is the mean of the ends, 45 and 40. At -25
    // the line runs on past the cold end: 70 + 7 x 50 / 38 = 79.21.
    for (const CurveCase& c : {CurveCase{-18, 70, 60}, CurveCase{20, 20, 20}, CurveCase{1, 45, 40},
                               CurveCase{-25, 79.21f, 67.37f}})
        expectRadCurve(m, c);
    float fram = 0, retur = 0;
    m.FindFramVentTemp(-18, fram, retur);
    EXPECT_EQ(fram, 70.0f);
    EXPECT_EQ(retur, 60.0f);

    // With the cold end held constant, the same -25 gives the end's own 70 and 60 instead of the
    // extended line.
    m.FrRadCurvLowConst = 1;
    expectRadCurve(m, {-25, 70, 60});
    m.FindFramWaterTemp(-30, fram, retur);
    EXPECT_EQ(fram, 60.0f);
    EXPECT_EQ(retur, 50.0f);
}

Primärenergi withBreakpoint()
{
    Primärenergi m;
    // Each row holds the point number, then outdoor, supply and return, so p[col] fits the curve's
    // columns 1 to 3.
    const float pts[3][4] = {{0, -20, 60, 50}, {1, 0, 45, 38}, {-1, 15, 25, 22}};
    for (const auto& p : pts)
        for (int col = 1; col <= 3; ++col)
            m.setFrRadCurv(col, static_cast<int>(p[0]), p[col]);
    // Without this count point 1 would be ignored and the curve would run straight from -20 to 15.
    m.FrRadCurvFrBryt = 1;
    return m;
}

TEST(SupplyCurves, BreakpointsSplitTheCurveAndTheEndsExtrapolate)
{
    const Primärenergi m = withBreakpoint();
    // Beyond the warm end the last segment is extended, not the line between the ends: at 20 the
    // supply is 25 - 5 x 20 / 15 = 18.33.
    for (const CurveCase& c : {CurveCase{-10, 52.5f, 44}, CurveCase{5, 38.33f, 32.67f}, CurveCase{20, 18.33f, 16.67f},
                               CurveCase{0, 45, 38}, CurveCase{-20, 60, 50}})
        expectRadCurve(m, c);
}

TEST(SupplyCurves, AVerticalStepGivesItsUpperValueAndCoincidingEndsGiveNoLine)
{
    Primärenergi m;
    m.FrRadCurvFrBryt = 2;
    const float pts[2][3] = {{0, 45, 40}, {0, 50, 42}};
    for (int i = 0; i < 2; ++i)
        for (int col = 1; col <= 3; ++col)
            m.setFrRadCurv(col, i + 1, pts[i][col - 1]);
    expectRadCurve(m, {0, 50, 42});
    float fram = 0, retur = 0;
    m.FindFramRadTemp(-0.5f, fram, retur);
    EXPECT_NEAR(fram, 70.0f + 17.5f * (45.0f - 70.0f) / 18.0f, 1e-3f);  // into the first point
    m.FindFramRadTemp(0.5f, fram, retur);
    EXPECT_NEAR(fram, 50.0f + 0.5f * (20.0f - 50.0f) / 20.0f, 1e-3f);   // out of the second

    Primärenergi flat;
    flat.FrRadCurvFrBryt = 1;
    // The breakpoint lies on the cold end's own -18, so below it the line to extend has no width
    // and both results are NoLine.
    flat.setFrRadCurv(1, 1, -18);
    flat.setFrRadCurv(2, 1, 65);
    flat.setFrRadCurv(3, 1, 55);
    flat.FindFramRadTemp(-25, fram, retur);
    EXPECT_EQ(fram, Primärenergi::NoLine);
    EXPECT_EQ(retur, Primärenergi::NoLine);
}

TEST(SupplyCurves, UnitPowerAndEfficiencyFromLimitsAndSetPoints)
{
    Primärenergi m;
    PrimärEnergiUnits u;
    u.MinPower = 2;
    u.MaxPower = 6;
    u.MinEffi = 0.8f;
    u.MaxEffi = 0.9f;
    float power = 0, effi = 0;

    // NoLine in both limits means unlimited: the minimum power and efficiency then apply at every
    // temperature.
    u.MinTempE = u.MaxTempE = Primärenergi::NoLine;
    m.FindTemp(35, u, power, effi);
    EXPECT_EQ(power, 2.0f);
    EXPECT_EQ(effi, 0.8f);

    u.MinTempE = -10;
    u.MaxTempE = -5;
    m.FindTemp(-7.5f, u, power, effi);
    EXPECT_FLOAT_EQ(power, 4.0f);
    // Above the upper limit the unit gives no power, but the efficiency of that limit is still
    // reported.
    m.FindTemp(0, u, power, effi);
    EXPECT_EQ(power, 0.0f);
    EXPECT_EQ(effi, 0.9f);

    // Set points between the limits.
    u.NrOfSetPointE = 1;
    u.TempE(1) = -8;
    u.POwer(1) = 10;
    u.Effi(1) = 1.0f;
    // Halfway between the lower limit (2 kW, 0.8) and the set point (10 kW, 1.0).
    m.FindTemp(-9, u, power, effi);
    EXPECT_FLOAT_EQ(power, 6.0f);
    EXPECT_FLOAT_EQ(effi, 0.9f);
    m.FindTemp(-8, u, power, effi);
    EXPECT_EQ(power, 10.0f);
    m.FindTemp(-11, u, power, effi);
    EXPECT_EQ(power, 0.0f);
    EXPECT_EQ(effi, 0.8f);
    m.FindEffekt(-6.5f, u, effi);
    EXPECT_FLOAT_EQ(effi, 0.95f);

    // The governing temperature: hot water at a fixed 60 °C, whatever the circuit's setting.
    PrimärEnergiUnits w;
    w.PowerType = 2;
    w.MinTempE = w.MaxTempE = Primärenergi::NoLine;
    m.FrWaterFram = 55;
    EXPECT_EQ(m.FindTempP(-5, 2, w, power, effi), 60.0f);
    EXPECT_EQ(m.FindTempP(-18, 1, w, power, effi), 70.0f);
    // The marker value shows that an unknown circuit type returns nothing and leaves the caller's
    // power untouched.
    power = 123;
    EXPECT_FALSE(m.FindTempP(-5, 3, w, power, effi).has_value());
    EXPECT_EQ(power, 123.0f);
    // With power type 0 the circuit type is not looked at, so the type 3 refused above is accepted
    // and the outdoor temperature comes back.
    w.PowerType = 0;
    EXPECT_EQ(m.FindTempP(-5, 3, w, power, effi), -5.0f);
}

}  // namespace
}  // namespace kr7
