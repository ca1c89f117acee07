#include "engine/driver/indoor_supply_air.h"
#include "engine/hvac/demand_supply_temp.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct SupplyAirTest : ::testing::Test, CalcRig<NumberTexts> {
    static constexpr int c = 20;  // 10 °C
    Array<float, 1> base{{1, 2}};
    Array<float, 1> rises{{1, 2}};

    SupplyAirTest()
    {
        base(1) = 20;
        base(2) = 18;
        rises(1) = 2;
        rises(2) = 2;
        for (int p = 1; p <= 2; ++p) {
            tables.Lv_IntakeAirTemp(1, p, c) = 10;
            tables.Lv_InDoorTemp_Min(1, c, p) = 20;
            tables.Lv_SupplyAirTemp(1, p, c) = -7;
        }
    }
    float supply(int p) const { return tables.Lv_SupplyAirTemp(1, p, c); }
    void componentMode() { project.hvac.Kr_VerkningsgradVariUse(1, 4) = 1; }  // no heating after the recovery
};

TEST_F(SupplyAirTest, IterationModeRaisesToTheBaseTemperatureOnlyWithoutCooling)
{
    project.hvac.Kr_DiffrentInAirTemp(0, 1) = -1;
    project.hvac.Kr_Details(1, 5, 1) = 50;  // half the rise after the unit
    project.hvac.Bl_AC(1) = 1;
    // The iterated temperatures, below the base temperatures here.
    float demand[3];
    for (int p = 1; p <= 2; ++p) {
        demand[p] = hvac::CalcDemandSupplyTemp(ctx, tables.Lv_AirFlowCase(1, p, c), base(p), c, p);
        ASSERT_LT(demand[p], base(p) + 1);
    }
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_FLOAT_EQ(supply(1), demand[1] + 1);  // kept below the base temperature + 1 with cooling
    EXPECT_FLOAT_EQ(supply(2), demand[2] + 1);
    // The water-borne system's switch, -1, is a cooling machine as well.
    project.hvac.Bl_AC(1) = -1;
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_FLOAT_EQ(supply(1), demand[1] + 1);

    project.hvac.Bl_AC(1) = 0;
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_FLOAT_EQ(supply(1), 21 + 1);
    EXPECT_FLOAT_EQ(supply(2), 19 + 1);
}

// With no heating after the heat recovery as well, the demand-controlled temperature of each day part
// carries its share of the fans' rise once: half of 2 K is 1 K, not 2 K.
TEST_F(SupplyAirTest, IterationModeWithoutHeatingAfterTheRecoveryAddsTheFanHeatOnce)
{
    componentMode();
    project.hvac.Kr_DiffrentInAirTemp(0, 1) = -1;
    project.hvac.Kr_Details(1, 5, 1) = 50;
    project.hvac.Bl_AC(1) = 1;
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 2;
    project.hvac.Kr_Fantal(1) = 1.5f;  // the fans warm the air by about 1.2 K at the design flow
    project.hvac.Kr_SupplyAirTemp_high(1) = -99;  // no upper supply temperature: the fans' rise bounds it
    for (const int system : {1, 3}) {
        SCOPED_TRACE(system);
        project.hvac.Kr_Systemval(1) = std::int16_t(system);
        const auto reset = [&] {
            for (int p = 1; p <= 2; ++p) {
                tables.Lv_AirFlowCase(1, p, c) = 2;
                tables.Lv_SupplyAirTemp(1, p, c) = 12;
            }
        };
        // Each day part's temperature alone, from the same start.
        float demand[3];
        for (int p = 1; p <= 2; ++p) {
            reset();
            demand[p] = hvac::CalcDemandSupplyTemp(ctx, tables.Lv_AirFlowCase(1, p, c), base(p), c, p);
        }
        reset();
        CalcSupplyAirTemps(ctx, c, base, rises);
        EXPECT_FLOAT_EQ(supply(1), demand[1] + 1);
        EXPECT_FLOAT_EQ(supply(2), demand[2] + 1);
    }
}

TEST_F(SupplyAirTest, WithoutAModeTheTemperaturesStay)
{
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_EQ(supply(1), -7);
    EXPECT_EQ(supply(2), -7);
}

// The supply fan's motor heat (1 K here, with the fan ahead of the heat exchanger) warms the air
// entering the exchanger once, not twice.
TEST_F(SupplyAirTest, ComponentModeCountsTheSupplyFanRiseOnce)
{
    componentMode();
    struct Case {
        const char* name;
        std::int16_t efficiency;
        float fanAfterExchanger;
        float day;
    };
    const Case cases[] = {
        {"no recovery: intake + fan", 0, 0, 11},
        {"full recovery: extract + exhaust fan", 100, 0, 21},
        {"fan after the exchanger, no recovery", 0, 1, 10 + 1},
        {"fan after the exchanger, full recovery", 100, 1, 21 + 1},
        {"half recovery", 50, 0, 16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        tables.Lv_VerkningsgradClass(1, c) = k.efficiency;
        project.hvac.Kr_Details(1, 3, 3) = k.fanAfterExchanger;
        CalcSupplyAirTemps(ctx, c, base, rises);
        EXPECT_FLOAT_EQ(supply(1), k.day);
    }
}

TEST_F(SupplyAirTest, TheRepeatedRunTakesTheExtractAirOfTheFirstRun)
{
    componentMode();
    tables.Lv_VerkningsgradClass(1, c) = 100;
    tables.Lv_AirPathTemps(1, 5, 2, c) = 24;
    tables.Pl_SecondRun = -1;
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_FLOAT_EQ(supply(2), 25);
}

TEST_F(SupplyAirTest, BalanceRuleFollowsTheBaseTemperatureAboveTheBalance)
{
    project.hvac.Kr_DiffrentInAirTemp(1, 1) = -1;
    project.hvac.Kr_SupplyAirTemp_low(1) = 20;
    tables.Lv_BalansTemp(1, 0, c) = 9;   // 10 - 1: warm enough
    tables.Lv_BalansTemp(1, 1, c) = 9.5f;
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_EQ(supply(1), 21);
    EXPECT_EQ(tables.Lv_AboveBalance(0, c), -1);
    EXPECT_EQ(supply(2), -7);
    EXPECT_EQ(tables.Lv_AboveBalance(1, c), 0);

    base(1) = 10;  // never below the lowest supply-air temperature
    CalcSupplyAirTemps(ctx, c, base, rises);
    EXPECT_EQ(supply(1), 20);
}

}  // namespace
}  // namespace kr7
