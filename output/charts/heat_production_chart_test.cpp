#include "output/charts/heat_production_chart.h"

#include "core/numbers/num_value.h"
#include "core/ui/test_texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/heat_production_figures.h"
#include "core/settings/program_settings.h"
#include "core/testing/settings_environment.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/taxesystem_class.h"

#include <QTemporaryDir>
#include <cmath>

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

namespace kr7 {
namespace {

// The heat-production figures of the results, per m² of floor (the energy supply editor's choice) or
// for the whole building. The model holds its energies in Wh per m² of floor: a unit that delivers
// 30 000 Wh/m² to the radiators, 12 000 to the ventilation and 8 000 to the hot water, 50 000 Wh/m² in
// all, gives the building 30 000 kWh at 600 m² and 120 000 kWh at 2400 m², and 50 kWh/m² of floor at
// either area.
TEST(HeatProductionChart, PerSquareMetreTheFiguresAreTheSameAtEveryFloorArea)
{
    Primärenergi heat;
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Name = QStringLiteral("Panna");
    unit->Sort = QStringLiteral("kWh");
    heat.setUnit(1, unit);
    heat.UnitNr = 1;
    heat.NrOfUnits = 1;
    heat.OkCalc = true;
    const float whPerM2[4] = {50000, 30000, 12000, 8000};  // the sum, radiators, ventilation, hot water
    for (int use = 0; use < 4; ++use) {
        heat.setEnergy(0, use, 1, 1, whPerM2[use]);  // the demand put to the unit
        heat.setEnergy(0, use, 2, 1, whPerM2[use]);  // the heat it delivered
        heat.setEnergy(0, use, 3, 1, 0);
    }
    const testing::MapTexts texts;
    std::array<QString, 4> perM2At600;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        const figures::HeatProductionInput building = HeatProductionInputOf(heat, false, area, false);
        ASSERT_EQ(building.units.size(), 1);
        for (int use = 0; use < 4; ++use)  // kWh for the building: Wh/m² x m² / 1000
            EXPECT_FLOAT_EQ(building.units[0].produced[std::size_t(use)] / (whPerM2[use] * area / 1000.0f), 1.0f) << use;
        const figures::HeatProductionPanel whole = figures::SetPrimenergySiff(building, texts, QLocale::c());
        EXPECT_TRUE(whole.producedSum[3].endsWith(QStringLiteral(" kWh"))) << whole.producedSum[3].toStdString();

        const figures::HeatProductionPanel perM2 =
            figures::SetPrimenergySiff(HeatProductionInputOf(heat, true, area, false), texts, QLocale::c());
        for (int c = 0; c < 4; ++c) {
            const int use = figures::HeatProductionParts[c];
            const QString& shown = perM2.producedSum[std::size_t(c)];
            EXPECT_TRUE(shown.endsWith(QStringLiteral(" kWh/m²"))) << shown.toStdString();
            // kWh per m² of floor: Wh/m² / 1000, whatever the area.
            EXPECT_FLOAT_EQ(float(NumValueSimple(shown.section(u' ', 0, 0).remove(u' '))) / (whPerM2[use] / 1000.0f), 1.0f)
                << shown.toStdString();
            if (area == 600.0f)
                perM2At600[std::size_t(c)] = shown;
            else
                EXPECT_EQ(shown, perM2At600[std::size_t(c)]);
        }
    }
}

// The heat-production chart: one bar per unit in use, split into radiators, ventilation and hot water;
// the produced heat and the bought fuel in the building's kWh (or measure), the fuel cost in kr, a
// tariff's total cost shared out over the parts by their fuel cost, each value rounded down to seven
// decimals.
TEST(HeatProductionChart, UnitsInUseMakeTheBarsAndATariffsCostIsSharedByTheParts)
{
    Primärenergi heat;
    const testing::MapTexts texts{{4346, QStringLiteral("Radiatorer")}, {4347, QStringLiteral("Ventilation")},
                                  {4348, QStringLiteral("Tappvatten")}, {4340, QStringLiteral("Producerad värme")},
                                  {4342, QStringLiteral("Bränslekostnad för värmeproduktion")}};
    // Unit 1 a boiler at 0.5 kr the kWh, unit 2 not in use, unit 3 on a district-heating tariff whose
    // year costs 9000 kr, unit 4 a heat pump with a tariff, unit 5 a tariff with no fuel cost at all,
    // filed as in use with the −1 of a true flag, which the calculation counts as in use too.
    for (int u = 1; u <= 5; ++u) {
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->Name = QStringLiteral("Enhet %1").arg(u);
        unit->Use = u == 2 ? 0 : u == 5 ? -1 : 1;
        unit->Sort = QStringLiteral("kWh");
        unit->Heater_TypeNr = u == 4 ? 2 : 1;
        unit->Price().setValue(0.5f);
        unit->Price().TaxeSystem = u >= 3 ? 1 : 0;
        unit->Price().Taxa().Totalkostnad_Resultat = 9000.0f;
        heat.setUnit(u, unit);
        const float bought[4] = {0, 1000, 2000, 3000};  // Wh/m² of floor, by part
        for (int p = 1; p <= 3; ++p) {
            heat.setEnergy(0, p, 2, u, 10000.0f * p + 0.123456789f);
            heat.setEnergy(0, p, 3, u, u == 5 ? 0.0f : bought[p]);
        }
    }
    heat.UnitNr = 5;
    heat.NrOfUnits = 5;
    const QTemporaryDir dir;
    ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
    const float area = 1000.0f;  // m²: the building's kWh are the Wh/m² read as kWh
    const charts::BarChartSpec produced = HeatProductionChart(heat, 1, true, area, settings, texts);
    EXPECT_EQ(produced.categories, (QStringList{QStringLiteral("Enhet 1"), QStringLiteral("Enhet 3"), QStringLiteral("Enhet 4"),
                                                QStringLiteral("Enhet 5")}));
    ASSERT_EQ(produced.series.size(), 3u);
    EXPECT_EQ(produced.series[0].name, QStringLiteral("Radiatorer"));
    EXPECT_EQ(produced.series[2].name, QStringLiteral("Tappvatten"));
    EXPECT_EQ(produced.valueAxisTitle, QStringLiteral("Producerad värme [kWh]"));
    // Every unit shows its kWh in the produced-heat chart, tariff or not, rounded down to 7 decimals.
    for (std::size_t r = 0; r < 4; ++r)
        for (int p = 0; p < 3; ++p) {
            const double v = produced.series[std::size_t(p)].values[r];
            EXPECT_NEAR(v, 10000.0 * (p + 1) + 0.1234568, 0.002) << r << p;
            EXPECT_EQ(v, std::floor(v * 10000000.0) / 10000000.0) << r << p;
        }
    const charts::BarChartSpec cost = HeatProductionChart(heat, 3, true, area, settings, texts);
    EXPECT_EQ(cost.valueAxisTitle, QStringLiteral("Bränslekostnad för värmeproduktion [kr]"));
    struct Row { std::size_t row; double parts[3]; };
    for (const Row& r : {Row{0, {500, 1000, 1500}},      // the plain price: 0.5 kr x kWh
                         Row{1, {1500, 3000, 4500}},     // 9000 kr shared 1 : 2 : 3
                         Row{2, {500, 1000, 1500}},      // a heat pump keeps its plain price
                         Row{3, {0, 0, 0}}})             // a tariff without fuel cost shares nothing
        for (int p = 0; p < 3; ++p)
            EXPECT_NEAR(cost.series[std::size_t(p)].values[r.row], r.parts[p], 1e-3) << r.row << " " << p;
    // No unit in use: the parts alone, no bar.
    for (int u = 1; u <= 5; ++u)
        heat.Unit(u)->Use = 0;
    const charts::BarChartSpec none = HeatProductionChart(heat, 1, true, area, settings, texts);
    EXPECT_TRUE(none.categories.isEmpty());
    EXPECT_EQ(none.series.size(), 3u);
    EXPECT_TRUE(none.series[0].values.empty());
}

// The bought-fuel chart names its measure from the units the calculation books, every one whose in-use
// flag is not 0 (a file may hold a true flag's −1): a boiler counting kWh beside a −1 unit counting m³
// has no one measure, and the −1 unit alone gives its m³.
TEST(HeatProductionChart, TheBoughtFuelsMeasureComesFromEveryUnitInUse)
{
    const testing::MapTexts texts{{4341, QStringLiteral("Köpt bränsle")}};
    const QTemporaryDir dir;
    ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
    const struct {
        std::int16_t kwhUse, m3Use;
        const char* measure;
        const char* title;
    } cases[] = {
        {1, -1, "", "Köpt bränsle"},
        {0, -1, "m³", "Köpt bränsle [m³]"},
        {-1, 0, "kWh", "Köpt bränsle [kWh]"},
        {0, 0, "", "Köpt bränsle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kwhUse << " " << c.m3Use);
        Primärenergi heat;
        for (int u = 1; u <= 2; ++u) {
            auto unit = std::make_shared<PrimärEnergiUnits>();
            unit->Name = QStringLiteral("Enhet %1").arg(u);
            unit->Use = u == 1 ? c.kwhUse : c.m3Use;
            unit->Sort = u == 1 ? QStringLiteral("kWh") : QStringLiteral("m³");
            heat.setUnit(u, unit);
        }
        heat.UnitNr = 2;
        heat.NrOfUnits = 2;
        EXPECT_EQ(HeatProductionChartUnit(heat, 2), QString::fromUtf8(c.measure));
        EXPECT_EQ(HeatProductionChart(heat, 2, true, 1000.0f, settings, texts).valueAxisTitle, QString::fromUtf8(c.title));
    }
}

}  // namespace
}  // namespace kr7
