#include "engine/aggregation/year_balance.h"
#include "engine/aggregation/month_balance.h"

#include "engine/driver/calc_rig_test.h"

#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Classes -10..10; a CAV system with supply-air cooling and a cooling machine of factor 2.5; a use
// profile of 20 kWh/m² of hot water a year, 60 % of it in the day part.
struct YearBalanceTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        tables.Kv_MinTempClass(0) = -10;
        tables.Kv_MaxTempClass(0) = 10;
        for (int d = 1; d <= 2; ++d) {
            project.hvac.Kr_Systemval(d) = 1;
            project.hvac.Kr_SupplyAirTemp_high(d) = 18;
            project.hvac.Kr_CoolFactor(d) = 2.5f;
        }
        project.building.Kr_Totalyta = 1000;
        project.QVV.setEff(1, 2);
        project.QVV.setEff(2, 1);
        project.QVV.setEne(0, 20);
        project.QVV.ford = 60;
        ResultatClass& r = results.CalcResult;
        energies(*r.BuildingHeat(), 1000, 2000);
        energies(*r.SecHeat(), 50, 60);
        energies(*r.HeatBatt(), 300, 400);
        energies(*r.CoolBatt(), 70, 80);
        energies(*r.CoolMachEl(), 28, 32);
        r.CoolCh()->setEff(1, -6);
        r.CoolCh()->setEff(2, -7);
        energies(*r.CoolCh(), -600, -700);
        heat(1, 3, 1, -10) = 30;  // building heat
        heat(1, 3, 2, -10) = 35;
        heat(1, 2, 1, 0) = 2;     // secondary heat
        heat(1, 1, 2, 0) = 5;     // heating coil
        cool(1, 0, 1, 10) = 10;   // cooling coil
        cool(1, 0, 2, 10) = 8;
    }
    float& heat(int d, int k, int p, int c) { return tables.aggregation.Kr_ClassHeatPower(d, k, p, c); }
    float& cool(int d, int k, int p, int c) { return tables.aggregation.Kr_ClassCoolPower(d, k, p, c); }
    static void energies(FysikalClass& q, float n1, float n2)
    {
        q.setEne(1, n1);
        q.setEne(2, n2);
    }
    static void expectFour(const FysikalClass& q, double e1, double e2, double n1, double n2, const char* what)
    {
        EXPECT_NEAR(q.Eff(1), e1, 1e-4) << what;
        EXPECT_NEAR(q.Eff(2), e2, 1e-4) << what;
        EXPECT_NEAR(q.Maxeff(1), e1, 1e-4) << what;
        EXPECT_NEAR(q.Ene(1), n1, 1e-2) << what;
        EXPECT_NEAR(q.Ene(2), n2, 1e-2) << what;
        EXPECT_NEAR(q.Ene(0), n1 + n2, 1e-2) << what;
    }
    const ResultatClass& R() const { return results.CalcResult; }
};

TEST_F(YearBalanceTest, ASmallYear)
{
    CalcEnergyBalance(ctx);
    expectFour(*R().BuildingHeat(), 30, 35, 1000, 2000, "BuildingHeat");
    expectFour(*R().SecHeat(), 2, 0, 50, 60, "SecHeat");
    expectFour(*R().HeatRad(), 32, 35, 1050, 2060, "HeatRad");
    expectFour(*R().HeatBatt(), 0, 5, 300, 400, "HeatBatt");
    expectFour(*R().CoolBatt(), 10, 8, 70, 80, "CoolBatt");
    expectFour(*R().CoolMachEl(), 4, 3.2, 28, 32, "CoolMachEl");
    expectFour(*R().CoolMach(), 10, 8, 70, 80, "CoolMach");
    expectFour(*R().HotWater(), 2, 1, 12000, 8000, "HotWater");
    expectFour(*R().TotalHeat(), 32 + 2, 35 + 5 + 1, 1050 + 300 + 12000, 2060 + 400 + 8000, "TotalHeat");
    expectFour(*R().BuildingCool(), 6, 7, 600, 700, "BuildingCool");
    expectFour(*R().CoolTotal(), 10, 8, 70, 80, "CoolTotal");
    expectFour(*R().ElTotal(), 4, 3.2, 28, 32, "ElTotal");
    EXPECT_FLOAT_EQ(R().BuildingHeat()->Eff(0), 35);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(YearBalanceTest, TheDesignPowerKeepsItsSign)
{
    const struct {
        int c1, d1;
        float v1;
        int c2, d2;
        float v2;
        bool twoDayTypes;
        float expected;
    } cases[] = {
        {-3, 1, -3, 4, 1, 2, false, -3},
        {-10, 1, 4, 5, 1, -4, false, 4},
        {0, 1, 4, 0, 2, -4, true, 4},
        {0, 1, 1, 0, 2, 9, false, 1},  // the holiday counts only when it is calculated
        {0, 1, 1, 0, 2, 9, true, 9},
    };
    for (const auto& c : cases) {
        tables.aggregation.Kr_ClassHeatPower.fill(0);
        heat(c.d1, 0, 1, c.c1) = c.v1;
        heat(c.d2, 0, 1, c.c2) = c.v2;
        tables.Pl_DetailMode = c.twoDayTypes ? -1 : 0;
        CalcEnergyBalance(ctx);
        EXPECT_FLOAT_EQ(R().HeatHX()->Eff(1), c.expected) << c.v1 << " " << c.v2;
    }
    // An empty class range gives no powers.
    tables.Kv_MinTempClass(0) = 1;
    tables.Kv_MaxTempClass(0) = 0;
    CalcEnergyBalance(ctx);
    EXPECT_FLOAT_EQ(R().HeatHX()->Eff(1), 0);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), 0);
}

