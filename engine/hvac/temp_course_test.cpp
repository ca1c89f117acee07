#include "engine/hvac/temp_course.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7::hvac {
namespace {

TEST(TempCoursePeriod, RisingCourses)
{
    // Toward 22 from 18 at 0.1 per hour for 10 h, the limit beyond the goal: the whole period floats.
    auto r = TempCoursePeriod(0, 1, 22, 18, 30, 10, 0.1);
    EXPECT_NEAR(r.EndTemp, 18 + 4 * (1 - std::exp(-1.0)), 1e-9);
    EXPECT_NEAR(r.EndTemp, 20.528, 0.001);
    EXPECT_EQ(r.ReachTime, 10);
    EXPECT_NEAR(r.Average, 19.472, 0.001);

    // The limit 20 is met after ln 2 / 0.1 h and held for the rest of the period.
    r = TempCoursePeriod(0, 1, 22, 18, 20, 10, 0.1);
    const double t = std::log(2.0) / 0.1;
    EXPECT_NEAR(r.ReachTime, t, 1e-9);
    EXPECT_EQ(r.EndTemp, 20);
    const double integral = 22 * t - 4 * 0.5 / 0.1;
    EXPECT_NEAR(r.Integral, integral, 1e-9);
    EXPECT_NEAR(r.Average, (integral + 20 * (10 - t)) / 10, 1e-9);

    // A start already beyond the limit stays at the limit.
    r = TempCoursePeriod(0, 1, 22, 18, 17, 10, 0.1);
    EXPECT_EQ(r.EndTemp, 17);
    EXPECT_EQ(r.Average, 17);

    // Without the mean the average is the end temperature and no integral is formed.
    r = TempCoursePeriod(1, 1, 22, 18, 30, 10, 0.1);
    EXPECT_EQ(r.Average, r.EndTemp);
    EXPECT_EQ(r.Integral, 0);
}

TEST(TempCoursePeriod, FallingCoursesAndNoMovement)
{
    auto r = TempCoursePeriod(0, -1, 24, 16, 20, 10, 0.1);
    EXPECT_NEAR(r.ReachTime, std::log(2.0) / 0.1, 1e-9);
    EXPECT_EQ(r.EndTemp, 20);

    // A start at or below the limit: held there.
    r = TempCoursePeriod(0, -1, 24, 16, 25, 10, 0.1);
    EXPECT_EQ(r.EndTemp, 25);
    EXPECT_EQ(r.Average, 25);

    r = TempCoursePeriod(0, -1, 24, 16, 10, 10, 0.1);
    EXPECT_NEAR(r.EndTemp, 16 + 8 * std::exp(-1.0), 1e-9);
    EXPECT_EQ(r.ReachTime, 10);

    r = TempCoursePeriod(0, 1, 20, 20, 30, 10, 0.1);
    EXPECT_EQ(r.EndTemp, 20);
    EXPECT_EQ(r.Average, 20);
    EXPECT_EQ(r.ReachTime, -1);
}

TEST(TempCourseFree, FreeTimeAndItsMean)
{
    auto r = TempCourseFree(1, 22, 18, 20, 10, 0.1);
    const double t = std::log(2.0) / 0.1;
    EXPECT_EQ(r.EndTemp, 20);
    EXPECT_NEAR(r.FreeTime, t, 1e-9);
    EXPECT_NEAR(r.Average, (22 * t - 4 * 0.5 / 0.1) / t, 1e-9);

    r = TempCourseFree(1, 22, 18, 30, 10, 0.1);
    EXPECT_EQ(r.FreeTime, 10);
    EXPECT_NEAR(r.EndTemp, 20.528, 0.001);
    EXPECT_NEAR(r.Average, 19.472, 0.001);

    r = TempCourseFree(-1, 24, 16, 20, 10, 0.1);
    EXPECT_NEAR(r.FreeTime, t, 1e-9);
    EXPECT_NEAR(r.Average, (16 * t + 8 * 0.5 / 0.1) / t, 1e-9);

    r = TempCourseFree(1, 20, 20, 30, 10, 0.1);
    EXPECT_EQ(r.EndTemp, 20);
    EXPECT_EQ(r.FreeTime, 0);
}

TEST(TempCourseFree, AStartAtTheLimitFloatsForNoTimeWithoutDividingByIt)
{
    const auto r = TempCourseFree(1, 22, 18, 18, 10, 0.1);
    EXPECT_EQ(r.FreeTime, 0);
    EXPECT_EQ(r.EndTemp, 18);
    EXPECT_EQ(r.Average, 18);
}

TEST(TempCourse, AZeroRateOrAnOverflowIsAnError)
{
    EXPECT_THROW(TempCoursePeriod(0, 1, 22, 18, 30, 10, 0), DivisionByZeroError);
    EXPECT_THROW(TempCourseFree(-1, 22, 18, 20, 10, 0), DivisionByZeroError);
    EXPECT_THROW(TempCoursePeriod(0, -1, 22, 18, 10, 10, -1e6), OverflowError);
}

}  // namespace
}  // namespace kr7::hvac
