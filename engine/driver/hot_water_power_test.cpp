#include "engine/driver/hot_water_power.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/driver.h"

#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace kr7 {
namespace {

// Classes -20..40 (-10..20 °C) have fictitious hours in every day part; the cumulative shares rise over
// them and are 100 above.
constexpr int Coldest = -20;
constexpr int Warmest = 40;

struct HotWaterPowerTest : ::testing::Test, CalcRig<NumberTexts> {
    HotWaterPowerTables t;
    ClimateStepTables& step = tables.climateStep;

    void SetUp() override
    {
        for (int c = -100; c <= 100; ++c)
            for (int p = 0; p <= 2; ++p) {
                const bool inside = c >= Coldest && c <= Warmest;
                step.Kv_FikHours(p, c) = inside ? 40.0f : 0.0f;
                step.Kv_FikPartOfYear(p, c) =
                    c < Coldest ? 0.0f : c > Warmest ? 100.0f : 100.0f * float(c - Coldest + 1) / (Warmest - Coldest + 1);
            }
        // The new-project split: day and night part in proportion to their hours.
        project.QVV.setEne(0, 30);
        project.QVV.setEne(1, 12.5f);
        project.QVV.setEne(2, 17.5f);
        project.QVV.SeasongDistrub = 0;
        project.HotWater.HeatBalance = 100;
        // Twelve months from -5 °C (class -10) to +17 °C (class 34), each in one class.
        setMonthClasses({-10, -8, -4, 2, 12, 26, 34, 30, 20, 10, 2, -6});
    }

