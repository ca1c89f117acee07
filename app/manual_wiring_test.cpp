// Help > Manual in the running program: the PDF of the program's language, made by the build, is handed
// to the system's viewer; a program without its manual says so. The manual names the menus as the
// program shows them.
#include "app/wiring_fixture.h"
#include "app/windows/document_viewer.h"

#include "core/settings/program_settings.h"
#include "core/testing/shipped_language.h"
#include "core/ui/test_window_texts.h"

#include <QPushButton>
#include <QApplication>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

namespace kr7 {
namespace {

class ManualWiring : public testing::WiredProgram {
protected:
    ManualWiring()
        : WiredProgram({QStringLiteral("Language"), QStringLiteral("People_Descript"), QStringLiteral("Climate"),
                        QStringLiteral("Manual")})
    {
    }
    // The manual's message with the folder its second line names.
    QString manualMessage(const QString& folder)
    {
        const Texts& t = app->settings().Language();
        return t.Strings(239) + QLatin1Char('\n') + t.Strings(240).arg(folder) + QLatin1Char('\n') + t.Strings(241);
    }
    // The desktop the quiet run is given: it starts nothing and keeps what it was handed.
    KeptDesktop& desktop() { return dynamic_cast<KeptDesktop&>(app->desktop()); }
    // The manual's source of that language (Svenska, English); empty, and the test failed, when unread.
    static QString manualSource(const char* language)
    {
        QFile source(kr7::testing::sourcePath(QStringLiteral("data/Manual/%1.md").arg(QLatin1String(language))));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << language;
        return QString::fromUtf8(source.readAll());
    }
};

TEST_F(ManualWiring, HelpManualOpensThePdfOfTheProgramsLanguage)
{
    struct Case {
        const char* language;
        const char* file;
    };
    for (const Case& c : {Case{"SVENSKA", "kr7_manual Svenska.PDF"}, Case{"ENGLISH", "kr7_manual English.PDF"}}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(c.language), prompt);
        desktop().files.clear();
        prompt.clear();
        choose("MNUManual");
        const QStringList& opened = desktop().files;
        ASSERT_EQ(opened.size(), 1) << c.language;
        EXPECT_EQ(QFileInfo(opened[0]).fileName(), QString::fromLatin1(c.file)) << c.language;
        EXPECT_TRUE(QFileInfo(opened[0]).isFile()) << c.language;
        EXPECT_TRUE(prompt.shown().empty()) << c.language;
    }
}

// The manual's message: texts 239, 240 and 241 on three lines, an OK button, no icon and the program's
// own title; the second line names the folder of the manual.
TEST_F(ManualWiring, AManualTheViewerCannotOpenOrThatIsMissingIsReported)
{
    const QString folder = QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("Manual")));
    desktop().shows = false;
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        prompt.clear();
        if (missing) {
            ASSERT_TRUE(QDir(QDir(data).filePath(QStringLiteral("Manual"))).removeRecursively());
            EXPECT_TRUE(app->manualFile().isEmpty());
        }
        choose("MNUManual");
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(prompt.messages().front(), manualMessage(folder));
        EXPECT_EQ(prompt.shown().front().buttons, Buttons::Ok);
        EXPECT_EQ(prompt.shown().front().icon, Icon::None);
    }
    // The words of the language files.
    for (const auto& [file, first] : {std::pair{"English.cod", "The manual could not be opened."},
                                      std::pair{"Svenska.cod", "Manualen kunde inte öppnas."}}) {
        testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        EXPECT_EQ(language.texts().Strings(239), QString::fromUtf8(first)) << file;
        EXPECT_TRUE(language.texts().Strings(240).arg(folder).contains(folder)) << file;
    }
}

