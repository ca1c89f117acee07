#include "model/climate/own_climate.h"

#include "model/climate/climate_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

int partTotal(const ClimateTables& t, int d, int series = 1)
{
    int s = 0;
    for (int c = -100; c <= 100; ++c)
        s += t.Kv_ClassHours(d, series, c);
    return s;
}

TEST(ClimateGenerator, JanuaryOfTheStandardClimate)
{
    ClimateTables t;
    ClimateGenerator g;
    g.MonthValues(1, 1) = -10;
    g.MonthValues(3, 1) = 4;
    g.Distribute(t, -10.0f, 4.0f, 310, 1, 0, 1, false);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, -20), 45);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, -21), 43);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, -19), 43);
    for (int c = -100; c <= 100; ++c) {
        if (c < -28 || c > -12) {
            EXPECT_EQ(t.Kv_ClassHours(1, 1, c), 0) << c;
        }
    }
    // Each class rounds on its own.
    EXPECT_EQ(partTotal(t, 1), 309);
    // The smoothed series get the same hours.
    for (int p = 2; p <= 5; ++p)
        EXPECT_EQ(partTotal(t, 1, p), 309);
}

TEST(ClimateGenerator, MeansGoToTheClassOfTheMeanHalvesToEven)
{
    struct Case {
        float mean;
        int cls;
    } cases[] = {{0.25f, 0}, {0.75f, 2}, {-0.25f, 0}, {10.0f, 20}, {80.0f, 100}};
    for (const Case& c : cases) {
        ClimateTables t;
        ClimateGenerator::MeanOnly(t, c.mean, 310, 1);
        EXPECT_EQ(t.Kv_ClassHours(1, 1, c.cls), 310) << c.mean;
    }
}

TEST(ClimateGenerator, TheStandardClimateFillsTheYearForEveryMethod)
{
    for (int m : {0, 1, 2, 3}) {
        ClimateTables t;
        ClimateGenerator g;
        for (int month = 1; month <= 12; ++month) {
            const StandardMonth& s = StandardMonthClimate[std::size_t(month - 1)];
            g.MonthValues(1, month) = QString::fromLatin1(s.dayMean).toFloat();
            g.MonthValues(2, month) = QString::fromLatin1(s.nightMean).toFloat();
            g.MonthValues(3, month) = QString::fromLatin1(s.spread).toFloat();
            g.MonthValues(4, month) = 2;
        }
        const GeneratedExtremes e = g.Generate(t, GenerationMethod(m));
        // Every method, maxima and minima included, gives the year its hours (within rounding).
        EXPECT_NEAR(e.dayTotal, 3650, 40) << m;
        EXPECT_NEAR(e.nightTotal, 5110, 60) << m;
        EXPECT_EQ(t.Kv_DurationCurves(0, 0), e.highestDay);
        EXPECT_EQ(t.Kv_DurationCurves(3, 40), e.lowestNight);
        EXPECT_LE(e.low, -30.0f);
        EXPECT_GE(e.high, 30.0f);
    }
}

// The boxes take any temperature a Single holds. A mean far beyond the table puts its hours into the
// end class on its side, and a band reaching far beyond it gives its hours to the classes it covers: a
// month of 1e15 °C with a spread of 4 (where a step of 0.01 °C no longer moves the sample) and a spread
// of 10^9 °C (10^11 samples) are worked out at once.
TEST(ClimateGenerator, TemperaturesFarBeyondTheTableKeepTheirHoursOnTheirSide)
{
    struct Case {
        float mean, spread;
        int cls;  // the class that takes all the hours
    } cases[] = {{3e38f, 0, 100}, {-3e38f, 0, -100}, {1e10f, 0, 100}, {1e15f, 4, 100}, {-1e15f, 4, -100},
                 {3.4e38f, 3.4e38f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mean);
        ClimateTables t;
        ClimateGenerator g;
        if (c.spread == 0)
            ClimateGenerator::MeanOnly(t, c.mean, 310, 1);
        else
            g.Distribute(t, c.mean, c.spread, 310, 1, 0, 1, false);
        EXPECT_EQ(t.Kv_ClassHours(1, 1, c.cls), 310);
        EXPECT_EQ(partTotal(t, 1), 310);
    }
    // A band of 10^9 °C around 0 covers the whole table evenly: 310 hours over 201 classes, 1.54 a class,
    // each rounded on its own to 2.
    ClimateTables t;
    ClimateGenerator g;
    g.Distribute(t, 0.0f, 1e9f, 310, 1, 0, 1, false);
    for (int cls = -100; cls <= 100; ++cls)
        EXPECT_EQ(t.Kv_ClassHours(1, 1, cls), 2) << cls;
    // A band whose lower end is beyond what a Single holds ends at 0 °C: its hours lie at or below 0 °C.
    ClimateTables below;
    g.Distribute(below, -3.4e38f, 3.4e38f, 310, 1, 0, 1, false);
    for (int cls = 1; cls <= 100; ++cls)
        EXPECT_EQ(below.Kv_ClassHours(1, 1, cls), 0) << cls;
    EXPECT_NEAR(partTotal(below, 1), 310, 20);
}

