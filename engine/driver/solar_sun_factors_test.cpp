/*
 * Checks how the day shares of solar heat are derived from the distribution table, first on
 * hand-filled inputs and then through a run's context. Cases sit on and just beside the limits of
 * latitude, heat storage and shading, so a shifted comparison gives another value. The fixture's
 * tests fill a few table rows, recalculate and read the output tables. The last test covers the
 * path that takes latitude, table and shading from the run.
 */
#include "engine/driver/solar_sun_factors.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The inputs hold references to shade and table, so a test changes these in place and the next
// calc reads the new values.
struct SunFactorsTest : ::testing::Test {
    Array<float, 1> shade{{0, 5}};
    Array5<std::int16_t> table{{1, 2}, {0, 5}, {0, 1}, {0, 3}, {0, 9}};
    SunFactorTables out;

    // Row of the table (season 1 summer, 2 winter) over the ten latitude bands.
    void row(int kind, int direction, int season, int storage, std::initializer_list<int> bands)
    {
        int n = 0;
        for (int v : bands)
            table(kind, direction, season - 1, storage, n++) = std::int16_t(v);
    }
    void calc(float latitude, float store) { CalcSunFactors(SunFactorInputs{latitude, store, shade, table}, out); }
};

TEST_F(SunFactorsTest, TheTableIsInterpolatedBetweenTheBandsAroundTheLatitude)
{
    // Direct radiation, east, summer, no storage.
    row(1, 2, 1, 0, {76, 73, 70, 66, 62, 57, 50, 42, 33, 24});
    // At 59.5 the bands are 50 (57) and 60 (50): 57 - 0.95 * 7 = 50.35. A latitude on a band's
    // edge, such as 80, is the upper point of the interval below it.
    struct Case {
        float latitude, expected;
    } cases[] = {
        {80, 33},      // the 70-80 band, its upper point
        {90, 24}, {95, 24},
        {5, 74.5f},    // midway between bands 0 and 1
        {59.5f, 50.35f},
        {0, 1}, {-10, 1},  // nothing south of the equator: 1 per cent
    };
    for (const Case& c : cases) {
        calc(c.latitude, 500000);
        EXPECT_NEAR(out.SolLastAtLatitude(1, 2, 1, 0), c.expected, 1e-4) << c.latitude;
    }
}

TEST_F(SunFactorsTest, TheStorageValueChoosesTheColumnAndTheInternalShadeBlendsInTheNoStorageColumn)
{
    // Direct radiation, south, winter: 100 without storage, 60, 70 and 80 for the three storage classes.
    for (int c = 0; c <= 3; ++c)
        row(1, 1, 2, c, std::initializer_list<int>{100, 100, 100, 100, 100, 100, c == 0 ? 100 : 50 + 10 * c, 100, 100, 100});
    // At latitude 60 only band 6 counts, and the other bands hold 100 so that a wrong band shows.
    // Half shading at 300000 gives 0.5 * 0.7 + 0.5 * 1.0 = 0.85; above 4000000 the unshaded part
    // takes the even 0.5.
    struct Case {
        float store, shade, expected;
    } cases[] = {
        {299999, 0, 0.6f},  {300000, 0, 0.7f}, {1250000, 0, 0.7f}, {1250001, 0, 0.8f},
        {4000000, 0, 0.8f}, {4000001, 0, 0.5f}, {4000001, 1, 1.0f}, {300000, 1, 1.0f},
        {300000, 0.5f, 0.85f},
    };
    for (const Case& c : cases) {
        shade.fill(c.shade);
        calc(60, c.store);
        EXPECT_NEAR(out.SolDayShare(1, 1, 2), c.expected, 1e-6) << c.store << " shade " << c.shade;
    }
}

