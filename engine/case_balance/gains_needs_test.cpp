#include "engine/case_balance/case_b_fixture_test.h"

namespace kr7::casebalance {
namespace {

constexpr double k = 1.2156;

class GainsTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        // Load levels: lighting 8 (first) and 4 (second), equipment 6 and 2, persons 10 and 5.
        R().user(1, 1)->setEne(1, 8);
        R().user(1, 2)->setEne(1, 4);
        R().user(3, 1)->setEne(1, 6);
        R().user(3, 2)->setEne(1, 2);
        R().user(2, 1)->setEff(1, 10);
        R().user(2, 2)->setEff(1, 5);
        T().caseBalance.state.FanFlowEq(1) = 0.5f;
        hvac().Kr_Fantal(u) = 2;
        auto& load = T().Lv_PowerSet;
        load(u, 2, 1, t) = 3;
        load(u, 4, 1, t) = 9;
        load(u, 4, 2, t) = 1;
    }
    void season(float L) { T().climateStep.Kv_FikPartOfYear(1, t) = L; }
};

TEST_F(GainsTest, TheSeasonChoosesBetweenTheLoadLevels)
{
    struct Case {
        float L;
        float light;
        float aux;
        float person;
    };
    // Without an exchange level the person level is used unscaled.
    const Case cases[] = {{10, 4, 2, 5}, {20, 4, 2, 5}, {45, 6, 4, 7.5f}, {70, 8, 6, 10}, {90, 8, 6, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        season(c.L);
        FanAndGainPowers(cc);
        EXPECT_FLOAT_EQ(cc.FanPower(1), 1);
        EXPECT_FLOAT_EQ(cc.LightPower(1), c.light);
        EXPECT_FLOAT_EQ(cc.AuxPower(1), c.aux);
        EXPECT_FLOAT_EQ(cc.PersonPower(1), c.person);
        EXPECT_FLOAT_EQ(cc.SolarPower(1), 9);
        EXPECT_FLOAT_EQ(cc.SolarPower(2), 1);
    }
}

TEST_F(GainsTest, PersonsScaleWithTheExchangeLevelAndSolarShifts)
{
    season(70);
    R().Exch(2, 1)->setEff(1, 2);
    T().caseBalance.Lv_SolarShift = 0.25f;
    FanAndGainPowers(cc);
    EXPECT_FLOAT_EQ(cc.PersonPower(1), 3.0f / 2 * 10);
    EXPECT_FLOAT_EQ(cc.SolarPower(1), 9 + 8 * 0.25f);
    EXPECT_FLOAT_EQ(cc.SolarPower(2), 1 - 8 * 0.25f);

    // The night part keeps the solar powers the day part set.
    dayPart(2);
    T().Lv_PowerSet(u, 4, 2, t) = 100;
    FanAndGainPowers(cc);
    EXPECT_FLOAT_EQ(cc.SolarPower(2), 1 - 8 * 0.25f);
}

TEST_F(GainsTest, DirectLoadsTakeTheLoadTable)
{
    season(70);
    T().caseBalance.Kv_DirectLoads = 1;
    R().Exch(2, 1)->setEff(1, 2);
    FanAndGainPowers(cc);
    EXPECT_EQ(cc.PersonPower(1), 3);
    EXPECT_EQ(cc.SolarPower(1), 9);
}

class RoomNeedTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        T().Lv_LossFactor(0, t) = 2;
        T().Lv_InDoorTemp_Min(u, t, 1) = 20;
        cc.HeatDemandKW(1, 1) = 1.5f;  // the reheat part
        R().SecHeat()->setEne(1, 7);
    }
    float heat() { return T().Lv_CoilPower(1, t).BuildingHeat; }
};

TEST_F(RoomNeedTest, HeatingCase)
{
    T().Lv_BalansTemp(u, 0, t) = 10;
    RoomNeed(cc);
    EXPECT_FLOAT_EQ(heat(), 20);
    EXPECT_FLOAT_EQ(R().BuildingHeat()->Ene(1), 2000);
    EXPECT_FLOAT_EQ(R().HeatRad()->Ene(1), 2007);
    EXPECT_FLOAT_EQ(cc.HeatDemandKW(1, 1), 21.5f);
    EXPECT_EQ(R().CoolCh()->Ene(1), 0);
}

