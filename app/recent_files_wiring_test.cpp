// The recent-files memory editor from the main window's File menu: a working copy of the list that OK
// stores, after which the File menu shows the list.
#include "app/wiring_fixture.h"
#include "app/windows/recent_files_memory.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "model/project/project_model.h"
#include "core/ui/test_window_texts.h"

#include "core/ui/main_module.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace kr7 {
namespace {

using RecentFilesWiring = kr7::testing::WiredProgram;

// An open from the File menu activates the project read as the user sees it (two calculations, the
// diagrams and the menus); the start form's open, which keeps the stored results, activates it quietly
// with one calculation, the start going on with its own.
TEST_F(RecentFilesWiring, TheStartFormsOpenActivatesTheProjectQuietly)
{
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("opened.kr7"));
    app->activeProject().Ps_AktuelProjectFile = path;
    app->MNUFile_save_Click();
    ASSERT_TRUE(QFile::exists(path));
    int runs = 0;
    const auto calculate = app->mainModule().hooks.calculate;
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        calculate();
    };
    struct Case {
        std::int16_t clearStoredResults;
        int runs;
    };
    for (const Case c : {Case{-1, 2}, Case{0, 1}}) {
        runs = 0;
        prompt.clear();
        prompt.file(path);
        app->MNUFile_load_Click(QStringLiteral("*.kr7"), 0, c.clearStoredResults);
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(runs, c.runs) << c.clearStoredResults;
    }
}

// File > Open asks for the project in a dialog titled "open project" in the language chosen; text 220
// titles the geometry file's save dialog and reads "Save geometry".
TEST_F(RecentFilesWiring, TheOpenDialogIsTitledOpenProject)
{
    choose("MNUFile_new1");
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        prompt.clear();
        prompt.file(std::nullopt);
        choose("MNUFile_load");
        ASSERT_FALSE(prompt.shown().empty()) << file;
        EXPECT_EQ(prompt.shown().back().kind, kr7::testing::ScriptedPrompt::Kind::Open) << file;
        EXPECT_EQ(prompt.shown().back().text, app->settings().Language().Strings(4366)) << file;
        EXPECT_NE(prompt.shown().back().text, app->settings().Language().Strings(220)) << file;
    }
}

TEST_F(RecentFilesWiring, OkStoresTheEditedListAndCancelNothing)
{
    ProgramSettings& s = app->settings();
    s.setProjectFileMemoryNrMax(5);
    s.ProjectFileMemoryNrAct = 2;
    s.projectFileMemoryEntry(1) = QStringLiteral("/p/a.kr7");
    s.projectFileMemoryEntry(2) = QStringLiteral("/p/b.kr7");
    auto run = [&](const std::function<void(LastFileEdit&)>& step) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<LastFileEdit*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            seen = true;
            step(*w);
        });
        choose("LineBeforLastdesc");
        EXPECT_TRUE(seen);
    };
    run([&](LastFileEdit& w) {
        EXPECT_EQ(w.M_ProjectFileMemory->count(), 2);
        w.add->click();
        EXPECT_TRUE(w.Edit_Frame->isVisible());
        EXPECT_EQ(w.M_ProjectFileMemoryNrAct->text(), QStringLiteral("3"));
        w.cancel->click();
    });
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 2);
    run([&](LastFileEdit& w) {
        const QStringList unbound = kr7::testing::UnboundTexts(w, s.Language());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("recent_files_%1").arg(s.DefinedLanguage()));
        // The first row changed, a new row added and left as it is, the largest number cut to 14.
        w.M_ProjectFileMemory->setCurrentRow(0);
        w.M_SelectedText->setText(QStringLiteral("/p/c.kr7"));
        w.ChangeIt->click();
        w.add->click();
        w.M_ProjectFileMemoryNrMax->setText(QStringLiteral("20"));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w.M_ProjectFileMemoryNrMax, &out);
        EXPECT_EQ(w.M_ProjectFileMemoryNrMax->text(), QStringLiteral("14"));
        w.ok->click();
    });
    EXPECT_EQ(s.ProjectFileMemoryNrMax(), 14);
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 3);
    EXPECT_EQ(s.projectFileMemoryEntry(1), QStringLiteral("/p/c.kr7"));
    EXPECT_EQ(s.projectFileMemoryEntry(2), QStringLiteral("/p/b.kr7"));
    EXPECT_EQ(s.projectFileMemoryEntry(3), QStringLiteral("++++++"));
    // Removing every row: nothing in use.
    run([&](LastFileEdit& w) {
        while (w.M_ProjectFileMemory->count() > 0) {
            w.M_ProjectFileMemory->setCurrentRow(0);
            w.sub->click();
        }
        EXPECT_FALSE(w.Edit_Frame->isVisible());
        w.ok->click();
    });
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 0);
    // The other language.
    QString other = s.DefinedLanguage().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("Svenska.cod")
                        : QStringLiteral("English.cod");
    ASSERT_EQ(s.Language().SetLanguage(other), 2);
    run([&](LastFileEdit& w) {
        const QStringList unbound = kr7::testing::UnboundTexts(w, s.Language());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("recent_files_") + other.left(2));
        w.cancel->click();
    });
}

