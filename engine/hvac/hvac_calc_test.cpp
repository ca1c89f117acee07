#include "engine/hvac/air_flow_control.h"
#include "engine/hvac/air_flow_quantity.h"
#include "engine/hvac/balance_temps.h"
#include "engine/hvac/demand_supply_temp.h"
#include "engine/hvac/design_flow.h"
#include "engine/hvac/hvac_external.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/room_temp.h"
#include "engine/hvac/unit_flows.h"
#include "model/hvac/special_inair.h"

#include "engine/driver/calc_rig_test.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kr7 {
namespace {

using namespace hvac;

struct HvacTest : ::testing::Test {
    CalcRig<NumberTexts> rig;
    CalcContext& ctx = rig.ctx;
    ProjectModel& p = rig.project;
    ProjectHvac& h = rig.project.hvac;

    // Forced night cooling of the weekday that runs at every outdoor temperature from the start.
    void forcedNightCooling()
    {
        h.Bl_ForcedNightCool(1) = 1;
        p.AktivNattKyla.MinTempUte = -100;
        p.AktivNattKyla.MaxTempUte = 100;
        p.AktivNattKyla.IndoorTempStartSet = 0;
    }
    RunTables& t = rig.tables;

    void SetUp() override
    {
        p.building.Kr_Totalyta = 100;
        p.building.Kr_VOLYM = 300;
        h.Kr_SupplyAirFlow_Dim(1) = 2;
        h.Kr_SupplyAirFlow_Max(1) = 3;
        t.hvac.Lv_FanDayShare(1) = 1;
        t.hvac.Lv_FanDayShare(2) = 1;
    }
    void system(std::int16_t s) { h.Kr_Systemval(1) = s; }
    // Outdoor temperature of class c in both day parts.
    void outdoor(int c, float temp)
    {
        t.climateStep.Kv_MeanOutTemp(1, c) = temp;
        t.climateStep.Kv_MeanOutTemp(2, c) = temp;
    }
};

// ---- Room temperatures ----

TEST_F(HvacTest, LeakageAloneHoldsTheRoomAboveTheLeakageAir)
{
    p.building.Kr_VOLYM = 1000;
    p.building.Kr_Leaking = 0.5f;
    EXPECT_NEAR(GetLeakageLoss(ctx, 1, 20, 0), 168.83, 0.005);
    t.Lv_PowerSet(1, 0, 1, 0) = 10;  // 1000 W over 100 m²
    EXPECT_NEAR(CalcRoomTemp(ctx, 1, 0, 0, 16, 20, 5), 5 + 1000 / 168.83, 1e-3);
}

TEST_F(HvacTest, TheLeakageOfTheWholeBuildingCarriesTheLoadOfTheWholeFloor)
{
    // 3 m of room height, 0.5 1/h: 0.5065 W/K per m² of floor, so 20 W/m² hold the room 39.49 K above
    // the leakage air at any size; a mix-up of floor and volume shows at one of the two sizes.
    struct Case {
        float area, volume;
        double leakWK, room;
    };
    const Case cases[] = {
        {600, 1800, 0.5 * 1800 / 3600 * 1215.6, 5 + 12000 / 303.9},
        {2400, 7200, 0.5 * 7200 / 3600 * 1215.6, 5 + 48000 / 1215.6},
    };
    p.building.Kr_Leaking = 0.5f;
    t.Lv_PowerSet(1, 0, 1, 0) = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        p.building.Kr_Totalyta = c.area;
        p.building.Kr_VOLYM = c.volume;
        EXPECT_NEAR(GetLeakageLoss(ctx, 1, 20, 0), c.leakWK, 0.01);
        EXPECT_NEAR(GetLeakageLoss(ctx, 1, 20, 0) / c.area, 0.5065, 1e-4);
        EXPECT_NEAR(CalcRoomTemp(ctx, 1, 0, 0, 16, 20, 5), c.room, 1e-3);
        // The flow that holds 22 °C with 18 °C supply air: the load less the leakage at 22 K over the
        // outdoor air at 0 °C, carried off over 4 K: 1.822 l/s per m² at both sizes.
        const double surplus = 20.0 * c.area - c.leakWK * 22;
        EXPECT_NEAR(GetFlowForRoomTemp(ctx, 1, 0, 22, 18, 0), surplus / 4 * 1000 / 1215.6 / c.area, 1e-6);
        EXPECT_NEAR(GetFlowForRoomTemp(ctx, 1, 0, 22, 18, 0), 1.8222, 1e-3);
    }
}

TEST_F(HvacTest, RoomTemperatureOfTheHeatBalance)
{
    // No conductance at all.
    EXPECT_EQ(CalcRoomTemp(ctx, 1, 0, 0, 16, 20, 0), 1.0);
    // Ventilation only: the supply temperature plus the load carried off by the air.
    t.Lv_PowerSet(1, 0, 1, 0) = 5;
    EXPECT_NEAR(CalcRoomTemp(ctx, 1, 0, 1, 16, 20, 0), 16 + 500 / 121.56, 1e-9);
}

TEST_F(HvacTest, TheGroundPartPullsTheRoomTowardTheSpaceBesideIt)
{
    // Part 5 is the ground construction: with it alone the room settles at the temperature beside the
    // ground (8 °C), not at 0 °C.
    t.Lv_PartUA(5) = 50;
    t.Lv_GroundSideTemp(0, 1, 0) = 8;
    EXPECT_NEAR(CalcRoomTemp(ctx, 1, 0, 0, 16, 20, 0), 8.0, 1e-9);
}

// The attached space's temperature is the space model's whatever the loss coefficient toward it: a
// coefficient of 0 only takes its heat loss out of the balance.
TEST_F(HvacTest, TheAttachedSpaceTemperatureIsTheSpacesOwnAlsoWithoutALossCoefficient)
{
    t.Lv_PartUA(7) = 5;
    const float withLoss = AttachedSpaceMaxTemp(ctx, 1, 20, 10);
    t.Lv_PartUA(7) = 0;
    const float without = AttachedSpaceMaxTemp(ctx, 1, 20, 10);
    EXPECT_EQ(without, withLoss);
    EXPECT_NE(without, 0.0f);
}

TEST_F(HvacTest, FlowForARoomTemperature)
{
    t.Lv_PowerSet(1, 0, 1, 0) = 10;
    // The room as warm as the supply air: the fixed conductance of 1000 W/K.
    EXPECT_NEAR(GetFlowForRoomTemp(ctx, 1, 0, 18, 18, 0), 1000 * 1000 / 1215.6 / 100, 1e-9);
    // 1000 W carried off between 18 °C supply and 22 °C room.
    EXPECT_NEAR(GetFlowForRoomTemp(ctx, 1, 0, 22, 18, 0), 1000.0 / 4 * 1000 / 1215.6 / 100, 1e-9);
    // The room loses more than it gains at 22 °C: no flow.
    t.Lv_PartUA(6) = 100;
    EXPECT_EQ(GetFlowForRoomTemp(ctx, 1, 0, 22, 18, 0), 0.0);
}

