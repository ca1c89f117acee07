// Tried as a new user would: the office, the regulation check opened from the menu, then the floor area
// and every facade doubled in the construction window. The check's specific energy stays where the
// run's own heat per m² of floor puts it, and the settings window shows the run's installed power; for
// the school heated with electricity it shows the run's air flows and the limits the check uses.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/heat_pump_fixture.h"
#include "core/testing/locale_numbers.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/construction/bygg_kon.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "results/regulation/regulation_texts.h"
#include "rules/bbr/run_check.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/regulation_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;

namespace {

struct RegulationAsANewUser : kr7::testing::WiredProgram {
    RegulationAsANewUser() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T = QLineEdit>
    static T* child(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static void type(QWidget& w, const QString& name, float value)
    {
        QLineEdit* box = child(w, name);
        box->setText(QString::number(double(value)));
        emit box->textEdited(box->text());
        emit box->editingFinished();
    }
    // The heat production's bought heat of the run, kWh per m² of floor, and the check's parts of the
    // specific energy beside it.
    float boughtHeatPerM2() const { return app->resultSets().CalcResult.PrimEnergy_Total()->Ene(0) / 1000.0f; }
    const BBR_Class& checked() const { return app->projectSections().CheckedBBR; }
};

// A solar collector on the office: the check's collector line gives the heat it delivered, kWh per m²
// of floor, as the heat production booked it.
TEST_F(RegulationAsANewUser, TheCollectorLineGivesTheHeatTheCollectorsDelivered)
{
    choose("MNUFile_new1");
    const int at = kr7::testing::PutSolarCollectorFirst(*app, 20);
    ASSERT_EQ(at, 1);
    app->calculate();
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    ASSERT_TRUE(report.isVisible());
    report.FillData();
    const float delivered = app->heatModel()->Energy(0, 0, 2, at) / 1000.0f;  // Wh/m² → kWh/m²
    ASSERT_GT(delivered, 0.1f);
    EXPECT_NEAR(checked().Solfångare_ÄrVärde, delivered, 1e-4f * delivered);
    // Counted with every collector of the supply, and per m² of floor: 20 m² on 1000 m² stays a few kWh.
    EXPECT_LT(checked().Solfångare_ÄrVärde, 20.0f);
}

TEST_F(RegulationAsANewUser, DoublingTheFloorAreaAndTheFacadesKeepsTheSpecificEnergyWhereTheHeatPerM2Says)
{
    choose("MNUFile_new1");  // the office
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    ASSERT_TRUE(report.isVisible());
    app->calculate();
    report.FillData();
    const float heatBefore = boughtHeatPerM2();
    ASSERT_GT(heatBefore, 10.0f);
    EXPECT_NEAR(checked().Värme_ÄrVärde, heatBefore, 1e-3f * heatBefore);
    EXPECT_EQ(report.value(QStringLiteral("SpecEnergi"))->text(), TwoDecimals(checked().SpecifikEnergi_ÄrVärde));
    // An office is premises; a district-heated building has no electric heating.
    EXPECT_EQ(checked().ByggnadsNamnet(), QStringLiteral("Lokal"));
    EXPECT_EQ(checked().Effekt_ÄrVärde, 0.0f);

    const ProjectModel& p = app->project();
    const float area = p.building.Kr_Totalyta;
    float facades[4];
    for (int f = 0; f < 4; ++f)
        facades[f] = p.building.Kr_Wall(f, 0);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    type(construction, QStringLiteral("totyta"), 2 * area);
    child<QPushButton>(construction, QStringLiteral("FASADER"))->click();
    QDialog* walls = nullptr;
    for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_wall")))
        if (d->isVisible())
            walls = d;
    ASSERT_NE(walls, nullptr);
    // Each facade of its own.
    child<QRadioButton>(*walls, QStringLiteral("a_val_4_0"))->click();
    const char* const boxes[4] = {"vs0_0", "vo0_0", "vv0_0", "vn0_0"};
    for (int f = 0; f < 4; ++f)
        type(*walls, QString::fromLatin1(boxes[f]), 2 * facades[f]);
    child<QPushButton>(*walls, QStringLiteral("Ok"))->click();
    child<QPushButton>(construction, QStringLiteral("Ok"))->click();
    QApplication::processEvents();
    ASSERT_EQ(p.building.Kr_Totalyta, 2 * area);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(p.building.Kr_Wall(f, 0), 2 * facades[f]) << f;

    // The OK recalculated: the check's heat is the run's heat per m² of the larger building, and its
    // specific energy the sum of its parts.
    report.FillData();
    const float heatAfter = boughtHeatPerM2();
    EXPECT_NEAR(checked().Värme_ÄrVärde, heatAfter, 1e-3f * heatAfter);
    const BBR_Class& c = checked();
    EXPECT_NEAR(c.SpecifikEnergi_ÄrVärde, c.Värme_ÄrVärde + c.Fjärrkyla_ÄrVärde + c.Fastighetsel_ÄrVärde, 0.01f);
    EXPECT_EQ(report.value(QStringLiteral("SpecEnergi"))->text(), TwoDecimals(c.SpecifikEnergi_ÄrVärde));
    // The same roof, base and windows over twice the floor: less heat per m² than before, not a figure
    // that halved with the area.
    EXPECT_LT(heatAfter, heatBefore);
    EXPECT_GT(heatAfter, 0.6f * heatBefore);
    report.close();
}

// The settings window opened from the check's report shows what the check used: the last run's
// installed electric heating power in kW of the building, the zone of the project's climate (Göteborg,
// zone IV, the start climate) and the limit the report gives.
TEST_F(RegulationAsANewUser, TheSettingsWindowShowsTheLastRunsPowerZoneAndLimit)
{
    choose("MNUFile_new1");
    // The office's production unit heating with electricity instead of district heat.
    app->project().heatProduction.Unit(1)->Fuel().nr = 3;
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    app->calculate();
    report.FillData();
    const BBR_Class& c = checked();
    // The office at 600 m² draws some tens of kW at its coldest class: electrically heated.
    ASSERT_GT(c.Effekt_ÄrVärde, 5.0f);
    EXPECT_LT(c.Effekt_ÄrVärde, 100.0f);
    EXPECT_EQ(c.ElUppvärmt, 1);
    EXPECT_EQ(c.ZON, 4);
    QString power, zone, limitLine;
    QTimer::singleShot(0, [&] {
        BBR_Options& w = app->buildingDialogs().bbrOptions();
        child<QCheckBox>(w, QStringLiteral("InstalledPower_Auto"))->setChecked(false);
        child<QCheckBox>(w, QStringLiteral("InstalledPower_Auto"))->setChecked(true);
        power = child(w, QStringLiteral("InstalledPower"))->text();
        zone = child<QComboBox>(w, QStringLiteral("ZonCom"))->currentText();
        limitLine = child<QLabel>(w, QStringLiteral("Add_1_desc_Label_0"))->text();
        w.reject();
    });
    child<QPushButton>(report, QStringLiteral("ShowSetting"))->click();
    EXPECT_EQ(power, Format(double(c.Effekt_ÄrVärde), QStringLiteral("0.0")));
    EXPECT_EQ(zone, QStringLiteral("IV"));
    EXPECT_TRUE(limitLine.contains(QStringLiteral("= ") + Format(double(c.SpecifikEnergi_Max), QStringLiteral("0.0"))))
        << limitLine.toStdString() << " / " << c.SpecifikEnergi_Max;
    report.close();
}

// The school heated with electricity on Stockholm's climate (zone III), at 600 and 2400 m² of floor, its
// settings window opened from the check's report: each flow kind shows the run's own figure, the flow at
// the design winter temperature is the air-handling unit's 2.5 l/s per m² of the working day, and the
// limit lines hold their allowances as the check does. An own flow typed there is the one the check takes.
TEST_F(RegulationAsANewUser, TheSettingsWindowShowsTheFlowsAndLimitsTheCheckUses)
{
    for (const double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        choose("MNUFile_new3");
        if (scale != 1.0)
            ScaleProject(app->project(), scale);
        for (int i = 1; i <= app->project().heatProduction.UnitNr; ++i)
            if (auto unit = app->project().heatProduction.Unit(i))
                unit->Fuel().nr = 3;  // electricity
        std::int32_t site = 57407;
        app->project().kv.Kr_ClimateSite = site;
        app->readClimateFile(site);
        ASSERT_EQ(app->climate().SiteNr, 57407);
        const double area = app->project().building.Kr_Totalyta;
        ASSERT_NEAR(area, 600.0 * scale, 1e-3);
        choose("MNUSpecEnergy");
        BBRText13& report = app->regulationWindows().compactReport();
        app->calculate();
        report.FillData();
        const BBR_Class& c = checked();
        ASSERT_EQ(c.ElUppvärmt, 1);
        ASSERT_EQ(c.ZON, 3);

        std::array<double, 4> flows{};
        double dvut = 0;
        QString energyLine, powerLine;
        QTimer::singleShot(0, [&] {
            BBR_Options& w = app->buildingDialogs().bbrOptions();
            auto* kinds = child<QComboBox>(w, QStringLiteral("AirFlowSel"));
            for (int k = 0; k < 4; ++k) {
                kinds->setCurrentIndex(k);
                flows[std::size_t(k)] = kr7::testing::ShownNumber(child(w, QStringLiteral("AirFlowVal"))->text());
            }
            kinds->setCurrentIndex(c.Luftflöde_Typ);
            dvut = kr7::testing::ShownNumber(child(w, QStringLiteral("AirFlowVal_DVUT"))->text());
            energyLine = child<QLabel>(w, QStringLiteral("Add_1_desc_Label_0"))->text();
            powerLine = child<QLabel>(w, QStringLiteral("Add_1_desc_Label_1"))->text();
            w.reject();
        });
        child<QPushButton>(report, QStringLiteral("ShowSetting"))->click();

        // The school's unit runs 2.5 l/s per m² in the 10 hours of the day part and the hygiene flow of
        // 0.5 in the 14 of the night part: (10 x 2.5 + 14 x 0.5) / 24 = 1.333 over a whole day. While
        // there is a heating need (nearly the whole year) the mean is that; over the heating period and
        // while heat must be supplied the colder nights weigh more.
        const std::array<float, 4> run = RegulationAirFlows(app->runTables(), app->project());
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(flows[std::size_t(k)], run[std::size_t(k)], 1e-5) << k;
            EXPECT_GT(flows[std::size_t(k)], 0.5) << k;
            EXPECT_LT(flows[std::size_t(k)], 1.34) << k;
        }
        EXPECT_NEAR(flows[2] / (32.0 / 24.0), 1.0, 0.002);
        EXPECT_LT(flows[1], flows[0]);
        EXPECT_LT(flows[0], flows[2]);
        EXPECT_FLOAT_EQ(float(flows[3]), app->project().kr.BBRMinne(12));
        EXPECT_DOUBLE_EQ(dvut, 2.5);
        EXPECT_FLOAT_EQ(c.Luftflöde_DVUT_ÄrVärde, 2.5f);
        EXPECT_NEAR(c.Luftflöde_ÄrVärde, flows[std::size_t(c.Luftflöde_Typ)], 1e-5);

        // Premises heated with electricity in zone III: 50 kWh/m² and 45 for each l/s·m² above 0.35 up to
        // 1.0 (the mean flows are above it): 50 + 29.25 = 79.25; installed power 4.5 kW, 0.025 kW per m²
        // above 130 m² and 0.022 kW per m² and l/s·m² above 0.35 up to 1.0.
        const double powerLimit = 4.5 + 0.025 * (area - 130.0) + 0.022 * 0.65 * area;
        auto F = [](double v) { return Format(v, QStringLiteral("0.0")); };
        EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, 79.25f);
        EXPECT_TRUE(energyLine.endsWith(kr7::testing::InLocale("= 79.3 kWh/m²"))) << energyLine.toStdString();
        EXPECT_NEAR(c.Effekt_MaxInstallerad / powerLimit, 1.0, 1e-5) << c.Effekt_MaxInstallerad;
        EXPECT_TRUE(powerLine.endsWith(QStringLiteral("= ") + F(powerLimit) + QStringLiteral(" kW")))
            << powerLine.toStdString() << " / " << powerLimit;
        report.close();
    }

