// The total analysis from "Totalanalys": a run of the office with three measures in its window, its
// stored cases, the result window, the service-life window and the building reset.
#include "app/total_analysis_office.h"
#include <QElapsedTimer>
#include <QRegularExpression>
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "economy/total/system_file_test_rig.h"

#include "core/base/texts.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "economy/profitability/profitability_math.h"
#include "core/ui/picture_box.h"
#include "core/ui/typing_test_support.h"
#include "core/files/binary_file.h"
#include "economy/total/total_run.h"
#include "economy/measure_packages.h"
#include "model/hvac/climate_system_file.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "input/totalanalysis/calcyl_sheet.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "project/zonelist/zone_list.h"
#include "results/totalanalysis/reset_window.h"
#include "results/totalanalysis/service_life_window.h"
#include "results/totalanalysis/total_result_window.h"

#include <QApplication>
#include <QFile>
#include <iostream>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace kr7 {
namespace {

// How many colours a picture holds: a drawn diagram has more than its white ground.
int coloursOf(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

class TotalAnalysisWiring : public testing::WiredProgram {
protected:
    // The office's heat production takes its figures from the heat-plant library.
    TotalAnalysisWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The office with three plain measures: more facade insulation, a better roof and a tighter building.
    TotalAnalys& openOffice()
    {
        choose("MNUFile_new1");
        testing::PlainOfficeMeasures(analysis(), 3);
        app->mainWindow().findChild<QAction*>(QStringLiteral("MNU_Total"));
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }
};

// A new user's run of a package of ten and more measures: the result list fills while the run goes on,
// a row or a few at a time as each step's cases finish, not all at once at the end.
TEST_F(TotalAnalysisWiring, ThePackageOfAnOfficeFillsTheResultListAsItsStepsFinish)
{
    choose("MNUFile_new1");
    Set_Kontor_Nybyggnation(analysis(), app->project().building.Kr_Totalyta);
    ASSERT_GE(analysis().AntalÅtgärder, 10);
    choose("MNU_Total");
    TotalAnalys& w = app->totalAnalysisWindow();
    ASSERT_TRUE(w.isVisible());
    auto* list = control<QTableWidget>(w, "Resultatlista");
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    ASSERT_TRUE(w.running());
    QList<int> seen;
    while (w.running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        if (w.running() && (seen.isEmpty() || seen.last() != list->rowCount()))
            seen << list->rowCount();
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // While it ran the list grew in several steps, and the end's list holds at least as many rows.
    ASSERT_GE(seen.size(), 3) << QStringList([&] { QStringList t; for (int n : seen) t << QString::number(n); return t; }()).join(u',').toStdString();
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GE(list->rowCount(), seen.last());
    EXPECT_GT(w.My_TotalAnalysVärde().AntalImplementeringar, 0);
}

TEST_F(TotalAnalysisWiring, AnAnalysisRunsFromItsWindowAndTheResetLoadsTheTreatedBuilding)
{
    TotalAnalys& w = openOffice();
    EXPECT_TRUE(kr7::testing::UnboundTexts(w, app->settings().Language()).isEmpty())
        << kr7::testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
    const float roofBefore = app->project().building.Kr_Roof(2);
    const QString fileBefore = app->activeProject().Ps_AktuelProjectFile;
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    EXPECT_TRUE(control<QPushButton>(w, "CancelCalc")->isEnabled());
    w.waitForRun();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // The run never touched the open project; its analysis is the window's until OK.
    EXPECT_EQ(app->project().building.Kr_Roof(2), roofBefore);
    EXPECT_EQ(analysis().AntalImplementeringar, 0);
    const TotalAnalysClass& done = w.My_TotalAnalysVärde();
    ASSERT_GT(done.AntalImplementeringar, 0) << done.Felbeskrivning(1).toStdString() << "|"
                                             << control<QListWidget>(w, "Resultatlista_15")->count();
    // The summary is in the program's language.
    const QString summary = app->settings().Language().Strings(4786);
    EXPECT_TRUE(control<QLabel>(w, "ResCoop")->text().startsWith(summary.left(summary.indexOf(QStringLiteral("%1")))))
        << control<QLabel>(w, "ResCoop")->text().toStdString();
    EXPECT_GT(control<QTableWidget>(w, "Resultatlista")->rowCount(), 3);
    // The bars go when the run is done; its last line stays.
    EXPECT_FALSE(control<QProgressBar>(w, "Runindic")->isVisible());
    EXPECT_FALSE(control<QProgressBar>(w, "Runindics")->isVisible());
    EXPECT_TRUE(control<QLabel>(w, "RunindicSiffX")->isVisible());
    EXPECT_FALSE(control<QLabel>(w, "RunindicSiffX")->text().isEmpty());
    // The cases lie in a folder of their own, under the temporary folder.
    const QString folder = app->totalAnalysisCaseFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(done.memory(-1, 0, 0)));
    EXPECT_TRUE(done.memory(-1, 0, 0).startsWith(folder + QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo::exists(done.memory(done.AntalImplementeringar, 0, 0)));
    // The result window lists the chosen measures.
    TotalAnalysResultat* result = app->totalAnalysisResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    auto* table = control<QTableWidget>(*result, "CList_0");
    const Texts& texts = app->settings().Language();
    EXPECT_EQ(table->item(0, 0)->text(), texts.Strings(4770));
    const int first = done.ValdÅtgärd(1);
    EXPECT_TRUE(table->item(1, 0)->text().startsWith(texts.Strings(4771) + QStringLiteral("%1 ").arg(first)));
    EXPECT_TRUE(kr7::testing::UnboundTexts(*result, app->settings().Language()).isEmpty());
    // The three diagrams stand on their tabs, the profitability diagram first.
    EXPECT_EQ(control<QTabWidget>(*result, "SSTab")->count(), 3);
    EXPECT_NE(control<PictureBox>(*result, "GD"), nullptr);
    // Print: the print layout (the title, the diagram shown and the two tables) on one sheet on its
    // side, the diagram its one picture and the tables text; the next job has an upright sheet again.
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    control<QPushButton>(*result, "Print")->click();
    ASSERT_TRUE(printer.lastDocument().has_value());
    ASSERT_EQ(printer.lastDocument()->pageCount(), 1);
    EXPECT_GT(printer.lastDocument()->pageSizeMillimetres().width(), printer.lastDocument()->pageSizeMillimetres().height());
    EXPECT_FALSE(printer.landscape());
    int pictures = 0;
    QStringList printed;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops) {
        if (op.kind == PageOp::Kind::Image) {
            ++pictures;
            EXPECT_GT(coloursOf(op.image), 3);
            // The picture's proportions are the layout's diagram's.
            EXPECT_NEAR(op.rect.width() / op.rect.height(), 16455.0 / 6015.0, 0.01);
        }
        if (op.kind == PageOp::Kind::Text)
            printed << op.text;
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(printed.contains(texts.Strings(4770)));
    EXPECT_TRUE(printed.contains(table->item(0, 10)->text()));
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(*printer.lastDocument(), 0, 1000).save(QDir(dir).filePath(QStringLiteral("total_analysis_print.png")));
    if (!qEnvironmentVariable("KR7_SCREENSHOTS").isEmpty())
        for (const char* file : {"Svenska.cod", "English.cod"}) {
            QString name = QString::fromLatin1(file);
            ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
            w.Form_Load();
            control<QPushButton>(w, "AutoAnalyse_0")->click();
            w.waitForRun();
            kr7::testing::SaveScreenshot(w, QStringLiteral("total_analysis_%1").arg(name.left(2)));
            kr7::testing::SaveScreenshot(*app->totalAnalysisResult(), QStringLiteral("total_analysis_result_%1").arg(name.left(2)));
            EXPECT_TRUE(kr7::testing::UnboundTexts(*app->totalAnalysisResult(), app->settings().Language()).isEmpty());
            control<QPushButton>(w, "Add")->click();
            control<QPushButton>(*w.measureEditor(), "AddBruksTid")->click();
            kr7::testing::SaveScreenshot(*app->totalAnalysisServiceLife(), QStringLiteral("total_analysis_life_%1").arg(name.left(2)));
            app->totalAnalysisServiceLife()->reject();
            w.measureEditor()->reject();
        }

    // A new analysis stores its cases afresh: the previous analysis's folder goes.
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(w.My_TotalAnalysVärde().memory(-1, 0, 0)));
    // The program's own calculation of the building as it is, before the reset.
    app->calculate();
    const float programBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);

    // OK: the analysis is the program's, and the reset window offers the treated building.
    const float energyBefore = done.EnergiResult(0, 0);
    const float energyAfter = done.EnergiResult(0, done.AntalImplementeringar);
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(analysis().AntalImplementeringar, done.AntalImplementeringar);
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isVisible());
    EXPECT_TRUE(reset->windowTitle().isEmpty()) << reset->windowTitle().toStdString();
    kr7::testing::SaveScreenshot(*reset, QStringLiteral("total_analysis_reset"));
    EXPECT_TRUE(kr7::testing::UnboundTexts(*reset, app->settings().Language()).isEmpty());
    control<QPushButton>(*reset, "ValAvByggnadDo_1")->click();
    EXPECT_FALSE(reset->isVisible()) << prompt.messages().join(u'|').toStdString();
    // The treated building is the project's now, under the project's own name, and calculated.
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, fileBefore);
    EXPECT_LT(energyAfter, energyBefore);
    const int roofStep = [&] {
        for (int s = 1; s <= done.AntalImplementeringar; ++s)
            if (done.ValdÅtgärd(s) == 2)
                return s;
        return 0;
    }();
    if (roofStep != 0) {
        EXPECT_LT(app->project().building.Kr_Roof(2), roofBefore);
    }
    EXPECT_EQ(analysis().AntalImplementeringar, done.AntalImplementeringar);
    // The calculation that followed shows the treated building's lower heat use.
    EXPECT_LT(app->resultSets().CalcResult.TotalHeat()->Ene(0), programBefore);
}

