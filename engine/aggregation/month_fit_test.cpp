#include "engine/aggregation/month_fit.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Q = ResultatClass::Quantity;

struct MonthFitTest : ::testing::Test, CalcRig<NumberTexts> {
    FysikalClass& year(Q q) { return *results.CalcResult.quantity(q); }
    FysikalClass& month(int d, int m, Q q) { return *results.MonthResults(d, m).quantity(q); }
    double months(Q q, int part, bool holiday = false)
    {
        double s = 0;
        for (int m = 1; m <= 12; ++m)
            s += month(1, m, q).Ene(part) + (holiday ? month(2, m, q).Ene(part) : 0.0f);
        return s;
    }
};

// Cooling of an office: the months, each with its own climate, come to 4 % more than the year.
TEST_F(MonthFitTest, TheMonthsOfEveryQuantityAddUpToTheYear)
{
    struct Case {
        Q quantity;
        float year[3];
        float perMonth[3];  // the same in every month
    };
    const Case cases[] = {
        {Q::CoolTotal, {48, 20, 28}, {4.16f, 1.75f, 2.41f}},
        {Q::HotWater, {140, 60, 80}, {11, 5, 6}},
        {Q::ElTotal, {300, 200, 100}, {25, 16, 9}},
        {Q::SecHeat, {12, 6, 6}, {0, 0, 0}},  // nothing in the months: a twelfth each
    };
    for (const Case& c : cases)
        for (int p = 0; p <= 2; ++p) {
            year(c.quantity).setEne(p, c.year[p]);
            for (int m = 1; m <= 12; ++m)
                month(1, m, c.quantity).setEne(p, c.perMonth[p] * (m == 7 ? 2 : 1));
        }
    // A month apart: July takes twice its share.
    tables.HotWater.HeatBalance = 25;  // a quarter of the hot water's heat reaches the building
    FitMonthsToYear(ctx);
    for (const Case& c : cases)
        for (int p = 0; p <= 2; ++p) {
            SCOPED_TRACE(int(c.quantity) * 10 + p);
            EXPECT_NEAR(months(c.quantity, p), c.year[p], 1e-4 * c.year[p]);
            EXPECT_NEAR(results.MonthResults(1, 0).quantity(c.quantity)->Ene(p), c.year[p], 1e-4 * c.year[p]);
            if (c.perMonth[p] > 0)
                EXPECT_NEAR(month(1, 7, c.quantity).Ene(p), 2 * month(1, 1, c.quantity).Ene(p), 1e-5);
            else
                EXPECT_FLOAT_EQ(month(1, 7, c.quantity).Ene(p), c.year[p] / 12);
        }
    // The heat of the hot water that does not reach the building follows each month's fitted hot water.
    for (int m = 1; m <= 12; ++m)
        for (int p = 1; p <= 2; ++p)
            EXPECT_FLOAT_EQ(month(1, m, Q::HeatWaterWaist).Ene(p), month(1, m, Q::HotWater).Ene(p) * 0.75f) << m;
}

TEST_F(MonthFitTest, TheHolidaysMonthsAreFittedWithTheWeekdaysAndThePrimaryEnergyIsLeftAlone)
{
    tables.Pl_DetailMode = -1;
    year(Q::TotalHeat).setEne(0, 130);
    year(Q::PrimEnergy_Total).setEne(0, 500);
    for (int m = 1; m <= 12; ++m) {
        month(1, m, Q::TotalHeat).setEne(0, 7.5f);
        month(2, m, Q::TotalHeat).setEne(0, 2.5f);
        month(1, m, Q::PrimEnergy_Total).setEne(0, 1);
    }
    // The balance parts that the balance closing has fitted already keep their values exactly.
    year(Q::FanPart).setEne(0, 24);
    for (int m = 1; m <= 12; ++m)
        month(1, m, Q::FanPart).setEne(0, m == 1 ? 4.0f : 20.0f / 11);
    const float february = month(1, 2, Q::FanPart).Ene(0);

    FitMonthsToYear(ctx);
    EXPECT_NEAR(months(Q::TotalHeat, 0, true), 130, 1e-3);
    EXPECT_FLOAT_EQ(month(1, 5, Q::TotalHeat).Ene(0), 7.5f * 130 / 120);
    EXPECT_FLOAT_EQ(month(2, 5, Q::TotalHeat).Ene(0), 2.5f * 130 / 120);
    EXPECT_FLOAT_EQ(month(1, 5, Q::PrimEnergy_Total).Ene(0), 1);
    EXPECT_EQ(month(1, 2, Q::FanPart).Ene(0), february);
}

}  // namespace
}  // namespace kr7
