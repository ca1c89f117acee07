#include "engine/case_balance/class_end.h"

#include "engine/case_balance/case_b_fixture_test.h"

#include "engine/driver/calc_rig_test.h"
#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kr7::casebalance {
namespace {

class ClassEndTest : public ::testing::Test {
protected:
    CalcRig<NumberTexts> rig;
    CalcContext& ctx = rig.ctx;
    RunTables& tables = rig.tables;
    CaseBalanceTables& cb = rig.tables.caseBalance;
    Primärenergi model;
    HeatClassTables heat;
    CaseCall cc{rig.ctx, model, heat};

    std::shared_ptr<PrimärEnergiUnits> addUnit(std::int16_t heaterNr)
    {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Heater_Nr = heaterNr;
        model.UnitNr = static_cast<std::int16_t>(model.UnitNr + 1);
        model.setUnit(model.UnitNr, u);
        return u;
    }
    bool shown(int text) const { return rig.prompt.messages().contains(QStringLiteral("T%1").arg(text)); }
};

// ---- Class end ----

TEST_F(ClassEndTest, UncoveredDemandAboveTheLimitMarksTheCall)
{
    // Without production units the whole demand stays uncovered; it comes back as kW for the building.
    rig.project.building.Kr_Totalyta = 600;
    const struct {
        float demandKW;
        std::int16_t notCovered;
    } cases[] = {{0.000001f, 0}, {0.0001f, 1}, {2.5f, 1}};
    for (const auto& k : cases) {
        cc.NotCovered = 0;
        cc.FtempI = 4;
        cc.HeatDemandKW.fill(0);
        cc.HeatDemandKW(2, 1) = k.demandKW;
        ClassEnd(cc);
        EXPECT_EQ(cc.NotCovered, k.notCovered) << k.demandKW;
        EXPECT_NEAR(cc.Unmet, k.demandKW, k.demandKW * 1e-5) << k.demandKW;
    }
}

TEST_F(ClassEndTest, AWeekOfTwoDayTypesHandsTheClassOverWithTheDayTypesShareOfTheWeek)
{
    // A boiler covers 3 kW of room heat in the day part of a 1000 m² building, 10 hours of the class:
    // 30 Wh/m² in a week of one day type, 5/7 of it when the weekday is one of two day types.
    rig.project.building.Kr_Totalyta = 1000;
    Array<float, 1> week{{0, 3}};
    week(1) = 5;
    week(2) = 2;
    const struct {
        std::int16_t twoDayTypes;
        std::int16_t dayType;
        double share;
    } cases[] = {{0, 1, 1.0}, {-1, 1, 5.0 / 7.0}, {-1, 2, 2.0 / 7.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.dayType);
        model.Clear();
        model.UnitNr = 1;
        model.NrOfUnits = 1;
        model.setUnit(1, testing::boiler());
        heat.ClassPartTime(1, 0) = 10;
        heat.ClassPartTime(2, 0) = 0;
        heat.ClassPartTime(0, 0) = 10;
        heat.ClassMonthShare(0, 1, 0) = 1;
        model.ClearEnergy();
        tables.Pl_DetailMode = k.twoDayTypes;
        ctx.USERDAY_I = k.dayType;
        rig.results.Multi.SetFact(k.dayType, week);
        cc.FtempI = 0;
        cc.NotCovered = 0;
        cc.HeatDemandKW.fill(0);
        cc.HeatDemandKW(1, 1) = 3;
        ClassEnd(cc);
        EXPECT_EQ(cc.NotCovered, 0);
        EXPECT_NEAR(model.Energy(0, 0, 2, 1), 30 * k.share, 1e-4);
    }
}

TEST_F(ClassEndTest, ClassDemandGoesIntoTheHeatTablesOfTheDayType)
{
    ctx.USERDAY_I = 2;
    cc.FtempI = -7;
    for (int d = 1; d <= 2; ++d)
        for (int kind = 1; kind <= 3; ++kind)
            cc.HeatDemandKW(d, kind) = float(10 * d + kind);
    cc.HeatDemandEnergy(1, 3) = 100;
    cc.HeatDemandEnergy(2, 3) = 140;
    ClassEnd(cc);
    for (int d = 1; d <= 2; ++d)
        for (int kind = 1; kind <= 3; ++kind) {
            EXPECT_EQ(cb.Lv_HeatDemandTable(2, d, kind, -7), float(10 * d + kind));
            EXPECT_EQ(cb.Lv_HeatDemandTable(1, d, kind, -7), 0.0f);
            // The case's own demand is not consumed by the hand-over.
            EXPECT_EQ(cc.HeatDemandKW(d, kind), float(10 * d + kind));
        }
    EXPECT_EQ(cb.Lv_HeatEnergyTable(2, 1, 3, -7), 100.0f);
    EXPECT_EQ(cb.Lv_HeatEnergyTable(2, 2, 3, -7), 140.0f);
    EXPECT_EQ(cb.Lv_HeatEnergyTable(2, 1, 1, -7), 0.0f);
}

TEST_F(ClassEndTest, HotWaterItemsGetTheirWholeDayValue)
{
    cc.FtempI = 0;
    for (int item = 20; item <= 22; ++item) {
        cb.Lv_BalanceByTemp(1, item, 0) = 10;
        cb.Lv_BalanceByTemp(2, item, 0) = 24;
    }
    cb.Lv_BalanceByTemp(1, 19, 0) = 10;
    ClassEnd(cc);
    for (int item = 20; item <= 22; ++item)
        EXPECT_FLOAT_EQ(cb.Lv_BalanceByTemp(0, item, 0), (24.0f * 14 + 10.0f * 10) / 24) << item;
    EXPECT_EQ(cb.Lv_BalanceByTemp(0, 19, 0), 0.0f);
}

TEST_F(ClassEndTest, SolarCellsAreBookedOnlyForSolarCellUnits)
{
    addUnit(5);
    SolarCellClass in;
    in.cls = 3;
    BookSolarCells(cc, in);
    EXPECT_EQ(cb.Lv_SolarCellFound, 0);

    auto cells = addUnit(14);
    cells->SolCellEnergy(0, 3) = 9;
    BookSolarCells(cc, in);
    EXPECT_EQ(cb.Lv_SolarCellFound, 1);
    // No production in the class: the unit keeps 0 as its booked electricity.
    EXPECT_EQ(cells->SolCellEnergy(0, 3), 0.0f);
}

// The class's step for the regulation check: the electricity of each use of the class in each day part,
// written into the day type's own row, and nothing the cells did not give.
TEST_F(ClassEndTest, SolarCellsWriteTheClassesStepOfTheDayType)
{
    rig.project.building.Kr_Totalyta = 600;
    addUnit(14);
    SolarCellSteps& steps = rig.results.CalcResult.makeSolarCellSteps();
    ctx.USERDAY_I = 2;
    SolarCellClass in;
    in.cls = 5;
    in.userEl1 = 300;
    in.userParts[1] = {100, 150, 50};
    in.userEl2 = 80;
    in.fans[1] = 40;
    in.fans[2] = 20;
    BookSolarCells(cc, in);
    const SolarCellStep& day = steps.at(2, 1, 5);
    EXPECT_FLOAT_EQ(day.uses[CellsLighting], 100);
    EXPECT_FLOAT_EQ(day.uses[CellsMachines], 150);
    EXPECT_FLOAT_EQ(day.uses[CellsExtraUsers], 50);
    EXPECT_FLOAT_EQ(day.uses[CellsFans], 40);
    // Parts unknown: all of it as lighting.
    EXPECT_FLOAT_EQ(steps.at(2, 2, 5).uses[CellsLighting], 80);
    EXPECT_FLOAT_EQ(steps.at(2, 2, 5).uses[CellsFans], 20);
    EXPECT_FLOAT_EQ(steps.at(1, 1, 5).uses[CellsLighting], 0);
    EXPECT_DOUBLE_EQ(steps.cells(), 0);
}

// ---- Closing of the day type ----

TEST_F(ClassEndTest, CoveredCallIsOkAndSilent)
{
    model.OkCalc = false;
    cc.NotCovered = 0;
    CloseDayType(cc);
    EXPECT_TRUE(model.OkCalc);
    EXPECT_FALSE(shown(7478));
}

TEST_F(ClassEndTest, UncoveredCallIsReportedOnce)
{
    model.OkCalc = true;
    cc.NotCovered = 1;
    CloseDayType(cc);
    EXPECT_FALSE(model.OkCalc);
    EXPECT_EQ(rig.prompt.messages().count(QStringLiteral("T7478")), 1);
}

TEST_F(ClassEndTest, ClosingFormsTheAveragesAndTheSolarCellTotal)
{
    cb.Lv_AverageSums(3) = 10;
    cb.Lv_AverageSums(4) = 4;
    cb.Lv_AverageSums(6) = 3;
    FysikalClass& cells = *rig.results.CalcResult.SolCellPart();
    cells.setEne(1, 2);
    cells.setEne(2, 5);
    CloseDayType(cc);
    EXPECT_EQ(cb.Lv_AverageSums(0), 0.0f);  // no case weight: the average is 0
    EXPECT_FLOAT_EQ(cb.Lv_AverageSums(3), 2.5f);
    EXPECT_GT(cb.Lv_AverageSums(6), 1e9f);
    EXPECT_EQ(cells.Ene(0), 7.0f);
}

TEST_F(ClassEndTest, MonthMeansOnlyWithMonthlyClimateHours)
{
    cb.Lv_MonthMeans(1, 0, 5) = 10;
    cb.Lv_MonthMeans(1, 1, 5) = 200;
    CloseDayType(cc);
    EXPECT_EQ(cb.Lv_MonthMeans(1, 1, 5), 200.0f);
    rig.climate.Kv_MonthDataOk = 1;
    CloseDayType(cc);
    EXPECT_EQ(cb.Lv_MonthMeans(1, 1, 5), 20.0f);
}

TEST_F(ClassEndTest, UnitsBilledByTheirTariffAreBilledAtTheEndOfTheDayType)
{
    // 1000 m² of floor: the heat production's W/m² read as the building's kW one to one.
    rig.project.building.Kr_Totalyta = 1000;
    const auto plain = addUnit(5);
    const int plainNr = model.UnitNr;
    const auto billed = addUnit(5);
    const int billedNr = model.UnitNr;
    billed->Price().TaxeSystem = 1;
    // Class 0: 100 + 20 kW bought in both day parts, a daily mean of 120 kW.
    for (int part = 1; part <= 2; ++part) {
        heat.UnitClassBalance(0)(part, 1, 2, billedNr) = 100;
        heat.UnitClassBalance(0)(part, 2, 2, billedNr) = 20;
        heat.UnitClassBalance(0)(part, 1, 2, plainNr) = 500;
        heat.ClimateClassPartTime(part, 0) = 10;
    }
    heat.ClassMonthShare(0, 1, 0) = 1;
    CloseDayType(cc);
    const Taxesystem_Class& bill = billed->Price().Taxa();
    EXPECT_FLOAT_EQ(bill.MaxEffekt_Resultat, 120.0f);
    EXPECT_EQ(bill.EffektKlass_Resultat, 2);
    EXPECT_FLOAT_EQ(bill.Effektavgift_Resultat, 97200.0f);
    // 120 kW over 20 hours in January at the winter fee.
    EXPECT_FLOAT_EQ(bill.EnergiYear_Resultat, 2400.0f);
    EXPECT_NEAR(bill.Totalkostnad_Resultat, 24984.0 + 97200.0 + 0.734 * 2400.0, 0.05);
    EXPECT_EQ(plain->Price().Taxa().Totalkostnad_Resultat, 0.0f);
    EXPECT_TRUE(tables.incompleteReasons.isEmpty());
}

TEST_F(ClassEndTest, UnitFiguresAreKeptForEveryClassUpToTheHighest)
{
    tables.Kv_MinTempClass(0) = 98;
    tables.Kv_MaxTempClass(0) = 100;
    addUnit(5);
    model.setEnergy(1, 2, 3, 1, 5);
    for (int c = 98; c <= 100; ++c)
        for (int use = 1; use <= 3; ++use)
            heat.UnitClassBalance(c)(1, use, 0, 1) = float(c + use);
    KeepUnitEnergies(cc);
    EXPECT_EQ(cb.Lv_UnitEnergyCopy(1, 2, 3, 1), 5.0f);
    for (int c = 98; c <= 100; ++c)
        for (int use = 1; use <= 3; ++use)
            EXPECT_EQ(tables.Lv_UnitCaseStart(1, c, 2 * (use - 1)), float(c + use)) << c << " " << use;
}

TEST_F(ClassEndTest, TariffTableRunsDayPartFastest)
{
    for (int i = 0; i <= 5; ++i)
        rig.project.kr.ElPriceTable(i) = float(i);
    const Array<float, 2> tariff = ElectricityTariff(ctx);
    EXPECT_EQ(tariff(1, 1), 0.0f);
    EXPECT_EQ(tariff(2, 1), 1.0f);
    EXPECT_EQ(tariff(1, 2), 2.0f);
    EXPECT_EQ(tariff(2, 3), 5.0f);
}

// ---- Heat-production diagram ----

class Diagram : public ClassEndTest {
protected:
    void SetUp() override
    {
        rig.project.building.Kr_Totalyta = 1000;  // 1 W/m² is 1 kW
        tables.Kv_MinTempClass(0) = 10;
        tables.Kv_MaxTempClass(0) = 12;
        for (int c = 10; c <= 12; ++c)
            tables.Kv_UseHours(1, c) = 1;
        addUnit(5);
    }
    const HeatProductionDiagramData& D = cb.heatDiagram;
    static int count(const std::vector<DiagramLine>& lines, std::int32_t colour)
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const DiagramLine& l) { return l.colour == colour; }));
    }
};

