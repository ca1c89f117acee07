/*
 * Checks the panel's formatted texts and flags for whole-building and per-m² layouts, and the
 * exception for a zero area. The unit helper builds the input and the fixed captions show which
 * text number was picked. Inside a test the same input object is changed step by step, so settings
 * carry over from one case to the next unless they are reset.
 */
#include "model/results/heat_production_figures.h"

#include "core/base/errors.h"
#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7::figures {
namespace {

// A fixed locale keeps the expected decimal point independent of the machine, as the default
// argument is the system locale.
const QLocale point = QLocale::c();

const testing::MapTexts Texts{{4331, "ok"}, {4332, "sum1"}, {4333, "sum2"}, {4334, "sum3"},
                              {4335, "short"}, {4341, "fuel"}, {8349, "co2"},
                              {6252, "co2 sum"}};

// Part 0 gets the whole amount and parts 1 to 3 a third each, so 300 produced becomes 100 per use.
// With the price of 2, 30 bought costs 60 kr. CO2 stays 0 and the tariff is off until a test sets
// them.
ProductionUnitFigures unit(const char* name, const char* measure, float produced, float demand, float bought)
{
    ProductionUnitFigures u;
    u.name = QString::fromUtf8(name);
    u.measure = QString::fromUtf8(measure);
    u.fuelShortName = QStringLiteral("F");
    u.energyContent = 10;
    u.price = 2;
    for (int p = 0; p < 4; ++p) {
        const float share = p == 0 ? 1.0f : 1.0f / 3.0f;
        u.produced[p] = produced * share;
        u.demand[p] = demand * share;
        u.bought[p] = bought * share;
    }
    return u;
}

TEST(HeatProductionFigures, NoUnits)
{
    HeatProductionInput in;
    in.reservedMeasure = QStringLiteral("-");
    const HeatProductionPanel panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_TRUE(panel.rows.isEmpty());
    EXPECT_EQ(panel.producedSum[3], QStringLiteral("0 kWh"));
    EXPECT_EQ(panel.costSum[3], QStringLiteral("0 kr"));
    // The search for a common measure never ran, so both flags keep their initial false.
    EXPECT_FALSE(panel.boughtSumVisible);
    EXPECT_FALSE(panel.boughtChartAllowed);
    EXPECT_EQ(panel.message, QStringLiteral("ok"));
}

TEST(HeatProductionFigures, RowsSumsAndMeasures)
{
    HeatProductionInput in;
    in.reservedMeasure = QStringLiteral("-");
    in.units = {unit("Panna", "m³", 300, 300, 30), unit("Reserv", "-", 0, 60, 0)};
    HeatProductionPanel panel = SetPrimenergySiff(in, Texts, point);
    ASSERT_EQ(panel.rows.size(), 2);
    // Index 3 is the Sum column, which shows part 0, the unit's total.
    EXPECT_EQ(panel.rows[0].produced[3], QStringLiteral("300 kWh"));  // produced equals demand
    EXPECT_EQ(panel.rows[1].produced[3], QStringLiteral("- - -"));    // produced nothing
    EXPECT_EQ(panel.rows[0].bought[3], QStringLiteral("30 m³ F"));
    EXPECT_EQ(panel.rows[0].cost[3], QStringLiteral("60 kr"));
    EXPECT_TRUE(panel.boughtSumVisible);  // the reserved measure does not count
    EXPECT_EQ(panel.boughtSum[3], QStringLiteral("30 m³"));

    in.units = {unit("A", "m³", 1, 1, 1), unit("B", "ton", 1, 1, 1)};
    panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_FALSE(panel.boughtSumVisible);
    EXPECT_FALSE(panel.boughtChartAllowed);

    // With reserved measures alone there is no unit to take a measure from, yet the sum remains
    // visible.
    in.units = {unit("A", "-", 1, 1, 2)};
    panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_TRUE(panel.boughtSumVisible);
    EXPECT_EQ(panel.boughtSum[3], QStringLiteral("2.0"));  // bare numbers
}

TEST(HeatProductionFigures, TariffCo2PerM2AndShortage)
{
    HeatProductionInput in;
    in.reservedMeasure = QStringLiteral("-");
    // 0.005 bought lies under the 0.01 limit of the cost sums, while the row's total does not
    // depend on the amount bought.
    ProductionUnitFigures t = unit("Fjärrvärme", "kWh", 100, 100, 0.005f);
    t.tariff = true;
    t.tariffCost = 1234;
    in.units = {t};
    HeatProductionPanel panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_EQ(panel.rows[0].cost[3], QStringLiteral("1 234 kr"));  // the tariff's whole cost
    EXPECT_EQ(panel.costSum[3], QStringLiteral("0 kr"));            // too little bought to share it out

    ProductionUnitFigures c = unit("Panna", "kWh", 10, 10, 10);
    c.co2[0] = 150;  // times 10 kWh per measure: 1500 kg
    in.units = {c};
    in.co2Shown = true;
    panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_EQ(panel.rows[0].bought[3], QStringLiteral("1.5 ton co²"));
    EXPECT_EQ(panel.boughtHeading, QStringLiteral("co2"));
    EXPECT_EQ(panel.boughtSumCaption, QStringLiteral("co2 sum"));

    // CO2 has to be switched off again, but the unit with 10 kWh stays: 10 / 100 m² gives 0.10
    // kWh/m², and 10 × 2 / 100 = 0.2 kr/m² is written as 0.
    in.co2Shown = false;
    in.perM2 = true;
    in.area = 100;
    panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_EQ(panel.rows[0].produced[3], QStringLiteral("0.10 kWh/m²"));
    EXPECT_EQ(panel.costSum[3], QStringLiteral("0 kr/m²"));

    in.perM2 = false;
    in.productionCovered = false;
    in.units = {unit("Panna", "kWh", 4, 7, 1)};
    panel = SetPrimenergySiff(in, Texts, point);
    EXPECT_EQ(panel.producedSum[3], QStringLiteral("4.0 (-7.0) kWh"));
    EXPECT_EQ(panel.message, QStringLiteral("short"));

    in.perM2 = true;
    // The exception needs a unit in the list; the one from the previous case is still there.
    in.area = 0;
    EXPECT_THROW(SetPrimenergySiff(in, Texts, point), DivisionByZeroError);
}

}  // namespace
}  // namespace kr7::figures
