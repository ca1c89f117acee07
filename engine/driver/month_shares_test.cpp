#include "engine/driver/month_shares.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/driver.h"
#include "engine/driver/solar_factor.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/settings/adress.h"
#include "core/testing/scripted_prompt.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kr7 {
namespace {

// Number texts, but the moving-factor message keeps its place for the limit.
class LimitTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        return n == 9218 ? QStringLiteral("T9218 %1") : QStringLiteral("T%1").arg(n);
    }
};

struct MonthSharesTest : ::testing::Test, CalcRig<LimitTexts> {
    ClimateStepTables& t = tables.climateStep;

    void SetUp() override { ctx.locale = QLocale::c(); }

    // The class range of the statistics and the fictitious hours of one class.
    void range(int lowest, int highest)
    {
        t.Kv_MinClassAll(0) = std::int16_t(lowest);
        t.Kv_MaxClassAll(0) = std::int16_t(highest);
    }
    void fik(int k, float day, float night)
    {
        t.Kv_FikHours(1, k) = day;
        t.Kv_FikHours(2, k) = night;
    }
    QStringList messages() const { return prompt.messages(); }
};

TEST(StorageClassOf, LimitsBelongToTheNormalClass)
{
    struct Case {
        float store;
        std::int16_t expected;
    };
    const std::vector<Case> cases = {
        {0, 1}, {299999, 1}, {300000, 2}, {500000, 2}, {1250000, 2}, {1250000.1f, 3}, {5e6f, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorageClassOf(c.store), c.expected) << c.store;
}

TEST_F(MonthSharesTest, TheStepSetsTheStorageClassOfTheBuilding)
{
    range(0, 0);
    fik(0, 1, 1);
    project.building.Lv_MaxStoreEffekt = 1300000;
    SolarRangeAndMonthShares(ctx);
    EXPECT_EQ(t.Pv_StorageClass, 3);
}

TEST_F(MonthSharesTest, TheRangeCountsNightHoursAndItsMeanLiesInTheMiddle)
{
    // -20 °C and +25 °C have hours in the night part only; the classes just inside the range have none.
    range(-42, 52);
    fik(-40, 0, 3);
    fik(0, 100, 100);
    fik(50, 0, 2);
    SolarRangeAndMonthShares(ctx);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(1), -20.0f);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(2), 25.0f);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(0), 2.5f);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(MonthSharesTest, AMovingFactorThatTurnsTheScalingNegativeIsReportedOnce)
{
    // Range -20..25 °C: the limit is 4000 / 45² = 1.975, shown as 2.0.
    const QString warning = QStringLiteral("T9218 2.0");
    struct Case {
        const char* name;
        int storageClass;
        std::vector<std::pair<int, float>> factors;  // direction, moving factor
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"1.9 passes", 2, {{1, 1.9f}}, {}},
        {"2 is too large", 2, {{1, 2.0f}}, {warning}},
        {"several directions: one message", 2, {{0, 3.0f}, {2, 5.0f}, {4, 2.0f}}, {warning}},
        {"the sixth direction is not checked", 2, {{5, 9.0f}}, {}},
        {"another storage class's row is not read", 2, {{1, 0.1f}}, {}},
        {"the heavy row", 3, {{4, 2.0f}}, {warning}},
    };
    for (const Case& c : cases) {
        prompt.clear();
        project.kr.Pv_SolLagringFac.fill(0);
        // A large factor in the row of another class must not count.
        project.kr.Pv_SolLagringFac(c.storageClass == 2 ? 3 : 2, 1) = 50;
        for (const auto& [d, m] : c.factors)
            project.kr.Pv_SolLagringFac(c.storageClass, d) = m;
        project.building.Lv_MaxStoreEffekt = c.storageClass == 2 ? 500000.0f : 2000000.0f;
        range(-40, 50);
        fik(-40, 1, 1);
        fik(50, 1, 1);
        SolarRangeAndMonthShares(ctx);
        EXPECT_EQ(messages(), c.expected) << c.name;
        for (const auto& shown : prompt.shown())
            EXPECT_EQ(shown.title, programTitle()) << c.name;
        // The user's values stay.
        for (const auto& [d, m] : c.factors)
            EXPECT_FLOAT_EQ(project.kr.Pv_SolLagringFac(c.storageClass, d), m) << c.name;
    }
}

