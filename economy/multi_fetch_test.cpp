#include "economy/multi_fetch.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

MultiFetchSource Source()
{
    MultiFetchSource s;
    s.heat = 20000 + 5000.5;   // 15000.3 kWh on 600 m²
    s.electricity = 10000;     // 6000 kWh
    s.cooling = 1000;          // 600 kWh
    s.floor = 600;
    return s;
}

TEST(MultiFetch, TheNetUseIsCutToWholeKilowattHours)
{
    MultiCalkyl m(QStringLiteral("Alt"));
    m.FetchOption = 0;
    m.EqualEnergyprice = 1;
    m.EnergyCostH(4) = 0.8f;
    const MultiFetchSettings changed = FetchColumn(m, 1, Source(), 0, 1.0f);
    EXPECT_FLOAT_EQ(m.energivh(1), 15);
    EXPECT_FLOAT_EQ(m.energivE(1), 6);
    EXPECT_FLOAT_EQ(m.energivC(1), 0.6f);
    // Equal prices: after the recalculation every column has column A's price.
    EXPECT_FLOAT_EQ(m.EnergyCostH(1), m.EnergyCostH(0));
    EXPECT_FALSE(changed.CostSame);
    EXPECT_FALSE(changed.EnergyCostHeat);
    // Into column E: column A's price.
    m.EnergyCostH(0) = 0.6f;
    FetchColumn(m, 4, Source(), 0, 1.0f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(4), 0.6f);
    // Neither equal nor shared: the column keeps its price; shared: the central price.
    m.EqualEnergyprice = 0;
    m.EnergyCostH(2) = 0.3f;
    FetchColumn(m, 2, Source(), 0, 1.1f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(2), 0.3f);
    FetchColumn(m, 2, Source(), 1, 1.1f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(2), 1.1f);
}

TEST(MultiFetch, HeatProductionGivesTheCostOfSeveralUnitsOrTheEnergyOfOne)
{
    MultiCalkyl m(QStringLiteral("Alt"));
    m.FetchOption = 1;
    MultiFetchSource s = Source();
    s.units = {{10000, QStringLiteral("kWh"), 0.9f}, {500, QStringLiteral("kg"), 2.5f}};
    MultiFetchSettings changed = FetchColumn(m, 0, s, 1, 1.0f);
    EXPECT_FLOAT_EQ(m.energivh(0), 10000 * 0.9f + 500 * 2.5f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(0), 1);
    EXPECT_FLOAT_EQ(m.EnergyCostHPrim(0), -1);
    EXPECT_FLOAT_EQ(m.kostnadh(0), 10250);
    EXPECT_EQ(m.EqualEnergyprice, 0);
    ASSERT_TRUE(changed.CostSame);
    EXPECT_EQ(*changed.CostSame, 0);

    s.units = {{12000, QStringLiteral("KWH"), 0.9f}};
    m.EnergyCostH(1) = 0.7f;
    changed = FetchColumn(m, 1, s, 0, 1.0f);
    EXPECT_FLOAT_EQ(m.energivh(1), 12);
    ASSERT_TRUE(changed.EnergyCostHeat);
    EXPECT_FLOAT_EQ(*changed.EnergyCostHeat, 0.7f);
    EXPECT_FALSE(changed.CostSame);

    s.units = {{300, QStringLiteral("m3"), 4.0f}};
    changed = FetchColumn(m, 2, s, 0, 1.0f);
    EXPECT_FLOAT_EQ(m.energivh(2), 300);
    EXPECT_FLOAT_EQ(m.EnergyCostHPrim(2), 4);
    EXPECT_FLOAT_EQ(m.kostnadh(2), 1200);
    ASSERT_TRUE(changed.CostSame);
}

}  // namespace
}  // namespace kr7