TEST_F(TotalAnalysisWiring, ACombinedBuildingIsAnalysedZoneByZoneAndItsCasesAreStoredByZone)
{
    TotalAnalys& w = openOffice();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Two time zones of the office, five and two days a week.
    const QString a = QDir(root.path()).filePath(QStringLiteral("vardag.kr7"));
    const QString b = QDir(root.path()).filePath(QStringLiteral("helg.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), a));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), b));
    zonelist::ZoneList zones;
    zones.Kr_ZonAntalTime = 2;
    zones.Kr_ZonAntalArea = 1;
    zones.Kr_BatchFiler(1, 0).Time = 5;
    zones.Kr_BatchFiler(2, 0).Time = 2;
    zones.Kr_BatchFiler(1, 1).Filname = a;
    zones.Kr_BatchFiler(2, 1).Filname = b;
    const QString list = QDir(root.path()).filePath(QStringLiteral("vecka.krs"));
    prompt.file(list);
    zonelist::SaveBatchList(zones, prompt, app->settings().Language(), app->settings().Language().startupTexts(), root.path());
    ASSERT_TRUE(QFileInfo::exists(list));

    // Without a composition file there is nothing to analyse.
    analysis().typ = 1;
    analysis().CombinedBuilding = true;
    analysis().BatchRunDescriptionFile = QDir(root.path()).filePath(QStringLiteral("saknas.krs"));
    w.Form_Load();
    prompt.clear();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(4753)});
    EXPECT_FALSE(control<QPushButton>(w, "CancelCalc")->isEnabled());

    analysis().BatchRunDescriptionFile = list;
    w.Form_Load();
    prompt.clear();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    const TotalAnalysClass& done = w.My_TotalAnalysVärde();
    ASSERT_GT(done.AntalImplementeringar, 0) << done.Felbeskrivning(1).toStdString();
    EXPECT_TRUE(control<QLabel>(w, "RunindicSiffX")->text().endsWith(app->settings().Language().Strings(4784).arg(11).arg(3)))
        << control<QLabel>(w, "RunindicSiffX")->text().toStdString();
    // The building as entered is the zones' own files; every step is stored zone by zone.
    EXPECT_EQ(done.memory(-1, 1, 1), a);
    EXPECT_EQ(done.memory(-1, 2, 1), b);
    const QString folder = app->totalAnalysisCaseFolder();
    for (int s = 0; s <= done.AntalImplementeringar; ++s)
        for (int t = 1; t <= 2; ++t) {
            const QString file = done.memory(s, t, 1);
            EXPECT_EQ(file, QDir(folder).filePath(QStringLiteral("TotalAnalys_%1_%2_1.kr7").arg(s).arg(t)));
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        }
    EXPECT_EQ(done.MemoryCounter(2, 1), done.AntalImplementeringar);

    // OK and "Orginal": the open project is the building as entered, kept as it is, and the window
    // closes; "Åtgärdad byggnad" after another run applies the implemented measures to it.
    const float roofBefore = app->project().building.Kr_Roof(2);
    const float wallBefore = app->project().building.Kr_Wall(0, 2);
    const float leakBefore = app->project().building.Kr_Leaking;
    prompt.clear();
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    control<QPushButton>(*reset, "ValAvByggnadDo_0")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(reset->isVisible());
    EXPECT_EQ(app->project().building.Kr_Roof(2), roofBefore);
    EXPECT_EQ(app->project().building.Kr_Leaking, leakBefore);

    choose("MNU_Total");
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    const TotalAnalysClass again = w.My_TotalAnalysVärde();
    ASSERT_GT(again.AntalImplementeringar, 0);
    control<QPushButton>(w, "Ok")->click();
    reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    control<QPushButton>(*reset, "ValAvByggnadDo_1")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(reset->isVisible());
    bool changed = false;
    for (int s = 1; s <= again.AntalÅtgärderValda; ++s) {
        const TotalAnalysÅtgärdClass& m = *again.Åtgärder.at(again.ValdÅtgärd(s));
        if (m.typ == 4) {
            EXPECT_LT(app->project().building.Kr_Roof(2), roofBefore);
        }
        changed = changed || app->project().building.Kr_Roof(2) != roofBefore ||
                  app->project().building.Kr_Wall(0, 2) != wallBefore || app->project().building.Kr_Leaking != leakBefore;
    }
    EXPECT_TRUE(changed);
}

