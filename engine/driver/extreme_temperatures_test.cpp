#include "engine/driver/extreme_temperatures.h"

#include "engine/driver/run_tables.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A small year: day-part hours 50 at 10 °C, 150 at 5 °C and 3450 at 0 °C (damped), 3650 in all; night
// hours 110 at 5 °C and 5000 at 0 °C, 5110 in all, so no scaling blurs the counts. The real outdoor
// temperature has 40 day hours at 15 °C, 60 at 10 °C and 3550 at 0 °C; 10 night hours at 10 °C and 5100 at
// 0 °C. The weekday's indoor temperature is 20 °C + class/10, the holiday's one kelvin lower.
struct Extremes : ::testing::Test {
    RunTables t;

    void SetUp() override
    {
        auto& c = t.climateStep;
        c.Kv_FikHours(1, 20) = 50, c.Kv_FikHours(1, 10) = 150, c.Kv_FikHours(1, 0) = 3450;
        c.Kv_FikHours(2, 10) = 110, c.Kv_FikHours(2, 0) = 5000;
        c.Kv_FikHoursTotal(1) = 3650, c.Kv_FikHoursTotal(2) = 5110;
        c.Kv_MaxTempFik(1) = 10, c.Kv_MinTempFik(1) = 0;
        c.Kv_MaxTempFik(2) = 5, c.Kv_MinTempFik(2) = 0;
        t.Kv_MaxTempClass(1) = 20, t.Kv_MinTempClass(1) = 0;
        t.Kv_MaxTempClass(2) = 10, t.Kv_MinTempClass(2) = 0;
        c.Kv_ClimateHours(1, 1, 30) = 40, c.Kv_ClimateHours(1, 1, 20) = 60, c.Kv_ClimateHours(1, 1, 0) = 3550;
        c.Kv_ClimateHours(2, 1, 20) = 10, c.Kv_ClimateHours(2, 1, 0) = 5100;
        c.Kv_MaxTempClassReal(1) = 30, c.Kv_MinTempClassReal(1) = 0;
        c.Kv_MaxTempClassReal(2) = 20, c.Kv_MinTempClassReal(2) = 0;
        c.Kv_MaxTempReal(1) = 15, c.Kv_MinTempReal(1) = 0;
        c.Kv_MaxTempReal(2) = 10, c.Kv_MinTempReal(2) = 0;
        for (int dp = 1; dp <= 2; ++dp)
            for (int k = -100; k <= 100; ++k) {
                t.Lv_InDoorTempFreq(1, -dp, k) = 20 + k / 10.0f;
                t.Lv_InDoorTempFreq(2, -dp, k) = 19 + k / 10.0f;
            }
    }
    ExtremeValues compute(ExtremeKind kind, ExtremeMode mode, std::array<double, 5> limits, bool apart = false)
    {
        ExtremeRequest r{kind, mode, limits, 1, apart};
        auto v = ComputeExtremeValues(t, r);
        EXPECT_TRUE(v.has_value());
        return v.value_or(ExtremeValues{});
    }
};

TEST_F(Extremes, LevelModeCountsTheHoursAtOrAboveEachOutdoorTemperature)
{
    const auto v = compute(ExtremeKind::Outdoor, ExtremeMode::Level, {10, 5, 0, 20, -50});
    // Day: 40 + 60 hours at 10 °C and above, nothing more down to 5 °C, all 3650 at 0 °C; above the
    // highest temperature nothing, below the lowest everything.
    EXPECT_EQ(v.day, (std::array<double, 5>{100, 100, 3650, 0, 3650}));
    EXPECT_EQ(v.night, (std::array<double, 5>{10, 10, 5110, 0, 5110}));
    EXPECT_EQ(v.dayHighLow, (std::array<double, 2>{15, 0}));
    EXPECT_EQ(v.nightHighLow, (std::array<double, 2>{10, 0}));
    EXPECT_FALSE(v.perDayType);
}

TEST_F(Extremes, IndoorHoursAreSplitByDayTypeWhenTheDayTypesAreApart)
{
    const auto v = compute(ExtremeKind::Indoor, ExtremeMode::Level, {22, 21, 40, 19, 18}, true);
    ASSERT_TRUE(v.perDayType);
    // Weekday day part: 22 °C at 10 °C outdoors (50 h), 21 °C down to 5 °C (200 h); as weekday hours
    // Int(50 × 2607 / 3650 + 0.4) = 36 and Int(200 × 2607 / 3650 + 0.4) = 143.
    EXPECT_EQ(v.dayWeekday[0], 36);
    EXPECT_EQ(v.dayWeekday[1], 143);
    // The holiday is one kelvin cooler: 22 °C is never reached, 21 °C in the top 50 h: Int(14.29 + 0.4).
    EXPECT_EQ(v.dayHoliday[0], 0);
    EXPECT_EQ(v.dayHoliday[1], 14);
    EXPECT_EQ(v.day[1], 143 + 14);
    EXPECT_EQ(v.day[2], 0);
    // 19 °C and 18 °C are reached at every class: the whole day-type hours.
    EXPECT_EQ(v.nightWeekday[3], 3650);
    EXPECT_EQ(v.nightHoliday[4], 1460);
    EXPECT_EQ(v.night[4], 3650 + 1460);
    // The extremes are the weekday's indoor temperature at the highest and lowest damped class.
    EXPECT_EQ(v.dayHighLow, (std::array<double, 2>{22, 20}));
}

