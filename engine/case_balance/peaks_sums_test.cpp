#include "engine/case_balance/case_b_fixture_test.h"

namespace kr7::casebalance {
namespace {

constexpr double k = 1.2156;

TEST_F(CaseStageTest, GainPartsAndCoilPeaks)
{
    // Flow 1, supply air 20 °C and the air before the coil 15 °C: 5 K × 1.2156 = 6.078 W/m².
    T().Lv_AirFlowCase(u, 1, t) = 1;
    T().Lv_SupplyAirTemp(u, 1, t) = 20;
    T().Lv_SupplyTemp2(u, 1, t) = 15;
    T().Lv_SupplyTemp1(u, 1, t) = 5;
    T().caseBalance.Lv_ReheatTemp(u, 1, t) = 19;
    T().caseBalance.Lv_CoolBattCase(u, 1, t) = 9;
    cc.FanPower(1) = 1;
    cc.SolarPower(1) = 2;
    GainPartsAndCoilPeaks(cc);

    const auto& cb = T().caseBalance;
    EXPECT_FLOAT_EQ(cb.Lv_HeatBattCase(u, 1, t), 6.078f);
    EXPECT_FLOAT_EQ(R().HeatBatt()->Eff(1), 6.078f);
    EXPECT_FLOAT_EQ(cb.Lv_HeatHXCase(u, 1, t), float(10 * k));
    // A supply air warmer than the reheat temperature gives a negative reheat case value.
    EXPECT_FLOAT_EQ(cb.Lv_SecHeatCase(u, 1, t), float(-k));
    EXPECT_FLOAT_EQ(R().FanPart()->Ene(1), 100);
    EXPECT_FLOAT_EQ(R().SolarPart()->Ene(1), 200);
    EXPECT_EQ(cb.Lv_CoolBattCase(u, 1, t), 0);
}

TEST_F(CaseStageTest, ANegativeHeatingCoilPowerIsClippedInTheCaseTable)
{
    T().Lv_AirFlowCase(u, 1, t) = 1;
    T().Lv_SupplyAirTemp(u, 1, t) = 14;
    T().Lv_SupplyTemp2(u, 1, t) = 15;
    GainPartsAndCoilPeaks(cc);
    EXPECT_EQ(T().caseBalance.Lv_HeatBattCase(u, 1, t), 0);
}

class PeakTest : public CaseStageTest {
protected:
    // A cooling case: class 25 °C over a balance of 20 °C at 2 W/m²K; the coil inlet 30 °C, the supply
    // air 16 °C, flow 1.
    void SetUp() override
    {
        CaseStageTest::SetUp();
        cc.Tout = 25;
        for (std::int16_t dd = 1; dd <= 2; ++dd) {
            cc.SurroundTemp(dd) = 25;
            T().Lv_BalansTemp(u, dd - 1, t) = 20;
            T().Lv_LossFactor(dd - 1, t) = 2;
            T().hvac.Lv_CoilInTemp(u, dd, t) = 30;
            T().Lv_SupplyAirTemp(u, dd, t) = 16;
            T().Lv_InDoorTempCase(u, dd, t) = 24;
            T().Lv_AirFlowCase(u, dd, t) = 1;
        }
        hvac().Bl_AC(u) = -1;
        hvac().Kr_CoolFactor(u) = 1;
        T().Kr_Verkningsgrad(u) = 50;
        T().Lv_VerkningsgradClass(u, t) = 50;
        rig.project.kr.ElPriceTable(2) = 0.001f;  // day part 1, second column
    }
    static constexpr float coil = float(14 * k);
};

TEST_F(PeakTest, TheHourlyTransmissionPeaksComeFromTheCallsHourlyPowersNotTheBuildingParts)
{
    // The class's heat loss by building part is no hourly power: only the call's hourly row reaches the
    // grid row of kind 2, and the losses stay where the transmission results booked them.
    for (std::int16_t p = 0; p <= 24; ++p)
        cc.trans.TransTable(1, 1, p) = 5;
    cc.HourTransmission(1, 1, 3) = 7;
    cc.HourTransmission(2, 1, 4) = 9;
    PeakPowersAndCoolingSplit(cc);
    for (std::int16_t p = 0; p <= 24; ++p) {
        EXPECT_EQ(R().Transmission(2, p)->Eff(1), p == 3 ? 7.0f : 0.0f) << p;
        EXPECT_EQ(R().Transmission(1, p)->Eff(1), 0.0f) << p;
    }
}

TEST_F(PeakTest, PurchasedCoolingIsPricedOnPurchasedCooling)
{
    PeakPowersAndCoolingSplit(cc);
    EXPECT_FLOAT_EQ(R().CoolCh()->Eff(1), -10);
    EXPECT_FLOAT_EQ(T().hvac.Lv_RoomCoolNeed, 10);
    EXPECT_FLOAT_EQ(T().hvac.Lv_RoomCoolNeedMax, 10);
    EXPECT_FLOAT_EQ(R().CoolMachDi()->Eff(1), coil);
    EXPECT_FLOAT_EQ(R().CoolMachDi()->KostEff(1), coil * 0.001f);
    EXPECT_FLOAT_EQ(R().CoolMach()->Eff(1), coil);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), coil);
    EXPECT_EQ(R().CoolMachEl()->Eff(1), 0);
    EXPECT_FLOAT_EQ(T().caseBalance.Lv_CoolBattCase(u, 1, t), coil);
}

