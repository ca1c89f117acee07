#include "model/results/bar_chart_data.h"

#include "model/results/result_set_store.h"

#include "core/settings/program_settings.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_texts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct Bars : ::testing::Test {
    QTemporaryDir dir;
    ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
    kr7::testing::MapTexts texts;
    ResultSetStore store;

    // Keys of one set: powers 1..5, factor 6, energies 7..11, extra 13/14, solar cells 15.
    void set(int slot, float factor, float cool)
    {
        const float k[] = {0, 10, cool, 30, 4, 5, factor, 1000, cool * 100, 3000, 400, 500, 0, 2, 200, 50};
        for (int key = 1; key <= 15; ++key)
            store.SetStoredData(slot, key, k[key]);
    }
    BarChartSource source() { return {store, settings, texts, 600.0f}; }
};

}  // namespace

TEST_F(Bars, CoolingFactorSplitsCoolingIntoElectricityOrDistrictCooling)
{
    settings.StaplesPropNrOfCol = 3;
    settings.StaplesPropCool = false;
    set(1, 1.0f, 20.0f);   // district cooling
    set(2, 2.5f, 20.0f);   // cooling machines
    set(3, 0.0f, 20.0f);   // no cooling electricity
    store.SetStaplename(1, QStringLiteral("A"));
    const BarChartMatrix e = EnergyBars(source(), 0);  // Wh/m²
    ASSERT_EQ(e.values.size(), 3u);
    ASSERT_EQ(e.seriesLabels.size(), 7);
    EXPECT_EQ(e.values[0][0], 0.0);
    EXPECT_EQ(e.values[0][6], 2000.0);
    EXPECT_EQ(e.values[1][0], 800.0);
    EXPECT_EQ(e.values[1][6], 0.0);
    EXPECT_EQ(e.values[2][0], 0.0);
    EXPECT_EQ(e.values[2][6], 0.0);
    // Remaining electricity: total - cooling el. - auxiliary - extra - lighting + solar cells.
    EXPECT_EQ(e.values[1][1], 3000.0 - 800 - 400 - 200 - 500 + 50);
    EXPECT_TRUE(e.showCool);  // set 1 buys cooling, whatever the settings say
    EXPECT_EQ(e.rowLabels, (QStringList{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("x")}));
    EXPECT_EQ(e.rowNamed, (std::vector<bool>{true, false, false}));

    // The power chart has no solar-cell term; no set buys cooling there after set 1 is machines too.
    set(1, 0.0f, 20.0f);
    const BarChartMatrix p = PowerBars(source(), 0);
    EXPECT_EQ(p.values[0][1], 30.0 - 0 - 4 - 2 - 5);
    EXPECT_FALSE(p.showCool);
}

// The power bars' remaining electricity is what the total electric power leaves of the parts' own largest
// powers, also for a set that keeps its detailed rows (whose fans' own peak is another figure), so that the
// electric parts of a bar stack up to the total; the copied power figures leave the extra users out. A total
// below its parts' peaks together leaves nothing, not a power below 0.
TEST_F(Bars, TheRemainingElectricPowerIsWhatTheTotalLeavesOfTheParts)
{
    settings.StaplesPropNrOfCol = 2;
    set(1, 2.5f, 20.0f);  // powers: total 30, auxiliary 4, lighting 5, extra 2, cooling 20 by a factor 2.5
    set(2, 0.0f, 0.0f);
    store.SetStoredData(2, 3, 9.0f);                 // a total below its parts' peaks together (4 + 5 + 2)
    store.SetStoredDataMem(11, 1, 3, 30.0f);         // detailed rows kept: the total's and the fans' peaks
    store.SetStoredDataMem(9, 1, 3, 7.0f);
    const BarChartMatrix p = PowerBars(source(), 0);  // W/m²
    EXPECT_DOUBLE_EQ(p.values[0][1], 30.0 - 8.0 - 4 - 2 - 5);
    double electric = 0;
    for (int c = 0; c < 5; ++c)
        electric += p.values[0][std::size_t(c)];
    EXPECT_DOUBLE_EQ(electric, 30.0);
    EXPECT_DOUBLE_EQ(p.values[1][1], 0.0);
    const FigureTables t = CopyFigureTables(source(), QStringLiteral("år"));
    EXPECT_DOUBLE_EQ(t.values[0][11], 30.0 - 8.0 - 4 - 5);
    EXPECT_DOUBLE_EQ(t.values[1][11], 0.0);
    // The energies add up: the copied remainder is the total less the parts, the solar cells' 0.05 kWh/m²
    // (taken off in their own row) added back.
    EXPECT_NEAR(t.values[0][4], 3.0 + 0.05 - 0.8 - 0.4 - 0.5, 1e-5);
    EXPECT_NEAR(t.values[0][3] + t.values[0][4] + t.values[0][5] + t.values[0][6] + t.values[0][FigureTables::SolarCellsRow],
                3.0, 1e-5);
}

