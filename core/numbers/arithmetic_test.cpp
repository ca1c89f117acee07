/*
 * Pins down the results at ties, limits, coinciding points, overflow and bad subscripts, where the
 * similar routines part from each other. Each test builds its own small inputs and calls the
 * functions directly, so the tests do not depend on each other or on their order. Several checks
 * feed the same numbers to neighbouring variants to show that they cannot be swapped. Exact
 * comparison is used for returned arguments and fallback values, and a tolerant one for much of
 * the computed arithmetic.
 */
#include "core/numbers/arithmetic.h"

#include "core/base/errors.h"
#include "core/numbers/numbers_test_support.h"

#include <gtest/gtest.h>

using namespace kr7;

TEST(LargerSmaller, TiesKeepTheDocumentedArgument)
{
    const DynamicValue i5(std::int16_t{5});
    const DynamicValue d5(5.0);
    // Since 5 and 5.0 are equal as numbers, the kind is what reveals which argument came back. The
    // strict test in MaxOf fails on a tie and yields the second one.
    EXPECT_EQ(MaxOf(i5, d5).kind(), DynamicValue::Kind::Double);
    EXPECT_EQ(LargerOf(i5, d5).kind(), DynamicValue::Kind::Integer);
    EXPECT_EQ(SmallerOf(i5, d5).kind(), DynamicValue::Kind::Integer);
    EXPECT_EQ(MinOf(i5, d5).kind(), DynamicValue::Kind::Integer);
    // A value equal to the low limit is not below it, so the value itself returns and not the
    // limit.
    EXPECT_EQ(LimitToRange(d5, i5, DynamicValue(9.0)).kind(), DynamicValue::Kind::Integer);
    EXPECT_EQ(LargerOf(DynamicValue(2.0f), DynamicValue(std::int32_t{3})), DynamicValue(std::int32_t{3}));
    EXPECT_EQ(MinOf(DynamicValue(2.0f), DynamicValue(std::int32_t{3})), DynamicValue(2.0f));
    EXPECT_EQ(LimitToRange(DynamicValue(1.0), DynamicValue(-4.0f), DynamicValue(3.0)), DynamicValue(1.0));
    EXPECT_EQ(LimitToRange(DynamicValue(1.0), DynamicValue(4.0f), DynamicValue(3.0)), DynamicValue(3.0));
    EXPECT_EQ(LimitToRange(2.0, 7.0, 1.0), 1.0) << "high wins when low > high and value > high";
    EXPECT_FLOAT_EQ(MaxSingle(1.5, 2.5), 2.5f);
    EXPECT_FLOAT_EQ(MinSingle(1.5, 2.5), 1.5f);
}

TEST(Interpolation, EdgeCases)
{
    // These three share x1 = x2 = 3. At x = 5 the upper limit answers first with 20, the Safe form
    // sees the coinciding points first and gives 10, and at x = 3 neither limit applies.
    EXPECT_DOUBLE_EQ(InterpolateLimited(5, 3, 3, 10, 20), 20);
    EXPECT_DOUBLE_EQ(InterpolateLimitedSafe(5, 3, 3, 10, 20), 10);
    EXPECT_DOUBLE_EQ(InterpolateLimited(3, 3, 3, 10, 20), 10);
    EXPECT_DOUBLE_EQ(InterpolateLimited(1, 0, 2, 10, 20), 15);
    // Not limited at the ends: 0 + 10 * 4 / 2 = 20, twice the y of the last point.
    EXPECT_DOUBLE_EQ(InterpolateLinear(4, 0, 2, 0, 10), 20);
    EXPECT_DOUBLE_EQ(InterpolateLinear(4, 2, 2, 7, 10), 7);
    EXPECT_DOUBLE_EQ(InterpolateOrMean(4, 1, 1, 10, 20), 15);
    EXPECT_DOUBLE_EQ(InterpolateOrMean(3, 1, 2, 10, 20), 30);
    // With x1 above x2 this form never uses the line: 5 is at or below x1 = 10 and gives y1, while
    // 15 is above it and gives y2.
    EXPECT_DOUBLE_EQ(InterpolateClamped(5, 10, 0, 1, 2), 1);
    EXPECT_DOUBLE_EQ(InterpolateClamped(15, 10, 0, 1, 2), 2);
    EXPECT_DOUBLE_EQ(InterpolateClamped(5, 0, 10, 1, 2), 1.5);
    EXPECT_DOUBLE_EQ(InterpolateClamped(12, 0, 10, 1, 2), 2);
    // The same two x positions in either order, with y1 and y2 unchanged; the middle gives 1.5
    // both times.
    EXPECT_DOUBLE_EQ(InterpolateEitherOrder(5, 10, 0, 1, 2), 1.5);
    EXPECT_DOUBLE_EQ(InterpolateEitherOrder(5, 0, 10, 1, 2), 1.5);
    EXPECT_DOUBLE_EQ(InterpolateEitherOrder(10, 0, 10, 1, 2), 2);
    EXPECT_DOUBLE_EQ(InterpolateEitherOrder(-1, 0, 10, 1, 2), 1);
    EXPECT_DOUBLE_EQ(InterpolateDescending(10, 10, 0, 1, 2), 1);
    EXPECT_DOUBLE_EQ(InterpolateDescending(-1, 10, 0, 1, 2), 2);
    EXPECT_DOUBLE_EQ(InterpolateDescending(5, 5, 5, 1, 2), 1) << "coinciding points give y1, no division";
}

