// The installed electric heating power of a booked heat model: only the units that heat with
// electricity count, each with its largest bought power, and the model's W per m² of floor become kW
// of the building.
#include "rules/bbr/run_check.h"

#include "engine/driver/run_tables.h"
#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A unit of the given fuel whose largest bought power in the run was wPerM2 (W per m² of floor).
std::shared_ptr<PrimärEnergiUnits> booked(std::shared_ptr<PrimärEnergiUnits> u, std::int16_t fuel, float wPerM2)
{
    u->Fuel().nr = fuel;
    u->maxPowerElectric()(0) = wPerM2;
    return u;
}

TEST(ElectricHeatingPower, CountsTheElectricUnitsInKilowattsOfTheBuilding)
{
    constexpr std::int16_t DistrictHeat = 1, Electricity = 3;
    Primärenergi heat;
    heat.CheckAndSetDim_Units(4);
    heat.UnitNr = 4;
    heat.setUnit(1, booked(testing::boiler(), DistrictHeat, 23.3f));   // district heat counts not
    heat.setUnit(2, booked(testing::heatPump(), Electricity, 10.0f));  // a heat pump's compressor and backup
    heat.setUnit(3, booked(testing::boiler(), Electricity, 5.0f));     // an electric boiler
    auto cells = booked(testing::boiler(), Electricity, 2.0f);
    cells->Heater_Nr = 14;  // solar cells produce electricity: no heating power
    heat.setUnit(4, cells);
    struct Case {
        float area, kW;
    };
    for (const Case& c : {Case{600, 9.0f}, Case{1000, 15.0f}, Case{2400, 36.0f}})
        EXPECT_NEAR(ElectricHeatingPower(heat, c.area), c.kW, 1e-4) << c.area;
    // A unit in two places counts once.
    heat.setUnit(4, heat.Unit(3));
    EXPECT_NEAR(ElectricHeatingPower(heat, 1000), 15.0f, 1e-4);
    EXPECT_EQ(ElectricHeatingPower(Primärenergi(), 1000), 0.0f);
}

// The flow at the design winter temperature is the working days' larger day-part flow in the coldest
// class the run calculated; a holiday's flow or a warmer class's counts not.
TEST(DesignWinterAirFlow, IsTheLargerWorkingDayFlowOfTheColdestClass)
{
    RunTables t;
    EXPECT_EQ(DesignWinterAirFlow(t), 0.0f);  // before a run
    t.Kv_MinTempClass(0) = -30;
    t.Kv_MinTempClass(1) = -26;  // the day part alone is warmer
    t.Lv_AirFlowCase(1, 1, -30) = 0.8f;
    t.Lv_AirFlowCase(1, 2, -30) = 1.1f;
    t.Lv_AirFlowCase(2, 1, -30) = 5.0f;
    t.Lv_AirFlowCase(1, 1, -29) = 3.0f;
    t.Lv_AirFlowCase(1, 1, -26) = 4.0f;
    EXPECT_FLOAT_EQ(DesignWinterAirFlow(t), 1.1f);
    t.Lv_AirFlowCase(1, 1, -30) = 1.4f;
    EXPECT_FLOAT_EQ(DesignWinterAirFlow(t), 1.4f);
}

}  // namespace
}  // namespace kr7