    void setMonthClasses(const std::array<int, 12>& classes)
    {
        climate.Kv_MonthClassHours.fill(0);
        for (int m = 1; m <= 12; ++m)
            climate.Kv_MonthClassHours(m, classes[m - 1]) = 700;
    }
    void monthlyMode()
    {
        project.kr.DistSTAR_Aktiv = -1;
        climate.Kv_MonthDataOk = 1;
    }
    void evenMode() { project.kr.DistSTAR_Aktiv = 0; }
    void run()
    {
        clearFloatingPointFaults();
        CalcHotWaterPower(ctx, t);
        EXPECT_NO_THROW(raiseFloatingPointFaults());
    }
    // Every month and the year slot of a class and day part hold `expected`.
    void expectAllMonths(const Array<float, 3>& table, int k, int c, float expected)
    {
        for (int m = 0; m <= 12; ++m)
            EXPECT_FLOAT_EQ(table(k, m, c), expected) << "k " << k << " month " << m << " class " << c;
    }
};

TEST_F(HotWaterPowerTest, PowerOfAClassByModeAndSplit)
{
    struct Case {
        const char* name;
        bool monthly;
        bool seasonal;
        float ene1, ene2;
        int c;
        float P0, P1, P2;
    };
    const float evenDay = float(12.5 / 3.65);
    const float monthlyWhole = float(30 / 8.76);
    const float sDay = float(10 / 3.65);
    const float sNightMonthly = float(20 / 5.11);
    const float sNightEven = float(20 / 5.115);
    const std::vector<Case> cases = {
        {"monthly, even split", true, false, 12.5f, 17.5f, 0, monthlyWhole, monthlyWhole, monthlyWhole},
        {"monthly, coldest class", true, false, 12.5f, 17.5f, Coldest, monthlyWhole, monthlyWhole, monthlyWhole},
        {"monthly, class without hours", true, false, 12.5f, 17.5f, Coldest - 1, 0, 0, 0},
        {"monthly, above the warmest class", true, false, 12.5f, 17.5f, Warmest + 1, 0, 0, 0},
        {"even, even split", false, false, 12.5f, 17.5f, 0, float(30 / 8.765), evenDay, float(17.5 / 5.115)},
        {"even, below the coldest class", false, false, 12.5f, 17.5f, Coldest - 1, 0, 0, 0},
        {"even, above the warmest class", false, false, 12.5f, 17.5f, 100, float(30 / 8.765), evenDay,
         float(17.5 / 5.115)},
        {"monthly, own day-night split", true, true, 10, 20, 6, (14 * sNightMonthly + 10 * sDay) / 24, sDay,
         sNightMonthly},
        {"even, own day-night split", false, true, 10, 20, 6, (14 * sNightEven + 10 * sDay) / 24, sDay, sNightEven},
        {"even, own split, class without hours", false, true, 10, 20, -60, 0, 0, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        cs.monthly ? monthlyMode() : evenMode();
        project.QVV.SeasongDistrub = cs.seasonal ? 1.0f : 0.0f;
        project.QVV.setEne(1, cs.ene1);
        project.QVV.setEne(2, cs.ene2);
        run();
        expectAllMonths(t.Lv_HotWaterPower, 0, cs.c, cs.P0);
        expectAllMonths(t.Lv_HotWaterPower, 1, cs.c, cs.P1);
        expectAllMonths(t.Lv_HotWaterPower, 2, cs.c, cs.P2);
    }
}

TEST_F(HotWaterPowerTest, EvenSplitGivesOnePowerForEveryDayPartAndMonth)
{
    // Monthly mode: 30 kWh/m² a year over 8760 hours in every day part.
    monthlyMode();
    run();
    EXPECT_NEAR(t.Lv_HotWaterPower(0, 0, 0), 3.425f, 0.001f);
    // Even mode: the three divisors differ a little but give nearly the same power.
    evenMode();
    run();
    for (int k = 0; k <= 2; ++k)
        for (int m = 0; m <= 12; ++m)
            EXPECT_NEAR(t.Lv_HotWaterPower(k, m, 10), 3.4227f, 0.0025f) << k << " " << m;
}

TEST_F(HotWaterPowerTest, HeatBalanceSharesThePowerAsGain)
{
    for (const bool monthly : {true, false})
        for (const float balance : {0.0f, 100.0f, 40.0f}) {
            SCOPED_TRACE(::testing::Message() << (monthly ? "monthly " : "even ") << balance);
            monthly ? monthlyMode() : evenMode();
            tables.HotWater.HeatBalance = balance;  // the run's copy of the hot-water model
            run();
            for (int k = 0; k <= 2; ++k)
                for (int m = 0; m <= 12; ++m)
                    for (int c = -100; c <= 100; ++c) {
                        const float p = t.Lv_HotWaterPower(k, m, c);
                        const float g = t.Lv_HotWaterGain(k, m, c);
                        if (balance == 0)
                            ASSERT_EQ(g, 0.0f);
                        else if (balance == 100)
                            ASSERT_FLOAT_EQ(g, p);
                        else
                            ASSERT_FLOAT_EQ(g, 0.4f * p);
                    }
            EXPECT_GT(t.Lv_HotWaterPower(1, 5, 0), 3.0f);
        }
}

TEST_F(HotWaterPowerTest, EveryCallRewritesTheWholeTables)
{
    monthlyMode();
    t.Lv_HotWaterPower.fill(99);
    t.Lv_HotWaterGain.fill(99);
    run();
    EXPECT_EQ(t.Lv_HotWaterPower(2, 7, -100), 0.0f);
    EXPECT_EQ(t.Lv_HotWaterGain(0, 0, 100), 0.0f);
    // From monthly mode to even mode: the classes above the warmest one get power, the fit stays.
    const float slope = t.Kv_ProfileFitSlope;
    const float constant = t.Kv_ProfileFitConst;
    ASSERT_NE(slope, 0.0f);
    evenMode();
    run();
    expectAllMonths(t.Lv_HotWaterPower, 0, 100, float(30 / 8.765));
    expectAllMonths(t.Lv_HotWaterPower, 1, -100, 0.0f);
    EXPECT_EQ(t.Kv_ProfileFitSlope, slope);
    EXPECT_EQ(t.Kv_ProfileFitConst, constant);
}

TEST_F(HotWaterPowerTest, RealDistributionWithoutTheHourlyClimateRunsEvenAndKeepsTheFit)
{
    project.kr.DistSTAR_Aktiv = -1;
    climate.Kv_MonthDataOk = 0;
    t.Kv_ProfileFitConst = 0.5f;
    t.Kv_ProfileFitSlope = 0.25f;
    t.Kv_MonthMeanTempMin = -1;
    t.Kv_MonthMeanTempMax = 2;
    run();
    expectAllMonths(t.Lv_HotWaterPower, 0, 100, float(30 / 8.765));
    EXPECT_EQ(t.Kv_ProfileFitConst, 0.5f);
    EXPECT_EQ(t.Kv_ProfileFitSlope, 0.25f);
    EXPECT_EQ(t.Kv_MonthMeanTempMin, -1.0f);
    EXPECT_EQ(t.Kv_MonthMeanTempMax, 2.0f);
    // The monthly means are formed all the same.
    EXPECT_FLOAT_EQ(t.Kv_MonthMeanTemp(1), -5.0f);
    EXPECT_FLOAT_EQ(t.Kv_MonthMeanTemp(7), 17.0f);
}

TEST_F(HotWaterPowerTest, ProfileValueIsZeroBeforeAnyFit)
{
    for (int c = -100; c <= 100; ++c)
        ASSERT_EQ(GetPiecewiseValue(t, std::int16_t(c)), 0.0f) << c;
}

TEST_F(HotWaterPowerTest, MonthMeanWeighsByTheClassHoursOfTheFictitiousYear)
{
    climate.Kv_MonthClassHours.fill(0);
    // 100 hours in class -10 whose year has 200 fictitious hours, 100 in class 0 with 50: weights 0.5 and 2.
    climate.Kv_MonthClassHours(3, -10) = 100;
    climate.Kv_MonthClassHours(3, 0) = 100;
    step.Kv_FikHours(0, -10) = 200;
    step.Kv_FikHours(0, 0) = 50;
    // Hours in a class without fictitious hours do not count.
    climate.Kv_MonthClassHours(3, 80) = 500;
    CalcMonthMeanOutdoorTemp(climate, step, t);
    EXPECT_FLOAT_EQ(t.Kv_MonthMeanTemp(3), -1.0f);  // (-5 × 0.5 + 0 × 2) / 2.5
    EXPECT_EQ(t.Kv_MonthMeanTempSet(3), -1);
}

TEST_F(HotWaterPowerTest, RealDistributionFollowsAProfileThatIsLinearInTheMonthlyMeans)
{
    // Means -5..17 °C; a profile 1.5 - 0.05 × mean is met exactly by the line.
    monthlyMode();
    auto& profile = project.kr.HotWaterMonthFactors;
    const std::array<int, 12> classes{-10, -8, -4, 2, 12, 26, 34, 30, 20, 10, 2, -6};
    for (int m = 1; m <= 12; ++m)
        profile(m) = 1.5f - 0.05f * float(classes[m - 1]) / 2;
    run();
    EXPECT_FLOAT_EQ(t.Kv_MonthMeanTempMin, -5.0f);
    EXPECT_FLOAT_EQ(t.Kv_MonthMeanTempMax, 17.0f);
    EXPECT_NEAR(t.Kv_ProfileFitSlope, -0.05f, 1e-5f);
    EXPECT_NEAR(t.Kv_ProfileFitConst, 1.5f, 1e-5f);
    for (int m = 1; m <= 12; ++m)
        EXPECT_NEAR(GetPiecewiseValue(t, std::int16_t(classes[m - 1])), profile(m), 1e-5f) << m;
    // Flat outside the range of the means, linear at its bounds.
    EXPECT_NEAR(GetPiecewiseValue(t, -100), 1.75f, 1e-5f);
    EXPECT_NEAR(GetPiecewiseValue(t, -10), 1.75f, 1e-5f);
    EXPECT_NEAR(GetPiecewiseValue(t, -9), 1.725f, 1e-5f);
    EXPECT_NEAR(GetPiecewiseValue(t, 100), 0.65f, 1e-5f);
    EXPECT_NEAR(GetPiecewiseValue(t, 34), 0.65f, 1e-5f);
    EXPECT_NEAR(GetPiecewiseValue(t, 33), 0.675f, 1e-5f);
    // Every month of a class holds the same power; the profile enters only through the line.
    expectAllMonths(t.Lv_HotWaterPower, 0, 0, float(30 / 8.76));
}

// The ordinary least-squares line through the months that have a mean, in double precision.
struct Line {
    double constant = 0, slope = 0;
};
Line leastSquares(const HotWaterPowerTables& t, const Array<float, 1>& profile)
{
    double n = 0, mx = 0, my = 0;
    for (int m = 1; m <= 12; ++m)
        if (t.Kv_MonthMeanTempSet(m) != 0) {
            n += 1;
            mx += t.Kv_MonthMeanTemp(m);
            my += profile(m);
        }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0;
    for (int m = 1; m <= 12; ++m)
        if (t.Kv_MonthMeanTempSet(m) != 0) {
            sxy += (t.Kv_MonthMeanTemp(m) - mx) * (profile(m) - my);
            sxx += (t.Kv_MonthMeanTemp(m) - mx) * (t.Kv_MonthMeanTemp(m) - mx);
        }
    return {my - sxy / sxx * mx, sxy / sxx};
}

TEST_F(HotWaterPowerTest, TheNewProjectProfileGetsItsLeastSquaresLine)
{
    monthlyMode();
    run();
    const Line line = leastSquares(t, project.kr.HotWaterMonthFactors);
    EXPECT_NEAR(t.Kv_ProfileFitSlope, line.slope, 1e-4);
    EXPECT_NEAR(t.Kv_ProfileFitConst, line.constant, 1e-4);
    // More hot water in the cold months than in the warm ones.
    EXPECT_LT(t.Kv_ProfileFitSlope, 0.0f);
    EXPECT_GT(GetPiecewiseValue(t, -10), 1.1f);
    EXPECT_LT(GetPiecewiseValue(t, 34), 0.9f);
}

TEST_F(HotWaterPowerTest, AMonthWithoutFictitiousHoursIsLeftOutOfTheLine)
{
    // February's hours lie in a class that the fictitious distribution does not reach.
    setMonthClasses({-10, -60, -4, 2, 12, 26, 34, 30, 20, 10, 2, -6});
    monthlyMode();
    run();
    EXPECT_EQ(t.Kv_MonthMeanTempSet(2), 0);
    EXPECT_EQ(t.Kv_MonthMeanTemp(2), 0.0f);
    EXPECT_EQ(t.Kv_MonthMeanTempSet(1), -1);
    const Line line = leastSquares(t, project.kr.HotWaterMonthFactors);
    EXPECT_NEAR(t.Kv_ProfileFitSlope, line.slope, 1e-4);
    EXPECT_NEAR(t.Kv_ProfileFitConst, line.constant, 1e-4);
    EXPECT_FLOAT_EQ(t.Kv_MonthMeanTempMin, -5.0f);
}

TEST_F(HotWaterPowerTest, WithoutTwoDifferentMonthlyMeansTheLineIsFlatAtTheProfileMean)
{
    struct Case {
        const char* name;
        std::array<int, 12> classes;
        float lowest, highest;
    };
    // -60 lies outside the fictitious classes: such a month has no mean.
    const std::vector<Case> cases = {
        {"all months alike", {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 3, 3},
        {"all at 0 °C", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"one month with a mean", {-60, -60, -60, -60, -60, 8, -60, -60, -60, -60, -60, -60}, 4, 4},
        {"no month with a mean", {-60, -60, -60, -60, -60, -60, -60, -60, -60, -60, -60, -60}, 0, 0},
    };
    monthlyMode();
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        setMonthClasses(cs.classes);
        run();
        EXPECT_EQ(t.Kv_ProfileFitSlope, 0.0f);
        EXPECT_FLOAT_EQ(t.Kv_ProfileFitConst, 1.0f);  // the new-project profile averages 1
        EXPECT_FLOAT_EQ(t.Kv_MonthMeanTempMin, cs.lowest);
        EXPECT_FLOAT_EQ(t.Kv_MonthMeanTempMax, cs.highest);
        EXPECT_FLOAT_EQ(GetPiecewiseValue(t, -100), 1.0f);
        EXPECT_FLOAT_EQ(GetPiecewiseValue(t, 100), 1.0f);
        expectAllMonths(t.Lv_HotWaterPower, 1, 0, float(30 / 8.76));
    }
}

TEST_F(HotWaterPowerTest, EvenModeRunsWithoutAnyHoursByMonth)
{
    climate.Kv_MonthClassHours.fill(0);
    evenMode();
    run();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(t.Kv_MonthMeanTemp(m), 0.0f);
        EXPECT_EQ(t.Kv_MonthMeanTempSet(m), 0);
    }
    expectAllMonths(t.Lv_HotWaterPower, 2, 0, float(17.5 / 5.115));
}

// The step as the driver calls it: the hook holds the tables, the climate step before it fills the
// fictitious distribution, and every day type rewrites the tables from the hot-water objects of the time.
TEST_F(HotWaterPowerTest, TheDriverCallsTheStepInEachDayType)
{
    ctx.now = [] { return QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0)); };
    ctx.locale = QLocale::c();
    project.kr.KR_TimePart(1) = 5;
    project.kr.KR_TimePart(2) = 2;
    project.hvac.Kr_Systemval.fill(1);
    project.HotWater.SetStartupValues();
    project.HotWater.HeatBalance = 25;
    const ClimateStepTables prepared = step;
    ctx.hooks.CalcFikClimate = [&prepared](CalcContext& c) { c.tables.climateStep = prepared; };
    evenMode();
    HeatModelRef heat;
    D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    const HotWaterPowerTables& run = tables.hotWaterPower;
    expectAllMonths(run.Lv_HotWaterPower, 1, 0, float(12.5 / 3.65));
    EXPECT_FLOAT_EQ(run.Lv_HotWaterGain(1, 4, 0), project.HotWater.HeatBalance * float(12.5 / 3.65) / 100);
    EXPECT_GT(run.Lv_HotWaterGain(1, 4, 0), 0.0f);
}

