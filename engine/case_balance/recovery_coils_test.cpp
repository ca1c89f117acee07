#include "engine/case_balance/case_b_fixture_test.h"

#include <cmath>

namespace kr7::casebalance {
namespace {

// l/s per m² × K → W/m².
constexpr double k = 1.2156;

class RecoveryTest : public CaseStageTest {
protected:
    // Supply air 0 °C before the exchanger, exhaust air 20 °C, flow 1 l/s per m², efficiency pct %.
    void SetUp() override
    {
        CaseStageTest::SetUp();
        pct(80);
        T().Kr_Verkningsgrad(u) = 80;
        T().Lv_AirFlowCase(u, 1, t) = 1;
        temps(0, 30, 20);
        T().Lv_SupplyAirTemp(u, 1, t) = 30;
    }
    void pct(std::int16_t p) { T().Lv_VerkningsgradClass(u, t) = p; }
    std::int16_t pct() { return T().Lv_VerkningsgradClass(u, t); }
    void temps(float t1, float t3, float t4)
    {
        T().Lv_SupplyTemp1(u, 1, t) = t1;
        T().Lv_SupplyTemp3(u, 1, t) = t3;
        T().Lv_ExhaustTemp1(u, 1, t) = t4;
    }
    float rise() { return T().caseBalance.Lv_HXRise(1, t); }
    float power() { return T().caseBalance.Lv_HXRise(-1, t); }
    float t2() { return T().Lv_SupplyTemp2(u, 1, t); }
    float t5() { return T().Lv_ExhaustTemp2(u, 1, t); }
    float t6() { return T().Lv_ExhaustTemp3(u, 1, t); }
    float eff() { return T().Lv_RecoveryEff(0, t); }
    // Lowest permitted exhaust temperature, with the frost rule on.
    void exhaustLimit(float limit)
    {
        hxFlag(0, 1);
        hvac().Kr_VerkningsgradLimit(u) = 1;
        hxData(6, limit);
    }
};

TEST_F(RecoveryTest, NoRecoveryWhenTheExhaustIsNotWarmerOrThePercentageIsZero)
{
    struct Case {
        float t4;
        std::int16_t pct;
    };
    for (const Case c : {Case{0, 80}, Case{-5, 80}, Case{20, 0}}) {
        SCOPED_TRACE(c.t4);
        temps(0, 30, c.t4);
        pct(c.pct);
        cc.SupplyRise2(1) = 0.5f;
        T().Lv_CoilPower(1, t).HeatHX = 7;
        SupplyHeatRecovery(cc);
        EXPECT_EQ(t2(), 0);
        EXPECT_FLOAT_EQ(T().Lv_SupplyTemp3(u, 1, t), 29.5f);
        EXPECT_EQ(t5(), c.t4);
        EXPECT_EQ(rise(), 0);
        EXPECT_EQ(power(), 0);
        EXPECT_EQ(eff(), 0);
        EXPECT_EQ(T().Lv_CoilPower(1, t).HeatHX, 0);
        EXPECT_EQ(R().HeatHX()->Ene(1), 0);
    }
}

TEST_F(RecoveryTest, FullRecoveryBelowPointThreeBooksTheHeatAtTheNominalEfficiency)
{
    cc.ExhaustRise2(1) = 0.5f;
    cc.ExhaustRise3(1) = 1;
    SupplyHeatRecovery(cc);
    EXPECT_FLOAT_EQ(rise(), 16);
    EXPECT_FLOAT_EQ(t2(), 16);
    EXPECT_FLOAT_EQ(eff(), 0.8f);
    EXPECT_FLOAT_EQ(power(), float(16 * k));
    EXPECT_FLOAT_EQ(T().Lv_CoilPower(1, t).HeatHX, float(16 * k));
    EXPECT_FLOAT_EQ(t5(), 4.5f);
    EXPECT_FLOAT_EQ(t6(), 5.5f);
    EXPECT_EQ(T().hvac.Lv_CoilInTemp(u, 1, t), 0);
    EXPECT_FLOAT_EQ(R().HeatHX()->Ene(1), float(100 * 16 * k));
}

TEST_F(RecoveryTest, RecoveryStopsAtPointThree)
{
    temps(0, 12, 20);
    SupplyHeatRecovery(cc);
    EXPECT_FLOAT_EQ(rise(), 12);
    EXPECT_FLOAT_EQ(t2(), 12);
    EXPECT_FLOAT_EQ(eff(), 0.6f);
    EXPECT_FLOAT_EQ(power(), float(12 * k));
}

TEST_F(RecoveryTest, OnlyTheFullUseSwitchSetOnIgnoresPointThree)
{
    struct Case {
        float fullUse;
        float rise;
    };
    // A new project starts the switch at -99, which nobody set: the recovery stops at point 3 as with 0.
    for (const Case c : {Case{1, 16}, Case{0, 12}, Case{-99, 12}}) {
        SCOPED_TRACE(c.fullUse);
        temps(0, 12, 20);
        hvac().Kr_InAirProtected(u) = c.fullUse;
        SupplyHeatRecovery(cc);
        EXPECT_FLOAT_EQ(rise(), c.rise);
        EXPECT_FLOAT_EQ(cc.Recovered(1), float(c.rise * k));
    }
}

TEST_F(RecoveryTest, WithoutHeatingAfterTheRecoveryTheSupplyStopsAtTheControlTemperature)
{
    // Point 3 at 18 °C lies above the control's 15 °C: the recovery lifts the air to 15 °C only.
    hxFlag(3, 1);
    temps(0, 18, 20);
    T().Lv_SupplyAirTemp(u, 1, t) = 15;
    cc.SupplyRise3(1) = 1;
    cc.SupplyRise2(1) = 0.5f;
    SupplyHeatRecovery(cc);
    EXPECT_FLOAT_EQ(rise(), 15);
    EXPECT_FLOAT_EQ(eff(), 15.0f / 18 * 0.8f);
    EXPECT_FLOAT_EQ(T().Lv_SupplyAirTemp(u, 1, t), 15);
    EXPECT_FLOAT_EQ(T().Lv_SupplyTemp3(u, 1, t), 14);
    EXPECT_FLOAT_EQ(t2(), 13.5f);
}

TEST_F(RecoveryTest, TheFrostRuleLowersThePercentageByFivePerCentAtATime)
{
    // The exhaust leaving the unit is 20 - 0.2 × pct: 4 at 80 %, 4.8 at 76 %, 5.6 at 72 %, 6.4 at 68 %.
    struct Case {
        float limit;
        std::int16_t endPct;
    };
    for (const Case c : {Case{3.9f, 80}, Case{4.5f, 76}, Case{5.5f, 72}, Case{6.0f, 68}}) {
        SCOPED_TRACE(c.limit);
        pct(80);
        temps(0, 30, 20);
        T().Lv_ExhaustTemp2(u, 1, t) = 0;
        exhaustLimit(c.limit);
        SupplyHeatRecovery(cc);
        EXPECT_EQ(pct(), c.endPct);
        EXPECT_FLOAT_EQ(rise(), c.endPct / 100.0f * 20);
        EXPECT_GE(t6(), c.limit);
    }
}

TEST_F(RecoveryTest, TheFrostRuleEndsForEveryStartPercentage)
{
    // An exhaust limit no recovery can meet: 95 % of 10 rounds back to 10, yet the rule must end.
    for (std::int16_t start = 1; start <= 100; ++start) {
        SCOPED_TRACE(start);
        pct(start);
        temps(0, 30, 20);
        exhaustLimit(100);
        SupplyHeatRecovery(cc);
        EXPECT_EQ(pct(), 0);
        EXPECT_EQ(power(), 0);
    }
}

TEST_F(RecoveryTest, TheLowExhaustReductionHappensOncePerClassInACall)
{
    hxFlag(0, 1);
    hxFlag(2, 1);
    hxData(4, 100);  // the exhaust is always below it
    hxData(5, 50);
    SupplyHeatRecovery(cc);
    EXPECT_EQ(pct(), 40);
    dayPart(2);
    T().Lv_SupplyTemp1(u, 2, t) = 0;
    T().Lv_SupplyTemp3(u, 2, t) = 30;
    T().Lv_ExhaustTemp1(u, 2, t) = 20;
    SupplyHeatRecovery(cc);
    EXPECT_EQ(pct(), 40);
    EXPECT_EQ(cc.EfficiencyReduced(t), 1);
}

class HeatingCoilTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        T().Lv_AirFlowCase(u, 1, t) = 2;
        T().Lv_SupplyTemp2(u, 1, t) = 15;
        T().Lv_SupplyTemp3(u, 1, t) = 18;
        // The low limit holds the air the unit draws in, ahead of its exchanger.
        T().Lv_IntakeAirTemp(u, 1, t) = 12;
        T().hvac.Lv_TempAfterHX(u, 1, t) = 16;
        cc.SurroundTemp(1) = -10;
        hvac().Kr_LowLimit(u) = 14;
        hvac().Kr_Systemval(u) = 1;
    }
    float coil() { return T().Lv_CoilPower(1, t).HeatBatt; }
};