TEST_F(HvacTest, WithoutASystemThePassiveTemperaturesAreMarkers)
{
    system(0);
    t.Lv_InDoorTemp_Min(1, 0, 1) = 20;
    EXPECT_EQ(GetPassiveTemp(ctx, 1, 0, 0), -999.0);
    EXPECT_EQ(GetPassiveTempLimited(ctx, 1, 0, 0), 20.0);
    // At no flow, not raised to the lower limit.
    t.Lv_PartUA(6) = 100;
    EXPECT_EQ(GetMinFlowTemp(ctx, 1, 0, 15, 0), 0.0);
    EXPECT_EQ(t.hvac.Lv_PassiveFlow(1), 0.0f);
}

TEST_F(HvacTest, AWaterCooledRoomKeepsItsVentilationAirWhereItNeedsNoCoolingFlow)
{
    // The design flow of the water-borne cooling holds the room at its highest temperature; a room that
    // needs none there still has the unit's ventilation flow (1 l/s per m²) through it.
    system(3);
    h.Kr_NightFan(1) = -1;
    h.Kr_HygienFlow(1, 1) = 1;
    t.hvac.Lv_DesignSupplyTemp = 16;
    t.Lv_SupplyAirTemp(1, 1, 0) = 16;
    t.Lv_PowerSet(1, 0, 1, 0) = 5;  // 500 W over 100 m²
    struct Case {
        float needed;
        double flow;
    };
    for (const Case c : {Case{0, 1}, Case{0.5f, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.needed);
        t.hvac.Lv_NeededFlow = c.needed;
        const double room = 16 + 500 / (c.flow * 121.56);
        EXPECT_NEAR(GetPassiveTemp(ctx, 1, 0, 0), room, 1e-4);
        EXPECT_FLOAT_EQ(t.hvac.Lv_PassiveFlow(1), float(c.flow));
        EXPECT_NEAR(GetMinFlowTemp(ctx, 1, 0, -100, 0), 16 + 500 / 121.56, 1e-4);
    }
}

// ---- Unit flows ----

TEST_F(HvacTest, NoSystemRunsNoFlow)
{
    system(0);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(GetUnitFlow(ctx, d, 0, true), 10000.0);
        EXPECT_EQ(GetMinFlow(ctx, d, 0), 0.0);
    }
}

TEST_F(HvacTest, TwoSpeedConstantFlowUnit)
{
    system(1);
    h.Bl_TwoFlow(1) = 1;
    h.Kr_DFlowBreak(1, 1) = 5;
    h.Kr_MinFlow(1, 0) = 1;
    h.Kr_HygienFlow(1, 2) = 0.4f;
    outdoor(0, 0);
    outdoor(20, 10);
    EXPECT_EQ(GetCavFlow(ctx, 1, 0, false), 1.0);
    EXPECT_EQ(GetCavFlow(ctx, 1, 10, false), 2.0);
    // Night fans off: the night hygiene flow; forced night cooling: the design flow.
    EXPECT_FLOAT_EQ(float(GetCavFlow(ctx, 2, 10, false)), 0.4f);
    forcedNightCooling();
    EXPECT_EQ(GetCavFlow(ctx, 2, 10, false), 2.0);
}

TEST_F(HvacTest, OutdoorCompensatedFlow)
{
    system(1);
    h.Kr_SpecialInairI(1, 2) = 1;
    h.Kr_SpecialInairV(1, 5) = -20;
    h.Kr_SpecialInairV(1, 4) = 20;
    h.Kr_MinFlow(1, 0) = 1;
    t.hvac.Lv_FanDayShare(1) = 0.8f;
    outdoor(0, 0);
    EXPECT_NEAR(GetCavFlow(ctx, 1, 0, false), 0.8 * 1.5, 1e-6);
}

// The flow controlled by the outdoor temperature runs in a straight line between its two temperatures:
// element 4 is where the low-speed flow applies, element 5 where the full flow (an exhaust unit: the
// hygiene flow of the day part) applies, in either order; beyond them the flow stays at its end. The
// indoor-controlled function is kept but moves no flow.
TEST_F(HvacTest, TheOutdoorControlledFlowFollowsItsTwoTemperaturesInEitherOrder)
{
    struct Case { std::int16_t kind; float at4, at5, outdoor; double flow; };
    // Full flow 2 l/s m² (an exhaust unit's day hygiene flow 1.6), low-speed flow 1 l/s m².
    for (const Case& c : {Case{1, 20, 10, 10, 2.0}, Case{1, 20, 10, 20, 1.0}, Case{1, 20, 10, 15, 1.5},
                          Case{1, 20, 10, -30, 2.0}, Case{1, 10, 20, 10, 1.0}, Case{1, 10, 20, 20, 2.0},
                          Case{1, 10, 20, 35, 2.0}, Case{4, 20, 10, 15, 1.3}, Case{4, 10, 20, 25, 1.6}}) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.at4 << "/" << c.at5 << " at " << c.outdoor);
        system(c.kind);
        h.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch) = 1;
        h.Kr_SpecialInairV(1, 4) = c.at4;
        h.Kr_SpecialInairV(1, 5) = c.at5;
        h.Kr_MinFlow(1, 0) = 1;
        h.Kr_HygienFlow(1, 1) = 1.6f;
        outdoor(0, c.outdoor);
        EXPECT_NEAR(GetUnitFlow(ctx, 1, 0, false), c.flow, 1e-6);
        // The indoor function's switch and temperatures change nothing.
        h.Kr_SpecialInairI(1, ahu::IndoorFlowSwitch) = 1;
        h.Kr_SpecialInairV(1, 8) = -40;
        h.Kr_SpecialInairV(1, 9) = 40;
        EXPECT_NEAR(GetUnitFlow(ctx, 1, 0, false), c.flow, 1e-6);
        h.Kr_SpecialInairI(1, ahu::IndoorFlowSwitch) = 0;
    }
}

TEST_F(HvacTest, VariableFlowUnitByDay)
{
    system(2);
    h.Kr_HygienFlow(1, 1) = 0.7f;
    t.hvac.Lv_FanDayShare(1) = 0.5f;
    EXPECT_FLOAT_EQ(float(GetMinFlow(ctx, 1, 0)), 0.7f);
    EXPECT_FLOAT_EQ(float(GetUnitFlow(ctx, 1, 0, true)), 1.0f);
    t.hvac.Lv_FanDayShare(1) = 0.2f;
    EXPECT_FLOAT_EQ(float(GetUnitFlow(ctx, 1, 0, true)), 0.7f);
}

