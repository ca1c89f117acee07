#include "engine/driver/power_duration.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Results of a calculation held by the test: powers, class hours and month shares, all zero at first.
struct DurationResults {
    Array<float, 4> heat{{1, 2}, {0, 3}, {1, 2}, {-100, 100}};
    Array<float, 4> cool{{1, 2}, {0, 1}, {1, 2}, {-100, 100}};
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    Array<float, 3> share{{0, 2}, {0, 12}, {-100, 101}};
    PowerDurationInputs in() const { return {&heat, &cool, &hours, &share, twoDayTypes, area}; }
    void setHours(int t, float day, float night)
    {
        hours(1, t) = day;
        hours(2, t) = night;
        hours(0, t) = day + night;
    }
    bool twoDayTypes = false;
    float area = 600;  // m² of floor
};

TEST(PowerDuration, TheWholeDayTakesTheLargerPartAndKilowattsCountTheWholeFloor)
{
    DurationResults r;
    // Class 0: radiators 10 W/m² by day (secondary 4 + building 6), 4 W/m² by night.
    r.heat(1, 2, 1, 0) = 4;
    r.heat(1, 3, 1, 0) = 6;
    r.heat(1, 3, 2, 0) = 4;
    r.heat(1, 1, 2, 0) = 1;  // ventilation air at night
    PowerDuration d;
    PowerDurationSelection s;
    struct Case {
        std::int16_t day, unit;
        float radiators, air;
    };
    for (const Case c : {Case{0, 0, 10, 1}, Case{1, 0, 10, 0}, Case{2, 0, 4, 1}, Case{0, 1, 6, 0.6f}}) {
        SCOPED_TRACE(::testing::Message() << c.day << " " << c.unit);
        s.DayPeriod = c.day;
        s.SortToShow = c.unit;
        d.SetPrimP(r.in(), s);
        EXPECT_FLOAT_EQ(d.KindPower(0, 1), c.radiators);
        EXPECT_FLOAT_EQ(d.KindPower(0, 2), c.air);
        EXPECT_FLOAT_EQ(d.KindPower(0, 3), 0);  // local heaters: nothing calculates them
        EXPECT_FLOAT_EQ(d.TotalPower(0), c.radiators + c.air);
    }
}

// kW for the whole building = W/m² of floor × the floor area / 1000, heating and cooling alike, at two
// floor areas: 600 m² and 2400 m².
TEST(PowerDuration, KilowattsAreTheFloorPowerTimesTheFloorArea)
{
    DurationResults r;
    r.heat(1, 2, 1, 4) = 7.5f;  // radiators, 7.5 W/m²
    r.heat(1, 1, 1, 4) = 2.5f;  // ventilation air, 2.5 W/m²
    r.cool(1, 0, 1, 60) = 3;    // ventilation air cooling, 3 W/m²
    r.cool(1, 1, 1, 60) = 5;    // water circuit, 5 W/m²
    struct Case {
        float area;
        std::int16_t type;
        int t;
        float kw;  // by hand
    };
    for (const Case c : {Case{600, 0, 4, 6.0f}, Case{2400, 0, 4, 24.0f}, Case{600, 3, 60, 4.8f}, Case{2400, 3, 60, 19.2f}}) {
        SCOPED_TRACE(::testing::Message() << c.area << " m², type " << c.type);
        r.area = c.area;
        PowerDuration d;
        PowerDurationSelection s;
        s.TypeOfPower = c.type;
        s.DayPeriod = 1;
        s.SortToShow = 0;
        d.SetPrimP(r.in(), s);
        const float perM2 = d.TotalPower(c.t);
        s.SortToShow = 1;
        d.SetPrimP(r.in(), s);
        EXPECT_FLOAT_EQ(d.TotalPower(c.t), c.kw);
        EXPECT_FLOAT_EQ(d.TotalPower(c.t) / (perM2 * c.area / 1000), 1);
    }
}

