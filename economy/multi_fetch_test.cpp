#include "economy/multi_fetch.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

#include <cmath>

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

    s.units = {{12000, QStringLiteral("KWH"), 0.9f, 12000}};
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

// Without a production unit the heat of the column is none, and the shared and equal prices stay as they
// were: there is no fuel to price per unit of its own.
TEST(MultiFetch, HeatProductionWithoutAUnitGivesNoHeatAndKeepsThePricesShared)
{
    MultiCalkyl m(QStringLiteral("Alt"));
    m.FetchOption = 1;
    m.EqualEnergyprice = 1;
    m.energivh(1) = 50;
    const MultiFetchSettings changed = FetchColumn(m, 1, Source(), 1, 0.8f);
    EXPECT_FLOAT_EQ(m.energivh(1), 0);
    EXPECT_FLOAT_EQ(m.EnergyCostHPrim(1), 0);
    EXPECT_EQ(m.EqualEnergyprice, 1);
    EXPECT_FALSE(changed.CostSame);
    ASSERT_TRUE(changed.EnergyCostHeat);
    EXPECT_FLOAT_EQ(*changed.EnergyCostHeat, m.EnergyCostH(1));
    EXPECT_FLOAT_EQ(m.energivE(1), 6);
}

TEST(MultiFetch, TheUnitsYearIsTheBuildingsAtEveryFloorArea)
{
    // District heat bought: 48 490 Wh per m² of floor (kWh, content 1); the office's 600 m² buy
    // 29 094 kWh, 29.09 MWh.
    ResultatClass year;
    Primärenergi heat;
    heat.UnitNr = 1;
    auto district = std::make_shared<PrimärEnergiUnits>();
    district->SortNr = 0;
    district->Sort = QStringLiteral("kWh");
    district->Energy = 1;
    district->Price().setValue(0, 0.95f);
    heat.setUnit(1, district);
    heat.setEnergy(0, 0, 3, 1, 48490);
    for (float area : {600.0f, 1000.0f, 2400.0f}) {
        const MultiFetchSource s = MultiFetchSource::of(year, area, &heat);
        ASSERT_EQ(s.units.size(), 1u);
        EXPECT_NEAR(s.units[0].kWh, 48.49 * area, 1e-3 * area) << area;
        EXPECT_NEAR(s.units[0].amount, 48.49 * area, 1e-3 * area) << area;
        MultiCalkyl m(QStringLiteral("Alt"));
        m.FetchOption = 1;
        FetchColumn(m, 0, s, 0, 1.0f);
        EXPECT_NEAR(m.energivh(0), 0.04849 * area, 1e-5 * area) << area;
    }
    // An oil boiler beside it: 2 thousandths of a m³ per m² at 9960 kWh/m³, 8 kr/m³. The cost of the
    // two is the building's amounts times their prices.
    auto oil = std::make_shared<PrimärEnergiUnits>();
    oil->SortNr = 2;
    oil->Sort = QStringLiteral("m³");
    oil->Energy = 9960;
    oil->Price().setValue(0, 8.0f);
    heat.UnitNr = 2;
    heat.setUnit(2, oil);
    heat.setEnergy(0, 0, 3, 2, 2);
    for (float area : {600.0f, 2400.0f}) {
        const MultiFetchSource s = MultiFetchSource::of(year, area, &heat);
        ASSERT_EQ(s.units.size(), 2u);
        EXPECT_NEAR(s.units[1].amount, 0.002 * area, 1e-6 * area) << area;
        EXPECT_NEAR(s.units[1].kWh, 19.92 * area, 1e-4 * area) << area;
        MultiCalkyl m(QStringLiteral("Alt"));
        m.FetchOption = 1;
        FetchColumn(m, 0, s, 0, 1.0f);
        EXPECT_NEAR(m.energivh(0), std::round(48.49 * area * 0.95 + 0.002 * area * 8), 1.0) << area;
    }
}

}  // namespace
}  // namespace kr7
