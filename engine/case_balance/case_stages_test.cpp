#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/case_setup.h"

#include "engine/driver/calc_rig_test.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/results/fysikal.h"
#include "model/schedules/shema.h"

#include "core/base/errors.h"
#include "core/base/fpcheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7::casebalance {
namespace {

constexpr int c = 10;  // 5 °C

struct CaseStagesTest : ::testing::Test, CalcRig<NumberTexts> {
    Primärenergi model;
    HeatClassTables heat;
    CaseCall cc{ctx, model, heat};
    ClimateClass site;

    CaseStagesTest()
    {
        project.hvac.Kr_Systemval(1) = 1;
        project.hvac.Kr_SupplyAirFlow_Dim(1) = 1;
        project.hvac.Kr_Fantal(1) = 1;
        project.building.Kr_Totalyta = 100;
        cc.FtempI = c;
        cc.Tout = 5;
        cc.Dag_ = 1;
        ctx.climateObject = &site;
    }
    void flow(float f, int d = 1) { tables.Lv_AirFlowCase(1, d, c) = f; }
    void loss(int row, int column, float v) { Kr_HVACLoss(ctx, row, column) = v; }
    // A fan rise of exactly `rise` K for a flow of 1 l/s per m² with loss-free fans.
    void fanRise(float rise)
    {
        for (int row : {3, 4})
            for (int column : {1, 2})
                loss(row, column, 100);
        flow(1);
        tables.caseBalance.state.FanFlowEq(1) = static_cast<float>(rise * AirHeat / 1000);
    }
};

// ---- Fans ----

struct FanCase {
    float motorPlacement;   // (3, 4) and (4, 4)
    float supplyFanLoss;    // share of the rise
    float roomHeat;         // share of the rise
};

TEST_F(CaseStagesTest, FanRisesSplitTheFanHeatByMotorPlacement)
{
    // Both fans at 90 % motor and 90 % fan efficiency: the mean total efficiency is 0.81.
    for (const FanCase& k : {FanCase{0, (1 - 0.81f) / 2, 0}, FanCase{1, 0.1f / 2, 0.1f}, FanCase{2, 0.1f / 2, 0}}) {
        for (int row : {3, 4}) {
            loss(row, 1, 90);
            loss(row, 2, 90);
            loss(row, 4, k.motorPlacement);
        }
        flow(2);
        tables.caseBalance.state.FanFlowEq(1) = 2;
        FanRises(cc);
        const float rise = static_cast<float>(1000 / AirHeat * 0.81);
        EXPECT_FLOAT_EQ(cc.FanRise(1), rise) << k.motorPlacement;
        EXPECT_FLOAT_EQ(tables.caseBalance.Lv_FanTempRise(1, c), rise);
        EXPECT_NEAR(cc.SupplyFanLoss(1), k.supplyFanLoss * rise, 1e-6) << k.motorPlacement;
        EXPECT_NEAR(tables.caseBalance.Lv_FanMotorRoomHeat(1, c), k.roomHeat * rise, 1e-6) << k.motorPlacement;
        // The supply fan sits before the coils (position 0): its loss warms point 1.
        EXPECT_FLOAT_EQ(cc.SupplyRise1(1), cc.SupplyFanLoss(1));
    }
}

// A duct that loses heat through its wall cools the air along its path: supply air at 18 °C in a duct
// to the outdoor air at -2 °C, UA 60.7805 W/K on 100 m² at 1 l/s per m² (C = 121.561 W/K), drops 10 K;
// the exhaust air at the room's 21 °C in a duct to the ground at 1 °C likewise.
TEST_F(CaseStagesTest, ADuctThatLosesHeatLowersTheAirTemperatureAlongItsPath)
{
    fanRise(0);
    tables.Lv_SupplyAirTemp(1, 1, c) = 18;
    tables.Lv_InDoorTempCase(1, 1, c) = 21;
    cc.SurroundTemp(1) = -2;
    project.building.Kr_Base(3) = 1;
    auto& flags = project.hvac.Kr_VerkningsgradVariUse;
    auto& data = project.hvac.Kr_VerkningsgradVariabel;
    data(1, 1, 5) = 1;                 // duct-wall transmission on (datum 9)
    flags(1, 5) = 1;                   // supply duct to the outdoor air (option 4), UA datum 8
    data(1, 0, 5) = 60.7805f;
    flags(1, 9) = 1;                   // exhaust duct to the ground (option 8), UA datum 16
    data(1, 0, 9) = 60.7805f;
    FanRises(cc);
    EXPECT_NEAR(cc.SupplyRise3(1), -10.0f, 1e-3);
    EXPECT_NEAR(cc.ExhaustRise1(1), -10.0f, 1e-2);
}

// The fans' flow equivalent (their power at the case's flow, as a flow): a unit runs from 0.01 l/s per m²
// of flow and of design flow, and the equivalent is capped at the design flow, for the power-law curves
// only at ten times it (then design flow × low-flow SFP / SFP). Design flow 2, SFP 2.5, low-flow SFP 25.
TEST_F(CaseStagesTest, TheFansFlowEquivalentIsCappedByTheirCurve)
{
    const struct {
        float kind, flow, dim, expected;
    } cases[] = {
        {1, 3, 2, 2},                                              // returns the flow 3: capped at 2
        {4, 4, 2, 20},                                             // 4 × 2^2.5 = 22.6 > 10 × 2: 2 × 25 / 2.5
        {4, 3, 2, static_cast<float>(3 * std::pow(1.5, 2.5))},     // 8.27, below the cap
        {1, 0.0099f, 2, 0},                                        // too small a flow: no fans
        {1, 0.5f, 0.0099f, 0},                                     // too small a design flow
    };
    project.hvac.Kr_Fantal(1) = 2.5f;
    project.kr.Kr_SFP_Curve(1) = 25;
    project.kr.Kr_SFP_Curve(2) = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.kind << " flow " << k.flow << " design " << k.dim);
        project.kr.Kr_SFP_Curve(0) = k.kind;
        project.hvac.Kr_SupplyAirFlow_Dim(1) = k.dim;
        flow(k.flow);
        tables.caseBalance.state.FanFlowEq(1) = 7;  // what an earlier case left
        FanHeat(cc);
        EXPECT_NEAR(tables.caseBalance.state.FanFlowEq(1), k.expected, 1e-4);
    }
    // A flow of exactly 0.01 runs the fans.
    project.kr.Kr_SFP_Curve(0) = 1;
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 2;
    flow(0.01f);
    FanHeat(cc);
    EXPECT_GT(tables.caseBalance.state.FanFlowEq(1), 0);
}

