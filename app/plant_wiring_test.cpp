#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"

#include "core/numbers/number_format.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"
#include "results/views/plant/plant_windows.h"
#include "app/combined_run_host.h"
#include "runs/combined/combined_run.h"
#include "core/settings/language.h"
#include "core/files/ansi_codec.h"
#include "core/settings/std_lang.h"
#include "input/languagetool/formhandler.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/settings/program_settings.h"
#include "model/results/calc_results.h"
#include "app/test_function_form.h"
#include "model/project/project_model.h"
#include "project/file/number_text.h"
#include "project/file/project_file.h"
#include "project/zonelist/zone_list.h"
#include "results/views/combined/batch_setup.h"
#include "results/views/combined/result_co_op.h"
#include "results/figures/change_results.h"
#include "results/views/combined/res_siff.h"
#include "model/results/calc_results.h"
#include "core/ui/number_fields.h"
#include "project/services/project_scale.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/regulation_windows.h"
#include "rules/bbr/specific_energy.h"
#include <QCheckBox>
#include <QRadioButton>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <tuple>
#include <vector>

#include "input/economy/ekonomi.h"

#include "results/window/res.h"
#include "results/views/result_view_windows.h"
#include "results/window/energy_supply_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QAbstractButton>
#include <QMap>
#include <cstdio>

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

namespace kr7 {
namespace {

class PlantWiring : public testing::WiredProgram {};

// The combined run reads its zone files as the program reads any project file: with the heat-plant
// library that gives their production units their figures.
class CombinedRunWiring : public testing::WiredProgram {
protected:
    CombinedRunWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(PlantWiring, BothEntriesOpenTheOneViewWithTheLastCalculationsFigures)
{
    choose("MNUFile_new1");
    for (const char* name : {"MNU_Status", "mnuShowSystem"}) {
        QAction* entry = menuItem(app->mainWindow(), QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->isEnabled()) << name;
    }
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNU_Status");
    ShowData& w = app->plantWindows().plantStatus();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Temp"))->text(), QStringLiteral("0"));

    // The figures are those of the run's tables at the class of 0 °C.
    PlantTables t;
    t.run = &app->runTables();
    t.Kr_Totalyta = app->project().building.Kr_Totalyta;
    PlantSelection sel;
    const PlantAirFigures f = AirFigures(t, sel, 0);
    ASSERT_FALSE(f.noData);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("HeatingValue_0"))->text(), Format(f.heatingKW, QStringLiteral("0.0 kW")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Temp__5"))->text(), Format(f.temps[5], QStringLiteral("0.0 °C")));
    const std::array<float, 3> ref = ReferenceHeat(t);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Max_Value_0"))->text(), Format(ref[0], QStringLiteral("0.00")));
    EXPECT_GE(ref[0], ref[1]);
    EXPECT_GE(ref[0], ref[2]);

    choose("mnuShowSystem");
    EXPECT_EQ(&app->plantWindows().plantStatus(), &w);
    // The view writes nothing back.
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    w.close();
}

// At 0 °C with 60 % heat recovery the supply air after the exchanger is warmed by what the exhaust
// gives up: the label after the exchanger shows the warmed air, not the intake.
// The status view takes the texts of the language file that the language text tool makes for it, from
// its next opening.
TEST_F(PlantWiring, TheStatusViewTakesTheTextsOfItsOwnLanguageFile)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNU_Status");
    ShowData& w = app->plantWindows().plantStatus();
    ASSERT_TRUE(w.isVisible());
    auto* demo = w.findChild<QPushButton*>(QStringLiteral("ShowALL"));
    ASSERT_NE(demo, nullptr);
    const QString shipped = demo->text();
    w.close();
    Formhandler& tool = app->languageTool();
    tool.setClientForm(&w);
    const qsizetype beforeTool = prompt.messages().size();
    tool.findChild<QPushButton*>(QStringLiteral("LangCreate_0"))->click();
    // The tool knows every control of the window.
    EXPECT_EQ(prompt.messages().mid(beforeTool), QStringList());
    const QString path = app->stdLang().userFileOf(QStringLiteral("ShowData"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QString text = fromAnsi(file.readAll());
    file.close();
    const QString row = QLatin1Char('<') + shipped.toLower() + QLatin1Char('>') + shipped + QStringLiteral("</>");
    ASSERT_TRUE(text.contains(row)) << text.toStdString();
    text.replace(row, QLatin1Char('<') + shipped.toLower() + QStringLiteral(">hela anläggningen</>"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(toAnsi(text));
    file.close();
    const qsizetype shown = prompt.messages().size();
    choose("MNU_Status");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(demo->text(), QString::fromUtf8("Hela anläggningen"));
    EXPECT_EQ(prompt.messages().mid(shown), QStringList());
    w.close();
    QFile::remove(path);
}

TEST_F(PlantWiring, TheSupplyAirAfterTheHeatExchangerShowsTheRecoveredHeat)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Verkningsgrad(1) = 60;
    app->project().hvac.Kr_Verkningsgrad(2) = 60;
    app->calculate();
    choose("MNU_Status");
    ShowData& w = app->plantWindows().plantStatus();
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Temp"))->text(), QStringLiteral("0"));
    const auto shown = [&](int i) {
        return QLocale().toDouble(w.findChild<QLabel*>(QStringLiteral("Temp__%1").arg(i))->text().section(u' ', 0, 0));
    };
    const RunTables& t = app->runTables();
    const int c = 0;  // the class of 0 °C, day part 1, workday
    const double before = t.Lv_SupplyTemp1(1, 1, c);
    const double exhaustIn = t.Lv_ExhaustTemp1(1, 1, c);
    const double after = shown(1);
    // The exhaust falls by what the supply gains (equal flows).
    EXPECT_GT(after, before + 5);
    EXPECT_NEAR(after - before, shown(6) - shown(7), 0.15);
    // By hand: 60 % of the difference between the exhaust and the supply entering the exchanger.
    EXPECT_NEAR((after - before) / (exhaustIn - before), 0.6, 0.01);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(name);
        w.close();
        choose("MNU_Status");
        testing::SaveScreenshot(w, QStringLiteral("plant_status_%1").arg(name.left(2)));
    }
    w.close();
}

TEST_F(PlantWiring, TheHeatProductionResultsShowTheLastCalculationsUnits)
{
    choose("MNUFile_new1");
    app->resultViewWindows().openHeatProduction();
    ResultCoEnergy& w = app->resultViewWindows().heatProduction();
    ASSERT_TRUE(w.isVisible());
    const Primärenergi& heat = *app->heatModel().get();
    ASSERT_GE(heat.UnitNr, 1);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DescriptLab1_0"))->text(), heat.Unit(1)->Name);
    w.close();
}

TEST_F(PlantWiring, TheMaxHeatPowerEntryShowsTheUnitsHighestPowersOfTheLastCalculation)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUMaxHeatPower"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUMaxHeatPower");
    Power_show& w = app->resultViewWindows().heatingPowers();
    ASSERT_TRUE(w.isVisible());
    const Primärenergi& heat = *app->heatModel().get();
    ASSERT_GE(heat.UnitNr, 1);
    const UnitPowerTable expected = UnitPowerMaxima(app->runTables().caseBalance.Kvi_HeatGenW, heat.UnitNr,
                                                    app->project().building.Kr_Totalyta);
    // The office's boiler heats its radiators in winter.
    EXPECT_GT(expected(0, 0, 1, 1), 0.0);
    auto* total = w.findChild<QLabel*>(QStringLiteral("MyTexts_0_1"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), Format(expected(0, 0, 0, 0), QStringLiteral("0.0")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("MyTexts_5_0"))->text().left(heat.Unit(1)->Name.size()),
              heat.Unit(1)->Name);
    // Shown again while open: the same window; closed and opened: a new one.
    choose("MNUMaxHeatPower");
    EXPECT_EQ(&app->resultViewWindows().heatingPowers(), &w);
    w.close();
    choose("MNUMaxHeatPower");
    EXPECT_TRUE(app->resultViewWindows().heatingPowers().isVisible());
    app->resultViewWindows().heatingPowers().close();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// No entry of the program opens the air path table: it opens by its name.
TEST_F(PlantWiring, TheAirPathTableOpensOnTheLastCalculation)
{
    choose("MNUFile_new1");
    ASSERT_TRUE(app->openers().open(QStringLiteral("ShowDatac")));
    ShowDatac& w = app->plantWindows().airPathTable();
    ASSERT_TRUE(w.isVisible());
    auto* room = w.findChild<QLineEdit*>(QStringLiteral("Data1_6"));
    EXPECT_EQ(room->text(), QLocale::system().toString(double(app->runTables().Lv_InDoorTempCase(1, 1, 0)), 'g', 7));
    w.findChild<QLineEdit*>(QStringLiteral("Temp"))->setText(QStringLiteral("-10"));
    EXPECT_EQ(room->text(), QLocale::system().toString(double(app->runTables().Lv_InDoorTempCase(1, 1, -20)), 'g', 7));
    w.close();
}

// No entry of the program opens the net demand figures: they open by their name.
TEST_F(PlantWiring, TheNetDemandFiguresOpenOnTheLastCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const std::int16_t unit = app->settings().ResPer_m2;
    ASSERT_TRUE(app->openers().open(QStringLiteral("ResSiff")));
    ResSiff& w = app->combinedRun().netDemand();
    ASSERT_TRUE(w.isVisible());
    kr7::testing::ExpectPlacedInTheScreenArea(app->uiState(), w);
    // The building's net heating demand for the whole building, in MWh a year, cut as the table cuts it.
    const ResultatClass& r = app->resultSets().CalcResult;
    const double area = app->project().building.Kr_Totalyta;
    w.findChild<QRadioButton*>(QStringLiteral("dataval_1"))->click();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Restot_13"))->text(),
              NumberToText(0, r.BuildingHeat()->Ene(0) * area, 6, 40));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Restot_20"))->text(),
              NumberToText(0, r.TotalHeat()->Ene(0) * area, 6, 40));
    EXPECT_GT(r.TotalHeat()->Ene(0), 0);
    EXPECT_EQ(app->settings().ResPer_m2, 1);
    w.findChild<QPushButton*>(QStringLiteral("OK_butt"))->click();
    EXPECT_FALSE(w.isVisible());
    app->settings().ResPer_m2 = unit;
}

TEST_F(PlantWiring, TheDetailedDayViewReadsTheLastCalculationsBalanceForItsTable)
{
    choose("MNUFile_new1");
    ShowDetailedDay& v = app->resultViewWindows().detailedDay();
    v.XStart = 0;
    v.XStop = 2;
    v.YStop = 3;
    v.RedimData();
    v.Headermatrix(0, 2, QStringLiteral("Q"));
    v.DataMatrix(0, 1, 2, 4);
    v.show();
    v.DrawEnergyBalance();
    v.PointSelected(1, 7);
    const RunTables& t = app->runTables();
    // The radiator power of the day part: the plain mean over the classes that occur in it.
    double S = 0;
    int classes = 0;
    for (int c = -100; c <= 100; ++c)
        if (t.Kv_UseHours(1, c) > 0) {
            S += double(t.caseBalance.Lv_BalanceByTemp(1, 1, c));
            ++classes;
        }
    ASSERT_GT(classes, 0);
    EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("DataT1_1"))->text(), Format(S / classes, QStringLiteral("0.00")));
    // The picked bar's number is no temperature: the outdoor-temperature window keeps its own.
    EXPECT_EQ(app->uiState().TempBalanceOption(3), 2.0f);
    v.close();
}