// Locked, the year's building heat and radiators take the locked radiator power; the locked net
// building heat (here another figure) is not read.
TEST_F(YearBalanceTest, LockedPowersAreTheLockedRadiatorPower)
{
    DesignPowerSettings& dim = project.designPower;
    dim.Bl_DimLocked = 1;
    dim.Kr_DimBuildingPower(0, 0) = 40;
    dim.Kr_DimBuildingPower(1, 0) = 45;
    dim.Kr_DimBuildingHeat(0, 0) = 31;
    dim.Kr_DimBuildingHeat(1, 0) = 33;
    dim.Kr_DimVentPower(1, 0) = 6;
    CalcEnergyBalance(ctx);
    expectFour(*R().HeatRad(), 40, 45, 1050, 2060, "HeatRad");
    expectFour(*R().BuildingHeat(), 40, 45, 1000, 2000, "BuildingHeat");
    EXPECT_FLOAT_EQ(R().SecHeat()->Eff(1), 0);
    EXPECT_FLOAT_EQ(R().HeatBatt()->Eff(2), 6);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), 10);  // cooling still from the cases
}

TEST_F(YearBalanceTest, ExtraElectricityAndTheDetailedHotWaterModel)
{
    project.kr.Kr_Antal_ExtraEl = 1;
    project.kr.Kr_ExtraEl(0).Effekt = 2;
    project.kr.Kr_ExtraEl(0).Drifttid = 1000;
    tables.HotWater.Menu = 1;
    tables.HotWater.setQ(1, 9);
    tables.HotWater.setQ(2, 0.5f);
    tables.HotWater.setQ(3, 7000);
    tables.HotWater.setQ(4, 3000);
    CalcEnergyBalance(ctx);
    expectFour(*R().ExtraEl(), 2, 2, 2000.0 * 5 / 12, 2000.0 * 7 / 12, "ExtraEl");
    expectFour(*R().HotWater(), 9, 0.5, 7000, 3000, "HotWater");
    // The total heat counts the hot water of the use profile in both models: 2 and 1 W/m², 20 kWh/m² a
    // year of which 60 % in the day part.
    expectFour(*R().TotalHeat(), 32 + 2, 35 + 5 + 1, 1050 + 300 + 12000, 2060 + 400 + 8000, "TotalHeat");
    expectFour(*R().ElTotal(), 4 + 2, 3.2 + 2, 28 + 2000.0 * 5 / 12, 32 + 2000.0 * 7 / 12, "ElTotal");
}

