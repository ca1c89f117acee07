// The undo entry and the Open command of the main window as the user meets them: undo goes back to the
// state before the last change, and the project counts as changed exactly when what it then holds is
// not what its own file holds; a project file without anything in it is told, and nothing is opened.
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "model/project/project_model.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "project/file/run_backups.h"
#include "project/file/project_body.h"
#include "core/files/binary_file.h"
#include "model/results/resultat.h"
#include "model/results/calc_results.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "model/heatproduction/production_unit.h"
#include "core/ui/active_project.h"
#include "app/windows/notes_window.h"
#include "input/internal_gains/user.h"

#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace kr7;

namespace {

using UndoAndOpen = kr7::testing::WiredProgram;

// Writes the newest backup generation of the project as it is now, as a calculation does first.
void WriteNewestBackup(Application& app)
{
    ProjectModel& m = app.project();
    m.bs.ChangeStamp = app.activeProject().ChangeStamp;
    m.bs.SavedStamp = app.activeProject().SavedStamp;
    m.file.Ps_AktuelProjectFile = app.activeProject().Ps_AktuelProjectFile;
    BackupProjectFiles(app.projectFile());
    ASSERT_TRUE(QFile::exists(NewestBackupPath(app.projectFile())));
}

TEST_F(UndoAndOpen, TheUndoEntryIsShownAtEachActivationExactlyWhileTheSecondGenerationExists)
{
    choose("MNUFile_new1");
    QAction* undo = menuItem(app->mainWindow(), QStringLiteral("MnuBackUp_1"));
    ASSERT_NE(undo, nullptr);
    const QString second = QDir(app->projectFile().dataFolder).filePath(QStringLiteral("KR7_BackUp_2.kr7"));
    WriteNewestBackup(*app);
    WriteNewestBackup(*app);
    ASSERT_TRUE(QFile::exists(second));
    app->mainWindow().MDIForm_Activate();
    EXPECT_TRUE(undo->isVisible());
    ASSERT_TRUE(QFile::remove(second));
    app->mainWindow().MDIForm_Activate();
    EXPECT_FALSE(undo->isVisible());
    WriteNewestBackup(*app);
    app->mainWindow().MDIForm_Activate();
    EXPECT_TRUE(undo->isVisible());
}

TEST_F(UndoAndOpen, AfterUndoTheProjectCountsAsChangedWhenItHoldsMoreThanItsFile)
{
    struct Case {
        const char* what;
        bool editBeforeTheBackup;
    };
    for (const Case c : {Case{"backup of the saved project", false}, Case{"backup of an edit", true}}) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        choose("MNUFile_new1");
        const QString path = QDir(root.path()).filePath(QString::fromLatin1(c.what) + QStringLiteral(".kr7"));
        prompt.file(path);
        choose("MNUFile_save");
        ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
        if (c.editBeforeTheBackup) {
            app->project().kr.Lv_PersonVärmeValue = 71.0f;
            app->mainModule().StampProjectChange();
        }
        WriteNewestBackup(*app);
        if (c.editBeforeTheBackup) {
            // A second edit after it, which undo takes back to the backup of the first.
            app->project().kr.Lv_PersonVärmeValue = 72.0f;
            app->mainModule().StampProjectChange();
            WriteNewestBackup(*app);
        }
        if (c.editBeforeTheBackup)
            prompt.answer(Answer::Yes);  // the undo question
        choose("MnuBackUp_1");
        EXPECT_EQ(prompt.unused(), 0u);
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
        EXPECT_EQ(app->activeProject().hasUnsavedChanges(), c.editBeforeTheBackup);
        if (c.editBeforeTheBackup) {
            EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 71.0f);
        }
    }
    // The exit asks whether to save the edit that undo brought back; Cancel keeps the program running.
    prompt.clear();
    prompt.answer(Answer::Cancel);
    choose("MNUEdit_exit");
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_FALSE(app->endRequested());
}

// The launcher's restore of a backup generation: a missing one is told with its path and the project
// as it is calculated all the same, into a new backup that rotates the generations; one that is there
// becomes the project, which counts as changed, since what it holds is no save of the project's file.
TEST_F(UndoAndOpen, TheLaunchersRestoreOfAGenerationTakesItOrSaysItIsMissing)
{
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("generations.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    for (const float value : {71.0f, 72.0f}) {
        app->project().kr.Lv_PersonVärmeValue = value;
        app->mainModule().StampProjectChange();
        WriteNewestBackup(*app);
    }
    const QDir area(app->projectFile().dataFolder);
    const QString third = area.filePath(QStringLiteral("KR7_BackUp_3.kr7"));
    QFile::remove(third);
    choose("MNUFile_save");
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    auto clickLauncher = [this](const char* button) {
        choose("MNU_TESTNEW");
        QWidget* launcher = visibleWindowNamed("TestFunctionForm");
        ASSERT_NE(launcher, nullptr);
        control<QPushButton>(*launcher, QString::fromLatin1(button))->click();
    };
    prompt.clear();
    clickLauncher("Meny_13");
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(8155) + QDir::toNativeSeparators(third)))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 72.0f);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    // The calculation of the project as it is made a backup at once: the oldest generation is the 71 now.
    ASSERT_TRUE(QFile::exists(third));
    prompt.clear();
    clickLauncher("Meny_13");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 71.0f);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