TEST_F(PlantWiring, TheShowDayEntryOpensTheDailyPatternOfTheLastCalculation)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUVisaDag"));
    ASSERT_NE(entry, nullptr);
    // The entry stays out of sight in the menu; its command still shows the view.
    EXPECT_FALSE(entry->isVisible());
    choose("MNUVisaDag");
    ShowPattern& w = app->resultViewWindows().dailyPattern();
    ASSERT_TRUE(w.isVisible());
    const RunTables& t = app->runTables();
    // The calculation reached the class of 0 °C: its first day segment is numbered.
    ASSERT_NE(t.dayCourse.Pv_PatternPeriod(1, 0).Nr, 0);
    w.findChild<QLineEdit*>(QStringLiteral("Ftempiin"))->setText(QStringLiteral("0"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Medel_0"))->text(),
              QLocale::system().toString(t.Lv_InDoorTempCase(1, 1, 0), 'g', 7));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("showit"))->isVisible());
    w.findChild<QPushButton*>(QStringLiteral("Store1"))->click();
    EXPECT_EQ(app->resultViewWindows().patternReference()(1, 0).Nr, t.dayCourse.Pv_PatternPeriod(1, 0).Nr);
    w.close();
    // The reference outlives the view.
    choose("MNUVisaDag");
    EXPECT_EQ(app->resultViewWindows().patternReference()(1, 0).Nr, t.dayCourse.Pv_PatternPeriod(1, 0).Nr);
    app->resultViewWindows().dailyPattern().close();
}