// Help > Manual on a machine whose opener cannot show a PDF file: the opener is missing, or it ends as
// xdg-open does without a PDF viewer (code 3), or it shows the file. Once it has given up the user is
// told, with the folder the manual lies in.
TEST_F(ManualWiring, AMachineWithoutAPdfViewerSaysSoAndWhereTheManualLies)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(app->manualFile()).absolutePath());
    ASSERT_FALSE(app->manualFile().isEmpty());
    struct Case {
        const char* what;
        bool shows;
        std::optional<int> code;
        bool told;
    };
    const Case cases[] = {{"no opener", false, std::nullopt, true}, {"no viewer", false, 3, true}, {"a viewer", true, std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        desktop().shows = c.shows;
        desktop().exitCode = c.code;
        choose("MNUManual");
        if (!c.told) {
            EXPECT_TRUE(prompt.messages().empty()) << prompt.messages().join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(prompt.messages().front(), manualMessage(folder));
    }
}

// The system's desktop runs its opener without holding the program and tells, once the opener has
// given up, that it could not be started or the code it ended with; an opener that showed the file
// tells nothing. (The openers here are scripts of the test, no program of the desktop.)
TEST(SystemDesktopOpener, TellsAnOpenerThatCouldNotStartOrGaveUp)
{
    QTemporaryDir root;
    auto script = [&root](const char* name, int code) {
        const QString path = QDir(root.path()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArrayLiteral("#!/bin/sh\nexit ") + QByteArray::number(code) + '\n');
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    };
    struct Case {
        const char* what;
        QString opener;
        std::optional<std::optional<int>> told;  // none: nothing told
    };
    const Case cases[] = {{"no opener", QDir(root.path()).filePath(QStringLiteral("no-such-opener")), std::optional<int>()},
                          {"no viewer", script("opener-without-viewer", 3), std::optional<int>(3)},
                          {"a viewer", script("opener-with-viewer", 0), std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemDesktop desktop(c.opener);
        std::optional<std::optional<int>> told;
        desktop.openFile(QDir(root.path()).filePath(QStringLiteral("manual.pdf")),
                         [&told](std::optional<int> code) { told = code; });
        // Until the opener has ended: no process of it is left.
        const QDeadlineTimer deadline(60000);
        while (!desktop.processes().findChildren<QProcess*>().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        ASSERT_TRUE(desktop.processes().findChildren<QProcess*>().isEmpty());
        EXPECT_EQ(told, c.told);
    }
}

// A program without its manual says in which folder it belongs.
TEST_F(ManualWiring, AMissingManualNamesTheFolderItBelongsIn)
{
    ASSERT_TRUE(QDir(QDir(data).filePath(QStringLiteral("Manual"))).removeRecursively());
    choose("MNUManual");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front().split(u'\n').value(1),
              app->settings().Language().Strings(240).arg(QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("Manual")))));
}

// A language without a manual of its own gets the English one.
TEST_F(ManualWiring, ALanguageWithoutItsManualGetsTheEnglishOne)
{
    ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("Manual/kr7_manual Svenska.PDF"))));
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    EXPECT_EQ(QFileInfo(app->manualFile()).fileName(), QStringLiteral("kr7_manual English.PDF"));
}

// The manual of each language names every menu of the menu bar as the program shows it in that language.
TEST_F(ManualWiring, TheManualNamesTheMenusAsTheProgramShowsThem)
{
    choose("MNUFile_new1");
    for (const char* language : {"Svenska", "English"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        int menus = 0;
        for (QAction* a : app->mainWindow().menuBar()->actions()) {
            if (!a->isVisible() || !a->menu())
                continue;
            ++menus;
            const QString caption = kr7::WithoutAccessMarks(a->text());
            EXPECT_TRUE(manual.contains(QStringLiteral("**") + caption + QStringLiteral("**")))
                << language << ": " << caption.toStdString();
            // And the entries of each menu that work.
            for (QAction* e : a->menu()->actions()) {
                if (e->isSeparator() || !e->isVisible() || !e->isEnabled() || e->text().isEmpty()
                    || e->objectName().startsWith(QLatin1String("MNUFile_last")))
                    continue;
                QString entry = kr7::WithoutAccessMarks(e->text()).trimmed();
                if (entry.endsWith(QLatin1String("...")))
                    entry.chop(3);
                EXPECT_TRUE(manual.contains(entry, Qt::CaseInsensitive)) << language << ": " << caption.toStdString()
                                                                        << " > " << entry.toStdString();
            }
        }
        EXPECT_GE(menus, 8) << language;
    }
}

// The manual tells how a report's diagram finds its place in a template of the user's own, with the
// captions the report generator shows: a picture whose description is "idname:" and the reference name.
TEST_F(ManualWiring, TheManualTellsWhereAReportDiagramIsPutInATemplate)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        const Texts& texts = app->settings().Language();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        EXPECT_TRUE(manual.contains(QStringLiteral("idname:Energy")));
        EXPECT_TRUE(manual.contains(texts.Strings(4278) + QStringLiteral(" > ") + texts.Strings(8483)));
        EXPECT_TRUE(manual.contains(QStringLiteral("KR7_RTotal Heat_TBuildEng")));
    }
}

// File > Export > Results, the results table as a text file, is shown with all menus, as the main window's
// menu rules have it; the manual says so with the captions the program shows, and the road works.
TEST_F(ManualWiring, TheManualTellsWhereTheResultsExportIsShownAndTheRoadWorks)
{
    choose("MNUFile_new1");
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        const Texts& texts = app->settings().Language();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        auto caption = [&texts](int n) { return kr7::WithoutAccessMarks(texts.Strings(n)).trimmed(); };
        const QString sep = QStringLiteral(" > ");
        const QString allMenus = caption(117) + sep + caption(9350) + sep + caption(9353);
        const qsizetype at = manual.indexOf(QStringLiteral("- **") + caption(41) + QStringLiteral("**"));
        ASSERT_GE(at, 0);
        EXPECT_TRUE(manual.mid(at, 400).contains(allMenus));

        QAction* results = menuItem(app->mainWindow(), QStringLiteral("MNUFileExportResultat"));
        ASSERT_NE(results, nullptr);
        EXPECT_FALSE(results->isVisible());
        choose("MNU_ShowAllMenu");
        EXPECT_TRUE(results->isVisible());
        EXPECT_EQ(kr7::WithoutAccessMarks(results->text()).trimmed(), caption(41));
        const QString path = QDir(root.path()).filePath(QStringLiteral("resultat %1.txt").arg(QLatin1String(language)));
        prompt.file(path);
        results->trigger();
        EXPECT_TRUE(QFile::exists(path));
        choose("MNU_ShowAllMenu");
        EXPECT_FALSE(results->isVisible());
    }
}

