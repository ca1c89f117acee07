#include "results/views/plant/plant_figures.h"

#include "results/views/plant/plant_test_tables.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::PlantTestTables;

TEST(PlantFigures, HeatingCoilPowerPerSquareMetreShowsInKilowattsForTheBuilding)
{
    // 10 W/m² of floor: 6 kW at 600 m² and 24 kW at 2400 m²; the reference heat of the heat part,
    // 3 + 2 W/m² to the radiators and 1 W/m² to the hot water, is 3.6 and 14.4 kW.
    for (float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        PlantTestTables p(area);
        p.everyClass([&](int w, int d, int k) { p.run->caseBalance.Lv_HeatBattCase(w, d, k) = 10; });
        p.production(0, 1, 1, 3);
        p.production(1, 1, 1, 2);
        p.production(0, 3, 1, 1);
        PlantSelection sel;
        const PlantAirFigures f = AirFigures(p.tables, sel, 0);
        EXPECT_FALSE(f.noData);
        EXPECT_FLOAT_EQ(f.heatingKW / (10 * area / 1000), 1.0f);
        EXPECT_FLOAT_EQ(f.portion[2], 1.0f);
        EXPECT_FLOAT_EQ(ReferenceHeat(p.tables)[0] / (6 * area / 1000), 1.0f);
    }
}

TEST(PlantFigures, InterpolatesBetweenTheClassesOnEitherSide)
{
    PlantTestTables p;
    p.everyClass([&](int w, int d, int k) {
        p.run->Lv_AirFlowCase(w, d, k) = float(k);
        p.run->Lv_SupplyAirTemp(w, d, k) = 16.0f + k;
    });
    PlantSelection sel;
    // 0.25 °C lies between class 0 (0 °C) and class 1 (0.5 °C), halfway.
    const PlantAirFigures f = AirFigures(p.tables, sel, 0.25f);
    EXPECT_EQ(sel.I1, 0);
    EXPECT_FLOAT_EQ(sel.DT1, 0.25f);
    EXPECT_FLOAT_EQ(sel.DT2, 0.5f);
    EXPECT_FLOAT_EQ(sel.Part, 0.5f);
    EXPECT_FLOAT_EQ(sel.AirFlow, 0.5f);
    EXPECT_FLOAT_EQ(f.temps[0], 0.25f);
    EXPECT_FLOAT_EQ(f.temps[3], 16.5f);
    EXPECT_EQ(f.temps[3], f.temps[4]);
    // The largest flow is that of class 100.
    EXPECT_FLOAT_EQ(f.portion[0], 0.5f / 100.0f);
}

TEST(PlantFigures, TemperaturesOutsideTheRangeTakeTheEndsAndTheirPictures)
{
    struct Case {
        float entered;  // 0 °C lies at 4.5 of the nine steps: halves go to the even picture
        float shown;
        int I1;
        int weather;
    };
    for (const Case c : {Case{100, 20, 40, 0}, Case{-100, -20, -40, 9}, Case{0, 0, 0, 4}, Case{-10, -10, -20, 7}}) {
        PlantTestTables p;
        PlantSelection sel;
        const PlantAirFigures f = AirFigures(p.tables, sel, c.entered);
        EXPECT_FLOAT_EQ(f.MaxTemp, 20.0f);
        EXPECT_FLOAT_EQ(f.MinTemp, -20.0f);
        EXPECT_EQ(f.scrollMin, 20);
        EXPECT_EQ(f.scrollMax, -20);
        EXPECT_FLOAT_EQ(sel.Temperature, c.shown) << c.entered;
        EXPECT_EQ(sel.I1, c.I1) << c.entered;
        EXPECT_EQ(f.weather, c.weather) << c.entered;
        // A temperature equal to the class temperature takes the class alone.
        EXPECT_FLOAT_EQ(sel.Part, 1.0f) << c.entered;
    }
}

TEST(PlantFigures, NoClassOnEitherSideIsNoDataAndKeepsTheWeight)
{
    PlantTestTables p(600, -100, 100);
    PlantSelection sel;
    sel.Part = 0.25f;
    sel.AirFlow = 7;
    EXPECT_TRUE(AirFigures(p.tables, sel, 50).noData);  // no class is warmer: I1 stays at 100
    EXPECT_EQ(sel.I1, 100);
    EXPECT_FLOAT_EQ(sel.Part, 0.25f);
    EXPECT_FLOAT_EQ(sel.AirFlow, 7.0f);
    EXPECT_TRUE(AirFigures(p.tables, sel, -50).noData);  // class -99 is the first warmer one: I1 = -100
}

TEST(PlantFigures, EfficiencyAndPortionsAreFractionsAndOnlyPositiveValuesMakeAMaximum)
{
    PlantTestTables p;
    for (int d = 0; d <= 1; ++d)
        for (int k = -100; k <= 100; ++k)
            p.run->Lv_RecoveryEff(d, k) = k <= 0 ? 0.75f : 0.375f;
    p.everyClass([&](int w, int d, int k) { p.run->caseBalance.Lv_WaterCoolCase(w, d, k) = -3; });
    PlantSelection sel;
    const PlantAirFigures f = AirFigures(p.tables, sel, 20);
    EXPECT_FLOAT_EQ(f.efficiency, 0.375f);
    EXPECT_FLOAT_EQ(f.portion[1], 0.5f);
    EXPECT_FLOAT_EQ(f.portion[4], 0.0f);  // every cooling value is below zero: no maximum
}