class DailyPatternTexts : public testing::LanguageChoosingProgram {
protected:
    DailyPatternTexts() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(DailyPatternTexts, TheRowsOfAClassShowItsDayCourseInBothLanguages)
{
    for (const char* language : {"Svenska", "English"}) {
        chooseLanguage(QString::fromLatin1(language));
        choose("MNUFile_new1");
        choose("MNUVisaDag");
        ShowPattern& w = app->resultViewWindows().dailyPattern();
        ASSERT_TRUE(w.isVisible()) << language;
        w.findChild<QLineEdit*>(QStringLiteral("Ftempiin"))->setText(QStringLiteral("0"));
        // Each of the four rows holds a stored period of the class at 0 °C, or the star and the text of an
        // empty period with its temperatures blank.
        const QString empty = app->settings().Language().Strings(1329);
        int numbered = 0;
        for (int i = 0; i < 4; ++i) {
            const auto box = [&](const char* name) {
                return w.findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i))->text();
            };
            if (box("nrtex") == QStringLiteral("*")) {
                EXPECT_EQ(box("St"), empty) << language << " row " << i;
                EXPECT_TRUE(box("Starttemp").isEmpty() && box("Aver").isEmpty()) << language << " row " << i;
            } else if (!box("nrtex").isEmpty()) {
                ++numbered;
                EXPECT_GT(box("nrtex").toInt(), 0) << language << " row " << i;
                EXPECT_FALSE(box("Aver").isEmpty()) << language << " row " << i;
            }
        }
        EXPECT_GT(numbered, 0) << language;
        // The first drawing lays the chart out over the 24 hours and the degrees of the view's boxes.
        const PictureBox* chart = w.findChild<PictureBox*>(QStringLiteral("Graf"));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->ScaleLeft(), 0) << language;
        EXPECT_EQ(chart->ScaleWidth(), 24) << language;
        EXPECT_EQ(chart->ScaleTop(), w.findChild<QLineEdit*>(QStringLiteral("max"))->text().toDouble()) << language;
        EXPECT_LE(w.frameGeometry().width(), 1366) << language;
        EXPECT_LE(w.frameGeometry().height(), 768) << language;
        const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << language << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("daily_pattern_%1").arg(QLatin1String(language)));
        w.close();
    }
}

TEST_F(CombinedRunWiring, ACombinedRunOfTwoAreaZonesShowsTheirWeightedFiguresAndFinishOpensTheFirstZone)
{
    choose("MNUFile_new1");
    const QString a = QDir(root.path()).filePath(QStringLiteral("zone_a.kr7"));
    const QString b = QDir(root.path()).filePath(QStringLiteral("zone_b.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), a));
    // The second zone is the office with a warmer set point.
    ProjectHvac& h = app->project().hvac;
    const float before = h.Lv_BörTemp(1, 1);
    h.Lv_BörTemp(1, 1) = before + 2;
    h.Lv_BörTemp(2, 1) = h.Lv_BörTemp(2, 1) + 2;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), b));
    h.Lv_BörTemp(1, 1) = before;

    CombinedRunHost& run = app->combinedRun();
    QString error;
    const auto za = run.calculateZoneFile(a, error);
    const auto zb = run.calculateZoneFile(b, error);
    ASSERT_TRUE(za && zb) << error.toStdString() << prompt.messages().join(u'|').toStdString();
    const float heatA = za->results->CalcResult.TotalHeat()->Ene(0);
    const float heatB = zb->results->CalcResult.TotalHeat()->Ene(0);
    ASSERT_GT(heatA, 0.0f);
    EXPECT_NE(heatA, heatB);
    // A calculation is a function of its file: a second run of a zone gives the same figures, so one
    // run per zone stands for the repeated runs.
    const auto again = run.calculateZoneFile(a, error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->results->CalcResult.TotalHeat()->Ene(0), heatA);
    EXPECT_EQ(again->results->CalcResult.ElTotal()->Maxeff(0), za->results->CalcResult.ElTotal()->Maxeff(0));

    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 1;
    zones.Kr_ZonAntalArea = 2;
    zones.Kr_BatchFiler(0, 0).TotArea = 1000;
    zones.Kr_BatchFiler(0, 1).Area = 60;
    zones.Kr_BatchFiler(0, 2).Area = 40;
    zones.Kr_BatchFiler(1, 1).Filname = a;
    zones.Kr_BatchFiler(1, 2).Filname = b;
    QFile old(run.logPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier run");
    old.close();
    ASSERT_TRUE(run.verställ_Click()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(run.logPath()).size(), 0);
    const float combined = 0.6f * heatA + 0.4f * heatB;
    EXPECT_NEAR(app->resultSets().CalcResult.TotalHeat()->Ene(0), combined, 1e-3f * combined);
    EXPECT_FLOAT_EQ(run.ZoneAreas(1), 600);
    EXPECT_FLOAT_EQ(run.ZoneAreas(0), 1000);
    EXPECT_TRUE(run.CombinedRunShown);
    ResultCoOp& w = run.window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(app->mainWindow().isVisible());
    EXPECT_FLOAT_EQ(w.totalArea(), 1000);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Restot_20"))->text(),
              NumberToText(w.NrOfDecimals(), app->resultSets().CalcResult.TotalHeat()->Ene(0), 3, 40));
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUData"))->isVisible());

    // The title bar's close gives the main window back with the first zone file open.
    prompt.answer(Answer::No);
    w.close();
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_FALSE(run.CombinedRunShown);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, a);
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("MNUData"))->isVisible());
}

// A combined run of a school of 600 m² and an office of 2400 m², each zone taking its file's own floor
// area, set up from the menu entry, and the specific-energy window opened from the combined run's menu.
// The zone files hold flows at DVUT of their own, 2.5 and 0.5 l/s per m² of floor; the open project, a
// new office, holds none (0).
class CombinedRunRegulation : public CombinedRunWiring {
protected:
    // By hand: the mean flow of the heating period (kind 1, the window's first option) and the flow at
    // DVUT of the combined building, the zones' weighted by their floor areas, l/s per m² of its 3000 m².
    double meanFlow = 0, dvutFlow = 0;

    BBRText12* openCheck()
    {
        const QString school = QDir(root.path()).filePath(QStringLiteral("skola.kr7"));
        const QString office = QDir(root.path()).filePath(QStringLiteral("kontor.kr7"));
        struct Zone {
            const char* entry;
            float area, dvut;  // m², l/s per m² of floor
            QString file;
        };
        for (const Zone& z : {Zone{"MNUFile_new3", 600, 2.5f, school}, Zone{"MNUFile_new1", 2400, 0.5f, office}}) {
            choose(z.entry);
            ProjectModel& p = app->project();
            EXPECT_TRUE(ScaleProject(p, z.area / p.building.Kr_Totalyta));
            EXPECT_NEAR(p.building.Kr_Totalyta, z.area, 0.01) << z.entry;
            p.kr.BBRMinne(11) = z.dvut;
            if (!WriteProjectFile(app->projectFile(), z.file))
                return nullptr;
        }
        choose("MNUFile_new1");
        EXPECT_EQ(app->project().kr.BBRMinne(11), 0.0f);
        QString error;
        const auto small = app->combinedRun().calculateZoneFile(school, error);
        const auto large = app->combinedRun().calculateZoneFile(office, error);
        if (!small || !large) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        meanFlow = (600.0 * small->airFlows[1] + 2400.0 * large->airFlows[1]) / 3000;
        dvutFlow = (600.0 * 2.5 + 2400.0 * 0.5) / 3000;

        zonelist::ZoneList& zones = app->project().zones;
        zones.Kr_ZonAntalTime = 1;
        zones.Kr_ZonAntalArea = 1;
        choose("MNUBatch");
        Batch& b = app->combinedRun().setup();
        EXPECT_TRUE(b.isVisible());
        b.findChild<QPushButton*>(QStringLiteral("AddAreaZones"))->click();
        for (const auto& [k, file] : {std::pair{0, school}, std::pair{1, office}}) {
            b.findChild<QPushButton*>(QStringLiteral("a1_%1").arg(k))->click();
            b.findChild<QLineEdit*>(QStringLiteral("Filename"))->setText(file);
            b.findChild<QPushButton*>(QStringLiteral("OK_SFN"))->click();
        }
        b.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
        if (!app->combinedRun().CombinedRunShown) {
            ADD_FAILURE() << prompt.messages().join(u'|').toStdString();
            return nullptr;
        }
        EXPECT_FLOAT_EQ(app->resultFloorArea(), 3000);
        QAction* specific = app->combinedRun().window().findChild<QAction*>(QStringLiteral("MNUSpecEnergy"));
        if (!specific || !specific->isEnabled())
            return nullptr;
        specific->trigger();
        BBRText12& check = app->regulationWindows().specificEnergy();
        EXPECT_TRUE(check.isVisible());
        check.findChild<QRadioButton*>(QStringLiteral("FlowSel_0"))->click();
        EXPECT_TRUE(check.figures().premises);
        EXPECT_EQ(check.figures().ZoneNumber, 4);
        return &check;
    }
    void closeCombinedRun()
    {
        prompt.answer(Answer::No);
        app->combinedRun().window().close();
    }
};