TEST(HotWaterPowerTables, CoverEveryDayPartMonthAndClass)
{
    HotWaterPowerTables t;
    EXPECT_NO_THROW(t.Lv_HotWaterPower(2, 12, 100));
    EXPECT_NO_THROW(t.Lv_HotWaterGain(0, 0, -100));
    EXPECT_THROW(t.Lv_HotWaterPower(0, 13, 0), SubscriptError);
    EXPECT_THROW(t.Lv_HotWaterGain(0, 0, 101), SubscriptError);
    EXPECT_NO_THROW(t.Kv_MonthMeanTemp(12));
    EXPECT_EQ(t.Kv_ProfileFitConst, 0.0f);
    EXPECT_EQ(t.Kv_MonthMeanTempMax, 0.0f);
}

struct DetailedHotWaterTest : ::testing::Test, CalcRig<NumberTexts> {
    HotWaterPowerTables t;
    void SetUp() override
    {
        // Two classes of a day type with 1000 and 3000 day hours and 2000 and 4000 night hours, whose use
        // and losses are twice as large in the colder one.
        tables.Kv_UseHours(1, -10) = 1000;
        tables.Kv_UseHours(1, 10) = 3000;
        tables.Kv_UseHours(2, -10) = 2000;
        tables.Kv_UseHours(2, 10) = 4000;
        auto& shape = tables.hotWaterEnv.HotWaterClassTable;
        shape(1, 9, -10) = 4;
        shape(1, 9, 10) = 2;
        shape(1, 15, -10) = 6;
        shape(1, 15, 10) = 3;
        tables.HotWater.setQ(3, 5854.16f);  // Wh per m² and year
        tables.HotWater.setQ(4, 8195.82f);
    }
    double energy(int p) const
    {
        double e = 0;
        for (int c = -100; c <= 100; ++c)
            e += double(t.DetailedClassPower(p, c)) * tables.Kv_UseHours(p, c);
        return e;
    }
};

