#include "engine/hvac/day_course.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/hvac/day_course_texts.h"
#include "engine/hvac/room_temp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7::hvac {
namespace {

// Class 0 (0 °C) of the weekday of a 100 m² building with 1 W/(m²·K) through the envelope and 10 and
// 11 W/m² of internal heat in the day and the night part, whose unit supplies air at 30 °C: 3 l/(s·m²)
// in the day part, half of it at night, 0.1 l/(s·m²) as the least flow. Lowest allowed indoor
// temperature 20 °C, set temperature 22 °C, 300 m² of storage surface.
struct DayCourseTest : ::testing::Test, CalcRig<NumberTexts> {
    static constexpr int c = 0;
    ProjectHvac& h = project.hvac;
    float SetT = 22;
    float MeanOut = 0;

    DayCourseTest()
    {
        project.building.Kr_Totalyta = 100;
        project.building.Lv_MaxStoreEffekt = 200000;
        project.kr.Lv_InternalMassMode = 3;
        tables.envelopeLoss.Lv_InnerSurfaceArea = 300;
        tables.Lv_PartUA(8) = 100;
        h.Kr_Systemval(1) = 2;
        h.Kr_SupplyAirFlow_Dim(1) = 3;
        h.Kr_HygienFlow(1, 1) = 0.1f;
        h.Kr_HygienFlow(1, 2) = 0.1f;
        h.Kr_NightFan(1) = 1;
        tables.hvac.Lv_FanDayShare(1) = 1;
        tables.hvac.Lv_FanDayShare(2) = 0.5f;
        for (int p = 1; p <= 2; ++p) {
            tables.Lv_PowerSet(1, 0, p, c) = p == 1 ? 10.0f : 11.0f;
            tables.Lv_SupplyAirTemp(1, p, c) = 30;
            tables.Lv_InDoorTemp_Min(1, c, p) = 20;
            tables.Lv_InDoorTemp_Set(1, c, p) = SetT;
            tables.Lv_InDoorTemp_Max(1, c, p) = 26;
        }
    }
    float& R(int p) { return tables.Lv_InDoorTempCase(1, p, c); }
    int trace(int item) const { return tables.dayCourse.Pv_DayCourseTrace(c, item); }
    float caseCode() const { return tables.Lv_InDoorTempCase(1, -2, c); }
    void run()
    {
        CalcIndoorTempDayCourse(ctx, SetT, c, R(1), R(2), tables.Lv_BalansTemp(1, 0, c), tables.Lv_BalansTemp(1, 1, c),
                                MeanOut);
    }
    void store(float value) { project.building.Lv_MaxStoreEffekt = value; }
    float unitTemp(int p) { return float(GetPassiveTemp(ctx, p, c, MeanOut)); }
};

TEST_F(DayCourseTest, WithoutSystemThePartsFloatBetweenTheirLimits)
{
    h.Kr_Systemval(1) = 0;
    run();
    // 10 °C free temperature in the day part: held at the lowest allowed; the night part at its limit.
    EXPECT_EQ(R(1), 20);
    EXPECT_EQ(R(2), 20);
    EXPECT_EQ(trace(170), 1);
    EXPECT_EQ(trace(172), 2);
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, 0, c), 20);

    tables.Lv_PowerSet(1, 0, 1, c) = 30;  // 30 °C free: held at the set temperature
    run();
    EXPECT_EQ(R(1), 22);
    EXPECT_EQ(trace(170), 2);
    EXPECT_EQ(trace(172), 1);
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, 0, c), 22);
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, -1, c), 20);
    EXPECT_EQ(tables.Pv_ClassValue(c, 9), 22);
    EXPECT_EQ(tables.dayCourse.Pv_ClassValueText(9), QStringLiteral("T457"));
    EXPECT_TRUE(tables.complete);
}

TEST_F(DayCourseTest, AiringOnWarmDaysMovesTheDayPartTowardTheOutdoorTemperature)
{
    h.Kr_Systemval(1) = 0;
    tables.climateStep.Kv_MeanOutTemp(1, c) = 10;
    h.Lv_extrem(1, 0, 0) = 10;
    h.Lv_extrem(1, 0, 1) = 50;
    h.Lv_extrem(1, 0, 2) = 100;
    for (auto [mean, expected] : {std::pair{10.0f, 20.0f}, {12.0f, 19.0f}, {18.0f, 15.0f}, {25.0f, 10.0f}}) {
        MeanOut = mean;
        run();
        EXPECT_FLOAT_EQ(R(1), expected) << mean;
        EXPECT_EQ(R(2), 20);
    }
}

