// The building of the total analysis from "Totalanalys": the analysis method, the combined building's
// zone-list file, and a run on a combined building of two zone files, from the file or from the open
// combined-run window.
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "app/combined_run_host.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "project/zonelist/zone_list.h"
#include "results/totalanalysis/reset_window.h"
#include "results/views/combined/batch_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>

namespace kr7 {
namespace {

class TotalAnalysisBuilding : public testing::WiredProgram {
protected:
    // The office's heat production takes its figures from the heat-plant library.
    TotalAnalysisBuilding() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // A new office with two measures, more facade insulation and a better roof.
    void office()
    {
        choose("MNUFile_new1");
        QString swedish = QStringLiteral("Svenska.cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
        testing::PlainOfficeMeasures(analysis(), 2);
    }

    TotalAnalys& open()
    {
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    // The office as two area zones of 60 and 40 % of 1000 m²: the office as it is, and the office with
    // a roof twice as poor. Gives the zone-list file.
    QString twoZones(const QTemporaryDir& root)
    {
        zones_.a = QDir(root.path()).filePath(QStringLiteral("kontor.kr7"));
        zones_.b = QDir(root.path()).filePath(QStringLiteral("kontor_tak.kr7"));
        EXPECT_TRUE(WriteProjectFile(app->projectFile(), zones_.a));
        const float roof = app->project().building.Kr_Roof(2);
        app->project().building.Kr_Roof(2) = 2 * roof;
        EXPECT_TRUE(WriteProjectFile(app->projectFile(), zones_.b));
        app->project().building.Kr_Roof(2) = roof;
        zonelist::ZoneList& zones = zones_.list;
        zones.Kr_ZonAntalTime = 1;
        zones.Kr_ZonAntalArea = 2;
        zones.Kr_BatchFiler(0, 0).TotArea = 1000;
        zones.Kr_BatchFiler(0, 1).Area = 60;
        zones.Kr_BatchFiler(0, 2).Area = 40;
        zones.Kr_BatchFiler(1, 1).Filname = zones_.a;
        zones.Kr_BatchFiler(1, 2).Filname = zones_.b;
        const QString list = QDir(root.path()).filePath(QStringLiteral("kontor.krs"));
        prompt.file(list);
        zonelist::SaveBatchList(zones, prompt, app->settings().Language(), app->settings().Language().startupTexts(),
                                root.path());
        EXPECT_TRUE(QFileInfo::exists(list));
        return list;
    }

    // The reference energies (electricity, heat, cooling and their sum) of a run of the window.
    std::array<float, 4> reference(const TotalAnalysClass& a)
    {
        std::array<float, 4> e{};
        for (int k = 0; k <= 3; ++k)
            e[std::size_t(k)] = a.EnergiResult(k, 0);
        return e;
    }

    // Runs the open window's analysis to its end; gives what it holds then.
    TotalAnalysClass run(TotalAnalys& w)
    {
        prompt.clear();
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        return w.My_TotalAnalysVärde();
    }

    struct {
        QString a, b;
        zonelist::ZoneList list;
    } zones_;
};

TEST_F(TotalAnalysisBuilding, TheMethodShowsTheFileControlsAndOkKeepsTheChoiceWhileCancelDoesNot)
{
    office();
    TotalAnalys& w = open();
    auto* entered = control<QRadioButton>(w, "Analysmetod_0");
    auto* composite = control<QRadioButton>(w, "Analysmetod_1");
    auto* useFile = control<QCheckBox>(w, "BatchFile");
    auto* name = control<QLineEdit>(w, "BatchRunDescriptionFile");
    QWidget* hideStart = control<QWidget>(w, "HideStart");
    QWidget* fileButton = control<QWidget>(w, "BatchRunDescriptionFileCommand");
    QWidget* fileLabel = control<QWidget>(w, "BatchRunDescriptionFileLabel");
    // A new analysis is one of the building as entered; the manual values are never offered.
    EXPECT_TRUE(entered->isChecked());
    EXPECT_FALSE(control<QWidget>(w, "Analysmetod_2")->isVisible());
    EXPECT_FALSE(useFile->isVisible());
    EXPECT_FALSE(hideStart->isVisible());
    EXPECT_EQ(composite->text(), QStringLiteral("Analys på samansatt byggnad"));

    composite->click();
    EXPECT_TRUE(w.BatchLoaded);
    EXPECT_TRUE(useFile->isVisible());
    EXPECT_TRUE(hideStart->isVisible());
    EXPECT_FALSE(name->isVisible());
    useFile->click();
    EXPECT_TRUE(name->isVisible());
    EXPECT_TRUE(fileButton->isVisible());
    EXPECT_TRUE(fileLabel->isVisible());
    // From the first character typed on, a file is named.
    name->setText(QStringLiteral("h"));
    EXPECT_FALSE(hideStart->isVisible());
    name->setText(QStringLiteral("hus.krs"));
    name->clear();
    EXPECT_TRUE(hideStart->isVisible());
    EXPECT_EQ(w.My_TotalAnalysVärde().BatchRunDescriptionFile, QString());
    name->setText(QStringLiteral("hus.krs"));
    // Clearing the box hides the file controls and keeps the name.
    useFile->click();
    EXPECT_FALSE(name->isVisible());
    EXPECT_FALSE(fileButton->isVisible());
    EXPECT_EQ(w.My_TotalAnalysVärde().BatchRunDescriptionFile, QStringLiteral("hus.krs"));
    useFile->click();
    // The building as entered hides the file controls whatever their box says.
    entered->click();
    EXPECT_FALSE(w.BatchLoaded);
    EXPECT_FALSE(useFile->isVisible());
    EXPECT_FALSE(name->isVisible());
    EXPECT_FALSE(hideStart->isVisible());
    composite->click();
    EXPECT_TRUE(name->isVisible());

    // Cancel leaves the program's analysis as it was.
    const TotalAnalysClass before = analysis();
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(analysis() == before);
    EXPECT_EQ(analysis().typ, 0);

    // OK keeps the method, the file and its box, and the window shows them again.
    open();
    EXPECT_TRUE(entered->isChecked());
    composite->click();
    useFile->setChecked(true);
    name->setText(QStringLiteral("hus.krs"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(analysis().typ, 1);
    EXPECT_TRUE(analysis().CombinedBuilding);
    EXPECT_EQ(analysis().BATCH_UseFile, 1);
    EXPECT_EQ(analysis().BatchRunDescriptionFile, QStringLiteral("hus.krs"));
    open();
    EXPECT_TRUE(composite->isChecked());
    EXPECT_TRUE(useFile->isChecked());
    EXPECT_EQ(name->text(), QStringLiteral("hus.krs"));
    EXPECT_FALSE(hideStart->isVisible());
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
        << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("total_window_composite_Sv"));
    control<QPushButton>(w, "Cancel")->click();
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    open();
    EXPECT_EQ(composite->text(), QStringLiteral("Analysis of a combined building"));
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
        << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("total_window_composite_En"));
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(TotalAnalysisBuilding, TheFileButtonReadsAZoneListWhichTheProgramTakesOnOkOnly)
{
    office();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString list = twoZones(root);
    const zonelist::ZoneList programs = app->project().zones;
    TotalAnalys& w = open();
    control<QRadioButton>(w, "Analysmetod_1")->click();
    control<QCheckBox>(w, "BatchFile")->click();
    auto* name = control<QLineEdit>(w, "BatchRunDescriptionFile");
    // A cancelled dialog changes nothing.
    name->setText(QStringLiteral("förra.krs"));
    prompt.file(std::nullopt);
    control<QPushButton>(w, "BatchRunDescriptionFileCommand")->click();
    EXPECT_EQ(name->text(), QStringLiteral("förra.krs"));
    EXPECT_EQ(w.My_TotalAnalysVärde().BatchRunDescriptionFile, QStringLiteral("förra.krs"));

    prompt.file(list);
    control<QPushButton>(w, "BatchRunDescriptionFileCommand")->click();
    EXPECT_EQ(name->text(), list);
    EXPECT_EQ(w.My_TotalAnalysVärde().BatchRunDescriptionFile, list);
    EXPECT_FALSE(control<QWidget>(w, "HideStart")->isVisible());
    // A measure may be limited to the zones of the list chosen.
    control<QListWidget>(w, "MeasureList")->setCurrentRow(0);
    w.MeasureList_DblClick();
    TotalAnalysÅtgärd* editor = w.measureEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->BatchLoaded);
    EXPECT_EQ(editor->MyKr_ZonAntalArea, 2);
    EXPECT_EQ(editor->MyKr_ZonAntalTime, 1);
    control<QPushButton>(*editor, "TotalAnalysÅtgärdSet")->click();
    EXPECT_TRUE(control<QLabel>(*editor, "Area_Label_2")->text().contains(QStringLiteral("kontor_tak")))
        << control<QLabel>(*editor, "Area_Label_2")->text().toStdString();
    editor->Cancel_Click();
    // Cancel leaves the program's zone list; OK gives it the list chosen.
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_EQ(app->project().zones.Kr_BatchFiler(1, 2).Filname, programs.Kr_BatchFiler(1, 2).Filname);
    // An open combined-run window shows the list taken, and so can't store its older copy over it. A
    // zone of the program's list beyond the file's counts keeps what it held.
    app->project().zones.Kr_BatchFiler(1, 3).Filname = QStringLiteral("tredje.kr7");
    app->combinedRun().openSetup();
    open();
    control<QRadioButton>(w, "Analysmetod_1")->click();
    prompt.file(list);
    control<QPushButton>(w, "BatchRunDescriptionFileCommand")->click();
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(app->project().zones.Kr_BatchFiler(1, 2).Filname, zones_.b);
    EXPECT_EQ(app->project().zones.Kr_ZonAntalArea, 2);
    EXPECT_EQ(app->project().zones.Kr_BatchFiler(1, 3).Filname, QStringLiteral("tredje.kr7"));
    EXPECT_EQ(app->combinedRun().setup().zoneTable().Kr_BatchFiler(1, 2).Filname, zones_.b);
    app->combinedRun().setup().close();

    // A damaged file is told and named, and the program's list stays.
    const QString broken = QDir(root.path()).filePath(QStringLiteral("trasig.krs"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("KRS0701\r\n");
    f.close();
    app->project().zones = programs;
    open();
    prompt.clear();
    prompt.file(broken);
    // The file reader asks whether to make the short file anew: no.
    prompt.answer(Answer::No);
    control<QPushButton>(w, "BatchRunDescriptionFileCommand")->click();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(prompt.messages().last().contains(broken)) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(name->text(), broken);
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(app->project().zones.Kr_BatchFiler(1, 2).Filname, programs.Kr_BatchFiler(1, 2).Filname);
}

TEST_F(TotalAnalysisBuilding, ACombinedBuildingOfTwoZoneFilesGivesTheShareWeightedFiguresFromOneRun)
{
    office();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString list = twoZones(root);
    // Each zone alone, as the building entered.
    TotalAnalys& w = open();
    const std::array<float, 4> a = reference(run(w));
    control<QPushButton>(w, "Cancel")->click();
    const float roof = app->project().building.Kr_Roof(2);
    app->project().building.Kr_Roof(2) = 2 * roof;
    open();
    const std::array<float, 4> b = reference(run(w));
    control<QPushButton>(w, "Cancel")->click();
    app->project().building.Kr_Roof(2) = roof;
    ASSERT_GT(b[2], a[2]);

    // A file that is not there, with no combined-run window open, is refused.
    open();
    control<QRadioButton>(w, "Analysmetod_1")->click();
    control<QLineEdit>(w, "BatchRunDescriptionFile")->setText(QDir(root.path()).filePath(QStringLiteral("saknas.krs")));
    prompt.clear();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(4753)});
    EXPECT_FALSE(w.running());

    // The zone-list file: the zones weighed by their area shares. The analysis's cases leave the label
    // and the zone areas of the user's last combined run, which its printed page shows, as they were.
    app->combinedRun().CombinedRunStamp = QStringLiteral("Sammankörning:20261230-101500");
    app->combinedRun().ZoneAreas(0) = 1234;
    app->combinedRun().ZoneAreas(1) = 234;
    control<QLineEdit>(w, "BatchRunDescriptionFile")->setText(list);
    const TotalAnalysClass fromFile = run(w);
    ASSERT_GT(fromFile.AntalImplementeringar, 0);
    EXPECT_EQ(app->combinedRun().CombinedRunStamp, QStringLiteral("Sammankörning:20261230-101500"));
    EXPECT_EQ(app->combinedRun().ZoneAreas(0), 1234.0f);
    EXPECT_EQ(app->combinedRun().ZoneAreas(1), 234.0f);
    EXPECT_TRUE(fromFile.CombinedBuilding);
    const std::array<float, 4> combined = reference(fromFile);
    // Each zone file is the office of F m²; the zones stand for 600 and 400 of the building's 1000 m².
    const float F = app->project().building.Kr_Totalyta;
    ASSERT_GT(F, 0);
    for (int k = 0; k <= 3; ++k) {
        const float expected = 600 / F * a[std::size_t(k)] + 400 / F * b[std::size_t(k)];
        EXPECT_NEAR(combined[std::size_t(k)], expected, std::fabs(expected) * 1e-4 + 1e-3) << "energy " << k;
    }
    // The year simulations of the run, counted at its end.
    auto simulations = [&w] {
        const QString line = control<QLabel>(w, "RunindicSiffX")->text();
        return line.mid(line.lastIndexOf(QStringLiteral("Totalt ")));
    };
    const QString once = simulations();
    EXPECT_TRUE(once.endsWith(QStringLiteral("st. zoner)"))) << once.toStdString();
    // A run of the stepwise analysis is stored as the way of working it used.
    EXPECT_EQ(fromFile.KombineraÅtgärder, -1);
    control<QPushButton>(w, "Cancel")->click();

    // No file, but the combined-run window open on the same zones: the analysis runs once on them.
    app->project().zones = zones_.list;
    app->combinedRun().openSetup();
    ASSERT_TRUE(app->combinedRun().Kr_BatchOpen());
    open();
    control<QRadioButton>(w, "Analysmetod_1")->click();
    control<QLineEdit>(w, "BatchRunDescriptionFile")->clear();
    EXPECT_TRUE(control<QWidget>(w, "HideStart")->isVisible());
    const TotalAnalysClass fromWindow = run(w);
    QApplication::processEvents();
    EXPECT_FALSE(w.running());
    EXPECT_EQ(simulations(), once);
    EXPECT_EQ(reference(fromWindow), combined);
    EXPECT_EQ(fromWindow.AntalImplementeringar, fromFile.AntalImplementeringar);
    EXPECT_EQ(fromWindow.memory(-1, 1, 2), zones_.b);
    control<QPushButton>(w, "Cancel")->click();
    app->combinedRun().setup().close();
}

// A measure limited in the measure editor to the first of two area zones: the analysed copy's first zone
// gets the measure and its second keeps its building; the open project and its zone files stay as they
// were.
TEST_F(TotalAnalysisBuilding, AMeasureLimitedToOneZoneChangesOnlyThatZoneOfTheAnalysedBuilding)
{
    office();
    testing::PlainOfficeMeasures(analysis(), 1);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString list = twoZones(root);
    const float wallU = app->project().building.Kr_Wall(0, 2);
    TotalAnalys& w = open();
    control<QRadioButton>(w, "Analysmetod_1")->click();
    prompt.file(list);
    control<QPushButton>(w, "BatchRunDescriptionFileCommand")->click();
    auto* measures = control<QListWidget>(w, "MeasureList");
    measures->setCurrentRow(0);
    emit measures->itemDoubleClicked(measures->item(0));
    TotalAnalysÅtgärd* editor = w.measureEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    auto* limited = control<QCheckBox>(*editor, "PartOfBatch");
    ASSERT_TRUE(limited->isEnabled());
    limited->click();
    control<QPushButton>(*editor, "TotalAnalysÅtgärdSet")->click();
    EXPECT_TRUE(control<QCheckBox>(*editor, "Check1_0")->isVisible());
    EXPECT_TRUE(control<QCheckBox>(*editor, "Check2_0")->isVisible());
    EXPECT_FALSE(control<QCheckBox>(*editor, "Check1_1")->isVisible()) << "one time zone";
    EXPECT_FALSE(control<QCheckBox>(*editor, "Check3_0")->isVisible()) << "two area zones";
    control<QCheckBox>(*editor, "Check1_0")->click();
    control<QPushButton>(*editor, "PartOfBatchOk")->click();
    control<QPushButton>(*editor, "Ok")->click();
    const TotalAnalysÅtgärdClass* m = w.workingCopy().Åtgärder.at(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PartOfBatch, 1);
    EXPECT_TRUE(m->AppliesToZone(1, 1));
    EXPECT_FALSE(m->AppliesToZone(1, 2));

    const TotalAnalysClass done = run(w);
    ASSERT_EQ(done.AntalImplementeringar, 1);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(0, 2), wallU) << "the open project is not the analysed copy";
    const QString first = done.memory(1, 1, 1);
    const QString second = done.memory(1, 1, 2);
    ASSERT_TRUE(QFileInfo::exists(first)) << first.toStdString();
    ASSERT_TRUE(QFileInfo::exists(second)) << second.toStdString();
    prompt.answer(Answer::No);
    control<QPushButton>(w, "Cancel")->click();
    OpenProjectFile(app->projectFile(), first, 0);
    EXPECT_LT(app->project().building.Kr_Wall(0, 2), wallU) << "the zone chosen is treated";
    OpenProjectFile(app->projectFile(), second, 0);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(0, 2), wallU) << "the other zone is left alone";
    OpenProjectFile(app->projectFile(), zones_.a, 0);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(0, 2), wallU) << "the zone's own file is not written";
}

TEST_F(TotalAnalysisBuilding, PuttingOneMeasureIntoTheProjectChangesItsBuildingWithoutACalculation)
{
    office();
    testing::PlainOfficeMeasures(analysis(), 3);
    TotalAnalys& w = open();
    // The third measure gives the roof a U-value of 0.1.
    TotalAnalysÅtgärdClass& roof = *w.workingCopy().Åtgärder.at(3);
    roof.typ = 4;
    roof.UnderTyp = 3;
    roof.setData(1, QStringLiteral("0.1"));
    auto* potIn = control<QPushButton>(w, "PotIn");
    auto* list = control<QListWidget>(w, "MeasureList");
    list->setCurrentRow(-1);
    EXPECT_FALSE(potIn->isVisible());
    list->setCurrentRow(2);
    ASSERT_TRUE(potIn->isVisible());
    const float heat = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    ASSERT_GT(heat, 0);
    const float facade = app->project().building.Kr_Wall(0, 2);
    const double stamp = app->activeProject().ChangeStamp;
    potIn->click();
    EXPECT_FLOAT_EQ(app->project().building.Kr_Roof(2), 0.1f);
    EXPECT_EQ(app->project().building.Kr_Wall(0, 2), facade);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heat);
    EXPECT_TRUE(w.isVisible());
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(TotalAnalysisBuilding, AStoppedRunStillOffersTheBuildingChoiceOnOk)
{
    office();
    TotalAnalys& w = open();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    control<QPushButton>(w, "CancelCalc")->click();
    w.waitForRun();
    EXPECT_EQ(w.My_TotalAnalysVärde().AntalImplementeringar, 0);
    control<QPushButton>(w, "Ok")->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isVisible());
    // There is no treated building to go on with.
    EXPECT_FALSE(control<QWidget>(*reset, "ValAvByggnadDo_1")->isVisible());
    EXPECT_TRUE(control<QWidget>(*reset, "ValAvByggnadDo_0")->isVisible());
    reset->close();
}