TEST_F(HeatingCoilTest, PowerByPath)
{
    struct Case {
        const char* what;
        std::int16_t system;
        float noHeating;
        float point3;
        float flow;
        double power;
    };
    const Case cases[] = {
        // Coil 15 -> 18 °C plus the low limit 14 °C above the 12 °C intake air.
        {"coil and low limit", 1, 0, 18, 2, (3 + 2) * 2 * k},
        {"point 3 colder than point 2", 2, 0, 13, 2, 2 * 2 * k},
        // Without heating after the recovery the low-limit term measures from the surroundings.
        {"no heating after recovery", 3, 1, 18, 2, 24 * 2 * k},
        {"exhaust-air system", 4, 0, 18, 2, 24 * 2 * k},
        {"no flow", 1, 0, 18, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hvac().Kr_Systemval(u) = c.system;
        hxFlag(3, c.noHeating);
        T().Lv_SupplyTemp3(u, 1, t) = c.point3;
        T().Lv_AirFlowCase(u, 1, t) = c.flow;
        R().HeatBatt()->setEne(1, 0);
        HeatingCoil(cc);
        EXPECT_NEAR(coil(), c.power, 1e-4);
        EXPECT_NEAR(cc.HeatDemandKW(1, 2), c.power, 1e-4);  // 1000 m²
        EXPECT_NEAR(R().HeatBatt()->Ene(1), 100 * c.power, 1e-2);
    }
    EXPECT_EQ(T().Lv_SupplyTemp3(u, 1, t), 18);
}

TEST_F(HeatingCoilTest, NoHeatingAfterRecoveryPutsPointThreeAtPointTwo)
{
    hxFlag(3, 1);
    HeatingCoil(cc);
    EXPECT_EQ(T().Lv_SupplyTemp3(u, 1, t), 15);
}

TEST_F(HeatingCoilTest, TheExhaustLeavesTheUnitWithTheLastRise)
{
    T().Lv_ExhaustTemp2(u, 1, t) = 5;
    cc.ExhaustRise3(1) = 0.75f;
    HeatingCoil(cc);
    EXPECT_FLOAT_EQ(T().Lv_ExhaustTemp3(u, 1, t), 5.75f);
}

class ReheatTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        T().Lv_BalansTemp(u, 0, t) = 12;
        T().Lv_LossFactor(0, t) = 2;
        T().Lv_AirFlowCase(u, 1, t) = 1;
        T().Lv_SupplyAirTemp(u, 1, t) = 18;
        T().caseBalance.Lv_ReheatTemp(u, 1, t) = 20;
        T().Lv_InDoorTemp_Min(u, t, 1) = 20;
        T().Lv_InDoorTempCase(u, 1, t) = 21;
    }
};