TEST_F(SunFactorsTest, TheSeasonDifferenceAndTheRoofFollowTheDirections)
{
    row(2, 5, 1, 2, {40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
    row(2, 5, 2, 2, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90});
    // Storage 500000 selects column 2, so this column 3 value stays out of the shares but must
    // still be copied to the roof.
    row(2, 5, 2, 3, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    out.SolDayShare(2, 0, 0) = 7;  // the roof's season difference is not this routine's
    calc(57, 500000);
    EXPECT_FLOAT_EQ(out.SolDayShare(2, 5, 0), 0.5f);
    EXPECT_FLOAT_EQ(out.SolDayShare(2, 0, 1), 0.4f);
    EXPECT_FLOAT_EQ(out.SolDayShare(2, 0, 2), 0.9f);
    EXPECT_FLOAT_EQ(out.SolDayShare(2, 0, 0), 7.0f);
    EXPECT_FLOAT_EQ(out.SolLastAtLatitude(2, 0, 2, 3), 20.0f);

    ProjectBuilding kr;
    StoreSunFactors(out, kr);
    EXPECT_FLOAT_EQ(kr.Pv_SolLastFlyttningFac(2, 5, 1, 3), 20.0f);  // winter is the second season index
    EXPECT_FLOAT_EQ(kr.Pv_SolLastFlyttningFacN(2, 5, 0), 0.5f);
    EXPECT_EQ(kr.Pv_SolLastFlyttningFacN(2, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(kr.Pv_SolLastFlyttning(3), out.SolDirFactor(3));
}

TEST_F(SunFactorsTest, TheDirectionFactorFollowsTheStorageBands)
{
    // Below 99000 an addition shrinks with storage: at 98999 it is 0.1 - 0.098999, giving
    // 0.751001. Above 2020000 the factor falls instead: 0.6 - 2 * 0.03 = 0.54 at 4000000.
    struct Case {
        int direction;
        float store, shade, expected;
    } cases[] = {
        {1, 0, 0, 0.85f},
        {1, 0, 1, 0.9f},                 // MinSingle(0.9, 0.93)
        {1, 98999, 0, 0.751001f},
        {1, 99000, 0.5f, 0.79f},
        {3, 300000, 1, 0.81f},
        {2, 1250001, 0, 0.6f},
        {2, 4000000, 0, 0.54f},
        {4, 20000000, 0, 0.5f},          // MaxSingle(0.5, 0.59 - 0.3)
        {0, 2020000, 0.5f, 0.725f},
    };
    for (const Case& c : cases) {
        shade.fill(c.shade);
        calc(60, c.store);
        EXPECT_NEAR(out.SolDirFactor(c.direction), c.expected, 2e-6) << c.direction << ' ' << c.store;
    }
}

TEST(SunFactorsRun, TheRunUsesItsClimateAndWithoutOneIsIncomplete)
{
    CalcRig<NumberTexts> rig;
    CalcSunFactors(rig.ctx);
    EXPECT_FALSE(rig.tables.complete);
    EXPECT_EQ(rig.tables.incompleteReasons, QStringList{QStringLiteral("T9313")});

    CalcRig<NumberTexts> run;
    ClimateClass site;
    site.Latitude = 45;
    run.ctx.climateObject = &site;
    for (int n = 0; n <= 9; ++n)
        run.project.kr.Pv_SolLastFlyttningFacLat(1, 3, 0, 0, n) = std::int16_t(10 * n);
    // Full internal shading leaves only the no-storage column in the share, so the project's
    // heat-storage value has no influence on the expected 0.45.
    run.tables.InternalShadeByDir.fill(1);
    CalcSunFactors(run.ctx);
    EXPECT_TRUE(run.tables.complete);
    EXPECT_FLOAT_EQ(run.tables.solar.sun.SolLastAtLatitude(1, 3, 1, 0), 45.0f);
    EXPECT_FLOAT_EQ(run.tables.solar.sun.SolDayShare(1, 3, 1), 0.45f);
    // The project keeps what it had.
    EXPECT_EQ(run.project.kr.Pv_SolLastFlyttningFac(1, 3, 0, 0), 0.0f);
}

}  // namespace
}  // namespace kr7
