#include "engine/driver/climate_step.h"

#include "engine/driver/driver.h"
#include "engine/driver/calc_rig_test.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/adress.h"
#include "core/testing/scripted_prompt.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kr7 {
namespace {

struct ClimateStepTest : ::testing::Test, CalcRig<NumberTexts> {
    ClimateStepTables& t = tables.climateStep;

    void SetUp() override { ctx.locale = QLocale::c(); }

    // A roof of 100 m² and nothing else: the heaviness value is the roof's.
    void roofOnly(float heaviness)
    {
        project.building.Kr_Roof(0) = 100;
        project.building.Kr_Roof(1) = heaviness;
    }
    // So heavy that the step takes the climate's most smoothed column (5) as it is, without a message.
    void veryHeavy() { roofOnly(0.001f); }
    // The same hours in the hourly column (1) and the most smoothed one (5) of a part.
    void hours(int p, int k, std::int16_t h, int column = 0)
    {
        if (column == 0 || column == 1)
            climate.Kv_ClassHours(p, 1, k) = h;
        if (column == 0 || column == 5)
            climate.Kv_ClassHours(p, 5, k) = h;
    }
    void run() { CalcFikClimate(ctx); }
    QStringList messages() const { return prompt.messages(); }
};

TEST(HeavinessGroupOf, BoundsBelongToTheLighterGroupAndRowsInterpolate)
{
    struct Case {
        double x;
        std::int16_t j, q0, q1;
    };
    const std::vector<Case> cases = {
        {0.25, 0, 0, 0},
        {0.2, 1, 0, 0},
        {0.1, 1, 0, 7},
        {std::nextafter(0.069, 1.0), 1, 0, 9},
        {0.069, 2, 10, 10},
        {0.05, 2, 10, 14},
        {0.024, 3, 20, 20},
        {0.01, 3, 20, 28},
        {0.0083, 4, 30, 30},
        {0.003, 4, 30, 39},
        {0.0029, 0, 0, 0},
        {0.001, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const HeavinessGroup g = HeavinessGroupOf(c.x);
        EXPECT_EQ(g.j, c.j) << c.x;
        EXPECT_EQ(g.q0, c.q0) << c.x;
        EXPECT_EQ(g.q1, c.q1) << c.x;
    }
}

TEST_F(ClimateStepTest, AVeryLightBuildingTakesTheHourlyColumnAfterAQuestion)
{
    roofOnly(0.3f);
    hours(1, 0, 3650, 1);
    hours(2, 2, 5110, 1);
    hours(1, 4, 3650, 5);
    hours(2, 4, 5110, 5);
    t.Kv_HeavinessRow = 17;
    run();
    ASSERT_EQ(prompt.shown().size(), 1u);
    const auto& m = prompt.shown()[0];
    EXPECT_EQ(m.text, QStringLiteral("T1337.3) \nT1338\nT1339.2"));
    EXPECT_EQ(m.title, QStringLiteral("T1340"));
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_EQ(m.buttons, Buttons::Ok);
    EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 0), 3650);
    EXPECT_FLOAT_EQ(t.Kv_FikHours(2, 2), 5110);
    EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 4), 0);
    EXPECT_EQ(t.Kv_HeavinessRow, 17);
    // The statistics follow the distribution taken.
    EXPECT_EQ(tables.Kv_MaxTempClass(0), 2);
}

TEST_F(ClimateStepTest, AVeryHeavyBuildingTakesTheMostSmoothedColumnSilently)
{
    veryHeavy();
    hours(1, 0, 3650, 1);
    hours(2, 0, 5110, 1);
    hours(1, 4, 3650, 5);
    hours(2, 6, 5110, 5);
    t.Kv_HeavinessRow = 17;
    run();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 4), 3650);
    EXPECT_FLOAT_EQ(t.Kv_FikHours(2, 6), 5110);
    EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 0), 0);
    EXPECT_EQ(t.Kv_HeavinessRow, 17);
}

// Heaviness 0.05: group 2, rows 10 and 14; the hours come from column 2.
struct RescaleTest : ClimateStepTest {
    void SetUp() override
    {
        ClimateStepTest::SetUp();
        roofOnly(0.05f);
        auto& E = climate.Kv_DurationCurves;
        // Day part: ratio 0.8 on both sides; night part: 0.5.
        E(0, 10) = 12.5f;
        E(0, 14) = 10;
        E(2, 10) = -10;
        E(2, 14) = -8;
        E(1, 10) = 11;
        E(1, 14) = 5.5f;
        E(3, 10) = -10;
        E(3, 14) = -5;
        hours(1, 0, 3650, 1);
        hours(2, 0, 5110, 1);
    }
    void column2(int p, int k, std::int16_t h) { climate.Kv_ClassHours(p, 2, k) = h; }
};