TEST_F(RoomNeedTest, CoolingNeedIsANegativeEnergy)
{
    T().Lv_BalansTemp(u, 0, t) = -3;
    RoomNeed(cc);
    EXPECT_EQ(heat(), 0);
    EXPECT_FLOAT_EQ(R().CoolCh()->Ene(1), -600);
    EXPECT_FLOAT_EQ(R().HeatRad()->Ene(1), 7);
    EXPECT_FLOAT_EQ(cc.HeatDemandKW(1, 1), 1.5f);
}

TEST_F(RoomNeedTest, BalanceAtTheOutdoorTemperatureBooksNoHeat)
{
    T().Lv_BalansTemp(u, 0, t) = 0;
    RoomNeed(cc);
    EXPECT_EQ(heat(), 0);
    EXPECT_EQ(R().CoolCh()->Ene(1), 0);
}

TEST_F(RoomNeedTest, OutdoorsWarmerThanTheRoom)
{
    // 25 °C outdoors, room 20 °C: Q1 = 10; the adjacent space at 20 °C gives Q2 = 0 < Q1.
    cc.Tout = 25;
    T().Lv_GroundSideTemp(0, 1, t) = 20;
    T().Lv_BalansTemp(u, 0, t) = 22;
    T().Lv_CoilPower(1, t).BuildingHeat = 5;
    RoomNeed(cc);
    EXPECT_EQ(heat(), 0);
    EXPECT_FLOAT_EQ(R().CoolCh()->Ene(1), -600);
    EXPECT_EQ(R().BuildingHeat()->Ene(1), 0);
}

TEST_F(RoomNeedTest, TheAdjacentSpaceIsWeighedPerSquareMetreOfFloorAtEverySize)
{
    // 25 °C outdoors, room 20 °C, loss factor 2: Q1 = 10 W/m². The slab (its area the floor's) couples
    // the room to the adjacent space by its U-value: at 22 °C with U 0.2, 0.4 W/m² (< Q1: no room heat,
    // the cooling need only in the year result); at 30 °C with U 2, 20 W/m² (the cooling need goes to
    // the month results too). The branch is the same in a building of 600 m² and of 2400 m².
    const struct {
        float adjacent, u;
        bool months;
    } cases[] = {{22, 0.2f, false}, {30, 2.0f, true}};
    T().climateStep.Kv_MonthShare(0, 7, t) = 1;
    for (const auto& k : cases)
        for (const float area : {600.0f, 2400.0f}) {
            SCOPED_TRACE(::testing::Message() << k.adjacent << " °C, " << area << " m²");
            rig.project.building.Kr_Totalyta = area;
            rig.project.building.Kr_Base(0) = area;
            rig.project.building.Kr_Base(2) = k.u;
            cc.Tout = 25;
            T().Lv_GroundSideTemp(0, 1, t) = k.adjacent;
            T().Lv_BalansTemp(u, 0, t) = 22;
            R().CoolCh()->setEne(1, 0);
            rig.results.MonthResults(u, 7).CoolCh()->setEne(1, 0);
            RoomNeed(cc);
            EXPECT_EQ(heat(), 0);
            EXPECT_FLOAT_EQ(R().CoolCh()->Ene(1), -600);  // (22 - 25) × 2 W/m² × 100 h
            EXPECT_FLOAT_EQ(rig.results.MonthResults(u, 7).CoolCh()->Ene(1), k.months ? -600.0f : 0.0f);
        }
}