TEST_F(HvacTest, TheFanScheduleLevelsChangeInTheRunOnly)
{
    system(3);
    h.Kr_HygienFlow(1, 1) = 1.2f;
    h.Kr_HygienFlow(1, 2) = 0.3f;
    const ShemaRef own = rig.GS.LShema(rig.prompt, rig.texts, 1, 0, 1, 1);
    ASSERT_TRUE(own);
    const Shema before = *own;
    const double flow = GetUnitFlow(ctx, 1, 0, true);
    EXPECT_EQ(t.hvac.FanSchedule(1).VagHel, 1.2f);
    EXPECT_EQ(t.hvac.FanSchedule(1).VagHygDag, 0.3f);
    EXPECT_GE(flow, 1.2 - 1e-6);
    EXPECT_EQ(own->VagHel, before.VagHel);
    EXPECT_EQ(own->VagHygDag, before.VagHygDag);
}

// ---- Design flow ----

TEST_F(HvacTest, FlowForTheHighestIndoorTemperature)
{
    t.Lv_InDoorTemp_Max(1, 0, 1) = 26;
    // 24.312 W/m² carried off by air 10 K colder: 2 l/s per m².
    EXPECT_NEAR(GetFlowForIndoorTemp(ctx, 16, 0, 1, 24.312), 2.0, 1e-5);
    // Supply air as warm as the room: the undivided figure.
    EXPECT_NEAR(GetFlowForIndoorTemp(ctx, 26, 0, 1, 24.312), 20.0, 1e-4);
    // A gain below the losses: no flow.
    t.Lv_PartUA(6) = 1000;
    EXPECT_EQ(GetFlowForIndoorTemp(ctx, 16, 0, 1, 24.312), 0.0f);
}

TEST_F(HvacTest, FlowForTheHighestIndoorTemperatureSpreadsTheLossesOverTheFloor)
{
    // 1000 W/K to the outdoor air at 0 °C from a room held at 26 °C: 26 kW for the building, taken from a
    // gain of 50 W/m², and the rest carried off by air 10 K colder.
    t.Lv_InDoorTemp_Max(1, 0, 1) = 26;
    t.Lv_PartUA(6) = 1000;
    for (const float area : {600.0f, 2400.0f}) {
        p.building.Kr_Totalyta = area;
        const double hand = 1000 * (50 - 26000 / double(area)) / 1215.6 / 10;
        EXPECT_NEAR(GetFlowForIndoorTemp(ctx, 16, 0, 1, 50) / hand, 1.0, 1e-6) << area;
    }
}

TEST_F(HvacTest, DesignModeWithoutAnUpperIndoorLimitTakesTheLargestFlow)
{
    system(1);
    t.Lv_InDoorTemp_Max(1, 0, 1) = 100.5f;
    EXPECT_EQ(CalcAirFlow(ctx, 0, 16, 25, 0, 1), std::optional<float>(3.0f));
    EXPECT_EQ(t.hvac.Lv_FanDayShare(1), 1.0f);
    EXPECT_EQ(t.hvac.Lv_FanDayShare(2), 1.0f);
}

TEST_F(HvacTest, DesignModeSetsTheRunsFanScheduleNotTheProjects)
{
    system(1);
    h.Kr_NightFan(1) = 0;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    t.Lv_InDoorTemp_Max(1, 0, 1) = 26;
    t.Lv_PowerSet(1, 0, 1, 0) = 24.312f;
    const ShemaRef own = rig.GS.LShema(rig.prompt, rig.texts, 1, 0, 1, 1);
    ASSERT_TRUE(own);
    const auto F = CalcAirFlow(ctx, 0, 16, 25, 0, 1);
    ASSERT_TRUE(F);
    EXPECT_NEAR(*F, 2.0f, 1e-5);
    const Shema& run = t.hvac.FanSchedule(1);
    EXPECT_TRUE(run.Vag);
    EXPECT_EQ(run.VagHel, *F);
    EXPECT_EQ(run.VagHygNatt, 0.5f);
    EXPECT_FLOAT_EQ(t.hvac.Lv_FanDayShare(1), float(run.Avg(1) / (double(*F) + 0.0001)));
    EXPECT_FALSE(own->Vag);
    EXPECT_EQ(own->VagHel, 0.0f);
    // Night fans off: the needed flow is a hundredfold.
    EXPECT_NEAR(t.hvac.Lv_NeededFlow, 100 * GetFlowForIndoorTemp(ctx, t.hvac.Lv_DesignSupplyTemp, 0, 1, 24.312f), 1e-3);
    // The supply temperatures of the design class are calculated on the way.
    EXPECT_TRUE(t.complete);
}

TEST_F(HvacTest, TheDiagnosticWorkModeShowsTheDesignCase)
{
    system(1);
    t.Lv_InDoorTemp_Max(1, 0, 1) = 26;
    t.Lv_PowerSet(1, 0, 1, 0) = 24.312f;
    // Outside the diagnostic work mode the design mode and the windows' proposal say nothing.
    ASSERT_TRUE(CalcAirFlow(ctx, 0, 16, 25, 0, 1));
    ASSERT_TRUE(CalcAirFlowForm(ctx, 16, 0, 1, 26));
    EXPECT_TRUE(rig.prompt.messages().isEmpty());

    ctx.Ps_DebugWord = QStringLiteral("T1202");
    ASSERT_TRUE(CalcAirFlow(ctx, 0, 16, 25, 0, 1));
    ASSERT_TRUE(CalcAirFlowForm(ctx, 16, 0, 1, 27));
    ASSERT_EQ(rig.prompt.messages().size(), 2);
    EXPECT_EQ(rig.prompt.messages().at(0), "T1285\nLv_InDoorTemp_Max= 26\nF= 2\n1215.6 / 1000= 1.2156");
    EXPECT_TRUE(rig.prompt.messages().at(1).startsWith("T1285\nLv_InDoorTemp_Max= 27\nF= 1.8"))
        << rig.prompt.messages().at(1).toStdString();
    // Without an upper indoor limit no flow is sought, and there is nothing to show.
    rig.prompt.clear();
    EXPECT_EQ(CalcAirFlowForm(ctx, 16, 0, 1, 101), std::optional<float>(3.0f));
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
}

// The schedule set names a fan schedule of the weekday in a slot that holds none: each design call tells
// the user, two times per calculation at most, runs the fans at the full design flow in both day parts and
// still gives the design flow.
TEST_F(HvacTest, AMissingFanScheduleIsToldTwiceAndRunsAtFullShares)
{
    system(1);
    t.Lv_InDoorTemp_Max(1, 0, 1) = 100.5f;
    rig.GS.setExistShema(1, 0, 1, 1, 7);
    ASSERT_FALSE(rig.GS.slotShema(1, 7));
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        t.hvac.Lv_FanDayShare(1) = 0.5f;
        t.hvac.Lv_FanDayShare(2) = 0.5f;
        EXPECT_EQ(CalcAirFlow(ctx, 0, 16, 25, 0, 1), std::optional<float>(3.0f));
        EXPECT_EQ(t.hvac.Lv_FanDayShare(1), 1.0f);
        EXPECT_EQ(t.hvac.Lv_FanDayShare(2), 1.0f);
    }
    EXPECT_EQ(rig.prompt.messages(), QStringList({"T9533", "T9533"}));
    EXPECT_EQ(t.MissingScheduleMsgCount, 3);
    EXPECT_TRUE(t.complete);
}