TEST_F(RescaleTest, ClassesAreDrawnTowardsZeroByTheRatioOfTheExtremesAndKeepTheColumnsHours)
{
    const std::vector<std::pair<int, std::int16_t>> day = {{26, 100}, {25, 7}, {24, 5}, {1, 3},
                                                            {0, 2},    {-1, 6}, {-20, 4}, {-21, 50}};
    for (const auto& [k, h] : day)
        column2(1, k, h);
    // Night part: 21 and 22 land on 11, 3 and 4 on 2 (the lower stays), -4 and -3 on -2 (the higher stays).
    const std::vector<std::pair<int, std::int16_t>> night = {{21, 30}, {4, 10}, {3, 20}, {-3, 8}, {-4, 40}};
    for (const auto& [k, h] : night)
        column2(2, k, h);
    run();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(t.Kv_HeavinessRow, 14);

    // Day: 177 hours in the column, 27 of them inside the extremes.
    const double day_f = 177.0 / 27.0;
    const std::vector<std::pair<int, double>> dayTargets = {{20, 7}, {19, 5}, {1, 3}, {0, 2}, {-1, 6}, {-16, 4}};
    double sum = 0;
    for (int k = -100; k <= 100; ++k)
        sum += t.Kv_FikHours(1, k);
    EXPECT_NEAR(sum, 177, 1e-3);
    for (const auto& [k, h] : dayTargets)
        EXPECT_NEAR(t.Kv_FikHours(1, k), h * day_f, 1e-4) << k;
    EXPECT_EQ(t.Kv_FikHours(1, 21), 0);
    EXPECT_EQ(t.Kv_FikHours(1, -17), 0);

    const double night_f = 108.0 / 58.0;
    EXPECT_NEAR(t.Kv_FikHours(2, 11), 30 * night_f, 1e-4);
    EXPECT_NEAR(t.Kv_FikHours(2, 2), 20 * night_f, 1e-4);
    EXPECT_NEAR(t.Kv_FikHours(2, -2), 8 * night_f, 1e-4);
    sum = 0;
    for (int k = -100; k <= 100; ++k)
        sum += t.Kv_FikHours(2, k);
    EXPECT_NEAR(sum, 108, 1e-3);
}

TEST_F(RescaleTest, ALightBuildingIsToldSoBeforeTheRescaling)
{
    roofOnly(0.1f);
    auto& E = climate.Kv_DurationCurves;
    for (int col = 0; col <= 3; ++col) {
        E(col, 0) = col < 2 ? 10.0f : -10.0f;
        E(col, 7) = col < 2 ? 9.0f : -9.0f;
    }
    column2(1, 0, 10);
    climate.Kv_ClassHours(1, 1, 0) = 10;
    climate.Kv_ClassHours(2, 1, 0) = 10;
    column2(2, 0, 10);
    run();
    ASSERT_EQ(prompt.shown().size(), 1u);
    const auto& m = prompt.shown()[0];
    EXPECT_EQ(m.text, QStringLiteral("T1341.1)\nT1342\nT1343"));
    EXPECT_EQ(m.title, QStringLiteral("T1340"));
    EXPECT_EQ(m.icon, Icon::Information);
    EXPECT_EQ(t.Kv_HeavinessRow, 7);
    EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 0), 10);
}

