#include "model/heatproduction/heat_pump_on_building.h"

#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A building with demand in two classes of a climate from class -4 to 4: radiators 6 kW day and night
// and hot water 1 kW by day at 0 °C (100 day and 200 night hours), ventilation 2 kW by night at 1 °C
// (50 and 50 hours).
BuildingClassDemand smallBuilding()
{
    BuildingClassDemand b;
    b.lowestClass = -4;
    b.highestClass = 4;
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t)
            b.tables.ClassPartTemperature(d, t) = float(t) / 2;
    b.radiator(1, 0) = 6;
    b.radiator(2, 0) = 6;
    b.hotWater(1, 0) = 1;
    b.ventilation(2, 2) = 2;
    b.hours(1, 0) = 100;
    b.hours(2, 0) = 200;
    b.hours(1, 2) = 50;
    b.hours(2, 2) = 50;
    b.fillEdges();
    return b;
}

// A heat pump of COP 4 everywhere, 2 kW compressor power: 8 kW of heat at most.
std::shared_ptr<PrimärEnergiUnits> pump(float compressor)
{
    auto u = testing::heatPump();
    u->Limited = 1;
    u->LimitedPowerType = 0;
    u->LimitedPower = compressor;
    u->LimitedPowerTemp = compressor;
    return u;
}

Array<std::int16_t, 2> allFirst()
{
    Array<std::int16_t, 2> p({1, 3}, {1, 3});
    for (int c = 1; c <= 3; ++c)
        p(1, c) = 1;
    return p;
}

TEST(HeatPumpBuildingTest, PowersAndEnergiesFollowAHandCalculation)
{
    BuildingClassDemand b = smallBuilding();
    auto u = pump(2);
    const HeatPumpBuildingResult r = HeatPumpBuildingTest(*u, allFirst(), 1, b);
    for (const auto& row : r.maxPower)
        for (float p : row)
            EXPECT_FLOAT_EQ(p, 8.0f);
    // -20 °C is class -40, below the climate: the demand of its lowest class, -4, which has none.
    EXPECT_FLOAT_EQ(r.maxDemand[0][1], 0.0f);
    // 0 °C: hot water 1, radiators 6, ventilation 0 (its demand lies at 1 °C).
    EXPECT_FLOAT_EQ(r.maxDemand[2][0], 1.0f);
    EXPECT_FLOAT_EQ(r.maxDemand[2][1], 6.0f);
    EXPECT_FLOAT_EQ(r.maxDemand[2][2], 0.0f);

    // One consumer at a time: radiators 6 kW × 300 h, ventilation 2 kW × 50 h; the hot water's day
    // accumulation spreads its 1 kW of the 10 day hours over the 24: 10/24 kW × 300 h.
    EXPECT_NEAR(r.energy(1, 1), 1800, 1e-3);
    EXPECT_NEAR(r.energy(2, 1), 100, 1e-3);
    EXPECT_NEAR(r.energy(3, 1), 125, 1e-3);
    EXPECT_NEAR(r.energy(1, 3), 1800, 1e-3);
    EXPECT_NEAR(r.energy(2, 3), 100, 1e-3);
    EXPECT_NEAR(r.energy(3, 3), 100, 1e-3);
    // All three first: the pump covers everything (7 kW by day needs 1.75 kW of its 2) at COP 4.
    EXPECT_NEAR(r.energy(1, 5), 1800, 1e-3);
    EXPECT_NEAR(r.energy(1, 2), 450, 1e-3);
    EXPECT_NEAR(r.energy(2, 2), 25, 1e-3);
    EXPECT_NEAR(r.energy(3, 2), 31.25, 1e-3);
    EXPECT_NEAR(r.energy(1, 4) + r.energy(2, 4) + r.energy(3, 4), 2000, 1e-3);

    const HeatPumpBuildingTexts t = HeatPumpBuildingTestTexts(r, QLocale::c());
    EXPECT_EQ(t.ResVPt[0], "8.0");
    EXPECT_EQ(t.ResVPtp[7], "6.0");
    EXPECT_EQ(t.ResVPtp[15], "0.1");  // hot water, MWh
    EXPECT_EQ(t.ResVPtp[16], "1.8");
    EXPECT_EQ(t.ResVPtp[24], "2.0");  // the sum of the three demand cells
    EXPECT_EQ(t.ResVPt[24], "-");
    EXPECT_EQ(t.ResVPt[25], "2.0");
    EXPECT_EQ(t.ResVPt[26], "0.5");
    EXPECT_EQ(t.ResVPt[28], "4.00");  // radiators: 1800 kWh of heat for 450 kWh
    EXPECT_EQ(t.ResVPt[30], "4.0");
}

TEST(HeatPumpBuildingTest, TheCompressorPowerLimitsTheHeat)
{
    BuildingClassDemand b = smallBuilding();
    auto u = pump(1);
    const HeatPumpBuildingResult r = HeatPumpBuildingTest(*u, allFirst(), 1, b);
    EXPECT_FLOAT_EQ(r.maxPower[2][1], 4.0f);
    // Radiators alone: 4 of the 6 kW in each of the 300 hours.
    EXPECT_NEAR(r.energy(1, 1), 1200, 1e-3);
}

TEST(HeatPumpBuildingTest, AUnitThatIsOffProducesNothingByItsPriorities)
{
    BuildingClassDemand b = smallBuilding();
    auto u = pump(2);
    const HeatPumpBuildingResult r = HeatPumpBuildingTest(*u, allFirst(), 0, b);
    EXPECT_NEAR(r.energy(1, 1), 1800, 1e-3);  // the one-consumer rows still run in mode 1
    EXPECT_NEAR(r.energy(1, 5), 0, 1e-6);
    EXPECT_NEAR(r.energy(1, 2), 0, 1e-6);
    EXPECT_EQ(u->Connect, 0);
}

TEST(HeatPumpBuildingTest, AHeatFactorOfZeroGivesNoCompressorPower)
{
    BuildingClassDemand b = smallBuilding();
    auto u = pump(9);
    u->LimitedPowerType = 1;
    u->LimitedPowerTypeData = 0;
    u->LimitedPowerTemp = static_cast<float>(9 / (0 + 1e-12));
    const HeatPumpBuildingResult r = HeatPumpBuildingTest(*u, allFirst(), 1, b);
    EXPECT_FALSE(r.compressorKnown);
    const HeatPumpBuildingTexts t = HeatPumpBuildingTestTexts(r, QLocale::c());
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(t.ResVPt[std::size_t(k)], "-") << k;
}

TEST(HeatPumpBuildingTest, NoDemandCausesNoUnitCalculation)
{
    BuildingClassDemand b;  // no calculation yet: every table 0
    auto u = pump(2);
    const HeatPumpBuildingResult r = HeatPumpBuildingTest(*u, allFirst(), 1, b);
    for (int c = 1; c <= 3; ++c)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(r.energy(c, k), 0.0);
}

}  // namespace
}  // namespace kr7