TEST_F(TotalAnalysisWiring, AClimateSystemFileWithItsOwnSchedulesReachesTheTreatedBuildingOfTheReset)
{
    TotalAnalys& w = openOffice();
    // A system file of the office's own system whose workday system schedule runs it at a fifth
    // outside 8:00-18:00.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.krs"));
    ASSERT_TRUE(kr7::testing::WriteOwnScheduleSystemFile(app->project(), path));
    // The analysis holds the one measure that loads the file.
    TotalAnalysClass& a = const_cast<TotalAnalysClass&>(w.My_TotalAnalysVärde());
    for (int m = 2; m <= 3; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 1;
    TotalAnalysÅtgärdClass& x = *a.Åtgärder.at(1);
    x.typ = 6;
    x.UnderTyp = 1;
    x.Namn = QStringLiteral("Nytt system");
    x.setData(1, path);
    const std::int16_t slotBefore = app->scheduleSet().ExistShema(1, 0, 1, 1);
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    const TotalAnalysClass& done = w.My_TotalAnalysVärde();
    ASSERT_EQ(done.AntalImplementeringar, 1) << done.Felbeskrivning(1).toStdString();
    // The run left the program's schedules as they were.
    EXPECT_EQ(app->scheduleSet().ExistShema(1, 0, 1, 1), slotBefore);
    const float heat = done.EnergiResult(2, 1), el = done.EnergiResult(1, 1);
    EXPECT_NE(heat, done.EnergiResult(2, 0));

    // OK and "Åtgärdad byggnad": the treated building comes with the file's schedule, and the
    // program's own calculation of it gives the case's figures (ratio 1).
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    control<QPushButton>(*reset, "ValAvByggnadDo_1")->click();
    EXPECT_FALSE(reset->isVisible()) << prompt.messages().join(u'|').toStdString();
    const std::int16_t slot = app->scheduleSet().ExistShema(1, 0, 1, 1);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(app->scheduleSet().slotShema(1, slot)->Mat(1, 0), 480.0f);
    ASSERT_TRUE(app->heatModel());
    const CaseEnergies program = EnergiesOfCase(app->project(), app->resultSets(), *app->heatModel());
    EXPECT_NEAR(program.heat / heat, 1.0, 1e-4);
    EXPECT_NEAR(program.el / el, 1.0, 1e-4);
}

TEST_F(TotalAnalysisWiring, AMissingCaseFileIsToldAndLeavesTheProject)
{
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    const float roof = app->project().building.Kr_Roof(2);
    QFile::remove(analysis().memory(-1, 0, 0));
    prompt.clear();
    control<QPushButton>(*reset, "ValAvByggnadDo_0")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(analysis().memory(-1, 0, 0)));
    EXPECT_TRUE(reset->isVisible());
    EXPECT_EQ(app->project().building.Kr_Roof(2), roof);
    // Every measure can be chosen for a partly treated building.
    control<QPushButton>(*reset, "ValAvByggnadDo_2")->click();
    EXPECT_EQ(reset->findChildren<QCheckBox*>().size(), analysis().AntalÅtgärder);
    control<QPushButton>(*reset, "Cancel")->click();
    EXPECT_TRUE(control<QPushButton>(*reset, "ValAvByggnadDo_0")->isEnabled());
}

// "Åtgärdad byggnad" carries out the implemented measures on the building as the program holds it,
// reading no stored case: a change made after the run stays, and the measures come on top of it.
TEST_F(TotalAnalysisWiring, TheTreatedBuildingIsTheHeldBuildingWithTheImplementedMeasures)
{
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    const TotalAnalysClass done = w.My_TotalAnalysVärde();
    ASSERT_GT(done.AntalImplementeringar, 0);
    const float volume = app->project().building.Kr_VOLYM * 1.5f;
    app->project().building.Kr_VOLYM = volume;
    const float roofBefore = app->project().building.Kr_Roof(2);
    const float leakBefore = app->project().building.Kr_Leaking;
    const float wallBefore = app->project().building.Kr_Wall(0, 2);
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    for (int s = -1; s <= done.AntalImplementeringar; ++s)
        QFile::remove(done.memory(s, 0, 0));
    prompt.clear();
    control<QPushButton>(*reset, "ValAvByggnadDo_1")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(reset->isVisible());
    EXPECT_EQ(app->project().building.Kr_VOLYM, volume);
    const bool treated = app->project().building.Kr_Roof(2) != roofBefore ||
                         app->project().building.Kr_Wall(0, 2) != wallBefore ||
                         app->project().building.Kr_Leaking != leakBefore;
    for (int s = 1; s <= done.AntalÅtgärderValda; ++s)
        if (done.ValdÅtgärd(s) == 2) {
            EXPECT_LT(app->project().building.Kr_Roof(2), roofBefore);
        }
    EXPECT_TRUE(treated);
}

// Each way out of the reset window calculates the chosen building twice in a row under its own origin
// text, so the results window's previous figures are the chosen building's as well.
struct ResetWay {
    const char* button;
    bool panel;  // Delåtgärdad byggnad: chosen in the panel, taken with its Ok
    const char* origin;
};

class ResetWayOut : public TotalAnalysisWiring, public ::testing::WithParamInterface<ResetWay> {};

TEST_P(ResetWayOut, CalculatesTheChosenBuildingTwice)
{
    const ResetWay& way = GetParam();
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    ASSERT_GT(w.My_TotalAnalysVärde().AntalImplementeringar, 0);
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    auto calculate = app->mainModule().hooks.calculate;
    int runs = 0;
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        calculate();
    };
    control<QPushButton>(*reset, way.button)->click();
    if (way.panel) {
        EXPECT_EQ(runs, 0);
        control<QPushButton>(*reset, "Ok")->click();
    }
    app->mainModule().hooks.calculate = calculate;
    EXPECT_FALSE(reset->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(app->activeProject().BackupTag, QString::fromUtf8(way.origin));
}

INSTANTIATE_TEST_SUITE_P(TotalAnalysisWiring, ResetWayOut,
                         ::testing::Values(ResetWay{"ValAvByggnadDo_0", false, "Totalanalys Reset 2"},
                                           ResetWay{"ValAvByggnadDo_1", false, "Totalanalys Reset 3"},
                                           ResetWay{"ValAvByggnadDo_2", true, "Totalanalys Reset 1"}));

TEST_F(TotalAnalysisWiring, EachMeasureAloneThenACombinationFromTheSameWindow)
{
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "AutoAnalyse_2")->click();
    w.waitForRun();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.My_TotalAnalysVärde().AntalSimulations, 6);
    EXPECT_EQ(control<QTableWidget>(w, "Resultatlista")->rowCount(), 6);
    EXPECT_EQ(control<QTableWidget>(w, "Resultatlista")->item(0, 1)->text(), QStringLiteral("Tilläggsisolering"));
}

// A measure stored with a value no Single holds ("1E+40", from a file written before the editor refused
// such a number) is analysed as the editor shows it, as 0: no infinite load or saving, no infinite energy,
// the same figures as the measure stored with "0". The editor opens it showing 0 as well.
TEST_F(TotalAnalysisWiring, AStoredValueNoSingleHoldsIsAnalysedAsTheEditorShowsIt)
{
    choose("MNUFile_new1");
    TotalAnalys& w = app->totalAnalysisWindow();
    struct Run { std::vector<float> energy; QStringList cells; };
    // Lighting with new loads in W/m² (values 1 to 4); a manual saving in % of heat, electricity and
    // district cooling (values 1 to 3, units "0" in values 5 to 7).
    struct Case { int typ, sub, values; const char* box; };
    for (const Case& c : {Case{7, 2, 4, "DataText_%1_6"}, Case{1, 1, 3, "DataText_%1_0"}}) {
        SCOPED_TRACE(c.typ);
        auto run = [&](const char* value) {
            if (w.isVisible())
                control<QPushButton>(w, "Cancel")->click();
            testing::SetOfficeMeasures(analysis(), {{c.typ, c.sub, value, value, "Åtgärd"}});
            TotalAnalysÅtgärdClass& m = *analysis().Åtgärder.at(1);
            for (int k = 1; k <= c.values; ++k)
                m.setData(k, QString::fromLatin1(value));
            if (c.typ == 1)
                for (int k = 5; k <= 7; ++k)
                    m.setData(k, QStringLiteral("0"));
            choose("MNU_Total");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->DataText(1), QString::fromLatin1(value));
            control<QPushButton>(w, "AutoAnalyse_2")->click();
            w.waitForRun();
            Run r;
            const TotalAnalysClass& a = w.My_TotalAnalysVärde();
            for (int s = 0; s <= a.AntalSimulations; ++s)
                for (int k = 0; k <= 3; ++k)
                    r.energy.push_back(a.EnergiResult(k, s));
            const QTableWidget* list = control<QTableWidget>(w, "Resultatlista");
            for (int row = 0; row < list->rowCount(); ++row)
                for (int col = 0; col < list->columnCount(); ++col)
                    if (list->item(row, col))
                        r.cells << list->item(row, col)->text();
            return r;
        };
        prompt.clear();
        const Run zero = run("0");
        const Run huge = run("1E+40");
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        ASSERT_GT(huge.energy.size(), 4u);
        ASSERT_EQ(huge.energy.size(), zero.energy.size());
        for (std::size_t i = 0; i < huge.energy.size(); ++i) {
            EXPECT_TRUE(std::isfinite(huge.energy[i])) << i;
            EXPECT_FLOAT_EQ(huge.energy[i], zero.energy[i]) << i;
        }
        for (const QString& cell : huge.cells)
            EXPECT_FALSE(cell.contains(QStringLiteral("inf"), Qt::CaseInsensitive) || cell.contains(QChar(0x221E)))
                << cell.toStdString();
        EXPECT_EQ(huge.cells, zero.cells);
        // The editor shows the stored values as it reads them, 0, and Cancel keeps what the file holds.
        control<QListWidget>(w, "MeasureList")->setCurrentRow(0);
        control<QPushButton>(w, "Edit")->click();
        TotalAnalysÅtgärd* editor = w.measureEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        for (int k = 1; k <= c.values; ++k)
            EXPECT_EQ(control<QLineEdit>(*editor, QString::fromLatin1(c.box).arg(k))->text(), QStringLiteral("0")) << k;
        control<QPushButton>(*editor, "Cancel")->click();
        EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->DataText(1), QStringLiteral("1E+40"));
    }
}