TEST_F(RescaleTest, AMissingWarmEndWarnsAndTheStepGoesOn)
{
    climate.Kv_DurationCurves(0, 10) = 0;
    column2(1, 0, 10);
    column2(1, 5, 10);
    column2(1, -5, 10);
    column2(2, 0, 10);
    run();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("T13481"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1349"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
    // Without a ratio only class 0 is used on the warm side; the cold side maps -5 onto -4.
    EXPECT_NEAR(t.Kv_FikHours(1, 0), 15, 1e-4);
    EXPECT_NEAR(t.Kv_FikHours(1, -4), 15, 1e-4);
    EXPECT_NEAR(t.Kv_FikHours(2, 0), 10, 1e-4);
}

TEST_F(ClimateStepTest, ATemperatureShiftMovesBothDistributionsAndKeepsEveryHour)
{
    veryHeavy();
    for (int p = 1; p <= 2; ++p)
        for (int k = -100; k <= 100; ++k)
            hours(p, k, std::int16_t(1));
    const std::vector<std::pair<int, std::int16_t>> ends = {{100, 5}, {99, 3}, {98, 2}, {-100, 7}, {-99, 4}};
    for (const auto& [k, h] : ends) {
        hours(1, k, h);
        hours(2, k, h);
    }
    auto original = [&](int k) { return climate.Kv_ClassHours(1, 1, k); };

    struct Case {
        float shift;
        std::function<int(int)> expected;
    };
    const std::vector<Case> cases = {
        // +1 °C: two classes up; 98, 99 and 100 pile up in 100, -100 and -99 are empty.
        {1.0f,
         [&](int k) { return k == 100 ? 10 : k < -98 ? 0 : original(k - 2); }},
        // -0.3 °C: Int(-0.6) = -1, one class down.
        {-0.3f, [&](int k) { return k == -100 ? 11 : k == 100 ? 0 : original(k + 1); }},
        {0.2f, [&](int k) { return original(k); }},
    };
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    for (const Case& c : cases) {
        project.hvac.Kr_SpecialInairV(1, 12) = c.shift;
        // Twice: nothing accumulates from one call to the next.
        for (int call = 0; call < 2; ++call) {
            run();
            ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
            int total = 0;
            for (int k = -100; k <= 100; ++k) {
                total += t.Kv_ClimateHours(2, 1, k);
                ASSERT_EQ(t.Kv_ClimateHours(1, 1, k), c.expected(k)) << c.shift << " class " << k;
                ASSERT_FLOAT_EQ(t.Kv_FikHours(2, k), float(c.expected(k))) << c.shift << " class " << k;
            }
            EXPECT_EQ(total, 196 + 5 + 3 + 2 + 7 + 4);
        }
    }
}

// The site's temperature shift is the user's choice for the climate, and it reaches a very light and a
// very heavy building as it reaches every other: stopping the step after the end cases' copy would leave
// their hours where they were (a building at heaviness 0.2 shifted, one just above it not).
TEST_F(ClimateStepTest, TheSitesShiftAlsoMovesTheHoursOfTheVeryLightAndTheVeryHeavyBuilding)
{
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    project.hvac.Kr_SpecialInairV(1, 12) = 1.0f;  // two classes up
    for (const float heaviness : {0.3f, 0.001f}) {
        roofOnly(heaviness);
        for (int p = 1; p <= 2; ++p)
            for (int k = -100; k <= 100; ++k)
                hours(p, k, std::int16_t(0));
        hours(1, 4, 3650);
        hours(2, 6, 5110);
        run();
        EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 6), 3650) << heaviness;
        EXPECT_FLOAT_EQ(t.Kv_FikHours(1, 4), 0) << heaviness;
        EXPECT_FLOAT_EQ(t.Kv_FikHours(2, 8), 5110) << heaviness;
        EXPECT_EQ(t.Kv_ClimateHours(1, 1, 6), 3650) << heaviness;
        EXPECT_EQ(t.Kv_ClimateHours(2, 1, 8), 5110) << heaviness;
    }
}

TEST_F(ClimateStepTest, ColdestAndWarmestTemperaturesAndTheirClasses)
{
    veryHeavy();
    hours(1, -50, 10);
    hours(2, -60, 10);
    hours(1, 40, 10);
    hours(2, 30, 10);
    run();
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_FLOAT_EQ(t.Kv_MinTempReal(1), -25);
    EXPECT_FLOAT_EQ(t.Kv_MinTempReal(2), -30);
    EXPECT_FLOAT_EQ(t.Kv_MinTempReal(0), -30);
    EXPECT_FLOAT_EQ(t.Kv_MaxTempReal(0), 20);
    EXPECT_EQ(t.Kv_MinClassAll(1), -50);
    EXPECT_EQ(t.Kv_MinClassAll(2), -60);
    EXPECT_EQ(t.Kv_MinClassAll(0), -60);
    EXPECT_EQ(t.Kv_MaxClassAll(0), 40);
    EXPECT_EQ(tables.Kv_MinTempClass(0), -60);
    EXPECT_EQ(tables.Kv_MaxTempClass(1), 40);
    EXPECT_EQ(tables.Kv_MaxTempClass(2), 30);
    EXPECT_FLOAT_EQ(t.Kv_FikYearFactor(1), 3650.0f / 20);
    EXPECT_FLOAT_EQ(t.Kv_RealYearFactor(2), 5110.0f / 20);
}

