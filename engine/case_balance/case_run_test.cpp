// A whole run of a type building through the case heat balance.
#include "engine/case_balance/case_call.h"

#include "engine/driver/office_rig_test.h"
#include "engine/driver/driver.h"
#include "engine/driver/case_setup.h"

#include "model/climate/climate_file.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/details_default.h"
#include "model/schedules/shema.h"
#include "model/shading/shading_factor.h"
#include "project/defaults/project_defaults.h"

#include "core/settings/adress.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct OfficeRun : ::testing::Test, OfficeRig {
    void SetUp() override
    {
        makeTypeBuilding(defaults::Office);
        // Without the heat-plant library the new project's unit has no efficiency, which the run refuses;
        // the program's library gives it one.
        if (auto unit = project.heatProduction.Unit(1))
            unit->Efficiency = 0.9f;
        UseCaseSteps(ctx, site);
    }
};

TEST_F(OfficeRun, FillsTheCaseTablesAndLeavesTheProjectAsItWas)
{
    const ProjectModel before = project;
    const std::int16_t slot = GS.ExistShema(1, 0, 1, 1);
    const float fanLevel = slot ? GS.slotShema(1, slot)->VagHel : 0.0f;
    HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);

    const RunOutcome outcome = RunCalculation(heat, ctx);

    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    for (const auto& shown : prompt.shown())
        EXPECT_NE(shown.title, QStringLiteral("Module:GLOBAL-Df_MainFlowCalc")) << shown.text.toStdString();
    const int first = tables.Kv_MinTempClass(0);
    const int last = tables.Kv_MaxTempClass(0);
    ASSERT_LE(first, last);
    const int U = ctx.USERDAY_I;
    for (int c = first; c <= last; ++c) {
        for (int d = 1; d <= 2; ++d) {
            // Every case of the day type has its flow and its air path.
            EXPECT_GE(tables.Lv_AirFlowCase(U, d, c), 0) << c;
            EXPECT_NE(tables.Lv_SupplyTemp1(U, d, c), 99) << c;
            EXPECT_NE(tables.Lv_ExhaustTemp3(U, d, c), 99) << c;
        }
        EXPECT_FLOAT_EQ(tables.Pv_ClassValue(c, 31), std::floor(tables.Lv_AirFlowCase(U, 1, c) * 1000) / 1000) << c;
        EXPECT_EQ(tables.caseBalance.heatTables.ClassPartTime(1, c), tables.Kv_UseHours(1, c));
    }
    EXPECT_GT(tables.Lv_AirFlowCase(U, 1, last), 0);
    EXPECT_TRUE(project.hvac == before.hvac);
    EXPECT_TRUE(project.kr == before.kr);
    EXPECT_TRUE(project.lv == before.lv);
    if (slot) {
        EXPECT_EQ(GS.slotShema(1, slot)->VagHel, fanLevel);
    }
}

// The monthly means of a run: each month's indoor mean of a day part lies among the extract-air
// temperatures of the run's cases, the whole day weighs the night 14 hours and the day 10, and a second
// run gives the same means, nothing of the first run's sums left in them.
TEST_F(OfficeRun, TheMonthlyMeansWeighTheDayPartsAndComeOutTheSameInASecondRun)
{
    ASSERT_EQ(climate.Kv_MonthDataOk, 1);
    HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
    ASSERT_TRUE(RunCalculation(heat, ctx).error.isEmpty());
    const auto first = tables.caseBalance.Lv_MonthMeans;
    const int U = ctx.USERDAY_I;
    float low = 1e9f, high = -1e9f;
    for (int c = tables.Kv_MinTempClass(0); c <= tables.Kv_MaxTempClass(0); ++c)
        for (int d = 1; d <= 2; ++d) {
            low = std::min(low, tables.Lv_InDoorTempCase(U, d, c));
            high = std::max(high, tables.Lv_InDoorTempCase(U, d, c));
        }
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(first(0, 0, m), 0.0f) << m;
        for (int d = 1; d <= 2; ++d) {
            ASSERT_GT(first(d, 0, m), 0.0f) << m;
            EXPECT_GE(first(d, 1, m), low - 1e-3f) << m;
            EXPECT_LE(first(d, 1, m), high + 1e-3f) << m;
        }
        for (int r = 1; r <= 3; ++r)
            EXPECT_FLOAT_EQ(first(0, r, m), (first(2, r, m) * 14 + first(1, r, m) * 10) / 24) << m << " " << r;
    }
    // January is colder outdoors than July.
    EXPECT_LT(first(0, 2, 1), first(0, 2, 7));

    heat = std::make_shared<Primärenergi>(project.heatProduction);
    ASSERT_TRUE(RunCalculation(heat, ctx).error.isEmpty());
    for (int m = 1; m <= 12; ++m)
        for (int r = 0; r <= 3; ++r)
            for (int col = 0; col <= 2; ++col)
                EXPECT_EQ(tables.caseBalance.Lv_MonthMeans(col, r, m), first(col, r, m)) << m << " " << r << " " << col;
}