TEST_F(HvacTest, LimitedWaterCoolingAlwaysTellsTheUser)
{
    system(3);
    h.Kr_MaximeraCoolingPower(1) = 1;
    h.Kr_MaxCoolingPower(1) = 1;
    h.Kr_CoolFactor(1) = 1;
    h.Kr_HygienFlow(1, 1) = 1;
    t.Lv_InDoorTemp_Max(1, 0, 1) = 26;
    t.hvac.Lv_CoilInTemp(1, 1, 0) = 20;
    // The design class gets the lowest supply temperature, 16 °C, below the room's 20 °C.
    h.Kr_SupplyAirTemp_low(1) = 16;
    t.Lv_InDoorTemp_Min(1, 0, 1) = 20;
    // 4 K over 100 m² at 1 l/s per m²: 486 W, below the limit of 1 kW.
    ASSERT_TRUE(CalcAirFlow(ctx, 0, 16, 25, 0, 1));
    ASSERT_EQ(rig.prompt.messages().size(), 1);
    EXPECT_TRUE(rig.prompt.messages().first().startsWith("T1296"));
    h.Kr_MaxCoolingPower(1) = 0.1f;
    ASSERT_TRUE(CalcAirFlow(ctx, 0, 16, 25, 0, 1));
    EXPECT_EQ(rig.prompt.messages().last(), "T1295486");
}

TEST_F(HvacTest, DesignFlowBySystemType)
{
    struct Case {
        const char* what;
        std::int16_t system, choice;
        float designFlow, hyg1, hyg2;
        float dim, low;
    };
    h.Kr_SupplyAirTemp_high(1) = 20;
    h.Kr_MinFlow(1, 0) = 50;
    h.Kr_MinFlow(1, 1) = 0.4f;
    const Case cases[] = {
        {"no system", 0, -1, 5, 0, 0, 0, 0},
        {"CAV, calculated flow above the largest", 1, 0, 5, 0, 0, 3, 50},
        {"CAV, the program's flow", 1, -1, 5, 0, 0, 5, 50},
        {"CAV, the user's flow", 1, 1, 5, 0, 0, 3, 50},
        {"CAV, the night hygiene flow is the floor", 1, -1, 1, 0.5f, 1.5f, 1.5f, 50},
        {"VAV, low flow in per cent of the flow before the floors", 2, -1, 1, 0, 2, 2, 0.5f},
        {"exhaust air: only the floors", 4, -1, 5, 2.5f, 0, 2.5f, 0},
    };
    for (const Case& c : cases) {
        RunTables fresh;
        t = fresh;
        system(c.system);
        h.Bl_UserFlowSel(1) = c.choice;
        h.Kr_HygienFlow(1, 1) = c.hyg1;
        h.Kr_HygienFlow(1, 2) = c.hyg2;
        float flow = c.designFlow;
        SetDesignFlow(ctx, flow);
        EXPECT_FLOAT_EQ(SupplyAirFlowDim(ctx), c.dim) << c.what;
        EXPECT_FLOAT_EQ(t.hvac.Lv_LowFlow, c.low) << c.what;
        // The rule the printed system report shows: the same low speed from the flow chosen before the
        // floors; the exhaust-air unit has none of its own.
        const std::optional<float> low = LowSpeedFlow(p, 1, c.designFlow);
        EXPECT_EQ(low.has_value(), c.system <= 2) << c.what;
        if (low) {
            EXPECT_FLOAT_EQ(*low, c.low) << c.what;
        }
    }
    // The project keeps what the user entered.
    EXPECT_EQ(h.Kr_SupplyAirFlow_Dim(1), 2.0f);
    EXPECT_EQ(h.Kr_SupplyAirFlow_Max(1), 3.0f);
}

TEST_F(HvacTest, DesignFlowsMatchTheHandFigureAtTwoFloorAreas)
{
    // 100 m² of south windows at 10 W/(m²·K) lose 26 kW from a room held at 26 °C at 0 °C outdoors; the
    // peak gain is 50 W/m² of floor and the supply air is 10 K colder than the room. The rest of the gain
    // is carried off by the air: l/s per m² of floor, and m³/h for the building.
    system(1);
    h.Kr_SupplyAirTemp_high(1) = 20;
    h.Bl_UserFlowSel(1) = -1;
    h.Kr_SupplyAirFlow_Max(1) = 50;
    p.building.Kr_Window(0, 0) = 100;
    p.building.Kr_Window(0, 2) = 10;
    t.Lv_InDoorTemp_Max(1, 0, 1) = 26;
    t.Lv_PowerSet(1, 0, 1, 0) = 50;
    AirFlowClass quantity;
    for (const float area : {600.0f, 2400.0f}) {
        p.building.Kr_Totalyta = area;
        const double hand = 1000 * (50 - 26000 / double(area)) / 1215.6 / 10;  // l/s per m² of floor
        const auto proposal = CalcAirFlowForm(ctx, 16, 0, 1, 26);
        ASSERT_TRUE(proposal) << area;
        EXPECT_NEAR(*proposal / hand, 1.0, 1e-5) << area;
        const auto design = CalcAirFlow(ctx, 0, 16, 25, 0, 1);
        ASSERT_TRUE(design) << area;
        EXPECT_NEAR(*design / hand, 1.0, 1e-5) << area;
        float flow = *design;
        SetDesignFlow(ctx, flow);
        EXPECT_NEAR(SupplyAirFlowDim(ctx) / hand, 1.0, 1e-5) << area;
        // m³/h of the whole building: l/s per m² x floor area x 3.6.
        quantity.setBuildingArea(area);
        quantity.setNorm(SupplyAirFlowDim(ctx));
        EXPECT_NEAR(quantity.NormToUnit(7, SupplyAirFlowDim(ctx), -1) / (hand * area * 3.6), 1.0, 1e-5) << area;
    }
}

TEST_F(HvacTest, TheProgramsVariableFlowBecomesTheRunsLargestFlow)
{
    system(2);
    h.Kr_SupplyAirTemp_high(1) = 20;
    h.Bl_UserFlowSel(1) = -1;
    float flow = 4;
    SetDesignFlow(ctx, flow);
    EXPECT_EQ(SupplyAirFlowMax(ctx), 4.0f);
    EXPECT_EQ(t.hvac.Lv_AutoFlow(1), 4.0f);
    EXPECT_EQ(h.Kr_SupplyAirFlow_Max(1), 3.0f);
}