TEST_F(ClimateStepTest, TwentyPercentCrossingIsInterpolatedWithinItsClass)
{
    veryHeavy();
    hours(1, -10, 18);
    hours(1, -9, 4);
    hours(1, 10, 78);
    hours(2, 0, 100);
    run();
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_FLOAT_EQ(tables.climateStep.Kv_Temp20(1), -4.75f);
    EXPECT_FLOAT_EQ(t.Kv_RealTemp20(1), -4.75f);
    // 80 % is passed in class 10 coming from 22 %: 5 - (20 / 78) / 2.
    EXPECT_NEAR(t.Kv_RealTemp80(1), 5 - (20.0 / 78.0) / 2, 1e-5);
    // 200 hours are far from the 8760 of a whole year: the whole day never passes 20 %.
    EXPECT_FLOAT_EQ(t.Kv_RealTemp20(0), -999);
    EXPECT_FLOAT_EQ(t.Kv_RealTemp80(0), -999);
    EXPECT_FLOAT_EQ(tables.climateStep.Kv_Temp80(0), -999);
    EXPECT_NEAR(t.Kv_RealPercent(0, 0), 100 / 87.6, 1e-5);
}

TEST_F(ClimateStepTest, MeanRealTemperatureOfTheFictitiousClasses)
{
    veryHeavy();
    for (int p = 1; p <= 2; ++p) {
        hours(p, -2, 50, 5);
        hours(p, 0, 50, 5);
        hours(p, -6, 25, 1);
        hours(p, -4, 25, 1);
        hours(p, 2, 25, 1);
        hours(p, 4, 25, 1);
    }
    run();
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(t.Kv_MinClassAll(0), -6);
    EXPECT_EQ(t.Kv_MaxClassAll(0), 4);
    for (int p = 1; p <= 2; ++p) {
        // The coldest half of the real hours (-3 and -2 °C) goes to class -2.
        EXPECT_FLOAT_EQ(t.Kv_MeanOutTemp(p, -2), -2.5f);
        // A class without hours inherits from the class below.
        EXPECT_FLOAT_EQ(t.Kv_MeanOutTemp(p, -1), -2.5f);
        // The highest class takes the highest temperature of both distributions.
        EXPECT_FLOAT_EQ(t.Kv_MeanOutTemp(p, 0), 2.0f);
        // Outside the fictitious range the presets hold.
        EXPECT_FLOAT_EQ(t.Kv_MeanOutTemp(p, -50), -3.0f);
        EXPECT_FLOAT_EQ(t.Kv_MeanOutTemp(p, 30), 2.0f);
        // Percent presets outside the class range: cumulative 0 below +10 °C, 100 from it; percent 0.
        EXPECT_FLOAT_EQ(t.Kv_FikPartOfYear(p, -20), 0);
        EXPECT_FLOAT_EQ(t.Kv_FikPartOfYear(p, 10), 0);
        EXPECT_FLOAT_EQ(t.Kv_RealPartOfYear(p, 20), 100);
        EXPECT_FLOAT_EQ(t.Kv_RealPercent(p, 30), 0);
        EXPECT_FLOAT_EQ(t.Kv_FikPartOfYear(p, 0), 100);
        EXPECT_FLOAT_EQ(t.Kv_RealPartOfYear(p, 2), 75);
    }
    EXPECT_FLOAT_EQ(t.Kv_FikHours(0, -2), 100);
}

TEST_F(ClimateStepTest, ARunTimeErrorIsReportedOnceAndEndsTheStep)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<QString()> text;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"source class beyond the table",
         [&] {
             roofOnly(0.05f);
             climate.Kv_DurationCurves(0, 10) = 60;
             climate.Kv_DurationCurves(0, 14) = 48;
         },
         [] { return SubscriptError().description() + " in loop Pv_DayPart 1 q0=10 q1=14T13540.8"; }, "T1349"},
        {"no night hours",
         [&] {
             veryHeavy();
             hours(1, 4, 3650);
         },
         // The class counter stands at the end of the totals, one class above the range.
         [] { return DivisionByZeroError().description() + "\n in loop Pv_DayPart 57 MTempI =  FTempI = 0T13570"; },
         "T1358"},
        {"whole-day hours beyond an Integer",
         [&] {
             veryHeavy();
             hours(1, 4, 20000);
             hours(2, 4, 20000);
         },
         [] { return OverflowError().description() + "\n in loop Pv_DayPart 59 MTempI =  FTempI = 0T135720000"; },
         "T1358"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        climate = ClimateTables();
        project.building = {};
        prompt.clear();
        tables.Pl_MeanErrShown = 0;
        c.setup();
        run();
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
        EXPECT_EQ(prompt.shown()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(prompt.shown()[0].text, c.text());
        EXPECT_EQ(tables.Pl_MeanErrShown, -1);
        // A second error in the same run is not shown again.
        run();
        EXPECT_EQ(prompt.shown().size(), 1u);
    }
}

