#include "results/month/month_table_values.h"

#include "core/testing/shipped_language.h"
#include "model/results/month_results.h"
#include "model/results/fysikal.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

#include <map>

using namespace kr7;

namespace {

// A month table: year values by row, months as a twelfth of the year unless given.
struct Table {
    std::map<int, float> year;
    std::map<std::pair<int, int>, float> month;
    // The electricity the production units bought in the year, by slot (0 rows 16..19, 1 rows 20..23);
    // the months a twelfth of it.
    std::map<int, float> bought;
    MonthTableSource source()
    {
        return {[this](std::int16_t row, std::int16_t) { return year.count(row) ? year[row] : 0.0f; },
                [this](std::int16_t row, std::int16_t m, std::int16_t) {
                    auto it = month.find({row, m});
                    if (it != month.end())
                        return it->second;
                    return year.count(row) ? year[row] / 12.0f : 0.0f;
                },
                [this](std::int16_t row, std::int16_t group, std::int16_t) {
                    return year.count(row) ? year[row] * (group == 1 ? 0.75f : 0.25f) : 0.0f;
                },
                [this](int slot, std::int16_t m, std::int16_t) {
                    const float y = bought.count(slot) ? bought[slot] : 0.0f;
                    return m == 0 ? y : y / 12.0f;
                }};
    }
};

std::array<float, 13> fullYear()
{
    std::array<float, 13> days{};
    for (int m = 0; m <= 12; ++m)
        days[std::size_t(m)] = MonthTableValues::OperatingDays(m);
    return days;
}

MonthTableSettings area600() { return {0, 0.8f, 1.5f, 0.5f, 600.0f}; }

TEST(MonthTableValues, TheFiguresFollowTheChosenUnitAndQuantity)
{
    Table t;
    t.year[1] = 12.5f;      // Wh/m²
    t.year[7] = 8760.0f;
    MonthTableValues v;
    struct Case {
        std::int16_t types, sort;
        std::int16_t row, column;
        float expected;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 7.5f},                   // 12.5 Wh/m² × 600 m² = 7.5 kWh
        {0, 1, 1, 0, 0.0075f},                // MWh
        {0, 2, 1, 0, 12.5f},                  // Wh/m²
        {1, 2, 7, 0, 1.0f},                   // 8760 Wh/m² over the year's 8760 h: 1 W/m²
        {1, 0, 7, 0, 0.6f},                   // 600 W = 0.6 kW
        {1, 2, 7, 1, 730.0f / (31 * 24)},     // January's twelfth over its 744 hours
    };
    for (const Case& c : cases) {
        MonthTableChoice choice;
        choice.Types = c.types;
        choice.Sort = c.sort;
        v.Fill(t.source(), choice, {false, true, true, false, false}, area600(), fullYear());
        EXPECT_NEAR(v.Value(c.row, c.column), c.expected, 1e-6 * std::max(1.0f, c.expected))
            << c.types << " " << c.sort << " " << c.row;
        // The same building four times as large: the building's kWh, MWh and kW four times, the
        // figures per m² the same.
        MonthTableSettings large = area600();
        large.Kr_Totalyta = 2400;
        v.Fill(t.source(), choice, {false, true, true, false, false}, large, fullYear());
        const float scale = c.sort == 2 ? 1.0f : 4.0f;
        EXPECT_NEAR(v.Value(c.row, c.column), scale * c.expected, 1e-6 * std::max(1.0f, scale * c.expected))
            << "2400 m² " << c.types << " " << c.sort << " " << c.row;
    }
}

// The free heat rows stand after the production rows but are quantity rows like the others: without
// costs they show the persons' and the sun's energy, year and months.
TEST(MonthTableValues, TheFreeHeatRowsShowThePersonsAndTheSun)
{
    Table t;
    t.year[36] = 12510.0f;  // Wh/m²: 12.51 kWh/m², 7506 kWh for 600 m²
    t.year[37] = 70630.0f;
    t.month[{37, 6}] = 9000.0f;
    MonthTableValues v;
    v.Fill(t.source(), MonthTableChoice{}, {false, true, true, false, false}, area600(), fullYear());
    EXPECT_NEAR(v.Value(36, 0), 7506.0f, 1e-2);
    EXPECT_NEAR(v.Value(36, 1), 7506.0f / 12, 1e-2);
    EXPECT_NEAR(v.Value(37, 0), 42378.0f, 1e-1);
    EXPECT_NEAR(v.Value(37, 6), 5400.0f, 1e-2);
}