TEST_F(CaseStagesTest, AUnitWithoutFansHasNoFanPowerWhateverItsFanControl)
{
    project.hvac.Kr_Fantal(1) = 0;
    project.kr.Kr_SFP_Curve(1) = 25;
    flow(0.5f);
    for (float control : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        project.kr.Kr_SFP_Curve(0) = control;
        tables.caseBalance.state.FanFlowEq(1) = 7;  // what an earlier case left
        ASSERT_NO_THROW(FanHeat(cc)) << control;
        EXPECT_EQ(tables.caseBalance.state.FanFlowEq(1), 0) << control;
        FanRises(cc);
        EXPECT_EQ(cc.FanRise(1), 0) << control;
    }
}

TEST_F(CaseStagesTest, AnExhaustUnitWithoutHeaterTypeStillWarmsTheLeavingAir)
{
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Kr_Fantal(1) = 1.5f;
    flow(0.5f);
    FanRises(cc);
    EXPECT_EQ(cc.FanRise(1), 0);
    EXPECT_EQ(cc.ExhaustRise1(1), 0);
    EXPECT_EQ(cc.ExhaustRise2(1), 0);
    EXPECT_FLOAT_EQ(cc.ExhaustRise3(1), static_cast<float>(1.5 / 0.5 / AirHeat * 1000));
}

// ---- Air path ----

TEST_F(CaseStagesTest, AirPathWithoutFlowTakesTheTemperaturesOfTheIntakeAndOfTheRoom)
{
    tables.Lv_SupplyAirTemp(1, 1, c) = 22;
    tables.Lv_InDoorTempCase(1, 1, c) = 21;
    tables.Lv_IntakeAirTemp(1, 1, c) = 12;
    tables.hvac.Lv_TempAfterHX(1, 1, c) = 17;
    tables.hvac.Lv_CoilInTemp(1, 1, c) = 5;
    cc.FanRise(1) = 3;
    flow(0);
    AirPathTemps(cc);
    EXPECT_EQ(tables.Lv_SupplyAirTemp(1, 1, c), 21);  // never warmer than the room
    for (auto* point : {&tables.Lv_SupplyTemp1, &tables.Lv_SupplyTemp2, &tables.Lv_SupplyTemp3})
        EXPECT_EQ((*point)(1, 1, c), 12);
    for (auto* point : {&tables.Lv_ExhaustTemp1, &tables.Lv_ExhaustTemp2, &tables.Lv_ExhaustTemp3})
        EXPECT_EQ((*point)(1, 1, c), 21);
    EXPECT_EQ(cc.FanRise(1), 0);
    EXPECT_EQ(tables.caseBalance.Lv_HeatCoilPower(1, c), 0);
    EXPECT_EQ(tables.caseBalance.Lv_CoolCoilPower(1, c), 0);
}

TEST_F(CaseStagesTest, AirPathBooksTheCoilPowerOfThePreviousPass)
{
    fanRise(0);
    tables.Lv_SupplyAirTemp(1, 1, c) = 20;
    tables.Lv_InDoorTempCase(1, 1, c) = 22;
    tables.hvac.Lv_CoilInTemp(1, 1, c) = 15;
    tables.Kv_UseHours(1, c) = 100;
    AirPathTemps(cc);
    EXPECT_NEAR(tables.caseBalance.Lv_HeatCoilPower(1, c), 6.078, 1e-5);
    EXPECT_NEAR(tables.caseBalance.Lv_HeatCoilPower(1, 101), 607.8, 1e-3);
    EXPECT_EQ(tables.caseBalance.Lv_CoolCoilPower(1, c), 0);
}

// The unit's air path from the air it draws in: room 20 °C, 80 % recovery, supply air 18 °C. What the
// air gains from intake to supply is what the exchanger and the heating coil give it.
TEST_F(CaseStagesTest, TheUnitRecoversTheHeatOnceAndItsCoilMakesUpTheRest)
{
    struct Case {
        const char* what;
        float intake, lowLimit, afterHX;  // °C; afterHX the driver's temperature after its own recovery
        float point1, point2;             // °C
        float recovered, coil;            // K of the air's rise
    };
    const Case cases[] = {
        // The exchanger brings the 0 °C air to 16 °C and the coil the last 2 K. Recovering once more from
        // the driver's 16 °C would leave the coil nothing to do.
        {"intake above the low limit", 0, -99, 16, 0, 16, 16, 2},
        // Point 1 starts at the 5 °C limit: the exchanger lifts 0.8 × (20 − 5) = 12 K to 17 °C, the coil
        // the last 1 K plus the 15 K from the intake air to the limit. Measured from the driver's
        // −10 + 0.8 × 30 = 14 °C, above the limit, that lift would be free.
        {"intake below the low limit", -10, 5, 14, 5, 17, 12, 16},
    };
    const double perKelvin = AirHeat / 1000;  // W/m² for 1 K at 1 l/s m²
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        tables.caseBalance.inputs.taken(1) = 0;  // the run takes the project's low limit afresh
        project.hvac.Kr_LowLimit(1) = k.lowLimit;
        fanRise(0);
        project.hvac.Kr_SupplyAirTemp_high(1) = 18;
        tables.Lv_IntakeAirTemp(1, 1, c) = k.intake;
        tables.hvac.Lv_TempAfterHX(1, 1, c) = k.afterHX;
        tables.Lv_InDoorTempCase(1, 1, c) = 20;
        tables.Lv_SupplyAirTemp(1, 1, c) = 18;
        tables.Lv_VerkningsgradClass(1, c) = 80;
        tables.Kr_Verkningsgrad(1) = 80;
        AirPathTemps(cc);
        CoolingCoil(cc);
        ASSERT_TRUE(cc.ToHeatingSide);
        SupplyHeatRecovery(cc);
        HeatingCoil(cc);
        EXPECT_FLOAT_EQ(tables.Lv_SupplyTemp1(1, 1, c), k.point1);
        EXPECT_FLOAT_EQ(tables.Lv_SupplyTemp2(1, 1, c), k.point2);
        EXPECT_NEAR(cc.Recovered(1), k.recovered * perKelvin, 1e-4);
        EXPECT_NEAR(tables.Lv_CoilPower(1, c).HeatBatt, k.coil * perKelvin, 1e-4);
        EXPECT_NEAR(cc.Recovered(1) + tables.Lv_CoilPower(1, c).HeatBatt, (18 - k.intake) * perKelvin, 1e-4);
    }
}

