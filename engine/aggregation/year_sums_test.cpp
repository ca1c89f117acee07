#include "engine/aggregation/year_sums.h"

#include "engine/driver/calc_rig_test.h"

#include "core/numbers/arithmetic.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A use profile of E = 20 kWh/m² a year, 40 % of it in the day part; calendar days, every share 1.
struct YearSumsTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        project.QVV.setEff(1, 3);
        project.QVV.setEff(2, 2);
        project.QVV.setEne(0, 20);
        project.QVV.ford = 40;
        for (int m = 1; m <= 12; ++m)
            project.kr.DaysOnMonth(0, m) = DaysInMonth(m);
        project.kr.DaysOnMonth(0, 0) = 365;
        tables.MonthDistrub_Factors.fill(1);
    }
    const FysikalClass& water(int m) { return *results.MonthResults(1, m).HotWater(); }
};

TEST_F(YearSumsTest, HotWaterByMonth)
{
    SplitHotWaterByMonth(ctx);
    EXPECT_FLOAT_EQ(water(0).Ene(1), 8000);
    EXPECT_FLOAT_EQ(water(0).Ene(2), 12000);
    EXPECT_FLOAT_EQ(water(0).Ene(0), 20000);
    EXPECT_FLOAT_EQ(water(0).Eff(0), 3);
    float sum = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(water(m).Ene(0), 20000.0 * DaysInMonth(m) / 365, 0.01) << m;
        sum += water(m).Ene(0);
    }
    EXPECT_NEAR(sum, 20000, 0.05);

    // No hot water in July: the other months share the year by their days.
    tables.MonthDistrub_Factors(5, 7) = 0;
    SplitHotWaterByMonth(ctx);
    EXPECT_FLOAT_EQ(water(7).Ene(0), 0);
    EXPECT_NEAR(water(1).Ene(0), 20000.0 * 31 / 334, 0.01);

    // No month at all: the calendar split.
    for (int m = 1; m <= 12; ++m)
        tables.MonthDistrub_Factors(5, m) = 0;
    SplitHotWaterByMonth(ctx);
    EXPECT_NEAR(water(7).Ene(0), 20000.0 * 31 / 365, 0.01);
}

TEST_F(YearSumsTest, TheYearSlotHoldsTheYearAndTheTotalsAreSumsOfTheMonths)
{
    ResultatClass& year = results.CalcResult;
    year.ElTotal()->setEne(1, 12345);
    year.LightPart()->setEne(1, 77);
    year.HotWater()->setEne(1, 55555);
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& G = results.MonthResults(1, m);
        G.LightPart()->setEne(1, 1);
        G.CoolMachEl()->setEne(1, 2);
        G.HeatRad()->setEne(1, 3);
        G.CoolBatt()->setEne(1, 4);
        G.CoolMachWater()->setEne(1, m == 7 ? 5 : 0);
    }
    SumYearResults(ctx);
    SumYearResults(ctx);  // a second call gives the same grid
    const ResultatClass& Y = results.MonthResults(1, 0);
    EXPECT_FLOAT_EQ(Y.LightPart()->Ene(1), 77);
    EXPECT_FLOAT_EQ(results.MonthResults(1, 3).ElTotal()->Ene(1), 3);
    EXPECT_FLOAT_EQ(Y.ElTotal()->Ene(1), 36);
    EXPECT_FLOAT_EQ(Y.HotWater()->Ene(1), 8000);
    EXPECT_NEAR(Y.TotalHeat()->Ene(1), 36 + 8000, 0.05);
    EXPECT_FLOAT_EQ(results.MonthResults(1, 7).CoolTotal()->Ene(1), 9);
    EXPECT_FLOAT_EQ(Y.CoolTotal()->Ene(1), 53);
    EXPECT_FLOAT_EQ(results.MonthResults(2, 0).ElTotal()->Ene(1), 0);
}

// A new project counts every calendar day until its month operating times say otherwise, so the year's
// hot water reaches the months (with no days at all every month would get none).
TEST_F(YearSumsTest, ANewProjectSpreadsTheHotWaterOverItsCalendarDays)
{
    const QVV_Class use = project.QVV;
    project = ProjectModel();
    project.QVV = use;
    SplitHotWaterByMonth(ctx);
    float sum = 0;
    for (int m = 1; m <= 12; ++m)
        sum += water(m).Ene(0);
    EXPECT_NEAR(water(2).Ene(0), 20000.0 * 28 / 365, 0.01);
    EXPECT_NEAR(sum, 20000, 0.05);
}

}  // namespace
}  // namespace kr7