TEST_F(Diagram, OffDiagramIsHiddenButScaled)
{
    heat.UnitClassBalance(10)(1, 1, 0, 1) = 3;
    heat.UnitClassBalance(10)(1, 2, 0, 1) = 2;
    heat.UnitClassBalance(11)(1, 1, 0, 1) = 4;
    heat.UnitClassBalance(11)(1, 3, 3, 1) = 3.5f;
    HeatProductionDiagram(cc);
    EXPECT_FALSE(D.visible);
    EXPECT_FLOAT_EQ(D.Ymax, 5.0f);
    EXPECT_FLOAT_EQ(D.Smax, 3.5f);
    EXPECT_TRUE(D.grid.empty());
    EXPECT_TRUE(D.curves.empty());
}

TEST_F(Diagram, UnitWithoutPowerInNeighbouringClassesDrawsNoSegment)
{
    rig.keep.Pv_ShowPrimHeatTemp = 1;
    for (int c = 10; c <= 12; ++c)
        heat.UnitClassBalance(c)(1, 2, 0, 1) = 1;  // the second use only
    HeatProductionDiagram(cc);
    EXPECT_TRUE(D.visible);
    EXPECT_EQ(count(D.curves, 0x0000FF), 0);  // first use: red
    EXPECT_EQ(count(D.curves, 0xFF0000), 3);  // second use: blue
    EXPECT_EQ(D.curves.back().x2, 3.0f);      // the accumulated day-part hours
}

