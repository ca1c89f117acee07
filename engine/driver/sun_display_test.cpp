// The sun display's figures against hand calculations.
#include "engine/driver/sun_display.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Radiation that tells direction and kind apart: direct 100 × direction, diffuse 10 × direction, plus
// the temperature so that the class shows.
float lookup(int d, int kind, float t) { return (kind == 1 ? 100.0f : 10.0f) * float(d) + t; }

SunDisplayProject building()
{
    SunDisplayProject p;
    p.floorArea = 200;
    for (int f = 0; f < 4; ++f) {
        p.window(f, 0) = 10.0f * float(f + 1);  // 10, 20, 30, 40 m²
        p.window(f, 1) = 0.555f;
        p.window(f, 3) = 80;
        p.facadeArea[std::size_t(f)] = 100;
    }
    return p;
}

TEST(SunDisplay, TheTemperatureGivesItsClassRoundedDown)
{
    const struct {
        double T;
        int c;
    } cases[] = {{50, 100}, {-3.3, -7}, {0.74, 1}, {60, 0}, {-51, 0}, {-50, -100}, {-5, -10}};
    for (const auto& k : cases)
        EXPECT_EQ(SunDisplayClass(k.T), k.c) << k.T;
    const SunFigures f = SunDisplayFigures(building(), -7, lookup);
    EXPECT_FLOAT_EQ(f.classTemperature, -3.5f);
    // South direct at -3.5 °C: 100 - 3.5.
    EXPECT_FLOAT_EQ(f.direct[0], 96.5f);
}

TEST(SunDisplay, TheAreaBlockByFacadeAndInAll)
{
    SunDisplayProject p = building();
    p.window(3, 0) = 0;
    const SunAreaBlock a = SunDisplayAreas(p);
    EXPECT_FLOAT_EQ(a.windowShare[1], 20.0f);
    EXPECT_FLOAT_EQ(a.windowPerFloor[2], 15.0f);
    EXPECT_EQ(a.windowShare[3], 0.0f);
    EXPECT_FLOAT_EQ(a.totalShare, 60.0f / 400.0f * 100.0f);
    EXPECT_FLOAT_EQ(a.totalPerFloor, 30.0f);
    p.floorArea = 0;
    EXPECT_EQ(SunDisplayAreas(p).windowPerFloor[0], 0.0f);
}

TEST(SunDisplay, AtAngleZeroEachFacadeTakesItsOwnDirection)
{
    SunDisplayProject p = building();
    p.groundReflectance = 0.2f;
    const SunFigures f = SunDisplayFigures(p, 0, lookup);
    // Diffuse of east (direction 2) with the ground: 20 + (200 + 20) × 0.2 = 64.
    EXPECT_FLOAT_EQ(f.diffuse[1], 64.0f);
    EXPECT_FLOAT_EQ(f.solarFactor[0], 0.55f);
    // South direct on facade 0: 100 × 0.555 × 10 × 80 / 100 / 200 = 2.22.
    EXPECT_FLOAT_EQ(f.directCell[0][0], 2.22f);
    EXPECT_EQ(f.directCell[0][1], 0.0f);
    EXPECT_EQ(f.directCell[1][0], 0.0f);
    // Facade 0 sums its direct 2.22 and its diffuse (10 + 110 × 0.2 = 32) × 0.0222 = 0.7104 → 0.71.
    EXPECT_FLOAT_EQ(f.diffuseCell[0][0], 0.71f);
    EXPECT_DOUBLE_EQ(f.facadeSum[0], 2.93);
    EXPECT_DOUBLE_EQ(f.total, f.facadeSum[0] + f.facadeSum[1] + f.facadeSum[2] + f.facadeSum[3]);
}

TEST(SunDisplay, TurnedTheSouthFacadeSeesSouthAndWest)
{
    SunDisplayProject p = building();
    p.orientation = 45;
    const SunFigures f = SunDisplayFigures(p, 0, lookup);
    // Half of the south (100) and half of the west radiation (300) on facade 0: × 0.0222.
    EXPECT_FLOAT_EQ(f.directCell[0][0], 1.11f);
    EXPECT_FLOAT_EQ(f.directCell[2][0], 3.33f);
    EXPECT_EQ(f.directCell[1][0], 0.0f);
    // A negative angle turns the other way: -45 is 315.
    p.orientation = -45;
    const SunFigures g = SunDisplayFigures(p, 0, lookup);
    EXPECT_FLOAT_EQ(g.directCell[1][0], 1.11f * 2.0f);  // half of east (200) on facade 0
}

TEST(SunDisplay, NoGlassNoCellsAndNoFloorAnError)
{
    SunDisplayProject p = building();
    p.window(2, 3) = 0;
    const SunFigures f = SunDisplayFigures(p, 0, lookup);
    EXPECT_EQ(f.facadeSum[2], 0.0);
    // No floor: the radiation block is formed, the grid not.
    p.floorArea = 0;
    const SunFigures none = SunDisplayFigures(p, 0, lookup);
    EXPECT_FALSE(none.gridError.isEmpty());
    EXPECT_EQ(none.direct, f.direct);
    EXPECT_EQ(none.diffuse, f.diffuse);
    EXPECT_EQ(none.solarFactor, f.solarFactor);
    EXPECT_EQ(none.total, 0.0);
    EXPECT_TRUE(f.gridError.isEmpty());
}

}  // namespace
}  // namespace kr7