TEST_F(TotalAnalysisBuilding, TheHiddenWayOfWorkingAndPriorityShowWhatTheAnalysisHolds)
{
    office();
    analysis().AntalÅtgärder = 2;
    const struct {
        std::int16_t stored;
        const char* shown;
        const char* estimate;
    } ways[] = {{0, "Combine_0", "Beräknad tid för analys är 2 sekunder"},
                {-1, "Combine_0", "Beräknad tid för analys är 2 sekunder"},
                {1, "Combine_1", "Beräknad tid för analys (3 st) är 4 sekunder"}};
    for (const auto& c : ways) {
        SCOPED_TRACE(c.stored);
        analysis().KombineraÅtgärder = c.stored;
        TotalAnalys& w = open();
        EXPECT_TRUE(control<QRadioButton>(w, QString::fromLatin1(c.shown))->isChecked());
        EXPECT_FALSE(control<QWidget>(w, "CombineFrame")->isVisible());
        EXPECT_EQ(control<QLabel>(w, "CalcTid")->text(), QString::fromUtf8(c.estimate));
        control<QPushButton>(w, "Cancel")->click();
    }
    const struct {
        std::int16_t stored, kept;
        const char* shown;
    } priorities[] = {{0, 2, "ValKod_0"}, {2, 2, "ValKod_0"}, {1, 1, "ValKod_1"}};
    for (const auto& c : priorities) {
        SCOPED_TRACE(c.stored);
        analysis().ValKod = c.stored;
        TotalAnalys& w = open();
        EXPECT_TRUE(control<QRadioButton>(w, QString::fromLatin1(c.shown))->isChecked());
        EXPECT_FALSE(control<QWidget>(w, c.shown)->isVisible());
        control<QPushButton>(w, "Ok")->click();
        EXPECT_EQ(analysis().ValKod, c.kept);
    }
}

