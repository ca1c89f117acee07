// The start sequence of the application object, on an installation of its own with the shipped data.
#include "app/application.h"
#include "app/backup/restore_old_runs_form.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "app/startup/present.h"
#include "app/windows/info_windows.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/settings/registry.h"
#include "core/testing/paths.h"
#include "core/testing/shipped_language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"
#include "model/results/resultat.h"
#include "core/ui/start_select_file.h"
#include "core/ui/test_window_texts.h"
#include "core/files/data_folders.h"
#include "project/file/project_body.h"
#include "core/files/binary_file.h"
#include "model/climate/climate_lib.h"
#include "model/envelope/material.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/library/description_libraries.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/heatproduction/primar_energi.h"
#include "engine/driver/run_tables.h"
#include "project/backup/program_backup.h"
#include "results/window/res.h"

#include <QColor>
#include <QFrame>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct StartSequence : ::testing::Test {
    QTemporaryDir root;
    QString program = root.path();
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
    ScriptedPrompt prompt;

    void SetUp() override
    {
        ASSERT_TRUE(kr7::testing::copyShippedData(
            data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
                   QStringLiteral("Climate/InfoFiles"), QStringLiteral("People_Descript"),
                   QStringLiteral("Window_Descript"), QStringLiteral("Authority_Descript"),
                   QStringLiteral("Material_Descript")}));
        // Every test starts as a first run: an empty per-user data folder (no marker, no backups) and
        // no settings file of an earlier test in the shared test home.
        clearUserFolders();
    }
    void TearDown() override { clearUserFolders(); }
    static void clearUserFolders()
    {
        QDir(area()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    }
    static QString area() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    static QString marker() { return QDir(area()).filePath(QStringLiteral("KR7_RUNNING.tmp")); }

    StartSetup setup(const QString& command = {}) const
    {
        StartSetup s = StartSetup::quiet(registry);
        s.startSequence = true;
        s.command = command;
        return s;
    }
    QString messages() const { return prompt.messages().join(QLatin1Char('|')); }
    // A run before this one saved its project as `path` and ended as it should.
    bool savedByAnEarlierRun(const QString& path)
    {
        Application first(program, &prompt, setup());
        if (!first.start())
            return false;
        first.activeProject().Ps_AktuelProjectFile = path;
        first.MNUFile_save_Click();
        first.removeRunMarker();
        return QFile::exists(path);
    }
};

TEST_F(StartSequence, StartsWithTheBuiltInOfficeCalculatedAndLeavesTheRunMarker)
{
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
    EXPECT_TRUE(app.mainWindow().isVisible());
    EXPECT_EQ(app.startData().kind, 2);
    EXPECT_EQ(app.activeProject().ProjectName, app.settings().Language().Strings(222));
    EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
    // The first calculation made the start-up backup.
    EXPECT_TRUE(QFile::exists(QDir(area()).filePath(QStringLiteral("KR7_BackUp.kr7"))));
    // The description libraries are read.
    const QString end = app.settings().Language().Strings(1427);
    EXPECT_GE(app.windowLibrary().rowsInUse(end), 10);
    EXPECT_FALSE(app.authorityTexts().column(1).isEmpty());
    EXPECT_GT(app.peopleLibrary().rowsInUse(end), 0);
    EXPECT_GT(app.materialLibrary().NrOfMaterial, 0);
    // The heat-plant library comes last, with a step of its own on the start window, and the new
    // project's heat supply has the library's standard heater.
    ASSERT_NE(app.startForm(), nullptr);
    const QStringList steps = app.startForm()->progressShown();
    const int heatPlants = int(steps.indexOf(app.settings().Language().Strings(7908)));
    ASSERT_GE(heatPlants, 0) << steps.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(heatPlants, int(steps.indexOf(app.settings().Language().Strings(1436))));
    EXPECT_LT(heatPlants, int(steps.indexOf(app.settings().Language().Strings(1440))));
    const PrimEnergyDataUnitBlock& heaters = app.heatPlantLibrary().Heaters();
    ASSERT_GT(heaters.NrOf, 0);
    EXPECT_EQ(app.project().heatProduction.Unit(1)->Name, heaters.Unit(heaters.StandardNr).HeatersName());
    // The form's fixed captions, and its second status light green once the start passed its checks.
    EXPECT_EQ(app.startForm()->NewVersionX_0->text(),
              StartVersionLine(app.settings().Language().Strings(2431), kVersionMinor, kVersionRevision));
    EXPECT_EQ(app.startForm()->NewVersionX_1->text(), app.startForm()->NewVersionX_0->text());
    EXPECT_EQ(app.startForm()->Label2->text(), app.settings().Language().Strings(5063));
    EXPECT_EQ(app.startForm()->Label8->text(), QStringLiteral("A 070801"));
    EXPECT_EQ(app.startForm()->pip[1]->property("fillColour").value<QColor>(), QColor(0, 255, 0));
    // The splash picture shrank away once the program was ready, also without the start menu.
    EXPECT_FALSE(app.startForm()->MyFront->isVisible());
    EXPECT_NE(app.startForm()->pip[0]->property("fillColour").value<QColor>(), QColor(0, 255, 0));
    EXPECT_TRUE(QFile::exists(marker()));
    app.removeRunMarker();
    EXPECT_FALSE(QFile::exists(marker()));
}

// File > Export offers what its rules give at every start, whatever the starts before it left: the
// input-data and curve exports, the Excel export, the Excel import and the settings, in this order, and
// no "Results" (only all menus show it), also before the main window was ever activated. An entry
// carries a check mark only in quick mode, which a new project has off: no tick boxes.
TEST_F(StartSequence, TheExportMenuOffersTheSameEntriesWithoutTickBoxesAtEveryStart)
{
    const QStringList expected{QStringLiteral("MNUFileExportIndata"), QStringLiteral("MNUFileExportKurvs"),
                               QStringLiteral("MNUExportExcel"), QStringLiteral("MNU_ImportExcel"),
                               QStringLiteral("MNUExportSetting")};
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start()) << messages().toStdString();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QAction* exportEntry = menuItem(app.mainWindow(), QStringLiteral("MNUFileExport"));
        ASSERT_NE(exportEntry, nullptr);
        ASSERT_NE(exportEntry->menu(), nullptr);
        EXPECT_TRUE(exportEntry->isVisible());
        QStringList offered;
        for (QAction* a : exportEntry->menu()->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            offered << a->objectName();
            EXPECT_FALSE(a->isCheckable()) << a->objectName().toStdString();
        }
        EXPECT_EQ(offered, expected);
        app.removeRunMarker();
    }
}