TEST_F(MonthSharesTest, TheBuiltInMovingFactorsPassAStockholmLikeRange)
{
    EXPECT_FLOAT_EQ(project.kr.Pv_SolLagringFac(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(project.kr.Pv_SolLagringFac(2, 0), 0.1f);
    EXPECT_FLOAT_EQ(project.kr.Pv_SolLagringFac(3, 5), 0.5f);
    project.building.Lv_MaxStoreEffekt = 2000000;
    range(-60, 60);
    fik(-60, 1, 1);
    fik(60, 1, 1);
    SolarRangeAndMonthShares(ctx);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// A building that stores its sun between days has its solar factor damped towards both ends of the range,
// and the damped factor scaled so that the year's day-part class hours get the sun of the curve itself:
// the sun moves from the coldest and the warmest days to the others, none is lost.
TEST_F(MonthSharesTest, StorageBetweenDaysMovesTheSunAndKeepsTheYearsSun)
{
    // Direct and diffuse sun rising with the temperature on every surface, day hours from -20 to +25 °C.
    project.kv.Kv_VstreckTyp = 2;
    project.kr.SOLBELASTNING = -1;
    for (int d = 0; d <= 4; ++d)
        for (int k = 1; k <= 2; ++k) {
            climate.Kv_SolarCurves(2, k, d, -4) = -50;
            climate.Kv_SolarCurves(2, k, d, -2) = 50;
            climate.Kv_SolarCurves(2, k, d, 0) = float(300 + 40 * d + 100 * k);
            climate.Kv_SolarCurves(2, k, d, 1) = float(10 * k);
        }
    range(-40, 50);
    for (int c = -40; c <= 50; c += 5) {
        fik(c, float(60 - c), float(80 - c));
        t.Kv_MeanOutTemp(1, c) = float(c / 2.0 + 0.2);  // between the class and the next one up
    }
    struct Case {
        const char* name;
        float store;
        bool stores;
    } cases[] = {{"light", 100000, false}, {"normal", 500000, true}, {"heavy", 2000000, true}};
    for (const Case& c : cases) {
        project.building.Lv_MaxStoreEffekt = c.store;
        SolarRangeAndMonthShares(ctx);
        const SolarCurveInputs in = SolarCurveInputsOf(ctx);
        for (int d = 0; d <= 4; ++d)
            for (int k = 1; k <= 2; ++k) {
                const std::string at = std::string(c.name) + ", direction " + std::to_string(d) + ", kind " +
                                       std::to_string(k);
                double sun = 0, stored = 0;  // over the day hours, each class at the mean temperature of its hours
                for (int cl = -40; cl <= 50; cl += 5) {
                    const float lo = float(cl / 2.0), hi = float((cl + 1) / 2.0);
                    const double h = t.Kv_FikHours(1, cl);
                    sun += h * (0.6 * SolarCurveAt(in, d, k, lo) + 0.4 * SolarCurveAt(in, d, k, hi));
                    stored += h * (0.6 * SolarFactorAt(in, d, k, lo) + 0.4 * SolarFactorAt(in, d, k, hi));
                }
                EXPECT_NEAR(stored / sun, 1.0, 1e-6) << at;
                if (c.stores) {
                    // Less sun at the ends, more in the middle of the range (2.5 °C).
                    EXPECT_GT(t.Kv_SolStorageKeep(k, d), 1.0f) << at;
                    EXPECT_LT(SolarFactorAt(in, d, k, -20), SolarCurveAt(in, d, k, -20)) << at;
                    EXPECT_LT(SolarFactorAt(in, d, k, 25), SolarCurveAt(in, d, k, 25)) << at;
                    EXPECT_GT(SolarFactorAt(in, d, k, 2.5f), SolarCurveAt(in, d, k, 2.5f)) << at;
                } else {
                    EXPECT_EQ(t.Kv_SolStorageKeep(k, d), 1.0f) << at;
                    EXPECT_EQ(SolarFactorAt(in, d, k, -20), SolarCurveAt(in, d, k, -20)) << at;
                }
            }
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(MonthSharesTest, NoHoursWarnsAndGoesOnWithoutAnEarlierRange)
{
    // A range from an earlier run must not come back.
    range(-40, 50);
    fik(-40, 1, 1);
    fik(50, 1, 1);
    SolarRangeAndMonthShares(ctx);
    fik(-40, 0, 0);
    fik(50, 0, 0);
    project.kr.Pv_SolLagringFac.fill(100);
    SolarRangeAndMonthShares(ctx);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("T9217")});
    EXPECT_EQ(prompt.shown().front().title, programTitle());
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(1), -999.0f);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(2), -999.0f);
    EXPECT_EQ(t.Pv_ClimateStepMarker, 82);
}

TEST_F(MonthSharesTest, ALowestTemperatureOfZeroStaysTheLowest)
{
    range(0, 20);
    fik(0, 5, 5);
    fik(20, 5, 5);
    SolarRangeAndMonthShares(ctx);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(1), 0.0f);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(2), 10.0f);
    EXPECT_FLOAT_EQ(t.Kv_SolTempRange(0), 5.0f);
}