TEST(ClimateGenerator, ZeroSpreadPutsTheMonthAtItsMeans)
{
    ClimateTables t;
    ClimateGenerator g;
    for (int m = 1; m <= 12; ++m) {
        g.MonthValues(1, m) = 5;
        g.MonthValues(2, m) = -5;
        g.MonthValues(3, m) = 0;
    }
    g.Generate(t, GenerationMethod::OneSpread);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, 10), 3650);
    EXPECT_EQ(t.Kv_ClassHours(2, 1, -10), 5110);
}

TEST(ClimateGenerator, SimpleDescriptionBothWays)
{
    ClimateTables t;
    ClimateGenerator g;
    ClimateGenerator::Simple v;
    v.dayMin = 5;
    v.dayMax = 15;
    v.nightMin = -1;
    v.nightMax = 1;
    g.GenerateSimple(t, v, true);
    EXPECT_FLOAT_EQ(v.dayMean, 10.0f);
    EXPECT_FLOAT_EQ(v.daySpread, 5.0f);
    for (int c = -100; c <= 100; ++c) {
        if (t.Kv_ClassHours(1, 1, c) > 0) {
            EXPECT_TRUE(c >= 10 && c <= 30) << c;
        }
    }
    EXPECT_NEAR(partTotal(t, 1), 3650, 10);
    EXPECT_FLOAT_EQ(g.MonthValues(1, 1), 10.0f);

    ClimateTables empty;
    ClimateGenerator::Simple design;  // all 0, hours 3650 and 5110
    g.GenerateSimple(empty, design, false);
    EXPECT_EQ(empty.Kv_ClassHours(1, 1, 0), 3650);
    EXPECT_EQ(empty.Kv_ClassHours(2, 1, 0), 5110);
    EXPECT_FLOAT_EQ(design.dayMax, 0.0f);
}

TEST(ClimateGenerator, EmptyPartsKeepOpenExtremes)
{
    ClimateTables t;
    const GeneratedExtremes e = ClimateGenerator::Extremes(t);
    EXPECT_EQ(e.highestDay, -999.0f);
    EXPECT_EQ(e.lowestNight, 999.0f);
    EXPECT_EQ(e.low, -30.0f);
    EXPECT_EQ(e.high, 30.0f);
}

// A climate as read: a broad day and night distribution around 6 °C.
ClimateTables readClimate()
{
    ClimateTables t;
    for (int c = -40; c <= 60; ++c) {
        const auto h = std::int16_t(std::lround(90.0 * std::exp(-std::pow((c - 12) / 25.0, 2))));
        for (int s = 1; s <= 5; ++s) {
            t.Kv_ClassHoursCopy(1, s, c) = h;
            t.Kv_ClassHoursCopy(2, s, c) = std::int16_t(h + h / 3);
        }
    }
    t.Kv_ClassHours = t.Kv_ClassHoursCopy;
    for (int v = 0; v <= 3; ++v)
        for (int r = 0; r <= 40; ++r)
            t.Kv_DurationCurvesCopy(v, r) = float(v * 10 - 15);
    t.Kv_DurationCurves = t.Kv_DurationCurvesCopy;
    return t;
}