TEST(MonthTableValues, CostsPriceEachRowByItsClassAndFreeHeatAsCooling)
{
    Table t;
    for (int row : {0, 1, 7, 12, 19, 23, 36, 37})
        t.year[row] = 1000.0f;  // 600 kWh each for the building
    t.bought[0] = 400.0f;       // unit 1 bought 240 kWh of electricity for its 600 kWh of heat
    MonthTableSettings s = area600();
    s.UseEnergyCost = 1;
    MonthTableValues v;
    v.Fill(t.source(), MonthTableChoice{}, {false, true, true, true, false}, s, fullYear());
    EXPECT_NEAR(v.Value(0, 0), 600 * 0.8f, 1e-3);   // radiators cost heat
    EXPECT_NEAR(v.Value(1, 0), 600 * 0.8f, 1e-3);
    EXPECT_NEAR(v.Value(7, 0), 600 * 1.5f, 1e-3);   // electricity
    EXPECT_NEAR(v.Value(12, 0), 600 * 0.5f, 1e-3);  // cooling
    EXPECT_NEAR(v.Value(36, 0), 600 * 0.5f, 1e-3);  // persons and sun at the cooling price
    EXPECT_NEAR(v.Value(37, 0), 600 * 0.5f, 1e-3);
    EXPECT_NEAR(v.Value(19, 0), 600 * 1.5f, 1e-3);  // unit 1 counted as electricity
    EXPECT_NEAR(v.Value(23, 0), 600 * 0.8f, 1e-3);  // unit 2 heat
    // The totals add what the rows show; unit 1 as the electricity it bought, at the electricity price.
    EXPECT_NEAR(v.Value(24, 0), v.Value(11, 0) + 240 * 1.5f, 1e-3);
    EXPECT_NEAR(v.Value(25, 0), v.Value(23, 0), 1e-3);
}

TEST(MonthTableValues, TheElBoxesComposeTheTotals)
{
    Table t;
    t.year = {{3, 100}, {5, 10}, {6, 20}, {11, 300}, {14, 50}, {19, 40}, {23, 60}};
    t.bought = {{0, 15}, {1, 25}};
    MonthTableSettings s = area600();
    MonthTableChoice choice;
    choice.Sort = 2;  // Wh/m², the figures themselves
    MonthTableValues v;
    // Cooling counted as electricity: rows 5, 6 and 11 as they are, no cooling total.
    v.Fill(t.source(), choice, {true, true, true, false, true}, s, fullYear());
    EXPECT_FLOAT_EQ(v.Value(5, 0), 10);
    EXPECT_FLOAT_EQ(v.Value(11, 0), 300);
    // Unit 2 counted as electricity adds the 25 Wh/m² it bought, unit 1 its 40 of heat to the heat total.
    EXPECT_FLOAT_EQ(v.Value(24, 0), 100 + 300 + 25);
    EXPECT_FLOAT_EQ(v.Value(25, 0), 40);
    EXPECT_FLOAT_EQ(v.Value(26, 0), 0);
    // Not counted: the cooling machines leave the electricity rows for the cooling total.
    v.Fill(t.source(), choice, {false, true, false, false, false}, s, fullYear());
    EXPECT_FLOAT_EQ(v.Value(5, 0), 0);
    EXPECT_FLOAT_EQ(v.Value(6, 3), 0);
    EXPECT_FLOAT_EQ(v.Value(11, 0), 270);
    EXPECT_FLOAT_EQ(v.Value(24, 0), 270);
    EXPECT_FLOAT_EQ(v.Value(25, 0), 100);
    EXPECT_FLOAT_EQ(v.Value(26, 0), 50);
    EXPECT_NEAR(v.Value(26, 5), 50.0f / 12, 1e-5);
    // With no box ticked nothing counts as electricity: the total is 0, never below.
    v.Fill(t.source(), choice, {false, false, false, false, false}, s, fullYear());
    EXPECT_FLOAT_EQ(v.Value(24, 0), 0);
    EXPECT_FLOAT_EQ(v.Value(25, 0), 100);
}