// Hours by month: class 0 (0 °C) in January and February, class 10 (5 °C) in July and August; class 5
// has fictitious hours but no hours in the month table.
struct MonthTableTest : MonthSharesTest {
    void SetUp() override
    {
        MonthSharesTest::SetUp();
        auto& h = climate.Kv_MonthClassHours;
        h(1, 0) = 100;
        h(2, 0) = 100;
        h(0, 0) = 200;
        h(7, 10) = 50;
        h(8, 10) = 150;
        h(0, 10) = 200;
        climate.Kv_MonthDataOk = 1;
        range(-2, 12);
        fik(0, 100, 200);
        fik(5, 20, 30);
        fik(10, 40, 60);
    }
};

TEST_F(MonthTableTest, FictitiousHoursSpreadByTheSharesGiveEachMonthItsDays)
{
    SolarRangeAndMonthShares(ctx);
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    const auto& S = t.Kv_MonthShare;
    EXPECT_FLOAT_EQ(S(0, 0, 0), 200.0f);
    EXPECT_FLOAT_EQ(S(0, 0, 10), 200.0f);
    // Month totals in days: 400 fictitious hours with month data, January receives 150 of them.
    EXPECT_FLOAT_EQ(S(0, 0, 101), 400.0f);
    EXPECT_FLOAT_EQ(S(0, 1, 101), 150.0f / 400 * 365);
    EXPECT_FLOAT_EQ(S(0, 8, 101), 75.0f / 400 * 365);
    EXPECT_FLOAT_EQ(S(0, 3, 101), 0.0f);
    // Each month with data receives its own number of days' share of the year.
    for (int m : {1, 2, 7, 8}) {
        double spread = 0;
        for (int k : {0, 5, 10})
            spread += double(t.Kv_FikHours(1, k) + t.Kv_FikHours(2, k)) * S(0, m, k);
        EXPECT_NEAR(spread, 400.0 * DaysInMonth(m) / 365, 1e-3) << m;
    }
    // The class without month data keeps shares of 0 and stays out of the totals.
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(S(0, m, 5), 0.0f) << m;
    // Months without hours keep share 0.
    EXPECT_EQ(S(0, 3, 0), 0.0f);
    EXPECT_EQ(S(0, 12, 10), 0.0f);
}

TEST_F(MonthTableTest, WithoutHoursByMonthTheClimatesOwnSharesStay)
{
    climate.Kv_MonthDataOk = 0;
    climate.Kv_MonthShare(0, 7, 10) = 0.3f;
    climate.Kv_MonthShare(1, 2, -100) = 0.7f;
    // What an earlier run left does not come back either.
    t.Kv_MonthShare(0, 1, 0) = 9;
    SolarRangeAndMonthShares(ctx);
    EXPECT_FLOAT_EQ(t.Kv_MonthShare(0, 7, 10), 0.3f);
    EXPECT_FLOAT_EQ(t.Kv_MonthShare(1, 2, -100), 0.7f);
    EXPECT_FLOAT_EQ(t.Kv_MonthShare(0, 1, 0), 0.0f);
    EXPECT_EQ(t.Pv_ClimateStepMarker, 82);
}