TEST_F(CaseStagesTest, AnExhaustUnitHasNoCoilToKeepTheLowLimit)
{
    // The project still holds the 12 °C low limit of an earlier supply unit; the exhaust unit draws the
    // outdoor air in as it is and books no heating coil.
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Kr_LowLimit(1) = 12;
    tables.climateStep.Kv_MeanOutTemp(1, c) = 4;
    tables.hvac.Lv_TempAfterHX(1, 1, c) = 4;
    cc.SurroundTemp(1) = 4;
    flow(1);
    AirPathTemps(cc);
    HeatingCoil(cc);
    EXPECT_EQ(tables.Lv_CoilPower(1, c).HeatBatt, 0);
    EXPECT_EQ(project.hvac.Kr_LowLimit(1), 12);
}

struct SetPointCase {
    float intake;        // the air the unit draws in
    float lowLimit;      // the run's lowest temperature ahead of the recovery
    float supplyLow;     // lowest supply temperature
    float point1;
    float setPoint;
};

TEST_F(CaseStagesTest, TheCoilSetPointComparesPoint1WithItsFirstRiseOnce)
{
    // Point 1 is 14.5 (14 + a rise of 0.5); counting the rise twice would make it 15 and drop the set
    // point at a lower supply limit of 14.8.
    project.hvac.Kr_SupplyAirTemp_high(1) = -99;
    for (const SetPointCase& k : {SetPointCase{14, -99, 14.8f, 14.5f, 14.8f}, SetPointCase{14, -99, 14.4f, 14.5f, -1000},
                                  SetPointCase{14, 16, 16.2f, 16.5f, -1000}, SetPointCase{10, 12, 16, 12.5f, 16}}) {
        fanRise(0.5f);
        loss(1, 1, 100);  // the whole rise at point 1
        tables.Lv_IntakeAirTemp(1, 1, c) = k.intake;
        Kr_LowLimit(ctx) = k.lowLimit;
        project.hvac.Kr_SupplyAirTemp_low(1) = k.supplyLow;
        tables.Lv_InDoorTempCase(1, 1, c) = 22;
        AirPathTemps(cc);
        EXPECT_NEAR(tables.Lv_SupplyTemp1(1, 1, c), k.point1, 1e-5) << k.supplyLow;
        EXPECT_NEAR(tables.Lv_SupplyTemp3(1, 1, c), k.setPoint, 1e-5) << k.supplyLow;
    }
}

TEST_F(CaseStagesTest, AUnitWithoutSupplyFanDropsTheLowLimitForTheRunOnly)
{
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Kr_LowLimit(1) = 12;
    tables.climateStep.Kv_MeanOutTemp(1, c) = 4;
    tables.hvac.Lv_TempAfterHX(1, 1, c) = 6;
    flow(1);
    AirPathTemps(cc);
    EXPECT_EQ(Kr_LowLimit(ctx), -99);
    EXPECT_EQ(project.hvac.Kr_LowLimit(1), 12);
    EXPECT_EQ(tables.Lv_SupplyTemp1(1, 1, c), 6);
    EXPECT_EQ(tables.Lv_SupplyTemp3(1, 1, c), 4);
    EXPECT_EQ(tables.Lv_SupplyAirTemp(1, 1, c), 4);
}

