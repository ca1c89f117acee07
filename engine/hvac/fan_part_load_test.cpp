/*
 * Checks the fan's part-load value for each control type against figures worked out by hand. Each
 * table row fills the project's fan settings, calls GetControlledValue once and compares the
 * result. The rows cover the curves (types 1 to 3), the power laws (4 and 5) and the fallback for
 * type 0, which returns the flow itself unless the system is VAV. A separate test covers zero
 * design values, which must throw.
 */
#include "engine/hvac/fan_part_load.h"

#include "engine/driver/calc_rig_test.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7::hvac {
namespace {

struct FanCase {
    const char* name;
    float type, R1, R2;
    std::int16_t system, ownExponent, freq;
    float exponent;
    float x, y, z, w;
    double expected;
};

class FanPartLoadTest : public ::testing::TestWithParam<FanCase>, public CalcRig<NumberTexts> {};

TEST_P(FanPartLoadTest, ValueByControlType)
{
    const FanCase& f = GetParam();
    project.kr.Kr_SFP_Curve(1) = f.R1;
    project.kr.Kr_SFP_Curve(2) = f.R2;
    project.hvac.Kr_Systemval(1) = f.system;
    // The fallback law reads neither this choice nor, with FanExponentOwn at 0, the exponent set
    // below; the panel rows show that they leave the result unchanged.
    project.hvac.Kr_SFP_ExponentType(1) = f.ownExponent;
    project.hvac.Kr_FreqContr(1) = f.freq;
    project.hvac.Kr_SFP_Exponent(1) = f.exponent;
    EXPECT_NEAR(GetControlledValue(ctx, f.type, f.x, f.y, f.z, f.w), f.expected, 1e-4 * std::fabs(f.expected) + 1e-6);
}

// Law 4 at r = 2 / 10 = 0.2: 0.0179 from the power, plus 0.0317 because r is below 0.25, the
// exponent being (25 - 20) / 6.
const double low4 = std::pow(0.2, 2.5) + std::pow(4.0, 5.0 / 6.0) / 100;

// Curve1Mid: f = 5 / 10 = 0.5, so 5 × (25 - 0.5 × 22.5) / 2.5 = 27.5. At the low flow f is 0 and
// is raised to 0.000001, since Power throws for a base of 0. Law5Quarter sits exactly on 0.25,
// where the addition no longer applies.
INSTANTIATE_TEST_SUITE_P(
    Types, FanPartLoadTest,
    ::testing::Values(
        FanCase{"Curve1Mid", 1, 25, 0, 1, 0, 0, 0, 5, 10, 2.5, 0, 27.5},
        FanCase{"Curve1NearDesign", 1, 25, 0, 1, 0, 0, 0, 9.95f, 10, 2.5, 0, 9.95},
        FanCase{"Curve1BelowLowFlow", 1, 25, 2, 1, 0, 0, 0, 1, 10, 2.5, 0, 10},
        FanCase{"Curve2AtLowFlow", 2, 25, 2, 1, 0, 0, 0, 2, 10, 2.5, 0, 2 * (25 + 1e-9 * (2.5 - 25)) / 2.5},
        FanCase{"Curve3AtLowFlow", 3, 25, 2, 1, 0, 0, 0, 2, 10, 2.5, 0, 2 * (25 + 1e-6 * (2.5 - 25)) / 2.5},
        FanCase{"Law4Design", 4, 25, 0, 1, 0, 0, 0, 10, 10, 2.5, 0, 10},
        FanCase{"Law4LowLoad", 4, 25, 0, 1, 0, 0, 0, 2, 10, 2.5, 0, 2 * low4},
        FanCase{"Law4Capped", 4, 0.5f, 0, 1, 0, 0, 0, 10, 10, 2.5, 0, 10 * 0.2},
        FanCase{"Law5Quarter", 5, 25, 0, 1, 0, 0, 0, 2.5f, 10, 2.5, 0, 2.5 * 0.0625},
        FanCase{"OtherNotVav", 0, 25, 0, 1, 0, 0, 0, 3, 10, 2.5, 0.3f, 3},
        FanCase{"VavLine", 0, 25, 0, 2, 0, 0, 0, 5, 10, 2.5, 0.3f, 0.3 + 9.7 * 0.5},
        FanCase{"VavFrequency", 0, 25, 0, 2, 0, 1, 0, 5, 10, 2.5, 0.3f, 0.3 + 9.7 * std::pow(0.5, 1.5)},
        // The exponent choice of the fan-power panel (type 1, exponent 2) leaves the law to the speed
        // control: 1.5 with it, 1 without.
        FanCase{"VavPanelExponentChoice", 0, 25, 0, 2, 1, 1, 2, 5, 10, 2.5, 0.3f, 0.3 + 9.7 * std::pow(0.5, 1.5)},
        FanCase{"VavPanelExponentChoiceNoSpeedControl", 0, 25, 0, 2, 1, 0, 2, 5, 10, 2.5, 0.3f, 0.3 + 9.7 * 0.5},
        FanCase{"VavPanelOwnValue", 0, 25, 0, 2, 0, 1, 3, 5, 10, 2.5, 0.3f, 0.3 + 9.7 * std::pow(0.5, 1.5)}),
    [](const ::testing::TestParamInfo<FanCase>& info) { return std::string(info.param.name); });

TEST(FanPartLoad, ZeroDesignValuesAreErrors)
{
    CalcRig<NumberTexts> rig;
    rig.project.kr.Kr_SFP_Curve(1) = 25;
    // A zero z fails in the curve's final division; a zero y in law 4 fails earlier, when x / y is
    // formed.
    EXPECT_THROW(GetControlledValue(rig.ctx, 1, 5, 10, 0, 0), DivisionByZeroError);
    EXPECT_THROW(GetControlledValue(rig.ctx, 4, 5, 0, 2.5, 0), DivisionByZeroError);
}

}  // namespace
}  // namespace kr7::hvac
