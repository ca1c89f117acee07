// The undo entry and the Open command of the main window as the user meets them: undo restores the
// newest backup generation and the project counts as changed exactly when what it then holds is not
// what its own file holds; a project file without anything in it is told, and nothing is opened.
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "project/file/run_backups.h"

#include <QDir>
#include <QFile>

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
        choose("MnuBackUp_1");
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

}  // namespace