// A combined building's run shows the calculation of its zones on a bar of their own, beneath the bar
// of the year simulations; a single building's run has no such bar.
TEST_F(TotalAnalysisBuilding, ACombinedBuildingsRunShowsItsZonesOnABarOfTheirOwn)
{
    office();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString list = twoZones(root);
    TotalAnalys& w = open();
    auto* zones = control<QProgressBar>(w, "Runindics");
    ASSERT_NE(zones, nullptr);
    EXPECT_FALSE(zones->isVisible());
    run(w);
    EXPECT_FALSE(zones->isVisible()) << "a single building has no zones";

    control<QRadioButton>(w, "Analysmetod_1")->click();
    control<QLineEdit>(w, "BatchRunDescriptionFile")->setText(list);
    int highest = 0;
    const QMetaObject::Connection watch =
        QObject::connect(zones, &QProgressBar::valueChanged, [&](int v) { highest = std::max(highest, v); });
    prompt.clear();
    control<QPushButton>(w, "AutoAnalyse_0")->click();
    EXPECT_TRUE(zones->isVisible());
    QElapsedTimer clock;
    clock.start();
    while (w.running() && clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QObject::disconnect(watch);
    w.waitForRun();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_GT(w.My_TotalAnalysVärde().AntalImplementeringar, 0);
    EXPECT_EQ(highest, 1000) << "every zone of a step calculated";
    EXPECT_EQ(zones->value(), 0) << "the bar is empty when the run is over";
    EXPECT_FALSE(zones->isVisible()) << "the bars go when the run is done";
    control<QPushButton>(w, "Cancel")->click();
}

// Every measure alone is analysed on the entered building: with a combined building chosen the button
// says so and starts nothing.
TEST_F(TotalAnalysisBuilding, EveryMeasureAloneIsNotAnalysedOnACombinedBuilding)
{
    office();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString list = twoZones(root);
    TotalAnalys& w = open();
    control<QRadioButton>(w, "Analysmetod_1")->click();
    control<QLineEdit>(w, "BatchRunDescriptionFile")->setText(list);
    prompt.clear();
    control<QPushButton>(w, "AutoAnalyse_2")->click();
    EXPECT_FALSE(w.running());
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(3586)});
    EXPECT_EQ(w.My_TotalAnalysVärde().MaxTal, 0);
    // On the entered building it runs.
    control<QRadioButton>(w, "Analysmetod_0")->click();
    prompt.clear();
    control<QPushButton>(w, "AutoAnalyse_2")->click();
    w.waitForRun();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_GT(w.My_TotalAnalysVärde().MaxTal, 0);
    control<QPushButton>(w, "Cancel")->click();
}

}  // namespace
}  // namespace kr7
