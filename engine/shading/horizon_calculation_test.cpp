// The horizon calculation: an open horizon passes everything, a closed one nothing, the reference days
// and seasons follow the latitude, and the run tables of a calculation compute a horizon only when its
// latitude changed, without touching the project's own horizon.
#include "engine/shading/horizon_calculation.h"
#include "engine/shading/horizon_run.h"
#include "engine/shading/sun_geometry.h"

#include "model/shading/shading_factor.h"

#include "core/base/texts.h"

#include <gtest/gtest.h>

namespace kr7::shading {
namespace {

class NoTexts : public Texts {
public:
    QString Strings(int) const override { return {}; }
};

ShadingFactor openHorizon()
{
    ShadingFactor h;
    h.Reset(NoTexts());
    return h;
}

ShadingFactor closedHorizon()
{
    ShadingFactor h = openHorizon();
    h.Part(0).TopAngleLow = h.Part(0).TopAngleHigh = 90;
    return h;
}

void expectEveryFactor(const ShadingFactor& h, float value)
{
    for (int r = 1; r <= 2; ++r)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p)
                EXPECT_EQ(h.ShadingFactors(r, d, p), value) << r << " " << d << " " << p;
}

TEST(HorizonCalculation, AnOpenHorizonPassesEverythingAndAClosedOneNothing)
{
    for (float latitude : {59.33f, 68.0f, -33.9f}) {
        SCOPED_TRACE(latitude);
        ShadingFactor open = openHorizon();
        open.ShadingFactors(0, 1, 1) = 0.3f;
        open.ShadingFactors(1, 5, 2) = 0.4f;
        open.SFT(1, 1, 3) = 0.6f;
        Draw(open, latitude);
        expectEveryFactor(open, 1.0f);
        // Radiation type 0, direction 5 and the temperature table are not the run's.
        EXPECT_EQ(open.ShadingFactors(0, 1, 1), 0.3f);
        EXPECT_EQ(open.ShadingFactors(1, 5, 2), 0.4f);
        EXPECT_EQ(open.SFT(1, 1, 3), 0.6f);
        EXPECT_EQ(open.LattitudeDeg, latitude);

        ShadingFactor closed = closedHorizon();
        Draw(closed, latitude);
        expectEveryFactor(closed, 0.0f);
    }
}

TEST(HorizonCalculation, ReferenceDaysAndSeasonsFollowTheLatitude)
{
    ShadingFactor h = openHorizon();
    Draw(h, 60);
    EXPECT_NEAR(h.Decla(0), Declination(172), 1e-6);
    EXPECT_NEAR(h.Decl2, Declination(355), 1e-6);
    EXPECT_NEAR(h.Decla(8), h.Decl2, 1e-7);
    EXPECT_NEAR(h.Decl1, Declination(365), 1e-6);  // the last simulated day

    // In the far north the noon sun is below the horizon on 1 January: the winter days begin there,
    // and nothing of the winter weeks counts as sun above the horizon.
    ShadingFactor north = openHorizon();
    Draw(north, 68);
    EXPECT_NEAR(north.Decl2, Declination(1), 1e-6);
    EXPECT_GT(north.TotalCounter(1, 0, 1), 0.0f);

    // A wall to the south shades the southern facade more in winter than in summer.
    ShadingFactor wall = openHorizon();
    ShadingFactorData p;
    p.AngleLow = -60;
    p.AngleHigh = 60;
    p.TopAngleLow = p.TopAngleHigh = 15;
    p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
    wall.AddPart(p);
    Draw(wall, 59.33f);
    EXPECT_LT(wall.ShadingFactors(1, 1, 2), 0.2f);
    EXPECT_GT(wall.ShadingFactors(1, 1, 1), 0.8f);
    EXPECT_LT(wall.ShadingFactors(1, 1, 0), 1.0f);
    EXPECT_EQ(wall.ShadingFactors(1, 4, 1), 1.0f);  // the north facade sees no part of the wall
    for (int d = 0; d <= 4; ++d)
        for (int per = 0; per <= 2; ++per) {
            EXPECT_GE(wall.ShadingFactors(2, d, per), 0.0f);
            EXPECT_LE(wall.ShadingFactors(2, d, per), 1.0f);
        }
}

TEST(HorizonCalculation, AStopBeforeTheFirstDayGivesOnesAndManualModeKeepsTheFactors)
{
    ShadingFactor h = closedHorizon();
    std::vector<float> steps;
    ShadingRun run;
    run.SetAct = [&](float pos) { steps.push_back(pos); };
    run.stopRequested = [] { return true; };
    Draw(h, 59.33f, run);
    expectEveryFactor(h, 1.0f);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.front(), -100.0f);
    EXPECT_EQ(steps.back(), 256.0f);

