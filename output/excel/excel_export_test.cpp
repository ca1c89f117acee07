#include "output/excel/excel_export.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "output/excel/excel_message_texts.h"
#include "model/heatproduction/heat_model_fixture.h"
#include "model/regulation/bbr24_class.h"
#include "model/results/resultat.h"
#include "output/office/workbook.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

class ExcelExportTest : public ::testing::Test {
protected:
    ExcelExportTest()
        : texts_({{480, QStringLiteral("Natt")},
                  {481, QStringLiteral("Dag")},
                  {2871, QStringLiteral("Energibehov")},
                  {2875, QStringLiteral("Effektbehov")},
                  {2876, QStringLiteral("Max")},
                  {2893, QStringLiteral("Ej sparat")},
                  {2913, QStringLiteral("Projekt: ")},
                  {2914, QStringLiteral("Ändrad: ")},
                  {ExcelExportStoppedText, QStringLiteral("EXPORT AVBRÖTS!")}})
    {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        src_.texts = &texts_;
        src_.result = &result_;
        src_.totalArea = 600;
        src_.projectPath = QStringLiteral("/proj/Hus.kr7");
        src_.changeStamp = 261218101500;
        src_.bbr = &bbr_;
        src_.combined = [this](int u, int c, int p, int k) { return combined_(u, c, p, k); };
        src_.averageU = [] { return 0.4; };
        // Radiator heat: 50000 Wh/m² over the year, 30000 by day and 20000 by night.
        result_.HeatRad()->setEne(0, 50000);
        result_.HeatRad()->setEne(1, 30000);
        result_.HeatRad()->setEne(2, 20000);
        result_.HeatRad()->setMaxeff(0, 25);
    }
    ~ExcelExportTest() override { QLocale::setDefault(QLocale::c()); }

    // Only group k (0..5) with only item i of it chosen.
    static void only(ExcelResults_Class& s, int k, int i)
    {
        for (int g = 0; g < 6; ++g)
            s.setTopOrder(g, g == k ? 1 : 0);
        for (int j = 0; j <= 25; ++j)
            s.setSub(k + 1, j, j == i ? 1 : 0);
    }

    testing::MapTexts texts_;
    ResultatClass result_;
    BBR24_Class bbr_;
    std::function<float(int, int, int, int)> combined_ = [](int, int, int, int) { return 0.0f; };
    ExcelExportSources src_;
    ScriptedPrompt prompt_;
};

TEST_F(ExcelExportTest, AResetSelectionWritesItsFirstRunWithNamesValuesAndUnits)
{
    ExcelResults_Class s;
    EXPECT_EQ(CountCols(s, 1), 5);
    EXPECT_EQ(CountCols(s, 6), 3);
    GridCells grid;
    Export(s, src_, grid, prompt_, 4, 1);
    EXPECT_EQ(s.NextFreeColumn, 6);
    EXPECT_EQ(grid.text(4, 1), QStringLiteral("Projekt: "));
    EXPECT_EQ(grid.text(4, 2), QStringLiteral("/proj/Hus.kr7"));
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("Ändrad: "));
    EXPECT_EQ(grid.text(5, 2), QStringLiteral("261218101500"));
    const QStringList header{QStringLiteral("Energibehov"), QStringLiteral("Dag"), QStringLiteral("Natt"),
                             QStringLiteral("Sum")};
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(grid.text(6, c), header[c - 1]);
    EXPECT_EQ(grid.text(7, 1), QStringLiteral("Radiatorvärmne"));
    EXPECT_EQ(grid.text(7, 2), QStringLiteral("30,00"));
    EXPECT_EQ(grid.text(7, 3), QStringLiteral("20,00"));
    EXPECT_EQ(grid.text(7, 4), QStringLiteral("50,00"));
    EXPECT_EQ(grid.text(7, 5), QStringLiteral("[kWh/m²,år]"));
    // 20 energy rows, then the power group's header and its rows in W/m².
    EXPECT_EQ(grid.text(26, 1), QStringLiteral("Solvärme genom fönster"));
    EXPECT_EQ(grid.text(27, 1), QStringLiteral("Effektbehov"));
    EXPECT_EQ(grid.text(27, 4), QStringLiteral("Max"));
    EXPECT_EQ(grid.text(28, 4), QStringLiteral("25,00"));
    EXPECT_EQ(grid.text(28, 5), QStringLiteral("[W/m²]"));
    EXPECT_TRUE(prompt_.shown().empty());

    // A second run from column 6 takes three columns and writes neither names nor units.
    GridCells second;
    Export(s, src_, second, prompt_, 4, 6);
    EXPECT_EQ(s.NextFreeColumn, 9);
    EXPECT_EQ(second.text(4, 6), QStringLiteral("/proj/Hus.kr7"));
    EXPECT_EQ(second.text(7, 8), QStringLiteral("50,00"));
    // Left of its own columns it writes only the group headers, which stand in fixed columns.
    const QStringList headers{QStringLiteral("Energibehov"), QStringLiteral("Effektbehov"), QStringLiteral("Köpt energi"),
                              QStringLiteral("Förluster"),   QStringLiteral("Specifik energi"),
                              QStringLiteral("Byggnadsparametrar"), QStringLiteral("Dag"), QStringLiteral("Natt"),
                              QStringLiteral("Sum"),         QStringLiteral("Max"), QStringLiteral("Byggnaden")};
    for (const auto& [where, text] : second.cells())
        EXPECT_TRUE(where.second >= 6 || headers.contains(text)) << where.first << ',' << where.second;
}

