/*
 * Tests the project search window inside the wired program, with real files in a temporary folder
 * and a scripted prompt that records its messages. The tests that use the shared program reach the
 * window by the menu and the launcher, move it to that folder and then read its child widgets by
 * object name. The language test builds its own windows instead, one for each language, and the
 * site table is tested without a window. Project files are written from the program's open
 * project, so a test that changes that project first decides what the preview must show.
 */
#include "app/windows/project_search.h"

#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "app/test_function_form.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "project/file/project_file.h"
#include "project/file/project_preview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// Each test gets a program and a folder of its own, and QTemporaryDir removes the folder with its
// files when the fixture goes.
struct ProjectSearch : kr7::testing::WiredProgram {
    QTemporaryDir projects;

    ProjectSearch() : WiredProgram({QStringLiteral("Language"), QStringLiteral("Climate")}) {}
    void SetUp() override
    {
        WiredProgram::SetUp();
        // A fatal failure in the base only leaves the base's SetUp. Without this check the setup
        // would go on with a program that may not be there.
        if (HasFatalFailure())
            return;
        choose("MNUFile_new1");
        // What the start and its calculation had to say is not the window's.
        prompt.clear();
    }
    // Opens the window from the test-function launcher's button 33.
    SökProjekt& open()
    {
        // Going through the menu and the launcher tests the wiring as well as the window. The
        // checks are EXPECT because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        menuItem(app->mainWindow(), QStringLiteral("MNU_TESTNEW"))->trigger();
        TestFunctionForm& launcher = app->testFunctionForm();
        EXPECT_TRUE(launcher.isVisible());
        launcher.findChild<QPushButton*>(QStringLiteral("Meny_1"))->click();
        EXPECT_NE(app->projectSearchWindow(), nullptr);
        return *app->projectSearchWindow();
    }
    // Finds a widget by type and object name at any depth, so the tests depend on those names and
    // not on the layout.
    template <typename W>
    static W* child(QWidget& w, const QString& name)
    {
        auto* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Gives the names in the order shown, so a comparison with a list checks the sorting too.
    static QStringList files(SökProjekt& w)
    {
        QStringList names;
        auto* list = child<QListWidget>(w, QStringLiteral("File1"));
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(projects.path()).filePath(name);
        // The file is closed when f goes out of scope, so its bytes are on disk before the caller
        // lets the window read it.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

}  // namespace

TEST_F(ProjectSearch, ShowsWhatIdentifiesAProjectFileAndLeavesTheOpenProjectAlone)
{
    // A project saved by someone else, with texts and a site of its own.
    ProjectModel& project = app->project();
    // The project is changed just to be written to Skola.kr7 and is then put back. File and open
    // project now differ, so a preview that loaded the file into the project would show in the
    // comparisons at the end.
    const ProjectModel kept = project;
    project.bs.Ps_InstallationUser = QStringLiteral("Märta Öberg");
    for (int i = 0; i <= 9; ++i)
        project.bs.Bs_beskriv(i) = QStringLiteral("rad %1").arg(i);
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(projects.path()).filePath(QStringLiteral("Skola.kr7"))));
    project = kept;
    // A file that the start mask "*.kr7" has to leave out.
    writeFile(QStringLiteral("notes.txt"), "words");
    // Taken after the project is put back and before the window opens, so that any difference
    // later comes from the window.
    const double changeStamp = app->activeProject().ChangeStamp;
    const QString title = app->activeProject().ProjectFileTitle;

    SökProjekt& w = open();
    ASSERT_TRUE(w.isVisible());
    w.setFolder(projects.path());
    EXPECT_EQ(files(w), QStringList{QStringLiteral("Skola.kr7")});
    // Selecting the row tests the path from the list's signal to the preview; other tests call
    // File1_Click directly.
    child<QListWidget>(w, QStringLiteral("File1"))->setCurrentRow(0);

    // The saved version splits into 2016 and 5, the part having no leading zero.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("MainVersion"))->text(), QStringLiteral("2016"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("PartVersion"))->text(), QStringLiteral("5"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("CreatorName"))->text(), QStringLiteral("Märta Öberg"));
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("beskriv_%1").arg(i))->text(), QStringLiteral("rad %1").arg(i));
    // The site of the project's own climate, which the program read for it.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Actklimatort"))->text(), QStringLiteral("Göteborg"));
    // The separators depend on the system's locale, so only the length is tested: ten characters
    // for the date, one blank and eight for the time.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Datum"))->text().size(), 19);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
    // Nothing of the open project changed.
    EXPECT_TRUE(app->project().bs == kept.bs);
    EXPECT_TRUE(app->project().kv == kept.kv);
    EXPECT_EQ(app->activeProject().ChangeStamp, changeStamp);
    EXPECT_EQ(app->activeProject().ProjectFileTitle, title);

    // Cancel closes the window; the entry opens the same one again.
    child<QPushButton>(w, QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(w.isVisible());
    // The address is compared: the program keeps the closed window and shows it again instead of
    // building another.
    EXPECT_EQ(&open(), &w);
}