// A heat pump delivers more heat than the electricity it buys: counted as electricity, Total El takes its
// electricity, in every column and for part of the year too, and its heat leaves Total Värme.
TEST(MonthTableValues, AUnitCountedAsElectricityAddsTheElectricityItBought)
{
    Table t;
    t.year = {{11, 1200}, {19, 3600}, {23, 2400}};
    t.bought = {{0, 1200}, {1, 2400}};  // a heat pump of COP 3, and an electric boiler
    MonthTableChoice choice;
    choice.Sort = 2;  // Wh/m²
    MonthTableValues v;
    v.Fill(t.source(), choice, {false, true, false, true, false}, area600(), fullYear());
    EXPECT_FLOAT_EQ(v.Value(19, 0), 3600);  // the row keeps the heat the pump delivered
    EXPECT_FLOAT_EQ(v.Value(24, 0), 1200 + 1200);
    EXPECT_FLOAT_EQ(v.Value(24, 1), 100 + 100);
    EXPECT_FLOAT_EQ(v.Value(25, 0), 2400);
    // kWh of the building: 600 m².
    choice.Sort = 0;
    v.Fill(t.source(), choice, {false, true, false, true, true}, area600(), fullYear());
    EXPECT_NEAR(v.Value(24, 0), (1200 + 1200 + 2400) * 0.6, 1e-3);
    EXPECT_FLOAT_EQ(v.Value(25, 0), 0);
    // Part of the year: January alone, the pump's January electricity.
    choice.Sort = 2;
    choice.Period = 1;
    std::array<float, 13> january{};
    january[1] = 31;
    v.Fill(t.source(), choice, {false, true, false, true, false}, area600(), january);
    EXPECT_NEAR(v.Value(24, 0), 100 + 100, 1e-4);
}

TEST(MonthTableValues, PartOfTheYearCountsTheOperatingDays)
{
    Table t;
    t.year[1] = 1200.0f;
    t.month[{1, 1}] = 310.0f;
    MonthTableChoice choice;
    choice.Sort = 2;
    choice.Period = 1;
    std::array<float, 13> days = fullYear();
    days[1] = 15;  // 15 of January's 31 days
    MonthTableValues v;
    v.Fill(t.source(), choice, {}, area600(), days);
    EXPECT_FLOAT_EQ(v.Value(1, 1), 150.0f);
    EXPECT_FLOAT_EQ(v.Value(1, 2), 100.0f);
    EXPECT_NEAR(v.Value(1, 0), 150.0f + 11 * 100.0f, 1e-3);
    // The whole year shows the year value whatever the days say.
    choice.Period = 0;
    v.Fill(t.source(), choice, {}, area600(), days);
    EXPECT_FLOAT_EQ(v.Value(1, 0), 1200.0f);
    EXPECT_FLOAT_EQ(v.Value(1, 1), 310.0f);
}

TEST(MonthTableValues, TheYearTableShowsThePeriods)
{
    Table t;
    t.year[1] = 400.0f;
    MonthTableChoice choice;
    choice.Sort = 2;
    choice.TableType = 1;
    choice.DayPart = 2;  // not used by the year table
    MonthTableValues v;
    v.Fill(t.source(), choice, {}, area600(), fullYear());
    EXPECT_FLOAT_EQ(v.Value(1, 0), 400.0f);
    EXPECT_FLOAT_EQ(v.Value(1, 3), 300.0f);  // workdays
    EXPECT_FLOAT_EQ(v.Value(1, 6), 100.0f);  // holidays
    EXPECT_FLOAT_EQ(v.Value(1, 9), 0.0f);
}

TEST(MonthTableValues, RowsAndPrices)
{
    EXPECT_TRUE(MonthTableValues::IsRow(37));
    EXPECT_FALSE(MonthTableValues::IsRow(30));
    EXPECT_FALSE(MonthTableValues::IsRow(-1));
    EXPECT_EQ(MonthTableValues::PriceClassOf(0, {}), 1);
    EXPECT_EQ(MonthTableValues::PriceClassOf(36, {}), 3);
    EXPECT_EQ(MonthTableValues::PriceClassOf(37, {}), 3);
    EXPECT_EQ(MonthTableValues::PriceClassOf(24, {}), 0);
    EXPECT_EQ(MonthTableValues::PriceClassOf(21, {false, false, false, false, true}), 2);
}