// A run restored from the list of earlier runs becomes unsaved work of its own: the project's file is
// not its file, so a save asks for a name and never writes the backup over the file that was open.
TEST_F(StartSequence, ARestoredRunIsUnsavedWorkAndASaveNeverWritesItOverTheOpenFile)
{
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const QString path = QDir(root.path()).filePath(QStringLiteral("Kontor.kr7"));
    app.activeProject().Ps_AktuelProjectFile = path;
    app.MNUFile_save_Click();
    ASSERT_TRUE(QFile::exists(path));
    const QByteArray saved = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    app.project().building.Kr_Floor(0) = 42.0f;  // a change, calculated, so that its run is kept
    app.calculate();
    app.openRestoreOldRuns();
    Restore_OldRuns_Form* form = app.restoreOldRunsForm();
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->AllBackupFiles_ListBox->count(), 0);
    form->AllBackupFiles_ListBox->setCurrentRow(0);
    emit form->AllBackupFiles_ListBox->itemClicked(form->AllBackupFiles_ListBox->item(0));
    form->Ok_CommandButton->click();
    EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
    EXPECT_EQ(app.activeProject().ProjectName, app.settings().Language().Strings(222));
    // The save asks for a name; without one nothing is written.
    prompt.file(std::nullopt);
    app.MNUFile_save_Click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), saved);
    app.removeRunMarker();
}

// The start calculates its project twice. Two runs more, as a start of four runs would make, change no
// figure: every result quantity, every heat-production energy of every unit, the key values the results
// window stores, and the diagrams' memory curves, which each run takes from the one before, are the same
// after the fourth run as after the second.
TEST_F(StartSequence, TwoMoreRunsAfterTheStartChangeNoFigureAndNoMemoryCurve)
{
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    struct Figures {
        std::vector<float> values;
        bool operator==(const Figures&) const = default;
    };
    const auto figures = [&app] {
        Figures f;
        const ResultatClass& r = app.resultSets().CalcResult;
        for (int q = 0; q < ResultatClass::SingleCount; ++q)
            if (const FysikalPtr& p = r.quantity(ResultatClass::Quantity(q)))
                for (int d = 0; d <= 2; ++d)
                    f.values.insert(f.values.end(), {p->Ene(d), p->Maxeff(d), p->Eff(d)});
        const Primärenergi& heat = *app.heatModel();
        for (int u = 1; u <= heat.UnitNr; ++u)
            for (int period = 0; period <= 2; ++period)
                for (int kind = 0; kind <= 5; ++kind)
                    f.values.push_back(heat.Energy(period, kind, 0, u));
        const RunKeep& keep = app.runKeep();
        for (float v : keep.Lv_ResultSummary)
            f.values.push_back(v);
        for (const auto* curve : {&keep.Lv_DiagBalansTemp, &keep.Lv_DiagIndoorTemp, &keep.Lv_DiagPartOfYear,
                                  &keep.Lv_DiagPower, &keep.Lv_DiagBalansB, &keep.Lv_LastPartOfYear})
            for (float v : *curve)
                f.values.push_back(v);
        for (const auto* curve : {&keep.Lv_LastBalansTemp, &keep.Lv_LastIndoorTemp, &keep.Lv_LastPower, &keep.Lv_LastBalansB})
            for (float v : *curve)
                f.values.push_back(v);
        return f;
    };
    const Figures afterTwo = figures();
    ASSERT_GT(afterTwo.values.size(), 1000u);
    app.calculate();
    app.calculate();
    const Figures afterFour = figures();
    ASSERT_EQ(afterFour.values.size(), afterTwo.values.size());
    for (std::size_t i = 0; i < afterTwo.values.size(); ++i)
        EXPECT_EQ(afterFour.values[i], afterTwo.values[i]) << i;
    app.removeRunMarker();
}