TEST_F(PeakTest, AChillerBooksAThirdAsElectricity)
{
    hvac().Kr_CoolFactor(u) = 3;
    PeakPowersAndCoolingSplit(cc);
    EXPECT_FLOAT_EQ(R().CoolMachEl()->Eff(1), coil / 3);
    // The class grid is the coil stage's: what the machines draw for the coil's own load.
    EXPECT_EQ(R().CoolMachEl()->Energy(1, t), 0);
    EXPECT_FLOAT_EQ(R().CoolMachEl()->KostEff(1), coil / 3 * 0.001f);
    EXPECT_FLOAT_EQ(R().CoolMach()->Eff(1), coil);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), coil);
    EXPECT_EQ(R().CoolMachDi()->Eff(1), 0);
}

TEST_F(PeakTest, ATinyCoolingFactorBooksNoMachine)
{
    hvac().Kr_CoolFactor(u) = 0;
    PeakPowersAndCoolingSplit(cc);
    EXPECT_EQ(R().CoolMach()->Eff(1), 0);
    EXPECT_EQ(R().CoolMachEl()->Eff(1), 0);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), coil);
}

TEST_F(PeakTest, CoolingRecoveryLowersTheCoilPower)
{
    // Outdoors 30 °C, the room 24 °C: the exchanger at 50 % takes 3 K off the coil.
    hvac().Kr_CoolRegen(u) = -1;
    cc.SurroundTemp(1) = 30;
    PeakPowersAndCoolingSplit(cc);
    EXPECT_FLOAT_EQ(T().caseBalance.Lv_CoolHXPower(u, 1, t), float(3 * k));
    EXPECT_FLOAT_EQ(R().CoolHX()->Eff(1), float(3 * k));
    EXPECT_FLOAT_EQ(T().caseBalance.state.DeltaT, 11);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), float(11 * k));
}

TEST_F(PeakTest, NoCoilWhenTheInletIsNotWarmerThanTheSupply)
{
    T().hvac.Lv_CoilInTemp(u, 1, t) = 16;
    PeakPowersAndCoolingSplit(cc);
    EXPECT_EQ(R().CoolBatt()->Eff(1), 0);
    EXPECT_EQ(R().CoolMach()->Eff(1), 0);
}

TEST_F(PeakTest, AHeatingCaseHasNoRoomCoolingNeed)
{
    T().Lv_BalansTemp(u, 0, t) = 30;
    PeakPowersAndCoolingSplit(cc);
    EXPECT_EQ(T().hvac.Lv_RoomCoolNeed, 0);
    EXPECT_EQ(R().CoolCh()->Eff(1), 0);
}

TEST_F(PeakTest, WaterBorneCooling)
{
    // Need 10 W/m², the hygiene flow 0.5 takes (24 - 16) × 0.5 × k.
    hvac().Kr_Systemval(u) = 3;
    hvac().Kr_FreeCoolTemp(u) = 0;
    hvac().Kr_HygienFlow(u, 1) = 0.5f;
    T().hvac.Lv_CoilInTemp(u, 1, t) = 16;
    PeakPowersAndCoolingSplit(cc);
    const float W = float(10 - 4 * k);
    EXPECT_FLOAT_EQ(R().CoolMachWaterDi()->Eff(1), W);
    EXPECT_FLOAT_EQ(R().CoolMachWater()->Eff(1), W);
    EXPECT_FLOAT_EQ(T().caseBalance.Lv_WaterCoolCase(u, 1, t), W);
}

TEST_F(PeakTest, TheNightOfAWaterSystemWithoutNightCoolingEndsAtZero)
{
    hvac().Kr_Systemval(u) = 3;
    dayPart(2);
    R().CoolMach()->setEff(2, 5);
    R().CoolMachWaterDi()->setEff(2, 5);
    PeakPowersAndCoolingSplit(cc);
    EXPECT_EQ(R().CoolMach()->Eff(2), 0);
    EXPECT_EQ(R().CoolMachWaterDi()->Eff(2), 0);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(2), coil);
}

