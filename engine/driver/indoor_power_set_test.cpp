#include "engine/driver/indoor_power_set.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/indoor_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct PowerSetTest : ::testing::Test, CalcRig<NumberTexts> {
    PowerSetTest()
    {
        // Exch(k, side): the warm side (1) k, the cold side (2) 10 k; the night part twice the day part.
        for (std::int16_t k = 1; k <= 3; ++k)
            for (std::int16_t side = 1; side <= 2; ++side) {
                FysikalClass& f = *results.CalcResult.Exch(k, side);
                f.setEff(1, k * (side == 1 ? 1 : 10));
                f.setEff(2, 2 * k * (side == 1 ? 1 : 10));
            }
    }
    float set(int component, int p, int c, int d = 1) const { return tables.Lv_PowerSet(d, component, p, c); }
};

TEST_F(PowerSetTest, ColdSideBelowClassZeroWarmSideFromIt)
{
    tables.Lv_PowerSet(1, 4, 1, 0) = 5;
    tables.Lv_PowerSet(2, 0, 1, 0) = 8;
    Dd_PowerSet(ctx);
    for (int c : {-100, -1}) {
        EXPECT_EQ(set(1, 1, c), 10);
        EXPECT_EQ(set(3, 2, c), 60);
        EXPECT_EQ(set(0, 1, c), 60);
    }
    for (int c : {0, 1, 100}) {
        EXPECT_EQ(set(2, 1, c), 2);
        EXPECT_EQ(set(0, 1, c), 6);
        EXPECT_EQ(set(0, 2, c), 12);
    }
    EXPECT_EQ(tables.Lv_PowerSetSum(4), 6);
    EXPECT_EQ(tables.Lv_PowerSetSum(5), 12);
    EXPECT_EQ(tables.Lv_PowerSetSum(7), 60);
    EXPECT_EQ(tables.Lv_PowerSetSum(8), 120);
    EXPECT_EQ(set(4, 1, 0), 5);     // the solar component is not this step's
    EXPECT_EQ(set(0, 1, 0, 2), 8);  // nor the other day type
    EXPECT_TRUE(tables.complete);
}

TEST_F(PowerSetTest, HotWaterHeatJoinsTheTotal)
{
    tables.HotWater.HeatBalance = 50;
    project.QVV.setEne(1, 7.3f);
    project.QVV.setEne(2, 10.22f);
    Dd_PowerSet(ctx);
    // Half of 7.3 kWh/m² a year over the 3650 day-part hours is 1 W/m²; half of 10.22 over 5110, 1 W/m².
    EXPECT_NEAR(set(0, 1, 50), 6 + 1, 1e-5);
    EXPECT_NEAR(set(0, 2, -50), 120 + 1, 1e-5);
    EXPECT_NEAR(tables.Lv_PowerSetSum(4), 6 + 1, 1e-5);
    EXPECT_NEAR(tables.Lv_PowerSetSum(8), 120 + 1, 1e-5);
    EXPECT_EQ(set(1, 1, 50), 1);

    tables.HotWater.HeatBalance = -5;
    Dd_PowerSet(ctx);
    EXPECT_EQ(set(0, 1, 50), 6);
}

TEST_F(PowerSetTest, SunheatWeighsEachPartByItsArea)
{
    EXPECT_EQ(Dd_Sunheat(ctx, 5), 0);  // no part with a heat loss

    auto& b = project.building;
    b.Kr_Totalyta = 200;
    b.Kr_Wall(0, 0) = 100;
    b.Kr_Roof(0) = 40;
    project.kr.Kr_Wallsunheat = 0.5f;
    project.kr.Kr_Roofsunheat = 1;
    tables.Lv_PartUA(0) = 10;
    tables.Lv_PartUA(4) = 4;
    // A climate whose solar factor is 10 x direction + kind at every temperature.
    project.kr.SOLBELASTNING = 1;
    for (int dir = 0; dir <= 4; ++dir)
        for (int kind = 1; kind <= 2; ++kind) {
            climate.Kv_SolarCurves(project.kv.Kv_VstreckTyp, kind, dir, -4) = -100;
            climate.Kv_SolarCurves(project.kv.Kv_VstreckTyp, kind, dir, -2) = 100;
            climate.Kv_SolarCurves(project.kv.Kv_VstreckTyp, kind, dir, 0) = float((10 * dir + kind) / 0.086);
        }
    // South: (12 + 11) x 50 / 200 / 10; roof: (2 + 1) x 40 / 200 / 4.
    EXPECT_NEAR(Dd_Sunheat(ctx, 5), 0.575f + 0.15f, 1e-5);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(PowerSetTest, SunheatWithoutFloorAreaIsReportedAndTheRunIncomplete)
{
    project.building.Kr_Totalyta = 0;
    tables.Lv_PartUA(1) = 10;
    EXPECT_EQ(Dd_Sunheat(ctx, 5), 0);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Dd_Sunheat in Global"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Question);
    EXPECT_FALSE(tables.complete);
    EXPECT_TRUE(tables.incompleteReasons.contains(QStringLiteral("T%1").arg(IndoorText::SunheatIncomplete)));
}

}  // namespace
}  // namespace kr7