    ShadingFactor typed = closedHorizon();
    typed.ShadingFactors(1, 1, 1) = 0.42f;
    bool shown = false;
    ShadingRun manual;
    manual.manual = true;
    manual.showManualMode = [&](bool v) { shown = v; };
    Draw(typed, 59.33f, manual);
    EXPECT_TRUE(shown);
    EXPECT_EQ(typed.ShadingFactors(1, 1, 1), 0.42f);
    EXPECT_EQ(typed.LattitudeDeg, 0.0f);
}

TEST(HorizonCalculation, SetShadingFactorsFallsBackOnTheWholeYear)
{
    ShadingFactor h = openHorizon();
    h.TotalCounter.fill(0);
    h.ShadeCounter.fill(0);
    h.TotalCounter(1, 4, 0) = 10;
    h.ShadeCounter(1, 4, 0) = 5;
    SetShadingFactors(h);
    EXPECT_EQ(h.ShadingFactors(1, 4, 0), 0.5f);
    EXPECT_EQ(h.ShadingFactors(1, 4, 2), 0.5f);   // no sun on the facade in the winter weeks
    EXPECT_EQ(h.ShadingFactors(2, 4, 0), 1.0f);   // no diffuse sums at all
    EXPECT_EQ(h.ShadingFactors(2, 4, 2), 1.0f);
}

TEST(HorizonRun, AHorizonIsComputedForTheSiteInTheRunsOwnCopy)
{
    ShadingFactor building = closedHorizon();
    building.EditData = 1;
    building.ShadingFactors.fill(1.0f);  // stored factors from another site
    building.LattitudeDeg = 40;
    const ShadingFactor before = building;
    ShadingFactor collector = openHorizon();
    HorizonRunTables t;
    int runs = 0;
    ShadingRun run;
    run.SetAct = [&](float pos) { runs += pos == 256.0f; };

    PrepareHorizons(building, collector, 0, 59.33f, t, run);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(building, before);                 // the project's horizon is not written
    EXPECT_EQ(t.building.ShadingFactors(1, 1, 1), 0.0f);
    EXPECT_EQ(t.building.Actual, 1);
    const auto shade = BuildingShade(t, 1, 10, 0, 20);
    EXPECT_EQ(shade.direct, 0.0f);
    EXPECT_EQ(shade.diffuse, 0.0f);

    PrepareHorizons(building, collector, 0, 59.33f, t, run);  // same horizon, same site
    EXPECT_EQ(runs, 1);
    PrepareHorizons(building, collector, 0, 57.7f, t, run);   // another site
    EXPECT_EQ(runs, 2);

    // Factors computed for the site are used as stored.
    building.LattitudeDeg = 57.7f;
    PrepareHorizons(building, collector, 0, 57.7f, t, run);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(t.building.ShadingFactors(1, 1, 1), 1.0f);

    // A horizon not in use shades nothing.
    building.EditData = 0;
    PrepareHorizons(building, collector, 0, 57.7f, t, run);
    EXPECT_EQ(BuildingShade(t, 1, 10, 0, 20).direct, 1.0f);
}

// The collectors' own horizon is computed for the site whenever a unit looks at it (state 2), also
// while its own flag says it holds no edited data; with the state 0 or 1 it is left as stored.
TEST(HorizonRun, TheCollectorsOwnHorizonIsComputedWheneverAUnitUsesIt)
{
    for (std::int16_t editData : {0, 1}) {
        SCOPED_TRACE(editData);
        ShadingFactor collector = closedHorizon();
        collector.EditData = editData;
        collector.LattitudeDeg = 40;
        ShadingFactor building = openHorizon();
        for (std::int16_t state : {0, 1, 2}) {
            SCOPED_TRACE(state);
            HorizonRunTables t;
            PrepareHorizons(building, collector, state, 59.33f, t);
            const bool computed = state == 2;
            EXPECT_EQ(t.collector.ShadingFactors(1, 1, 1), computed ? 0.0f : 1.0f);
            EXPECT_EQ(t.collector.LattitudeDeg, computed ? 59.33f : 40.0f);
            EXPECT_EQ(collector.LattitudeDeg, 40.0f);  // the project's horizon is not written
        }
    }
}