TEST_F(Diagram, NoPowerGivesTheZeroLineOnly)
{
    rig.keep.Pv_ShowPrimHeatTemp = 1;
    HeatProductionDiagram(cc);
    EXPECT_EQ(D.Ymax, 0.0f);
    for (const DiagramLine& l : D.grid) {
        if (l.y1 == l.y2) {
            EXPECT_EQ(l.y1, 0.0f);
        }
    }
    EXPECT_FALSE(D.grid.empty());
    EXPECT_TRUE(D.curves.empty());
}

// ---- The floor area between the case powers and the heat production ----

// One case (0 °C outdoors, 100 hours) with a heating coil, a reheat coil and room heat, in buildings of
// 600 and 2400 m²: the powers and energies stay per m² of floor, the demand handed over is the
// building's kW, and the heat production takes it back per m².
class FloorAreaChain : public CaseStageTest {
protected:
    static constexpr double k = 1.2156;  // l/s per m² × K → W/m²
    void SetUp() override
    {
        CaseStageTest::SetUp();
        hvac().Kr_Systemval(u) = 1;
        hvac().Kr_LowLimit(u) = 14;
        T().Lv_AirFlowCase(u, 1, t) = 2;
        // Heating coil: 15 -> 18 °C, and the intake air 12 °C lifted to the 14 °C low limit.
        T().Lv_SupplyTemp2(u, 1, t) = 15;
        T().Lv_SupplyTemp3(u, 1, t) = 18;
        T().Lv_IntakeAirTemp(u, 1, t) = 12;
        T().hvac.Lv_TempAfterHX(u, 1, t) = 16;
        // Reheat 18 -> 20 °C for a room at its lowest temperature plus 1 K.
        T().Lv_SupplyAirTemp(u, 1, t) = 18;
        T().caseBalance.Lv_ReheatTemp(u, 1, t) = 20;
        T().Lv_InDoorTemp_Min(u, t, 1) = 20;
        T().Lv_InDoorTempCase(u, 1, t) = 21;
        // Room heat: balance temperature 12 °C, loss factor 2 W/(m²·K).
        T().Lv_BalansTemp(u, 0, t) = 12;
        T().Lv_LossFactor(0, t) = 2;
    }
};