TEST(ChangeMeanTemperature, ShiftsByWholeClassesThenCorrectsTheMean)
{
    struct Case {
        float dT;
        int wholeClasses;
    } cases[] = {{1.0f, 2}, {0.25f, 0}, {0.75f, 2}, {-2.0f, -4}, {3.3f, 7}, {0.05f, 0}, {-0.05f, 0}};
    for (const Case& c : cases) {
        ClimateTables t = readClimate();
        const float mean = MeanOfHours(t.Kv_ClassHoursCopy);
        ASSERT_EQ(ChangeMeanTemperature(t, mean, c.dT), MeanChangeOutcome::Changed);
        // The class shift: the coldest hours of the climate as read (class -40) move by whole classes.
        EXPECT_EQ(t.Kv_ClassHours(1, 1, -40 + c.wholeClasses), t.Kv_ClassHoursCopy(1, 1, -40)) << c.dT;
        // Each class's share of the correction in whole hours, what its rounding leaves carried on: a
        // change of 0.05 °C, whose amounts stay below half an hour in every class, still moves the mean.
        EXPECT_NEAR(MeanOfHours(t.Kv_ClassHours), mean + c.dT, 0.003) << c.dT;
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(2, 5), -15.0f + 20.0f + c.dT);
        EXPECT_FLOAT_EQ(t.Kv_ClimateAdjust(0), c.dT);
        for (int k = -100; k <= 100; ++k)
            EXPECT_GE(t.Kv_ClassHours(2, 3, k), 0);
    }
}

// The classes a shift empties hold no hours: a climate with hours in the table's coldest class, moved one
// degree warmer, keeps its year's hours. Repeating that end class into the emptied classes (5 hours into
// classes -100 and -99 each) would make hours the climate never had.
TEST(ChangeMeanTemperature, TheClassesAShiftEmptiesHoldNoHours)
{
    ClimateTables t = readClimate();
    for (int s = 1; s <= 5; ++s) {
        t.Kv_ClassHoursCopy(1, s, -100) = 5;
        t.Kv_ClassHoursCopy(2, s, -100) = 5;
    }
    t.Kv_ClassHours = t.Kv_ClassHoursCopy;
    auto total = [](const Array<std::int16_t, 3>& h, int d) {
        int n = 0;
        for (int c = -100; c <= 100; ++c)
            n += h(d, 1, c);
        return n;
    };
    const int before = total(t.Kv_ClassHoursCopy, 1);
    const float mean = MeanOfHours(t.Kv_ClassHoursCopy);
    ASSERT_EQ(ChangeMeanTemperature(t, mean, 1.0f), MeanChangeOutcome::Changed);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, -100), 0);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, -99), 0);
    EXPECT_EQ(t.Kv_ClassHours(1, 1, -98), 5);
    EXPECT_NEAR(total(t.Kv_ClassHours, 1), before, 2);
}

TEST(ChangeMeanTemperature, ChangesStartFromTheClimateAsReadAndZeroRestores)
{
    ClimateTables t = readClimate();
    const float mean = MeanOfHours(t.Kv_ClassHoursCopy);
    ChangeMeanTemperature(t, mean, 1.0f);
    ChangeMeanTemperature(t, mean, 1.0f);
    EXPECT_NEAR(MeanOfHours(t.Kv_ClassHours), mean + 1.0f, 0.03);
    EXPECT_EQ(ChangeMeanTemperature(t, mean, 0.0f), MeanChangeOutcome::Restored);
    EXPECT_EQ(t.Kv_ClassHours, t.Kv_ClassHoursCopy);
    EXPECT_EQ(t.Kv_DurationCurves, t.Kv_DurationCurvesCopy);
    EXPECT_EQ(t.Kv_ClimateAdjust(0), 0.0f);
}

