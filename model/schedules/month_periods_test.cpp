/*
 * Checks the month tables in three states: as constructed, after shares are given as percentages
 * and then as days, and after full operation is stored again. Month 0 stands for the whole year.
 */
#include "model/schedules/month_periods.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(MonthPeriods, StartUpRunsEveryDay)
{
    MonthDistrubTables t;
    EXPECT_FLOAT_EQ(t.DaysOnMonth(0, 0), 365);
    // February has 28 days and the year 365, so leap days play no part.
    EXPECT_FLOAT_EQ(t.DaysOnMonth(10, 2), 28);
    EXPECT_EQ(MonthDaysTable(2), 28);
    EXPECT_THROW(MonthDaysTable(13), SubscriptError);
}

TEST(MonthPeriods, PercentAndDaysGiveShares)
{
    MonthDistrubTables t;
    Array<float, 2> values({0, 8}, {0, 12});
    values.fill(100);
    values(1, 1) = 50;
    Array<std::int16_t, 1> copy({0, 8});
    // Row i of copy arrives in MonthDistrub_Control(i + 3), so this 2 is expected back at index 5.
    copy(2) = 2;
    t.useMonthTimes(MonthDistrubTables::Percent, values, copy);
    EXPECT_EQ(t.MonthDistrub_Control(1), 1);
    EXPECT_EQ(t.MonthDistrub_Control(2), 1);
    EXPECT_EQ(t.MonthDistrub_Control(5), 2);
    EXPECT_FLOAT_EQ(t.MonthDistrub_Factors(1, 1), 0.5f);
    // Eleven full months and one at half give 11.5.
    EXPECT_FLOAT_EQ(t.MonthDistrub_Factors(1, 0), 11.5f);
    EXPECT_FLOAT_EQ(t.DaysOnMonth(1, 1), 15.5f);
    EXPECT_FLOAT_EQ(t.DaysOnMonth(1, 0), 365 - 15.5f);
    EXPECT_FLOAT_EQ(t.MonthDistrub_FactorsInd(0, 1, 1), 50);

    values.fill(31);
    t.useMonthTimes(MonthDistrubTables::Days, values, copy);
    EXPECT_EQ(t.MonthDistrub_Control(2), 2);
    // A factor is the given days over the days of the month, so it can exceed 1; twelve months of
    // 31 days make 372.
    EXPECT_FLOAT_EQ(t.MonthDistrub_Factors(0, 2), 31.0f / 28);
    EXPECT_GT(t.DaysOnMonth(0, 0), 365);
}

TEST(MonthPeriods, NotUsingStoresFullOperation)
{
    MonthDistrubTables t;
    Array<std::int16_t, 1> copy({0, 8});
    copy(7) = 1;
    // This 3 has to be dropped: index 3 is expected to hold the default 0.
    copy(0) = 3;
    t.dontUseMonthTimes(copy);
    EXPECT_EQ(t.MonthDistrub_Control(1), 0);
    EXPECT_FLOAT_EQ(t.MonthDistrub_Factors(4, 0), 12);
    EXPECT_FLOAT_EQ(t.MonthDistrub_Factors(4, 7), 1);
    EXPECT_FLOAT_EQ(t.MonthDistrub_FactorsInd(0, 4, 7), 100);
    EXPECT_EQ(t.MonthDistrub_Control(3), 0);   // default choices of rows 0..6
    EXPECT_EQ(t.MonthDistrub_Control(5), 2);
    EXPECT_EQ(t.MonthDistrub_Control(10), 1);  // row 7 keeps its choice
}

}  // namespace
}  // namespace kr7