// A window that locks the main menus takes the start form away when it still stands over the main window,
// as it does while it offers a newer edition.
TEST_F(StartSequence, AWindowThatLocksTheMenusTakesTheStartFormAway)
{
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    ASSERT_NE(app.startForm(), nullptr);
    app.startForm()->Label4_1->setText(QStringLiteral("KR7 2016.2"));
    QAction* entry = menuItem(app.mainWindow(), QStringLiteral("MNUFileExportIndata"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_FALSE(menuItem(app.mainWindow(), QStringLiteral("mnuFile"))->isEnabled());
    for (QDeadlineTimer wait(500); !wait.hasExpired() && app.startForm();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(app.startForm(), nullptr);
    app.removeRunMarker();
}

// Open and the recent-project entries take the start form away when it still stands over the main window
// (an offer of a newer edition keeps it up), before they ask anything.
TEST_F(StartSequence, OpenAndTheRecentEntriesTakeTheStartFormAway)
{
    for (const char* name : {"MNUFile_load", "MNUFile_last_1"}) {
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start()) << messages().toStdString();
        ASSERT_NE(app.startForm(), nullptr);
        app.startForm()->Label4_1->setText(QStringLiteral("KR7 2016.2"));
        // The main window's own timer, which takes the form away after an activation, is left out.
        app.mainWindow().grunTimer()->stop();
        QAction* entry = menuItem(app.mainWindow(), QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        // Open's file dialog is cancelled; the recent list of a first run has no entry 1.
        if (std::string_view(name) == "MNUFile_load")
            prompt.file(std::nullopt);
        entry->trigger();
        for (QDeadlineTimer wait(500); !wait.hasExpired() && app.startForm();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(app.startForm(), nullptr) << name;
        EXPECT_EQ(prompt.unused(), 0u) << name;
        app.removeRunMarker();
    }
}

// A run that was killed leaves its marker and its backups; the next start asks whether to resume and
// reads the generation before the last calculation as unsaved work.
TEST_F(StartSequence, TheStartFormRemovesTheStartEntriesOfOlderEditions)
{
    const QString appPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    {
        Registry reg(registry);
        for (const char* program : {"Kr7.exe", "Kr7_2012.exe", "Other.exe"})
            reg.SetRegString(RegRoot::LocalMachine, appPaths + QLatin1String(program), QString(),
                             QStringLiteral("C:\\KR7\\") + QLatin1String(program));
    }
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    ASSERT_NE(app.startForm(), nullptr);
    app.startForm()->DeleteReg->click();
    Registry reg(registry);
    EXPECT_FALSE(reg.keyExists(RegRoot::LocalMachine, appPaths + QStringLiteral("Kr7.exe")));
    EXPECT_FALSE(reg.keyExists(RegRoot::LocalMachine, appPaths + QStringLiteral("Kr7_2012.exe")));
    EXPECT_TRUE(reg.keyExists(RegRoot::LocalMachine, appPaths + QStringLiteral("Other.exe")));
    app.removeRunMarker();
}

// A language file that lacks one of the start form's texts: the form shows its built-in wording, not
// the text's number.
TEST_F(StartSequence, TheStartFormShowsItsBuiltInWordingForATextTheLanguageFileLacks)
{
    for (const char* name : {"Svenska.cod", "English.cod"}) {
        QFile file(QDir(data).filePath(QStringLiteral("Language/%1").arg(QLatin1String(name))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        const qsizetype before = lines.size();
        lines.removeIf([](const QByteArray& line) { return line.startsWith("4354\t"); });
        ASSERT_EQ(lines.size(), before - 1) << name;
        ASSERT_TRUE(kr7::testing::makeOwnCopy(file.fileName())) << name;
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
        file.write(lines.join('\n'));
    }
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    ASSERT_NE(app.startForm(), nullptr);
    EXPECT_EQ(app.startForm()->ShutDown->text(), QStringLiteral("Avsluta KR7"));
    app.removeRunMarker();
}

// Started from the desktop, the splash picture shrinks away once the program is ready, a little at a
// time and keeping its proportions, before the start menu is shown.
TEST(StartSequenceShown, TheSplashPictureShrinksAwayBeforeTheStartMenuIsShown)
{
    struct Recorder : QObject {
        std::vector<QSize> sizes;
        bool menuShownDuringTheShrink = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Resize && o->objectName() == QStringLiteral("MyFront") && o->parent()
                && o->parent()->objectName() == QStringLiteral("Present")) {
                sizes.push_back(static_cast<QResizeEvent*>(e)->size());
                auto* entry = static_cast<QWidget*>(o->parent())->findChild<QPushButton*>(QStringLiteral("TextIn_0"));
                if (entry && entry->isVisible())
                    menuShownDuringTheShrink = true;
            }
            return false;
        }
    } recorder;
    qApp->installEventFilter(&recorder);
    kr7::testing::StartMenuRun run(QStringLiteral("TextIn_0"));
    const ::testing::AssertionResult started = run.start();
    qApp->removeEventFilter(&recorder);
    ASSERT_TRUE(started);
    // Steps of 100 twips (at most 7 pixels) down to nothing.
    int steps = 0;
    for (std::size_t i = 1; i < recorder.sizes.size(); ++i) {
        const int fall = recorder.sizes[i - 1].height() - recorder.sizes[i].height();
        if (fall > 0 && fall <= 7)
            ++steps;
    }
    EXPECT_GE(steps, 20);
    ASSERT_FALSE(recorder.sizes.empty());
    int smallest = recorder.sizes.front().height();
    for (const QSize& size : recorder.sizes)
        smallest = std::min(smallest, size.height());
    EXPECT_LE(smallest, 7);
    EXPECT_FALSE(recorder.menuShownDuringTheShrink);
    ASSERT_NE(run.app().startForm(), nullptr);
    EXPECT_FALSE(run.app().startForm()->MyFront->isVisible());
}

TEST_F(StartSequence, AKilledRunIsOfferedForRestoreAtTheNextStart)
{
    {
        Application killed(program, &prompt, setup());
        ASSERT_TRUE(killed.start()) << messages().toStdString();
        // No exit: the marker stays, as after a crash.
    }
    ASSERT_TRUE(QFile::exists(marker()));
    QDir dir(area());
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("KR7_BackUp.kr7")), dir.filePath(QStringLiteral("KR7_BackUp_2.kr7"))));
    // A settings file that would prune every run backup after a normal end.
    {
        ProgramBackup_Class settings(area());
        ASSERT_TRUE(settings.Option_Set(0, true, true));
    }
    const QStringList runBackups = ProgramBackup_Class(area()).runBackups();
    ASSERT_FALSE(runBackups.isEmpty());

    // The start menu's restore entry resumes the interrupted run; the start asks nothing of its own.
    StartSetup s = setup();
    s.interactive = true;
    kr7::testing::ClickStartMenuEntryWhenShown(QStringLiteral("TextIn_6"));
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_FALSE(prompt.showed(app.settings().Language().Strings(8154))) << messages().toStdString();
    EXPECT_EQ(app.startData().kind, 0);
    // The restore entry says that it resumes the interrupted project.
    ASSERT_NE(app.startForm(), nullptr);
    EXPECT_EQ(app.startForm()->TextIn[Present::Restore]->text(), app.settings().Language().Strings(8153));
    kr7::testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    EXPECT_EQ(swedish.texts().Strings(8153), QStringLiteral("Återupta avbrutet projekt"));
    // The restored project is unsaved work of its own, not the backup file.
    EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
    EXPECT_TRUE(app.activeProject().hasUnsavedChanges());
    for (const QString& name : runBackups)
        EXPECT_TRUE(dir.exists(name)) << name.toStdString();
    EXPECT_NE(ProjectFileMemory(app.settings(), 1), dir.filePath(QStringLiteral("KR7_BackUp.kr7")));
}

// A run killed right after a change, the change calculated within seconds of the calculation before it:
// the start menu's "resume" entry brings back the project as the user last had it, the change included,
// under the project's own file name (or as a new project when it had none), marked as changed and with
// the change stamp of that change, not the state before the change.
TEST_F(StartSequence, AKilledRunIsResumedAsTheUserLastHadItUnderItsOwnName)
{
    const QString mine = QDir(root.path()).filePath(QStringLiteral("Mitt kontor.kr7"));
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a project saved as a file of its own" : "a new project");
        clearUserFolders();
        prompt.clear();
        double stamp = 0;
        float lighting = 0, lightingBefore = 0;
        {
            Application killed(program, &prompt, setup());
            ASSERT_TRUE(killed.start()) << messages().toStdString();
            if (named) {
                prompt.file(mine);
                menuItem(killed.mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
                ASSERT_EQ(killed.activeProject().Ps_AktuelProjectFile, mine) << messages().toStdString();
            }
            lightingBefore = killed.resultSets().CalcResult.LightPart()->Ene(0);
            kr7::testing::RaiseTheLighting(killed, prompt, 5);
            lighting = killed.resultSets().CalcResult.LightPart()->Ene(0);
            ASSERT_GT(lighting, lightingBefore);
            stamp = killed.activeProject().ChangeStamp;
            // No exit: the marker stays, as after a crash.
        }
        StartSetup s = setup();
        s.interactive = true;
        kr7::testing::ClickStartMenuEntryWhenShown(QStringLiteral("TextIn_6"));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        ASSERT_NE(app.startForm(), nullptr);
        EXPECT_EQ(app.startForm()->TextIn[Present::Restore]->text(), app.settings().Language().Strings(8153));
        EXPECT_FLOAT_EQ(app.resultSets().CalcResult.LightPart()->Ene(0), lighting);
        EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, named ? mine : QString());
        EXPECT_EQ(app.activeProject().ProjectName,
                  named ? QStringLiteral("Mitt kontor.kr7") : app.settings().Language().Strings(222));
        EXPECT_TRUE(app.activeProject().hasUnsavedChanges());
        EXPECT_EQ(app.activeProject().ChangeStamp, stamp);
        // Saved, it goes into its own file.
        if (named) {
            prompt.clear();
            menuItem(app.mainWindow(), QStringLiteral("MNUFile_save"))->trigger();
            EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
            EXPECT_FALSE(app.activeProject().hasUnsavedChanges());
        }
        app.removeRunMarker();
    }
}