TEST_F(CaseStagesTest, ANegativeFlowShareIsToldAndTheCaseGoesOn)
{
    // The share is written as the user's regional setting writes numbers.
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {{QLocale(QLocale::Swedish, QLocale::Sweden), "-0,5"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "-0.5"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        ctx.locale = k.locale;
        fanRise(0);
        tables.hvac.Lv_CalcFlow(1, c) = -0.5f;
        const std::size_t before = prompt.shown().size();
        AirPathTemps(cc);
        ASSERT_EQ(prompt.shown().size(), before + 1);
        EXPECT_EQ(prompt.shown().back().title, QStringLiteral("T1321"));
        EXPECT_EQ(prompt.shown().back().text, QString::fromUtf8(k.text));
    }
}

// ---- Cooling coil ----

struct CoolingCoilTest : CaseStagesTest {
    CoolingCoilTest()
    {
        fanRise(0);
        project.hvac.Kr_SupplyAirTemp_high(1) = 20;
        project.hvac.Bl_AC(1) = -1;
        tables.Kv_UseHours(1, c) = 10;
        tables.Kv_UseHours(2, c) = 10;
        // Point 1 at 26 °C, supply air wanted at 18 °C.
        for (int d = 1; d <= 2; ++d) {
            tables.Lv_SupplyTemp1(1, d, c) = 26;
            tables.Lv_SupplyTemp3(1, d, c) = 18;
            tables.Lv_SupplyAirTemp(1, d, c) = 18;
            tables.Lv_ExhaustTemp1(1, d, c) = 24;
        }
        flow(1, 2);
    }
    float ene(const FysikalPtr& q, int d = 1) const { return q->Ene(d); }
};

TEST_F(CoolingCoilTest, TheCoilInletCountsTheMoistureOfTheAir)
{
    site.Fuktkompensering = 0.3f;
    CoolingCoil(cc);
    EXPECT_FALSE(cc.ToHeatingSide);
    EXPECT_FLOAT_EQ(tables.hvac.Lv_CoilInTemp(1, 1, c), 28.4f);
    // The coil cools from the inlet to the set point: 10.4 K at 1 l/s per m².
    EXPECT_NEAR(cc.CoolCoilLoad(1), 10.4 * AirHeat / 1000, 1e-4);
    EXPECT_EQ(tables.caseBalance.Lv_CoolBattPower(1, c), cc.CoolCoilLoad(1));
    // The 2.4 K the moisture adds dry the air: the ventilation brought that heat in.
    EXPECT_NEAR(cc.CoilMoisture(1), 2.4 * AirHeat / 1000, 1e-4);
    EXPECT_EQ(cc.Recovered(1), 0);
}

TEST_F(CoolingCoilTest, TheColdTheExchangerRecoversIsHeatItTakesFromTheSupplyAir)
{
    // Extract air 24 °C against 26 °C outdoors: 80 % of the 2 K difference comes back as cold.
    project.hvac.Kr_CoolRegen(1) = -1;
    tables.Lv_VerkningsgradClass(1, c) = 80;
    tables.Kr_Verkningsgrad(1) = 80;
    CoolingCoil(cc);
    EXPECT_NEAR(cc.Recovered(1), -1.6 * AirHeat / 1000, 1e-4);
    EXPECT_EQ(cc.CoilMoisture(1), 0);
}

TEST_F(CoolingCoilTest, APointAtTheSetPointLeavesTheCaseToTheHeatingSide)
{
    tables.Lv_SupplyTemp3(1, 1, c) = 26;
    CoolingCoil(cc);
    EXPECT_TRUE(cc.ToHeatingSide);
    EXPECT_EQ(cc.CoolCoilLoad(1), 0);
}

struct CoolFactorCase {
    float factor;
    float runFactor;  // what the run keeps
    float district;   // share of the coil power booked as district cooling
    float electric;   // share booked as chiller electricity
};

TEST_F(CoolingCoilTest, TheCoolingFactorDecidesHowTheColdIsBought)
{
    for (const CoolFactorCase& k : {CoolFactorCase{0, 0.01f, 0, 0}, CoolFactorCase{1.0005f, 1.0005f, 1, 0},
                                    CoolFactorCase{3, 3, 0, 1.0f / 3}}) {
        tables.caseBalance.inputs.taken(1) = 0;
        project.hvac.Kr_CoolFactor(1) = k.factor;
        ctx.results.CalcResult.SetNew();
        CoolingCoil(cc);
        const float load = cc.CoolCoilLoad(1);
        ASSERT_GT(load, 0);
        EXPECT_FLOAT_EQ(Kr_CoolFactor(ctx), k.runFactor);
        EXPECT_EQ(project.hvac.Kr_CoolFactor(1), k.factor);
        const ResultatClass& r = ctx.results.CalcResult;
        EXPECT_NEAR(ene(r.CoolMachDi()), 10 * load * k.district, 1e-3) << k.factor;
        EXPECT_NEAR(ene(r.CoolMachEl()), 10 * load * k.electric, 1e-3) << k.factor;
        EXPECT_NEAR(ene(r.CoolBatt()), 10 * load, 1e-3) << k.factor;
    }
}

TEST_F(CoolingCoilTest, TheRecoveredColdCountsAsTheColdProductionBuysIt)
{
    // 80 % of the 2 K between the 26 °C outdoor air and the 24 °C extract air comes back as cold.
    project.hvac.Kr_CoolRegen(1) = -1;
    tables.Lv_VerkningsgradClass(1, c) = 80;
    tables.Kr_Verkningsgrad(1) = 80;
    const double cold = tables.Lv_AirFlowCase(1, 1, c) * 1.6 * AirHeat / 1000;  // W/m²
    // A factor of 0 is no cold production: the cold counts as it is, not divided by the run's 0.01.
    for (const auto& [factor, divisor] : {std::pair{0.0f, 1.0}, std::pair{1.0f, 1.0}, std::pair{3.0f, 3.0}}) {
        tables.caseBalance.inputs.taken(1) = 0;
        project.hvac.Kr_CoolFactor(1) = factor;
        ctx.results.CalcResult.SetNew();
        CoolingCoil(cc);
        EXPECT_NEAR(tables.caseBalance.Lv_HXCoolRise(-1, c), cold / divisor, 1e-5) << factor;
        EXPECT_NEAR(ene(ctx.results.CalcResult.CoolHX()), 10 * cold / divisor, 1e-4) << factor;
    }
}

TEST_F(CoolingCoilTest, ACaseTheCoolingStageSettlesHandsOverNoHeatingCoil)
{
    // The last class on the heating side left 5 kW of heating coil for the heat production; the cooling
    // stage settles this class, with and without an upper supply temperature, and its coil stays off.
    for (const float upper : {20.0f, -99.0f}) {
        project.hvac.Kr_SupplyAirTemp_high(1) = upper;
        for (std::int16_t d = 1; d <= 2; ++d) {
            cc.Dag_ = d;
            cc.HeatDemandKW(d, 2) = 5;
            CoolingCoil(cc);
            ASSERT_FALSE(cc.ToHeatingSide) << upper;
            EXPECT_EQ(cc.HeatDemandKW(d, 2), 0) << upper << " day part " << d;
        }
    }
}

TEST_F(CoolingCoilTest, TheNightPartCoolsOnlyWhenTheCoilMayRunAtNight)
{
    cc.Dag_ = 2;
    CoolingCoil(cc);
    EXPECT_EQ(cc.CoolCoilLoad(2), 0);
    project.hvac.Bl_ACnight(1) = -1;
    CoolingCoil(cc);
    EXPECT_GT(cc.CoolCoilLoad(2), 0);
}

// The cooling machines' class grid, which the solar cells' limit reads, holds what they draw for the
// coil's load (W/m² of floor): a third of it at a cooling factor of 3, nothing in a night part whose coil
// may not run.
TEST_F(CoolingCoilTest, TheMachinesClassGridHoldsWhatTheyDrawForTheLoad)
{
    tables.caseBalance.inputs.taken(1) = 0;
    project.hvac.Kr_CoolFactor(1) = 3;
    ctx.results.CalcResult.SetNew();
    CoolingCoil(cc);
    ASSERT_GT(cc.CoolCoilLoad(1), 0);
    EXPECT_FLOAT_EQ(ctx.results.CalcResult.CoolMachEl()->Energy(1, c), cc.CoolCoilLoad(1) / 3);
    cc.Dag_ = 2;
    CoolingCoil(cc);
    EXPECT_EQ(ctx.results.CalcResult.CoolMachEl()->Energy(2, c), 0);
}

TEST_F(CoolingCoilTest, WithoutUpperLimitAWarmerExtractGoesToTheRecoveryWhenItRunsFully)
{
    project.hvac.Kr_SupplyAirTemp_high(1) = -99;
    project.hvac.Kr_InAirProtected(1) = 1;
    tables.Lv_ExhaustTemp1(1, 1, c) = 27;
    CoolingCoil(cc);
    EXPECT_TRUE(cc.ToHeatingSide);
}

TEST_F(CoolingCoilTest, CoolingRecoveryWithoutUpperLimitSurvivesACoolingFactorOf0)
{
    project.hvac.Kr_SupplyAirTemp_high(1) = -99;
    project.hvac.Kr_CoolFactor(1) = 0;
    project.hvac.Kr_CoolRegen(1) = -1;
    tables.Lv_VerkningsgradClass(1, c) = 60;
    tables.Lv_VerkningsgradClass(1, 5) = 60;  // the recovery test looks at the class numbered by the temperature
    tables.Kr_Verkningsgrad(1) = 60;
    tables.Lv_ExhaustTemp1(1, 1, c) = 25;
    CoolingCoil(cc);
    const float down = tables.caseBalance.Lv_HXCoolRise(-1, c);
    EXPECT_TRUE(std::isfinite(down));
    EXPECT_FLOAT_EQ(Kr_CoolFactor(ctx), 0.01f);
    EXPECT_EQ(project.hvac.Kr_CoolFactor(1), 0);
    // 60 % of the (negative) difference to the extract air.
    EXPECT_NEAR(tables.caseBalance.Lv_HXCoolRise(1, c), 0.6 * (25 - 26), 1e-5);
    EXPECT_FALSE(cc.ToHeatingSide);
}

// ---- Flows ----

TEST_F(CaseStagesTest, NoSystemHasNoFlowAndTheOutdoorAirAround)
{
    project.hvac.Kr_Systemval(1) = 0;
    tables.climateStep.Kv_MeanOutTemp(1, c) = 6;
    tables.climateStep.Kv_MeanOutTemp(2, c) = 3;
    flow(1, 1);
    tables.hvac.Lv_CalcFlow(2, c) = 1;
    CaseAirFlowsCavVav(cc);
    EXPECT_EQ(tables.Lv_AirFlowCase(1, 1, c), 0);
    EXPECT_EQ(tables.hvac.Lv_CalcFlow(2, c), 0);
    EXPECT_EQ(cc.SurroundTemp(1), 6);
    EXPECT_EQ(cc.SurroundTemp(2), 3);
}

// A variable-volume unit's flows by day part: the hygiene floor of the day divides by the design flow
// alone, that of the night by the design flow times the night fan share; a room above its highest
// temperature takes the full flow; where the unit runs part of the hours at its own design flow the
// flow is the hours' mix.
struct VavFlowCase {
    const char* what;
    float hygieneDay, hygieneNight;
    float nightShare;
    float modeHoursDay0, modeHoursDay1;  // hours at the design flow (0) and at the unit's flow (1)
    bool roomTooWarm;
    float dayFlow, nightFlow;            // l/s per m² of floor
};

TEST_F(CaseStagesTest, AVariableVolumeUnitSettlesItsFlowsByDayPart)
{
    // Design flow 2 l/s per m², the unit's own design flow 1 l/s per m².
    const VavFlowCase cases[] = {
        {"hygiene floors", 3, 3, 0.5f, 10, 0, false, 1.5f * 2, 3 / (2 * 0.5f) * 2},
        {"room too warm", 0, 0, 0.5f, 10, 0, true, 1 * 2, -1},
        {"mixed hours", 0, 0, 0.5f, 4, 6, false, (6 * 1 + 4 * 2) * 1 / 10.0f, -1},
    };
    for (const VavFlowCase& k : cases) {
        SCOPED_TRACE(k.what);
        auto& h = project.hvac;
        h.Kr_Systemval(1) = 2;
        h.Kr_SupplyAirFlow_Dim(1) = 2;
        tables.Kr_SupplyAirFlow_Need(1) = 1;
        h.Kr_HygienFlow(1, 1) = k.hygieneDay;
        h.Kr_HygienFlow(1, 2) = k.hygieneNight;
        tables.hvac.Lv_FanDayShare(1) = 1;
        tables.hvac.Lv_FanDayShare(2) = k.nightShare;
        auto& hours = tables.caseBalance.Lv_FlowModeHours;
        hours(1, c, 0) = k.modeHoursDay0;
        hours(1, c, 1) = k.modeHoursDay1;
        hours(2, c, 0) = 14;
        hours(2, c, 1) = 0;
        tables.Lv_InDoorTemp_Max(1, c, 1) = 24;
        tables.Lv_InDoorTempCase(1, 1, c) = k.roomTooWarm ? 24.01f : 21;
        CaseAirFlowsCavVav(cc);
        EXPECT_NEAR(tables.Lv_AirFlowCase(1, 1, c), k.dayFlow, 1e-5);
        if (k.nightFlow >= 0) {
            EXPECT_NEAR(tables.Lv_AirFlowCase(1, 2, c), k.nightFlow, 1e-5);
        }
    }
}

TEST_F(CaseStagesTest, AConstantVolumeUnitWithoutDesignFlowKeepsTheRoomsLowestTemperature)
{
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 0.001f;
    tables.Lv_InDoorTemp_Min(1, c, 1) = 20;
    tables.Lv_InDoorTemp_Min(1, c, 2) = 17;
    CaseAirFlowsCavVav(cc);
    EXPECT_EQ(tables.caseBalance.Lv_ReheatTemp(1, 1, c), 20);
    EXPECT_EQ(tables.caseBalance.Lv_ReheatTemp(1, 2, c), 17);
}

// A constant-volume unit whose fans stand still at night has no night share of its design flow, though
// its control gives the night part its hygiene flow.
TEST_F(CaseStagesTest, AConstantVolumeUnitWithoutNightFansHasNoNightShare)
{
    auto& h = project.hvac;
    h.Kr_SupplyAirFlow_Dim(1) = 2;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    h.Kr_NightFan(1) = 0;
    tables.hvac.Lv_FanDayShare(1) = 1;
    tables.hvac.Lv_FanDayShare(2) = 0;
    CaseAirFlowsCavVav(cc);
    EXPECT_NEAR(tables.Lv_AirFlowCase(1, 1, c), 2, 1e-6);
    EXPECT_NEAR(tables.hvac.Lv_CalcFlow(1, c), 1, 1e-6);
    EXPECT_NEAR(tables.Lv_AirFlowCase(1, 2, c), 0.5, 1e-6);
    EXPECT_EQ(tables.hvac.Lv_CalcFlow(2, c), 0);
    EXPECT_EQ(tables.hvac.Lv_CaseFlow(2, c), tables.Lv_AirFlowCase(1, 2, c));
}

// The units without supply fan tell their case in the diagnostic work mode, in the highest class only:
// the step power rounded down to three decimals, numbers that are not negative after a blank.
TEST_F(CaseStagesTest, AUnitWithoutSupplyFanTellsItsHighestClassInTheDiagnosticMode)
{
    const struct {
        std::int16_t system;
        const char* word;
        int highest;
        float stepPower;
        const char* text;  // empty: nothing shown
    } cases[] = {
        {4, "T1202", c, 1.23456f, "T1311 1\nT1312 1.234\nT1313 0\nT1289 5\nLv_BalansTemp(USERDAY_I,Dag_, FtempI)= 12.5"},
        {5, "T1202", c, -1.2345f, "T1311 1\nT1312-1.235\nT1313 0\nT1289 5\nLv_BalansTemp(USERDAY_I,Dag_, FtempI)= 12.5"},
        {5, "T1202", c, 0.7f, "T1311 1\nT1312 0.7\nT1313 0\nT1289 5\nLv_BalansTemp(USERDAY_I,Dag_, FtempI)= 12.5"},
        {4, "T1202", c + 1, 1, ""},
        {4, "", c, 1, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.system);
        prompt.clear();
        project.hvac.Kr_Systemval(1) = k.system;
        ctx.Ps_DebugWord = QString::fromLatin1(k.word);
        tables.Kv_MaxTempClass(0) = static_cast<std::int16_t>(k.highest);
        tables.Lv_BalansTemp(1, 0, c) = 12.5f;
        tables.Lv_BalansTemp(1, 1, c) = 3;
        cc.StepPower = k.stepPower;
        CaseAirFlowsOther(cc);
        if (*k.text == 0) {
            EXPECT_TRUE(prompt.shown().empty());
            continue;
        }
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, QString::fromLatin1(k.text));
        EXPECT_EQ(prompt.shown()[0].buttons, Buttons::Ok);
        EXPECT_EQ(prompt.shown()[0].title, programTitle());
        EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    }
}