// A heat model of the project's units with a flat 1 m² collector first that catches all the radiation.
HeatModelRef WithFlatCollectorFirst(const ProjectModel& project)
{
    HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
    EXPECT_EQ(heat->Additem(), 1);
    heat->SwitchUnit(1, heat->UnitNr);
    auto collector = heat->Unit(1);
    EXPECT_TRUE(collector);
    if (!collector)
        return heat;
    collector->Heater_TypeNr = 3;
    collector->Heater_Nr = 12;
    collector->SolarArea = 1.0f;
    collector->SolarEfficiencyDiffuse = 1.0f;
    collector->SolarEfficiencyDirect = 1.0f;
    collector->SolarInClin = 0;
    collector->SolarDirection = 0;
    collector->OutdoorTempMin = -50;
    return heat;
}

// The collectors see the sun of the run's own climate. A flat 1 m² collector that catches all the
// radiation, ahead of the office's own heat production: by hand, the sun on a horizontal square metre
// in Sweden is some 800 to 1000 kWh a year; the collector cannot deliver more than that, and with the
// office's heating and hot water to feed all year it delivers a good part of it.
TEST_F(OfficeRun, ASolarCollectorDeliversTheSunOfTheRunsClimate)
{
    HeatModelRef heat = WithFlatCollectorFirst(project);
    auto collector = heat->Unit(1);
    ASSERT_TRUE(collector);
    collector->Right();
    const RunOutcome outcome = RunCalculation(heat, ctx);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // The collector's delivered heat of the year, Wh per m² of floor, for the whole building in kWh.
    const float kWh = heat->Energy(0, 0, 2, 1) * project.building.Kr_Totalyta / 1000.0f;
    EXPECT_GT(kWh, 200.0f);
    EXPECT_LT(kWh, 1000.0f);
}

// A collector that looks through its own horizon gets that horizon computed for the run's site: a
// horizon that closes the whole sky, stored with factors of no site at all, leaves the collector no sun,
// and the project's horizon keeps what it held.
TEST_F(OfficeRun, ACollectorsOwnHorizonIsComputedForTheRunsSite)
{
    HeatModelRef heat = WithFlatCollectorFirst(project);
    auto collector = heat->Unit(1);
    ASSERT_TRUE(collector);
    collector->UseHorisont = 2;
    collector->Right();
    // The building's horizon is calculated (and open): the collectors' shading applies.
    project.BuildingHorizon.Actual = 1;
    ShadingFactor& own = project.CollectorHorizon;
    own.Part(0).AngleLow = -180;
    own.Part(0).AngleHigh = 180;
    own.Part(0).TopAngleLow = own.Part(0).TopAngleHigh = 90;
    own.Part(0).OpacTopAngleLow = own.Part(0).OpacTopAngleHigh = 1;
    own.Part(0).OpacBottomAngleLow = own.Part(0).OpacBottomAngleHigh = 1;
    own.EditData = 1;
    own.LattitudeDeg = 0;
    own.ShadingFactors.fill(1.0f);
    const ShadingFactor stored = own;
    const RunOutcome outcome = RunCalculation(heat, ctx);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const float kWh = heat->Energy(0, 0, 2, 1) * project.building.Kr_Totalyta / 1000.0f;
    EXPECT_LT(kWh, 1.0f);
    EXPECT_EQ(project.CollectorHorizon, stored);
}