// The analysis of every measure alone leaves the open project's building as the user entered it, with its
// results: the building of the last stage (the measures chosen in the combination stages) is a case of
// the analysis, not the project. Read back into the project it would save measures the user never took
// into the file unasked, with no change marked. The project saves to the same bytes as before the run.
TEST_F(TotalAnalysisWiring, TheAnalysisOfEveryMeasureAloneLeavesTheProjectsBuildingAsEntered)
{
    TotalAnalys& w = openOffice();
    const QString path = QDir(root.path()).filePath(QStringLiteral("Kontor.kr7"));
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
    const QByteArray entered = bytes();
    const double stamp = app->activeProject().ChangeStamp;
    const float heat = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    const auto kept = app->project().keptResults;
    control<QPushButton>(w, "AutoAnalyse_2")->click();
    w.waitForRun();
    const TotalAnalysClass& a = w.My_TotalAnalysVärde();
    ASSERT_EQ(a.AntalSimulations, 6) << prompt.messages().join(u'|').toStdString();
    // The last stage starts from the better run of stage 2 (runs 4 and 5): two measures on the building.
    const int chosen = a.Lönsamhet(5) > a.Lönsamhet(4) ? 5 : 4;
    EXPECT_LT(a.EnergiResult(0, chosen), a.EnergiResult(0, 0) - 1.0f);
    std::cerr << "entered building " << a.EnergiResult(0, 0) << " kWh, last stage's building " << a.EnergiResult(0, chosen)
              << " kWh a year\n";
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heat);
    app->project().keptResults = kept;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
    EXPECT_TRUE(bytes() == entered);
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(TotalAnalysisWiring, TheStepsAreOrderedByProfitabilityWhenTheOptionIsTicked)
{
    TotalAnalys& w = openOffice();
    auto* sortAfter = control<QCheckBox>(w, "Sortafter");
    EXPECT_EQ(sortAfter->text(), app->settings().Language().Strings(1576));
    for (const bool ticked : {true, false}) {
        sortAfter->setChecked(ticked);
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        const TotalAnalysClass& done = w.My_TotalAnalysVärde();
        const int n = done.AntalÅtgärderValda;
        ASSERT_GT(n, 1) << prompt.messages().join(u'|').toStdString();
        QSet<int> places;
        for (int j = 1; j <= n; ++j) {
            places.insert(done.PlatsIndex(j));
            if (!ticked) {
                EXPECT_EQ(done.PlatsIndex(j), j);
            } else if (j > 1) {
                EXPECT_GE(done.Lönsamhet(done.PlatsIndex(j - 1)), done.Lönsamhet(done.PlatsIndex(j))) << j;
            }
        }
        EXPECT_EQ(places.size(), n) << "every step has one place";
    }
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(TotalAnalysisWiring, AReassessmentAppliesNewStopRatesToTheStepsOfTheRun)
{
    TotalAnalys& w = openOffice();
    auto* reassess = control<QPushButton>(w, "AutoAnalyse_1");
    EXPECT_FALSE(reassess->isVisible()) << "no steps yet";
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    ASSERT_GT(w.workingCopy().AntalImplementeringar, 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(reassess->isVisible());
    EXPECT_EQ(reassess->text(), app->settings().Language().Strings(1577));
    QStringList measures;
    for (int m = 1; m <= w.workingCopy().AntalÅtgärder; ++m)
        measures << w.workingCopy().Åtgärder.at(m)->Namn;
    const int steps = w.workingCopy().AntalImplementeringar;
    const int first = w.workingCopy().ValdÅtgärd(1);
    // A limit the first step just meets keeps it; the steps kept all meet it.
    const float limit = w.workingCopy().IntRänta(1);
    w.workingCopy().LägstaLönsamhetInd = limit;
    reassess->click();
    const TotalAnalysClass& kept = w.workingCopy();
    ASSERT_GE(kept.AntalImplementeringar, 1);
    EXPECT_LE(kept.AntalImplementeringar, steps);
    EXPECT_EQ(kept.ValdÅtgärd(1), first);
    for (int i = 1; i <= kept.AntalImplementeringar; ++i)
        EXPECT_GE(kept.IntRänta(i), limit) << i;
    QStringList after;
    for (int m = 1; m <= kept.AntalÅtgärder; ++m)
        after << kept.Åtgärder.at(m)->Namn;
    EXPECT_EQ(after, measures) << "the measures keep their places";
    // A limit no step meets leaves none, and the button goes.
    w.workingCopy().LägstaLönsamhetInd = 1e9f;
    reassess->click();
    EXPECT_EQ(w.workingCopy().AntalImplementeringar, 0);
    EXPECT_FALSE(reassess->isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(TotalAnalysisWiring, ACancelledRunAndTheCancelButtonLeaveTheProgramsAnalysis)
{
    TotalAnalys& w = openOffice();
    const TotalAnalysClass before = analysis();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    control<QPushButton>(w, "CancelCalc")->click();
    w.waitForRun();
    EXPECT_TRUE(control<QPushButton>(w, "AutoAnalyse_0")->isEnabled());
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(analysis() == before);
    EXPECT_EQ(app->totalAnalysisReset(), nullptr);
}

TEST_F(TotalAnalysisWiring, TheServiceLifeWindowAddsANewClassOnly)
{
    TotalAnalys& w = openOffice();
    // The window is opened from the measure editor's "Lägg till", beside it: the window of the analysis
    // has no button of its own for it (its classes are edited under "Livslängder").
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Brukstid")), nullptr);
    control<QPushButton>(w, "Add")->click();
    TotalAnalysÅtgärd* editor = w.measureEditor();
    ASSERT_NE(editor, nullptr);
    const auto openLife = [&] { control<QPushButton>(*editor, "AddBruksTid")->click(); };
    openLife();
    TotalAnalysAddBrukstid* life = app->totalAnalysisServiceLife();
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->windowModality(), Qt::NonModal);
    EXPECT_EQ(life->parentWidget(), editor);
    TotalAnalysClass& a = const_cast<TotalAnalysClass&>(w.My_TotalAnalysVärde());
    a.AntalBrukstider = 3;
    a.BrukstidsTid(1) = 10;
    a.BrukstidsTid(2) = 20;
    a.BrukstidsTid(3) = 40;
    life->chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(0, 128, 255)); };
    control<QPushButton>(*life, "BrukstiderFärgText")->click();
    control<QLineEdit>(*life, "BrukstiderÅrText")->setText(QStringLiteral("20"));
    control<QPushButton>(*life, "Ok")->click();
    EXPECT_EQ(prompt.messages().value(0), app->settings().Language().Strings(4767).arg(QStringLiteral("20")));
    EXPECT_EQ(testing::ShippedLanguage(QStringLiteral("Svenska.cod")).texts().Strings(4767).arg(QStringLiteral("20")),
              QStringLiteral("Brukstiden 20 finns redan!"));
    EXPECT_EQ(a.AntalBrukstider, 3);
    EXPECT_TRUE(life->isVisible());
    // A text that is no number of years is refused with a message naming the field.
    prompt.clear();
    control<QLineEdit>(*life, "BrukstiderÅrText")->setText(QStringLiteral("tolv"));
    control<QPushButton>(*life, "Ok")->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(a.AntalBrukstider, 3);
    control<QLineEdit>(*life, "BrukstiderÅrText")->setText(QStringLiteral("12,5"));
    control<QPushButton>(*life, "Ok")->click();
    EXPECT_EQ(a.AntalBrukstider, 4);
    EXPECT_FLOAT_EQ(a.BrukstidsTid(4), 12.5f);
    EXPECT_EQ(a.BrukstidsFärg(4), 0 | (128 << 8) | (255 << 16));
    EXPECT_FALSE(life->isVisible());
    EXPECT_TRUE(kr7::testing::UnboundTexts(*life, app->settings().Language()).isEmpty());
    // With every class of the tables in use the window says so and adds nothing.
    openLife();
    life = app->totalAnalysisServiceLife();
    ASSERT_NE(life, nullptr);
    a.AntalBrukstider = 255;
    prompt.clear();
    control<QLineEdit>(*life, "BrukstiderÅrText")->setText(QStringLiteral("77"));
    control<QPushButton>(*life, "Ok")->click();
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(3856)});
    EXPECT_EQ(a.AntalBrukstider, 255);
    EXPECT_TRUE(life->isVisible());
    life->reject();
    // A second 12,5 years is refused; "Cancel" after a colour was chosen leaves the classes as they were.
    a.AntalBrukstider = 4;
    openLife();
    life = app->totalAnalysisServiceLife();
    ASSERT_NE(life, nullptr);
    prompt.clear();
    control<QLineEdit>(*life, "BrukstiderÅrText")->setText(kr7::testing::InLocale("12.5"));
    control<QPushButton>(*life, "Ok")->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    life->chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(9, 9, 9)); };
    control<QPushButton>(*life, "BrukstiderFärgText")->click();
    auto* cancel = control<QPushButton>(*life, "Cancel");
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    EXPECT_FALSE(life->isVisible());
    EXPECT_EQ(a.AntalBrukstider, 4);
    EXPECT_EQ(a.BrukstidsFärg(4), 0 | (128 << 8) | (255 << 16));
    EXPECT_EQ(a.BrukstidsFärg(5), 0);
}