TEST_F(CaseStagesTest, AnExhaustUnitFollowsItsOutdoorCompensation)
{
    auto& h = project.hvac;
    h.Kr_Systemval(1) = 4;
    h.Kr_SpecialInairI(1, 2) = 1;
    h.Kr_SpecialInairV(1, 4) = -10;
    h.Kr_SpecialInairV(1, 5) = 10;
    h.Kr_HygienFlow(1, 1) = 1;
    h.Kr_HygienFlow(1, 2) = 1;
    h.Kr_MinFlow(1, 0) = 0.4f;
    h.Kr_Verkningsgrad(1) = 70;
    tables.Kr_Verkningsgrad(1) = 70;
    tables.hvac.Lv_FanDayShare(1) = 1;
    tables.hvac.Lv_FanDayShare(2) = 1;
    for (const auto& [cls, expected] : {std::pair{0, 0.7f}, std::pair{-40, 0.4f}, std::pair{40, 1.0f}}) {
        tables.climateStep.Kv_MeanOutTemp(1, cls) = cls / 2.0f;
        cc.FtempI = static_cast<std::int16_t>(cls);
        cc.Tout = cls / 2.0f;
        cc.SurroundTemp(1) = -3;
        cc.SurroundTemp(2) = -5;
        // A room warmer by day than by night and above its lowest temperature: no reheat.
        tables.Lv_InDoorTempCase(1, 1, cls) = 21;
        tables.Lv_InDoorTempCase(1, 2, cls) = 20;
        tables.Lv_InDoorTempCase(1, -2, cls) = 21;
        tables.Lv_InDoorTemp_Min(1, cls, 2) = 20;
        CaseAirFlowsOther(cc);
        EXPECT_NEAR(tables.Lv_AirFlowCase(1, 1, cls), expected, 1e-6) << cls;
        // Untreated outdoor air, no recovery, no supply fan: in the run, not in the project.
        EXPECT_EQ(tables.Lv_SupplyAirTemp(1, 1, cls), -3);
        EXPECT_EQ(tables.Lv_SupplyAirTemp(1, -2, cls), -5);
        EXPECT_EQ(tables.caseBalance.Lv_ReheatTemp(1, 2, cls), -5);
        EXPECT_EQ(tables.hvac.Lv_CalcFlow(1, cls), 1);
    }
    EXPECT_EQ(Kr_Verkningsgrad(ctx), 0);
    EXPECT_EQ(h.Kr_Verkningsgrad(1), 70);
    EXPECT_EQ(Kr_HVACLoss(ctx, 3, 1), 100);
    EXPECT_EQ(h.Kr_Details(1, 3, 1), 0);
    EXPECT_EQ(cc.nivo, 14);
}