TEST_F(Bars, SummaryBarsCostsUnitsAndRounding)
{
    settings.StaplesPropNrOfCol = 1;
    settings.StaplesPropShowInternalElec = 2;
    set(1, 1.0f, 20.0f);
    BarChartMatrix e = EnergyBars(source(), 1);  // kWh/m²
    ASSERT_EQ(e.values[0].size(), 3u);
    // Electricity with the solar cells added back; the unit conversion works in single precision.
    EXPECT_NEAR(e.values[0][0], 3.05, 1e-5);
    EXPECT_DOUBLE_EQ(e.values[0][1], 1.0);
    EXPECT_DOUBLE_EQ(e.values[0][2], 2.0);

    // Costs: whole-building kWh times the prices, whatever unit was asked.
    settings.UseEnergyCost = 1;
    settings.EnergyCostHeat = 2.0f;
    settings.EnergyCostCool = 0.5f;
    e = EnergyBars(source(), 1);
    EXPECT_TRUE(e.costs);
    EXPECT_EQ(e.unitIndex, 5);
    EXPECT_DOUBLE_EQ(e.values[0][1], 600.0 * 2);
    EXPECT_DOUBLE_EQ(e.values[0][2], 1200.0 * 0.5);

    EXPECT_DOUBLE_EQ(FloorSixDecimals(1.23456789), 1.234567);
    EXPECT_DOUBLE_EQ(FloorSixDecimals(-0.0000001), -0.000001);

    settings.StaplesPropNrOfCol = 0;
    EXPECT_TRUE(EnergyBars(source(), 1).values.empty());
}

TEST_F(Bars, CopiedFigureTablesCarryTheirUnits)
{
    settings.StaplesPropNrOfCol = 2;
    set(1, 2.0f, 20.0f);
    set(2, 1.0f, 20.0f);
    store.SetStaplename(2, QStringLiteral("B"));
    const FigureTables t = CopyFigureTables(source(), QStringLiteral("år"));
    EXPECT_EQ(t.setNames, (QStringList{QString(), QStringLiteral("B")}));
    EXPECT_EQ(t.rowNames[0], QStringLiteral("Energy"));
    EXPECT_EQ(t.rowNames[7], QStringLiteral("Power"));
    EXPECT_EQ(t.energyUnit, QStringLiteral("kWh/m²,år"));
    EXPECT_EQ(t.powerUnit, QStringLiteral("W/m²"));
    EXPECT_DOUBLE_EQ(t.values[0][1], 1.0);                       // heating, kWh/m²
    EXPECT_DOUBLE_EQ(t.values[0][3], 1.0);                       // cooling electricity 2000 / 2 Wh
    // The remaining electricity is the building's own use: the solar cells' 0.05 kWh/m² are taken off
    // in their own row.
    EXPECT_NEAR(t.values[0][4], 3.0 + 0.05 - 1.0 - 0.4 - 0.5, 1e-6);
    EXPECT_NEAR(t.values[0][FigureTables::SolarCellsRow], -0.05, 1e-6);
    EXPECT_DOUBLE_EQ(t.values[1][2], 2.0);                       // district cooling of set 2
    EXPECT_DOUBLE_EQ(t.values[1][9], 20.0);                      // district cooling power, W/m²
}

TEST_F(Bars, TheCopiedFiguresTextHasEightHeadedSectionsOfTheShownSets)
{
    settings.StaplesPropNrOfCol = 2;
    settings.StaplesPropESort = 1;
    settings.StaplesPropPSort = 0;
    set(1, 2.0f, 20.0f);
    set(2, 1.0f, 20.0f);
    store.SetStaplename(1, QStringLiteral("A"));
    store.SetStaplename(2, QStringLiteral("B"));
    store.SetStoredDataMem(3, 2, 6, 12345.5f);  // whole-day energy of stored row 3 in set 2, Wh/m²
    store.SetStoredDataMem(3, 2, 1, 2.25f);     // day-part power, W/m²
    const QStringList lines = FiguresCopyText(source(), QStringLiteral("år"), QLocale(QLocale::Swedish)).split(u'\n');
    // Rows end in a line feed, which a spreadsheet paste takes as a new row; no carriage return is left.
    EXPECT_FALSE(lines.join(QString()).contains(u'\r'));
    // Heading, names, rows: 6 + 6 figure rows and the solar cells' energy row (the sets have cells), 6
    // sections of the 18 stored rows from the radiators on, with a line before row 16.
    EXPECT_EQ(lines.size(), 2 * (2 + 6) + 1 + 6 * (2 + 18 + 1) + 1);
    EXPECT_EQ(lines.last(), QString());
    const int headings[8] = {2786, 7023, 7075, 7078, 7076, 7079, 7077, 7080};
    int at = 0;
    for (int section = 0; section < 8; ++section) {
        EXPECT_EQ(lines[at], QStringLiteral("<%1>").arg(headings[section])) << section;
        EXPECT_EQ(lines[at + 1], QStringLiteral("\tA\tB"));
        at += section == 0 ? 9 : section == 1 ? 8 : 21;
    }
    // Each row: the caption, two values and the unit; heating energy of set 1 is 1 kWh/m².
    EXPECT_EQ(lines[2], QStringLiteral("<7016>\t1\t1\tkWh/m²,år"));
    const int wholeDay = 17;  // section 3 starts after the two figure sections
    EXPECT_EQ(lines[wholeDay + 2 + 3].split(u'\t'), (QStringList{QString(), QStringLiteral("0"), QStringLiteral("12,3455"), QStringLiteral("kWh/m²,år")}));
    EXPECT_EQ(lines[wholeDay + 2 + 16], QStringLiteral("<7081>"));
    const int dayPower = 17 + 3 * 21;
    EXPECT_EQ(lines[dayPower + 2 + 3].split(u'\t')[2], QStringLiteral("2,25"));
}