TEST_F(ProjectSearch, TheMaskFiltersTheFilesAsItIsTyped)
{
    // Two project names in different letter case, one other extension and one name without any, so
    // that each kind of mask has something to find or miss.
    for (const char* name : {"a.kr7", "B.KR7", "c.txt", "plain"})
        writeFile(QString::fromLatin1(name), "x");
    SökProjekt& w = open();
    w.setFolder(projects.path());
    // "a" stands before "B" because the sorting ignores letter case, as the mask does.
    EXPECT_EQ(files(w), (QStringList{QStringLiteral("a.kr7"), QStringLiteral("B.KR7")}));
    child<QRadioButton>(w, QStringLiteral("PatternIsAll"))->click();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Pattern"))->text(), QStringLiteral("*.*"));
    EXPECT_EQ(files(w).size(), 4);
    // "*." finds nothing, since none of the names ends in a full stop, and "*.t" and "*.tx" are
    // not yet the whole extension. The empty mask also gives 0, and "*.kr7;plain" adds the name
    // without extension to the two projects.
    auto* pattern = child<QLineEdit>(w, QStringLiteral("Pattern"));
    // Each character typed filters the list anew.
    const struct { const char* typed; int count; } steps[] = {{"*", 4}, {"*.", 0}, {"*.t", 0}, {"*.tx", 0},
                                                               {"*.txt", 1}, {"", 0}, {"*.kr7;plain", 3}};
    for (const auto& step : steps) {
        pattern->setText(QString::fromLatin1(step.typed));
        EXPECT_EQ(files(w).size(), step.count) << step.typed;
    }
    // The mask was typed over since the first button was used, so this also shows that a click
    // writes it anew.
    child<QRadioButton>(w, QStringLiteral("PatternIsKr7"))->click();
    EXPECT_EQ(files(w).size(), 2);
}

TEST_F(ProjectSearch, AMissingFileOrOneThatIsNoProjectIsToldAndTheLabelsStay)
{
    ProjectModel& project = app->project();
    project.bs.Bs_beskriv(0) = QStringLiteral("first");
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(projects.path()).filePath(QStringLiteral("first.kr7"))));
    writeFile(QStringLiteral("words.kr7"), "this is not a project file, only words");
    SökProjekt& w = open();
    w.setFolder(projects.path());
    // A good preview comes first, so that the labels hold something that the two failures below
    // could spoil.
    w.File1_Click(QStringLiteral("first.kr7"));
    ASSERT_EQ(child<QLabel>(w, QStringLiteral("beskriv_0"))->text(), QStringLiteral("first"));

    w.File1_Click(QStringLiteral("words.kr7"));
    // The count is an ASSERT because the next line takes the last message, which an empty list
    // does not have.
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().back().contains(QStringLiteral("words.kr7")));
    const QString gone = QDir(projects.path()).filePath(QStringLiteral("first.kr7"));
    // The file is removed after the window listed it, which is how a name in the list comes to
    // have no file behind it.
    QFile::remove(gone);
    w.File1_Click(QStringLiteral("first.kr7"));
    ASSERT_EQ(prompt.messages().size(), 2);
    // The whole message is compared: the text brings its own blank before the path, so nothing
    // stands between them.
    EXPECT_EQ(prompt.messages().back(), app->settings().Language().Strings(3060) + QDir::toNativeSeparators(gone));
    EXPECT_EQ(prompt.shown().back().buttons, Buttons::Ok);
    // The words of the language files.
    for (const auto& [file, words] : {std::pair{"English.cod", "No File: "}, std::pair{"Svenska.cod", "Ingen fil: "}}) {
        kr7::testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        EXPECT_EQ(language.texts().Strings(3060), QString::fromUtf8(words)) << file;
    }
    // Neither failure wrote to the labels, so those of first.kr7 are still there.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("beskriv_0"))->text(), QStringLiteral("first"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("MainVersion"))->text(), QStringLiteral("2016"));
}

TEST(ProjectSearchSites, OlderFilesNameTheirBuiltInSite)
{
    // The first number, one between and the last are tested, then a number beyond each end of the
    // table.
    EXPECT_EQ(SökProjekt::oldSiteName(0), QStringLiteral("MALMÖ"));
    EXPECT_EQ(SökProjekt::oldSiteName(3), QStringLiteral("STOCKHOLM"));
    EXPECT_EQ(SökProjekt::oldSiteName(5), QStringLiteral("ÖSTERSUND"));
    EXPECT_TRUE(SökProjekt::oldSiteName(7).isEmpty());
    EXPECT_TRUE(SökProjekt::oldSiteName(-1).isEmpty());
}

TEST_F(ProjectSearch, EveryTextComesFromTheLanguageInSwedishAndEnglish)
{
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(projects.path()).filePath(QStringLiteral("x.kr7"))));
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        // The window and its preview are built by hand here so that both take their texts from the
        // language under test and not from the program's settings.
        ProjectFilePreview preview(app->settings().environment(), QStringLiteral(","), language.texts());
        SökProjekt w(language.texts(), prompt, preview, projects.path());
        // This translates the window and goes to the temporary folder, against which the bare name
        // x.kr7 is resolved below.
        w.Form_Load();
        w.show();
        // Checked before and after a file is picked, because the description and climate labels
        // change from language text to the file's own words in between.
        QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        w.File1_Click(QStringLiteral("x.kr7"));
        unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        // The drive's label is a drive's word, not the heat unit's that Swedish shares with it.
        const bool swedish = QString::fromLatin1(file) == QLatin1String("Svenska.cod");
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DriveL"))->text(), swedish ? "Enhet" : "Drive");
        if (swedish)
            kr7::testing::SaveScreenshot(w, QStringLiteral("SokProjekt"));
    }
}