TEST_F(ExcelExportTest, TotalsAreTheBuildingsWithOneDecimalAndPerSquareMetreWithTwo)
{
    ExcelResults_Class s;
    only(s, 0, 0);
    s.DayAndNightValue = 0;
    GridCells perM2;
    Export(s, src_, perM2, prompt_, 4, 1);
    EXPECT_EQ(perM2.text(7, 2), QStringLiteral("50,00"));
    s.TotalOrPerM2 = 0;
    GridCells totals;
    Export(s, src_, totals, prompt_, 4, 1);
    EXPECT_EQ(totals.text(7, 2), QStringLiteral("30000,0"));
    EXPECT_EQ(totals.text(7, 3), QStringLiteral("[kWh/år]"));

    // In a sheet the value is a number cell with its format.
    office::Sheet sheet;
    SheetCells cells(sheet);
    Export(s, src_, cells, prompt_, 4, 1);
    EXPECT_EQ(sheet.value(7, 2).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(sheet.value(7, 2).toDouble(), 30000.0);
    EXPECT_EQ(sheet.style(7, 2).numberFormat, QStringLiteral("0.0"));
    EXPECT_EQ(sheet.value(5, 2).toDouble(), 261218101500.0);
    EXPECT_EQ(sheet.style(5, 2).numberFormat, QStringLiteral("0"));
}

// A figure is a Single: the sheet holds its own digits, not the noise of widening it to 64 bits.
TEST_F(ExcelExportTest, AFigureIsWrittenWithTheDigitsOfItsSingle)
{
    ExcelResults_Class s;
    only(s, 0, 0);
    s.DayAndNightValue = 0;
    const struct {
        float ene;
        double perM2;
    } cases[] = {{20244.816f, 20.244816}, {20240.0f, 20.24}, {0.1f, 0.0001}};
    for (const auto& c : cases) {
        result_.HeatRad()->setEne(0, c.ene);
        office::Sheet sheet;
        SheetCells cells(sheet);
        Export(s, src_, cells, prompt_, 4, 1);
        EXPECT_EQ(sheet.value(7, 2).toDouble(), c.perM2) << c.ene;
    }
}

TEST_F(ExcelExportTest, GroupsComeInTheirOrderAndItemsInTheirs)
{
    ExcelResults_Class s;
    const std::int16_t orders[] = {3, 0, 1, 1, 0, 200};
    for (int k = 0; k < 6; ++k)
        s.setTopOrder(k, orders[k]);
    s.AddDescription = 1;
    s.DayAndNightValue = 0;
    for (int k = 0; k <= 25; ++k)
        for (int g = 1; g <= 6; ++g)
            s.setSub(g, k, 0);
    s.setSub(1, 0, 3);  // radiator heat third
    s.setSub(1, 1, 1);  // ventilation heat first
    s.setSub(1, 2, 2);
    s.setSub(1, 4, 2);  // equal to item 2: after it
    s.setSub(1, 5, 100);
    s.setSub(1, 6, -1);
    s.setSub(3, 0, 1);
    s.setSub(4, 10, 1);
    GridCells grid;
    Export(s, src_, grid, prompt_, 4, 1);
    const QStringList expected{QStringLiteral("Köpt energi"),       QStringLiteral("Prod.Radiatorvärme"),
                               QStringLiteral("Förluster"),         QStringLiteral("Transmission"),
                               QStringLiteral("Energibehov"),       QStringLiteral("Ventilationsvärme"),
                               QStringLiteral("Varmvattenvärme"),   QStringLiteral("Värme Totalt"),
                               QStringLiteral("Radiatorvärmne")};
    for (int r = 0; r < expected.size(); ++r)
        EXPECT_EQ(grid.text(6 + r, r % 2 == 0 && r <= 4 ? 2 : 1), expected[r]) << r;
    EXPECT_TRUE(grid.text(6 + int(expected.size()), 1).isEmpty());
    // The row count takes every group and item whose number is above 0, 100 and more too.
    EXPECT_EQ(CountRows(s), 1 + 4 + 5 + 1 + 1);
}

TEST_F(ExcelExportTest, LossSharesAreWrittenAsThePercentagesComputed)
{
    for (int p = 0; p < 3; ++p) {
        result_.Transmission(1, 0)->setEne(p, 120);
        result_.OfriVent(1)->setEne(p, 20);
        result_.Vent(1)->setEne(p, 40);
        result_.HeatWaterWaist()->setEne(p, 20);
    }
    result_.Transmission(1, 0)->setEne(1, 30);  // the day part has a reference of its own: 30/110
    ExcelResults_Class s;
    only(s, 3, 10);
    s.setSub(4, 11, 2);
    s.HeatBalance_Option = 1;
    for (int perM2 : {1, 0}) {
        s.TotalOrPerM2 = std::int16_t(perM2);
        GridCells grid;
        Export(s, src_, grid, prompt_, 4, 1);
        EXPECT_EQ(grid.text(6, 1), QStringLiteral("Förluster"));
        EXPECT_EQ(grid.text(7, 1), QStringLiteral("Transmission"));
        EXPECT_EQ(grid.text(7, 4), QStringLiteral("60,00"));
        EXPECT_EQ(grid.text(7, 2), QStringLiteral("27,27"));
        EXPECT_EQ(grid.text(7, 5), QStringLiteral("[%]"));
        EXPECT_EQ(grid.text(8, 1), QStringLiteral("Luftläckage"));
        EXPECT_EQ(grid.text(8, 4), QStringLiteral("10,00"));
    }
    // As energies, like the other groups.
    s.HeatBalance_Option = 0;
    s.TotalOrPerM2 = 1;
    GridCells energies;
    Export(s, src_, energies, prompt_, 4, 1);
    EXPECT_EQ(energies.text(7, 4), QStringLiteral("0,12"));
    EXPECT_EQ(energies.text(7, 5), QStringLiteral("[kWh/m²,år]"));
}

TEST_F(ExcelExportTest, AFloorAreaOfZeroWritesZeroAndGoesOn)
{
    // The combined table holds Wh per m² of floor, like the energy group.
    combined_ = [](int u, int c, int p, int k) { return u == 0 && c == 1 && p == 0 && k == 2 ? 6000.0f : 0.0f; };
    ExcelResults_Class s;
    only(s, 2, 0);
    s.DayAndNightValue = 0;
    GridCells grid;
    Export(s, src_, grid, prompt_, 4, 1);
    EXPECT_EQ(grid.text(7, 2), QStringLiteral("6,00"));  // 6000 Wh/m²
    src_.totalArea = 0;
    GridCells none;
    Export(s, src_, none, prompt_, 4, 1);
    EXPECT_EQ(none.text(7, 1), QStringLiteral("Prod.Radiatorvärme"));
    EXPECT_EQ(none.text(7, 2), QStringLiteral("6,00"));  // per m², whatever the area
    EXPECT_EQ(none.text(7, 3), QStringLiteral("[kWh/m²,år]"));
    s.TotalOrPerM2 = 0;
    GridCells noBuilding;
    Export(s, src_, noBuilding, prompt_, 4, 1);
    EXPECT_EQ(noBuilding.text(7, 2), QStringLiteral("0,0"));  // no floor, no building's kWh
}

TEST_F(ExcelExportTest, EveryGroupGivesTheSameFigurePerM2AndTheBuildingsFigureByItsFloorArea)
{
    // The heat model's bought heat, a result energy and power, a regulation figure and the installed
    // power: per m² they stay, for the building they follow the floor area.
    combined_ = [](int u, int c, int p, int k) { return u == 0 && c == 0 && p == 0 && k == 3 ? 48490.0f : 0.0f; };
    bbr_.SpecifikEnergi = 94.7f;
    bbr_.MaxInstEffekt = 14.0f;
    struct Row {
        int group, item;
        const char* name;
        const char* perM2;
        const char* unitPerM2;
        double building;  // kWh or kW of the building per m² of floor (0 for a power of the building)
        const char* unitBuilding;
    };
    const Row rows[] = {
        {2, 7, "Köpt.Värme totalt", "48,49", "[kWh/m²,år]", 48.49, "[kWh/år]"},
        {0, 0, "Radiatorvärmne", "50,00", "[kWh/m²,år]", 50.0, "[kWh/år]"},
        {1, 0, "Radiatorvärmne", "25,00", "[W/m²]", 0.025, "[kW]"},
        {4, 14, "Specifik energianv.", "94,70", "[kWh/m²,år]", 94.7, "[kWh/år]"},
        {4, 15, "Max installerad effekt", "14,00", "[kW]", 0, "[kW]"},
    };
    for (float area : {600.0f, 1000.0f, 2400.0f})
        for (const Row& r : rows) {
            src_.totalArea = area;
            ExcelResults_Class s;
            only(s, r.group, r.item);
            s.DayAndNightValue = 0;
            for (int perM2 : {1, 0}) {
                s.TotalOrPerM2 = std::int16_t(perM2);
                GridCells grid;
                Export(s, src_, grid, prompt_, 4, 1);
                const QString where = QStringLiteral("%1 m², %2").arg(area).arg(QString::fromUtf8(r.name));
                EXPECT_EQ(grid.text(7, 1), QString::fromUtf8(r.name)) << where.toStdString();
                if (perM2) {
                    EXPECT_EQ(grid.text(7, 2), QString::fromUtf8(r.perM2)) << where.toStdString();
                    EXPECT_EQ(grid.text(7, 3), QString::fromUtf8(r.unitPerM2)) << where.toStdString();
                } else {
                    const double expected = r.building > 0 ? r.building * area : 14.0;
                    EXPECT_NEAR(QLocale().toDouble(grid.text(7, 2)), expected, 0.051) << where.toStdString();
                    EXPECT_EQ(grid.text(7, 3), QString::fromUtf8(r.unitBuilding)) << where.toStdString();
                }
            }
        }
}

// The heat-production rows from a real heat supply: solar collectors (heater 10) first, a boiler
// behind them. Radiators need 5 W/m² in the day part of a class that lasts 10 hours: 50 Wh/m² in all.
// The collectors deliver 1 W/m² (10 Wh/m²) and the boiler the other 40 Wh/m², buying 40 / 0.9.
class ExcelExportHeatSupplyTest : public ExcelExportTest {
protected:
    ExcelExportHeatSupplyTest()
    {
        auto sun = testing::collector();
        sun->Heater_Nr = 10;
        model_.UnitNr = 2;
        model_.NrOfUnits = 2;
        model_.setUnit(1, sun);
        model_.setUnit(2, testing::boiler());
        testing::radiationFor(tables_, 1.0f);
        tables_.ClassPartTime(1, 0) = 10;
        tables_.ClassPartTime(2, 0) = 14;
        tables_.ClassPartTime(0, 0) = 24;
        tables_.ClassMonthShare(0, 1, 0) = 1.0f;
        model_.ClearEnergy();
        Array<float, 2> need = testing::caseTable({{{5, 0, 0}, {0, 0, 0}}});
        float rest = -1.0f, ack = 0.0f;
        model_.AddEnergy(need, testing::caseTable(), 0, rest, ack, 0, 0, 0, 1.0f, tables_);
        model_.SumEnergy();
        model_.set_Combined();
        src_.combined = [this](int u, int c, int p, int k) { return model_.Combined(u, c, p, k); };
    }

    // The whole-year cell of group k's item i for the building (totals) at this floor area.
    double building(int k, int i, float area)
    {
        src_.totalArea = area;
        ExcelResults_Class s;
        only(s, k, i);
        s.DayAndNightValue = 0;
        s.TotalOrPerM2 = 0;
        GridCells grid;
        Export(s, src_, grid, prompt_, 4, 1);
        EXPECT_EQ(grid.text(7, 3), QStringLiteral("[kWh/år]"));
        return QLocale().toDouble(grid.text(7, 2));
    }

    Primärenergi model_;
    HeatClassTables tables_;
};

TEST_F(ExcelExportHeatSupplyTest, TheSolarCollectorRowIsTheHeatTheCollectorsDelivered)
{
    // What the collectors were asked for is the whole demand that reached them, whatever their size;
    // what they delivered is their own share.
    ASSERT_FLOAT_EQ(model_.Combined(10, 0, 0, 1), 50.0f);
    ASSERT_FLOAT_EQ(model_.Combined(10, 0, 0, 2), 10.0f);
    ExcelResults_Class s;
    only(s, 0, 3);
    GridCells perM2;
    Export(s, src_, perM2, prompt_, 4, 1);
    EXPECT_EQ(perM2.text(7, 1), QStringLiteral("Solfångarvärme"));
    EXPECT_EQ(perM2.text(7, 2), QStringLiteral("0,01"));  // day part: 10 Wh/m²
    EXPECT_EQ(perM2.text(7, 3), QStringLiteral("0,00"));  // nothing by night
    EXPECT_EQ(perM2.text(7, 4), QStringLiteral("0,01"));
    // The building's kWh: 10 Wh/m² x floor area / 1000.
    for (float area : {600.0f, 2400.0f})
        EXPECT_DOUBLE_EQ(building(0, 3, area), 10.0 * area / 1000.0) << area;
}

TEST_F(ExcelExportHeatSupplyTest, ProducedAndBoughtHeatFollowTheFloorAreaOnlyForTheBuilding)
{
    struct Row {
        int item;
        const char* name;
        double whPerM2;  // the year's figure by hand, Wh per m² of floor
    } rows[] = {
        {0, "Prod.Radiatorvärme", 50.0},      {3, "Prod.Värme totalt", 50.0},
        {4, "Köpt.Radiatorvärme", 40 / 0.9},  {7, "Köpt.Värme totalt", 40 / 0.9},
        {16, "Prod.Radiatorvärme-Solfångare", 10.0}, {19, "Prod.Värme-Solfångare totalt", 10.0},
        {11, "Prod.Värme-El totalt", 0.0},
    };
    for (const Row& r : rows) {
        ExcelResults_Class s;
        only(s, 2, r.item);
        s.DayAndNightValue = 0;
        GridCells perM2;
        Export(s, src_, perM2, prompt_, 4, 1);
        EXPECT_EQ(perM2.text(7, 1), QString::fromUtf8(r.name));
        EXPECT_EQ(perM2.text(7, 2), QLocale().toString(r.whPerM2 / 1000.0, 'f', 2)) << r.name;
        for (float area : {600.0f, 2400.0f})
            EXPECT_NEAR(building(2, r.item, area), r.whPerM2 * area / 1000.0, 0.05) << r.name << ' ' << area;
    }
}

TEST_F(ExcelExportTest, EachLossRowSumsItsOwnTransmissionParts)
{
    // Part k of the transmission loses 1000 (k + 1) Wh/m² over the year, the roof windows (23) more
    // than the whole roof (24); air leakage 2000, ventilation 3000, waste water 4000 Wh/m².
    for (int k = 0; k <= 24; ++k)
        result_.Transmission(1, std::int16_t(k))->setEne(0, 1000.0f * float(k + 1));
    result_.Transmission(1, 23)->setEne(0, 30000);
    result_.OfriVent(1)->setEne(0, 2000);
    result_.Vent(1)->setEne(0, 3000);
    result_.HeatWaterWaist()->setEne(0, 4000);
    const auto T = [](int k) { return k == 23 ? 30.0 : double(k + 1); };  // kWh/m²
    const double rows[14] = {T(2) + T(7) + T(12), T(3) + T(8) + T(13), T(4) + T(9) + T(14), T(5) + T(10) + T(15),
                             T(6),                T(11) + T(23),       T(6) + T(11),        T(24) - T(23),
                             T(24),               T(1),                T(0),                2, 3, 4};
    ExcelResults_Class s;
    only(s, 3, 0);
    for (int k = 0; k < 14; ++k)
        s.setSub(4, k, std::int16_t(k + 1));
    s.DayAndNightValue = 0;
    for (float area : {600.0f, 2400.0f})
        for (int perM2 : {1, 0}) {
            src_.totalArea = area;
            s.TotalOrPerM2 = std::int16_t(perM2);
            GridCells grid;
            Export(s, src_, grid, prompt_, 4, 1);
            for (int k = 0; k < 14; ++k) {
                const double hand = perM2 ? rows[k] : rows[k] * area;
                // As the grid shows a number: the Swedish decimal comma, a plain minus, no grouping.
                const QString shown = QString::number(hand, 'f', perM2 ? 2 : 1).replace(u'.', u',');
                EXPECT_EQ(grid.text(7 + k, 2), shown) << k << ' ' << area;
            }
        }
    EXPECT_LT(rows[7], 0);  // the roof without its windows is negative, and written so
}

TEST_F(ExcelExportTest, LandscapeSwapsRowsAndColumns)
{
    ExcelResults_Class s;
    s.Orientation = QStringLiteral("Landscape");
    GridCells grid;
    Export(s, src_, grid, prompt_, 4, 1);
    EXPECT_EQ(grid.text(2, 7), QStringLiteral("30,00"));
    EXPECT_EQ(grid.text(1, 7), QStringLiteral("Radiatorvärmne"));
    EXPECT_EQ(s.NextFreeColumn, 1 + CountRows(s));
}

TEST_F(ExcelExportTest, AnItemWithoutARowAsksAndCancelEndsTheRunAfterItsGroup)
{
    ExcelResults_Class s;
    s.setSub(3, -1, 21);
    s.setSub(3, 20, 1);  // no row of its own
    prompt_.answer(Answer::Cancel);
    GridCells grid;
    Export(s, src_, grid, prompt_, 4, 1);
    ASSERT_EQ(prompt_.shown().size(), 2u);
    EXPECT_EQ(prompt_.shown()[0].text,
              QStringLiteral("Can't set order(0) in Class ExcelResults_Class:ExportGroupBoughtEnergy with index 20"));
    EXPECT_EQ(prompt_.shown()[1].text, QStringLiteral("EXPORT AVBRÖTS!"));
    // Energy, power and the bought-energy group are written, the losses are not.
    bool losses = false;
    for (const auto& [where, text] : grid.cells())
        losses = losses || text == QStringLiteral("Förluster");
    EXPECT_FALSE(losses);
    EXPECT_TRUE(s.Break_Local);
}

TEST_F(ExcelExportTest, SpecificEnergyAndBuildingParameterRows)
{
    bbr_.SpecifikEnergi = 85.5f;
    ExcelResults_Class s;
    only(s, 4, 14);
    GridCells grid;
    Export(s, src_, grid, prompt_, 4, 1);
    EXPECT_EQ(grid.text(7, 1), QStringLiteral("Specifik energianv."));
    EXPECT_TRUE(grid.text(7, 2).isEmpty());
    EXPECT_TRUE(grid.text(7, 3).isEmpty());
    EXPECT_EQ(grid.text(7, 4), QStringLiteral("85,50"));

    only(s, 5, 0);
    s.setSub(6, 1, 2);
    GridCells building;
    Export(s, src_, building, prompt_, 4, 1);
    EXPECT_EQ(building.text(7, 1), QStringLiteral("Um"));
    EXPECT_EQ(building.text(7, 4), QStringLiteral("0,400"));
    EXPECT_EQ(building.text(7, 5), QStringLiteral("[W/m²,°C]"));
    EXPECT_TRUE(building.text(8, 1).isEmpty());
    src_.averageU = [] { return -1.0; };
    GridCells noArea;
    Export(s, src_, noArea, prompt_, 4, 1);
    EXPECT_EQ(noArea.text(7, 4), QStringLiteral("-1,000"));
}

}  // namespace
}  // namespace kr7