TEST(HorizonRun, SummerAndWinterAreBlendedByTheOutdoorTemperature)
{
    HorizonRunTables t;
    t.building.EditData = 1;
    t.building.Actual = 1;
    t.building.ShadingFactors(1, 2, 2) = 0.2f;
    t.building.ShadingFactors(1, 2, 1) = 0.6f;
    t.building.ShadingFactors(2, 2, 2) = 0.4f;
    t.building.ShadingFactors(2, 2, 1) = 0.8f;
    EXPECT_EQ(BuildingShade(t, 2, -5, 0, 20).direct, 0.2f);
    EXPECT_EQ(BuildingShade(t, 2, 25, 0, 20).direct, 0.6f);
    EXPECT_NEAR(BuildingShade(t, 2, 10, 0, 20).direct, 0.4f, 1e-6);
    EXPECT_NEAR(BuildingShade(t, 2, 10, 0, 20).diffuse, 0.6f, 1e-6);
    EXPECT_EQ(InterpolateTwoPoints(5, 1, 2, 10, 10.05f), 2.0f);

    t.collector.ShadingFactors.fill(0.5f);
    EXPECT_EQ(CollectorShade(t, 2, 2, 10, 0, 20).direct, 0.5f);
    EXPECT_NEAR(CollectorShade(t, 1, 2, 10, 0, 20).direct, 0.4f, 1e-6);
    EXPECT_EQ(CollectorShade(t, 0, 2, 10, 0, 20).direct, 1.0f);

    ShadingFactor collector;
    collector.EditData = 1;
    EXPECT_EQ(CollectorHorizonState({2, 1, 2}, collector), 1);
    EXPECT_EQ(CollectorHorizonState({0, 2}, collector), 2);
    collector.EditData = 0;
    EXPECT_EQ(CollectorHorizonState({1}, collector), 2);
    EXPECT_EQ(CollectorHorizonState({}, collector), 0);
}

}  // namespace
}  // namespace kr7::shading

namespace kr7::shading {
namespace {

// An all-round horizon at 10 and at 20 degrees at 59.33 degrees north, against an independent reckoning
// of the same hourly sun positions (Cooper's declination, the altitude of Duffie and Beckman, exact pi)
// that counts the sun as shaded while it stands below the horizon's edge, and the diffuse sky as open
// above it (the sky's radiance weighted 1 + elevation / 90). The calculation's grid of whole degrees,
// its sky cells every 3 degrees and its 3.14 for pi keep it within 1.5 hundredths of that.
TEST(HorizonCalculation, AnAllRoundHorizonShadesAsTheSunsHeightsSay)
{
    struct Case {
        float edge;
        float directYear, directSummer, directWinter;
        float diffuseYear, diffuseSummer, diffuseWinter;
    };
    const Case cases[] = {
        {10, 0.9242f, 0.9748f, 0.0f, 0.9223f, 0.9324f, 0.7374f},
        {20, 0.7523f, 0.8550f, 0.0f, 0.8188f, 0.8393f, 0.6683f},
    };
    for (const auto& c : cases) {
        ShadingFactor h = openHorizon();
        h.Part(0).TopAngleLow = h.Part(0).TopAngleHigh = c.edge;
        Draw(h, 59.33f);
        const auto& F = h.ShadingFactors;
        SCOPED_TRACE(c.edge);
        for (auto [got, hand] : {std::pair{F(1, 0, 0), c.directYear}, {F(1, 0, 1), c.directSummer},
                                 {F(1, 0, 2), c.directWinter}, {F(2, 0, 0), c.diffuseYear},
                                 {F(2, 0, 1), c.diffuseSummer}, {F(2, 0, 2), c.diffuseWinter}})
            EXPECT_NEAR(got, hand, 0.015f);
    }
}

}  // namespace
}  // namespace kr7::shading

namespace kr7::shading {
namespace {

// An all-round edge of exactly 30 degrees blocks the sky rows 0 to 30: by hand the diffuse sky rows 33
// to 90 (every 3 degrees, weighted 1 + elevation / 90) hold 33.667 of the 46.5 of the whole sky, an open
// share of 0.724014 for every direction and season, so each diffuse factor is 0.8 x 0.724014 + 0.2 x the
// direct factor of its direction and season, within the rounding of its single-precision sums. The direct factor of the horizontal surface over the year
// is, by an hourly reckoning with exact pi that counts the sun as blocked below 30 degrees, 0.5548.
TEST(HorizonCalculation, AnEdgeOfThirtyDegreesLetsThroughWhatTheSkyAboveItHolds)
{
    ShadingFactor h = openHorizon();
    h.Part(0).TopAngleLow = h.Part(0).TopAngleHigh = 30;
    Draw(h, 59.33f);
    const auto& F = h.ShadingFactors;
    const double openShare = 33.0 + 2.0 / 3.0;
    for (int d = 0; d <= 4; ++d)
        for (int p = 0; p <= 2; ++p)
            EXPECT_NEAR(F(2, d, p), 0.8 * (openShare / 46.5) + 0.2 * F(1, d, p), 1e-3) << d << " " << p;
    EXPECT_NEAR(F(1, 0, 0), 0.5548, 0.015);
}

}  // namespace
}  // namespace kr7::shading