// The program with the heat-plant library, whose heaters the energy supply window offers.
struct UndoWiring : kr7::testing::WiredProgram {
    UndoWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // A ground-source heat pump added in the energy supply window and stored with its OK.
    void addHeatPump()
    {
        choose("MNU_HeatGeneration");
        auto* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr);
        control<QPushButton>(*w, QStringLiteral("AddUnit"))->click();
        auto* types = control<QListWidget>(*w, QStringLiteral("SelectANewUnitTypelist"));
        int pump = -1;
        for (int i = 0; i < types->count(); ++i)
            if (types->item(i)->text().contains(QStringLiteral("värmepump"), Qt::CaseInsensitive)
                || types->item(i)->text().contains(QStringLiteral("heat pump"), Qt::CaseInsensitive))
                pump = i;
        ASSERT_GE(pump, 0);
        types->setCurrentRow(pump);
        control<QLineEdit>(*w, QStringLiteral("SelectANewUnitText"))->setText(QStringLiteral("VP berg"));
        control<QPushButton>(*w, QStringLiteral("SelectANewUnitPicOk"))->click();
        control<QPushButton>(*w, QStringLiteral("ok"))->click();
        ASSERT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
    }
    int units() const { return app->project().heatProduction.NrOfUnits; }
};

// Undo after a heat pump is added takes it away again and says which change it undid, whether the
// change's calculation wrote a backup or came too soon after the last one to write one; a second undo
// never brings the heat pump back.
TEST_F(UndoWiring, UndoAfterAddingAHeatPumpRemovesItAndSaysWhatItUndid)
{
    struct Case {
        const char* what;
        bool backupAtTheChange;
    };
    for (const Case c : {Case{"the change's calculation wrote a backup", true},
                         Case{"the change came right after the last calculation", false}}) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        // The next calculation comes long after the last one and writes a backup of the office.
        app->runKeep().Pv_LastCalcTime = 0;
        choose("MNU_recalc");
        const int before = units();
        const float heatBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        if (c.backupAtTheChange)
            app->runKeep().Pv_LastCalcTime = 0;
        addHeatPump();
        ASSERT_EQ(units(), before + 1);
        const double changed = app->activeProject().ChangeStamp;
        ASSERT_NE(changed, ActiveProject::NeverChanged);
        const QString madeAt = QDateTime(QDate(2000 + int(changed / 1e10), int(std::fmod(changed / 1e8, 100)),
                                               int(std::fmod(changed / 1e6, 100))),
                                         QTime(int(std::fmod(changed / 1e4, 100)), int(std::fmod(changed / 1e2, 100)),
                                               int(std::fmod(changed, 100))))
                                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        prompt.clear();
        prompt.answer(Answer::Yes);
        choose("MnuBackUp_1");
        EXPECT_EQ(units(), before);
        EXPECT_EQ(app->project().heatProduction.Unit(1)->Name == QStringLiteral("VP berg"), false);
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatBefore);
        // The question named the change before undo took it back.
        ASSERT_EQ(prompt.shown().size(), 1u) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.shown()[0].text, app->settings().Language().Strings(5111).arg(madeAt));
        EXPECT_EQ(app->activeProject().ChangeStamp, ActiveProject::NeverChanged);
        prompt.clear();
        choose("MnuBackUp_1");
        EXPECT_EQ(units(), before);
        EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(9714))) << prompt.messages().join(u'|').toStdString();
    }
}