TEST_F(YearBalanceTest, ExtraElectricityIsPerSquareMetreOfTheFloorAtEverySize)
{
    // One user of 6 kW for 2000 hours a year: 12000 kWh of the building, the full 6 kW in both day parts.
    project.kr.Kr_Antal_ExtraEl = 1;
    project.kr.Kr_ExtraEl(0).Effekt = 6;
    project.kr.Kr_ExtraEl(0).Drifttid = 2000;
    for (float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        CalcEnergyBalance(ctx);
        const double power = 6000.0 / area;           // W/m² of floor: 10 at 600 m², 2.5 at 2400 m²
        const double energy = 6000.0 * 2000 / area;   // Wh/m² of floor a year
        expectFour(*R().ExtraEl(), power, power, energy * 5 / 12, energy * 7 / 12, "year");
        // Back to the building: kWh a year.
        EXPECT_NEAR(R().ExtraEl()->Ene(0) * area / 1000, 12000, 1e-2) << area;
        // March of the weekday takes 31/365 of the year, 10 of the 24 hours in the day part.
        CalcMonthBalance(ctx, 1, 3);
        const FysikalClass& march = *results.MonthResults(1, 3).ExtraEl();
        EXPECT_NEAR(march.Eff(1), power, 1e-4) << area;
        EXPECT_NEAR(march.Ene(1), energy * 31 / 365 * 10 / 24, 1e-2) << area;
        EXPECT_NEAR(march.Ene(2), energy * 31 / 365 * 14 / 24, 1e-2) << area;
    }
}

TEST_F(YearBalanceTest, WithoutCoolingASecondCallGivesTheSameResult)
{
    project.hvac.Kr_Systemval(1) = 5;  // natural draught: no coil, no cooling
    CalcEnergyBalance(ctx);
    expectFour(*R().BuildingCool(), 6, 7, 600, 700, "first");
    const float totalHeat = R().TotalHeat()->Ene(0);
    EXPECT_FLOAT_EQ(R().HeatBatt()->Ene(0), 0);
    EXPECT_FLOAT_EQ(R().CoolCh()->Ene(0), 0);
    EXPECT_FLOAT_EQ(R().ElTotal()->Eff(1), 0);

    CalcEnergyBalance(ctx);
    expectFour(*R().BuildingCool(), 6, 7, 600, 700, "second");
    EXPECT_FLOAT_EQ(R().TotalHeat()->Ene(0), totalHeat);
    EXPECT_FLOAT_EQ(totalHeat, 1050 + 2060 + 300 + 400 + 20000);
}

TEST_F(YearBalanceTest, SolarCellsLowerTheElectricityEnergyOnly)
{
    energies(*R().SolCellPart(), 5, 1);
    CalcEnergyBalance(ctx);
    EXPECT_FLOAT_EQ(R().ElTotal()->Ene(1), 28);
    auto unit = project.heatProduction.newUnit();
    unit->Heater_Nr = 14;
    project.heatProduction.UnitNr = 1;
    project.heatProduction.setUnit(1, unit);
    CalcEnergyBalance(ctx);
    EXPECT_FLOAT_EQ(R().ElTotal()->Ene(1), 23);
    EXPECT_FLOAT_EQ(R().ElTotal()->Ene(2), 31);
    EXPECT_FLOAT_EQ(R().ElTotal()->Eff(1), 4);
}

TEST_F(YearBalanceTest, DistrictCoolingAndWaterBorneCooling)
{
    for (int d = 1; d <= 2; ++d) {
        project.hvac.Kr_CoolFactor(d) = 1;
        project.hvac.Kr_Systemval(d) = 3;
    }
    energies(*R().CoolMachDi(), 9, 11);
    energies(*R().CoolMachWaterDi(), 1, 2);
    CalcEnergyBalance(ctx);
    EXPECT_FLOAT_EQ(R().CoolMach()->Ene(1), 9);
    EXPECT_FLOAT_EQ(R().CoolMachEl()->Ene(1), 0);
    EXPECT_FLOAT_EQ(R().CoolMachWater()->Ene(2), 2);
    EXPECT_FLOAT_EQ(R().CoolDistrict()->Ene(0), 23);
    EXPECT_FLOAT_EQ(R().CoolTotal()->Ene(1), 70 + 1);
}

TEST_F(YearBalanceTest, AnErrorIsShownAndTheRunGoesOnIncomplete)
{
    project.building.Kr_Totalyta = 0;
    project.kr.Kr_Antal_ExtraEl = 1;
    CalcEnergyBalance(ctx);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("T1307")));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1308"));
    EXPECT_FALSE(tables.complete);
    EXPECT_FLOAT_EQ(R().CoolBatt()->Eff(1), 10);  // written before the error
}

}  // namespace
}  // namespace kr7