TEST_F(Extremes, OneSetOfSettingsCountsTheCalculatedDayTypeForTheWholeYear)
{
    const auto v = compute(ExtremeKind::Indoor, ExtremeMode::Level, {22, 21, 40, 19, 18});
    EXPECT_FALSE(v.perDayType);
    EXPECT_EQ(v.day, (std::array<double, 5>{50, 200, 0, 3650, 3650}));
    EXPECT_EQ(v.night[3], 5110);
}

TEST_F(Extremes, TimeModeFindsTheLevelReachedDuringTheGivenHours)
{
    // The year has 8760 hours, so the limits are the table's own hours; 10000 h counts as 8760.
    const auto v = compute(ExtremeKind::Outdoor, ExtremeMode::Time, {0, 50, 100, 10000, 3650});
    // 0 h keeps the highest temperature; 50 h hold the 40 h at 15 °C and the empty classes below down to
    // 10.5 °C; 100 h reach 10 °C and the empty classes down to 0.5 °C; the whole day part 0 °C.
    const std::array<double, 5> day{15, 10.5, 0.5, 0, 0}, night{10, 0.5, 0.5, 0, 0.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(v.day[i], day[i], 1e-9) << i;
        EXPECT_NEAR(v.night[i], night[i], 1e-9) << i;
    }
    const auto indoor = compute(ExtremeKind::Indoor, ExtremeMode::Time, {0, 50, 200, 8760, 1}, true);
    // The warmer day type, the weekday, gives the level: 22 °C at the top, 21.1 °C at the lowest class
    // within 50 h, 20.1 °C within 200 h, 20 °C over the whole day part.
    const std::array<double, 5> warm{22, 21.1, 20.1, 20, 22};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(indoor.day[i], warm[i], 1e-6) << i;
}

TEST_F(Extremes, LevelsAreShownWithOneDecimalRoundedDown)
{
    t.climateStep.Kv_MinTempReal(1) = -12.35f;
    t.climateStep.Kv_MaxTempReal(1) = 15.38f;
    const auto v = compute(ExtremeKind::Outdoor, ExtremeMode::Level, {0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(v.dayHighLow[0], 15.3);
    EXPECT_DOUBLE_EQ(v.dayHighLow[1], -12.4);
}

TEST_F(Extremes, NoCalculationGivesNothingInsteadOfADivisionByZero)
{
    RunTables empty;
    EXPECT_FALSE(HasExtremeHours(empty));
    EXPECT_FALSE(ComputeExtremeValues(empty, ExtremeRequest{}).has_value());
    // A level beyond any class is not counted either.
    ExtremeRequest huge{ExtremeKind::Outdoor, ExtremeMode::Level, {1e30, 0, 0, 0, 0}, 1, false};
    EXPECT_FALSE(ComputeExtremeValues(t, huge).has_value());
}

TEST_F(Extremes, HoursAboveAnIndoorTemperatureAreAddedBeforeTheyAreRounded)
{
    // Weekday day part: 22 °C at 50 h, 21 °C at 150 h, 20 °C at 3450 h. A temperature equal to the
    // limit does not count.
    EXPECT_EQ(SetHr(t, 1, 21, 1), 50);
    EXPECT_EQ(SetHr(t, 1, 20.5f, 1), 200);
    EXPECT_EQ(SetHr(t, 1, 25, 1), 0);
    // Three classes of half an hour are one and a half hours: 2 h, not 0 h.
    auto& h = t.climateStep.Kv_FikHours;
    h(1, 20) = h(1, 10) = h(1, 0) = 0.5f;
    EXPECT_EQ(SetHr(t, 1, 0, 1), 2);
    // A day type's share of the week: 7 h give 5 weekday and 2 holiday hours, 10 h give 7 and 3.
    h(1, 20) = 7, h(1, 10) = h(1, 0) = 0;
    EXPECT_EQ(SetHr(t, 1, 0, 1, 0), 5);
    EXPECT_EQ(SetHr(t, 1, 0, 1, 1), 2);
    h(1, 20) = 10;
    EXPECT_EQ(SetHr(t, 1, 0, 1, 0), 7);
    EXPECT_EQ(SetHr(t, 1, 0, 1, 1), 3);
}

TEST(ExtremeChart, TheHourAxisFollowsTheLargestTotal)
{
    const struct {
        double top, YS, major, minor;
    } cases[] = {{1, 100, 10, 1},          {100, 100, 10, 1},      {101, 200, 20, 10},
                 {500, 500, 100, 50},      {1000, 1000, 100, 50},  {2000, 2000, 200, 100},
                 {5000, 5000, 1000, 500},  {5001, 10000, 1000, 500}};
    for (const auto& c : cases) {
        const auto s = ExtremeChartScaleFor(c.top);
        EXPECT_EQ(s.YS, c.YS) << c.top;
        EXPECT_EQ(s.major, c.major) << c.top;
        EXPECT_EQ(s.minor, c.minor) << c.top;
    }
}

}  // namespace
}  // namespace kr7
