/*
 * Checks the end-of-day-type figures against hand-worked numbers. Inputs go straight into the
 * rig's run tables and results, a step runs on the rig's context, and the same tables are read
 * back. The weekday must be run before the holiday, because the second call builds the week from
 * what the first one left.
 */
#include "engine/driver/day_type_results.h"
#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Ten classes 0..9 with 10 day and 14 night hours each, all in January.
struct MeansTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        auto& s = tables.climateStep;
        for (int c = 0; c <= 9; ++c) {
            s.Kv_FikHours(1, c) = 10;
            s.Kv_FikHours(2, c) = 14;
            // The whole of each class lies in month 1, so January must equal the year and the
            // other months stay without hours.
            s.Kv_MonthShare(0, 1, c) = 1;
        }
        // The limits 2 and 7 lie inside the classes 0 to 9, so periods 13 and 14 both find hours
        // to weigh.
        tables.Pv_ClassHeat20.fill(2);
        tables.Pv_ClassHeat80.fill(7);
        indoor(1, 20, 18);
    }
    void indoor(int d, float day, float night)
    {
        // Classes without hours get the temperature too; only the hours set in SetUp give a class
        // weight.
        for (int c = -100; c <= 100; ++c) {
            tables.Lv_InDoorTempCase(d, 1, c) = day;
            tables.Lv_InDoorTempCase(d, 2, c) = night;
        }
    }
    float mean(int group, int period, int part) const { return tables.Lv_IndoorMeanAcc(group, period, part); }
};

TEST_F(MeansTest, WithoutTheSplitTheWeekdayIsTheWholeWeek)
{
    // The two machines together use 4 + 3 = 7, which without the split is shared as 5 for the
    // weekday and 2 for the holiday.
    results.CalcResult.CoolMachEl()->setEne(1, 4);
    results.CalcResult.CoolMachWaterEl()->setEne(2, 3);
    DayTypeMeans(ctx, 1, false);
    for (int group = 0; group <= 2; ++group)
        for (int period : {0, 1, 13, 14}) {
            EXPECT_FLOAT_EQ(mean(group, period, 1), 20) << group << " " << period;
            EXPECT_FLOAT_EQ(mean(group, period, 2), 18) << group << " " << period;
            // Both parts together weigh by hours, not evenly: (200 + 252) / 24 = 18.83, where a
            // plain mean would give 19.
            EXPECT_NEAR(mean(group, period, 0), (20.0 * 10 + 18.0 * 14) / 24, 1e-5) << group << " " << period;
        }
    // A month without hours has no mean.
    EXPECT_FLOAT_EQ(mean(1, 7, 1), 0);
    EXPECT_FLOAT_EQ(mean(1, 7, 0), 0);
    EXPECT_FLOAT_EQ(tables.Lv_CoolElDayType(1), 5);
    EXPECT_FLOAT_EQ(tables.Lv_CoolElDayType(2), 2);
}

TEST_F(MeansTest, WithTheSplitTheWeekWeighsFiveWeekdaysAndTwoHolidays)
{
    DayTypeMeans(ctx, 1, true);
    indoor(2, 16, 16);
    DayTypeMeans(ctx, 2, true);
    EXPECT_FLOAT_EQ(mean(1, 0, 1), 20);
    EXPECT_FLOAT_EQ(mean(2, 0, 1), 16);
    // The week's day mean is (100 + 32) / 7 = 18.86, so it can only be right if the weekday's sums
    // survived until the second call.
    EXPECT_NEAR(mean(0, 0, 1), (5 * 20.0 + 2 * 16.0) / 7, 1e-5);
    EXPECT_NEAR(mean(0, 0, 2), (5 * 18.0 + 2 * 16.0) / 7, 1e-5);
    EXPECT_NEAR(mean(1, 0, 0), (20.0 * 10 + 18.0 * 14) / 24, 1e-5);
    EXPECT_NEAR(mean(2, 0, 0), 16, 1e-5);
    // The warm-weighted period counts the classes above the 20 % class only.
    EXPECT_FLOAT_EQ(mean(1, 13, 1), 20);
}

