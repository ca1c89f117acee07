/*
 * Checks that the memo gives, bit for bit, what the library gives, whether a value is worked out
 * or remembered. The first tests drive the memo directly: with more arguments than slots, with
 * round numbers, and with zeros, infinities and NaN. The last one runs the temperature courses
 * with and without a memo and compares their results. Arguments are asked in repeated passes,
 * because a first request can only fill a slot and a later one can read it.
 */
#include "engine/hvac/exp_log_memo.h"

#include "engine/hvac/temp_course.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kr7::hvac {
namespace {

// Stricter than ==: 0 and -0 differ, while two NaNs with the same bits are equal.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(ExpLogMemo, GivesTheLibraryValuesFirstAndAgain)
{
    ExpLogMemo memo;
    std::vector<double> args;
    // More arguments than the memo has slots, so slots are taken over by others and asked again.
    for (int i = 0; i < 2000; ++i)
        args.push_back(-0.001 * i * 1.37);
    for (int pass = 0; pass < 3; ++pass) {
        for (double x : args) {
            ASSERT_TRUE(sameBits(memo.exp(x), std::exp(x))) << x;
            // x is never above 0 here, so 1 - x is at least 1 and its logarithm is finite.
            ASSERT_TRUE(sameBits(memo.log(1 - x), std::log(1 - x))) << x;
        }
    }
}

TEST(ExpLogMemo, RoundArgumentsTakenInTurnAreRemembered)
{
    // Round numbers have the same low bits: they must not crowd into one slot and push each other out.
    ExpLogMemo memo;
    const double args[] = {1.0, 0.5, 2.0, 0.25, 4.0, 2.5, -1.0, -0.5};
    for (double x : args) {
        // Logarithms have a table of their own, so these calls must not displace the exponentials.
        // Squaring keeps the argument positive for -1 and -0.5.
        memo.log(x * x);
        memo.exp(x);
    }
    for (double x : args) {
        // Asked before exp(x), which would itself fill the slot and hide a lost entry.
        EXPECT_TRUE(memo.remembers(x)) << x;
        EXPECT_TRUE(sameBits(memo.exp(x), std::exp(x))) << x;
    }
}

TEST(ExpLogMemo, EdgeArguments)
{
    ExpLogMemo memo;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(memo.exp(0.0), 1.0);
        EXPECT_EQ(memo.exp(-0.0), 1.0);
        EXPECT_EQ(memo.exp(1000.0), inf);
        EXPECT_EQ(memo.exp(-inf), 0.0);
        // An unused slot holds a quiet NaN as its argument. Without the isnan test in lookup, this
        // call could match it and return the slot's initial 0.
        EXPECT_TRUE(std::isnan(memo.exp(nan)));
        EXPECT_EQ(memo.log(0.0), -inf);
        EXPECT_TRUE(sameBits(memo.log(-0.0), std::log(-0.0)));
        EXPECT_TRUE(std::isnan(memo.log(-1.0)));
        EXPECT_TRUE(std::isnan(memo.log(nan)));
    }
    // A NaN is never remembered in place of a number that shares its slot.
    EXPECT_EQ(memo.exp(0.0), 1.0);
}

TEST(ExpLogMemo, CoursesWithTheMemoAreTheCoursesWithout)
{
    struct Case {
        double dir, TH, TL, TLim, duration, k;
    };
    const Case cases[] = {
        {1, 22, 18, 30, 10, 0.1},  {1, 22, 18, 20, 10, 0.1},  {1, 22, 18, 17, 10, 0.1},
        {-1, 24, 16, 20, 10, 0.1}, {-1, 24, 16, 25, 10, 0.1}, {-1, 24, 16, 10, 10, 0.1},
        {1, 20, 20, 30, 10, 0.1},  {1, 23.5, 19.25, 21, 14, 0.37}, {-1, 23.5, 19.25, 21, 14, 0.37},
    };
    ExpLogMemo memo;
    // The first pass mostly fills the memo; the second repeats the same arguments, so remembered
    // values enter the courses.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            for (int noAverage : {0, 1}) {
                const auto a = TempCoursePeriod(noAverage, c.dir, c.TH, c.TL, c.TLim, c.duration, c.k);
                const auto b = TempCoursePeriod(noAverage, c.dir, c.TH, c.TL, c.TLim, c.duration, c.k, &memo);
                EXPECT_TRUE(sameBits(a.EndTemp, b.EndTemp) && sameBits(a.ReachTime, b.ReachTime) &&
                            sameBits(a.Average, b.Average) && sameBits(a.Integral, b.Integral))
                    << c.dir << " " << c.TH << " " << c.TL << " " << c.TLim;
            }
            const auto a = TempCourseFree(c.dir, c.TH, c.TL, c.TLim, c.duration, c.k);
            const auto b = TempCourseFree(c.dir, c.TH, c.TL, c.TLim, c.duration, c.k, &memo);
            EXPECT_TRUE(sameBits(a.EndTemp, b.EndTemp) && sameBits(a.FreeTime, b.FreeTime) &&
                        sameBits(a.Average, b.Average))
                << c.dir << " " << c.TH << " " << c.TL << " " << c.TLim;
        }
    }
}

}  // namespace
}  // namespace kr7::hvac