TEST_F(HvacTest, AnUnknownFlowChoiceIsToldAndChangesNothing)
{
    system(1);
    h.Kr_SupplyAirTemp_high(1) = 20;
    h.Bl_UserFlowSel(1) = 7;
    float flow = 4;
    SetDesignFlow(ctx, flow);
    ASSERT_EQ(rig.prompt.messages().size(), 1);
    EXPECT_EQ(rig.prompt.messages().first(), "T1194");
    EXPECT_EQ(SupplyAirFlowDim(ctx), 2.0f);
}

TEST_F(HvacTest, WindowProposalReadsTheTypedTemperature)
{
    system(1);
    t.Lv_PowerSet(1, 0, 1, 0) = 24.312f;
    EXPECT_EQ(CalcAirFlowForm(ctx, 16, 0, 1, 101), std::optional<float>(3.0f));
    EXPECT_EQ(CalcAirFlowForm(ctx, 16, 0, 1, 15), std::optional<float>(3.0f));
    const auto F = CalcAirFlowForm(ctx, 16, 0, 1, 26);
    ASSERT_TRUE(F);
    EXPECT_NEAR(*F, 2.0f, 1e-5);
    // Losses above the gain (1000 m² of windows at 10 W/(m²·K)): the flow 1.
    p.building.Kr_Window(0, 0) = 1000;
    p.building.Kr_Window(0, 2) = 10;
    EXPECT_EQ(CalcAirFlowForm(ctx, 16, 0, 1, 26), std::optional<float>(1.0f));
}

TEST_F(HvacTest, AProposalThatFailsMarksTheRunIncomplete)
{
    system(1);
    h.Kr_SupplyAirFlow_Max(1) = 0;
    ASSERT_TRUE(rig.GS.LShema(rig.prompt, rig.texts, 1, 0, 1, 1));
    // No flow to share the fan schedule's averages over.
    EXPECT_EQ(CalcAirFlowForm(ctx, 16, 0, 1, 101), std::nullopt);
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
    EXPECT_FALSE(t.complete);
    EXPECT_TRUE(t.incompleteReasons.contains("T9537"));
}

// ---- Case air-flow control ----

struct CaseControlTest : HvacTest {
    void SetUp() override
    {
        HvacTest::SetUp();
        system(1);
        h.Kr_SupplyAirTemp_high(1) = -999;  // fixed supply temperature
        h.Kr_SupplyAirTemp_low(1) = 16;
        h.Kr_NightFan(1) = 1;
        t.Lv_SupplyAirTemp(1, -1, 0) = 16;
        t.Lv_SupplyAirTemp(1, -2, 0) = 16;
        t.Lv_InDoorTempCase(1, 1, 0) = 24;
        t.Lv_InDoorTempCase(1, 2, 0) = 24;
    }
};

TEST_F(CaseControlTest, Gates)
{
    t.hvac.Lv_FlowCaseCode(0) = -1;
    system(0);
    EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 1), std::optional<float>(0.0f));
    system(1);
    h.Kr_NightFan(1) = 99;
    EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 2), std::optional<float>(0.0f));
    h.Kr_NightFan(1) = 1;
    t.hvac.Lv_FanDayShare(2) = 0;
    EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 2), std::optional<float>(0.0f));
    t.Lv_SupplyAirTemp(1, -1, 0) = 24;
    EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 1), std::optional<float>(0.0f));
    EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), -1.0f);
}

TEST_F(CaseControlTest, FixedSupplyTemperatureRules)
{
    struct Case {
        const char* what;
        float extract, coolSet;
        float share;
        float code;
    };
    const Case cases[] = {
        {"extract not warmer than the supply", 16, 22, 0, 3},
        {"set point at the supply temperature: full flow", 24, 16, 1, 2},
        {"extract below the set point: no cooling by air", 20, 22, 0, 0},
    };
    for (const Case& c : cases) {
        t.Lv_InDoorTempCase(1, 1, 0) = c.extract;
        t.Lv_InDoorTemp_Set(1, 0, 1) = c.coolSet;
        t.Lv_SupplyAirTemp(1, -1, 0) = 10;
        EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 1), std::optional<float>(c.share)) << c.what;
        EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), c.code) << c.what;
    }
    EXPECT_EQ(t.hvac.Lv_CaseFlow(1, 0), 2.0f);
}

TEST_F(CaseControlTest, PartLoadWithoutATemperatureSpanIsZero)
{
    t.Lv_InDoorTemp_Set(1, 0, 1) = 22;
    t.Lv_SupplyAirTemp(1, 1, 0) = 16;
    // The highest outdoor temperature equals its balance temperature (both 0).
    EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 1), std::optional<float>(0.0f));
    EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), 1.0f);
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
}

// A variable supply temperature hands the case to the full-flow share: with the room left to itself
// below the cooling set point it holds the set point (code 4), at night under forced night cooling the
// lowest room temperature instead; with the room above the set point and supply air colder than the
// extract air, the set point with variable flow (code 6).
TEST_F(CaseControlTest, VariableSupplyTemperatureRulesHoldTheirOwnLimit)
{
    system(2);
    h.Kr_SupplyAirTemp_high(1) = 20;
    h.Kr_HygienFlow(1, 1) = 0.5f;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    t.Lv_PartUA(6) = 100;
    t.Lv_BalansTemp(1, 0, 0) = -5;  // a span between the balance and the highest outdoor temperature
    t.Lv_BalansTemp(1, 1, 0) = -5;
    for (int d = 1; d <= 2; ++d) {
        t.Lv_SupplyAirTemp(1, d, 0) = 16;
        t.Lv_InDoorTemp_Set(1, 0, d) = 23;
        t.hvac.Lv_MinFlowHours(d, 0) = 4;
    }
    t.Lv_InDoorTempCase(1, 0, 0) = 22;
    t.Lv_InDoorTempCase(1, -1, 0) = 25;

    // Code 4: the lowest room temperature, 20 °C, is what the room settles at by itself.
    for (int d = 1; d <= 2; ++d)
        t.Lv_InDoorTemp_Min(1, 0, d) = 20;
    const double atSetPoint = CalcFullFlowShare(ctx, 1, 0, 23, true, 0);
    const double atLowest = CalcFullFlowShare(ctx, 1, 0, 20, true, 0);
    ASSERT_NE(atSetPoint, atLowest);
    EXPECT_NEAR(*CalcAirFlow(ctx, 1, 16, 0, 0, 1), atSetPoint, 1e-6);
    EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), 4.0f);
    forcedNightCooling();
    EXPECT_NEAR(*CalcAirFlow(ctx, 1, 16, 0, 0, 2), CalcFullFlowShare(ctx, 2, 0, 20, true, 0), 1e-6);
    EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), 4.0f);
    EXPECT_NE(CalcFullFlowShare(ctx, 2, 0, 20, true, 0), CalcFullFlowShare(ctx, 2, 0, 23, true, 0));

    // Code 6: a lowest room temperature above the set point keeps the room above it.
    t.Lv_InDoorTemp_Min(1, 0, 1) = 23.5f;
    EXPECT_NEAR(*CalcAirFlow(ctx, 1, 16, 0, 0, 1), CalcFullFlowShare(ctx, 1, 0, 23, true, 0), 1e-6);
    EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), 6.0f);
}