// A run killed before it ever ended as it should leaves no list of recent projects; the run that resumes
// its project and saves it at the exit (Return on the question) puts that project first in the list, so
// that the next start's "last saved" opens it, not a new project.
TEST_F(StartSequence, AResumedProjectSavedAtTheExitIsTheLastSavedOfTheNextStart)
{
    const QString mine = QDir(root.path()).filePath(QStringLiteral("Kontor sv.kr7"));
    {
        Application killed(program, &prompt, setup());
        ASSERT_TRUE(killed.start()) << messages().toStdString();
        prompt.file(mine);
        menuItem(killed.mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
        ASSERT_EQ(killed.activeProject().Ps_AktuelProjectFile, mine) << messages().toStdString();
        kr7::testing::RaiseTheLighting(killed, prompt, 5);
        // No exit: the marker stays and the settings file is never written, as after kill -9.
    }
    StartSetup s = setup();
    s.interactive = true;
    float lighting = 0;
    {
        prompt.clear();
        kr7::testing::ClickStartMenuEntryWhenShown(QStringLiteral("TextIn_6"));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        ASSERT_EQ(app.activeProject().Ps_AktuelProjectFile, mine);
        kr7::testing::RaiseTheLighting(app, prompt, 2);
        lighting = app.resultSets().CalcResult.LightPart()->Ene(0);
        prompt.clear();
        prompt.answer(Answer::Yes);  // the exit's save question
        menuItem(app.mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
        ASSERT_TRUE(app.endRequested()) << messages().toStdString();
        ASSERT_FALSE(app.activeProject().hasUnsavedChanges());
    }
    prompt.clear();
    kr7::testing::ClickStartMenuEntryWhenShown(QStringLiteral("TextIn_3"));
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, mine) << messages().toStdString();
    EXPECT_EQ(ProjectFileMemory(app.settings(), 1), mine);
    EXPECT_FLOAT_EQ(app.resultSets().CalcResult.LightPart()->Ene(0), lighting);
    EXPECT_FALSE(app.activeProject().hasUnsavedChanges());
    app.removeRunMarker();
}

// "last saved" on an installation where no project has been saved yet says so and asks which project to
// open, as the start menu's open does; the project chosen there is opened.
TEST_F(StartSequence, LastSavedWithNoProjectSavedYetSaysSoAndAsksForTheProject)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Annat kontor.kr7"));
    {
        Application first(program, &prompt, setup());
        ASSERT_TRUE(first.start()) << messages().toStdString();
        first.activeProject().Ps_AktuelProjectFile = path;
        first.saveProjectTo(path);
        ASSERT_TRUE(QFile::exists(path));
        first.removeRunMarker();
    }
    // The run that saved it never ended as it should: no list was kept.
    clearUserFolders();
    StartSetup s = setup();
    s.interactive = true;
    prompt.clear();
    prompt.file(path);
    kr7::testing::ClickStartMenuEntryWhenShown(QStringLiteral("TextIn_3"));
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const Texts& texts = app.settings().Language();
    EXPECT_TRUE(prompt.showed(texts.Strings(5149))) << messages().toStdString();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, path) << messages().toStdString();
    EXPECT_EQ(ProjectFileMemory(app.settings(), 1), path);
    app.removeRunMarker();
}

// Without the start menu an interrupted run is not resumed: the office starts, nothing is asked.
TEST_F(StartSequence, AfterAnInterruptedRunAStartWithoutTheMenuStartsTheOfficeAndANormalEndPrunesAgain)
{
    {
        Application killed(program, &prompt, setup());
        ASSERT_TRUE(killed.start());
    }
    prompt.clear();
    {
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start());
        EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
        EXPECT_EQ(app.startData().kind, 2);
        app.removeRunMarker();
    }
    prompt.clear();
    Application next(program, &prompt, setup());
    ASSERT_TRUE(next.start());
    EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
}

TEST_F(StartSequence, TheProjectNamedOnTheCommandLineIsOpened)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Mitt projekt.kr7"));
    ASSERT_TRUE(savedByAnEarlierRun(path)) << messages().toStdString();
    prompt.clear();
    Application app(program, &prompt, setup(QLatin1Char('"') + path + QLatin1Char('"')));
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, path) << messages().toStdString();
    EXPECT_EQ(ProjectFileMemory(app.settings(), 1), path);
    EXPECT_FALSE(app.activeProject().hasUnsavedChanges());
}

// The start form's open reads the chosen project and activates it: the results window bears the
// file's name.
TEST_F(StartSequence, TheStartFormsOpenReadsTheChosenProjectUnderItsFileName)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Startat projekt.kr7"));
    ASSERT_TRUE(savedByAnEarlierRun(path)) << messages().toStdString();
    prompt.clear();
    prompt.file(path);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Present") && w->isVisible())
                if (auto* b = w->findChild<QPushButton*>(QStringLiteral("TextIn_4")); b && b->isVisible()) {
                    b->click();
                    return;
                }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(20, *poll);
    StartSetup s = setup();
    s.interactive = true;
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, path) << messages().toStdString();
    EXPECT_EQ(app.resultsWindow().windowTitle(), QStringLiteral("Startat projekt.kr7"));
    app.removeRunMarker();
}

// A project of an older format named on the command line is read without the notice about older files
// that the commands of the main window show and wait on; opened from the File menu, the notice comes.
TEST_F(StartSequence, AnOlderProjectNamedOnTheCommandLineIsReadWithoutTheOlderFileNotice)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Gammalt projekt.kr7"));
    {
        Application first(program, &prompt, setup());
        ASSERT_TRUE(first.start());
        BinaryFile file;
        ASSERT_TRUE(file.open(path, BinaryFile::Mode::Write));
        file.writeSingle(200101.0f);
        WriteProjectBody(file, first.projectFile(), path, {}, 200101.0f);
        ASSERT_TRUE(file.commit());
        first.removeRunMarker();
    }
    // Every notice shown is noted and answered at once, until the test ends.
    auto notices = std::make_shared<int>(0);
    auto stop = std::make_shared<bool>(false);
    struct Stop {
        std::shared_ptr<bool> flag;
        ~Stop() { *flag = true; }
    } stopAtEnd{stop};
    auto answer = std::make_shared<std::function<void()>>();
    *answer = [notices, stop, answer] {
        if (*stop)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->objectName() == QStringLiteral("Message_ok")
                                                          && box->isVisible()) {
                ++*notices;
                box->button(QMessageBox::Ok)->click();
            }
        QTimer::singleShot(20, *answer);
    };
    QTimer::singleShot(20, *answer);
    prompt.clear();
    Application app(program, &prompt, setup(QLatin1Char('"') + path + QLatin1Char('"')));
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, path) << messages().toStdString();
    EXPECT_EQ(*notices, 0);
    prompt.file(path);
    menuItem(app.mainWindow(), QStringLiteral("MNUFile_load"))->trigger();
    EXPECT_EQ(*notices, 1);
    app.removeRunMarker();
}

TEST_F(StartSequence, AMissingCommandLineProjectIsNamedAndTheOfficeStays)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("saknas.kr7"));
    Application app(program, &prompt, setup(path));
    ASSERT_TRUE(app.start());
    // First the name spelt out with each character's code, then the start project's own message.
    ASSERT_EQ(prompt.shown().size(), 2u) << messages().toStdString();
    QString listing;
    for (const QChar c : path)
        listing += c + QStringLiteral("(%1)").arg(int(c.unicode()));
    EXPECT_EQ(prompt.shown()[0].text, listing + QStringLiteral("\rCant find the file"));
    EXPECT_TRUE(prompt.shown()[1].text.contains(path));
    EXPECT_EQ(prompt.shown()[1].title, app.settings().Language().Strings(3601));
    EXPECT_EQ(app.startData().kind, 2);
    EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
}