TEST_F(MonthTableTest, NoFictitiousHoursInTheClassesWithMonthDataIsAnError)
{
    fik(0, 0, 0);
    fik(10, 0, 0);
    EXPECT_THROW(SolarRangeAndMonthShares(ctx), RuntimeError);
    EXPECT_EQ(t.Pv_ClimateStepMarker, 80);
}

TEST_F(MonthSharesTest, AFaultOfTheMonthSharesIsReportedByTheClimateStepOnce)
{
    // A very heavy roof: the fictitious hours are the climate's most smoothed column, all at 0 °C, while
    // the hours by month lie at 5 °C only.
    project.building.Kr_Roof(0) = 100;
    project.building.Kr_Roof(1) = 0.001f;
    for (int column : {1, 5}) {
        climate.Kv_ClassHours(1, column, 0) = 3650;
        climate.Kv_ClassHours(2, column, 0) = 5110;
    }
    climate.Kv_MonthDataOk = 1;
    climate.Kv_MonthClassHours(7, 10) = 100;
    climate.Kv_MonthClassHours(0, 10) = 100;
    CalcFikClimate(ctx);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1358"));
    EXPECT_TRUE(prompt.shown()[0].text.contains(QStringLiteral("Pv_DayPart 80"))) << prompt.shown()[0].text.toStdString();
    // The second day type of the run shows nothing more.
    CalcFikClimate(ctx);
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(MonthTableTest, TheClimateTablesAreNotChangedByARun)
{
    climate.Kv_MonthShare(0, 1, 0) = 0.25f;
    SolarRangeAndMonthShares(ctx);
    EXPECT_FLOAT_EQ(climate.Kv_MonthShare(0, 1, 0), 0.25f);
    EXPECT_NE(t.Kv_MonthShare(0, 1, 0), 0.25f);
}

struct CutOffTest : MonthSharesTest {
    void SetUp() override
    {
        MonthSharesTest::SetUp();
        auto& S = t.Kv_MonthShare;
        S(0, 1, 0) = 0.5f;
        S(0, 2, 0) = 0.5f;
        S(0, 7, 10) = 0.25f;
        S(0, 8, 10) = 0.75f;
        // A class with a weight of 0.01 or less.
        S(0, 1, -4) = 0.005f;
        auto& P = project.kr.MonthDistrub_Factors;
        for (int r = 0; r <= 10; ++r) {
            P(r, 0) = 12;  // the sum the monthly window stores
            for (int m = 1; m <= 12; ++m)
                P(r, m) = 1;
        }
    }
};

TEST_F(CutOffTest, ClassFactorsAreTheHourWeightedMeanOfTheBuildingsMonthShares)
{
    auto& P = project.kr.MonthDistrub_Factors;
    P(0, 7) = 0;     // the building is closed in July
    P(0, 1) = 0.5f;  // and half of January
    P(2, 3) = 0.4f;  // persons are away part of March
    CalcMonthCutOffClass(ctx);
    const auto& C = tables.Lv_MonthCutOffClass;
    const auto& W = tables.Lv_MonthCutOffWeight;
    struct Case {
        int c;
        float factor, weight;
    };
    const std::vector<Case> cases = {
        {10, 0.75f, 1.0f},
        {0, 0.75f, 1.0f},
        {-4, 0.0025f, 0.005f},  // not divided by its weight
        {20, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        for (int r = 0; r <= 6; ++r)
            for (int p = 1; p <= 2; ++p) {
                EXPECT_FLOAT_EQ(C(p, r, c.c), c.factor) << c.c << ' ' << r << ' ' << p;
                EXPECT_FLOAT_EQ(W(p, r, c.c), c.weight) << c.c << ' ' << r << ' ' << p;
            }
    // In the run's copy, month 0 of rows 0..6 becomes the yearly mean; rows 7..10 keep what the window
    // stored.
    const auto& M = tables.MonthDistrub_Factors;
    EXPECT_FLOAT_EQ(M(0, 0), 10.5f / 12);
    EXPECT_FLOAT_EQ(M(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(M(2, 0), 11.4f / 12);
    for (int r = 7; r <= 10; ++r)
        EXPECT_FLOAT_EQ(M(r, 0), 12.0f) << r;
    EXPECT_FLOAT_EQ(M(0, 7), 0.0f);
    EXPECT_FLOAT_EQ(M(2, 3), 0.4f);
    // The project keeps what was entered.
    EXPECT_FLOAT_EQ(P(0, 0), 12.0f);
}

TEST_F(CutOffTest, MonthSumsFollowTheExternalUsersAndARepeatGivesTheSame)
{
    project.kr.MonthDistrub_Factors(6, 8) = 0.5f;
    const auto& P = tables.MonthDistrub_Factors;
    auto& U = tables.MonthPart_Factors;
    U(7, 3) = 4;   // rows beyond 6 are not the step's
    U(2, 5) = 9;   // a month of its rows is cleared
    for (int pass = 0; pass < 2; ++pass) {
        CalcMonthCutOffClass(ctx);
        for (int r = 0; r <= 6; ++r) {
            EXPECT_FLOAT_EQ(U(r, 1), 0.505f) << r;
            EXPECT_FLOAT_EQ(U(r, 2), 0.5f) << r;
            EXPECT_FLOAT_EQ(U(r, 7), 0.25f) << r;
            EXPECT_FLOAT_EQ(U(r, 8), 0.375f) << r;
            EXPECT_FLOAT_EQ(U(r, 5), 0.0f) << r;
            EXPECT_FLOAT_EQ(U(r, 0), 1.63f) << r;
            EXPECT_FLOAT_EQ(P(r, 0), r == 6 ? 11.5f / 12 : 1.0f) << r;
        }
        EXPECT_FLOAT_EQ(U(7, 3), 4.0f);
        EXPECT_FLOAT_EQ(tables.Lv_MonthCutOffClass(1, 0, 10), 1.0f);
    }
}

TEST_F(MonthSharesTest, ClassThresholdsAreTheFirstClassesStrictlyPast20And80Percent)
{
    auto& F = t.Kv_FikPartOfYear;
    // Day part: 20 % is reached exactly at class 2 and passed at 3; 80 % passed at 8.
    // Night part: passes 20 % at 1 and 80 % at 10.
    for (int c = -100; c <= 100; ++c) {
        F(1, c) = c < 0 ? 0.0f : c < 2 ? 10.0f : c == 2 ? 20.0f : c < 8 ? 50.0f : 100.0f;
        F(2, c) = c < 1 ? 0.0f : c < 10 ? 30.0f : 100.0f;
    }
    SetUseHours(ctx);
    EXPECT_EQ(tables.Pv_ClassHeat20(1), 3);
    EXPECT_EQ(tables.Pv_ClassHeat80(1), 8);
    EXPECT_EQ(tables.Pv_ClassHeat20(2), 1);
    EXPECT_EQ(tables.Pv_ClassHeat80(2), 10);
    // Both together: 10 + 30 = 40 at class 1 is not past 40; 20 + 30 at 2 is. 100 + 30 at 8, 100 + 100 at 10.
    EXPECT_EQ(tables.Pv_ClassHeat20(0), 2);
    EXPECT_EQ(tables.Pv_ClassHeat80(0), 10);

    // No class reaches the levels: the thresholds stay -999, also after a run that set them.
    F.fill(0);
    SetUseHours(ctx);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(tables.Pv_ClassHeat20(p), -999) << p;
        EXPECT_EQ(tables.Pv_ClassHeat80(p), -999) << p;
    }
}

TEST_F(MonthSharesTest, UseHoursFollowTheMonthFactorsOnlyWhenPeriodsAndMonthDataExist)
{
    fik(10, 40, 60);
    fik(-10, 30, 50);
    tables.Lv_MonthCutOffClass(1, 0, 10) = 0.75f;
    tables.Lv_MonthCutOffClass(2, 0, 10) = 0.5f;
    tables.Lv_MonthCutOffClass(1, 0, -10) = 1.0f;
    tables.Lv_MonthCutOffClass(2, 0, -10) = 1.0f;
    struct Case {
        const char* name;
        std::int16_t periods, monthData;
        float day10, night10;
    };
    const std::vector<Case> cases = {
        {"periods on", 1, 1, 30, 30},
        {"periods off", 0, 1, 40, 60},
        // Without hours by month the classes have no month shares: the periods cannot apply.
        {"no month data", 1, 0, 40, 60},
    };
    for (const Case& c : cases) {
        project.kr.MonthDistrub_Control(1) = c.periods;
        climate.Kv_MonthDataOk = c.monthData;
        SetUseHours(ctx);
        EXPECT_FLOAT_EQ(tables.Kv_UseHours(1, 10), c.day10) << c.name;
        EXPECT_FLOAT_EQ(tables.Kv_UseHours(2, 10), c.night10) << c.name;
        EXPECT_FLOAT_EQ(tables.Kv_UseHours(0, 10), c.day10 + c.night10) << c.name;
        EXPECT_FLOAT_EQ(tables.Kv_UseHours(0, -10), 80.0f) << c.name;
        EXPECT_FLOAT_EQ(tables.Kv_UseHours(0, 0), 0.0f) << c.name;
    }
}

// Whole runs of the driver on the shipped Stockholm climate, which gives its hours by month.
struct StockholmMonths : MonthSharesTest {
    HeatModelRef heat;

    void SetUp() override
    {
        MonthSharesTest::SetUp();
        ASSERT_TRUE(shippedClimateHouse(37416)) << messages().join('|').toStdString();
        ASSERT_EQ(climate.Kv_MonthDataOk, 1);
        project.building.Lv_MaxStoreEffekt = 500000;
        auto& P = project.kr.MonthDistrub_Factors;
        for (int r = 0; r <= 10; ++r)
            for (int m = 1; m <= 12; ++m)
                P(r, m) = 1;
    }

    Array<float, 2> useHours(std::int16_t periods)
    {
        project.kr.MonthDistrub_Control(1) = periods;
        RunCalculation(heat, ctx);
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        return tables.Kv_UseHours;
    }
};

TEST_F(StockholmMonths, ABuildingClosedInJulyHasFewerUseHoursInTheWarmClasses)
{
    const Array<float, 2> open = useHours(0);
    double year = 0;
    for (int c = -100; c <= 100; ++c)
        year += open(0, c);
    EXPECT_NEAR(year, 8760, 0.5);

    project.kr.MonthDistrub_Factors(0, 7) = 0;
    const Array<float, 2> closed = useHours(1);
    const auto& S = t.Kv_MonthShare;
    double warmOpen = 0, warmClosed = 0, lost = 0;
    for (int c = tables.Kv_MinTempClass(0); c <= tables.Kv_MaxTempClass(0); ++c) {
        for (int p = 1; p <= 2; ++p)
            EXPECT_LE(closed(p, c), open(p, c) * 1.0001f) << c;
        if (c >= 30) {
            warmOpen += open(0, c);
            warmClosed += closed(0, c);
        }
        // A class without July hours keeps all its hours.
        if (S(0, 7, c) == 0 && S(0, 0, c) > 0) {
            EXPECT_FLOAT_EQ(closed(0, c), open(0, c)) << c;
        }
        lost += open(0, c) - closed(0, c);
    }
    EXPECT_LT(warmClosed, 0.8 * warmOpen);
    // About July's 744 hours are gone in all.
    EXPECT_NEAR(lost, 744, 40);
    EXPECT_NEAR(tables.MonthDistrub_Factors(0, 0), 11.0 / 12, 1e-6);
}

TEST_F(StockholmMonths, TheMonthSharesOfEachClassAddUpOverTheMonths)
{
    useHours(1);
    const auto& S = t.Kv_MonthShare;
    double spreadYear = 0, fikYear = 0;
    for (int k = t.Kv_MinClassAll(0); k <= t.Kv_MaxClassAll(0); ++k) {
        if (!(S(0, 0, k) > 0))
            continue;
        const double h = t.Kv_FikHours(1, k) + t.Kv_FikHours(2, k);
        double sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += S(0, m, k);
        EXPECT_NEAR(sum, 1.0, 0.15) << k;
        spreadYear += h * sum;
        fikYear += h;
    }
    // Spread over the months, the fictitious hours keep their year total.
    EXPECT_NEAR(spreadYear, fikYear, 0.01 * fikYear);
    double days = 0;
    for (int m = 1; m <= 12; ++m)
        days += S(0, m, 101);
    EXPECT_NEAR(days, 365, 0.01);
}

}  // namespace
}  // namespace kr7