// The manual says where the geometry editor is, with the captions the program shows, and its road
// works: all menus shown, File > Settings > Numerical or graphic input, Change to graphic mode, and then
// Building > Building envelope opens the geometry editor (before, it said the building envelope entry
// opens the editor, which opens the construction window until the graphic input is chosen).
TEST_F(ManualWiring, TheManualGivesTheRoadToTheGeometryEditorAndTheRoadWorks)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        // The drawing the language before changed to is given up: a new office.
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        EXPECT_EQ(prompt.unused(), 0u);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        const Texts& texts = app->settings().Language();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        auto caption = [](int n, const Texts& t) { return kr7::WithoutAccessMarks(t.Strings(n)).trimmed(); };
        const QString sep = QStringLiteral(" > ");
        const QString allMenus = caption(117, texts) + sep + caption(9350, texts) + sep + caption(9353, texts);
        const QString choice = caption(30, texts) + sep + caption(7031, texts) + sep + caption(7330, texts);
        const QString building = caption(74, texts) + sep + caption(75, texts);
        for (const QString& road : {allMenus, choice, caption(5256, texts), building})
            EXPECT_TRUE(manual.contains(road)) << road.toStdString();

        // Building > Building envelope opens the construction window while the input is numeric.
        EXPECT_EQ(visibleWindowNamed("Graph_Menu"), nullptr);
        choose("MNU_ShowAllMenu");
        QAction* option = menuItem(app->mainWindow(), QStringLiteral("MNUOptionB"));
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isVisible());
        option->trigger();
        QWidget* select = visibleWindowNamed("SelectNumOrGraph");
        ASSERT_NE(select, nullptr);
        auto* convert = select->findChild<QPushButton*>(QStringLiteral("Convert"));
        ASSERT_NE(convert, nullptr);
        EXPECT_EQ(convert->text(), texts.Strings(5256));
        convert->click();
        choose("MNUBuilding_kon");
        QWidget* editor = visibleWindowNamed("Graph_Menu");
        ASSERT_NE(editor, nullptr);
        editor->close();
        // Back to the numeric input, the menus as they were.
        option->trigger();
        if (QWidget* back = visibleWindowNamed("SelectNumOrGraph"))
            back->findChild<QPushButton*>(QStringLiteral("Convert"))->click();
        choose("MNU_ShowAllMenu");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &app->mainWindow() && top->isVisible() && top->isWindow())
                top->close();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Help > Manual through the system's own desktop service on a machine without the opener (a PDF viewer
// may be there, xdg-open is not): the user is told, in the program's language, where the manual lies, so
// that the viewer can be given it by hand. (The opener named is a path that does not exist: no program
// of the desktop is started.)
TEST(ManualWithoutOpener, HelpManualSaysWhereTheManualLiesInBothLanguages)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        QStandardPaths::setTestModeEnabled(true);
        testing::RemoveSettingsFile();
        QTemporaryDir root;
        const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
        ASSERT_TRUE(testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("People_Descript"),
                                                    QStringLiteral("Climate"), QStringLiteral("Manual")}));
        testing::ScriptedPrompt prompt;
        StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
        setup.desktopOpener = std::make_shared<SystemDesktop>(QDir(root.path()).filePath(QStringLiteral("no-xdg-open")));
        auto app = std::make_unique<Application>(root.path(), &prompt, setup);
        ASSERT_TRUE(app->start());
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        const QString manual = QDir::toNativeSeparators(app->manualFile());
        ASSERT_FALSE(manual.isEmpty());
        prompt.clear();
        QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUManual"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        const QDeadlineTimer deadline(20000);
        while (prompt.messages().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(prompt.messages().size(), 1);
        const Texts& t = app->settings().Language();
        const QStringList lines = prompt.messages().front().split(u'\n');
        EXPECT_EQ(lines.value(0), t.Strings(239));
        EXPECT_EQ(lines.value(1), t.Strings(240).arg(QDir::toNativeSeparators(QFileInfo(manual).absolutePath())));
        EXPECT_TRUE(QFileInfo::exists(app->manualFile()));
        app.reset();
        testing::RemoveSettingsFile();
    }
}

}  // namespace
}  // namespace kr7