TEST_F(CaseStagesTest, AWaterCooledSystemWorksOutItsReheatForTheFlowItRuns)
{
    // Water-borne cooling (type 3) runs 0.5 l/s per m² of ventilation air; its cooling flow is far
    // larger. The supply temperature that holds the room at 21 °C against a net loss of 300 W is
    // 16 + 300 W / (0.5 l/s per m² × 100 m² × 1.2156) = 20.94 °C for the flow the unit runs.
    auto& h = project.hvac;
    h.Kr_Systemval(1) = 3;
    h.Kr_HygienFlow(1, 1) = 0.5f;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    h.Kr_NightFan(1) = -1;
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 4;
    const int cls = -20;  // -10 °C
    tables.climateStep.Kv_MeanOutTemp(1, cls) = -10;
    tables.climateStep.Kv_MeanOutTemp(2, cls) = -10;
    cc.FtempI = cls;
    cc.Tout = -10;
    tables.Lv_PartUA(6) = 100;
    for (int d = -2; d <= 2; ++d)
        tables.Lv_InDoorTempCase(1, d, cls) = 21;
    for (int d = 1; d <= 2; ++d) {
        tables.Lv_InDoorTemp_Min(1, cls, d) = 21;
        tables.Lv_SupplyAirTemp(1, d, cls) = 18;
        tables.Lv_PowerSet(1, 0, d, cls) = 28;  // 31 K × 100 W/K - 2800 W = 300 W lost
        tables.hvac.Lv_BalansTempOffset(1, d, cls) = 5;
    }
    CaseAirFlowsOther(cc);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_NEAR(tables.Lv_AirFlowCase(1, d, cls), 0.5, 1e-6);
        EXPECT_NEAR(tables.caseBalance.Lv_ReheatTemp(1, d, cls), 16 + 300 / (0.5 * 100 * AirHeat / 1000), 1e-3) << d;
    }
}