TEST(Interpolation, ByAzimuth)
{
    // The third value belongs to 270 degrees and the fourth to 180, so 1, 2, 4, 3 rises steadily
    // from 1 to 4 around the circle. Swapping the last two would make 135 degrees give 3 instead
    // of 2.5.
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(135, 1, 2, 4, 3), 2.5f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(360, 1, 2, 4, 3), 1.0f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(361, 1, 2, 4, 3), 0.0f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(-1, 1, 2, 4, 3), 0.0f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(270, 1, 2, 4, 3), 4.0f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(180, 1, 2, 4, 3), 3.0f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(225, 1, 2, 4, 3), 3.5f);
    // The last sector runs from 4 back to the value at 0 degrees: (4 + 1) / 2 = 2.5.
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(315, 1, 2, 4, 3), 2.5f);
    EXPECT_FLOAT_EQ(InterpolateByAzimuth(45, 1, 2, 4, 3), 1.5f);
}

TEST(Division, FallBacks)
{
    EXPECT_EQ(SignOf(0), 1);
    EXPECT_EQ(SignOf(-0.1), -1);
    EXPECT_EQ(SafeDiv(5, 0), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(SafeDiv(5, 2), DynamicValue(2.5));
    // The quotient would be -1e318, beyond double, so only its sign survives in the fallback.
    EXPECT_EQ(SafeDiv(-1e308, 1e-10), DynamicValue(-1e25));
    EXPECT_EQ(DivOrZero(5, 1e-7), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(DivOrZero(5, 2), DynamicValue(2.5));
    // The divisor 1e-5 is above the 1e-6 threshold, so the division is carried out and overflows,
    // which gives Empty and not 0.
    EXPECT_EQ(DivOrZero(1e308, 1e-5), DynamicValue());
    // The zero divisor counts as positive, so the numerator alone sets the sign.
    EXPECT_EQ(PositiveDiv(-1, 0), DynamicValue(-1e50));
    EXPECT_EQ(PositiveDiv(0, 0), DynamicValue(1e50));
    EXPECT_EQ(PositiveDiv(-1, 2), DynamicValue(0.0f));
    EXPECT_EQ(PositiveDiv(1, 4), DynamicValue(0.25f));
    // The quotient -1e60 is finite as a double; the comparison with the largest float is what
    // rejects it.
    EXPECT_EQ(PositiveDiv(1e30, -1e-30), DynamicValue(-1e50)) << "beyond Single";
}

TEST(Other, ModIntegerPartNear)
{
    EXPECT_DOUBLE_EQ(ModValue(370, 360), 10);
    EXPECT_DOUBLE_EQ(ModValue(360, 360), 360);
    EXPECT_DOUBLE_EQ(ModValue(-10, 360), -10);
    EXPECT_DOUBLE_EQ(ModValue(1085, 360), 5);
    // The quotient 1e7 does not fit the 16-bit count of whole turns.
    EXPECT_THROW(ModValue(1e7, 1), OverflowError);
    // Needs a above b: with a = 0 or below, the value would be returned before the zero test.
    EXPECT_THROW(ModValue(5, 0), DivisionByZeroError);
    EXPECT_EQ(IntegerPartOf(-2.7), -2);
    EXPECT_EQ(IntegerPartOf(32767.9), 32767);
    EXPECT_THROW(IntegerPartOf(32768.0), OverflowError);
    // The distances are 0.005 and 0.02, on either side of the 0.01 limit.
    EXPECT_TRUE(IsNear(2.995, 3));
    EXPECT_FALSE(IsNear(2.98, 3));
    float a = 1, b = 2;
    SwapSingle(a, b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(Other, Months)
{
    EXPECT_EQ(DaysInMonth(0), 365);
    EXPECT_EQ(DaysInMonth(2), 28);
    EXPECT_EQ(DaysInMonth(11), 30);
    EXPECT_EQ(DaysInMonth(12), 31);
    EXPECT_EQ(DaysInMonth(13), 31);
    EXPECT_EQ(GetMonthName(1), QStringLiteral("Januari"));
    EXPECT_EQ(GetMonthName(12), QStringLiteral("December"));
    EXPECT_EQ(GetMonthName(13), QStringLiteral("Periodtyp 13"));
    EXPECT_EQ(GetMonthName(-1), QStringLiteral("Periodtyp -1"));
}

TEST(Other, SortPairsIsStableAndCarriesPartners)
{
    Array<float> s1({1, 4}), s2({1, 4}), t1({1, 4}), t2({1, 4});
    // The key 1 occurs at positions 2 and 4, and each partner is ten times its position, so the
    // partners show which of the two came first.
    const float keys[] = {3, 1, 2, 1};
    for (int i = 1; i <= 4; ++i) {
        s1(i) = keys[i - 1];
        s2(i) = static_cast<float>(10 * i);
    }
    // Sorts only the first three entries, leaving position 4 of the targets as it was created for
    // the check below.
    SortPairs(s1, 1, 3, s2, t1, t2);
    EXPECT_EQ((std::vector<float>{t1(1), t1(2), t1(3)}), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ((std::vector<float>{t2(1), t2(2), t2(3)}), (std::vector<float>{20, 30, 10}));
    EXPECT_EQ(t1(4), 0.0f) << "outside from..to nothing is copied";
    SortPairs(s1, 1, 4, s2, t1, t2);
    // Partner 20 ahead of 40 proves that the equal keys kept their order.
    EXPECT_EQ((std::vector<float>{t2(1), t2(2), t2(3), t2(4)}), (std::vector<float>{20, 40, 30, 10}));
    EXPECT_EQ(s1(1), 3.0f) << "the source stays";
}

namespace {
struct Pt {
    float x;
    float Y;
};
}  // namespace

TEST(Other, PointCoords)
{
    // No extreme lies in the first point, so each search has to replace its starting value: b
    // holds the largest x and the smallest Y, c the smallest x and the largest Y.
    const Pt a{1, 5}, b{4, -2}, c{-3, 7}, d{2, 0};
    EXPECT_EQ(MaxPointCoord(1, a, b, c, d), 4.0f);
    EXPECT_EQ(MaxPointCoord(2, a, b, c, d), 7.0f);
    EXPECT_EQ(MinPointCoord(1, a, b, c, d), -3.0f);
    EXPECT_EQ(MinPointCoord(2, a, b, c, d), -2.0f);
    EXPECT_EQ(MaxPointCoord(3, a, b, c, d), 0.0f);
}

TEST(Other, TempClassDiffValue)
{
    Array<float, 3> t({1, 2}, {-2, 2}, {-100, 100});
    Array<float, 2> f({0, 2}, {-100, 100});
    // Planes 1 and 2 of day type 2 differ by 2.4 in class -5, which cancels the divisor and leaves
    // the share of 50. The tolerance is needed because 18.6 has no exact float form.
    t(2, 1, -5) = 21.0f;
    t(2, 2, -5) = 18.6f;
    f(1, -5) = 50.0f;
    EXPECT_NEAR(TempClassDiffValue(-5, 2, t, f), 2.4 * 50 / 2.4, 1e-4);
    // Class 101 is one past the last class, and 3 one past the last day type.
    EXPECT_THROW(TempClassDiffValue(101, 1, t, f), SubscriptError);
    EXPECT_THROW(TempClassDiffValue(0, 3, t, f), SubscriptError);
}

TEST(Other, RoundToStep)
{
    // A step off the decimal grid cuts toward zero, so both signs lose the 0.37.
    EXPECT_FLOAT_EQ(RoundToStep(2.37f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(RoundToStep(-2.37f, 0.5f), -2.0f);
    EXPECT_FLOAT_EQ(RoundToStep(2.36f, 0.1f), 2.4f);
    // The float nearest 2.35 lies slightly below it, so rounding its binary value would give 2.3;
    // 2.4 requires working on the digits.
    EXPECT_FLOAT_EQ(RoundToStep(2.35f, 0.1f), 2.4f) << "halves away from zero on the Single's digits";
    EXPECT_FLOAT_EQ(RoundToStep(-2.35f, 0.1f), -2.4f);
    EXPECT_FLOAT_EQ(RoundToStep(2.5f, 1.0f), 3.0f);
    EXPECT_FLOAT_EQ(RoundToStep(1.23456f, 0.001f), 1.235f);
    // Step 0 cuts 23.9 tenths to 23, where step 0.1 would round to 2.4.
    EXPECT_FLOAT_EQ(RoundToStep(2.39f, 0.0f), 2.3f);
    EXPECT_FLOAT_EQ(RoundToStep(-2.39f, 0.0f), -2.3f);
}