// A note written and OK'd, saved or not, then the lighting raised and OK'd: undo takes the lighting
// back and keeps the note, plain or formatted, and the next save writes it with the project.
TEST_F(UndoAndOpen, UndoTakesBackTheBuildingAndKeepsTheNotes)
{
    struct Case {
        const char* what;
        bool formatted;
        bool savedWithTheNote;
    };
    const QString note = QStringLiteral("Fläktrummet nås från taket");
    for (const Case c : {Case{"plain notes", false, false}, Case{"plain notes saved", false, true},
                         Case{"formatted notes", true, false}, Case{"formatted notes saved", true, true}}) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        const QString path = QDir(root.path()).filePath(QString::fromLatin1(c.what) + QStringLiteral(".kr7"));
        app->runKeep().Pv_LastCalcTime = 0;
        choose("MNU_recalc");
        const float lighting = app->resultSets().CalcResult.LightPart()->Ene(0);

        choose("MNUNotes");
        Notes* notes = app->notesWindow();
        ASSERT_NE(notes, nullptr);
        notes->TextBlock->setPlainText(note);
        if (c.formatted)
            notes->AdvancedNotes_->trigger();
        notes->Ok->click();
        if (c.savedWithTheNote) {
            prompt.file(path);
            choose("MNUFile_save");
            ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
        }

        app->runKeep().Pv_LastCalcTime = 0;
        choose("MNUBuilding_user");
        User& gains = app->internalGains();
        QLineEdit* box = gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"));
        ASSERT_NE(box, nullptr);
        box->setText(kr7::testing::InLocale(QString::number(float(kr7::testing::ShownNumber(box->text())) + 5)));
        for (int i = 0; i < 4; ++i)
            prompt.answer(Answer::Yes);  // lighting questions, when the building's lighting varies over the year
        gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
        ASSERT_GT(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);

        prompt.clear();
        prompt.answer(Answer::Yes);
        choose("MnuBackUp_1");
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
        EXPECT_EQ(app->project().bs.Kr_NoteMode, c.formatted ? 1 : 0);
        // Undo goes back to the state before the lighting, the note's: calculated within seconds of the
        // run before, it has its backup all the same. What undo leaves is to be saved, the exit and the
        // next open asking about it, unless it is the state saved with the note.
        EXPECT_EQ(app->activeProject().hasUnsavedChanges(), !c.savedWithTheNote);
        const auto shown = [&] {
            choose("MNUNotes");
            Notes* w = app->notesWindow();
            const QString text = w->formatted() ? w->TextBox->toPlainText() : w->TextBlock->toPlainText();
            w->Cancel->click();
            return text;
        };
        EXPECT_EQ(shown(), note);

        // Saved after the undo and opened again: the note is in the file.
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_save");
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_load");
        EXPECT_EQ(prompt.unused(), 0u) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(shown(), note);
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
    }
}

// Another program of the user's that runs at the same time writes two backups of its own project (here:
// the dwelling's file, newer than this program's), which rotate this program's newest generation to the
// third. Undo then says that the change cannot be undone here and leaves the project as it is, instead
// of taking up the other program's dwelling under this office's name; the next calculation writes this
// program's own backup again.
TEST_F(UndoAndOpen, UndoOverABackupAnotherProgramWroteSaysSoAndKeepsTheProject)
{
    choose("MNUFile_new1");
    app->runKeep().Pv_LastCalcTime = 0;
    choose("MNU_recalc");
    const float lighting = app->resultSets().CalcResult.LightPart()->Ene(0);
    kr7::testing::RaiseTheLighting(*app, prompt, 5);
    const float raised = app->resultSets().CalcResult.LightPart()->Ene(0);
    ASSERT_GT(raised, lighting);
    const QString newest = NewestBackupPath(app->projectFile());
    const QString second = QDir(app->projectFile().dataFolder).filePath(QStringLiteral("KR7_BackUp_2.kr7"));
    ASSERT_TRUE(QFileInfo(second).isFile());
    // The other program's two rotations: its project becomes the newest and the second generation.
    const QString third = QDir(app->projectFile().dataFolder).filePath(QStringLiteral("KR7_BackUp_3.kr7"));
    QFile::remove(third);
    ASSERT_TRUE(QFile::remove(second));
    ASSERT_TRUE(QFile::rename(newest, third));
    for (const QString& file : {second, newest}) {
        ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/Bostad [Svenska].kr7")), file));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(file == newest ? 6 : 5), QFileDevice::FileModificationTime));
    }
    prompt.clear();
    choose("MnuBackUp_1");
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(9719)});
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.LightPart()->Ene(0), raised);
    EXPECT_EQ(app->project().kr.Kr_Byggnad_Typ(0), 1);
    // The next calculation writes this program's own newest generation, however soon it follows.
    const QDateTime others = QFileInfo(newest).lastModified();
    choose("MNU_recalc");
    EXPECT_NE(QFileInfo(newest).lastModified(), others);
}

TEST_F(UndoAndOpen, AnEmptyProjectFileIsToldAndNothingIsOpened)
{
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("Eget.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    const float kept = app->project().kr.Lv_PersonVärmeValue;
    for (const char* content : {"", "KR"}) {
        SCOPED_TRACE(content);
        const QString empty = QDir(root.path()).filePath(QStringLiteral("Tom.kr7"));
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        prompt.clear();
        prompt.file(empty);
        choose("MNUFile_load");
        EXPECT_EQ(prompt.unused(), 0u);
        EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(7162).arg(QDir::toNativeSeparators(empty))))
            << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
        EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, kept);
    }
}