TEST_F(ReheatTest, RoomHeatPeakAndReheat)
{
    RoomPeakAndReheat(cc);
    EXPECT_FLOAT_EQ(T().caseBalance.state.BalanceDiff(1), 12);
    EXPECT_FLOAT_EQ(R().BuildingHeat()->Eff(1), 24);
    EXPECT_FLOAT_EQ(T().Lv_CoilPower(1, t).SecHeat, float(2 * k));
    EXPECT_FLOAT_EQ(cc.ReheatPower, float(2 * k));
    EXPECT_FLOAT_EQ(cc.HeatDemandKW(1, 1), float(2 * k));
    EXPECT_FLOAT_EQ(R().SecHeat()->Ene(1), float(200 * k));
}

// The coils' powers are W per m² of floor whatever the size; the heat demand handed to the heat
// production is the building's kW: 2 K of reheat on 1 l/s per m² is 2.4312 W/m², 1.459 kW on 600 m² and
// 5.835 kW on 2400 m²; the heating coil's 15 -> 18 °C on 2 l/s per m² is 7.2936 W/m², 4.376 and 17.50 kW.
TEST_F(ReheatTest, TheHeatDemandIsTheBuildingsKilowattsAtEveryFloorArea)
{
    T().Lv_AirFlowCase(u, 1, t) = 2;
    T().Lv_SupplyTemp2(u, 1, t) = 15;
    T().Lv_SupplyTemp3(u, 1, t) = 18;
    T().Lv_IntakeAirTemp(u, 1, t) = 12;
    hvac().Kr_LowLimit(u) = 10;  // below the intake air: no low-limit term
    hvac().Kr_Systemval(u) = 1;
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        rig.project.building.Kr_Totalyta = float(area);
        T().Lv_AirFlowCase(u, 1, t) = 2;
        HeatingCoil(cc);
        const double coilWm2 = 3 * 2 * k;
        EXPECT_NEAR(T().Lv_CoilPower(1, t).HeatBatt / coilWm2, 1, 1e-6);
        EXPECT_NEAR(cc.HeatDemandKW(1, 2) / (coilWm2 * area / 1000), 1, 1e-6);
        T().Lv_AirFlowCase(u, 1, t) = 1;
        RoomPeakAndReheat(cc);
        const double reheatWm2 = 2 * 1 * k;
        EXPECT_NEAR(T().Lv_CoilPower(1, t).SecHeat / reheatWm2, 1, 1e-6);
        EXPECT_NEAR(cc.HeatDemandKW(1, 1) / (reheatWm2 * area / 1000), 1, 1e-6);
    }
}