TEST_F(DetailedHotWaterTest, TheHeatProductionGetsTheYearEnergyTheModelReports)
{
    SetDetailedHotWaterPower(ctx, t);
    // The day type's hours are the whole year's (3650 day hours would be all): its share of the year.
    EXPECT_NEAR(energy(1), 5854.16 * 4000 / 3650, 0.05);
    EXPECT_NEAR(energy(2), 8195.82 * 6000 / 5110, 0.05);
    // The season's shape stays: the colder class draws twice the power.
    EXPECT_FLOAT_EQ(t.DetailedClassPower(1, -10), 2 * t.DetailedClassPower(1, 10));
    EXPECT_EQ(t.DetailedClassPower(1, 0), 0);
}

TEST_F(DetailedHotWaterTest, WithoutAShapeTheYearEnergyIsSpreadEvenly)
{
    tables.hotWaterEnv.HotWaterClassTable.fill(0);
    SetDetailedHotWaterPower(ctx, t);
    EXPECT_NEAR(energy(1), 5854.16 * 4000 / 3650, 0.05);
    EXPECT_FLOAT_EQ(t.DetailedClassPower(1, -10), t.DetailedClassPower(1, 10));
    EXPECT_FLOAT_EQ(t.DetailedClassPower(2, -10), t.DetailedClassPower(2, 10));
}

}  // namespace
}  // namespace kr7