TEST(MonthTableValues, TheHeadingNamesTheChosenUnit)
{
    kr7::testing::ShippedLanguageTable sv(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(sv.loaded());
    MonthTableChoice c;
    EXPECT_EQ(MonthTableHeading(c, 0, {}, sv.texts()), QStringLiteral("Energi [kWh]"));
    c.Types = 1;
    EXPECT_EQ(MonthTableHeading(c, 0, {}, sv.texts()), QStringLiteral("Effekt [kW]"));
    c.Sort = 1;
    EXPECT_EQ(MonthTableHeading(c, 0, {}, sv.texts()), QStringLiteral("Effekt [MW]"));
    EXPECT_EQ(MonthTableHeading(c, 1, QStringLiteral("kr"), sv.texts()), QStringLiteral("Energikostnad [kr]"));
    // The printed heading names the whole-day values in the first unit only, energy and power alike.
    MonthTableChoice p;
    EXPECT_EQ(MonthTablePrintHeading(p, 0, {}, sv.texts()), QStringLiteral("Energi Dygnsvärden [kWh]"));
    p.Types = 1;
    EXPECT_EQ(MonthTablePrintHeading(p, 0, {}, sv.texts()), QStringLiteral("Effekt Dygnsvärden [kW]"));
    p.DayPart = 2;
    EXPECT_EQ(MonthTablePrintHeading(p, 0, {}, sv.texts()), QStringLiteral("Effekt [kW]"));
    p.DayPart = 0;
    p.Sort = 1;
    EXPECT_EQ(MonthTablePrintHeading(p, 0, {}, sv.texts()), QStringLiteral("Effekt [MW]"));
    EXPECT_EQ(MonthTablePrintHeading(MonthTableChoice{}, 1, QStringLiteral("kr"), sv.texts()),
              QStringLiteral("Energikostnad [kr]"));
}

}  // namespace

namespace {

// The window's copy of the month results: each group's year is the sum of its months, the whole week's
// year that of the workdays and the holidays, and a year figure of nothing is raised to 1e-10 (a negative
// one stays); the printed sheet's copy keeps the whole week's year of its own months.
TEST(MonthResultCopy, TheYearOfEachGroupIsTheSumOfItsMonths)
{
    using Q = ResultatClass::Quantity;
    MonthResultGrid grid;
    auto set = [](FysikalClass& q, float day, float night) {
        q.setEne(1, day);
        q.setEne(2, night);
        q.setEne(0, day + night);
    };
    for (int m = 1; m <= 12; ++m) {
        set(*grid(1, m).quantity(Q::HeatRad), 6, 4);
        set(*grid(2, m).quantity(Q::HeatRad), 1, 1);
        set(*grid(1, m).quantity(Q::CoolHX), -1, 0);
        set(*grid(0, m).quantity(Q::HeatRad), 60, 40);
    }
    // The calculation's own year slot is not what the copy reads.
    grid(1, 0).quantity(Q::HeatRad)->setEne(0, 999);
    MonthResultGrid copy;
    TakeMonthResultCopy(grid, copy, true);
    EXPECT_FLOAT_EQ(copy(1, 0).quantity(Q::HeatRad)->Ene(0), 120);
    EXPECT_FLOAT_EQ(copy(2, 0).quantity(Q::HeatRad)->Ene(0), 24);
    EXPECT_FLOAT_EQ(copy(0, 0).quantity(Q::HeatRad)->Ene(0), 144);
    EXPECT_FLOAT_EQ(copy(1, 0).quantity(Q::CoolHX)->Ene(0), -12);
    EXPECT_FLOAT_EQ(copy(1, 0).quantity(Q::LightPart)->Ene(0), 1.0E-10f);
    EXPECT_FLOAT_EQ(copy(1, 7).quantity(Q::HeatRad)->Ene(0), 10);
    EXPECT_FLOAT_EQ(MonthTableGroupValue(copy, 0, 1, 0), 120);
    MonthResultGrid sheet;
    TakeMonthResultCopy(grid, sheet, false);
    EXPECT_FLOAT_EQ(sheet(0, 0).quantity(Q::HeatRad)->Ene(0), 1200);
}

}  // namespace