// The allowance of the mean flow is worked from the combined building's mean flow as its box shows it,
// with two decimals (0.5347 l/s,m² shows 0.53 and gives 70 × 0.18 = 12.60 kWh/m², where the unrounded
// flow gave 12.93 beside a line that quoted 0.53).
TEST_F(CombinedRunRegulation, TheMeanFlowAllowanceTakesTheCombinedBuildingsFlowAsItsBoxShowsIt)
{
    BBRText12* check = openCheck();
    ASSERT_NE(check, nullptr);
    ASSERT_GT(meanFlow, 0.35);
    ASSERT_GT(std::abs(meanFlow - std::round(meanFlow * 100) / 100), 1e-3);  // two decimals differ
    EXPECT_EQ(check->findChild<QLineEdit*>(QStringLiteral("AvFlow"))->text(), Format(meanFlow, QStringLiteral("0.00")));
    const double shown = std::round(meanFlow * 100) / 100;
    const RequirementFigures& f = check->figures();
    // The specific energy's requirement, kWh per m² of floor and year, BBR 24, premises, zone IV: the
    // limit + the coefficient × (mean flow − 0.35), 65 and 70 heated otherwise, 45 and 45 electrically.
    QCheckBox* electric = check->findChild<QCheckBox*>(QStringLiteral("ElectricHeat"));
    ASSERT_FALSE(electric->isChecked());
    for (const auto& [heatedElectrically, limit, coefficient] : {std::tuple{false, 65, 70.0}, std::tuple{true, 45, 45.0}}) {
        if (electric->isChecked() != heatedElectrically)
            electric->click();
        const double addition = coefficient * (std::min(shown, 1.0) - 0.35);
        EXPECT_EQ(f.EnergyLimitValue, limit) << heatedElectrically;
        EXPECT_NEAR(f.FlowEnergyAddition / addition, 1.0, 1e-5) << heatedElectrically;
        EXPECT_NEAR(f.energyRequirement() / (limit + addition), 1.0, 1e-6) << heatedElectrically;
        // The settings panel's line quotes the box and gives the allowance of what it quotes.
        const QString line = check->findChild<QLabel*>(QStringLiteral("FlowSelLa_3"))->text();
        EXPECT_TRUE(line.contains(QStringLiteral(" * ( ") + Format(meanFlow, QStringLiteral("0.00")) + QStringLiteral(" - ")))
            << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral(" = ") + Format(addition, QStringLiteral("0.00")) + QStringLiteral(" kWh/m2")))
            << line.toStdString();
        std::cerr << (heatedElectrically ? "electric" : "other heating") << ", mean flow " << meanFlow
                  << " l/s,m2 shown " << shown << ": allowance " << f.FlowEnergyAddition << " kWh/m2, by hand " << addition << ", ratio "
                  << f.FlowEnergyAddition / addition << "; requirement " << f.energyRequirement() << " kWh/m2, by hand "
                  << limit + addition << ", ratio " << f.energyRequirement() / (limit + addition) << '\n';
    }
    check->close();
    closeCombinedRun();
}

// With electric heating the power limit takes the combined building's flow at DVUT, 0.9 l/s per m² of
// floor, not the open project's own (0); OK leaves the open project's own flow as it was.
TEST_F(CombinedRunRegulation, ThePowerLimitTakesTheCombinedBuildingsFlowAtDvut)
{
    BBRText12* check = openCheck();
    ASSERT_NE(check, nullptr);
    QLineEdit* q = check->findChild<QLineEdit*>(QStringLiteral("q"));
    EXPECT_EQ(q->text(), Format(dvutFlow, QStringLiteral("0.00")));
    EXPECT_TRUE(q->isReadOnly());
    check->findChild<QCheckBox*>(QStringLiteral("ElectricHeat"))->click();
    const RequirementFigures& f = check->figures();
    ASSERT_TRUE(f.power);
    // The power limit of electric heating, kW of the building: 4.5 kW + 0.025 kW per m² above 130 m²
    // + 0.022 kW per l/s,m² above 0.35 at DVUT and m² of floor.
    const double flowPower = 0.022 * (dvutFlow - 0.35) * 3000;
    const double power = 4.5 + 0.025 * (3000 - 130) + flowPower;
    EXPECT_NEAR(f.MaxFlow / dvutFlow, 1.0, 1e-6);
    EXPECT_NEAR(f.flowAddition / flowPower, 1.0, 1e-5);
    EXPECT_NEAR(f.PowerLimit / power, 1.0, 1e-5);
    std::cerr << "flow at DVUT " << f.MaxFlow << " l/s,m2 (by hand " << dvutFlow << "): allowance " << f.flowAddition
              << " kW, by hand " << flowPower << "; power limit " << f.PowerLimit << " kW, by hand " << power
              << ", ratio " << f.PowerLimit / power << '\n';

    // The combined building's flow is no value the user gave: OK keeps the open project's own. The
    // choices shown are the zone file's, no input of the open project, which stays unchanged: leaving
    // the combined run asks nothing.
    check->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(check->isVisible());
    EXPECT_EQ(app->project().kr.BBRMinne(11), 0.0f);
    app->combinedRun().window().close();

    // Each zone file calculated alone keeps its own typed flow at DVUT: 4.5 kW + 0.025 kW per m² above
    // 130 m² + 0.022 kW per l/s,m² above 0.35 and m² of its own floor.
    for (const auto& [name, area, flow] : {std::tuple{"skola.kr7", 600.0, 2.5}, std::tuple{"kontor.kr7", 2400.0, 0.5}}) {
        prompt.file(QDir(root.path()).filePath(QString::fromLatin1(name)));
        app->MNUFile_load_Click();
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01) << name;
        app->calculate();
        choose("MNU_OldSpecEn");
        BBRText12* alone = visibleWindowNamed<BBRText12>("BBRText12");
        ASSERT_NE(alone, nullptr);
        QLineEdit* own = alone->findChild<QLineEdit*>(QStringLiteral("q"));
        EXPECT_EQ(own->text(), NumberFieldText(flow)) << name;
        EXPECT_FALSE(own->isReadOnly()) << name;
        QCheckBox* electric = alone->findChild<QCheckBox*>(QStringLiteral("ElectricHeat"));
        if (!electric->isChecked())
            electric->click();
        const double hand = 4.5 + 0.025 * (area - 130) + 0.022 * (flow - 0.35) * area;
        EXPECT_NEAR(alone->figures().PowerLimit / hand, 1.0, 1e-5) << name;
        std::cerr << name << " alone, " << area << " m2, flow at DVUT " << alone->figures().MaxFlow << " l/s,m2: power limit "
                  << alone->figures().PowerLimit << " kW, by hand " << hand << ", ratio " << alone->figures().PowerLimit / hand
                  << '\n';
        alone->close();
    }
}

