#include "results/views/result_co_energy.h"

#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "output/charts/bar_chart.h"
#include "results/window/energy_supply_panel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kr7 {
namespace {

// Twelve units of one fuel measure, each producing 100 × its number.
struct HeatResults {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ShippedLanguage language;
    Primärenergi heat;
    ResultCoEnergy window;

    float area = 600;
    explicit HeatResults(const char* file = "English.cod")
        : language(QString::fromLatin1(file)),
          window(ResultCoEnergyContext{language.texts(), settings, [this]() -> const Primärenergi* { return &heat; },
                                       [this] { return area; }})
    {
        heat.UnitNr = 12;
        heat.OkCalc = true;
        for (int u = 1; u <= 12; ++u) {
            auto unit = std::make_shared<PrimärEnergiUnits>();
            unit->Name = QStringLiteral("Unit %1").arg(u);
            unit->Use = 1;
            unit->Sort = QStringLiteral("kWh");
            heat.setUnit(u, unit);
            heat.setEnergy(0, 1, 2, u, 100.0f * float(u));
            heat.setEnergy(0, 0, 2, u, 100.0f * float(u));
            heat.setEnergy(0, 1, 1, u, 100.0f * float(u));
            heat.setEnergy(0, 0, 1, u, 100.0f * float(u));
        }
    }
    QLabel* label(const QString& name) { return window.findChild<QLabel*>(name); }
};

TEST(HeatProductionResults, EveryUnitOfTheModelHasItsRowBesideTheSums)
{
    HeatResults h;
    h.window.Form_Load();
    // The twelfth unit shows, not only the first nine.
    for (const int row : {8, 9, 11}) {
        QLabel* name = h.label(QStringLiteral("DescriptLab1_%1").arg(row));
        ASSERT_NE(name, nullptr) << row;
        EXPECT_TRUE(name->isVisibleTo(&h.window)) << row;
        EXPECT_EQ(name->text(), QStringLiteral("Unit %1").arg(row + 1));
    }
    EXPECT_FALSE(h.label(QStringLiteral("DescriptLab1_12"))->isVisibleTo(&h.window));
    EXPECT_FALSE(h.label(QStringLiteral("Underprod_1"))->isVisibleTo(&h.window));
    h.window.close();
}

// The produced heat per m² of floor in Wh/m² (the model keeps 100 × the unit's number Wh/m²), the same
// at every floor area.
TEST(HeatProductionResults, TheProducedHeatIsInWhPerSquareMetreAtEveryFloorArea)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        HeatResults h;
        h.area = area;
        h.window.Form_Load();
        EXPECT_EQ(h.label(QStringLiteral("ValueSum1_2"))->text(), QStringLiteral("300 Wh/m²"));
        EXPECT_EQ(h.label(QStringLiteral("ValueR1_11"))->text(), QStringLiteral("1200 Wh/m²"));
        // 100 + 200 + ... + 1200 = 7800
        EXPECT_EQ(h.label(QStringLiteral("ValueSum1s"))->text(), QStringLiteral("7800 Wh/m²"));
        h.window.close();
    }
}

// Fuel and its cost per m² of floor keep their decimals: 2.5 kWh/m² of floor at 1.50 kr/kWh is
// 3.75 kr/m², at every floor area (the model keeps the fuel in thousandths of the measure per m²).
TEST(HeatProductionResults, TheFuelAndItsCostPerSquareMetreKeepTheirDecimals)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        HeatResults h;
        h.area = area;
        h.heat.UnitNr = 1;
        auto unit = h.heat.Unit(1);
        unit->Price().setValue(1.5f);
        h.heat.setEnergy(0, 1, 3, 1, 2500.0f);
        h.heat.setEnergy(0, 0, 3, 1, 2500.0f);
        h.window.Form_Load();
        EXPECT_EQ(h.label(QStringLiteral("ValueR2_0"))->text().left(12), kr7::testing::InLocale("2.50 kWh/m² "));
        EXPECT_EQ(h.label(QStringLiteral("ValueR3_0"))->text(), kr7::testing::InLocale("3.75 kr/m²"));
        EXPECT_EQ(h.label(QStringLiteral("ValueR3s"))->text(), kr7::testing::InLocale("3.75 kr/m²"));
        h.window.close();
    }
}

// A stored bought-fuel chart cannot show units of different measures: the fuel cost is drawn and kept.
TEST(HeatProductionResults, AStoredFuelChartOfUnitsOfDifferentMeasuresGivesWayToTheCost)
{
    HeatResults h;
    h.heat.Unit(2)->Sort = QStringLiteral("m³");
    h.settings.Precentation_Mode_PE = 2;
    h.window.Form_Load();
    auto* fuel = h.window.findChild<QRadioButton*>(QStringLiteral("Graf_2"));
    EXPECT_FALSE(fuel->isEnabled());
    EXPECT_FALSE(fuel->isChecked());
    EXPECT_TRUE(h.window.findChild<QRadioButton*>(QStringLiteral("Graf_3"))->isChecked());
    EXPECT_EQ(h.settings.Precentation_Mode_PE, 3);
    h.window.close();
}

TEST(HeatProductionResults, TheChartChoiceIsKeptInTheSettingsAndCancelCloses)
{
    HeatResults h;
    h.settings.Precentation_Mode_PE = 1;
    h.window.Form_Load();
    EXPECT_EQ(h.window.ChartEP().spec().categories.size(), 12);
    h.window.findChild<QRadioButton*>(QStringLiteral("Graf_3"))->click();
    EXPECT_EQ(h.settings.Precentation_Mode_PE, 3);
    h.window.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(h.window.isVisible());
}

TEST(HeatProductionResults, EveryTextComesFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        HeatResults h(file);
        h.window.Form_Load();
        QApplication::processEvents();
        const QStringList unbound = testing::UnboundTexts(h.window, h.language.texts());
        EXPECT_TRUE(unbound.filter(QRegularExpression(QStringLiteral("^(?!Unit )"))).isEmpty())
            << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(h.window, QStringLiteral("heat_production_results_") + QString::fromLatin1(file).left(2));
        h.window.close();
    }
}

}  // namespace
}  // namespace kr7