TEST(ChangeMeanTemperature, RefusesChangesThatLeaveTheTable)
{
    // Hours from -20 °C to 30 °C: the table ends at -50 and 50 °C.
    struct Case {
        float dT;
        MeanChangeOutcome outcome;
    } cases[] = {{20.0f, MeanChangeOutcome::Changed},
                 {20.5f, MeanChangeOutcome::TooHigh},
                 {-30.0f, MeanChangeOutcome::Changed},
                 {-30.5f, MeanChangeOutcome::TooLow},
                 // Changes of any size a Single holds: the message says which way the climate left the table.
                 {1e30f, MeanChangeOutcome::TooHigh},
                 {3.4e38f, MeanChangeOutcome::TooHigh},
                 {-1e30f, MeanChangeOutcome::TooLow},
                 {-3.4e38f, MeanChangeOutcome::TooLow}};
    for (const Case& c : cases) {
        ClimateTables t = readClimate();
        const ClimateTables before = t;
        EXPECT_EQ(ChangeMeanTemperature(t, 6.0f, c.dT), c.outcome) << c.dT;
        if (c.outcome != MeanChangeOutcome::Changed) {
            EXPECT_EQ(t.Kv_ClassHours, before.Kv_ClassHours);
            EXPECT_EQ(t.Kv_ClimateAdjust(0), 0.0f);
        }
    }
    ClimateTables empty;
    EXPECT_EQ(ChangeMeanTemperature(empty, 0.0f, 1.0f), MeanChangeOutcome::TooHigh);
}

TEST(UserLevels, OneLevelPutsThePartIntoOneClassAndItsExtremesInDegrees)
{
    struct Case {
        float T;
        int cls;
    } cases[] = {{10.0f, 20}, {10.5f, 21}, {10.25f, 20}, {10.75f, 22}};
    for (const Case& c : cases) {
        ClimateTables t = readClimate();
        SetOneLevel(t, 1, CurveKind::Fictitious, c.T);
        for (int s = 2; s <= 5; ++s) {
            EXPECT_EQ(t.Kv_ClassHours(1, s, c.cls), 3650);
            EXPECT_EQ(partTotal(t, 1, s), 3650);
        }
        // The extremes are °C, not classes.
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(0, 7), c.T);
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(2, 40), c.T);
        // The real series, the night part and the night extremes stay.
        EXPECT_EQ(t.Kv_ClassHours(1, 1, -40), t.Kv_ClassHoursCopy(1, 1, -40));
        EXPECT_EQ(t.Kv_ClassHours(2, 2, -40), t.Kv_ClassHoursCopy(2, 2, -40));
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(1, 0), -5.0f);
    }
    ClimateTables t = readClimate();
    SetOneLevel(t, 2, CurveKind::Real, 10.0f);
    EXPECT_EQ(t.Kv_ClassHours(2, 1, 20), 5110);
    EXPECT_EQ(t.Kv_DurationCurves, t.Kv_DurationCurvesCopy);
    const DurationCurve curve = DurationCurveOf(t, 2, CurveKind::Real);
    EXPECT_EQ(curve.lowest, 20);
    EXPECT_EQ(curve.highest, 20);
    EXPECT_FLOAT_EQ(curve.share(19), 0.0f);
    EXPECT_FLOAT_EQ(curve.share(20), 100.0f);
}

TEST(UserLevels, LowerLimitMovesTheColdHoursUpAndKeepsTheTotal)
{
    ClimateTables t = readClimate();
    const int before = partTotal(t, 1, 1);
    const DurationCurve old = DurationCurveOf(t, 1, CurveKind::Real);
    SetLowerLimit(t, 1, CurveKind::Real, -5.0f);
    EXPECT_EQ(partTotal(t, 1, 1), before);
    for (int k = -100; k < -10; ++k)
        EXPECT_EQ(t.Kv_ClassHours(1, 1, k), 0);
    const DurationCurve now = DurationCurveOf(t, 1, CurveKind::Real);
    EXPECT_EQ(now.lowest, -10);
    for (int k = -10; k <= 100; ++k)
        EXPECT_FLOAT_EQ(now.share(k), old.share(k)) << k;
    EXPECT_EQ(t.Kv_DurationCurves, t.Kv_DurationCurvesCopy);

    SetLowerLimit(t, 2, CurveKind::Fictitious, -5.0f);
    EXPECT_FLOAT_EQ(t.Kv_DurationCurves(3, 12), -5.0f);
    EXPECT_FLOAT_EQ(t.Kv_DurationCurves(1, 12), -5.0f);  // the highest night value stays as read
}

}  // namespace
}  // namespace kr7