// Without storage (a figure below 1) nothing floats: a set temperature keeps each part at its lowest
// allowed temperature, here 20 °C by day and 16 °C at night, whatever the unit supplies; only without a
// set temperature does a part settle at what the unit holds.
TEST_F(DayCourseTest, WithoutStorageASetTemperatureKeepsEachPartAtItsLowestAllowedTemperature)
{
    h.Kr_Systemval(1) = 1;
    tables.Lv_InDoorTemp_Min(1, c, 2) = 16;
    store(0.5f);
    ASSERT_GT(unitTemp(1), 22);
    ASSERT_GT(unitTemp(2), 22);
    for (const float set : {21.0f, 22.0f, 28.0f}) {
        SetT = set;
        run();
        EXPECT_EQ(trace(181), 2) << set;
        EXPECT_EQ(R(1), 20) << set;
        EXPECT_EQ(R(2), 16) << set;
        EXPECT_EQ(tables.Lv_InDoorTempCase(1, 0, c), trace(178) == 2 ? 16 : 20) << set;
        EXPECT_EQ(trace(185), 0) << set;
        EXPECT_EQ(trace(187), 1) << set;
        EXPECT_EQ(trace(191), 1) << set;
    }
    SetT = 0;
    run();
    EXPECT_FLOAT_EQ(R(1), unitTemp(1));
    EXPECT_FLOAT_EQ(R(2), unitTemp(2));
    EXPECT_EQ(trace(185), 1);
    EXPECT_EQ(trace(189), 1);
}

TEST_F(DayCourseTest, WithVeryLargeStorageTheDayIsLevel)
{
    h.Kr_Systemval(1) = 1;
    store(30000000);
    run();
    EXPECT_EQ(trace(181), 1);
    EXPECT_FLOAT_EQ(R(1), unitTemp(1));  // the mean lies above the set temperature: the unit's day value
    EXPECT_EQ(R(2), R(1));
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, 0, c), 20);
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, -1, c), 20);
}

TEST_F(DayCourseTest, ThePresetHeavinessChoicesHaveAStorageFloor)
{
    h.Kr_Systemval(1) = 1;
    store(50000);
    project.kr.Lv_InternalMassMode = 1;
    run();
    EXPECT_EQ(tables.dayCourse.Lv_MaxStoreEffekt, 100000);
    EXPECT_EQ(trace(181), 3);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 50000);  // the project keeps its own figure
}

TEST_F(DayCourseTest, TheUnitHoldsTheSetTemperature)
{
    h.Kr_Systemval(1) = 1;
    SetT = 28;
    run();
    EXPECT_EQ(trace(181), 3);
    EXPECT_EQ(trace(194), 1);
    const float code = caseCode();
    EXPECT_TRUE(code >= 1 && code <= 4) << code;
    EXPECT_GE(R(1), 20);
    EXPECT_GE(R(2), 20);
    EXPECT_LE(R(1), 28);
    // The day's set-up periods are stored for the pattern view.
    EXPECT_EQ(tables.dayCourse.Pv_PatternPeriodNr(3, c) != 0, true);
}

TEST_F(DayCourseTest, TheUnitShortOfTheSetTemperatureGivesTheSameDayWhateverTheCellsHeld)
{
    // The night part's free temperature is the warmer: the pass works out the night slot, and the day
    // part still gets a result of its own.
    R(1) = 99;
    R(2) = 99;
    run();
    ASSERT_EQ(trace(194), 2);
    ASSERT_EQ(trace(206), 2);
    const float day = R(1);
    const float night = R(2);
    EXPECT_LT(day, 30);
    EXPECT_GE(day, 20);
    R(1) = -50;
    R(2) = -50;
    run();
    EXPECT_EQ(R(1), day);
    EXPECT_EQ(R(2), night);
    EXPECT_TRUE(tables.complete);
}

TEST_F(DayCourseTest, AnErrorIsShownAndMarksTheRunIncomplete)
{
    tables.envelopeLoss.Lv_InnerSurfaceArea = 0;
    run();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown().front().text.startsWith(QStringLiteral("T449\n")));
    EXPECT_EQ(prompt.shown().front().title, QStringLiteral("T450"));
    EXPECT_FALSE(tables.complete);
    EXPECT_TRUE(tables.incompleteReasons.contains(QStringLiteral("T%1").arg(DayCourseText::DayCourseIncomplete)));
}