TEST(PlantFigures, HeatProductionSplitsTheCircuitsIntoFreeEnergyElectricityAndSupplement)
{
    PlantTestTables p(1000);  // W/m² × 1000 m² / 1000 = kW: the figures read as the values set
    p.production(0, 1, 1, 3);    // heat pump to the radiators
    p.production(0, 1, 2, 1);    // its electricity for them
    p.production(1, 1, 1, 2);    // supplement to the radiators
    p.production(0, 3, 1, 1);    // heat pump to the hot water
    p.production(0, 3, 2, 0.5f);
    const std::array<float, 3> ref = ReferenceHeat(p.tables);
    EXPECT_FLOAT_EQ(ref[1], 6.0f);  // radiators 3 + 2, ventilation 0, hot water 1
    EXPECT_FLOAT_EQ(ref[0], 6.0f);
    PlantSelection sel;
    AirFigures(p.tables, sel, 0);
    const PlantHeatFigures h = HeatFigures(p.tables, sel, ref);
    EXPECT_NEAR(h.heatFactor, 4.0f / 1.5f, 1e-5);
    EXPECT_NEAR(h.factorBar, 4.0f / 1.5f / 5.0f, 1e-5);
    const PlantCircuitFigures& rad = h.circuits[0];
    EXPECT_FLOAT_EQ(rad.Free, 2.0f);
    EXPECT_FLOAT_EQ(rad.El, 1.0f);
    EXPECT_FLOAT_EQ(rad.Supp, 2.0f);
    EXPECT_FLOAT_EQ(rad.Total, 5.0f);
    EXPECT_FLOAT_EQ(rad.ratioTotal, 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(h.sum.Free, 2.5f);
    EXPECT_FLOAT_EQ(h.sum.El, 1.5f);
    EXPECT_FLOAT_EQ(h.sum.Supp, 2.0f);
    EXPECT_FLOAT_EQ(h.sum.ratioTotal, 1.0f);
}

TEST(PlantFigures, ABoilerFirstGivesNoHeatFactorAndMoreElectricityThanHeatGivesNegativeFreeEnergy)
{
    PlantTestTables p(1000);
    p.production(0, 1, 1, 4);  // a first unit without electricity
    PlantSelection sel;
    AirFigures(p.tables, sel, 0);
    PlantHeatFigures h = HeatFigures(p.tables, sel, ReferenceHeat(p.tables));
    EXPECT_EQ(h.heatFactor, 0.0f);
    EXPECT_EQ(h.factorBar, 0.0f);
    EXPECT_FLOAT_EQ(h.circuits[0].Free, 4.0f);

    p.production(0, 2, 1, 1);
    p.production(0, 2, 2, 3);
    h = HeatFigures(p.tables, sel, ReferenceHeat(p.tables));
    EXPECT_FLOAT_EQ(h.circuits[1].Free, -2.0f);
    EXPECT_LT(h.circuits[1].ratioFree, 0.0f);
    EXPECT_EQ(LimitedRatio(h.circuits[1].ratioFree), 0.0f);
    // Without a reference heat every ratio is 0.
    h = HeatFigures(p.tables, sel, {0, 0, 0});
    EXPECT_EQ(h.circuits[0].ratioTotal, 0.0f);
    EXPECT_EQ(h.sum.ratioTotal, 0.0f);
}

TEST(PlantPartDetails, TheSupplyDuctAfterTheUnitListsItsSwitchedOnWallLosses)
{
    DuctLossSettings losses;
    losses.wallTransmission = true;
    losses.on = {false, true, false};
    losses.UA = {5, 10, 7};
    losses.groundTemp = 8;
    // UA 10 W/°C, duct air 18 °C, ground 8 °C, 100 W/°C of supply air: 1.0 °C.
    PlantPartDetail d = PartDetail(1, losses, 100, 18, -5);
    EXPECT_FALSE(d.losses[0]);
    ASSERT_TRUE(d.losses[1]);
    EXPECT_FLOAT_EQ(*d.losses[1], 1.0f);
    EXPECT_FALSE(d.losses[2]);
    ASSERT_TRUE(d.heating[0]);
    EXPECT_EQ(*d.heating[0], 0.0f);
    // Without the wall transmission no loss counts, whatever else is on.
    losses.wallTransmission = false;
    d = PartDetail(1, losses, 100, 18, -5);
    EXPECT_FALSE(d.losses[1]);
    EXPECT_TRUE(d.heating[2]);
    // The other parts have no losses; the exhaust duct after the unit has no lines at all.
    losses.wallTransmission = true;
    EXPECT_FALSE(PartDetail(0, losses, 100, 18, -5).losses[1]);
    EXPECT_FALSE(PartDetail(3, losses, 100, 18, -5).heating[0]);
    // Without air flow the heat-capacity flow stays above zero.
    EXPECT_FLOAT_EQ(SupplyHeatCapacityFlow(600, 0), 0.01f);
    EXPECT_NEAR(SupplyHeatCapacityFlow(600, 1.2f), 600 * 1.2 * 1.2156 + 0.01, 1e-3);
}

TEST(PlantFigures, ThePrintedPageTakesTheClassAndWeightItIsGiven)
{
    PlantTestTables p(600);
    p.everyClass([&](int w, int d, int k) { p.run->caseBalance.Lv_HeatHXCase(w, d, k) = k == 10 ? 20.0f : 10.0f; });
    PlantSelection sel;
    sel.I1 = 10;
    sel.Part = 0.5f;
    // 10 W/m² at class 11, 20 at class 10, half each: 15 W/m² × 600 m².
    EXPECT_FLOAT_EQ(AirFiguresAt(p.tables, sel).recoveredHeatKW, 9.0f);
    for (const int edge : {-100, 100}) {
        sel.I1 = std::int16_t(edge);
        EXPECT_TRUE(AirFiguresAt(p.tables, sel).noData) << edge;
    }
    sel.I1 = 99;  // reads classes 99 and 100
    EXPECT_FALSE(AirFiguresAt(p.tables, sel).noData);
}

}  // namespace
}  // namespace kr7