TEST_F(CaseStagesTest, NaturalVentilationHasNeitherFan)
{
    project.hvac.Kr_Systemval(1) = 5;
    project.hvac.Kr_HygienFlow(1, 1) = 0.35f;
    ctx.keep.Pl_FlowScale = 1;
    ctx.keep.Pv_FlowScale = 2;
    CaseAirFlowsOther(cc);
    EXPECT_FLOAT_EQ(tables.Lv_AirFlowCase(1, 1, c), 0.7f);
    EXPECT_EQ(Kr_HVACLoss(ctx, 4, 2), 100);
    EXPECT_EQ(Kr_HVACLoss(ctx, 4, 3), 1);
    EXPECT_EQ(project.hvac.Kr_Details(1, 4, 2), 0);
    EXPECT_EQ(cc.nivo, 145);
}

TEST_F(CaseStagesTest, FlowCompletionGivesCasesWithoutFlowTheLowestIndoorTemperature)
{
    tables.Lv_InDoorTemp_Min(1, c, 1) = 20;
    tables.Lv_InDoorTemp_Min(1, c, 2) = 17;
    tables.caseBalance.Lv_ReheatTemp(1, 1, c) = 30;
    tables.caseBalance.Lv_ReheatTemp(1, 2, c) = 30;
    flow(0.0101f, 1);
    flow(0.01f, 2);
    tables.Lv_SupplyAirTemp(1, 1, c) = -1.2345f;
    FlowCompletion(cc);
    EXPECT_EQ(tables.caseBalance.Lv_ReheatTemp(1, 1, c), 30);
    EXPECT_EQ(tables.caseBalance.Lv_ReheatTemp(1, 2, c), 17);
    EXPECT_FLOAT_EQ(tables.Pv_ClassValue(c, 30), -1.235f);
    EXPECT_FLOAT_EQ(tables.Pv_ClassValue(c, 31), 0.01f);
    EXPECT_EQ(tables.dayCourse.Pv_ClassValueText(32), QStringLiteral("T1320"));
}

TEST_F(CaseStagesTest, ExportValuesAreRoundedDown)
{
    EXPECT_FLOAT_EQ(RoundDown3(-1.2345f), -1.235f);
    EXPECT_FLOAT_EQ(RoundDown3(1.2345f), 1.234f);
    // A value with three decimals or fewer is exported as it reads, not one thousandth below it.
    const struct {
        float value, exported;
    } cases[] = {{0.7f, 0.7f}, {2.3f, 2.3f}, {17.3f, 17.3f}, {-0.7f, -0.7f}, {0.0101f, 0.01f}, {20, 20}};
    for (const auto& k : cases)
        EXPECT_EQ(RoundDown3(k.value), k.exported) << k.value;
    tables.Lv_SupplyAirTemp(1, 1, c) = 17.3f;
    flow(0.7f, 1);
    flow(2.3f, 2);
    FlowCompletion(cc);
    EXPECT_EQ(tables.Pv_ClassValue(c, 30), 17.3f);
    EXPECT_EQ(tables.Pv_ClassValue(c, 31), 0.7f);
    EXPECT_EQ(tables.Pv_ClassValue(c, 32), 2.3f);
}

// A value whose thousandfold lies beyond the Single range is a fault of the stage that ends the call.
TEST_F(CaseStagesTest, AnExportValueBeyondTheRangeOfItsRoundingIsAFault)
{
    clearFloatingPointFaults();
    RoundDown3(3.3e35f);
    EXPECT_NO_THROW(raiseFloatingPointFaults());
    RoundDown3(-3.5e35f);
    EXPECT_THROW(raiseFloatingPointFaults(), OverflowError);
}

// ---- Set-up ----

struct DesignFlowCase {
    std::int16_t system;
    float dim, hygieneDay, scale;
    float expected;
};