// The start menu of an interactive start: a choice starts its type building; ending from the menu
// ends the program.
TEST_F(StartSequence, TheStartMenuChoosesTheStartProject)
{
    // Whether the menu offered the restore of the last start-up backup when the button was clicked.
    auto restoreOffered = std::make_shared<bool>(false);
    auto clickWhenShown = [restoreOffered](const QString& button) {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [button, poll, restoreOffered] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Present") && w->isVisible())
                    if (auto* b = w->findChild<QPushButton*>(button); b && b->isVisible()) {
                        kr7::testing::SaveScreenshot(*w, QStringLiteral("start_menu"));
                        *restoreOffered = w->findChild<QPushButton*>(QStringLiteral("TextIn_6"))->isVisible();
                        b->click();
                        return;
                    }
            QTimer::singleShot(20, *poll);
        };
        QTimer::singleShot(20, *poll);
    };
    StartSetup s = setup();
    s.interactive = true;
    {
        // The first start's window is confirmed by the quiet windows of the test.
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
    }
    {
        clickWhenShown(QStringLiteral("TextIn_2"));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        EXPECT_EQ(app.startData().kind, 6);
        app.mainWindow().resize(1366, 740);
        kr7::testing::SaveScreenshot(app.mainWindow(), QStringLiteral("main_window"));
        app.removeRunMarker();
    }
    // The run before ended normally and left its start-up backup: the menu offers the project as last
    // calculated, which comes back as unsaved work of its own.
    ASSERT_TRUE(QFile::exists(QDir(area()).filePath(QStringLiteral("KR7_BackUp.kr7"))));
    {
        clickWhenShown(QStringLiteral("TextIn_6"));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        EXPECT_TRUE(*restoreOffered);
        EXPECT_EQ(app.startData().kind, 0);
        EXPECT_EQ(app.activeProject().ProjectName, app.settings().Language().Strings(222));
        EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
        EXPECT_NE(app.activeProject().ChangeStamp, app.activeProject().SavedStamp);
        app.removeRunMarker();
    }
    clickWhenShown(QStringLiteral("ShutDown"));
    Application app(program, &prompt, s);
    EXPECT_FALSE(app.start());
    EXPECT_TRUE(app.endRequested());
}

// The start menu's type buildings take their building kind before their file is read or the built-in
// one is made: office 1, dwelling 2 with one apartment, school 3, with the mark (element 25) that the
// kind is set. A type-building file older than the building kind (before 201201) keeps them as it is
// read: here the dwelling's, written as such a file.
TEST_F(StartSequence, TheStartMenusTypeBuildingsTakeTheirBuildingKind)
{
    const QString old = QDir(data).filePath(QStringLiteral("Gammal bostad.kr7"));
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.project().kr.Kr_Byggnad_Typ(0) = 7;
        first.project().kr.Kr_Byggnad_Typ(1) = 5;
        BinaryFile file;
        ASSERT_TRUE(file.open(old, BinaryFile::Mode::Write));
        file.writeSingle(201101.0f);
        WriteProjectBody(file, first.projectFile(), old, {}, 201101.0f);
        ASSERT_TRUE(file.commit());
        first.removeRunMarker();
    }
    StartSetup s = setup();
    s.interactive = true;
    struct Case {
        const char* button;
        bool oldFile;
        std::int16_t kind, apartments, startKind;
    };
    for (const Case& c : {Case{"TextIn_0", false, 1, 0, 2}, Case{"TextIn_1", false, 2, 1, 4},
                          Case{"TextIn_2", false, 3, 0, 6}, Case{"TextIn_1", true, 2, 1, 3}}) {
        SCOPED_TRACE(c.button + std::string(c.oldFile ? " with an old file" : " built in"));
        QFile ini(QDir(data).filePath(QStringLiteral("KR7start.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(c.oldFile ? "\"5222\",\"\"\r\n\"5223\",\"Gammal bostad.kr7\"\r\n\"5224\",\"\"\r\n" : "");
        ini.close();
        kr7::testing::ClickStartMenuEntryWhenShown(QString::fromLatin1(c.button));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        EXPECT_EQ(app.startData().kind, c.startKind);
        EXPECT_EQ(app.project().kr.Kr_Byggnad_Typ(0), c.kind);
        EXPECT_EQ(app.project().kr.Kr_Byggnad_Typ(1), c.apartments);
        EXPECT_EQ(app.project().kr.Kr_Byggnad_Typ(25), c.oldFile ? 0 : 1);
        app.removeRunMarker();
    }
}

TEST_F(StartSequence, TheEndButtonPressedDuringTheSplashEndsTheProgram)
{
    {
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
        app.removeRunMarker();
    }
    StartSetup s = setup();
    s.interactive = true;
    // Pressed at the first chance, while the splash still shows and before the menu is offered.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Present") && w->isVisible())
                if (auto* b = w->findChild<QPushButton*>(QStringLiteral("ShutDown")))
                    b->click();
    });
    Application app(program, &prompt, s);
    EXPECT_FALSE(app.start());
    EXPECT_TRUE(app.endRequested());
    // It ended there: no library was read and no start project made.
    ASSERT_NE(app.startForm(), nullptr);
    const QStringList steps = app.startForm()->progressShown();
    for (int text : {1415, 1423, 1440})
        EXPECT_FALSE(steps.contains(app.settings().Language().Strings(text))) << text;
}

// The menu's Reset deletes the settings at once and ends the program; the next start begins afresh.
TEST_F(StartSequence, ResettingFromTheMenuDeletesTheSettingsAndEndsTheProgram)
{
    {
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
    }
    const QString oldKey = QStringLiteral("Software\\Tallbacken Data AB\\KR7_2010");
    Registry(registry).SetRegString(RegRoot::CurrentUser, oldKey, QStringLiteral("FirstDate"), QStringLiteral("2010/03/04"));
    StartSetup s = setup();
    s.interactive = true;
    const QString ini = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("KR7.INI"));
    ASSERT_TRUE(QFile::exists(ini));
    prompt.clear();
    kr7::testing::ClickStartMenuEntryWhenShown(QStringLiteral("TextIn_5"));
    {
        Application app(program, &prompt, s);
        EXPECT_FALSE(app.start());
        EXPECT_FALSE(QFile::exists(ini));
        EXPECT_FALSE(Registry(registry).keyExists(RegRoot::CurrentUser, oldKey));
        // Without a question, and as a run that ended normally.
        EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
        EXPECT_FALSE(QFile::exists(marker()));
    }
    // The next start asks nothing about an interrupted run.
    prompt.clear();
    Application next(program, &prompt, setup());
    ASSERT_TRUE(next.start());
    EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
}

}  // namespace

