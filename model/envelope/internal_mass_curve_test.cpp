/*
 * Checks the curve at its turning point and end, and the factor taken from good and bad text.
 */
#include "model/envelope/internal_mass_curve.h"

#include <gtest/gtest.h>

namespace kr7::envelope {
namespace {

TEST(InternalMassCurve, FallAndRise)
{
    const auto flat = InternalMassCurve(0);
    for (double y : flat)
        EXPECT_DOUBLE_EQ(y, 10);
    const auto c = InternalMassCurve(0.05);
    // By hand, 10 × e^(-0.5) is 6.07, and hour 24 adds 10 - 10 × e^(-0.7), about 5.03.
    EXPECT_NEAR(c[10], 6.07, 0.005);
    EXPECT_NEAR(c[24], 11.10, 0.005);
    EXPECT_GT(InternalMassCurve(-0.1)[10], 10);
}

TEST(InternalMassCurve, FactorText)
{
    const std::pair<const char*, double> cases[] = {{"0", 0}, {"", 0}, {"0,05", 0}, {"0.05", 0.05}, {"abc", 0}, {"-0.1", -0.1}};
    for (auto [text, k] : cases)
        EXPECT_DOUBLE_EQ(CurveFactorOf(QString::fromLatin1(text)), k) << text;
}

}  // namespace
}  // namespace kr7::envelope