TEST_F(CombinedRunWiring, AThreeZoneCombinedRunGivesTheSameFiguresOnOneAndOnFourThreads)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    const float before = h.Lv_BörTemp(1, 1);
    QStringList files;
    for (int k = 0; k < 3; ++k) {
        files << QDir(root.path()).filePath(QStringLiteral("zone_%1.kr7").arg(k));
        h.Lv_BörTemp(1, 1) = before + float(k);
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), files.back()));
    }
    h.Lv_BörTemp(1, 1) = before;
    const ProjectModel open = app->project();
    zonelist::ZoneList zones;
    zones.Kr_ZonAntalTime = 1;
    zones.Kr_ZonAntalArea = 3;
    zones.Kr_BatchFiler(0, 0).TotArea = 1000;
    const float share[] = {50, 30, 20};
    for (int a = 1; a <= 3; ++a) {
        zones.Kr_BatchFiler(0, a).Area = share[a - 1];
        zones.Kr_BatchFiler(1, a).Filname = files[a - 1];
    }
    CombinedRunHost& run = app->combinedRun();
    const Texts& texts = app->settings().Language();
    zonelist::ZoneList one = zones, four = zones;
    const combined::CombinedOutcome a = combined::RunCombined(one, run.zoneFilesCalculator(1), texts, QString());
    const combined::CombinedOutcome b = combined::RunCombined(four, run.zoneFilesCalculator(4), texts, QString());
    ASSERT_TRUE(a.complete && b.complete) << a.message.toStdString();
    EXPECT_GT(a.results->CalcResult.TotalHeat()->Ene(0), 0.0f);
    EXPECT_EQ(a.results->CalcResult.TotalHeat()->Ene(0), b.results->CalcResult.TotalHeat()->Ene(0));
    EXPECT_EQ(a.results->CalcResult.ElTotal()->Maxeff(0), b.results->CalcResult.ElTotal()->Maxeff(0));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(a.results->MonthResults(0, m).HeatRad()->Ene(0), b.results->MonthResults(0, m).HeatRad()->Ene(0)) << m;
    EXPECT_FLOAT_EQ(a.ZoneAreas(1), 500);
    EXPECT_FLOAT_EQ(a.ZoneAreas(3), 200);
    // The combined figures are the zones' own by their weights.
    QString error;
    float expected = 0;
    for (int k = 0; k < 3; ++k)
        expected += share[k] / 100.0f * run.calculateZoneFile(files[k], error)->results->CalcResult.TotalHeat()->Ene(0);
    EXPECT_NEAR(a.results->CalcResult.TotalHeat()->Ene(0), expected, 1e-4f * expected);
    // The open project stays as it was.
    EXPECT_EQ(app->project().hvac, open.hvac);
    EXPECT_EQ(app->project().building.Kr_Totalyta, open.building.Kr_Totalyta);
}

namespace {

// Every figure of a result set that a combined run combines: energy, power and largest power of each
// quantity in each part of the day, the regulation figures left out (the combined building is checked on
// its own, never from its zones' checks).
std::vector<float> AllFigures(const ResultatClass& r)
{
    std::vector<float> v;
    const FysikalClass* regulation = r.BBR().get();
    r.forEachQuantity(ResultatClass::AllGroups, [&v, regulation](const FysikalClass& q) {
        if (&q == regulation)
            return;
        for (int i = 0; i <= 2; ++i)
            v.insert(v.end(), {q.Ene(i), q.Eff(i), q.Maxeff(i)});
    });
    return v;
}

// Every energy of the heat-production model: each unit, use, kind and part of the day.
std::vector<float> AllEnergies(const Primärenergi& heat)
{
    std::vector<float> v;
    for (int u = 1; u <= heat.UnitNr; ++u)
        for (int use = 0; use <= 3; ++use)
            for (int kind = 1; kind <= 5; ++kind)
                for (int p = 0; p <= 2; ++p)
                    v.push_back(heat.Energy(p, use, kind, u));
    return v;
}

}  // namespace

// A zone file is calculated once, in objects of its own. Opened as the project, calculated as another
// building and then three times in a row as itself, with the diagrams' memory curves kept, it gives the
// same year result and the same heat-production energies at every one of the three: the memory curves
// that the first run takes from the building before change no figure, and the combined run reads no
// others.
TEST_F(CombinedRunWiring, AZoneFileCalculatedOnceGivesWhatItsThreeCalculationsAsTheOpenProjectGive)
{
    choose("MNUFile_new1");
    const QString file = QDir(root.path()).filePath(QStringLiteral("zon.kr7"));
    app->project().hvac.Lv_BörTemp(1, 1) += 1.0f;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
    QString error;
    const std::optional<combined::ZoneFigures> once = app->combinedRun().calculateZoneFile(file, error);
    ASSERT_TRUE(once && once->results && once->heat) << error.toStdString();
    const std::vector<float> onceFigures = AllFigures(once->results->CalcResult);
    const std::vector<float> onceEnergies = AllEnergies(*once->heat);
    ASSERT_GT(once->results->CalcResult.TotalHeat()->Ene(0), 0.0f);

    // The zone file opened, with the options window's memory boxes on; calculated first as another
    // building (5 K warmer by day), whose curves the diagrams then keep.
    prompt.file(file);
    app->MNUFile_load_Click();
    app->settings().Pl_BalMem = 1;
    app->settings().Pl_RetMem = 1;
    app->settings().Pl_OutMem = 1;
    app->project().hvac.Lv_BörTemp(1, 1) += 5.0f;
    app->calculate();
    app->project().hvac.Lv_BörTemp(1, 1) -= 5.0f;
    std::vector<Array<float, 2>> memory;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        app->calculate();
        EXPECT_EQ(AllFigures(app->resultSets().CalcResult), onceFigures);
        EXPECT_EQ(AllEnergies(*app->heatModel()), onceEnergies);
        memory.push_back(app->runKeep().Lv_DiagIndoorTemp);
    }
    // The indoor temperatures' memory curve: at the first calculation the one the other building left,
    // at the next two the zone's own.
    int moved = 0;
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c) {
            moved += memory[0](p, c) != memory[1](p, c);
            for (std::size_t k = 2; k < memory.size(); ++k)
                EXPECT_EQ(memory[k](p, c), memory[1](p, c)) << p << ' ' << c;
        }
    EXPECT_GT(moved, 0);
    std::cerr << "memory-curve cells the zone's own runs moved from the other building's: " << moved << '\n';
}