// Fixed supply temperature with the extract air (26 °C) above the cooling set point (22 °C): the part load
// grows from the balance temperature of the class (-5 °C; the class is 0 °C) to that of the hottest class
// (15 °C; 25 °C outdoors), scaled by how far the air at the design flow (2 l/s per m², supplied at 18 °C in
// the hottest class) stays above the lowest supply temperature (16 °C), over the span of the case's air
// (26 - 16 K). With 1000 W/K to the outdoor air the hottest room is (A·2·1.2156·18 + 1000·25) /
// (A·2·1.2156 + 1000): 20.8470 °C at 600 m², 19.0242 °C at 2400 m², so the share is 0.24235 and 0.15121
// and the case flow twice that (l/s per m²).
TEST_F(CaseControlTest, PartLoadScalesTheDesignFlowBetweenBalanceAndHighestTemperature)
{
    p.building.Kr_Leaking = 0;
    t.Lv_PartUA(6) = 1000;
    t.Lv_InDoorTempCase(1, 1, 0) = 26;
    t.Lv_InDoorTemp_Set(1, 0, 1) = 22;
    t.Lv_InDoorTemp_Min(1, 0, 1) = 10;
    t.Lv_SupplyAirTemp(1, 1, 0) = 16;
    t.Kv_MaxTempClass(1) = 50;
    t.climateStep.Kv_MaxTempFik(1) = 25;
    t.Lv_SupplyAirTemp(1, 1, 50) = 18;
    t.Lv_BalansTemp(1, 0, 50) = 15;
    t.Lv_BalansTemp(1, 0, 0) = -5;
    const struct {
        float area;
        double share;
    } cases[] = {{600, 0.24235}, {2400, 0.15121}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.area);
        p.building.Kr_Totalyta = k.area;
        const double vent = k.area * 2 * 1.2156;
        const double hottestRoom = (vent * 18 + 1000 * 25) / (vent + 1000);
        const double hand = (hottestRoom - 16) / (26 - 16) * (0 - -5) / (25 - 15);
        EXPECT_NEAR(hand, k.share, 1e-5);
        const auto share = CalcAirFlow(ctx, 1, 16, 0, 0, 1);
        ASSERT_TRUE(share);
        EXPECT_NEAR(*share / hand, 1.0, 1e-5);
        EXPECT_EQ(t.hvac.Lv_FlowCaseCode(0), 1.0f);
        EXPECT_NEAR(t.hvac.Lv_CaseFlow(1, 0) / (2 * hand), 1.0, 1e-5);
    }
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
}

TEST_F(CaseControlTest, AnErrorIsToldAndMarksTheRunIncomplete)
{
    // Extract air as warm as the supply air of the case: the part-load ratio divides by zero.
    t.Lv_InDoorTemp_Set(1, 0, 1) = 22;
    t.Lv_SupplyAirTemp(1, 1, 0) = 24;
    t.Lv_BalansTemp(1, 0, 0) = -5;
    EXPECT_EQ(CalcAirFlow(ctx, 1, 16, 0, 0, 1), std::nullopt);
    ASSERT_EQ(rig.prompt.messages().size(), 1);
    EXPECT_TRUE(rig.prompt.messages().first().startsWith("T1304 1\n"));
    EXPECT_TRUE(rig.prompt.messages().first().endsWith("\nT1305 2"));
    EXPECT_FALSE(t.complete);
    EXPECT_TRUE(t.incompleteReasons.contains("T9536"));
}

TEST_F(HvacTest, FullFlowShareWeighsTheHoursOfTheDayPart)
{
    system(2);
    h.Kr_NightFan(1) = 1;
    h.Kr_HygienFlow(1, 1) = 0.5f;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    t.Lv_PartUA(6) = 100;
    for (int d = 1; d <= 2; ++d) {
        t.Lv_SupplyAirTemp(1, d, 0) = 16;
        t.Lv_InDoorTempCase(1, d, 0) = 25;
        t.hvac.Lv_MinFlowHours(d, 0) = 4;
    }
    t.Lv_InDoorTempCase(1, 0, 0) = 20;
    t.Lv_InDoorTempCase(1, -1, 0) = 24;
    // Constant-flow weighting between the minimum (0.5) and the full flow (2).
    EXPECT_NEAR(CalcFullFlowShare(ctx, 1, 0, 22, false, 0), (6 * 0.5 + 4 * 2) / 10.0 / 2, 1e-6);
    EXPECT_EQ(t.hvac.Lv_CaseFlow(1, 0), 0.5f);
    EXPECT_NEAR(CalcFullFlowShare(ctx, 2, 0, 22, false, 0), (10 * 0.5 + 4 * 2) / 14.0 / 2, 1e-6);
}

// The branches of the constant-flow share: minimum flow 0.5, full flow 2, design flow 2 l/s per m², the
// extract air of the day part at 25 °C and 4 of the day's 10 hours at one level. Each case gives the
// share and the case flow of its branch; the weightings of two branches give the same share, so the
// case flow tells them apart.
TEST_F(HvacTest, FullFlowShareTakesTheBranchOfTheRoomTemperaturesOfTheClass)
{
    system(2);
    h.Kr_NightFan(1) = 1;
    h.Kr_HygienFlow(1, 1) = 0.5f;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    t.Lv_PartUA(6) = 100;
    t.Lv_SupplyAirTemp(1, 1, 0) = 16;
    t.Lv_InDoorTempCase(1, 1, 0) = 25;
    t.hvac.Lv_MinFlowHours(1, 0) = 4;
    const double Tpass = GetMinFlowTemp(ctx, 1, 0, -9999, 0);
    const double Tlow = GetPassiveTemp(ctx, 1, 0, 0);
    ASSERT_LT(Tpass, 23.5);
    ASSERT_LE(Tlow, 26);
    const double mixToFull = (6 * 0.5 + 4 * 2) / 10.0;  // 1.1: the unit at full flow for the 4 hours
    const double mixToMin = (6 * 2 + 4 * 0.5) / 10.0;   // 1.4: the unit at minimum flow for the 4 hours
    const struct {
        const char* branch;
        float slot0, slotMinus1, limit;
        double share, caseFlow;
    } cases[] = {
        // Equal room temperatures of the class with the passive temperature below the limit: minimum
        // flow, though the limit lies below those room temperatures.
        {"equal rooms", 24, 24, float(Tpass + 0.5), 0.5 / 2, 0.5},
        {"both rooms below the limit", 20, 21, 22, 0.5 / 2, 0.5},
        // A limit within 0.05 K of the extract air: the mix, and the mix is the case flow.
        {"limit at the extract air", 20, 24.99f, 24.97f, mixToFull / 2, mixToFull},
        // 0.1 K off: the time-weighted rule, whose case flow is the minimum flow.
        {"limit below the extract air", 20, 24.99f, 24.9f, mixToFull / 2, 0.5},
        {"both rooms above the limit", 23, 24, 22, 1, mixToFull},
        {"limit above the extract air", 20, 27, 26, mixToMin / 2, 2},
    };
    for (const auto& k : cases) {
        t.Lv_InDoorTempCase(1, 0, 0) = k.slot0;
        t.Lv_InDoorTempCase(1, -1, 0) = k.slotMinus1;
        EXPECT_NEAR(CalcFullFlowShare(ctx, 1, 0, k.limit, false, 0), k.share, 1e-6) << k.branch;
        EXPECT_NEAR(t.hvac.Lv_CaseFlow(1, 0), k.caseFlow, 1e-6) << k.branch;
    }
}