class DemandTest : public CaseStageTest {
protected:
    void SetUp() override
    {
        CaseStageTest::SetUp();
        T().Kv_MinTempClass(0) = -60;
        T().Kv_MaxTempClass(0) = 40;
        cc.HotWaterDayKW = 2;
        cc.HotWaterNightKW = 1;
    }
    void caseAt(std::int16_t cls, float room, float coil)
    {
        cc.FtempI = cls;
        cc.HeatDemandKW(d(), 1) = room;
        cc.HeatDemandKW(d(), 2) = coil;
    }
};

TEST_F(DemandTest, EdgeClassesFillTheClassesBeyondThem)
{
    caseAt(-60, 30, 4);
    HeatDemandAndMonthSums(cc);
    caseAt(-59, 29, 3);
    HeatDemandAndMonthSums(cc);
    caseAt(40, 1, 0.5f);
    HeatDemandAndMonthSums(cc);
    const auto& cb = T().caseBalance;
    for (int c : {-100, -61, -60}) {
        EXPECT_EQ(cb.Lv_RoomHeatKW(1, c), 30);
        EXPECT_EQ(cb.Lv_CoilHeatKW(1, c), 4);
        EXPECT_EQ(cb.Lv_HotWaterKW(1, c), 2);
    }
    EXPECT_EQ(cb.Lv_RoomHeatKW(1, -59), 29);
    for (int c : {40, 41, 100})
        EXPECT_EQ(cb.Lv_RoomHeatKW(1, c), 1);
    EXPECT_EQ(cb.Lv_RoomHeatKW(1, 39), 0);
    EXPECT_EQ(cc.HeatDemandKW(1, 3), 2);
}

TEST_F(DemandTest, ANegativeRoomHeatIsSaidForEveryCaseInItsOwnWordsInEveryLanguage)
{
    // The texts of the rig answer every number with "T<number>": the message is none of them.
    caseAt(0, -1, 0);
    HeatDemandAndMonthSums(cc);
    caseAt(1, -2, 0);
    HeatDemandAndMonthSums(cc);
    EXPECT_EQ(rig.prompt.messages(),
              (QStringList{QStringLiteral("Negative radiator energy"), QStringLiteral("Negative radiator energy")}));
    EXPECT_EQ(T().caseBalance.Lv_RoomHeatKW(1, 1), -2);
}

TEST_F(DemandTest, MonthSumsWeighTheClassByItsMonthShare)
{
    dayPart(2);
    cc.FtempI = 10;
    cc.Tout = 5;
    cc.SurroundTemp(2) = 4;
    T().Lv_InDoorTempCase(u, 2, 10) = 21;
    T().climateStep.Kv_MonthShare(0, 3, 10) = 0.5f;
    HeatDemandAndMonthSums(cc);
    const auto& M = T().caseBalance.Lv_MonthMeans;
    EXPECT_FLOAT_EQ(M(2, 0, 3), 0.5f);
    EXPECT_FLOAT_EQ(M(2, 1, 3), 10.5f);
    EXPECT_FLOAT_EQ(M(2, 2, 3), 2.5f);
    EXPECT_FLOAT_EQ(M(2, 3, 3), 2);
    EXPECT_EQ(M(2, 0, 4), 0);
    EXPECT_EQ(cc.HeatDemandKW(2, 3), 1);
}

TEST_F(CaseStageTest, FlowSumsByCondition)
{
    // The heating period goes by the outdoor air of the day part, whatever air the system hands on.
    struct Case {
        float outdoor;
        float surround;
        float balance;
        float room;
        float w;
        bool cold, heating, belowRoom;
    };
    const Case cases[] = {
        {9.5f, 9.5f, 1, 20, 100, true, true, true},
        {10, 10, -1, -1, 100, false, false, false},  // exactly 10 °C is not below 10
        {5, 5, 1, 20, 0, true, true, true},          // no weight: nothing is added
        {-5, 16, 1, 20, 100, true, true, true},      // the air after a heat exchanger is warmer
        {12, 8, -1, -1, 100, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outdoor);
        T().caseBalance.Lv_FlowSums.fill(0);
        T().caseBalance.Lv_AverageSums.fill(0);
        T().climateStep.Kv_MeanOutTemp(1, t) = c.outdoor;
        cc.SurroundTemp(1) = c.surround;
        T().Lv_BalansTemp(u, 0, t) = c.balance;
        T().Lv_InDoorTemp_Min(u, t, 1) = c.room;
        T().Kv_UseHours(1, t) = c.w;
        T().Lv_AirFlowCase(u, 1, t) = 2;
        FlowSumsAndPathTemps(cc);
        const auto& cb = T().caseBalance;
        const float fw = 2 * c.w;
        EXPECT_EQ(cb.Lv_AverageSums(0), c.cold ? fw : 0);
        EXPECT_EQ(cb.Lv_AverageSums(1), c.cold ? c.w : 0);
        EXPECT_EQ(cb.Lv_AverageSums(3), c.heating ? fw : 0);
        EXPECT_EQ(cb.Lv_AverageSums(6), c.belowRoom ? fw : 0);
        EXPECT_EQ(cb.Lv_FlowSums(2, 1, u), c.heating ? fw : 0);
        EXPECT_EQ(cb.Lv_FlowSums(0, 1, u), fw);
        EXPECT_EQ(cb.Lv_FlowSums(0, 1, 0), c.w);
    }
}