TEST(PowerDuration, AllDaysIsTheWeekdayWithoutAHolidayCalculationAndTheLargerWithOne)
{
    DurationResults r;
    r.cool(1, 0, 1, 20) = 3;  // weekday
    r.cool(2, 0, 1, 20) = 8;  // holiday
    r.cool(2, 1, 1, 20) = 2;  // holiday water circuit
    PowerDuration d;
    PowerDurationSelection s;
    s.TypeOfPower = 2;
    s.DayPeriod = 1;
    d.SetPrimP(r.in(), s);
    EXPECT_FLOAT_EQ(d.TotalPower(20), 3);
    r.twoDayTypes = true;
    d.SetPrimP(r.in(), s);
    EXPECT_FLOAT_EQ(d.KindPower(20, 1), 8);
    EXPECT_FLOAT_EQ(d.TotalPower(20), 10);
    s.WeekPeriod = 1;
    d.SetPrimP(r.in(), s);
    EXPECT_FLOAT_EQ(d.TotalPower(20), 3);
    // The specified type stacks the kinds and has the same total.
    s.WeekPeriod = 2;
    s.TypeOfPower = 3;
    d.SetPrimP(r.in(), s);
    EXPECT_FLOAT_EQ(d.StackedPower(20, 1), 10);
    EXPECT_FLOAT_EQ(d.StackedPower(20, 2), 2);
    EXPECT_FLOAT_EQ(d.StackedPower(20, 3), 0);
    EXPECT_FLOAT_EQ(d.TotalPower(20), 10);
}

TEST(PowerDuration, HoursFollowThePartOfTheYear)
{
    DurationResults r;
    r.setHours(-10, 40, 60);
    r.share(0, 1, -10) = 0.25f;
    r.share(0, 2, -10) = 0.75f;
    PowerDuration d;
    PowerDurationSelection s;
    EXPECT_FLOAT_EQ(d.PeriodHours(r.in(), s, -10), 100);
    s.DayPeriod = 2;
    EXPECT_FLOAT_EQ(d.PeriodHours(r.in(), s, -10), 60);
    s.YearPeriod = 1;
    EXPECT_FLOAT_EQ(d.PeriodHours(r.in(), s, -10), 15);
    // The own part of the year: half of January's day hours, whatever part of the day is chosen.
    s.YearPeriod = PowerDurationOwnPartOfYear;
    for (int m = 1; m <= 12; ++m)
        d.MonthPercent[std::size_t(m)] = {0, 0};
    d.MonthPercent[1] = {50, 0};
    for (std::int16_t part : {0, 1, 2}) {
        s.DayPeriod = part;
        EXPECT_FLOAT_EQ(d.PeriodHours(r.in(), s, -10), 0.25f * 40 / 2) << part;
    }
    // With every month at 100 % the own part is the year.
    for (int m = 1; m <= 12; ++m)
        d.MonthPercent[std::size_t(m)] = {100, 100};
    EXPECT_FLOAT_EQ(d.PeriodHours(r.in(), s, -10), 100);
}

TEST(PowerDuration, OnlyPositivePowersArePlacedAndTiesGoToTheLowerClass)
{
    DurationResults r;
    const std::pair<int, float> powers[] = {{-30, 5}, {-20, 9}, {-10, 5}, {0, 0}, {10, -2}, {100, 7}};
    for (auto [t, p] : powers) {
        r.heat(1, 3, 1, t) = p;
        r.setHours(t, 10, 0);
    }
    r.setHours(100, 0, 0);  // a class without hours is placed but gives no table row
    PowerDuration d;
    PowerDurationSelection s;
    s.DayPeriod = 1;
    d.SetPrimP(r.in(), s);
    EXPECT_EQ(d.ClassesByPower(false), (std::vector<int>{-30, -10, 100, -20}));
    EXPECT_EQ(d.ClassesByPower(true), (std::vector<int>{-20, 100, -30, -10}));
    const std::vector<PowerDurationRow> rows = d.Table(r.in(), s);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].t, -20);
    EXPECT_FLOAT_EQ(rows[0].cumulativeHours, 10);
    EXPECT_EQ(rows[2].t, -10);
    EXPECT_FLOAT_EQ(rows[2].cumulativeHours, 30);
    EXPECT_FLOAT_EQ(rows[2].hours, 10);
    EXPECT_DOUBLE_EQ(rows[2].temperature, -5.0);
    EXPECT_FLOAT_EQ(rows[0].kinds[0], 9);
    EXPECT_FLOAT_EQ(rows[0].total, 9);
}

TEST(PowerDuration, EveryClassOfASelectionCanBePlaced)
{
    // All 201 classes with a power: none is left out of the curve or the table.
    DurationResults r;
    for (int t = -100; t <= 100; ++t) {
        r.heat(1, 3, 1, t) = float(101 - t);
        r.setHours(t, 1, 0);
    }
    PowerDuration d;
    PowerDurationSelection s;
    s.DayPeriod = 1;
    d.SetPrimP(r.in(), s);
    EXPECT_EQ(d.ClassesByPower(false).size(), 201u);
    const std::vector<PowerDurationRow> rows = d.Table(r.in(), s);
    ASSERT_EQ(rows.size(), 201u);
    EXPECT_FLOAT_EQ(rows.back().cumulativeHours, 201);
    EXPECT_EQ(rows.front().t, -100);
}

}  // namespace
}  // namespace kr7