TEST_F(TotalAnalysisWiring, TheServiceLifeWindowRefusesYearsNoNumberHoldsAndListsTheNewClassInTheEditor)
{
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "Add")->click();
    TotalAnalysÅtgärd* editor = w.measureEditor();
    ASSERT_NE(editor, nullptr);
    control<QPushButton>(*editor, "AddBruksTid")->click();
    TotalAnalysAddBrukstid* life = app->totalAnalysisServiceLife();
    ASSERT_NE(life, nullptr);
    TotalAnalysClass& a = const_cast<TotalAnalysClass&>(w.My_TotalAnalysVärde());
    a.AntalBrukstider = 3;
    a.BrukstidsTid(1) = 10;
    a.BrukstidsTid(2) = 20;
    a.BrukstidsTid(3) = 40;
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(typed);
        prompt.clear();
        control<QLineEdit>(*life, "BrukstiderÅrText")->setText(QString::fromLatin1(typed));
        control<QPushButton>(*life, "Ok")->click();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(a.AntalBrukstider, 3);
        EXPECT_FLOAT_EQ(a.BrukstidsTid(4), 0.0f);
        EXPECT_TRUE(life->isVisible());
    }
    prompt.clear();
    control<QLineEdit>(*life, "BrukstiderÅrText")->setText(QStringLiteral("30"));
    control<QPushButton>(*life, "Ok")->click();
    EXPECT_TRUE(prompt.messages().isEmpty());
    ASSERT_EQ(a.AntalBrukstider, 4);
    auto* list = control<QComboBox>(*editor, "Brukstid");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    EXPECT_EQ(shown, (QStringList{"10", "20", "40", "30"}));
    EXPECT_EQ(list->currentIndex(), 3);
}

TEST_F(TotalAnalysisWiring, TheResultWindowLeftOpenOverALanguageSwitchReadsInTheNewLanguage)
{
    TotalAnalys& w = openOffice();
    QString swedish = QStringLiteral("Svenska.cod"), english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    const TotalAnalysClass& done = w.My_TotalAnalysVärde();
    ASSERT_GT(done.AntalImplementeringar, 0);
    const int first = done.ValdÅtgärd(1);
    // The editor's OK and the building as it was: the result window stays open beside the program.
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    control<QPushButton>(*reset, "ValAvByggnadDo_0")->click();
    TotalAnalysResultat* result = app->totalAnalysisResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isVisible());
    auto* table = control<QTableWidget>(*result, "CList_0");
    const int rows = table->rowCount();
    ASSERT_EQ(app->settings().switchLanguage(english), 2);
    const Texts& t = app->settings().Language();
    EXPECT_EQ(table->rowCount(), rows);
    EXPECT_EQ(table->item(0, 0)->text(), t.Strings(4770));
    EXPECT_NE(t.Strings(4770), QStringLiteral("Utan åtgärder"));
    EXPECT_TRUE(table->item(1, 0)->text().startsWith(t.Strings(4771) + QStringLiteral("%1 ").arg(first)))
        << table->item(1, 0)->text().toStdString();
    EXPECT_TRUE(kr7::testing::UnboundTexts(*result, t).isEmpty());
    result->close();
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
}

