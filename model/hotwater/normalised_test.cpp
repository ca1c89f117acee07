#include "model/hotwater/normalised.h"

#include "model/hotwater/hot_water_run.h"
#include "model/hotwater/qvv.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(HotWaterNormalised, TemperatureLiftFactors)
{
    QVV_Class use;
    use.Calc_TempProfile(5, 5);
    auto f = MonthlyTempFactors(use, 55);
    for (int m = 1; m <= 12; ++m)
        EXPECT_NEAR(f(m), 1, 1e-6);
    use.Calc_TempProfile(15, 5);
    f = MonthlyTempFactors(use, 55);
    EXPECT_NEAR(f(1), 50.0 / 45, 1e-4);
    EXPECT_NEAR(f(7), 40.0 / 45, 1e-4);
}

TEST(HotWaterNormalised, PeakPeriodPower)
{
    Array<float> even{{1, 2}};
    even(1) = even(2) = 1;
    // An even week and day: the peak is the average.
    EXPECT_NEAR(PeakPeriodPower(8.76f, 1000.0f / 24, 500.0f / 7, even), 1.0, 1e-3);
    Array<float> none{{1, 2}};
    EXPECT_EQ(PeakPeriodPower(8.76f, 60, 71.43f, none), 0.0f);
    EXPECT_NEAR(EnergyPerCubicMetre(55, 5, 5, 4.18f), 0.0581, 1e-4);
}

TEST(HotWaterRun, UnsetLimitsComeFromTheClimateAndTheChoiceStays)
{
    HotWaterEnvironment env;
    float cum = 0;
    for (int n = -100; n <= 100; ++n) {
        const float share = n >= -40 && n <= 59 ? 1.0f : 0.0f;  // 100 classes of 1 %
        cum += share;
        env.ClimateCumulativeShare(0, n) = cum;
        env.ClimateClassShare(0, n) = share;
    }
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.SommerTemp = -999;
    hw.WinterTemp = -999;
    testing::ScriptedPrompt prompt;
    const testing::MapTexts texts;
    PrepareHotWaterForRun(hw, env, prompt, texts);
    EXPECT_NEAR(hw.SommerTemp, 19.5, 1e-3);
    EXPECT_NEAR(hw.WinterTemp, -10.5, 1e-3);
    EXPECT_EQ(hw.Menu, 1);
}


// A climate whose whole day never passes 80 % of a year's hours (a file of fewer hours than a year)
// leaves the summer limit unset (the hot-water model then splits the year evenly); the classes beyond
// the climate's, preset to 100 %, are not taken for hours.
TEST(HotWaterRun, AShortClimateLeavesTheSummerLimitUnset)
{
    HotWaterEnvironment env;
    env.ClimateLowestClass = -40;
    env.ClimateHighestClass = 59;
    float cum = 0;
    for (int n = -100; n <= 100; ++n) {
        const float share = n >= -40 && n <= 59 ? 0.75f : 0.0f;  // 100 classes of 0.75 %
        cum += share;
        env.ClimateCumulativeShare(0, n) = n > 59 ? 100.0f : cum;
        env.ClimateClassShare(0, n) = share;
    }
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.SommerTemp = -999;
    hw.WinterTemp = -999;
    testing::ScriptedPrompt prompt;
    const testing::MapTexts texts;
    PrepareHotWaterForRun(hw, env, prompt, texts);
    EXPECT_EQ(hw.SommerTemp, -999);
    // 20 % is passed in class -14 (-7.5 to -7 °C), from 19.5 % to 20.25 %.
    EXPECT_NEAR(hw.WinterTemp, -7 - (0.25 / 0.75) / 2, 1e-3);
}
}  // namespace
}  // namespace kr7