TEST_F(FloorAreaChain, TheDemandIsTheBuildingsKWAndTheHeatProductionTakesItPerSquareMetre)
{
    // By hand, per m² of floor.
    const double coilW = (3 + 2) * 2 * k;  // 12.156 W/m²
    const double reheatW = 2 * 2 * k;      // 4.8624 W/m²
    const double roomW = 12 * 2;           // 24 W/m²
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        rig.project.building.Kr_Totalyta = area;
        R().HeatBatt()->setEne(1, 0);
        R().SecHeat()->setEne(1, 0);
        R().BuildingHeat()->setEne(1, 0);
        cc.HeatDemandKW.fill(0);
        HeatingCoil(cc);
        RoomPeakAndReheat(cc);
        RoomNeed(cc);
        // Powers and energies per m² of floor, whatever the area.
        EXPECT_NEAR(T().Lv_CoilPower(1, t).HeatBatt, coilW, 1e-4);
        EXPECT_NEAR(T().Lv_CoilPower(1, t).SecHeat, reheatW, 1e-4);
        EXPECT_NEAR(T().Lv_CoilPower(1, t).BuildingHeat, roomW, 1e-4);
        EXPECT_NEAR(R().HeatBatt()->Ene(1), 100 * coilW, 1e-2);  // Wh/m²
        EXPECT_NEAR(R().SecHeat()->Ene(1), 100 * reheatW, 1e-2);
        EXPECT_NEAR(R().BuildingHeat()->Ene(1), 100 * roomW, 1e-2);
        // The demand handed to the heat production: kW for the building.
        EXPECT_NEAR(cc.HeatDemandKW(1, 2), coilW * area / 1000, 1e-4);
        EXPECT_NEAR(cc.HeatDemandKW(1, 1), (reheatW + roomW) * area / 1000, 1e-4);
        // Without production units the production takes the demand per m² and leaves it all uncovered,
        // which comes back as the building's kW.
        cc.Unmet = 0;
        cc.NotCovered = 0;
        ClassEnd(cc);
        EXPECT_NEAR(cc.HandOverPower(1, 2), coilW, 1e-4);
        EXPECT_NEAR(cc.HandOverPower(1, 1), reheatW + roomW, 1e-4);
        EXPECT_NEAR(cc.Unmet, (coilW + reheatW + roomW) * area / 1000, 1e-3);
        EXPECT_EQ(cc.NotCovered, 1);
    }
}

TEST_F(Diagram, TheScaleIsTheBuildingsKW)
{
    rig.keep.Pv_ShowPrimHeatTemp = 2;
    heat.UnitClassBalance(10)(1, 1, 0, 1) = 10;  // W/m²
    heat.UnitClassBalance(11)(1, 1, 0, 1) = 20;
    for (const float area : {600.0f, 2400.0f}) {
        rig.project.building.Kr_Totalyta = area;
        HeatProductionDiagram(cc);
        EXPECT_FLOAT_EQ(D.Ymax, 20 * area / 1000) << area;  // 12 and 48 kW
        EXPECT_FLOAT_EQ(D.top, D.Ymax + 2) << area;
    }
}

}  // namespace
}  // namespace kr7::casebalance