// The office's mean outdoor-air flows: over the heating period, while heat is supplied and while there
// is a heating need, each a mean over cases that lie within the year, so each lies between the least
// and the largest flow of the year's cases.
TEST_F(OfficeRun, TheMeanFlowsOfTheHeatingSeasonLieAmongTheCasesFlows)
{
    HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
    const RunOutcome outcome = RunCalculation(heat, ctx);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    float least = 1e9f, largest = -1e9f;
    for (int c = tables.Kv_MinTempClass(0); c <= tables.Kv_MaxTempClass(0); ++c)
        for (int d = 1; d <= 2; ++d)
            if (tables.Kv_UseHours(d, c) > 0) {
                least = std::min(least, tables.Lv_AirFlowCase(ctx.USERDAY_I, d, c));
                largest = std::max(largest, tables.Lv_AirFlowCase(ctx.USERDAY_I, d, c));
            }
    ASSERT_GT(largest, 0.0f);
    const auto& flows = tables.caseBalance.Lv_AverageFlows;
    for (int k = 0; k <= 3; ++k) {
        EXPECT_GT(flows(k, 0, 0), 0.0f) << k;
        EXPECT_GE(flows(k, 0, 0), least - 1e-6f) << k;
        EXPECT_LE(flows(k, 0, 0), largest + 1e-6f) << k;
    }
}

// A limit on the free heat above every class of the climate leaves no class out: the persons' and the
// sun's heat of the year are those of a run without a limit (99 °C). The limit is a temperature and is
// compared with the temperature of the highest class; against the class number (twice the temperature)
// a limit between the two would run the utilisation step and change the persons' heat of the office by
// +2.1 % though it leaves no class out.
TEST_F(OfficeRun, AFreeHeatLimitAboveEveryClassLeavesTheFreeHeatAsWithoutALimit)
{
    const auto freeHeat = [this](float limit) {
        project.kr.Kr_FreePersonalHeat = limit;
        project.kr.Kr_FreeSolarHeat = limit;
        HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
        const RunOutcome outcome = RunCalculation(heat, ctx);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        const ResultatClass& r = results.CalcResult;
        return std::pair{r.PersonPart()->Ene(0), r.SolarPart()->Ene(0)};
    };
    const auto unlimited = freeHeat(99);
    ASSERT_GT(unlimited.first, 0.0f);
    const int highest = tables.Kv_MaxTempClass(0);
    // Above the highest class's temperature and below its number.
    const float limit = highest / 2.0f + 3;
    ASSERT_LT(limit, float(highest));
    const auto limited = freeHeat(limit);
    EXPECT_FLOAT_EQ(limited.first / unlimited.first, 1.0f);
    EXPECT_FLOAT_EQ(limited.second / unlimited.second, 1.0f);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The hot water asked to follow the year's real distribution on a climate without hours by month: the
// run spreads it evenly, and every class keeps its hot-water heat, as it does without the choice.
TEST_F(OfficeRun, TheRealYearDistributionWithoutMonthHoursKeepsTheHotWaterHeatOfEveryClass)
{
    makeOffice();
    UseCaseSteps(ctx, site);
    climate.Kv_MonthDataOk = 0;
    const auto hotWaterHeat = [this](std::int16_t realYear) {
        project.kr.DistSTAR_Aktiv = realYear;
        HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
        const RunOutcome outcome = RunCalculation(heat, ctx);
        EXPECT_TRUE(outcome.complete) << outcome.incomplete.join('|').toStdString();
        std::vector<float> byClass;
        for (int d = 1; d <= 2; ++d)
            for (int c = tables.Kv_MinTempClass(0); c <= tables.Kv_MaxTempClass(0); ++c)
                byClass.push_back(tables.caseBalance.Lv_HeatEnergyTable(ctx.USERDAY_I, d, 3, c));
        return byClass;
    };
    const std::vector<float> even = hotWaterHeat(0);
    ASSERT_FALSE(even.empty());
    EXPECT_GT(*std::max_element(even.begin(), even.end()), 0.0f);
    EXPECT_EQ(hotWaterHeat(-1), even);
}

}  // namespace
}  // namespace kr7