TEST_F(RoomNeedTest, TheVentilationCarriesTheAirFromTheIntakeToTheExtractLessWhatTheUnitGivesBack)
{
    struct Case {
        const char* what;
        std::int16_t system;
        float recovered;     // heat the exchanger gave the supply air, W/m² (negative: cold)
        float moisture;      // the cooling coil's drying, W/m²
        float supplyRise;    // the fans' rise of the supply air, K
        float intake;        // the air the unit draws in, °C
        float loss;
        float gain;
        float fans = 1.5f;   // the fans' power, W/m²
    };
    // Extract air 20 °C, outdoor air -5 °C, 2 l/s per m², the fans draw 1.5 W/m². A unit with supply and
    // exhaust fans (1 to 3) draws its air through the intake; the exhaust-air unit (4) lets the outdoor
    // air in, has no exchanger and no coil, and its fan warms only the exhaust air. The exhaust air's
    // temperature after the unit plays no part.
    const double air = 2 * k;  // W/m² per K
    const Case cases[] = {
        {"no recovery, all fan heat leaves", 1, 0, 0, 0, -5, float(25 * air + 1.5), 0},
        {"a tempered intake", 2, 0, 0, 0, -3, float(23 * air + 1.5), 0},
        {"the recovered heat stays", 3, 40, 0, 0, -5, float(25 * air - 40 + 1.5), 0},
        {"the supply fan heat reaches the rooms", 1, 40, 0, 0.2f, -5, float(25 * air - 40 + 1.5 - 0.2 * air), 0},
        {"cold recovered, moisture condensed", 1, -5, 3, 0, -5, float(25 * air + 5 - 3 + 1.5), 0},
        {"warmer intake than extract", 1, 0, 0, 0, 24, 0, float(4 * air - 1.5)},
        {"exhaust-air unit", 4, 40, 3, 0.2f, -3, float(25 * air + 1.5), 0},
        {"no fans, the air leaves as it came in", 1, 0, 0, 0, 20, 0, 0, 0},
        {"no fans, an extract colder than the intake", 2, 0, 0, 0, 23, 0, float(3 * air), 0},
        {"the water-cooled unit's air after its exchanger plays no part", 3, 0, 0, 0, -5, float(25 * air), 0, 0},
    };
    T().Lv_AirFlowCase(u, 1, t) = 2;
    T().Lv_InDoorTempCase(u, 1, t) = 20;
    T().climateStep.Kv_MeanOutTemp(1, t) = -5;
    T().Lv_ExhaustTemp3(u, 1, t) = 8;
    T().hvac.Lv_TempAfterHX(u, 1, t) = 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cc.FanPower(1) = c.fans;
        hvac().Kr_Systemval(u) = c.system;
        T().Lv_IntakeAirTemp(u, 1, t) = c.intake;
        cc.SurroundTemp(1) = c.system == 3 ? 15.0f : -5.0f;
        cc.Recovered(1) = c.recovered;
        cc.CoilMoisture(1) = c.moisture;
        cc.SupplyRise3(1) = c.supplyRise;
        EXPECT_FLOAT_EQ(UnitIntakeTemp(rig.ctx, 1, t), c.system == 4 ? -5.0f : c.intake);
        ExhaustHeatAndEnvelope(cc);
        EXPECT_NEAR(cc.trans.VentLoss(1, 1), c.loss, 1e-4);
        EXPECT_NEAR(cc.trans.VentLoss(2, 1), c.gain, 1e-4);
    }
}

TEST_F(RoomNeedTest, WindowsAndLeakageOfAWaterCooledSystemLoseToTheOutdoorAir)
{
    // The water-cooled system draws its air at the temperature after its heat exchanger (15 °C); windows
    // and leakage still lose heat to the outdoor air of the day part (-5 °C), as with any other system.
    auto& b = rig.project.building;
    b.Kr_Window(0, 0) = 10;  // m²
    b.Kr_Window(0, 2) = 2;   // W/m²K
    b.Kr_Leaking = 0.5f;
    b.Kr_Leakfakt = 0;
    b.Kr_VOLYM = 1000;
    T().Lv_AirFlowCase(u, 1, t) = 1;
    T().Lv_InDoorTempCase(u, 1, t) = 20;
    T().climateStep.Kv_MeanOutTemp(1, t) = -5;
    T().hvac.Lv_TempAfterHX(u, 1, t) = 15;
    const float leakage = float(0.5 * 1000 / 3600.0 * 1215.6);  // W/K
    for (std::int16_t system : {std::int16_t(1), std::int16_t(3), std::int16_t(4)}) {
        SCOPED_TRACE(system);
        hvac().Kr_Systemval(u) = system;
        cc.SurroundTemp(1) = system == 3 ? 15.0f : -5.0f;
        ExhaustHeatAndEnvelope(cc);
        EXPECT_FLOAT_EQ(cc.trans.TransTable(1, 1, 7), 10 * 2 * 25 / 1000.0f);
        EXPECT_FLOAT_EQ(cc.trans.LeakTable(1, 1), 25 * leakage / 1000);
    }
}

class BalanceTableTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        for (std::int16_t dd = 1; dd <= 2; ++dd) {
            auto& coil = T().Lv_CoilPower(dd, t);
            coil.BuildingHeat = 10 * dd;
            coil.SecHeat = 1;
            coil.HeatBatt = 2;
            cc.SolarPower(dd) = 3;
            cc.PersonPower(dd) = 4;
            cc.FanPower(dd) = 0.5f;
            cc.AuxPower(dd) = 1.5f;
            cc.LightPower(dd) = 2.5f;
            T().caseBalance.Lv_CaseCoolPower(dd, t)[2] = 0.25f;
            cc.trans.TransTable(1, dd, 6) = 12;
            cc.trans.TransTable(2, dd, 11) = 0.75f;
            cc.trans.TransTable(1, dd, 1) = 3;
            cc.trans.VentLoss(1, dd) = 9;
            cc.trans.LeakTable(1, dd) = 1.25f;
            T().hotWaterPower.Lv_HotWaterPower(dd, 0, t) = 4;
        }
        cc.MachCool = 0.1f;
        cc.FreeCool = 0.2f;
    }
    float item(int part, int i) { return T().caseBalance.Lv_BalanceByTemp(part, i, t); }
};

TEST_F(BalanceTableTest, ItemsCloseTheBalance)
{
    BalanceTableByTemp(cc);
    EXPECT_FLOAT_EQ(item(1, 1), 11);
    EXPECT_FLOAT_EQ(item(1, 8), -0.25f);
    EXPECT_FLOAT_EQ(item(1, 9), -0.1f);
    EXPECT_FLOAT_EQ(item(1, 11), -12);
    EXPECT_FLOAT_EQ(item(1, 12), 0.75f);
    EXPECT_FLOAT_EQ(item(1, 15), -3);
    EXPECT_FLOAT_EQ(item(1, 16), -9);
    EXPECT_FLOAT_EQ(item(1, 17), -1.25f);
    double sum = 0;
    for (int i = 1; i <= 18; ++i)
        sum += item(1, i);
    EXPECT_NEAR(sum, 0, 1e-5);
    EXPECT_FLOAT_EQ(cc.BalanceRest(1), -item(1, 18));
    // The whole-day row waits for the night part.
    EXPECT_EQ(item(0, 1), 0);
}

TEST_F(BalanceTableTest, HotWaterShares)
{
    struct Case {
        float HB;
        float i20;
        float i21;
    };
    for (const Case c : {Case{100, 0, 4}, Case{0, 4, 0}, Case{25, 3, 1}}) {
        SCOPED_TRACE(c.HB);
        T().HotWater.HeatBalance = c.HB;
        BalanceTableByTemp(cc);
        EXPECT_FLOAT_EQ(item(1, 20), c.i20);
        EXPECT_FLOAT_EQ(item(1, 21), c.i21);
        EXPECT_FLOAT_EQ(item(1, 22), -c.i20);
    }
}

TEST_F(BalanceTableTest, TheNightPartFormsTheWholeDayRow)
{
    BalanceTableByTemp(cc);
    dayPart(2);
    BalanceTableByTemp(cc);
    EXPECT_FLOAT_EQ(item(2, 1), 21);
    EXPECT_FLOAT_EQ(item(0, 1), (21.0f * 14 + 11 * 10) / 24);
    EXPECT_EQ(item(0, 20), 0);
}

class TransmissionResultsTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        T().Kv_UseHours(2, t) = 200;
        for (std::int16_t dd = 1; dd <= 2; ++dd) {
            cc.trans.TransTable(1, dd, 0) = 5;
            cc.trans.TransTable(2, dd, 24) = 1;
            cc.trans.LeakTable(1, dd) = 2;
            cc.trans.VentLoss(2, dd) = 3;
        }
    }
};

TEST_F(TransmissionResultsTest, TheNightPartBooksBothDayPartsWithTheirOwnWeights)
{
    ClassTransmissionResults(cc);
    EXPECT_EQ(R().Transmission(1, 0)->Ene(1), 0);

    dayPart(2);
    ClassTransmissionResults(cc);
    EXPECT_FLOAT_EQ(R().Transmission(1, 0)->Ene(1), 500);
    EXPECT_FLOAT_EQ(R().Transmission(1, 0)->Ene(2), 1000);
    EXPECT_FLOAT_EQ(R().Transmission(2, 24)->Ene(2), 200);
    EXPECT_FLOAT_EQ(R().OfriVent(1)->Ene(1), 200);
    EXPECT_FLOAT_EQ(R().Vent(2)->Ene(2), 600);
    EXPECT_EQ(R().Vent(1)->Ene(2), 0);
    EXPECT_TRUE(T().complete);  // no export asked for
}

}  // namespace
}  // namespace kr7::casebalance