TEST_F(CaseStageTest, TheWeightSlotCollectsBothDayTypes)
{
    T().Lv_AirFlowCase(1, 1, t) = 2;
    T().Lv_AirFlowCase(2, 1, t) = 3;
    FlowSumsAndPathTemps(cc);
    rig.ctx.USERDAY_I = 2;
    FlowSumsAndPathTemps(cc);
    const auto& sums = T().caseBalance.Lv_FlowSums;
    EXPECT_EQ(sums(0, 1, 1), 200);
    EXPECT_EQ(sums(0, 1, 2), 300);
    EXPECT_EQ(sums(0, 1, 0), 200);
}

TEST_F(CaseStageTest, TheAverageFlowsOfEachDayTypeAndTheWeeksMean)
{
    // A weekday class of 100 hours in each day part with flows 2 by day and 1 by night, then a holiday
    // class of 100 hours in the day part with flow 3 and no night hours.
    auto& cb = T().caseBalance;
    T().Kv_UseHours(1, t) = 100;
    T().Kv_UseHours(2, t) = 100;
    T().Lv_AirFlowCase(1, 1, t) = 2;
    T().Lv_AirFlowCase(1, 2, t) = 1;
    dayPart(1);
    FlowSumsAndPathTemps(cc);
    dayPart(2);
    FlowSumsAndPathTemps(cc);
    AverageFlowsOfDayType(cb, 1);
    const auto& f = cb.Lv_AverageFlows;
    EXPECT_FLOAT_EQ(f(0, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(f(0, 2, 1), 1.0f);
    EXPECT_FLOAT_EQ(f(0, 0, 1), 1.5f);
    // Until the holiday is calculated the week is the weekday's.
    EXPECT_FLOAT_EQ(f(0, 0, 0), 1.5f);
    EXPECT_FLOAT_EQ(f(0, 1, 2), 2.0f);

    rig.ctx.USERDAY_I = 2;
    T().Kv_UseHours(2, t) = 0;
    T().Lv_AirFlowCase(2, 1, t) = 3;
    dayPart(1);
    FlowSumsAndPathTemps(cc);
    AverageFlowsOfDayType(cb, 2);
    // The holiday's own weights: 100 hours by day, none by night (its flow sum stands, 0).
    EXPECT_FLOAT_EQ(f(0, 1, 2), 3.0f);
    EXPECT_FLOAT_EQ(f(0, 2, 2), 0.0f);
    EXPECT_FLOAT_EQ(f(0, 0, 2), 3.0f);
    // The weekday keeps its figures; the week is 5/7 of it and 2/7 of the holiday.
    EXPECT_FLOAT_EQ(f(0, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(f(0, 1, 0), float(5.0 / 7.0 * 2 + 2.0 / 7.0 * 3));
    EXPECT_FLOAT_EQ(f(0, 0, 0), float(5.0 / 7.0 * 1.5 + 2.0 / 7.0 * 3));
    // A kind without a qualifying case stays 0.
    EXPECT_EQ(f(4, 0, 0), 0.0f);
}

TEST_F(CaseStageTest, ThePathTemperaturesAreKeptInOrder)
{
    Array<float, 3>* points[7] = {&T().Lv_SupplyTemp1,   &T().Lv_SupplyTemp2,  &T().Lv_SupplyTemp3,
                                  &T().Lv_SupplyAirTemp, &T().Lv_ExhaustTemp1, &T().Lv_ExhaustTemp2,
                                  &T().Lv_ExhaustTemp3};
    dayPart(2);
    for (int p = 0; p < 7; ++p)
        (*points[p])(u, 2, t) = 10.0f + p;
    FlowSumsAndPathTemps(cc);
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(T().Lv_AirPathTemps(u, p, 2, t), 9.0f + p);
    EXPECT_EQ(T().Lv_AirPathTemps(u, 1, 1, t), 0);
}

}  // namespace
}  // namespace kr7::casebalance