TEST_F(CaseStagesTest, TheSetUpMakesTheDesignFlowUsableInTheRunOnly)
{
    for (const DesignFlowCase& k : {DesignFlowCase{1, 0.5f, 0.7f, 1, 0.7f}, DesignFlowCase{1, 0, 0, 1, 0.001f},
                                    DesignFlowCase{5, 0, 0, 1, 0.001f}, DesignFlowCase{2, 2, 0, 0, 1e-12f},
                                    DesignFlowCase{2, 2, 0.3f, 0, 0.3f}, DesignFlowCase{2, 2, 0, 0.5f, 1}}) {
        tables.hvac.DimSet(1) = 0;
        project.hvac.Kr_Systemval(1) = k.system;
        project.hvac.Kr_SupplyAirFlow_Dim(1) = k.dim;
        project.hvac.Kr_HygienFlow(1, 1) = k.hygieneDay;
        ctx.keep.Pl_FlowScale = 1;
        ctx.keep.Pv_FlowScale = k.scale;
        SetupDesignFlow(cc);
        SetupFanSchedule(cc);
        EXPECT_FLOAT_EQ(tables.hvac.Kr_SupplyAirFlow_Dim(1), k.expected) << k.system << " " << k.dim;
        EXPECT_EQ(project.hvac.Kr_SupplyAirFlow_Dim(1), k.dim);
        EXPECT_FALSE(cc.NoVentilation);
        EXPECT_EQ(cc.nivo, 12);
    }
}

TEST_F(CaseStagesTest, AMissingFanScheduleIsToldTwicePerRun)
{
    GS.setExistShema(1, 0, 1, 1, 7);  // a slot that holds no schedule
    for (int i = 0; i < 3; ++i)
        SetupFanSchedule(cc);
    EXPECT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("T8020"));
    EXPECT_EQ(tables.caseBalance.Lv_FanMsgCount, 3);
    EXPECT_EQ(tables.hvac.Lv_FanDayShare(1), 1);
    EXPECT_EQ(tables.hvac.Lv_FanDayShare(2), 1);
}

TEST_F(CaseStagesTest, WithoutFanScheduleTheFansRunAtTheDesignFlow)
{
    tables.hvac.Lv_FanDayShare(1) = 0.3f;
    SetupFanSchedule(cc);
    EXPECT_EQ(tables.hvac.Lv_FanDayShare(1), 1);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(CaseStagesTest, TheFanScheduleLevelsGoToTheRunsCopy)
{
    Shema fans;
    ASSERT_TRUE(GS.Tilldela_PShema(prompt, texts, 1, 0, 1, 1, fans));
    const Shema before = *GS.slotShema(1, GS.ExistShema(1, 0, 1, 1));
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 2;
    project.hvac.Kr_HygienFlow(1, 2) = 0.5f;
    SetupDesignFlow(cc);
    SetupFanSchedule(cc);
    const Shema& run = tables.hvac.FanSchedule(1);
    EXPECT_EQ(run.VagHel, 2);
    EXPECT_EQ(run.VagHygDag, 0.5f);
    EXPECT_EQ(run.VagHygNatt, 0.5f);
    const Shema& saved = *GS.slotShema(1, GS.ExistShema(1, 0, 1, 1));
    EXPECT_EQ(saved.VagHel, before.VagHel);
    EXPECT_EQ(saved.VagHygDag, before.VagHygDag);
}

TEST_F(CaseStagesTest, HotWaterPowerSpreadsTheYearOverTheDayParts)
{
    const HotWaterPowers even = HotWaterDayNightKW(50, 8760, 1);
    EXPECT_FLOAT_EQ(even.day, 1.2f);
    EXPECT_FLOAT_EQ(even.night, 0.857142857f);
    EXPECT_EQ(HotWaterDayNightKW(100, 8760, 1).night, 0);
    EXPECT_EQ(HotWaterDayNightKW(0, 8760, 1).day, 0);
    // 25 kWh per m² of floor and year, 40 % by day: the building's kW, in proportion to its floor.
    struct Building {
        float area;              // m² of floor
        double dayKW, nightKW;   // by hand: 0.4 × 24/10 × 25 × A / 8760 and 0.6 × 24/14 × 25 × A / 8760
    };
    for (const Building& b : {Building{600, 1.6438356, 1.7612524}, Building{2400, 6.5753425, 7.0450098}}) {
        const HotWaterPowers p = HotWaterDayNightKW(40, 25, b.area);
        EXPECT_NEAR(p.day, b.dayKW, 1e-5) << b.area;
        EXPECT_NEAR(p.night, b.nightKW, 1e-5) << b.area;
    }
}

TEST_F(CaseStagesTest, TheHolidayStartsFromTheWeekdaysEnergies)
{
    model.UnitNr = 1;
    model.setUnit(1, model.newUnit());
    tables.caseBalance.Lv_UnitEnergyCopy(1, 2, 3, 1) = 7;
    tables.caseBalance.Lv_UnitEnergyCopy(1, 2, 4, 1) = 9;
    ctx.USERDAY_I = 2;
    project.hvac.Kr_Systemval(2) = 1;
    SetupStores(cc);
    EXPECT_EQ(model.Energy(1, 2, 3, 1), 7);
    EXPECT_NE(model.Energy(1, 2, 4, 1), 9);  // the last step is not carried over
}

TEST_F(CaseStagesTest, TheHeatProductionReadsTheRunsClassTables)
{
    tables.Kv_UseHours(1, c) = 12;
    tables.climateStep.Kv_FikHours(2, c) = 13;
    tables.climateStep.Kv_MeanOutTemp(1, c) = 4.5f;
    tables.climateStep.Kv_MonthShare(0, 3, 101) = 0.25f;
    tables.MonthDistrub_Factors(2, 5) = 0.5f;
    project.kr.MonthDistrub_Control(1) = 1;
    FillHeatClassTables(ctx, heat);
    EXPECT_EQ(heat.ClassPartTime(1, c), 12);
    EXPECT_EQ(heat.ClimateClassPartTime(2, c), 13);
    EXPECT_EQ(heat.ClassPartTemperature(1, c), 4.5f);
    EXPECT_EQ(heat.ClassMonthShare(0, 3, 101), 0.25f);
    EXPECT_EQ(heat.MonthOperatingShare(2, 5), 0.5f);
    EXPECT_EQ(heat.MonthCutOffSwitch, 1);
}

}  // namespace
}  // namespace kr7::casebalance