    // An own flow typed in the window and taken with OK is the one the check uses.
    QTimer::singleShot(0, [&] {
        BBR_Options& w = app->buildingDialogs().bbrOptions();
        child<QComboBox>(w, QStringLiteral("AirFlowSel"))->setCurrentIndex(3);
        type(w, QStringLiteral("AirFlowVal"), 0.8f);
        child<QPushButton>(w, QStringLiteral("Ok_Button"))->click();
    });
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    child<QPushButton>(report, QStringLiteral("ShowSetting"))->click();
    EXPECT_FLOAT_EQ(app->project().kr.BBRMinne(12), 0.8f);
    EXPECT_EQ(checked().Luftflöde_Typ, 3);
    EXPECT_FLOAT_EQ(checked().Luftflöde_ÄrVärde, 0.8f);
    // 50 + 45 x (0.8 - 0.35) = 70.25 kWh/m².
    EXPECT_NEAR(checked().SpecifikEnergi_Max, 70.25f, 1e-3);
    report.close();
}

}  // namespace

namespace {

// The school made electrically heated as a user does it, in the energy supply editor: every production
// unit's fuel picked as electricity, taken with OK, which calculates. The check's report from the menu
// then states the limit on the installed electric heating power with its allowances for a large floor
// and a high flow at the design winter temperature, and its verdict follows the installed power
// against that limit; an own installed power above the limit, typed in the settings window, fails it.
TEST_F(RegulationAsANewUser, AnElectricallyHeatedSchoolsPowerVerdictFromTheMenus)
{
    for (const double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        if (scale != 1.0)
            prompt.answer(Answer::No);  // the changed school of the first round is not saved
        choose("MNUFile_new3");
        if (scale != 1.0)
            ScaleProject(app->project(), scale);
        const double area = app->project().building.Kr_Totalyta;
        ASSERT_NEAR(area, 600.0 * scale, 1e-3);
        const int units = app->project().heatProduction.UnitNr;
        ASSERT_GE(units, 1);

        choose("MNU_HeatGeneration");
        QWidget* editor = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("EnergiTillforsel") && top->isVisible())
                editor = top;
        ASSERT_NE(editor, nullptr);
        auto* list = child<QListWidget>(*editor, QStringLiteral("SelectSystem"));
        for (int row = 0; row < units; ++row) {
            if (row > 0)
                prompt.answer(Answer::Yes);  // store the pick of the unit left
            list->setCurrentRow(row);
            child<QTabWidget>(*editor, QStringLiteral("SSTab2"))->setCurrentIndex(3);
            child<QPushButton>(*editor, QStringLiteral("fetch"))->click();
            auto* fuels = child<QListWidget>(*editor, QStringLiteral("StdFuels"));
            bool picked = false;
            for (int f = 0; f < fuels->count() && !picked; ++f) {
                fuels->setCurrentRow(f);
                child<QPushButton>(*editor, QStringLiteral("SelectThis"))->click();
                picked = child<QLabel>(*editor, QStringLiteral("FuelNrIn"))->text() == QLatin1String("3");
                if (!picked)
                    child<QPushButton>(*editor, QStringLiteral("fetch"))->click();
            }
            ASSERT_TRUE(picked) << "no electricity among the fuels";
        }
        prompt.answer(Answer::Yes);  // store the shown unit's pick
        child<QPushButton>(*editor, QStringLiteral("ok"))->click();
        ASSERT_FALSE(editor->isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.unused(), 0u);
        for (int i = 1; i <= units; ++i)
            ASSERT_EQ(app->project().heatProduction.Unit(i)->Fuel().nr, 3) << i;
        {
            // The specific-energy window's installed power taken from the heat production: the electric
            // unit, held to no power, counts the power it bought, as the check does.
            choose("MNU_OldSpecEn");
            BBRText12& full = app->regulationWindows().specificEnergy();
            ASSERT_TRUE(full.isVisible());
            child<QCheckBox>(full, QStringLiteral("Edi_0"))->setChecked(true);
            const double shown = kr7::testing::ShownNumber(child(full, QStringLiteral("InstallPower"))->text());
            const double bought = ElectricHeatingPower(*app->heatModel(), float(area));
            EXPECT_NEAR(shown / bought, 1.0, 1e-3) << shown << " kW";
            full.close();
        }

        choose("MNUSpecEnergy");
        BBRText13& report = app->regulationWindows().compactReport();
        ASSERT_TRUE(report.isVisible());
        const BBR_Class& c = checked();
        ASSERT_EQ(c.ElUppvärmt, 1);
        // Premises heated with electricity in zone IV (Göteborg, the start climate): 4.5 kW, 0.025 kW
        // per m² above 130 m², and 0.022 kW per m² for each l/s·m² above 0.35 at the design winter
        // temperature, where the school's unit runs 2.5 l/s per m² by day: counted up to 1.0 (0.65).
        ASSERT_EQ(c.ZON, 4);
        EXPECT_FLOAT_EQ(c.Luftflöde_DVUT_ÄrVärde, 2.5f);
        const double handLimit = 4.5 + 0.025 * (area - 130.0) + 0.022 * 0.65 * area;
        EXPECT_EQ(report.value(QStringLiteral("ElVärmeEffekt_Krav"))->text(), TwoDecimals(float(handLimit)));
        EXPECT_NEAR(c.Effekt_MaxInstallerad / handLimit, 1.0, 1e-5) << c.Effekt_MaxInstallerad;
        // The installed power: the electric units' largest bought power, kW of the building.
        const float installed = ElectricHeatingPower(*app->heatModel(), float(area));
        ASSERT_GT(installed, 0.01f * float(area));
        EXPECT_EQ(report.value(QStringLiteral("ElVärmeEffekt_Ärvärde"))->text(), TwoDecimals(installed));
        const Texts& t = app->settings().Language();
        auto* verdict = child<QLabel>(report, QStringLiteral("ElVärmeEffekt_Godkänd"));
        EXPECT_EQ(verdict->text(), t.Strings(installed <= handLimit ? 5974 : 5975))
            << installed << " kW against " << handLimit;

        // An own installed power 1 kW above the limit, typed in the settings window and taken with OK.
        const double own = std::round(handLimit) + 1.0;
        QTimer::singleShot(0, [&] {
            BBR_Options& w = app->buildingDialogs().bbrOptions();
            child<QCheckBox>(w, QStringLiteral("InstalledPower_Auto"))->setChecked(false);
            type(w, QStringLiteral("InstalledPower"), float(own));
            child<QPushButton>(w, QStringLiteral("Ok_Button"))->click();
        });
        child<QPushButton>(report, QStringLiteral("ShowSetting"))->click();
        report.FillData();
        EXPECT_FLOAT_EQ(checked().Effekt_ÄrVärde, float(own));
        EXPECT_EQ(checked().Effekt_MaxInstallerad_Godkänd, 0.0f);
        EXPECT_EQ(verdict->text(), t.Strings(5975));
        report.close();
    }
}

}  // namespace