TEST_F(CombinedRunWiring, ACombinedRunWithAMissingZoneFileStopsAndShowsNoCombinedResult)
{
    choose("MNUFile_new1");
    const float own = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 1;
    zones.Kr_ZonAntalArea = 1;
    zones.Kr_BatchFiler(1, 1).Filname = QDir(root.path()).filePath(QStringLiteral("gone.kr7"));
    EXPECT_FALSE(app->combinedRun().verställ_Click());
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("gone.kr7")));
    EXPECT_FALSE(app->combinedRun().CombinedRunShown);
    EXPECT_TRUE(app->mainWindow().isVisible() || !app->mainWindow().isHidden());
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), own);
}

TEST_F(PlantWiring, OnlyTheThirdDurationKindEnablesTheEnergyPartEntry)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_ShowEnergy"));
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->property("kr7Later").toBool());
    // The climate-control diagram shows the entry; a hidden entry is never enabled.
    choose("MNUDiagramtyp_Klimat_Temp");
    ASSERT_TRUE(entry->isVisible());
    app->resultsWindow().TypeOfDurSelV_Click(0);
    EXPECT_FALSE(entry->isEnabled());
    app->resultsWindow().TypeOfDurSelV_Click(2);
    EXPECT_TRUE(entry->isEnabled());
}

TEST_F(CombinedRunWiring, TheLoadEntryReadsAZoneListIntoTheProjectAndShowsItInTheSetup)
{
    choose("MNUFile_new1");
    zonelist::ZoneList saved = app->project().zones;
    saved.Kr_ZonAntalTime = 3;
    saved.Kr_ZonAntalArea = 2;
    saved.Kr_BatchFiler(2, 2).Filname = QStringLiteral("vinge.kr7");
    const QString list = QDir(root.path()).filePath(QStringLiteral("zoner.krs"));
    prompt.file(list);
    zonelist::SaveBatchList(saved, prompt, app->settings().Language(), app->settings().Language().startupTexts(), root.path());
    ASSERT_TRUE(QFileInfo::exists(list));
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUBatchLoad"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    // Cancelled: nothing read, nothing shown.
    prompt.file(std::nullopt);
    choose("MNUBatchLoad");
    EXPECT_NE(app->project().zones.Kr_ZonAntalTime, 3);
    EXPECT_FALSE(app->combinedRun().setup().isVisible());
    prompt.file(list);
    choose("MNUBatchLoad");
    EXPECT_EQ(app->project().zones.Kr_ZonAntalTime, 3);
    EXPECT_EQ(app->project().zones.Kr_BatchFiler(2, 2).Filname, QStringLiteral("vinge.kr7"));
    Batch& b = app->combinedRun().setup();
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 3);
    b.reject();
}

TEST_F(CombinedRunWiring, TheTimeCheckProposesTheDaysThatFillTheWeekAndTheListButtonsSaveAndRead)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 2;
    zones.Kr_ZonAntalArea = 1;
    zones.Kr_BatchFiler(1, 0).Time = 5;
    zones.Kr_BatchFiler(2, 0).Time = 3;
    const zonelist::ZoneList stored = zones;
    choose("MNUBatch");
    Batch& b = app->combinedRun().setup();
    ASSERT_TRUE(b.isVisible());
    b.findChild<QPushButton*>(QStringLiteral("CheckTid"))->click();
    QWidget* panel = b.findChild<QWidget*>(QStringLiteral("Korrigera"));
    ASSERT_TRUE(panel && panel->isVisible());
    QPushButton* first = b.findChild<QPushButton*>(QStringLiteral("Korråtgärd_1"));
    QPushButton* keep = b.findChild<QPushButton*>(QStringLiteral("Korråtgärd_4"));
    ASSERT_TRUE(first && keep);
    EXPECT_TRUE(first->text().contains(QStringLiteral("4"))) << first->text().toStdString();
    first->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_NEAR(b.zoneTable().Kr_BatchFiler(1, 0).Time, 4.0, 1e-5);
    // The window edits the project's zone table itself.
    EXPECT_NEAR(zones.Kr_BatchFiler(1, 0).Time, 4.0, 1e-5);

    // The window's list buttons: the zone table to a file and back.
    const QString list = QDir(root.path()).filePath(QStringLiteral("vecka.krs"));
    prompt.file(list);
    b.findChild<QPushButton*>(QStringLiteral("Menuk_0"))->click();
    ASSERT_TRUE(QFileInfo::exists(list));
    b.findChild<QRadioButton*>(QStringLiteral("tran_2"))->click();
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 3);
    prompt.file(list);
    b.findChild<QPushButton*>(QStringLiteral("Menuk_1"))->click();
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 2);
    EXPECT_NEAR(b.zoneTable().Kr_BatchFiler(1, 0).Time, 4.0, 1e-5);
    // The list read is the zone table's; cancel puts back the table the window opened on.
    EXPECT_NEAR(zones.Kr_BatchFiler(1, 0).Time, 4.0, 1e-5);
    b.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_EQ(zones, stored);
}