TEST_F(DayCourseTest, WithoutStorageTheResultsLeaveByDayPartWhenThePeriodsAreSwapped)
{
    // A cold day-part supply and a warm night-part supply: only the day part's unit temperature lies
    // at or below the set temperature, so the night part is taken first. With the set temperature at
    // 21 °C each period rests at its lowest allowed temperature, and each result goes to its own day
    // part: kept in period order, the day part's cell would get the night's 18 °C and the night part's
    // cell the day's 20 °C.
    h.Kr_Systemval(1) = 1;
    store(0.5f);
    tables.Lv_SupplyAirTemp(1, 1, c) = 10;
    tables.Lv_SupplyAirTemp(1, 2, c) = 30;
    tables.Lv_InDoorTemp_Min(1, c, 2) = 18;
    SetT = 21;
    run();
    ASSERT_LT(unitTemp(1), SetT);
    ASSERT_GT(unitTemp(2), SetT);
    EXPECT_EQ(trace(178), 2);
    EXPECT_EQ(trace(181), 2);
    EXPECT_EQ(R(1), 20);
    EXPECT_EQ(R(2), 18);
    // The period-boundary cells hold the lower limit of the period taken first (the night's).
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, 0, c), 18);
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, -1, c), 18);
}

TEST_F(DayCourseTest, TheOrderOfThePeriodsFollowsTheUnitTemperatures)
{
    // Supply temperatures that give unit temperatures of about 10, 17.8 and 25.7 °C in the day part and
    // 10.4, 16.8 and 23.3 °C in the night part.
    h.Kr_Systemval(1) = 1;
    store(0.5f);
    SetT = 20;
    const struct {
        float day, night;
        int order;  // 1 as they come, 2 the night part first
    } cases[] = {
        {30, 10, 1},  // only the night's unit temperature at or below the set temperature: as they come
        {10, 30, 2},  // only the day's: the night part first
        {30, 30, 1},  // neither, the day's the warmer: as they come
    };
    for (const auto& k : cases) {
        tables.Lv_SupplyAirTemp(1, 1, c) = k.day;
        tables.Lv_SupplyAirTemp(1, 2, c) = k.night;
        run();
        EXPECT_EQ(trace(178), k.order) << k.day << " " << k.night;
    }
}

// The unit holds the set temperature in both parts (cold supply air), and the set temperature is the
// lowest allowed one of the day part: each day part rests at its own lower limit for the whole day, and
// the day starts and ends at the limit of the period that runs first. With a night limit of 21 °C above
// the day's 20 °C (a unit that follows the supply air) the night part runs first; the results still
// leave by day part, not in the order the periods ran.
TEST_F(DayCourseTest, ASetTemperatureAtTheLowestAllowedKeepsEachDayPartAtItsLimit)
{
    const struct {
        std::int16_t system;
        float nightLow;
        int order;    // trace 178: 1 as they come, 2 the night part first
        int swapped;  // trace 196: 1 swapped, 2 as they come
        float day, night, start;
    } cases[] = {
        {2, 18, 1, 2, 20, 18, 20},
        {4, 21, 2, 1, 20, 21, 21},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.system);
        h.Kr_Systemval(1) = k.system;
        store(200000);
        tables.Lv_SupplyAirTemp(1, 1, c) = 10;
        tables.Lv_SupplyAirTemp(1, 2, c) = 10;
        tables.Lv_InDoorTemp_Min(1, c, 1) = 20;
        tables.Lv_InDoorTemp_Min(1, c, 2) = k.nightLow;
        SetT = 20;
        ASSERT_LE(unitTemp(1), SetT);
        ASSERT_LE(unitTemp(2), SetT);
        run();
        ASSERT_EQ(trace(178), k.order);
        ASSERT_EQ(trace(194), 1);
        EXPECT_EQ(trace(195), 1);
        EXPECT_EQ(trace(196), k.swapped);
        EXPECT_EQ(caseCode(), 0);
        EXPECT_EQ(R(1), k.day);
        EXPECT_EQ(R(2), k.night);
        EXPECT_EQ(tables.Lv_InDoorTempCase(1, 0, c), k.start);
        EXPECT_EQ(tables.Lv_InDoorTempCase(1, -1, c), k.start);
    }
}

}  // namespace
}  // namespace kr7::hvac
