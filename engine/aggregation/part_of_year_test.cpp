#include "engine/aggregation/part_of_year.h"

#include "engine/driver/calc_rig_test.h"

#include "core/numbers/arithmetic.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Every month of the holiday holds 10 + 20 Wh/m² of heat at 3 and 4 W/m², the year result other figures.
struct PartOfYearTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        ctx.USERDAY_I = 2;
        for (int m = 1; m <= 12; ++m)
            for (FysikalClass* q : {month(m).BuildingHeat().get(), month(m).TotalHeat().get(),
                                    month(m).Transmission(1, 24).get(), month(m).user(5, 2).get()}) {
                q->setEff(1, m == 2 ? 6 : 3);
                q->setEff(2, 4);
                q->setEne(1, 10);
                q->setEne(2, 20);
                q->setEne(0, 30);
            }
        ResultatClass& year = results.CalcResult;
        year.BuildingHeat()->setEne(1, 999);
        year.TotalHeat()->setEne(1, 999);  // a quantity the clearing of a new result leaves alone
        year.CoolDistrict()->setEne(1, 5);
        choice.Bl_PartOfYear = 1;
        for (int m = 1; m <= 12; ++m)
            choice.Kr_PartOfYearDays(m) = DaysInMonth(m);
    }
    ResultatClass& month(int m) { return results.MonthResults(2, m); }
    PartOfYearChoice choice;
};

TEST_F(PartOfYearTest, TheWholeYearRebuildsTheYearFromTheMonths)
{
    ApplyPartOfYear(ctx, choice);
    const ResultatClass& year = results.CalcResult;
    for (const FysikalClass* q : {year.BuildingHeat().get(), year.TotalHeat().get(), year.Transmission(1, 24).get(),
                                  year.user(5, 2).get()}) {
        EXPECT_NEAR(q->Ene(1), 120, 1e-3);
        EXPECT_NEAR(q->Ene(2), 240, 1e-3);
        EXPECT_NEAR(q->Ene(0), 360, 1e-3);
        EXPECT_FLOAT_EQ(q->Eff(1), 6);
        EXPECT_FLOAT_EQ(q->Eff(0), 6);
    }
    EXPECT_NEAR(month(3).BuildingHeat()->Ene(1), 10, 1e-5);
    // Quantities the months do not rebuild are cleared as for a new result.
    EXPECT_FLOAT_EQ(year.CoolDistrict()->Ene(1), 0);
    // The weekday's months are not touched.
    EXPECT_FLOAT_EQ(results.MonthResults(1, 3).BuildingHeat()->Ene(1), 0);
}

// The year's internal loads are the day type's input, which the months do not hold, and the maximum
// powers are not rebuilt from the months: both stay, so the year balance still finds the lighting's
// maximum power and the report the lighting load of the season.
TEST_F(PartOfYearTest, TheInternalLoadsAndTheMaximumPowersStay)
{
    ResultatClass& year = results.CalcResult;
    year.user(1, 1)->setEne(1, 5);
    year.user(1, 1)->setEff(1, 2);
    year.Exch(3, 2)->setEne(2, 7);
    year.LightPart()->setMaxeff(1, 8);
    year.BuildingHeat()->setMaxeff(2, 9);
    ApplyPartOfYear(ctx, choice);
    EXPECT_FLOAT_EQ(year.user(1, 1)->Ene(1), 5);
    EXPECT_FLOAT_EQ(year.user(1, 1)->Eff(1), 2);
    EXPECT_FLOAT_EQ(year.Exch(3, 2)->Ene(2), 7);
    EXPECT_FLOAT_EQ(year.LightPart()->Maxeff(1), 8);
    EXPECT_FLOAT_EQ(year.BuildingHeat()->Maxeff(2), 9);
    // The sums of the cases are still rebuilt from the months.
    EXPECT_NEAR(year.BuildingHeat()->Ene(1), 120, 1e-3);
}

TEST_F(PartOfYearTest, CountedDaysScaleTheirMonth)
{
    choice.Kr_PartOfYearDays(6) = 15;
    choice.Kr_PartOfYearDays(12) = 0;
    choice.Kr_PartOfYearDays(1) = 40;
    ApplyPartOfYear(ctx, choice);
    EXPECT_NEAR(month(6).BuildingHeat()->Ene(1), 5, 1e-5);
    EXPECT_NEAR(month(1).BuildingHeat()->Ene(2), 20.0 * 40 / 31, 1e-4);
    EXPECT_FLOAT_EQ(month(12).BuildingHeat()->Ene(0), 0);
    EXPECT_FLOAT_EQ(month(12).BuildingHeat()->Eff(1), 0);
    EXPECT_NEAR(results.CalcResult.BuildingHeat()->Ene(1), 9 * 10 + 5 + 10.0 * 40 / 31, 1e-3);
}

TEST_F(PartOfYearTest, OffChangesNothing)
{
    choice.Bl_PartOfYear = 0;
    choice.Kr_PartOfYearDays(6) = 1;
    ApplyPartOfYear(ctx, choice);
    EXPECT_FLOAT_EQ(results.CalcResult.BuildingHeat()->Ene(1), 999);
    EXPECT_FLOAT_EQ(month(6).BuildingHeat()->Ene(1), 10);
}

}  // namespace
}  // namespace kr7