// The full flow is the unit at full speed, whatever share of the day part its fans run at by their
// schedule: with the fans at half of the design flow on average (2 l/s per m²), a class whose rooms stay
// above the limit still asks for the whole design flow, and the mix of a limit at the extract air weighs
// the 4 hours at full speed with 2, not with 1.
TEST_F(HvacTest, TheFullFlowIsTheFlowAtFullSpeedWhateverTheFansShareOfTheDayPart)
{
    system(2);
    h.Kr_NightFan(1) = 1;
    h.Kr_HygienFlow(1, 1) = 0.5f;
    h.Kr_HygienFlow(1, 2) = 0.5f;
    t.Lv_PartUA(6) = 100;
    t.Lv_SupplyAirTemp(1, 1, 0) = 16;
    t.Lv_InDoorTempCase(1, 1, 0) = 25;
    t.hvac.Lv_MinFlowHours(1, 0) = 4;
    t.hvac.Lv_FanDayShare(1) = 0.5f;
    const double mixToFull = (6 * 0.5 + 4 * 2) / 10.0;  // 1.1 l/s per m²
    const struct {
        const char* branch;
        float slot0, slotMinus1, limit;
        double share, caseFlow;
    } cases[] = {
        {"both rooms above the limit", 23, 24, 22, 2 / 2.0, mixToFull},
        {"limit at the extract air", 20, 24.99f, 24.97f, mixToFull / 2, mixToFull},
    };
    for (const auto& k : cases) {
        t.Lv_InDoorTempCase(1, 0, 0) = k.slot0;
        t.Lv_InDoorTempCase(1, -1, 0) = k.slotMinus1;
        EXPECT_NEAR(CalcFullFlowShare(ctx, 1, 0, k.limit, false, 0), k.share, 1e-6) << k.branch;
        EXPECT_NEAR(t.hvac.Lv_CaseFlow(1, 0), k.caseFlow, 1e-6) << k.branch;
    }
}

TEST_F(HvacTest, FullFlowShareAgainstAZeroDesignFlowIsLimitedToOne)
{
    system(1);
    h.Kr_SupplyAirFlow_Dim(1) = 0;
    h.Bl_TwoFlow(1) = 1;
    h.Kr_DFlowBreak(1, 1) = 5;
    h.Kr_MinFlow(1, 0) = 1;
    t.Lv_InDoorTempCase(1, 0, 0) = 20;
    t.Lv_InDoorTempCase(1, -1, 0) = 20;
    EXPECT_EQ(CalcFullFlowShare(ctx, 1, 0, 22, false, 0), 1.0);
    EXPECT_EQ(t.hvac.Lv_CaseFlow(1, 0), 1.0f);
}

// ---- Demand-controlled supply temperature ----

struct DemandTest : HvacTest {
    void SetUp() override
    {
        HvacTest::SetUp();
        system(1);
        h.Kr_SupplyAirTemp_low(1) = 14;
        h.Kr_SupplyAirTemp_high(1) = -99;   // no upper supply temperature
        t.Lv_InDoorTemp_Min(1, 0, 1) = 20;
        t.Lv_InDoorTemp_Min(1, 0, 2) = 20;
        t.Lv_InDoorTemp_Set(1, 0, 1) = 24;
        t.Lv_InDoorTemp_Set(1, 0, 2) = 24;
        t.Lv_PartUA(6) = 100;
        t.Lv_SupplyAirTemp(1, 1, 0) = 17;
        t.Lv_SupplyAirTemp(1, 2, 0) = 17;
    }
};

TEST_F(DemandTest, NoFlowNoLongerStopsTheRun)
{
    // Without air the room stays cool all the way up: the search ends at the lowest allowed room
    // temperature, with the fans giving no heat.
    EXPECT_NEAR(CalcDemandSupplyTemp(ctx, 0, 10, 0, 1), 20.0f, 0.011f);
    EXPECT_EQ(t.Lv_SupplyAirTemp(1, 1, 0), 17.0f);
    const float T = CalcDemandSupplyTemp(ctx, -1, 10, 0, 1);
    EXPECT_TRUE(std::isfinite(T));
    EXPECT_LE(T, 20.0f);
}

// 40 W/m² over 100 m², 100 W/K to the outdoor air at 0 °C and 2 l/s per m² of air: the room settles at
// (4000 + 243.12·s) / 343.12 °C for the supply temperature s, so it stays at or below the set point of 24 °C
// up to s = 17.4189 °C. The search climbs by 1 K to 18 °C, by 0.1 K from 17 °C to 17.5 °C and by 0.01 K
// from 17.4 °C to the first step above that, 17.42 °C. At night the 0.1 K stage holds the night's own set
// point, here 24.5 °C: it climbs to 18.2 °C, and the last stage, back at 18.1 °C where the room is already
// above the day's 24 °C, takes no step.
TEST_F(DemandTest, TheSearchEndsAtTheFirstStepAboveTheSetPoint)
{
    p.building.Kr_Leaking = 0;
    h.Kr_NightFan(1) = 1;
    const struct {
        int d;
        float nightSetPoint;
        float expected;
    } cases[] = {{1, 24, 17.42f}, {2, 24, 17.42f}, {2, 24.5f, 18.1f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "day part " << k.d << ", night set point " << k.nightSetPoint);
        t.Lv_InDoorTemp_Set(1, 0, 2) = k.nightSetPoint;
        t.Lv_PowerSet(1, 0, k.d, 0) = 40;
        const float before = t.Lv_SupplyAirTemp(1, k.d, 0);
        EXPECT_NEAR(CalcDemandSupplyTemp(ctx, 2, 10, 0, k.d), k.expected, 1e-4);
        EXPECT_EQ(t.Lv_SupplyAirTemp(1, k.d, 0), before);
    }
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
}