namespace {

// The material editor keeps a changed library in the user's own folder; the next start reads it in
// place of the installed one, and a damaged own copy leaves the installed one in force.
TEST_F(StartSequence, TheUsersOwnMaterialLibraryIsReadInPlaceOfTheInstalledOne)
{
    const QString own = QDir(area()).filePath(QStringLiteral("Material_Descript"));
    QString language;
    QString installedFirst;
    {
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start()) << messages().toStdString();
        envelope::Material& library = app.materialLibrary();
        ASSERT_GT(library.NrOfMaterial, 0);
        installedFirst = library.Lists(0)->Name;
        library.Lists(0)->Name = QStringLiteral("Eget material");
        language = app.settings().Language().DefinedLanguage;
        ASSERT_TRUE(library.store(true, DataFolders{QString(), own}, language, app.settings().Language()));
        app.removeRunMarker();
    }
    {
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start()) << messages().toStdString();
        EXPECT_EQ(app.materialLibrary().Lists(0)->Name, QStringLiteral("Eget material"));
        app.removeRunMarker();
    }
    QFile damaged(QDir(own).filePath(envelope::Material::libraryFileName(language)));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a library");
    damaged.close();
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_EQ(app.materialLibrary().Lists(0)->Name, installedFirst);
}

}  // namespace

// A reference-climate library that is not where the folder table says is asked for with the file-choice
// window, which tells what it looks for; the start form meanwhile says that the climate references are
// being read. The file the user picks elsewhere is read, and the table learns its folder.
TEST_F(StartSequence, AMissingClimateReferenceIsAskedForWhileTheStartFormTellsWhatIsRead)
{
    const QString infoFiles = QDir(data).filePath(QStringLiteral("Climate/InfoFiles"));
    const QString elsewhere = QDir(root.path()).filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::rename(QDir(infoFiles).filePath(QStringLiteral("Energy_SW.KRI")),
                              QDir(elsewhere).filePath(QStringLiteral("Energy_SW.KRI"))));
    StartSetup s = setup();
    QStringList asked;
    QString progress;
    s.fileWindow = [&](StartSelectFile& w) {
        asked << w.FileNameT->text() + QLatin1Char('|') + w.Descript->text();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Present"))
                if (auto* label = top->findChild<QLabel*>(QStringLiteral("VadSker")))
                    progress = label->text();
        w.DirPath->setText(elsewhere);
        w.Ok->click();
    };
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const Texts& texts = app.settings().Language();
    ASSERT_EQ(asked.size(), 1) << asked.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(asked.first().startsWith(QStringLiteral("Energy_SW.KRI|"))) << asked.first().toStdString();
    EXPECT_TRUE(asked.first().endsWith(texts.Strings(1429))) << asked.first().toStdString();
    // The Ashrae library, read just before, is what the start form tells of.
    EXPECT_EQ(progress, texts.Strings(1438));
    auto* library = dynamic_cast<ClimateLibClass*>(app.settings().Climate().get());
    ASSERT_NE(library, nullptr);
    EXPECT_GT(library->AshraeNr(), 0);
    EXPECT_GT(library->EnergyNr(), 0);
    EXPECT_GT(library->AverageYearNr(), 0);
    EXPECT_EQ(QDir::cleanPath(app.settings().Adress().Energy()->Dir), QDir::cleanPath(elsewhere));
}

