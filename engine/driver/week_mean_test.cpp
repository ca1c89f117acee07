#include "engine/driver/week_mean.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(WeekMeanTest, EachDayTypeChoiceGivesItsValue)
{
    const struct { float a, b; int mode; float expected; } cases[] = {
        {10, 3, 0, 8},   {7, 14, 0, 9},  {10, 3, 1, -9999}, {10, 3, -1, 10}, {10, 3, 2, 10},
        {10, 3, 3, 3},   {10, 3, 4, 13}, {10, 3, 7, -1007}, {10, 3, -5, -995},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GetWeekMean(c.a, c.b, c.mode), c.expected) << c.a << " " << c.b << " " << c.mode;
}

TEST(TempToClassTest, HalfDegreeClassesWithHalvesToEvenAndTheTableEnds)
{
    const struct { float t; std::int16_t c; } cases[] = {
        {49.5f, 99}, {49.6f, 100}, {60, 100}, {-49.5f, -99}, {-49.6f, -100}, {-80, -100},
        {0.25f, 0},  {0.75f, 2},   {-0.25f, 0}, {-0.75f, -2}, {10, 20},     {-3.4f, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TempToClass(c.t), c.c) << c.t;
}

}  // namespace
}  // namespace kr7
