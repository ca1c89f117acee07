/*
 * Checks the two value conversions by table, then the weekday and holiday weighting on a CalcRig.
 * The weighting depends on call order: DayTypeWeights at day type 1 stores the weekday's share in
 * the rig's tables, and at day type 2 it joins that with the holiday's figures.
 */
#include "engine/driver/week_mean.h"

#include "engine/driver/calc_rig_test.h"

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
    // 49.6 doubled is 99.2 and would round to 99; the limit makes it 100, while 49.5 itself is not
    // past the limit. 0.25 and 0.75 double to 0.5 and 1.5, which go to the even 0 and 2.
    const struct { float t; std::int16_t c; } cases[] = {
        {49.5f, 99}, {49.6f, 100}, {60, 100}, {-49.5f, -99}, {-49.6f, -100}, {-80, -100},
        {0.25f, 0},  {0.75f, 2},   {-0.25f, 0}, {-0.75f, -2}, {10, 20},     {-3.4f, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TempToClass(c.t), c.c) << c.t;
}


// The weekday's heat losses weigh five days and the holiday's two in the week mean that replaces the
// holiday's figures; the month figures land in the holiday's month results.
TEST(WeekResultsTest, TheHolidayRunEndsWithTheWeekMeanOfBothDayTypes)
{
    CalcRig<NumberTexts> rig;
    rig.project.kr.USERDAY = 1;  // the weekday and the holiday both run
    auto& balance = rig.tables.caseBalance.Lv_BalanceByTemp;
    ResultatClass& year = rig.results.CalcResult;

    rig.ctx.USERDAY_I = 1;
    year.Transmission(1, 6)->setEne(1, 7);
    year.OfriVent(1)->setEne(0, 70);
    // The store is keyed by month and not by day type, so this figure meets the one set below for
    // month 3 of day type 2.
    rig.results.MonthResults(1, 3).Transmission(2, 6)->setEne(2, 7);
    balance(2, 19, -30) = 7;
    balance(2, 20, -30) = 7;
    rig.tables.Lv_BBRParts(0, 0) = 70;
    DayTypeWeights(rig.ctx);

    // The store now holds 5 × 7 = 35, and (35 + 2 × 14) / 7 gives the 9 expected below.
    // Lv_BBRParts is weighted at once instead: 70 × 5 / 7 = 50 is kept, and 140 × 2 / 7 = 40 is
    // added.
    rig.ctx.USERDAY_I = 2;
    year.Transmission(1, 6)->setEne(1, 14);
    year.OfriVent(1)->setEne(0, 140);
    rig.results.MonthResults(2, 3).Transmission(2, 6)->setEne(2, 14);
    balance(2, 19, -30) = 14;
    balance(2, 20, -30) = 14;
    rig.tables.Lv_BBRParts(0, 0) = 140;
    DayTypeWeights(rig.ctx);

    EXPECT_FLOAT_EQ(year.Transmission(1, 6)->Ene(1), 9.0f);
    EXPECT_FLOAT_EQ(year.OfriVent(1)->Ene(0), 90.0f);
    EXPECT_FLOAT_EQ(rig.results.MonthResults(2, 3).Transmission(2, 6)->Ene(2), 9.0f);
    EXPECT_FLOAT_EQ(balance(2, 19, -30), 9.0f);
    EXPECT_FLOAT_EQ(balance(2, 20, -30), 14.0f);  // items beyond 19 keep the holiday's values
    EXPECT_FLOAT_EQ(rig.tables.Lv_BBRParts(0, 0), 90.0f);
}

TEST(WeekResultsTest, WithoutTheSplitNothingIsWeighted)
{
    CalcRig<NumberTexts> rig;
    rig.project.kr.USERDAY = 0;
    rig.project.kr.HotWaterDaySplit = 0;
    rig.project.kr.HVACDAY = 0;
    rig.results.CalcResult.Transmission(1, 6)->setEne(1, 7);
    DayTypeWeights(rig.ctx);
    EXPECT_FLOAT_EQ(rig.results.CalcResult.Transmission(1, 6)->Ene(1), 7.0f);
    // A weekday pass would have left 5 × 7 = 35 here.
    EXPECT_EQ(rig.tables.Lv_WeekdayStore(0, 1, 6), 0.0f);
}

}  // namespace
}  // namespace kr7