TEST_F(ReheatTest, NoReheatForAWarmRoomOrAReheatTemperatureAtTheSupply)
{
    struct Case {
        float room;
        float reheat;
    };
    for (const Case c : {Case{21.5f, 20}, Case{21, 18}}) {
        cc.HeatDemandKW(1, 1) = 5;
        T().Lv_InDoorTempCase(u, 1, t) = c.room;
        T().caseBalance.Lv_ReheatTemp(u, 1, t) = c.reheat;
        RoomPeakAndReheat(cc);
        EXPECT_EQ(T().Lv_CoilPower(1, t).SecHeat, 0);
        EXPECT_EQ(cc.HeatDemandKW(1, 1), 0);
        EXPECT_EQ(cc.ReheatPower, 0);
        EXPECT_EQ(R().SecHeat()->Ene(1), 0);
    }
}

TEST_F(ReheatTest, NoPeakWhenTheBalanceTemperatureIsAtTheOutdoorTemperature)
{
    T().Lv_BalansTemp(u, 0, t) = 0;
    RoomPeakAndReheat(cc);
    EXPECT_EQ(R().BuildingHeat()->Eff(1), 0);
}

class ComfortCoolingTest : public CaseStageTest {
protected:
    // Room need 10 W/m² (class 25 °C over a balance of 20 °C at 2 W/m²K); the ventilation takes 2 × k.
    void SetUp() override
    {
        CaseStageTest::SetUp();
        cc.Tout = 25;
        cc.SurroundTemp(1) = 25;
        cc.SurroundTemp(2) = 25;
        for (std::int16_t dd = 1; dd <= 2; ++dd) {
            T().Lv_BalansTemp(u, dd - 1, t) = 20;
            T().Lv_LossFactor(dd - 1, t) = 2;
            T().Lv_InDoorTempCase(u, dd, t) = 24;
            T().Lv_SupplyAirTemp(u, dd, t) = 22;
            T().Lv_AirFlowCase(u, dd, t) = 1;
        }
        hvac().Kr_Systemval(u) = 3;
        hvac().Bl_AC(u) = -1;
        hvac().Kr_CoolFactor(u) = 1;
    }
    static constexpr float need = float(10 - 2 * k);
};

