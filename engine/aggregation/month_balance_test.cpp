/*
 * Checks the month balance by filling one month result the way the cases would, running
 * CalcMonthBalance on it and comparing the finished quantities with hand-worked figures. The
 * fixture's SetUp writes plain inputs for day type 1 in March, and a test changes project, table
 * or result values before the call. The balance works in place on the shared results, so a second
 * call for the same slot starts from what the first one left. Tests on another day type or month
 * therefore have to fill that slot themselves.
 */
#include "engine/aggregation/month_balance.h"

#include "engine/driver/calc_rig_test.h"

#include "core/numbers/arithmetic.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// March (31 days) of the weekday; a CAV system with supply-air cooling and a cooling machine of factor
// 2.5; a use profile of 20 kWh/m² of hot water a year, 60 % of it in the day part.
struct MonthBalanceTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        // Equal values for both day types keep the step for day types with cooling factors of
        // their own out of play until a test makes the factors differ.
        for (int d = 1; d <= 2; ++d) {
            project.hvac.Kr_Systemval(d) = 1;
            project.hvac.Kr_SupplyAirTemp_high(d) = 18;
            project.hvac.Kr_CoolFactor(d) = 2.5f;
        }
        project.building.Kr_Totalyta = 1000;
        project.QVV.setEff(1, 2);
        project.QVV.setEff(2, 1);
        // The year's 20 kWh/m² splits by the percentage below: 60 x 20 x 10 = 12000 Wh/m² in the
        // day part and 40 x 20 x 10 = 8000 in the night part, the 10 joining percent and kWh to
        // Wh.
        project.QVV.setEne(0, 20);
        project.QVV.ford = 60;
        // Shares of 1 are neutral. Row 0 multiplies the hot-water and extra-electricity rows, so
        // it has to be 1 as well for a lowered row to act alone.
        tables.MonthDistrub_Factors.fill(1);
        ResultatClass& r = R();
        set(*r.BuildingHeat(), 10, 12, 100, 200);
        set(*r.SecHeat(), 1, 2, 5, 6);
        set(*r.HeatBatt(), 3, 4, 30, 40);
        set(*r.CoolCh(), -6, -7, -60, -70);
        set(*r.CoolMachEl(), 1, 2, 10, 20);
        set(*r.CoolMachDi(), 0.5f, 0.5f, 5, 5);
        set(*r.CoolBatt(), 4, 5, 40, 50);
    }
    ResultatClass& R(int d = 1, int m = 3) { return results.MonthResults(d, m); }
    // Fills the powers (e1, e2) and energies (n1, n2) of the two day parts. The whole-day index 0
    // is left for the balance to derive.
    static void set(FysikalClass& q, float e1, float e2, float n1, float n2)
    {
        q.setEff(1, e1);
        q.setEff(2, e2);
        q.setEne(1, n1);
        q.setEne(2, n2);
    }
    // Also checks the whole-day values: energies add up over the day parts, while the power is the
    // larger of the two. A step that sets the parts but skips the whole day fails here.
    static void expectFour(const FysikalClass& q, double e1, double e2, double n1, double n2, const char* what)
    {
        EXPECT_NEAR(q.Eff(1), e1, 1e-4) << what;
        EXPECT_NEAR(q.Eff(2), e2, 1e-4) << what;
        EXPECT_NEAR(q.Ene(1), n1, 1e-2) << what;
        EXPECT_NEAR(q.Ene(2), n2, 1e-2) << what;
        EXPECT_NEAR(q.Ene(0), n1 + n2, 1e-2) << what;
        EXPECT_NEAR(q.Eff(0), LargerOf(e1, e2), 1e-4) << what;
    }
    // With the fixture's 1000 m², the figure in kW is also the figure in W/m².
    void extraUser(float kW, float hours)
    {
        project.kr.Kr_Antal_ExtraEl = 1;
        project.kr.Kr_ExtraEl(0).Effekt = kW;
        project.kr.Kr_ExtraEl(0).Drifttid = hours;
    }
};