// Saving the changed project when asked, on the way to opening or making another one, puts the project's
// whole path at the top of the list, never its bare file name, which no menu entry could open.
TEST_F(RecentFilesWiring, TheSaveQuestionOfOpenAndNewKeepsTheWholePath)
{
    for (const char* next : {"MNUFile_load", "MNUFile_new1"}) {
        SCOPED_TRACE(next);
        choose("MNUFile_new1");
        const QString path = QDir(root.path()).filePath(QStringLiteral("Hus.kr7"));
        prompt.file(path);
        choose("MNUFile_save");
        app->project().kr.Lv_PersonVärmeValue = 71.0f;
        app->mainModule().StampProjectChange();
        prompt.clear();
        prompt.answer(Answer::Yes);
        if (QLatin1String(next) == QLatin1String("MNUFile_load"))
            prompt.file(path);
        choose(next);
        const ProgramSettings& s = app->settings();
        ASSERT_GE(s.ProjectFileMemoryNrAct, 1);
        for (int i = 1; i <= s.ProjectFileMemoryNrAct; ++i)
            EXPECT_NE(s.projectFileMemoryEntry(i), QStringLiteral("Hus.kr7")) << "entry " << i;
        EXPECT_EQ(QDir::cleanPath(s.projectFileMemoryEntry(1)), QDir::cleanPath(path));
    }
}

// A project of the list that has been damaged since (cut to half) is refused when it is reopened from
// the File menu: the project that was open stays, under its own name and file, the list keeps its
// order, and a save writes the open project's own file, never the damaged one.
TEST_F(RecentFilesWiring, ADamagedFileOfTheListLeavesTheOpenProjectAndTheList)
{
    const QString older = QDir(root.path()).filePath(QStringLiteral("Skolan.kr7"));
    const QString open = QDir(root.path()).filePath(QStringLiteral("Kontoret.kr7"));
    choose("MNUFile_new1");
    prompt.file(older);
    choose("MNUFile_save");
    choose("MNUFile_new1");
    prompt.file(open);
    choose("MNUFile_save");
    ASSERT_EQ(ProjectFileMemory(app->settings(), 1), open);
    ASSERT_EQ(ProjectFileMemory(app->settings(), 2), older);
    QByteArray bytes;
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        bytes = f.readAll();
        ASSERT_TRUE(f.resize(bytes.size() / 2));
    }
    app->project().kr.Lv_PersonVärmeValue = 71.0f;
    app->mainModule().StampProjectChange();
    prompt.clear();
    prompt.answer(Answer::No);  // the change is not saved first
    choose("MNUFile_last_2");
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(1462))) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(1463))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, open);
    EXPECT_EQ(app->activeProject().ProjectName, QStringLiteral("Kontoret.kr7"));
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 71.0f);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), open);
    EXPECT_EQ(ProjectFileMemory(app->settings(), 2), older);
    prompt.clear();
    choose("MNUFile_save");
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes.left(bytes.size() / 2));
}

// The File menu shows the list as it stands whenever the main window becomes active: a project saved
// under a new name is at the top without a calculation in between, and entries beyond the list are hidden.
TEST_F(RecentFilesWiring, ActivationShowsTheListInTheFileMenu)
{
    ProgramSettings& s = app->settings();
    s.setProjectFileMemoryNrMax(5);
    s.ProjectFileMemoryNrAct = 1;
    s.projectFileMemoryEntry(1) = QStringLiteral("/p/Skolan.kr7");
    app->mainWindow().MDIForm_Activate();
    EXPECT_EQ(app->mainWindow().MNUFile_last(1)->text(), QStringLiteral("Skolan (/p)"));
    EXPECT_FALSE(app->mainWindow().MNUFile_last(2)->isVisible());

    const QString path = QDir(root.path()).filePath(QStringLiteral("Hus.kr7"));
    SetMemory(s, path);
    app->mainWindow().MDIForm_Activate();
    EXPECT_EQ(app->mainWindow().MNUFile_last(1)->text(),
              QStringLiteral("Hus (") + QDir(root.path()).absolutePath() + QLatin1Char(')'));
    EXPECT_EQ(app->mainWindow().MNUFile_last(2)->text(), QStringLiteral("Skolan (/p)"));
    EXPECT_TRUE(app->mainWindow().MNUFile_last(2)->isVisible());
    EXPECT_FALSE(app->mainWindow().MNUFile_last(3)->isVisible());
    EXPECT_EQ(app->mainWindow().FileMemmoryAreas(3, 1), QStringLiteral("Hus.kr7"));
}

}  // namespace
}  // namespace kr7