TEST_F(ClimateStepTest, ADriverRunShowsTheStepsErrorOnceAndGoesOn)
{
    project.kr.KR_TimePart(1) = 5;
    project.kr.KR_TimePart(2) = 2;
    project.hvac.Kr_Systemval.fill(1);
    // Two day types; a climate without hours divides by a zero total in both.
    project.kr.USERDAY = 1;
    veryHeavy();
    ctx.hooks.CalcFikClimate = CalcFikClimate;
    std::vector<std::int16_t> dayTypes;
    ctx.hooks.Sol4 = [&](CalcContext& c) { dayTypes.push_back(c.USERDAY_I); };
    HeatModelRef heat;
    for (int runs = 1; runs <= 2; ++runs) {
        const RunOutcome outcome = RunCalculation(heat, ctx);
        ASSERT_EQ(prompt.shown().size(), std::size_t(runs));
        EXPECT_EQ(prompt.shown().back().title, QStringLiteral("T1358"));
        // The run went on past the error, but it is not complete, and it says why (once for both day
        // types).
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.incomplete.count(QStringLiteral("T9370")), 1);
    }
    EXPECT_EQ(dayTypes, (std::vector<std::int16_t>{1, 2, 1, 2}));
}

// A whole run of the driver on the shipped Stockholm climate.
struct StockholmRun : ClimateStepTest {
    HeatModelRef heat;

    void SetUp() override
    {
        ClimateStepTest::SetUp();
        ASSERT_TRUE(shippedClimateHouse(37416)) << messages().join('|').toStdString();
    }
    double realMean()
    {
        double sum = 0, n = 0;
        for (int p = 1; p <= 2; ++p)
            for (int k = -100; k <= 100; ++k) {
                sum += t.Kv_ClimateHours(p, 1, k) * k / 2.0;
                n += t.Kv_ClimateHours(p, 1, k);
            }
        return sum / n;
    }
};

TEST_F(StockholmRun, FillsTheHotWaterClimateTables)
{
    RunCalculation(heat, ctx);
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    const HotWaterEnvironment& env = tables.hotWaterEnv;
    EXPECT_LT(env.ClimateLowestClass, -30);
    EXPECT_GT(env.ClimateHighestClass, 40);
    for (int p = 0; p <= 2; ++p) {
        double share = 0, hoursSum = 0;
        for (int k = env.ClimateLowestClass; k <= env.ClimateHighestClass; ++k) {
            share += env.ClimateClassShare(p, k);
            hoursSum += env.TempClassHours(p, k);
        }
        EXPECT_NEAR(share, 100, 0.05) << p;
        EXPECT_NEAR(env.ClimateCumulativeShare(p, env.ClimateHighestClass), 100, 0.05) << p;
        EXPECT_NEAR(hoursSum, p == 0 ? 8760 : p == 1 ? 3650 : 5110, 0.5) << p;
    }
    // The moving mean is narrower than the hourly temperature.
    EXPECT_GT(tables.Kv_MinTempClass(0), t.Kv_MinTempClassReal(0));
    EXPECT_LT(tables.Kv_MaxTempClass(0), t.Kv_MaxTempClassReal(0));

    const float summer = tables.HotWater.SommerTemp;
    const float winter = tables.HotWater.WinterTemp;
    EXPECT_GT(summer, -30);
    EXPECT_LT(summer, 30);
    EXPECT_GT(winter, -30);
    EXPECT_LT(winter, summer);
    // The limits are the 80 % and 20 % crossings of the hourly temperature of the whole day.
    EXPECT_NEAR(summer, TruncForDisplay(t.Kv_RealTemp80(0)), 0.0011);
    EXPECT_NEAR(winter, TruncForDisplay(t.Kv_RealTemp20(0)), 0.0011);
    EXPECT_LT(tables.climateStep.Kv_Temp20(0), tables.climateStep.Kv_Temp80(0));
}

TEST_F(StockholmRun, TheAverageYearMovesTheHourlyDistributionTowardsItsMean)
{
    CalcFikClimate(ctx);
    const double plain = realMean();
    project.kr.kr_Korr_officiell = 1;
    for (float target : {5.0f, 9.0f}) {
        project.kr.kr_Korr_officiell_value = target;
        CalcFikClimate(ctx);
        ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        const double moved = realMean();
        EXPECT_LT(std::fabs(moved - target), std::fabs(plain - target)) << target;
    }
}

}  // namespace
}  // namespace kr7