TEST_F(CombinedRunWiring, TheNewerSetupCalculatesEachChosenFileAndRunCombinesTheKeptResults)
{
    choose("MNUFile_new1");
    const QString a = QDir(root.path()).filePath(QStringLiteral("ny_a.kr7"));
    const QString b = QDir(root.path()).filePath(QStringLiteral("ny_b.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), a));
    ProjectHvac& h = app->project().hvac;
    const float before = h.Lv_BörTemp(1, 1);
    h.Lv_BörTemp(1, 1) = before + 2;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), b));
    h.Lv_BörTemp(1, 1) = before;
    QString error;
    const float heatA = app->combinedRun().calculateZoneFile(a, error)->results->CalcResult.TotalHeat()->Ene(0);
    const float heatB = app->combinedRun().calculateZoneFile(b, error)->results->CalcResult.TotalHeat()->Ene(0);

    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 1;
    zones.Kr_ZonAntalArea = 2;
    zones.Kr_BatchFiler(0, 0).TotArea = 1000;
    zones.Kr_BatchFiler(0, 1).Area = 60;
    zones.Kr_BatchFiler(0, 2).Area = 40;
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Control batch")));
    launcher.actions[QStringLiteral("Control batch")]();
    Batch& w = app->combinedRun().setupNew();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.objectName(), QStringLiteral("Batch_New"));
    // A chosen file is calculated at once; a file that cannot be read gets no result and says so.
    auto choose = [&w](int k) {
        w.findChild<QPushButton*>(QStringLiteral("a1_%1").arg(k))->click();
        w.findChild<QPushButton*>(QStringLiteral("SelectFilename"))->click();
        w.findChild<QPushButton*>(QStringLiteral("OK_SFN"))->click();
    };
    prompt.file(a);
    choose(0);
    ASSERT_NE(w.Result(1, 1), nullptr) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.Result(1, 1)->TotalHeat()->Ene(0), heatA);
    prompt.file(QDir(root.path()).filePath(QStringLiteral("borta.kr7")));
    choose(1);
    EXPECT_EQ(w.Result(1, 2), nullptr);
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("borta.kr7")));
    prompt.file(b);
    choose(1);
    ASSERT_NE(w.Result(1, 2), nullptr);
    app->settings().Batch_minne = false;
    ASSERT_TRUE(w.RUN_Click()) << prompt.messages().join(u'|').toStdString();
    const float combined = 0.6f * heatA + 0.4f * heatB;
    EXPECT_NEAR(w.combined()->TotalHeat()->Ene(0), combined, 1e-4f * combined);
    // The run names itself and its zone areas for the printed batch page.
    EXPECT_TRUE(app->settings().Batch_minne);
    EXPECT_TRUE(app->combinedRun().CombinedRunStamp.startsWith(app->settings().Language().Strings(3236)));
    EXPECT_FLOAT_EQ(app->combinedRun().ZoneAreas(1), 600);
    EXPECT_FLOAT_EQ(app->combinedRun().ZoneAreas(2), 400);
    ASSERT_NE(app->combinedRun().combinedResultsWindow(), nullptr);
    EXPECT_TRUE(app->combinedRun().combinedResultsWindow()->isVisible());
    EXPECT_EQ(app->project().zones.Kr_BatchFiler(1, 2).Filname, b);
    // The open project keeps its own set point.
    EXPECT_EQ(app->project().hvac.Lv_BörTemp(1, 1), before);
    app->combinedRun().combinedResultsWindow()->close();
    w.reject();
}

TEST_F(CombinedRunWiring, TheNewerSetupInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        app->combinedRun().openSetupNew();
        Batch& w = app->combinedRun().setupNew();
        SetFormLanguageTexts(w, app->settings().Language());
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().width(), 1366);
        testing::SaveScreenshot(w, QStringLiteral("batch_new_%1").arg(name.left(2)));
        w.reject();
    }
}

TEST_F(CombinedRunWiring, TheChangeEntryOpensTheCombinedRunSetupOnTheProjectsZones)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUBatch"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    choose("MNUBatch");
    Batch& b = app->combinedRun().setup();
    EXPECT_TRUE(b.isVisible());
    b.reject();
}

TEST_F(CombinedRunWiring, TheCombinedRunWindowsEconomyEntryOpensTheEconomyWindow)
{
    choose("MNUFile_new1");
    app->calculate();
    ResultCoOp& w = app->combinedRun().window();
    QAction* entry = w.findChild<QAction*>(QStringLiteral("MNUEkonomiF"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_NE(entry->toolTip(), app->settings().Language().Strings(8200));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* economy = dynamic_cast<Ekonomi*>(QApplication::activeModalWidget());
        ASSERT_NE(economy, nullptr);
        shown = true;
        economy->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    entry->trigger();
    EXPECT_TRUE(shown);
}

// The combined-run window's heat-production entry opens the heat production of the last calculation.
TEST_F(CombinedRunWiring, TheCombinedRunWindowsHeatProductionEntryShowsTheLastCalculationsUnits)
{
    choose("MNUFile_new1");
    app->calculate();
    ResultCoOp& w = app->combinedRun().window();
    QAction* entry = w.findChild<QAction*>(QStringLiteral("MNUResultCoEnergy"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    ResultCoEnergy& heat = app->resultViewWindows().heatProduction();
    ASSERT_TRUE(heat.isVisible());
    EXPECT_EQ(heat.findChild<QLabel*>(QStringLiteral("DescriptLab1_0"))->text(), app->heatModel()->Unit(1)->Name);
    heat.close();
}


TEST_F(CombinedRunWiring, TheZonePanelsEditTheZoneTableAndCancelPutsBackTheOpenedOne)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 2;
    zones.Kr_ZonAntalArea = 1;
    zones.Kr_BatchFiler(0, 0).TotArea = 1000;
    zones.Kr_BatchFiler(0, 1).AreaSort = 0;
    zones.Kr_BatchFiler(0, 1).Area = 100;
    zones.Kr_BatchFiler(0, 2).Area = 100;
    zones.Kr_BatchFiler(1, 0).Time = 5;
    zones.Kr_BatchFiler(2, 0).Time = 1;
    for (int t = 1; t <= 2; ++t)
        for (int a = 1; a <= 3; ++a)
            zones.Kr_BatchFiler(t, a).Filname = QStringLiteral("zon_%1_%2.kr7").arg(t).arg(a);
    const zonelist::ZoneList stored = zones;
    auto edit = [](Batch& b) {
        // Three area zones grown from a file-area zone all use the files' areas.
        b.findChild<QRadioButton*>(QStringLiteral("aran_2"))->click();
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 3).Area, 100);
        // Zone 1 in percent: the other zones holding exactly 100 become 99.
        b.findChild<QPushButton*>(QStringLiteral("a2_0"))->click();
        QWidget* panel = b.findChild<QWidget*>(QStringLiteral("EditArea"));
        ASSERT_TRUE(panel->isVisible());
        EXPECT_TRUE(b.findChild<QRadioButton*>(QStringLiteral("Ytsort_2"))->isChecked());
        EXPECT_FALSE(b.findChild<QLineEdit*>(QStringLiteral("Ytas"))->isVisible());
        b.findChild<QRadioButton*>(QStringLiteral("Ytsort_0"))->click();
        QLineEdit* ytas = b.findChild<QLineEdit*>(QStringLiteral("Ytas"));
        EXPECT_TRUE(ytas->isVisible());
        ytas->setText(QStringLiteral("50"));
        b.findChild<QPushButton*>(QStringLiteral("OK_EditArea"))->click();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 1).Area, 50);
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 2).Area, 99);
        EXPECT_EQ(b.zoneTable().Kr_BatchFiler(0, 3).AreaSort, 0);
        // Time zone 2 gets 2 days: the week is whole.
        b.findChild<QPushButton*>(QStringLiteral("a3_1"))->click();
        QLineEdit* tids = b.findChild<QLineEdit*>(QStringLiteral("Tids"));
        EXPECT_EQ(tids->text(), QStringLiteral("1"));
        // The open zone 2 red after zone 1 in white.
        auto* week = b.findChild<PictureBox*>(QStringLiteral("TSg"));
        ASSERT_NE(week, nullptr);
        // 5 and 1 days: zone 1 white over the first 5/7 of the week, zone 2 red over the next 1/7, the
        // rest of the week empty.
        EXPECT_EQ(week->Point(40, 0.5), 0xFFFFFFu);
        EXPECT_EQ(week->Point(78, 0.5), 0x0000FFu);
        EXPECT_EQ(week->Point(95, 0.5), week->BackColor);
        tids->setText(QStringLiteral("2"));
        b.findChild<QPushButton*>(QStringLiteral("oks"))->click();
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(2, 0).Time, 2);
    };

    choose("MNUBatch");
    Batch& b = app->combinedRun().setup();
    ASSERT_TRUE(b.isVisible());
    edit(b);
    // A value that is not a number is refused with a message naming the zone, and nothing changes.
    b.findChild<QPushButton*>(QStringLiteral("a3_0"))->click();
    b.findChild<QLineEdit*>(QStringLiteral("Tids"))->setText(QStringLiteral("fem"));
    const qsizetype shown = prompt.messages().size();
    b.findChild<QPushButton*>(QStringLiteral("oks"))->click();
    ASSERT_GT(prompt.messages().size(), shown);
    EXPECT_TRUE(prompt.messages().last().contains(app->settings().Language().Strings(6610) + QStringLiteral(" 1")))
        << prompt.messages().last().toStdString();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 0).Time, 5);
    EXPECT_TRUE(b.findChild<QWidget*>(QStringLiteral("EditTime"))->isVisible());
    b.findChild<QPushButton*>(QStringLiteral("cancels"))->click();
    // A panel's cancel keeps the table; the window's Cancel puts back the one it opened on.
    b.findChild<QPushButton*>(QStringLiteral("a2_1"))->click();
    b.findChild<QLineEdit*>(QStringLiteral("Ytas"))->setText(QStringLiteral("7"));
    b.findChild<QPushButton*>(QStringLiteral("Cancel_EditArea"))->click();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 2).Area, 99);
    b.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_EQ(zones, stored);

    // The same edits are the project's zone list as they are made, and OK runs on them.
    choose("MNUBatch");
    edit(b);
    EXPECT_FLOAT_EQ(zones.Kr_ZonAntalArea, 3);
    app->project().file.Pl_NewResultPending = 0;
    b.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
    // The combined figures are to be taken as a new result set.
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_FLOAT_EQ(zones.Kr_ZonAntalArea, 3);
    EXPECT_FLOAT_EQ(zones.Kr_BatchFiler(0, 1).Area, 50);
    EXPECT_FLOAT_EQ(zones.Kr_BatchFiler(0, 2).Area, 99);
    EXPECT_FLOAT_EQ(zones.Kr_BatchFiler(2, 0).Time, 2);
}