// A description library that is not where the folder table says is asked for under its own name: the
// people library as the people library (text 1429 names the energy references), at the start and when
// a window asks for it later; the window library as the window library.
TEST_F(StartSequence, AMissingPeopleLibraryIsAskedForUnderItsOwnName)
{
    const QDir people(QDir(data).filePath(QStringLiteral("People_Descript")));
    for (const QString& name : people.entryList({QStringLiteral("*.KRI")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(people.filePath(name)));
    StartSetup s = setup();
    QStringList asked;
    s.fileWindow = [&](StartSelectFile& w) {
        asked << w.Descript->text();
        w.Skip_this_search_Run_KR7_without_the_file->click();
    };
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const Texts& texts = app.settings().Language();
    ASSERT_EQ(asked.size(), 1) << asked.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(asked.first().endsWith(QLatin1Char('\n') + texts.Strings(3692))) << asked.first().toStdString();
    EXPECT_NE(texts.Strings(3692), texts.Strings(1429));
    // A window that needs the library asks for it again, by the same name.
    asked.clear();
    app.readPeopleLibrary();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().endsWith(QLatin1Char('\n') + texts.Strings(3692))) << asked.first().toStdString();
}

// The window library that is not where the folder table says is asked for as the window library (text
// 1425), at the start and again when the standard values ask for it later.
TEST_F(StartSequence, AMissingWindowLibraryIsAskedForAsTheWindowLibrary)
{
    const QDir windows(QDir(data).filePath(QStringLiteral("Window_Descript")));
    for (const QString& name : windows.entryList({QStringLiteral("*.KRI")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(windows.filePath(name)));
    StartSetup s = setup();
    QStringList asked;
    s.fileWindow = [&](StartSelectFile& w) {
        asked << w.Descript->text();
        w.Skip_this_search_Run_KR7_without_the_file->click();
    };
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const Texts& texts = app.settings().Language();
    ASSERT_EQ(asked.size(), 1) << asked.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(asked.first().endsWith(QLatin1Char('\n') + texts.Strings(1425))) << asked.first().toStdString();
    asked.clear();
    app.readWindowLibrary();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().endsWith(QLatin1Char('\n') + texts.Strings(1425))) << asked.first().toStdString();
    EXPECT_FALSE(asked.first().endsWith(texts.Strings(1429))) << asked.first().toStdString();
}

namespace {

// Clicks the start menu's entry of that name once the menu shows it.
void ClickStartEntryWhenShown(const QString& entry)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [entry, poll] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Present") && w->isVisible())
                if (auto* b = w->findChild<QPushButton*>(entry); b && b->isVisible()) {
                    b->click();
                    return;
                }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(20, *poll);
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A project file named on the command line that is refused, half a project or no project at all, leaves
// a new project without a file: its bar names it as new, never as a file that no longer exists.
TEST_F(StartSequence, ARefusedCommandLineProjectLeavesANewProjectNamedAsNew)
{
    const QString saved = QDir(root.path()).filePath(QStringLiteral("Kontoret.kr7"));
    ASSERT_TRUE(savedByAnEarlierRun(saved)) << messages().toStdString();
    const QByteArray whole = Contents(saved);
    const QString half = QDir(root.path()).filePath(QStringLiteral("Halv.kr7"));
    const QString text = QDir(root.path()).filePath(QStringLiteral("Text.kr7"));
    WriteFile(half, whole.left(whole.size() / 2));
    WriteFile(text, "Inget projekt här, bara text.");
    for (const QString& refused : {half, text}) {
        SCOPED_TRACE(refused.toStdString());
        clearUserFolders();
        prompt.clear();
        Application app(program, &prompt, setup(refused));
        ASSERT_TRUE(app.start()) << messages().toStdString();
        const Texts& texts = app.settings().Language();
        ASSERT_FALSE(prompt.shown().empty());
        EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
        EXPECT_EQ(app.activeProject().ProjectName, texts.Strings(222));
        EXPECT_NE(app.resultsWindow().windowTitle(), texts.Strings(1191));
        EXPECT_TRUE(QFileInfo(refused).isFile());
        app.removeRunMarker();
    }
}

// A damaged project (a saved file cut to half) and a file that is no project, opened from the File
// menu, are refused: neither becomes the project's file or "last saved", and Ctrl+S writes the project
// really open. The next start's "last saved" opens the project last saved. When that file itself is
// damaged, the start says so without claiming an open project, and a new project with its menus takes
// its place, which Ctrl+S saves only under a name the user gives.
TEST_F(StartSequence, AFileThatCouldNotBeReadNeverBecomesTheLastSavedProject)
{
    const QString saved = QDir(root.path()).filePath(QStringLiteral("Kontoret.kr7"));
    const QString damaged = QDir(root.path()).filePath(QStringLiteral("Trasig.kr7"));
    const QString noProject = QDir(root.path()).filePath(QStringLiteral("Anteckning.kr7"));
    {
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start()) << messages().toStdString();
        prompt.file(saved);
        menuItem(app.mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
        ASSERT_TRUE(QFile::exists(saved)) << messages().toStdString();
        const QByteArray whole = Contents(saved);
        WriteFile(damaged, whole.left(whole.size() / 2));
        WriteFile(noProject, "Inget projekt här, bara text.");
        const Texts& texts = app.settings().Language();
        for (const QString& refused : {damaged, noProject}) {
            SCOPED_TRACE(refused.toStdString());
            prompt.clear();
            prompt.file(refused);
            menuItem(app.mainWindow(), QStringLiteral("MNUFile_load"))->trigger();
            EXPECT_TRUE(prompt.showed(texts.Strings(1462)) || prompt.showed(texts.Strings(7162).arg(QDir::toNativeSeparators(refused))))
                << messages().toStdString();
            EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, saved);
            EXPECT_EQ(ProjectFileMemory(app.settings(), 1), saved);
            EXPECT_NE(ProjectFileMemory(app.settings(), 2), refused);
        }
        const QByteArray damagedBytes = Contents(damaged);
        QAction* save = menuItem(app.mainWindow(), QStringLiteral("MNUFile_save"));
        EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        prompt.clear();
        save->trigger();
        EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
        EXPECT_EQ(Contents(damaged), damagedBytes);
        EXPECT_EQ(Contents(saved), whole);
        // The exit keeps the recent-files list for the next start.
        prompt.clear();
        menuItem(app.mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
        EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
    }
    StartSetup s = setup();
    s.interactive = true;
    {
        prompt.clear();
        ClickStartEntryWhenShown(QStringLiteral("TextIn_3"));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        EXPECT_FALSE(prompt.showed(app.settings().Language().Strings(1462))) << messages().toStdString();
        EXPECT_EQ(app.activeProject().Ps_AktuelProjectFile, saved);
        EXPECT_EQ(app.activeProject().ProjectName, QStringLiteral("Kontoret.kr7"));
        EXPECT_FALSE(app.activeProject().hasUnsavedChanges());
        menuItem(app.mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
    }
    // The project last saved is damaged since.
    const QByteArray whole = Contents(saved);
    WriteFile(saved, whole.left(whole.size() / 2));
    const QByteArray savedDamaged = Contents(saved);
    prompt.clear();
    ClickStartEntryWhenShown(QStringLiteral("TextIn_3"));
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const Texts& texts = app.settings().Language();
    EXPECT_TRUE(prompt.showed(texts.Strings(1462) + QLatin1Char('\n') + texts.Strings(9711))) << messages().toStdString();
    EXPECT_FALSE(prompt.showed(texts.Strings(1463))) << messages().toStdString();
    EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
    EXPECT_EQ(app.activeProject().ProjectName, texts.Strings(222));
    EXPECT_EQ(ProjectFileMemory(app.settings(), 1), saved);
    for (const char* menu : {"MNUEdit", "MNUFile_id"}) {
        QAction* a = menuItem(app.mainWindow(), QString::fromLatin1(menu));
        ASSERT_NE(a, nullptr) << menu;
        EXPECT_TRUE(a->isVisible()) << menu;
    }
    // Ctrl+S asks for a name; cancelled, nothing is written.
    prompt.clear();
    prompt.file(std::nullopt);
    menuItem(app.mainWindow(), QStringLiteral("MNUFile_save"))->trigger();
    ASSERT_EQ(prompt.shown().size(), 1u) << messages().toStdString();
    EXPECT_EQ(prompt.shown()[0].kind, ScriptedPrompt::Kind::Save);
    EXPECT_EQ(Contents(saved), savedDamaged);
    app.removeRunMarker();
}

}  // namespace

namespace {

// Counts the changes of the main window's mouse pointer.
struct PointerChanges : QObject {
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::CursorChange && o->objectName() == QLatin1String("Grunden"))
            ++count;
        return false;
    }
};

}  // namespace

TEST_F(StartSequence, TheStartCalculationLeavesThePointerAloneAlsoAfterAnEarlierRun)
{
    // The pointer changes of the main window during the start, in a first run and in the next one, which
    // reads the settings file the first one wrote at its end.
    int atStart[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        PointerChanges changes;
        qApp->installEventFilter(&changes);
        Application app(program, &prompt, setup());
        ASSERT_TRUE(app.start()) << messages().toStdString();
        atStart[run] = changes.count;
        if (run == 0) {
            // A calculation outside the start sets the pointer; one during the start leaves it alone.
            changes.count = 0;
            app.calculate();
            const int outside = changes.count;
            EXPECT_GE(outside, 2);
            app.settings().NewStart = -1;
            changes.count = 0;
            app.calculate();
            EXPECT_LT(changes.count, outside);
            app.settings().NewStart = 0;
        }
        qApp->removeEventFilter(&changes);
        // The end of the run writes the settings file that the next start reads.
        prompt.clear();
        app.mainWindow().close();
        ASSERT_TRUE(app.endRequested()) << messages().toStdString();
    }
    EXPECT_EQ(atStart[1], atStart[0]);
}

TEST_F(StartSequence, TheReferenceClimatesAreReadAfterTheDecimalSignAndTheLibraries)
{
    const QString infoFiles = QDir(data).filePath(QStringLiteral("Climate/InfoFiles"));
    ASSERT_TRUE(QFile::remove(QDir(infoFiles).filePath(QStringLiteral("Ashrae_SW.KRI"))));
    StartSetup s = setup();
    Application* running = nullptr;
    QStringList stepsWhenAsked;
    int windowRowsWhenAsked = -1;
    s.fileWindow = [&](StartSelectFile& w) {
        if (running && running->startForm())
            stepsWhenAsked = running->startForm()->progressShown();
        if (running)
            windowRowsWhenAsked = running->windowLibrary().rowsInUse(running->settings().Language().Strings(1427));
        w.Skip_this_search_Run_KR7_without_the_file->click();
    };
    Application app(program, &prompt, s);
    running = &app;
    app.start();
    const Texts& texts = app.settings().Language();
    ASSERT_FALSE(stepsWhenAsked.isEmpty());
    EXPECT_TRUE(stepsWhenAsked.contains(texts.Strings(1415)));
    EXPECT_TRUE(stepsWhenAsked.contains(texts.Strings(1423)));
    EXPECT_GE(windowRowsWhenAsked, 10);
}

TEST_F(StartSequence, TheRegistryCopyHoldsTheLibraryNamesTheStartSettled)
{
    // A first run writes the settings file; the next start keeps a registry copy and starts from a
    // folder table whose library names are not those the start settles.
    {
        Application first(program, &prompt, setup());
        ASSERT_TRUE(first.start()) << messages().toStdString();
        first.settings().DontUseReg = 0;
        first.settings().Adress().Authority()->FileName = QStringLiteral("Old authority.KRI");
        first.settings().Adress().Material()->FileName = QStringLiteral("Old material.KRI");
        QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        first.settings().SaveIniFile(folder, prompt);
        first.removeRunMarker();
    }
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    ASSERT_EQ(app.settings().DontUseReg, 0);
    EXPECT_EQ(app.settings().Adress().Material()->FileName, QStringLiteral("Material II [Selected language].KRI"));
    Adress& table = app.settings().Adress();
    const Registry reg(registry);
    // The libraries settle their file names before the settings go to the registry; the heat-plant
    // prefix holds the primary-energy entry saved after the heat-plant one.
    for (const auto& [key, entry] : {std::pair{"Window", table.Window()}, std::pair{"People", table.People()},
                                     std::pair{"Authority", table.Authority()}, std::pair{"Material", table.Material()},
                                     std::pair{"HeatPlant", table.Primenergy()}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(reg.GetRegString(RegRoot::CurrentUser, Registry::programKey(), QLatin1String(key) + QStringLiteral("_Filename"))
                      .value_or(QStringLiteral("(none)"))
                      .toStdString(),
                  entry->FileName.toStdString());
    }
    app.removeRunMarker();
}

TEST_F(StartSequence, ALibraryThatDoesNotFitOrCannotBeUsedWholeIsToldAndTheStartGoesOn)
{
    struct Case {
        const char* folder;
        const char* file;
        QByteArray appended;
    };
    QByteArray manyWindows;
    for (int i = 0; i < 501; ++i)
        manyWindows += "Typ " + QByteArray::number(i) + "\t1.2\t0.5\r\n";
    const Case cases[] = {
        {"People_Descript", "People", "Utan tabb\r\n"},
        {"Authority_Descript", "Authority", "\"\xa7" "2\"\r\n"},
        {"Window_Descript", "Window", manyWindows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        clearUserFolders();
        prompt.clear();
        const QDir folder(QDir(data).filePath(QLatin1String(c.folder)));
        QByteArray original[2];
        const char* languages[2] = {"Svenska", "English"};
        for (int l = 0; l < 2; ++l) {
            QFile f(folder.filePath(QStringLiteral("%1 [%2].KRI").arg(QLatin1String(c.file), QLatin1String(languages[l]))));
            ASSERT_TRUE(kr7::testing::makeOwnCopy(f.fileName()));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            original[l] = f.readAll();
            f.write(c.appended);
        }
        {
            Application app(program, &prompt, setup());
            ASSERT_TRUE(app.start()) << messages().toStdString();
            const Texts& texts = app.settings().Language();
            int told = 0;
            for (const ScriptedPrompt::Shown& s : prompt.shown())
                if (s.title == texts.Strings(1444) && s.text.contains(QLatin1String(c.file)))
                    ++told;
            EXPECT_EQ(told, 1) << messages().toStdString();
            // What could be read is in use, and the libraries after it were read too.
            const QString end = texts.Strings(1427);
            EXPECT_GE(app.windowLibrary().rowsInUse(end), 10);
            EXPECT_GT(app.peopleLibrary().rowsInUse(end), 0);
            EXPECT_FALSE(app.authorityTexts().column(1).isEmpty());
            EXPECT_GT(app.materialLibrary().NrOfMaterial, 0);
            app.removeRunMarker();
        }
        for (int l = 0; l < 2; ++l) {
            QFile f(folder.filePath(QStringLiteral("%1 [%2].KRI").arg(QLatin1String(c.file), QLatin1String(languages[l]))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(original[l]);
        }
    }
    // The shipped libraries read whole tell nothing.
    clearUserFolders();
    prompt.clear();
    Application app(program, &prompt, setup());
    ASSERT_TRUE(app.start()) << messages().toStdString();
    EXPECT_TRUE(prompt.shown().empty()) << messages().toStdString();
    app.removeRunMarker();
}

TEST_F(StartSequence, TheStartFormNamesTheEditionAndTheMenusStageUntilTheChoice)
{
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.removeRunMarker();
    }
    StartSetup s = setup();
    s.interactive = true;
    QString stageWhenShown;
    bool stageShown = false;
    // The menu's entries show a moment before the stage moves on to the wait for the choice (the stage
    // texts are shown one after the other); the stage is read once it has settled, or after two seconds.
    int pollsWithMenu = 0;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Present") && w->isVisible())
                if (auto* b = w->findChild<QPushButton*>(QStringLiteral("TextIn_0")); b && b->isVisible()) {
                    const auto* stage = w->findChild<QLabel*>(QStringLiteral("Label2Programstart_step_2"));
                    if (!stage->text().endsWith(QStringLiteral("III:6339")) && ++pollsWithMenu < 100)
                        break;
                    stageWhenShown = stage->text();
                    stageShown = stage->isVisible();
                    b->click();
                    return;
                }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(20, *poll);
    Application app(program, &prompt, s);
    ASSERT_TRUE(app.start()) << messages().toStdString();
    const Texts& texts = app.settings().Language();
    EXPECT_TRUE(stageShown);
    EXPECT_EQ(stageWhenShown, texts.Strings(4355) + QStringLiteral(" III:6339"));
    ASSERT_NE(app.startForm(), nullptr);
    // The choice made, the stage goes.
    EXPECT_FALSE(app.startForm()->Label2Programstart_step_2->isVisible());
    // A released edition: "Skapad" and the day it was made.
    // The reset entry is named in the program's language, which follows the locale's: "Reset" in English.
    EXPECT_EQ(app.startForm()->TextIn[5]->text(), texts.Strings(8151));
    if (app.settings().DefinedLanguage().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0) {
        EXPECT_EQ(app.startForm()->TextIn[5]->text(), QStringLiteral("Reset"));
    }
    EXPECT_EQ(app.startForm()->Released->text(), texts.Strings(6235) + QLatin1Char(' ') + QLatin1String(kVersionComment));
    app.removeRunMarker();
}

// The climate-control diagram of the results menu is offered for the start project's system of kinds 1
// to 3 only, a built-in type building's too: the dwelling's exhaust-air system (4) has none, the school's
// system (1) has it.
TEST_F(StartSequence, TheClimateDiagramIsOfferedByTheStartProjectsSystem)
{
    {
        // The first start's window is confirmed by the quiet windows of the test.
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
        app.removeRunMarker();
    }
    StartSetup s = setup();
    s.interactive = true;
    for (const auto& [entry, system, offered] : {std::tuple{"TextIn_1", 4, false}, std::tuple{"TextIn_2", 1, true}}) {
        SCOPED_TRACE(entry);
        ClickStartEntryWhenShown(QString::fromLatin1(entry));
        Application app(program, &prompt, s);
        ASSERT_TRUE(app.start()) << messages().toStdString();
        ASSERT_EQ(app.project().hvac.Kr_Systemval(1), system);
        QAction* diagram = menuItem(app.mainWindow(), QStringLiteral("MNUDiagramtyp_Klimat_Temp"));
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(diagram->isEnabled(), offered);
        app.removeRunMarker();
    }
}