TEST_F(DemandTest, ARoomAlreadyTooWarmKeepsTheLowestSupplyTemperature)
{
    t.Lv_PowerSet(1, 0, 1, 0) = 100;
    h.Kr_DiffrentInAirTempValue(1) = 1.5f;
    EXPECT_FLOAT_EQ(CalcDemandSupplyTemp(ctx, 2, 10, 0, 1), 15.5f);
}

TEST_F(DemandTest, ForcedNightCoolingTakesTheNightSupplyTemperature)
{
    forcedNightCooling();
    p.AktivNattKyla.MinInAirTemp = 13;
    p.AktivNattKyla.MinInAirTempSet = 1;
    EXPECT_EQ(CalcDemandSupplyTemp(ctx, 2, 10, 0, 2), 14.0f);
    p.AktivNattKyla.MinInAirTempSet = 0;
    EXPECT_EQ(CalcDemandSupplyTemp(ctx, 2, 10, 0, 2), 13.0f);
    EXPECT_EQ(t.Lv_SupplyAirTemp(1, 2, 0), 17.0f);
}

TEST_F(DemandTest, WaterBorneCoolingSlidesOnTheRepeatedPassOnly)
{
    system(3);
    h.Kr_SupplyAirTemp_high(1) = 20;
    h.Kr_DiffrentInAirTemp(0, 1) = -1;
    t.hvac.Lv_RoomCoolNeed = 5;
    t.hvac.Lv_RoomCoolNeedMax = 10;
    EXPECT_EQ(CalcDemandSupplyTemp(ctx, 2, 10, 0, 1), 17.0f);
    EXPECT_EQ(t.Lv_SupplyAirTemp(1, 1, 0), 14.0f);
    t.Pl_SecondRun = -1;
    EXPECT_FLOAT_EQ(CalcDemandSupplyTemp(ctx, 2, 10, 0, 1), 17.0f);
    t.hvac.Lv_RoomCoolNeed = 10;
    EXPECT_FLOAT_EQ(CalcDemandSupplyTemp(ctx, 2, 10, 0, 1), 14.0f);
}

// ---- Balance temperatures ----

TEST_F(HvacTest, BalanceTemperaturesOfAClass)
{
    system(1);
    t.Lv_GainTemp(1, 0, 4) = 5;
    t.Lv_GainTemp(1, 1, 4) = 3;
    t.Lv_LossFactor(0, 4) = 2;
    t.Lv_LossFactor(1, 4) = 2;
    t.Lv_PowerSet(1, 0, 1, 4) = 7;
    p.building.Kr_Base(0) = 0;
    // Without coupling to the ground: the indoor temperature less the load's rise.
    SetCaseBalanceTemps(ctx, 4, 22, 21, 21, 21);
    EXPECT_EQ(t.Lv_BalansTemp(1, 0, 4), 16.0f);
    EXPECT_EQ(t.Lv_BalansTemp(1, 1, 4), 18.0f);
    EXPECT_EQ(t.hvac.Lv_BalansTempOffset(1, 1, 4), 17.0f);
    EXPECT_EQ(t.hvac.Lv_BalansTempOffset(1, 2, 4), t.Lv_BalansTemp(1, 1, 4));
    EXPECT_EQ(t.hvac.Lv_BalansTempLast(2, 4), 18.0f);
    EXPECT_FLOAT_EQ(t.hvac.Lv_BalanceHeat(1, 1, 4), (16 - 2) * 2 + 7);
    // Coupled to the space beside the ground: 100 m² at U 0.5 over 100 m² of floor, resistance 2.
    p.building.Kr_Base(0) = 100;
    p.building.Kr_Base(2) = 0.5f;
    t.Lv_LossResistance(0, 4) = 2;
    t.Lv_GroundSideTemp(0, 1, 4) = 10;
    SetCaseBalanceTemps(ctx, 4, 20, 21, 21, 21);
    EXPECT_EQ(t.Lv_BalansTemp(1, 0, 4), 26.0f);
}

TEST_F(HvacTest, BalanceTemperaturesAtTwoFloorAreas)
{
    // A ground of 600 m² at 0.3 W/m²K with 2 K per W/m² of loss resistance couples the room to the space
    // beside it (10 °C) by 0.3 × ground / floor × 2: 0.6 under a one-storey 600 m² building, 0.15 under
    // the same ground carrying 2400 m² of floor. Load rise 5 K, room 20 °C, indoor 21 °C, class 2 °C,
    // loss factor 2 W/m²K, load 7 W/m².
    struct Case {
        float area, ground;
        float balance, offset, heat;
    };
    const Case cases[] = {
        {600, 600, 21 - (5 - 0.6f * 10), 20 - (5 - 0.6f * 10), (22 - 2) * 2 + 7},           // 22 °C, 47 W/m²
        {2400, 600, 21 - (5 - 0.15f * 10), 20 - (5 - 0.15f * 10), (17.5f - 2) * 2 + 7},   // 17.5 °C, 38 W/m²
        {2400, 2400, 21 - (5 - 0.6f * 10), 20 - (5 - 0.6f * 10), (22 - 2) * 2 + 7},
    };
    system(1);
    t.Lv_GainTemp(1, 0, 4) = 5;
    t.Lv_LossFactor(0, 4) = 2;
    t.Lv_PowerSet(1, 0, 1, 4) = 7;
    t.Lv_LossResistance(0, 4) = 2;
    t.Lv_GroundSideTemp(0, 1, 4) = 10;
    p.building.Kr_Base(2) = 0.3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        p.building.Kr_Totalyta = c.area;
        p.building.Kr_Base(0) = c.ground;
        SetCaseBalanceTemps(ctx, 4, 20, 20, 21, 21);
        EXPECT_NEAR(t.Lv_BalansTemp(1, 0, 4), c.balance, 1e-5);
        EXPECT_NEAR(t.hvac.Lv_BalansTempOffset(1, 1, 4), c.offset, 1e-5);
        EXPECT_NEAR(t.hvac.Lv_BalansTempLast(1, 4), c.balance, 1e-5);
        EXPECT_NEAR(t.hvac.Lv_BalanceHeat(1, 1, 4), c.heat, 1e-4);
    }
}

TEST_F(HvacTest, ABalanceClassOutsideTheRangeWritesNothing)
{
    EXPECT_THROW(SetCaseBalanceTemps(ctx, 101, 20, 20, 20, 20), SubscriptError);
}

}  // namespace
}  // namespace kr7
