/*
 * These tests use unequal day and night values, negative powers and stale whole-day values to pin
 * down how index 0 is formed.
 */
#include "engine/aggregation/day_parts.h"

#include "model/results/fysikal.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(DayParts, SetDayPartsWritesBothPartsAndTheWholeDay)
{
    FysikalClass q;
    // 99 exceeds both new powers, so the check fails if the old maximum is merged instead of
    // replaced.
    q.setMaxeff(1, 99);
    SetDayParts(q, 3, 5, 10, 20);
    const float eff[] = {5, 3, 5};
    const float ene[] = {30, 10, 20};
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(q.Eff(i), eff[i]) << i;
        EXPECT_FLOAT_EQ(q.Maxeff(i), eff[i]) << i;
        EXPECT_FLOAT_EQ(q.Ene(i), ene[i]) << i;
    }
}

TEST(DayParts, TheWholeDayTakesTheSignedLargerPower)
{
    const struct {
        // For -4 and -2 the result is -2; a comparison by size would give -4.
        float day, night, whole;
    } cases[] = {{-4, -2, -2}, {-4, 1, 1}, {6, 6, 6}, {0, -3, 0}};
    for (const auto& c : cases) {
        FysikalClass q;
        SetDayParts(q, c.day, c.night, 0, 0);
        EXPECT_FLOAT_EQ(q.Eff(0), c.whole) << c.day << " " << c.night;
    }
}

TEST(DayParts, SumDayPartsDerivesOnlyTheWholeDay)
{
    FysikalClass q;
    // The day parts are still 0, so 50 must not survive as an input to the result.
    q.setEff(0, 50);
    q.setMaxeff(0, 50);
    q.setEne(0, 50);
    SumDayParts(q);
    EXPECT_FLOAT_EQ(q.Eff(0), 0);
    EXPECT_FLOAT_EQ(q.Maxeff(0), 0);
    EXPECT_FLOAT_EQ(q.Ene(0), 0);

    q.setEff(1, 2);
    q.setMaxeff(1, 7);
    // The night maximum stays 0, so the whole-day maximum 7 comes from the day.
    q.setEff(2, 4);
    q.setEne(1, 1);
    q.setEne(2, 2);
    SumDayParts(q);
    EXPECT_FLOAT_EQ(q.Eff(0), 4);
    EXPECT_FLOAT_EQ(q.Maxeff(1), 7);  // a higher maximum survives
    EXPECT_FLOAT_EQ(q.Maxeff(0), 7);
    EXPECT_FLOAT_EQ(q.Ene(0), 3);

    ZeroDayParts(q);
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(q.Eff(i) == 0 && q.Maxeff(i) == 0 && q.Ene(i) == 0) << i;
}

}  // namespace
}  // namespace kr7
