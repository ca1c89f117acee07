/*
 * Checks the number and date conversions at their edges: ties in rounding, the last value that
 * fits each type and the first that does not, NaN and infinity, and dates on both sides of day 0.
 */
#include "core/base/conversions.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kr7;

TEST(Conversions, IntegerRoundsHalvesToEven)
{
    // The range test applies to the rounded value: -32768.5 lies between -32769 and -32768, goes
    // to the even one and so still fits.
    const struct { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
        {32767.4, 32767}, {-32768.4, -32768}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
}

TEST(Conversions, OutOfRangeRaisesOverflow)
{
    // 32767.5 is a tie whose even neighbour is 32768, just out of range. NaN fails every
    // comparison, so the negated range test catches it too.
    for (double v : {32767.5, 32768.0, -32769.0, -32768.6, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(CInt(v), OverflowError) << v;
    for (double v : {2147483647.5, -2147483649.0, 1e20, std::nan("")})
        EXPECT_THROW(CLng(v), OverflowError) << v;
    EXPECT_THROW(CSng(1e39), OverflowError);
    EXPECT_THROW(CSng(-1e39), OverflowError);
    // Just under the largest float, about 3.4028e38, so it converts.
    EXPECT_FLOAT_EQ(CSng(3.4e38), 3.4e38f);
}

TEST(Conversions, WholeFromFileRefusesWhatDoesNotFit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using Z = WholeRounding;
    // Columns are the input, the rounding, and the results expected for 16 and 32 bits, nullopt
    // meaning refused. Rounding comes before the range test: 32767.9 cut to 32767 fits 16 bits,
    // while 32767.5 rounded to 32768 fits only 32. Nearest takes halves away from zero, so 2.5
    // gives 3 where CInt gives 2.
    const struct { double in; Z how; std::optional<int> int16; std::optional<long long> int32; } cases[] = {
        {2.7, Z::TowardZero, 2, 2},           {-2.7, Z::TowardZero, -2, -2},
        {2.5, Z::Nearest, 3, 3},              {-2.5, Z::Nearest, -3, -3},
        {32767.9, Z::TowardZero, 32767, 32767}, {32767.5, Z::Nearest, std::nullopt, 32768},
        {-32768.9, Z::TowardZero, -32768, -32768}, {-32769.0, Z::TowardZero, std::nullopt, -32769},
        {2147483647.9, Z::TowardZero, std::nullopt, 2147483647},
        {2147483648.0, Z::TowardZero, std::nullopt, std::nullopt},
        {-2147483648.9, Z::TowardZero, std::nullopt, -2147483648LL},
        {1e30, Z::TowardZero, std::nullopt, std::nullopt}, {-1e30, Z::Nearest, std::nullopt, std::nullopt},
        {nan, Z::TowardZero, std::nullopt, std::nullopt}, {inf, Z::Nearest, std::nullopt, std::nullopt},
        {-inf, Z::TowardZero, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const auto a = WholeFromFile<std::int16_t>(c.in, c.how);
        const auto b = WholeFromFile<std::int32_t>(c.in, c.how);
        // Widens the result to the table's type and keeps a refusal as nullopt, so both compare
        // directly.
        EXPECT_EQ(a ? std::optional<int>(*a) : std::nullopt, c.int16);
        EXPECT_EQ(b ? std::optional<long long>(*b) : std::nullopt, c.int32);
    }
}

TEST(Conversions, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(2.7), 2.0);
    // Int and Fix differ only for negative numbers with a fraction.
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Int(-2.0), -2.0);
    EXPECT_EQ(Fix(2.7), 2.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(CBoolInt(true), -1);
    EXPECT_EQ(CBoolInt(false), 0);
    EXPECT_TRUE(CBool(-1));
    EXPECT_FALSE(CBool(0));
}

TEST(Conversions, DateSerialsCountDaysFrom30December1899)
{
    EXPECT_EQ(toDateSerial(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(toDateSerial(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(toDateSerial(QDate(2016, 1, 1)), 42370.0);
    EXPECT_EQ(toDateSerial(QDateTime(QDate(1899, 12, 31), QTime(12, 0))), 1.5);
    EXPECT_EQ(toDateSerial(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(fromDateSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    const QDateTime t(QDate(2026, 12, 16), QTime(19, 14, 54));
    // This time of day has no exact binary fraction; the round trip is equal only because
    // fromDateSerial rounds to the millisecond.
    EXPECT_EQ(fromDateSerial(toDateSerial(t)), t);
    // A fraction a hair below a whole day rounds to the next midnight, not to 24:00.
    EXPECT_EQ(fromDateSerial(2.0 - 1e-10), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}