// The whole screen as the user sees it (a window manager on a 1366 x 768 display), when screenshots
// are asked for.
void SaveScreen(const QString& name)
{
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    QDir().mkpath(folder);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A run in each language, as a user goes: "Totalanalys", "Analysera", the result window; the measure
// editor's service-life window; OK and the reset window with its list of measures. Each window is in
// the language chosen, fits a 1366 x 768 screen, and Cancel and "Avbryt" leave the analysis as it was.
TEST_F(TotalAnalysisWiring, TheWindowsOfARunInEitherLanguageFitTheScreen)
{
    const QSize screen(1366, 768);
    const auto fits = [&](QWidget& window) {
        const QSize size = window.frameGeometry().size();
        EXPECT_LE(size.width(), screen.width()) << window.objectName().toStdString();
        EXPECT_LE(size.height(), screen.height()) << window.objectName().toStdString();
        // On a screen of a window manager the whole window is on the screen.
        const QScreen* shown = window.screen();
        if (QGuiApplication::platformName() == QStringLiteral("xcb") && shown) {
            EXPECT_TRUE(shown->availableGeometry().contains(window.frameGeometry())) << window.objectName().toStdString();
        }
        const QStringList unbound = kr7::testing::UnboundTexts(window, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'|').toStdString();
    };
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        SCOPED_TRACE(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        const Texts& texts = app->settings().Language();
        const QString lang = name.left(2);
        // The building put back by the previous round is the project's own: not saved.
        if (lang == QStringLiteral("En"))
            prompt.answer(Answer::No);
        TotalAnalys& w = openOffice();
        // The window has come forward, as it does for a user, before the run is started (a window
        // manager takes a moment to bring it).
        for (int i = 0; i < 300 && !w.isActiveWindow(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        fits(w);
        SaveScreen(QStringLiteral("screen_total_open_%1").arg(lang));
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        fits(w);
        SaveScreen(QStringLiteral("screen_total_window_%1").arg(lang));
        TotalAnalysResultat* result = app->totalAnalysisResult();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isVisible());
        EXPECT_EQ(result->windowTitle(), texts.Strings(4726));
        EXPECT_EQ(control<QTabWidget>(*result, "SSTab")->tabText(1), texts.Strings(4781));
        EXPECT_TRUE(control<QTableWidget>(*result, "CList_0")->model()->headerData(13, Qt::Horizontal).toString().endsWith(
            texts.Strings(4746)));
        fits(*result);
        SaveScreen(QStringLiteral("screen_total_result_%1").arg(lang));
        result->close();

        // The service-life window from the measure editor, over it.
        control<QListWidget>(w, "MeasureList")->setCurrentRow(0);
        control<QPushButton>(w, "Edit")->click();
        TotalAnalysÅtgärd* editor = w.measureEditor();
        ASSERT_NE(editor, nullptr);
        control<QPushButton>(*editor, "AddBruksTid")->click();
        TotalAnalysAddBrukstid* life = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<TotalAnalysAddBrukstid*>(top); l && l->isVisible())
                life = l;
        ASSERT_NE(life, nullptr);
        EXPECT_EQ(life->windowTitle(), texts.Strings(4729));
        fits(*life);
        SaveScreen(QStringLiteral("screen_total_life_%1").arg(lang));
        const int classes = w.My_TotalAnalysVärde().AntalBrukstider;
        control<QPushButton>(*life, "Cancel")->click();
        EXPECT_EQ(w.My_TotalAnalysVärde().AntalBrukstider, classes);
        editor->reject();

        // OK: the reset window, its list of the measures, "Avbryt" back to the three choices.
        const int measures = w.My_TotalAnalysVärde().AntalÅtgärder;
        control<QPushButton>(w, "Ok")->click();
        TotalAnalys_Reset* reset = app->totalAnalysisReset();
        ASSERT_NE(reset, nullptr);
        EXPECT_TRUE(reset->isVisible());
        EXPECT_EQ(control<QPushButton>(*reset, "ValAvByggnadDo_1")->text(), texts.Strings(4734));
        fits(*reset);
        SaveScreen(QStringLiteral("screen_total_reset_%1").arg(lang));
        control<QPushButton>(*reset, "ValAvByggnadDo_2")->click();
        EXPECT_TRUE(control<QWidget>(*reset, "AllaÅtgärder")->isVisible());
        // One column from the top, in measure order.
        for (int i = 0; i < measures; ++i) {
            QCheckBox* box = control<QCheckBox>(*reset, QStringLiteral("Åtg_%1").arg(i));
            EXPECT_TRUE(box->isVisible()) << i;
            EXPECT_EQ(box->x(), control<QCheckBox>(*reset, QStringLiteral("Åtg_0"))->x()) << i;
            if (i > 0) {
                EXPECT_GT(box->y(), control<QCheckBox>(*reset, QStringLiteral("Åtg_%1").arg(i - 1))->y()) << i;
            }
        }
        fits(*reset);
        SaveScreen(QStringLiteral("screen_total_reset_panel_%1").arg(lang));
        control<QPushButton>(*reset, "Cancel")->click();
        EXPECT_FALSE(control<QWidget>(*reset, "AllaÅtgärder")->isVisible());
        control<QPushButton>(*reset, "ValAvByggnadDo_0")->click();
        EXPECT_FALSE(reset->isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(app->mainWindow().isVisible());
    }
}

TEST_F(TotalAnalysisWiring, TheDiagramsAreShownAndCopiedAndTheCalculatorOpensOnTheChosenMeasures)
{
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    const TotalAnalysClass& done = w.My_TotalAnalysVärde();
    ASSERT_GT(done.AntalImplementeringar, 0);
    ASSERT_GT(done.AntalÅtgärderValda, 0);

    // The result window draws all three diagrams.
    TotalAnalysResultat* result = app->totalAnalysisResult();
    ASSERT_NE(result, nullptr);
    auto* tabs = control<QTabWidget>(*result, "SSTab");
    for (int k = 0; k < 3; ++k) {
        tabs->setCurrentIndex(k);
        const char* names[] = {"GD", "GL", "GLE"};
        EXPECT_GT(coloursOf(control<PictureBox>(*result, names[k])->picture()), 3) << names[k];
    }
    EXPECT_TRUE(kr7::testing::UnboundTexts(*result, app->settings().Language()).isEmpty())
        << kr7::testing::UnboundTexts(*result, app->settings().Language()).join(u'|').toStdString();

    // "Redigera" copies each diagram to the clipboard as a picture, now that there are results.
    QMenu* edit = w.findChild<QMenu*>(QStringLiteral("MNUEdit"));
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow();
    for (const char* entry : {"MNU_Copy_Total", "MNU_Copy_BA_Energy", "MNU_Copy_BA_Costs"}) {
        QAction* copy = w.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(copy, nullptr) << entry;
        EXPECT_TRUE(copy->isEnabled()) << entry;
        QApplication::clipboard()->clear();
        copy->trigger();
        EXPECT_GT(coloursOf(QApplication::clipboard()->image()), 3) << entry;
    }

    // The calculator opens on the chosen measures; a new investment moves the measure's rate and point.
    QAction* calcyl = w.findChild<QAction*>(QStringLiteral("MNUCalcyl"));
    ASSERT_NE(calcyl, nullptr);
    EXPECT_TRUE(calcyl->isEnabled());
    bool seen = false;
    QTimer::singleShot(0, &w, [&] {
        CalcylSheet* sheet = w.findChild<CalcylSheet*>();
        ASSERT_NE(sheet, nullptr);
        seen = true;
        EXPECT_EQ(int(sheet->sheet().measures.size()), int(done.AntalÅtgärderValda));
        EXPECT_TRUE(sheet->calculator().ShowTexts);
        const int first = done.ValdÅtgärd(1);
        EXPECT_EQ(control<QLineEdit>(*sheet, "MyName_0")->text(), done.Åtgärder.at(first)->NamnCmx());
        EXPECT_NEAR(sheet->sheet().measures[0].My_Kost, done.kostnad(1), 1);
        const QString rate = control<QLabel>(*sheet, "LV_0")->text();
        const QImage before = control<PictureBox>(*sheet, "Picture1")->picture().copy();
        kr7::testing::TypeInto(control<QLineEdit>(*sheet, "MyKostp_0"),
                               NumberFieldText(done.kostnad(1) / 2000.0));
        EXPECT_NE(control<QLabel>(*sheet, "LV_0")->text(), rate);
        EXPECT_NE(control<PictureBox>(*sheet, "Picture1")->picture(), before);
        // A bad value is refused with the field's name.
        prompt.clear();
        QLineEdit* life = control<QLineEdit>(*sheet, "MyBruk_0");
        kr7::testing::TypeInto(life, QStringLiteral("x"));
        emit life->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_NEAR(sheet->sheet().measures[0].MyBruk, done.Brukstid(1), 1e-4);
        EXPECT_TRUE(kr7::testing::UnboundTexts(*sheet, app->settings().Language()).isEmpty())
            << kr7::testing::UnboundTexts(*sheet, app->settings().Language()).join(u'|').toStdString();
        kr7::testing::SaveScreenshot(*sheet, QStringLiteral("calcyl_sheet_office"));
        sheet->reject();
    });
    calcyl->trigger();
    EXPECT_TRUE(seen);
    // The calculator changed nothing of the analysis.
    EXPECT_EQ(w.My_TotalAnalysVärde().kostnad(1), done.kostnad(1));
}

// The calculator from "Lönsamhetskalkyl" of the total-analysis window, in each language: the building's
// energies per m² of its floor, every diagram drawn, the diagram settings acting on the drawing, and the
// window within a screen of 1366 x 768 in front of the others.
class CalcylInLanguage : public TotalAnalysisWiring, public ::testing::WithParamInterface<const char*> {};

TEST_P(CalcylInLanguage, TheCalculatorOpensFromTheAnalysisAndItsSettingsChangeTheDiagram)
{
    QString language = QString::fromLatin1(GetParam());
    app->settings().Language().SetLanguage(language);
    SetFormLanguageTexts(app->mainWindow(), app->settings().Language());
    app->mainWindow().resize(1366, 740);
    const QString tag = language.left(2);
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    w.waitForRun();
    const TotalAnalysClass& done = w.My_TotalAnalysVärde();
    ASSERT_GT(done.AntalÅtgärderValda, 0);
    const double floor = app->project().building.Kr_Totalyta;
    ASSERT_GT(floor, 0);
    // The result window's three diagrams: profitability, energy use and operating cost.
    if (TotalAnalysResultat* result = app->totalAnalysisResult()) {
        auto* tabs = control<QTabWidget>(*result, "SSTab");
        for (int k = 0; k < 3; ++k) {
            tabs->setCurrentIndex(k);
            kr7::testing::SaveScreenGrab(*result, QStringLiteral("total_result_%1_%2").arg(k).arg(tag));
        }
        result->close();
    }

    bool seen = false;
    QTimer::singleShot(0, &w, [&] {
        CalcylSheet* sheet = w.findChild<CalcylSheet*>();
        ASSERT_NE(sheet, nullptr);
        seen = true;
        QApplication::processEvents();
        const QRect frame = sheet->frameGeometry();
        EXPECT_LE(frame.width(), 1366);
        EXPECT_LE(frame.height(), 768);
        // The use before the measures and each step's saving, kWh a year per m² of the floor, by hand
        // from the analysis' kWh of the building.
        // The sheet holds them as the analysis gives them; its boxes show them to the digits their size
        // has (a half of the last digit shown), not as raw floats.
        const auto shownNumber = [&](const char* name) { return profitability::NVal(control<QLineEdit>(*sheet, name)->text()); };
        const auto lastDigit = [](double v) {
            const double a = std::fabs(v);
            return a >= 100 ? 1.0 : a >= 10 ? 0.1 : a >= 1 ? 0.01 : 0.001;
        };
        const struct {
            const char* box;
            double held, byHand;
        } uses[] = {{"ElUseKWhM2", profitability::NVal(sheet->sheet().ElUseKWhM2), done.EnergiResult(1, 0) / floor},
                    {"HeatUseKWhM2", profitability::NVal(sheet->sheet().HeatUseKWhM2), done.EnergiResult(2, 0) / floor},
                    {"MyVBespkWhM2_0", sheet->sheet().measures[0].MyVBespkWhM2, done.EnergiBesparing(2, 1) / floor},
                    {"MyTBesp_0", profitability::NVal(sheet->sheet().measures[0].MyTBesp), done.Besparing(0, 1)},
                    {"MyKostp_0", profitability::NVal(sheet->sheet().measures[0].MyKostp), done.kostnad(1) / 1000.0},
                    {"MyBruk_0", sheet->sheet().measures[0].MyBruk, done.Brukstid(1)}};
        for (const auto& u : uses) {
            // As close as the sheet held them before its boxes were rounded (1e-3), kr to a millionth.
            EXPECT_NEAR(u.held, u.byHand, std::max(1e-3, 1e-6 * std::fabs(u.byHand))) << u.box;
            EXPECT_NEAR(shownNumber(u.box), u.byHand, 0.5 * lastDigit(u.byHand) + 1e-9) << u.box;
            EXPECT_LE(control<QLineEdit>(*sheet, u.box)->text().size(), 6) << u.box;
        }
        EXPECT_GT(shownNumber("HeatUseKWhM2"), 0);

        // Every box of the sheet has a caption of its own: the years of the annuity curves and of the
        // rate lines are told apart from each other and from the calculation period.
        QStringList captions;
        for (QLabel* label : sheet->findChildren<QLabel*>())
            if (label->objectName().endsWith(QStringLiteral("Label")) && !label->text().isEmpty())
                captions << label->text();
        captions.sort();
        EXPECT_EQ(captions.removeDuplicates(), 0) << captions.join(u'|').toStdString();
        EXPECT_EQ(control<QLabel>(*sheet, "Pt_1_1Label")->text(), app->settings().Language().Strings(8700));
        EXPECT_EQ(control<QLabel>(*sheet, "Value_0Label")->text(), app->settings().Language().Strings(8649));

        prompt.clear();
        QComboBox* kind = control<QComboBox>(*sheet, "DiagramKind");
        for (int k = 0; k < kind->count(); ++k) {
            kind->setCurrentIndex(k);
            EXPECT_GT(coloursOf(control<PictureBox>(*sheet, "Picture1")->picture()), 3) << k;
            kr7::testing::SaveScreenGrab(*sheet, QStringLiteral("calcyl_%1_%2").arg(k).arg(tag));
        }
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

        // The settings page: a list of the measures, a title and typed axes change the drawing.
        kind->setCurrentIndex(0);
        auto* pages = control<QTabWidget>(*sheet, "SheetPages");
        pages->setCurrentIndex(1);
        EXPECT_TRUE(kr7::testing::UnboundTexts(*sheet, app->settings().Language()).isEmpty())
            << kr7::testing::UnboundTexts(*sheet, app->settings().Language()).join(u'|').toStdString();
        PictureBox* picture = control<PictureBox>(*sheet, "Picture1");
        QImage before = picture->picture().copy();
        control<QCheckBox>(*sheet, "ShowListInGraph")->setChecked(true);
        EXPECT_EQ(sheet->sheet().OptionVALUE.ShowListInGraph, 1);
        EXPECT_NE(picture->picture(), before);
        before = picture->picture().copy();
        kr7::testing::TypeInto(control<QLineEdit>(*sheet, "DiagramTitle"), QStringLiteral("Kontoret"));
        EXPECT_EQ(sheet->sheet().DiagramTitle, QStringLiteral("Kontoret"));
        EXPECT_NE(picture->picture(), before);
        QLineEdit* end = control<QLineEdit>(*sheet, "MsX0");
        EXPECT_TRUE(end->isReadOnly());
        control<QCheckBox>(*sheet, "Autoscale")->setChecked(false);
        EXPECT_FALSE(end->isReadOnly());
        kr7::testing::TypeInto(end, QStringLiteral("123456"));
        EXPECT_FLOAT_EQ(sheet->calculator().X0, 123456);
        // A recalculation keeps the typed axis while the automatic scale is off.
        kr7::testing::TypeInto(control<QLineEdit>(*sheet, "YearsValue"), QStringLiteral("12"));
        EXPECT_EQ(sheet->sheet().OptionVALUE.MsX0, QStringLiteral("123456"));
        control<QComboBox>(*sheet, "OkorrPlym")->setCurrentIndex(1);
        EXPECT_EQ(sheet->sheet().OptionVALUE.OkorrPlym, 1);
        control<QCheckBox>(*sheet, "ColorMode")->setChecked(true);
        EXPECT_EQ(sheet->calculator().ColorMode, 1);
        control<QCheckBox>(*sheet, "ShowTexts")->setChecked(false);
        EXPECT_FALSE(sheet->calculator().ShowTexts);
        control<QCheckBox>(*sheet, "ShowTexts")->setChecked(true);
        kr7::testing::SaveScreenGrab(*sheet, QStringLiteral("calcyl_settings_%1").arg(tag));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        sheet->reject();
    });
    control<QAction>(w, "MNUCalcyl")->trigger();
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Languages, CalcylInLanguage, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The seconds the time text of the analysis's finished line says (its pattern 4785 with the time units
// 4791: "12sek ", "1min 5sek ", "1tim 2min "), or -1.
int SecondsOf(const QString& line, const Texts& t)
{
    QString before;
    qsizetype at = -1;
    for (int pattern : {4785, 4783}) {
        before = t.Strings(pattern).section(QStringLiteral("%2"), 0, 0).section(QStringLiteral("%1"), 1);
        if ((at = line.indexOf(before)) >= 0)
            break;
    }
    if (at < 0)
        return -1;
    const QString rest = line.mid(at + before.size());
    const QStringList units = t.Strings(4791).split(u'|');
    for (int h = 1; h < 100; ++h)
        for (int m = 0; m < 60; ++m)
            if (rest.startsWith(units.value(2).arg(h).arg(m)))
                return 3600 * h + 60 * m;
    for (int m = 1; m < 60; ++m)
        for (int s = 0; s < 60; ++s)
            if (rest.startsWith(units.value(1).arg(m).arg(s)))
                return 60 * m + s;
    for (int s = 59; s >= 0; --s)
        if (rest.startsWith(units.value(0).arg(s)))
            return s;
    return -1;
}

// A measure of the analysis's list taken into the project, calculated ("Genomför") or not: Undo takes it
// back, as it does any other change of the project.
TEST_F(TotalAnalysisWiring, AMeasureTakenIntoTheProjectIsUndone)
{
    for (const char* button : {"GoTox", "PotIn"}) {
        SCOPED_TRACE(button);
        prompt.clear();
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        TotalAnalys& w = openOffice();
        // The user has looked at the office for a while: its calculation writes a backup.
        app->runKeep().Pv_LastCalcTime = 0;
        choose("MNU_recalc");
        const float heat = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        auto* list = control<QListWidget>(w, "MeasureList");
        list->setCurrentRow(0);
        app->runKeep().Pv_LastCalcTime = 0;
        control<QPushButton>(w, button)->click();
        if (QLatin1String(button) == QLatin1String("PotIn")) {
            w.close();
            app->runKeep().Pv_LastCalcTime = 0;
            choose("MNU_recalc");
        }
        ASSERT_NE(app->resultSets().CalcResult.TotalHeat()->Ene(0), heat) << "the measure changed nothing";
        prompt.clear();
        prompt.answer(Answer::Yes);  // the undo question
        choose("MnuBackUp_1");
        EXPECT_FALSE(prompt.showed(app->settings().Language().Strings(9714))) << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heat);
    }
}

// The finished line of a stepwise analysis says how long the run took: the whole seconds from the click
// on its button to its end.
TEST_F(TotalAnalysisWiring, TheFinishedLineSaysHowLongTheRunTook)
{
    TotalAnalys& w = openOffice();
    // The stepwise analysis and the analysis of each measure alone.
    for (const char* button : {"AutoAnalyse_0", "AutoAnalyse_2"}) {
        SCOPED_TRACE(button);
        QElapsedTimer clock;
        clock.start();
        control<QPushButton>(w, button)->click();
        w.waitForRun();
        const qint64 took = clock.elapsed() / 1000;
        const QString line = control<QLabel>(w, "RunindicSiffX")->text();
        const int said = SecondsOf(line, app->settings().Language());
        ASSERT_GE(said, 0) << line.toStdString();
        if (QLatin1String(button) == QLatin1String("AutoAnalyse_0")) {
            // The whole seconds the run took.
            EXPECT_LE(said, took) << line.toStdString();
            EXPECT_GE(said, took - 1) << line.toStdString() << " after " << took << " s";
        } else if (took >= 2) {
            // The last progress line: its smoothed estimate of the whole run, never nothing.
            EXPECT_GT(said, 0) << line.toStdString() << " after " << took << " s";
        }
        prompt.clear();
    }
}

// The analysis of each measure alone, started from its button after an earlier analysis left its time
// estimate (none, or an hour's of a larger building): its last line says the time the run took, and
// counts the calculation of the building as it is among the year simulations done and in all, three
// measures making 1 + 3 + 2 + 1 = 7.
TEST_F(TotalAnalysisWiring, TheSingleMeasureAnalysisEndsWithTheTimeItTookAndEverySimulationCounted)
{
    TotalAnalys& w = openOffice();
    const Texts& t = app->settings().Language();
    const QString counts = t.Strings(4783).section(QStringLiteral("%3"), 1).arg(7).arg(7);
    for (const std::int32_t left : {0, 3600}) {
        SCOPED_TRACE(left);
        analysis().EstimatedTotalTime = left;
        analysis().EstimatedRemainingTime = left;
        w.Form_Load();
        QElapsedTimer clock;
        clock.start();
        control<QPushButton>(w, "AutoAnalyse_2")->click();
        w.waitForRun();
        const qint64 took = clock.elapsed() / 1000;
        const QString line = control<QLabel>(w, "RunindicSiffX")->text();
        EXPECT_TRUE(line.endsWith(counts)) << line.toStdString() << " | " << counts.toStdString();
        const int said = SecondsOf(line, t);
        EXPECT_LE(said, took) << line.toStdString();
        EXPECT_GE(said, took - 1) << line.toStdString() << " after " << took << " s";
        prompt.clear();
    }
}

// A combined building of two time zones analysed step by step from its button: every progress line the
// window shows while the run goes on has the share done and the year simulations done of the one before
// or more, never fewer, and no more done than in all. The cases of a step are calculated side by side
// and booked one by one afterwards.
TEST_F(TotalAnalysisWiring, TheProgressOfACombinedBuildingNeverGoesBack)
{
    TotalAnalys& w = openOffice();
    Set_Kontor_Nybyggnation(analysis(), app->project().building.Kr_Totalyta);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString a = QDir(root.path()).filePath(QStringLiteral("vardag.kr7"));
    const QString b = QDir(root.path()).filePath(QStringLiteral("helg.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), a));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), b));
    zonelist::ZoneList zones;
    zones.Kr_ZonAntalTime = 2;
    zones.Kr_ZonAntalArea = 1;
    zones.Kr_BatchFiler(1, 0).Time = 5;
    zones.Kr_BatchFiler(2, 0).Time = 2;
    zones.Kr_BatchFiler(1, 1).Filname = a;
    zones.Kr_BatchFiler(2, 1).Filname = b;
    const QString list = QDir(root.path()).filePath(QStringLiteral("vecka.krs"));
    prompt.file(list);
    zonelist::SaveBatchList(zones, prompt, app->settings().Language(), app->settings().Language().startupTexts(), root.path());
    ASSERT_TRUE(QFileInfo::exists(list));
    analysis().typ = 1;
    analysis().CombinedBuilding = true;
    analysis().BatchRunDescriptionFile = list;
    w.Form_Load();
    prompt.clear();

    const Texts& t = app->settings().Language();
    // "%4 year simulations done of %5 in all": the two counts.
    const QString between = t.Strings(4783).section(QStringLiteral("%4"), 1).section(QStringLiteral("%5"), 0, 0);
    const QRegularExpression counts(QStringLiteral("(\\d+)") + QRegularExpression::escape(between) + QStringLiteral("(\\d+)"));
    const QRegularExpression share(QStringLiteral("(\\d+)%"));
    QStringList lines;
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    while (w.running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QString line = control<QLabel>(w, "RunindicSiffX")->text();
        if (counts.match(line).hasMatch() && (lines.isEmpty() || lines.last() != line))
            lines << line;
    }
    w.waitForRun();
    ASSERT_GT(w.My_TotalAnalysVärde().AntalImplementeringar, 0) << prompt.messages().join(u'|').toStdString();
    ASSERT_GE(lines.size(), 3);
    int shareBefore = 0, doneBefore = 0;
    for (const QString& line : lines) {
        const QRegularExpressionMatch c = counts.match(line), p = share.match(line);
        ASSERT_TRUE(c.hasMatch() && p.hasMatch()) << line.toStdString();
        const int sharePercent = p.captured(1).toInt(), done = c.captured(1).toInt(), all = c.captured(2).toInt();
        EXPECT_GE(sharePercent, shareBefore) << line.toStdString();
        EXPECT_GE(done, doneBefore) << line.toStdString();
        EXPECT_LE(done, all) << line.toStdString();
        shareBefore = sharePercent;
        doneBefore = done;
    }
}

}  // namespace
}  // namespace kr7
