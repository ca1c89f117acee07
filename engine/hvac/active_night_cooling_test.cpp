#include "engine/hvac/active_night_cooling.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Active night cooling switched on, outdoor window 10..30 °C, the night-part mean outdoor temperature of
// every class its own temperature.
struct NightCoolingTest : ::testing::Test, CalcRig<NumberTexts> {
    AktivNattKylaRecord& a = project.AktivNattKyla;

    NightCoolingTest()
    {
        project.hvac.Bl_ForcedNightCool(1) = 1;
        project.hvac.Kr_Systemval(1) = 1;
        a.MinTempUte = 10;
        a.MaxTempUte = 30;
        a.IndoorTempStartSet = 0;
        for (int c = -100; c <= 100; ++c)
            tables.climateStep.Kv_MeanOutTemp(2, c) = c / 2.0f;
    }
    bool on(float t) { return ActiveNightCoolingOn(ctx, t, 0); }
    void indoorBelow(float t, float day, float night)
    {
        const int c = static_cast<int>(2 * t);
        tables.Lv_InDoorTempCase(1, 1, c - 1) = day;
        tables.Lv_InDoorTempCase(1, 2, c - 1) = night;
    }
};

TEST_F(NightCoolingTest, TheOutdoorWindowExcludesItsBounds)
{
    EXPECT_FALSE(on(10));
    EXPECT_FALSE(on(30));
    EXPECT_TRUE(on(10.5f));
    EXPECT_EQ(tables.Lv_NightCoolOnFrom, 10.5f);
    EXPECT_TRUE(on(29.5f));
}

TEST_F(NightCoolingTest, OffForTheDayTypeOrWithWaterBorneCooling)
{
    project.hvac.Bl_ForcedNightCool(1) = 0;
    EXPECT_FALSE(on(15));
    project.hvac.Bl_ForcedNightCool(1) = 1;
    project.hvac.Kr_Systemval(1) = 3;
    EXPECT_FALSE(on(15));
    EXPECT_EQ(tables.Bl_ForcedNightCoolOff(1), -1);
    EXPECT_EQ(project.hvac.Bl_ForcedNightCool(1), 1);  // the user's choice stays in the project
    project.hvac.Kr_Systemval(1) = 1;
    EXPECT_FALSE(on(15));  // the run keeps it off for the day type
}

TEST_F(NightCoolingTest, StartConditionsAndTheLatch)
{
    a.IndoorTempStartSet = 4;
    tables.Lv_InDoorTemp_Set(1, 28, 2) = 22;
    tables.Lv_InDoorTemp_Min(1, 28, 2) = 22;
    indoorBelow(14, 21, 22);
    EXPECT_TRUE(on(14));  // equal to the set temperature starts
    a.IndoorTempStartSet = 3;
    tables.Lv_NightCoolOnFrom = 9999;
    EXPECT_FALSE(on(14));  // equal to the minimum does not

    tables.Lv_NightCoolOnFrom = 12;
    EXPECT_TRUE(on(16));   // above the latch, whatever the condition says there
    EXPECT_FALSE(on(11));  // below it the condition must hold
    a.IndoorTempStartSet = 5;
    a.IndoorTempStart = 20;
    indoorBelow(11, 21, 19);
    EXPECT_TRUE(on(11));
    EXPECT_EQ(tables.Lv_NightCoolOnFrom, 11);
}

TEST_F(NightCoolingTest, TheLowestClassHasNoClassBelowToStartFrom)
{
    a.MinTempUte = -60;
    for (int condition = 1; condition <= 5; ++condition) {
        a.IndoorTempStartSet = std::int16_t(condition);
        EXPECT_FALSE(on(-50)) << condition;
    }
    a.IndoorTempStartSet = 0;
    EXPECT_TRUE(on(-50));
    EXPECT_EQ(tables.Lv_NightCoolOnFrom, -50);
}

}  // namespace
}  // namespace kr7