// On a first start no folder has been chosen yet: the file windows of the project, and one whose window
// names no folder of its own, start in the projects folder, which is made for them.
TEST_F(UndoAndOpen, FileWindowsStartInTheProjectsFolder)
{
    const QString projects = QDir::cleanPath(
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("KR7")));
    QDir(projects).removeRecursively();
    choose("MNUFile_new1");
    for (const char* entry : {"MNUFile_load", "MNUFile_save_as"}) {
        SCOPED_TRACE(entry);
        prompt.clear();
        prompt.file(std::nullopt);
        choose(entry);
        ASSERT_FALSE(prompt.shown().empty());
        EXPECT_EQ(QDir::cleanPath(prompt.shown().back().folder), projects);
        EXPECT_TRUE(QFileInfo(projects).isDir());
    }
    // A window that names no folder, or one that is gone.
    for (const QString& folder : {QString(), QDir(root.path()).filePath(QStringLiteral("gone"))}) {
        prompt.clear();
        prompt.file(std::nullopt);
        prompt.openFile({QStringLiteral("title"), folder, QStringLiteral("a.kr7"), QString()});
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(QDir::cleanPath(prompt.shown().back().folder), projects) << folder.toStdString();
    }
    // A folder that exists is kept.
    prompt.clear();
    prompt.file(std::nullopt);
    prompt.openFile({QStringLiteral("title"), root.path(), QString(), QString()});
    EXPECT_EQ(prompt.shown().back().folder, root.path());
}

// The building saved today and saved as files of older versions: each opens from the File menu and
// calculates (heat in Wh per m² of floor).
TEST_F(UndoAndOpen, OlderProjectFilesOpenFromTheFileMenuAndCalculate)
{
    choose("MNUFile_new1");
    const QString today = QDir(root.path()).filePath(QStringLiteral("idag.kr7"));
    prompt.file(today);
    choose("MNUFile_save");
    prompt.clear();
    prompt.file(today);
    choose("MNUFile_load");
    const ResultatClass& r = app->resultSets().CalcResult;
    const double heatToday = r.TotalHeat()->Ene(0);
    ASSERT_GT(heatToday, 0.0);
    for (const float v : {199801.0f, 200001.0f, 200201.0f, 200401.0f, 200702.0f, 200910.0f, 201010.0f, 201201.0f,
                          201205.0f, 201602.0f, 201604.0f}) {
        SCOPED_TRACE(static_cast<int>(v));
        prompt.clear();
        prompt.file(today);
        choose("MNUFile_load");
        const QString old = QDir(root.path()).filePath(QStringLiteral("v%1.kr7").arg(static_cast<int>(v)));
        {
            BinaryFile file;
            ASSERT_TRUE(file.open(old, BinaryFile::Mode::Write));
            file.writeSingle(v);
            WriteProjectBody(file, app->projectFile(), old, old, v);
            ASSERT_TRUE(file.commit());
        }
        prompt.clear();
        prompt.file(old);
        choose("MNUFile_load");
        ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, old);
        // From 201201 the file holds everything the building's heating uses: the same heat per m² of
        // floor as today's file. Older files give the hot-water system (and before 199901 the set points,
        // schedules and hot-water use) the values of their time.
        const double heat = r.TotalHeat()->Ene(0);
        if (v >= 201201.0f) {
            EXPECT_NEAR(heat, heatToday, 1e-6 * heatToday);
        } else {
            EXPECT_GT(heat, 0.5 * heatToday);
            EXPECT_LT(heat, heatToday);
        }
    }
}

// Opening another project over a changed one asks whether to save it first; Enter (the default button)
// answers Yes, so that a key pressed by habit keeps the work. Cancel keeps the changed project open and
// opens nothing.
TEST_F(UndoAndOpen, OpeningOverAChangedProjectAsksWithYesAsTheDefault)
{
    choose("MNUFile_new1");
    app->mainModule().StampProjectChange();
    app->activeProject().SavedStamp = app->activeProject().ChangeStamp - 1;
    ASSERT_TRUE(app->activeProject().hasUnsavedChanges());
    prompt.clear();
    prompt.answer(Answer::Cancel);
    choose("MNUFile_load");
    EXPECT_EQ(prompt.unused(), 0u);
    ASSERT_EQ(prompt.shown().size(), 1u) << prompt.messages().join(u'|').toStdString();
    const auto& question = prompt.shown()[0];
    EXPECT_EQ(question.text, app->settings().Language().Strings(1742));
    EXPECT_EQ(question.title, QStringLiteral("- * KR⁷ * -"));
    EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(question.defaultAnswer, Answer::Yes);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

}  // namespace
