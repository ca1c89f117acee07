#include "engine/aggregation/hot_water_heat.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Class 4 (2 °C) lies half in February and half in November; the hot-water profile factor is 1.5.
struct HotWaterHeatTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        climate.Kv_MonthDataOk = 1;
        tables.climateStep.Kv_MonthShare(0, 2, 4) = 0.5f;
        tables.climateStep.Kv_MonthShare(0, 11, 4) = 0.5f;
        for (int m = 0; m <= 12; ++m)
            tables.MonthDistrub_Factors(5, m) = 1;
        auto& hw = tables.hotWaterPower;
        hw.Kv_ProfileFitConst = 1.5f;
        hw.Kv_MonthMeanTempMin = -50;
        hw.Kv_MonthMeanTempMax = 50;
        // The detailed model's heat of the day part (column 9) and the night part (column 15).
        tables.hotWaterEnv.HotWaterClassTable(1, 9, 4) = 3;
        tables.hotWaterEnv.HotWaterClassTable(1, 15, 4) = 5;
    }

    void setUp(std::int16_t menu, std::int16_t monthTimes, std::int16_t realYear)
    {
        tables.HotWater.Menu = menu;
        project.kr.MonthDistrub_Control(1) = monthTimes;
        project.kr.DistSTAR_Aktiv = realYear;
    }
};

TEST_F(HotWaterHeatTest, HeatOfTheDayPartByModelAndMonthTimes)
{
    struct Case {
        std::int16_t menu, monthTimes, realYear;
        float novemberShare;
        float day, night;
    };
    for (const Case& c : {Case{0, 0, 0, 1, 20, 28},
                          Case{0, 0, -1, 1, 30, 42},
                          Case{0, 1, -1, 1, 30, 42},
                          Case{0, 1, -1, 0, 15, 21},
                          // An even spread over the year with month times: the months without hot
                          // water take their share of the class's hours away.
                          Case{0, 1, 0, 1, 20, 28},
                          Case{0, 1, 0, 0, 10, 14},
                          Case{1, 0, 0, 1, 20, 28},
                          Case{1, 0, -1, 1, 30, 42},
                          Case{1, 1, 0, 1, 3, 5},
                          Case{1, 1, 0, 0, 1.5f, 2.5f},
                          Case{1, 1, -1, 0, 2.25f, 3.75f}}) {
        setUp(c.menu, c.monthTimes, c.realYear);
        tables.MonthDistrub_Factors(5, 11) = c.novemberShare;
        EXPECT_FLOAT_EQ(GetHotWaterHeat(ctx, 1, 4, 2.0f), c.day)
            << c.menu << c.monthTimes << c.realYear << " " << c.novemberShare;
        EXPECT_FLOAT_EQ(GetHotWaterHeat(ctx, 2, 4, 2.0f), c.night)
            << c.menu << c.monthTimes << c.realYear << " " << c.novemberShare;
    }
}

TEST_F(HotWaterHeatTest, WithoutHoursByMonthTheRealYearDistributionSpreadsEvenly)
{
    // The climate gives no hours by month: the run fits no profile line, and the heat is the even one.
    climate.Kv_MonthDataOk = 0;
    for (const std::int16_t menu : {0, 1}) {
        setUp(menu, 0, -1);
        EXPECT_FLOAT_EQ(GetHotWaterHeat(ctx, 1, 4, 2.0f), 20) << menu;
        EXPECT_FLOAT_EQ(GetHotWaterHeat(ctx, 2, 4, 2.0f), 28) << menu;
    }
}

TEST_F(HotWaterHeatTest, NoHotWaterInTheMonthsOfTheClass)
{
    setUp(0, 1, -1);
    tables.MonthDistrub_Factors(5, 2) = 0;
    tables.MonthDistrub_Factors(5, 11) = 0;
    EXPECT_EQ(GetHotWaterHeat(ctx, 1, 4, 2.0f), 0);
    EXPECT_EQ(GetHotWaterHeat(ctx, 1, 5, 2.0f), 0);  // a class without month shares
}

}  // namespace
}  // namespace kr7