TEST_F(CombinedRunWiring, TheZonePanelsInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        choose("MNUBatch");
        Batch& b = app->combinedRun().setup();
        SetFormLanguageTexts(b, app->settings().Language());
        for (const char* panel : {"a2_0", "a3_0"}) {
            b.findChild<QPushButton*>(QString::fromLatin1(panel))->click();
            const QStringList unbound = kr7::testing::UnboundTexts(b, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
            EXPECT_LE(b.sizeHint().width(), 1366);
            EXPECT_LE(b.sizeHint().height(), 768);
            kr7::testing::SaveScreenshot(b, QStringLiteral("batch_%1_%2").arg(QString::fromLatin1(panel).left(2), name.left(2)));
        }
        b.reject();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

class PlantViewLanguage : public testing::LanguageChoosingProgram {};

// The status view, open with its animation running while the user chooses another language in the
// options window, names the running animation's button, the day type and the day part in the new
// language at once.
TEST_F(PlantViewLanguage, TheOpenViewFollowsAChangeOfLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    choose("MNU_Status");
    ShowData& w = app->plantWindows().plantStatus();
    ASSERT_TRUE(w.isVisible());
    w.findChild<QPushButton*>(QStringLiteral("Demo"))->click();
    const QString englishCircuit = w.findChild<QLabel*>(QStringLiteral("Label4"))->text();
    chooseLanguage(QStringLiteral("Svenska"));
    const Texts& t = app->settings().Language();
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Demo"))->text(), t.Strings(6125));
    // The radiator circuit's caption, composed with its supply temperature, is in the new language.
    const QString circuit = w.findChild<QLabel*>(QStringLiteral("Label4"))->text();
    EXPECT_NE(circuit, englishCircuit);
    EXPECT_TRUE(circuit.startsWith(t.Strings(6154) + QStringLiteral("\r\n") + t.Strings(6157))) << circuit.toStdString();
    w.findChild<QPushButton*>(QStringLiteral("Demo"))->click();
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Demo"))->text(), t.Strings(6124));
    w.close();
}

class ViewLanguage : public testing::LanguageChoosingProgram {
protected:
    ViewLanguage() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The plant status view, the daily pattern view at 0 °C and the heating power table, opened from
    // their menu entries.
    std::vector<QWidget*> openViews()
    {
        choose("MNU_Status");
        choose("MNUVisaDag");
        choose("MNUMaxHeatPower");
        QLineEdit* cls = app->resultViewWindows().dailyPattern().findChild<QLineEdit*>(QStringLiteral("Ftempiin"));
        cls->setText(QStringLiteral("1"));
        cls->setText(QStringLiteral("0"));
        return {&app->plantWindows().plantStatus(), &app->resultViewWindows().dailyPattern(),
                &app->resultViewWindows().heatingPowers()};
    }

    // What the named labels, buttons and boxes of a window show.
    static QMap<QString, QString> shownTexts(QWidget& w)
    {
        QMap<QString, QString> m;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (c->objectName().isEmpty())
                continue;
            if (auto* l = qobject_cast<QLabel*>(c))
                m[c->objectName()] = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                m[c->objectName()] = b->text();
            else if (auto* e = qobject_cast<QLineEdit*>(c))
                m[c->objectName()] = e->text();
        }
        return m;
    }
};

// The views left open while the user chooses another language show what they show when opened in it:
// the day type and day part, the recovered heat and cold, the circuits' captions, the segment table's
// texts and the power table's row captions, none left in the former language.
TEST_F(ViewLanguage, OpenViewsShowTheirComposedTextsInTheLanguageChosenNow)
{
    for (const char* first : {"Svenska", "English"}) {
        const QString other = QLatin1String(first) == QLatin1String("Svenska") ? QStringLiteral("English")
                                                                                : QStringLiteral("Svenska");
        chooseLanguage(QString::fromLatin1(first));
        choose("MNUFile_new1");
        app->calculate();
        std::vector<QWidget*> views = openViews();
        chooseLanguage(other);
        std::vector<QMap<QString, QString>> followed;
        for (QWidget* w : views) {
            ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
            followed.push_back(shownTexts(*w));
            w->close();
        }
        views = openViews();
        for (std::size_t i = 0; i < views.size(); ++i) {
            const QMap<QString, QString> opened = shownTexts(*views[i]);
            for (auto it = opened.begin(); it != opened.end(); ++it)
                EXPECT_EQ(followed[i].value(it.key()), it.value())
                    << first << " to " << other.toStdString() << ": " << views[i]->objectName().toStdString() << " "
                    << it.key().toStdString();
            views[i]->close();
        }
    }
}

}  // namespace
}  // namespace kr7
