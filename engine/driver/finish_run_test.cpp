/*
 * Fills a year result by hand, calls FinishFullRun and reads back the summary table and the
 * hot-water waste. The table lives in the rig's keep, so successive runs within one test build on
 * each other, and the order of the calls matters.
 */
#include "engine/driver/finish_run.h"

#include "engine/driver/calc_rig_test.h"
#include "model/heatproduction/primar_energi.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct FinishRunTest : ::testing::Test {
    CalcRig<NumberTexts> rig;
    // Must stay declared after rig: members initialise in declaration order, and both this and S
    // read rig.
    HeatModelRef heat = std::make_shared<Primärenergi>(rig.project.heatProduction);
    Array<float, 2>& S = rig.keep.Lv_ResultSummary;

    void year(float totalHeat, float hotWater)
    {
        ResultatClass& r = rig.results.CalcResult;
        r.TotalHeat()->setEne(0, totalHeat);
        // A hundredth of the energy keeps columns 2 and 4 distinguishable: 5000 gives 50.
        r.TotalHeat()->setMaxeff(0, totalHeat / 100);
        r.HotWater()->setEne(0, hotWater);
        r.HotWater()->setEne(1, hotWater / 2);
    }
};

TEST_F(FinishRunTest, TheSummaryKeepsThePreviousRunBesideTheNewOneWhenAsked)
{
    rig.project.hvac.Kr_CoolFactor(1) = 2.5f;
    year(5000, 800);
    FinishFullRun(rig.ctx, heat);
    // The first run is its own "before".
    EXPECT_EQ(S(0, 0), 1.0f);
    EXPECT_EQ(S(1, 0), 2.5f);
    EXPECT_EQ(S(1, 4), 5000.0f);
    EXPECT_EQ(S(1, 2), 50.0f);
    EXPECT_EQ(S(1, 5), 5000.0f);
    EXPECT_EQ(S(13, 4), 800.0f);  // hot water
    EXPECT_EQ(S(13, 5), 0.0f);    // rows beyond 9 get no first "before"

    year(4000, 800);
    FinishFullRun(rig.ctx, heat);
    // S(0, 1) is 1 since the first run, so the first-run copy no longer fires.
    EXPECT_EQ(S(1, 4), 4000.0f);
    EXPECT_EQ(S(1, 5), 5000.0f);  // not asked to keep: the before stays the first run's

    rig.keep.Pl_KeepPrevSummary = 1;
    year(3000, 800);
    FinishFullRun(rig.ctx, heat);
    EXPECT_EQ(S(1, 4), 3000.0f);
    // The shift precedes the new figures, so column 5 receives the second run's 4000.
    EXPECT_EQ(S(1, 5), 4000.0f);
    EXPECT_EQ(S(13, 5), 800.0f);
}

TEST_F(FinishRunTest, TheHotWaterThatDoesNotHeatTheBuildingIsItsWaste)
{
    rig.tables.HotWater.HeatBalance = 25;
    year(0, 800);
    FinishFullRun(rig.ctx, heat);
    // A quarter heats the building, leaving 800 * 0.75 = 600.
    EXPECT_FLOAT_EQ(rig.results.CalcResult.HeatWaterWaist()->Ene(0), 600.0f);
    EXPECT_FLOAT_EQ(rig.results.CalcResult.HeatWaterWaist()->Ene(1), 300.0f);
}

}  // namespace
}  // namespace kr7