TEST_F(ComfortCoolingTest, PurchasedMachineCooling)
{
    ComfortCooling(cc);
    EXPECT_FLOAT_EQ(cc.MachCool, need);
    EXPECT_EQ(cc.FreeCool, 0);
    EXPECT_FLOAT_EQ(R().CoolMachWaterDi()->Ene(1), 100 * need);
    EXPECT_FLOAT_EQ(R().CoolMachWater()->Ene(1), 100 * need);
    EXPECT_EQ(R().CoolMachWaterEl()->Ene(1), 0);
    EXPECT_FLOAT_EQ(T().caseBalance.Lv_CaseCoolPower(1, t)[3], need);
}

TEST_F(ComfortCoolingTest, AChillerBooksItsElectricityInsteadOfPurchasedCooling)
{
    hvac().Kr_CoolFactor(u) = 4;
    R().CoolMachWaterDi()->setEne(1, 55);
    ComfortCooling(cc);
    EXPECT_EQ(R().CoolMachWaterDi()->Ene(1), 0);
    EXPECT_FLOAT_EQ(R().CoolMachWaterEl()->Ene(1), 100 * need / 4);
    EXPECT_FLOAT_EQ(R().CoolMachWater()->Ene(1), 100 * need);
    // The machines' class grid, which the solar cells' limit reads, holds what they draw for this need.
    EXPECT_FLOAT_EQ(R().CoolMachWaterEl()->Energy(1, t), need / 4);
}

TEST_F(ComfortCoolingTest, FreeCoolingWhenTheSurroundingsAreCoolEnough)
{
    hvac().Bl_FreeCool(u) = 1;
    hvac().Kr_FreeCoolTemp(u) = 25;
    hvac().Kr_CoolFactor(u) = 2;
    ComfortCooling(cc);
    EXPECT_EQ(cc.MachCool, 0);
    EXPECT_FLOAT_EQ(cc.FreeCool, need);
    EXPECT_FLOAT_EQ(R().CoolMachWaterFree()->Ene(1), 100 * need / 2);
    EXPECT_EQ(R().CoolMachWater()->Ene(1), 0);
}

TEST_F(ComfortCoolingTest, WithoutAColdProductionNoMachineElectricityIsBooked)
{
    // A cooling factor of 0 (the run's 0.01) books the cooling, not a hundred times the cooling as the
    // chiller's electricity or the free cooling.
    hvac().Kr_CoolFactor(u) = 0;
    ComfortCooling(cc);
    EXPECT_FLOAT_EQ(cc.MachCool, need);
    EXPECT_FLOAT_EQ(R().CoolMachWater()->Ene(1), 100 * need);
    EXPECT_EQ(R().CoolMachWaterEl()->Ene(1), 0);
    EXPECT_EQ(R().CoolMachWaterDi()->Ene(1), 0);
    hvac().Bl_FreeCool(u) = 1;
    hvac().Kr_FreeCoolTemp(u) = 25;
    ComfortCooling(cc);
    EXPECT_FLOAT_EQ(R().CoolMachWaterFree()->Ene(1), 100 * need);
}

TEST_F(ComfortCoolingTest, NothingWhenTheVentilationCoversTheNeedOrTheNightHasNoCooling)
{
    struct Case {
        const char* what;
        std::int16_t part;
        float supply;
    };
    for (const Case c : {Case{"ventilation", 1, 10}, Case{"night", 2, 22}}) {
        SCOPED_TRACE(c.what);
        dayPart(c.part);
        T().Lv_SupplyAirTemp(u, c.part, t) = c.supply;
        cc.MachCool = 3;
        cc.FreeCool = 3;
        ComfortCooling(cc);
        EXPECT_EQ(cc.MachCool, 0);
        EXPECT_EQ(cc.FreeCool, 0);
        EXPECT_EQ(R().CoolMachWater()->Ene(c.part), 0);
        EXPECT_EQ(R().CoolMachWaterDi()->Ene(c.part), 0);
    }
}

}  // namespace
}  // namespace kr7::casebalance