// With solar cells the copied electricity rows are the building's own use and the cells' row takes off
// what they make: the rows add up to the electricity total, which is net of the cells, and the remainder
// (fans and extra users) never goes below nothing, however much the cells make. Summary figures the same.
TEST_F(Bars, TheCopiedElectricityRowsAndTheSolarCellsRowAddUpToTheTotal)
{
    settings.StaplesPropNrOfCol = 1;
    settings.StaplesPropESort = 1;  // kWh/m²
    // Wh/m²: cooling 2000 at factor 2, auxiliary 400, lighting 500, fans 300, extra 200, cells 2500 (more
    // than the fans and extra users use): the total is 1000 + 400 + 500 + 300 + 200 - 2500 = -100.
    const float keys[] = {0, 10, 20, 30, 4, 5, 2.0f, 1000, 2000, -100, 400, 500, 0, 2, 200, 2500};
    for (int key = 1; key <= 15; ++key)
        store.SetStoredData(1, key, keys[key]);
    // The stored rows of the whole day, Wh/m²: chillers 1000, lighting 500, equipment 400, fans 300,
    // extra 200, the total -100, the cells 2500.
    const float stored[] = {0, 0, 0, 0, 0, 0, 1000, 500, 400, 300, 200, -100};
    for (int row = 0; row <= 11; ++row)
        store.SetStoredDataMem(row, 1, 6, stored[row]);
    store.SetStoredDataMem(40, 1, 6, 2500);
    for (const int detailed : {1, 0}) {
        SCOPED_TRACE(detailed);
        settings.StaplesPropShowInternalElec = detailed;
        const FigureTables t = CopyFigureTables(source(), QStringLiteral("år"));
        ASSERT_TRUE(t.solarCells);
        EXPECT_EQ(t.rowNames[FigureTables::SolarCellsRow], QStringLiteral("<2538>"));
        const std::vector<double>& v = t.values[0];
        EXPECT_NEAR(v[FigureTables::SolarCellsRow], -2.5, 1e-6);
        EXPECT_NEAR(v[3] + v[4] + v[5] + v[6] + v[FigureTables::SolarCellsRow], -0.1, 1e-5);
        if (detailed)
            EXPECT_NEAR(v[4], 0.5, 1e-6);  // fans and extra users, not 0.5 - 2.5
        else
            EXPECT_NEAR(v[3], 2.4, 1e-6);  // the building's own electricity
        const QStringList lines = FiguresCopyText(source(), QStringLiteral("år"), QLocale::c()).split(u'\n');
        // The cells' row closes the energy rows; the power rows follow as before.
        EXPECT_EQ(lines[8], QStringLiteral("<2538>\t-2.5\tkWh/m²,år"));
        EXPECT_EQ(lines[9], QStringLiteral("<7023>"));
        // The whole day's stored energies: rows 5 to 10 and the cells' row, taken off, give row 11.
        const int wholeDay = 2 + 7 + 2 + 6;
        double sum = 0;
        for (int row = 5; row <= 10; ++row)
            sum += lines[wholeDay + 2 + row].split(u'\t')[1].toDouble();
        EXPECT_EQ(lines[wholeDay + 2 + 11], QStringLiteral("<2538>\t-2.5\tkWh/m²,år"));
        sum += lines[wholeDay + 2 + 11].split(u'\t')[1].toDouble();
        EXPECT_NEAR(sum, lines[wholeDay + 2 + 12].split(u'\t')[1].toDouble(), 1e-5);
        EXPECT_NEAR(sum, -0.1, 1e-5);
        // Under Swedish the cells' figure pasted into a spreadsheet of that locale is a number: a decimal
        // comma and a plain minus, not the locale's own minus sign.
        const QStringList swedish = FiguresCopyText(source(), QStringLiteral("år"), QLocale(QLocale::Swedish)).split(u'\n');
        EXPECT_EQ(swedish[8], QStringLiteral("<2538>\t-2,5\tkWh/m²,år"));
    }
}
