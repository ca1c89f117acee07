/*
 * Runs the aggregation steps on a calculation rig with small hand-set inputs. The tests follow a
 * value from the month results or case tables through one step and compare it with a figure worked
 * out by hand: day-type weights, lost hot-water heat and kept case powers.
 */
#include "engine/aggregation/aggregation_steps.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Both day types get the same system settings, so differences between them come from what a test
// sets itself.
struct StepsTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        for (int d = 1; d <= 2; ++d) {
            project.hvac.Kr_Systemval(d) = 1;
            project.hvac.Kr_SupplyAirTemp_high(d) = 18;
            project.hvac.Kr_CoolFactor(d) = 2.5f;
        }
        tables.MonthDistrub_Factors.fill(1);
    }
    // Every month gets the same value, so the expected year sum is simply twelve times one month.
    void caseHeat(int d, float dayEnergy)
    {
        for (int m = 1; m <= 12; ++m)
            results.MonthResults(d, m).BuildingHeat()->setEne(1, dayEnergy);
    }
};

TEST_F(StepsTest, TheMonthGridWeighsTheDayTypesByTheirDaysOfTheWeek)
{
    tables.Pl_DetailMode = -1;
    // The weekday pass must clear this; otherwise the year cell would come out 999 too high.
    results.MonthResults(1, 0).BuildingHeat()->setEne(1, 999);  // from an earlier run
    caseHeat(1, 7);
    caseHeat(2, 14);
    ctx.USERDAY_I = 1;
    AggregationMonthGrid(ctx);
    ctx.USERDAY_I = 2;
    AggregationMonthGrid(ctx);
    // 7 * 5/7 = 5 and 14 * 2/7 = 4, so the year cell holds 12 * (5 + 4) = 108.
    EXPECT_FLOAT_EQ(results.MonthResults(1, 4).BuildingHeat()->Ene(1), 5);
    EXPECT_FLOAT_EQ(results.MonthResults(2, 4).BuildingHeat()->Ene(1), 4);
    EXPECT_NEAR(results.MonthResults(1, 0).BuildingHeat()->Ene(1), 12 * 9, 1e-3);
    // The month balance has run: the radiators carry the building heat.
    EXPECT_FLOAT_EQ(results.MonthResults(2, 4).HeatRad()->Ene(1), 4);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(StepsTest, WithoutTheHolidayTheWeekdayIsTheWholeWeek)
{
    // Day type and detail mode keep the rig's start values; the expected 7 needs day type 1 and
    // mode 0, where the month is not scaled.
    caseHeat(1, 7);
    AggregationMonthGrid(ctx);
    EXPECT_FLOAT_EQ(results.MonthResults(1, 4).BuildingHeat()->Ene(1), 7);
    EXPECT_NEAR(results.MonthResults(1, 0).BuildingHeat()->Ene(1), 12 * 7, 1e-3);
}

TEST_F(StepsTest, TheHotWaterHeatNotGivenToTheBuilding)
{
    project.QVV.setEne(0, 36.5f);
    project.QVV.ford = 50;
    tables.HotWater.HeatBalance = 25;
    AggregationMonthGrid(ctx);
    const ResultatClass& m = results.MonthResults(1, 1);
    // A HeatBalance of 25 means 25% reaches the building, so 75% is lost, in the whole-day value
    // and in part 1 alike.
    EXPECT_NEAR(m.HeatWaterWaist()->Ene(1), m.HotWater()->Ene(1) * 0.75, 1e-3);
    EXPECT_NEAR(m.HeatWaterWaist()->Ene(0), m.HotWater()->Ene(0) * 0.75, 1e-3);
    // Keeps the two comparisons above from passing with zero on both sides.
    EXPECT_GT(m.HeatWaterWaist()->Ene(0), 0);
}

TEST_F(StepsTest, TheCasePowersOfEachDayTypeAreKept)
{
    for (int d = 1; d <= 2; ++d) {
        ctx.USERDAY_I = d;
        // Kind k must read back as (k + 1) * d. The second round overwrites this entry, so day
        // type 1's figures can only come from the copy made at its end.
        tables.Lv_CoilPower(2, -7) = CaseCoilPower{1.0f * d, 2.0f * d, 3.0f * d, 4.0f * d};
        tables.caseBalance.Lv_CoolBattCase(d, 1, 9) = 5.0f * d;
        tables.caseBalance.Lv_WaterCoolCase(d, 2, 9) = 6.0f * d;
        AggregationDayTypeEnd(ctx);
    }
    const auto& heat = tables.aggregation.Kr_ClassHeatPower;
    const auto& cool = tables.aggregation.Kr_ClassCoolPower;
    for (int d = 1; d <= 2; ++d) {
        for (int k = 0; k <= 3; ++k)
            EXPECT_FLOAT_EQ(heat(d, k, 2, -7), (k + 1.0f) * d) << d << " " << k;
        EXPECT_FLOAT_EQ(cool(d, 0, 1, 9), 5.0f * d);
        EXPECT_FLOAT_EQ(cool(d, 1, 2, 9), 6.0f * d);
    }
}

}  // namespace
}  // namespace kr7