TEST_F(MeansTest, DirectionSumsBecomeRatiosOfTheDayTypesOwnSums)
{
    auto& s = tables.Lv_DirSums;
    // Direction 1: own sums 2 (day) and 6 (night); the weekday group holds 1 and 3.
    s(1, 1, 0) = 2;
    s(1, 2, 0) = 6;
    s(1, 1, 1) = 1;
    s(1, 2, 1) = 3;
    // Direction 2: nothing to divide by: the raw sums stay.
    s(2, 1, 1) = 5;
    DayTypeDirectionRatios(ctx, 1, true);
    // Part 0 divides the sums of both parts: (1 + 3) / (2 + 6) = 0.5.
    EXPECT_FLOAT_EQ(s(1, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(s(1, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(s(1, 2, 1), 0.5f);
    // Until the holiday has run, its group and the week hold the weekday's ratio.
    EXPECT_FLOAT_EQ(s(1, 1, 2), 0.5f);
    EXPECT_FLOAT_EQ(s(1, 1, 0), 0.5f);
    EXPECT_FLOAT_EQ(s(2, 1, 1), 5);

    // The holiday's ratios join the weekday's in the week: 2/7 and 5/7.
    s(1, 1, 0) = 4;
    // The first call left ratios in group 0, so the holiday's own sums are written anew; its night
    // has nothing to divide by.
    s(1, 2, 0) = 0;
    s(1, 1, 2) = 1;
    s(1, 2, 2) = 0;
    DayTypeDirectionRatios(ctx, 2, true);
    EXPECT_FLOAT_EQ(s(1, 1, 2), 0.25f);
    EXPECT_NEAR(s(1, 1, 0), 2.0 / 7 * 0.25 + 5.0 / 7 * 0.5, 1e-6);
}

TEST(DayTypeCopiesTest, TheCaseValuesAreCopiedInTheViewsOrderAndTheHotWaterWasteFollowsTheMonths)
{
    CalcRig<NumberTexts> rig;
    // The copies take no day type as argument; they go by the context's current one.
    rig.ctx.USERDAY_I = 2;
    rig.tables.Lv_CoilPower(1, 5) = CaseCoilPower{1, 2, 3, 4};
    rig.tables.caseBalance.Lv_CaseCoolPower(2, 5)[2] = 7;
    rig.tables.caseBalance.Lv_CaseCoolPower(2, 5)[3] = 8;
    rig.tables.climateStep.Kv_FikHours(2, 5) = 120;
    rig.tables.caseBalance.Lv_FanTempRise(1, 5) = 0.75f;
    DayTypeCaseCopies(rig.ctx);
    const auto& D = rig.tables.Lv_DayCase;
    EXPECT_EQ(D(2, 0, 1, 5), 1.0f);
    EXPECT_EQ(D(2, 1, 1, 5), 2.0f);
    // The view swaps the last two members: value 2 takes the fourth and value 3 the third.
    EXPECT_EQ(D(2, 2, 1, 5), 4.0f);  // the building heat before the secondary heat
    EXPECT_EQ(D(2, 3, 1, 5), 3.0f);
    EXPECT_EQ(rig.tables.Lv_DayCaseB(2, 0, 2, 5), 7.0f);
    EXPECT_EQ(rig.tables.Lv_DayCaseB(2, 1, 2, 5), 8.0f);
    EXPECT_EQ(rig.tables.Lv_DayHours(2, 2, 5), 120.0f);
    EXPECT_EQ(rig.tables.Lv_DayFanRise(2, 1, 5), 0.75f);
    EXPECT_EQ(D(1, 0, 1, 5), 0.0f);  // the other day type is left alone
    EXPECT_EQ(rig.tables.Lv_DayFanRise(1, 1, 5), 0.0f);

    // A balance of 40 means 40 percent reaches the building, so 60 percent of 100 and of 50 is
    // waste, 90 in all.
    rig.tables.HotWater.HeatBalance = 40;
    ResultatClass& june = rig.results.MonthResults(2, 6);
    june.HotWater()->setEne(1, 100);
    june.HotWater()->setEne(2, 50);
    HotWaterWasteByMonth(rig.ctx);
    EXPECT_FLOAT_EQ(june.HeatWaterWaist()->Ene(1), 60.0f);
    EXPECT_FLOAT_EQ(june.HeatWaterWaist()->Ene(2), 30.0f);
    EXPECT_FLOAT_EQ(june.HeatWaterWaist()->Ene(0), 90.0f);
}

}  // namespace
}  // namespace kr7