TEST_F(MonthBalanceTest, HeatingHotWaterAndTotalHeat)
{
    CalcMonthBalance(ctx, 1, 3);
    ResultatClass& r = R();
    expectFour(*r.HeatRad(), 11, 14, 105, 206, "HeatRad");
    EXPECT_FLOAT_EQ(r.BuildingHeat()->Maxeff(2), 12);
    // March's part of the year: 12000 x 31 / 365 is about 1019 Wh/m² for the day part.
    const double f = 31.0 / 365;
    expectFour(*r.HotWater(), 2, 1, 12000 * f, 8000 * f, "HotWater");
    expectFour(*r.TotalHeat(), 11 + 3 + 2, 14 + 4 + 1, 105 + 30 + 12000 * f, 206 + 40 + 8000 * f, "TotalHeat");
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(MonthBalanceTest, LockedDesignPowersReplaceTheCasePowers)
{
    DesignPowerSettings& dim = project.designPower;
    dim.Bl_DimLocked = 1;
    // The first index is the day part less one. This array sets the radiator power, while
    // Kr_DimBuildingHeat sets the building heat.
    dim.Kr_DimBuildingPower(0, 0) = 30;
    dim.Kr_DimBuildingPower(1, 0) = 25;
    dim.Kr_DimBuildingHeat(0, 0) = 28;
    dim.Kr_DimVentPower(0, 0) = 8;
    dim.Kr_DimRecoveryPower(0, 0) = 3;
    // The kW column is not what the balance reads.
    dim.Kr_DimBuildingPower(0, 1) = 999;
    // A stale peak of 99 shows that the peak is derived anew from the locked 28, not kept as the
    // larger of the two.
    R().BuildingHeat()->setMaxeff(1, 99);
    CalcMonthBalance(ctx, 1, 3);
    EXPECT_FLOAT_EQ(R().BuildingHeat()->Maxeff(1), 28);
    EXPECT_FLOAT_EQ(R().HeatRad()->Eff(1), 30);  // not building heat + secondary heat
    EXPECT_FLOAT_EQ(R().HeatRad()->Eff(2), 25);
    EXPECT_FLOAT_EQ(R().HeatBatt()->Eff(1), 8);
    EXPECT_FLOAT_EQ(R().HeatHX()->Eff(1), 3);
}

TEST_F(MonthBalanceTest, ExtraElectricityOfTheYearSlotAndOfAMonth)
{
    extraUser(2, 1000);  // 2000 Wh/m² a year at 2 W/m²
    // Month 0 takes the whole year, so the 2000 Wh/m² are split by hours alone, about 833 and
    // 1167. The power is not split.
    CalcMonthBalance(ctx, 1, 0);
    expectFour(*R(1, 0).ExtraEl(), 2, 2, 2000.0 * 10 / 24, 2000.0 * 14 / 24, "year");
    project.kr.Kr_Antal_ExtraEl = 0;
    CalcMonthBalance(ctx, 1, 3);
    expectFour(*R().ExtraEl(), 0, 0, 0, 0, "no users");
}

TEST_F(MonthBalanceTest, MonthOperatingSharesCountOnceAndOnlyInTheirMonths)
{
    extraUser(2, 1000);
    project.kr.DistSTAR_Aktiv = 1;  // the month factors of a new project average 1
    // Indexed by month number, so element 0 stays unused.
    float plain[13], hotPlain[13];
    for (int m = 1; m <= 12; ++m) {
        CalcMonthBalance(ctx, 1, m);
        plain[m] = R(1, m).ExtraEl()->Ene(0);
        hotPlain[m] = R(1, m).HotWater()->Ene(0);
    }
    // With every share at 1 the month operating times change nothing.
    project.kr.MonthDistrub_Control(1) = 1;
    // Repeated calls are comparable because extra electricity and hot water are computed from
    // project and tables, not from their earlier results.
    for (int m = 1; m <= 12; ++m) {
        CalcMonthBalance(ctx, 1, m);
        EXPECT_FLOAT_EQ(R(1, m).ExtraEl()->Ene(0), plain[m]) << m;
        EXPECT_FLOAT_EQ(R(1, m).HotWater()->Ene(0), hotPlain[m]) << m;
    }
    // Halving the extra users and the hot water in June to August lowers those months alone.
    for (int m = 6; m <= 8; ++m) {
        tables.MonthDistrub_Factors(6, m) = 0.5f;
        tables.MonthDistrub_Factors(5, m) = 0.5f;
    }
    for (int m = 1; m <= 12; ++m) {
        CalcMonthBalance(ctx, 1, m);
        // A share applied twice would give 0.25 here.
        const float f = m >= 6 && m <= 8 ? 0.5f : 1.0f;
        EXPECT_FLOAT_EQ(R(1, m).ExtraEl()->Ene(0), plain[m] * f) << m;
        EXPECT_FLOAT_EQ(R(1, m).HotWater()->Ene(0), hotPlain[m] * f) << m;
    }
}

TEST_F(MonthBalanceTest, TheDetailedHotWaterModelGivesTheEnergyOfTheTotalHeatAndTheProfileItsPower)
{
    tables.HotWater.Menu = 1;
    // Columns 1 and 2 are the powers of the day parts, 3 and 4 their energies.
    tables.HotWater.setQm(3, 1, 9);
    tables.HotWater.setQm(3, 2, 0.5f);
    tables.HotWater.setQm(3, 3, 700);
    tables.HotWater.setQm(3, 4, 300);
    set(*R().BuildingHeat(), -20, 0, 100, 200);
    CalcMonthBalance(ctx, 1, 3);
    expectFour(*R().HotWater(), 9, 0.5, 700, 300, "HotWater");
    // The power side takes the use profile's hot-water powers (2 and 1 W/m²) whichever model gives the
    // energies. Day part: heating -20 + 1 + 3 + 2 is below the hot water's 2, so 2.
    expectFour(*R().TotalHeat(), 2, 0 + 2 + 4 + 1, 105 + 30 + 700, 206 + 40 + 300, "TotalHeat");
}

TEST_F(MonthBalanceTest, CoolingByPlant)
{
    CalcMonthBalance(ctx, 1, 3);
    ResultatClass& r = R();
    // The negative cooling of the cases comes out with its sign turned.
    expectFour(*r.BuildingCool(), 6, 7, 60, 70, "BuildingCool");
    expectFour(*r.CoolMach(), 2.5, 5, 25, 50, "CoolMach");  // no district cooling: 2.5 x the electricity
    expectFour(*r.CoolMachDi(), 0, 0, 0, 0, "CoolMachDi");
    // Without water-borne cooling the total is the cooling coil's alone; the machine cooling is
    // not added.
    expectFour(*r.CoolTotal(), 4, 5, 40, 50, "CoolTotal");
    expectFour(*r.CoolMachWaterEl(), 0, 0, 0, 0, "CoolMachWaterEl");
    EXPECT_FLOAT_EQ(tables.aggregation.Kr_CoolFactorUsed, 2.5f);
}

TEST_F(MonthBalanceTest, DistrictCoolingOnly)
{
    // A factor of 1 in both day types leaves district cooling alone: the electricity set up is
    // cleared and the machine cooling equals the district part.
    for (int d = 1; d <= 2; ++d)
        project.hvac.Kr_CoolFactor(d) = 1;
    CalcMonthBalance(ctx, 1, 3);
    expectFour(*R().CoolMach(), 0.5, 0.5, 5, 5, "CoolMach");
    expectFour(*R().CoolDistrict(), 0.5, 0.5, 5, 5, "CoolDistrict");
    expectFour(*R().CoolMachEl(), 0, 0, 0, 0, "CoolMachEl");
}

TEST_F(MonthBalanceTest, AnExhaustAirSystemHasNoCoilAndNoCooling)
{
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Kr_Systemval(2) = 1;  // not counted: one system for both day types
    extraUser(1, 8760);
    CalcMonthBalance(ctx, 1, 3);
    ResultatClass& r = R();
    for (const FysikalClass* q : {r.HeatBatt().get(), r.CoolMach().get(), r.CoolBatt().get(), r.CoolCh().get(),
                                  r.CoolTotal().get(), r.CoolMachEl().get(), r.CoolDistrict().get()})
        for (int i = 0; i <= 2; ++i)
            EXPECT_TRUE(q->Eff(i) == 0 && q->Ene(i) == 0);
    // Building cooling is copied from the cases' cooling before that is zeroed, so it survives.
    // Swapping those steps would make it 0.
    expectFour(*r.BuildingCool(), 6, 7, 60, 70, "BuildingCool");
    EXPECT_FLOAT_EQ(r.ElTotal()->Eff(1), 1);  // the extra users alone

    // With systems of their own, a CAV system on the holiday keeps the coil and the cooling.
    project.kr.HVACDAY = 1;
    set(*R(2).CoolBatt(), 4, 5, 40, 50);
    CalcMonthBalance(ctx, 2, 3);
    EXPECT_FLOAT_EQ(R(2).CoolTotal()->Ene(1), 40);
}

TEST_F(MonthBalanceTest, DayTypesWithCoolingFactorsOfTheirOwn)
{
    project.kr.HVACDAY = 1;
    project.hvac.Kr_CoolFactor(1) = 3;
    project.hvac.Kr_CoolFactor(2) = 1;
    set(*R(2).CoolMachEl(), 1, 2, 10, 20);
    set(*R(2).CoolMachDi(), 0.5f, 0.5f, 5, 5);
    CalcMonthBalance(ctx, 1, 3);
    CalcMonthBalance(ctx, 2, 3);
    EXPECT_FLOAT_EQ(tables.aggregation.Kr_CoolFactorUsed, 3);
    // Own factor x electricity + district part: 3 x 1 + 0.5 = 3.5 by day and 3 x 20 + 5 = 65 by
    // night. The holiday's factor of 1 gives 1 x 1 + 0.5 = 1.5.
    expectFour(*R(1).CoolMach(), 3.5, 6.5, 35, 65, "weekday");
    expectFour(*R(2).CoolMach(), 1.5, 2.5, 15, 25, "holiday");

    project.hvac.Kr_CoolFactor(2) = 2;
    CalcMonthBalance(ctx, 1, 3);
    // Without electricity by day type the factors are weighted 5 to 2: (5 x 3 + 2 x 2) / 7.
    EXPECT_FLOAT_EQ(tables.aggregation.Kr_CoolFactorUsed, (15.0f + 4.0f) / 7);
    // Now the electricity gives the weights: (3 x 3 + 1 x 2) / 4 = 2.75.
    tables.Lv_CoolElDayType(1) = 3;
    tables.Lv_CoolElDayType(2) = 1;
    CalcMonthBalance(ctx, 1, 3);
    EXPECT_FLOAT_EQ(tables.aggregation.Kr_CoolFactorUsed, 2.75f);
}

TEST_F(MonthBalanceTest, MonthOperatingTimesReplaceTheGainEnergies)
{
    project.kr.MonthDistrub_Control(1) = 1;
    auto& g = tables.freeHeat.Kr_MonthGainEnergy;
    // The indices are day part, gain and month. Light gives 10 x 0.5 = 5 in place of the cases'
    // 999; the other gain keeps its 20 at a share of 1.
    g(1, 1, 3) = 10;
    g(2, 3, 3) = 20;
    tables.MonthDistrub_Factors(1, 3) = 0.5f;
    R().LightPart()->setEne(1, 999);
    R().LightPart()->setEff(1, 4);
    CalcMonthBalance(ctx, 1, 3);
    EXPECT_FLOAT_EQ(R().LightPart()->Ene(1), 5);
    EXPECT_FLOAT_EQ(R().LightPart()->Eff(1), 4);
    EXPECT_FLOAT_EQ(R().AuxPart()->Ene(2), 20);
}

TEST_F(MonthBalanceTest, AnErrorIsShownAndTheRunGoesOnIncomplete)
{
    // Unequal factors make the balance look up the factor of day type 0, which fails late, well
    // after the hot water is written.
    project.hvac.Kr_CoolFactor(2) = 1;  // the day type's own factor needs day type 1 or 2
    CalcMonthBalance(ctx, 0, 3);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("T1307")));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1308"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Information);
    EXPECT_FALSE(tables.complete);
    // What came before the error stays written.
    EXPECT_FLOAT_EQ(R(0, 3).HotWater()->Eff(1), 2);

    prompt.clear();
    project.building.Kr_Totalyta = 0;
    extraUser(1, 1);
    // Month 13 lies outside 0..12, and the next call meets a floor area of 0. Two messages show
    // that one failed call does not silence the next.
    CalcMonthBalance(ctx, 1, 13);
    CalcMonthBalance(ctx, 1, 3);
    EXPECT_EQ(prompt.shown().size(), 2u);
}

}  // namespace
}  // namespace kr7
