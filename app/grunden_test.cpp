/*
 * Checks the main window from outside: through its menu entries, its MDI area and the messages its
 * start gives. Some tests start a whole Application on the folder of the test program and reach
 * the window from it. Others build a Grunden alone and join it with setMainModule to a MainModule
 * made from a state, a project, a text source and a scripted prompt, so a test can change the
 * state, call the module and read the effect in the window. Widgets are mostly looked up by object
 * name, so renaming one in the window breaks the tests here.
 */
#include "app/application.h"
#include "app/grunden.h"
#include "app/mainwindow/menu_tree.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

using namespace kr7;

TEST(MainWindow, OpensWithItsCaptionAndClosesFromFileExit)
{
    Application app(QCoreApplication::applicationDirPath());
    // Fatal on purpose: the window is fetched from the application only after a start that
    // succeeded.
    ASSERT_TRUE(app.start());
    Grunden& w = app.mainWindow();
    EXPECT_TRUE(w.isVisible());
    // The caption is the program's mark with its superscript seven, not a language text: the language
    // files' code page has no such character.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("KR\u2077"));
    // K is at index 0 and R at index 1, so index 2 must hold the superscript as a single UTF-16
    // unit.
    EXPECT_EQ(w.windowTitle().at(2).unicode(), 0x2077);
    ASSERT_NE(w.findChild<QMdiArea*>(), nullptr);

    auto* file = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    // The Tag is the number of the menu's text: the fixture below gives text 30 as "Arkiv" and
    // expects that as the title of mnuFile.
    EXPECT_EQ(file->property("Tag").toInt(), 30);
    auto* exit = w.findChild<QAction*>(QStringLiteral("MNUEdit_exit"));
    ASSERT_NE(exit, nullptr);
    // trigger() runs the connected handler before it returns, so the closed window can be checked
    // at once.
    exit->trigger();
    EXPECT_FALSE(w.isVisible());
}

// The results window fills the frame of the main window, at the start and after the frame is resized.
TEST(MainWindow, TheResultsWindowFillsTheFrame)
{
    Application app(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(app.start());
    Grunden& w = app.mainWindow();
    auto* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    QWidget* results = w.findChild<QWidget*>(QStringLiteral("ResFrame"));
    ASSERT_NE(results, nullptr);
    for (const QSize size : {QSize(1000, 700), QSize(1366, 740)}) {
        w.resize(size);
        // Lets pending resize and layout events run; without it the geometry could still be that
        // of the size before.
        QCoreApplication::processEvents();
        // Measured against the viewport, not the window, because the menu bar takes part of the
        // window's height. A child's geometry is relative to its parent, hence the corner at (0,
        // 0).
        EXPECT_EQ(results->geometry(), QRect(QPoint(0, 0), area->viewport()->size())) << size.width();
    }
    w.findChild<QAction*>(QStringLiteral("MNUEdit_exit"))->trigger();
}

TEST(MainWindow, DataFolderBesideTheProgram)
{
    Application app(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(QDir(app.dataFolder()).exists(QStringLiteral("Language")));
}

#include "core/testing/scripted_prompt.h"

TEST(MainWindow, MissingDataFolderIsReportedAndTheProgramDoesNotStart)
{
    // A fresh folder holds no data folder, so start() must return false after a single critical
    // message; the main window is not asked for here.
    QTemporaryDir empty;
    kr7::testing::ScriptedPrompt prompt;
    Application app(empty.path(), &prompt);
    EXPECT_FALSE(app.start());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.showed(QStringLiteral("The data folder is missing")));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Critical);
}

#include "core/ui/test_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

// The order of the members matters: module is built on the four above it, and w, declared last, is
// destroyed first, while the module it points to still exists.
struct MainWindowFixture : ::testing::Test {
    UiState state;
    ActiveProject project;
    kr7::testing::MapTexts texts{{30, QStringLiteral("Arkiv")}, {48, QStringLiteral("&Kopiera")}, {70, QStringLiteral("&Ort")}};
    kr7::testing::ScriptedPrompt prompt;
    MainModule module{state, project, texts, prompt};
    Grunden w;

    // Joining the module is what loads the window: the menus get their texts here, so a test body
    // starts with a loaded window that is not shown yet.
    MainWindowFixture() { w.setMainModule(&module); }
};

}  // namespace

using MainWindowMenus = MainWindowFixture;

TEST_F(MainWindowMenus, TranslatedAndReachableByTheSharedRoutines)
{
    EXPECT_EQ(w.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("Arkiv"));
    EXPECT_EQ(w.findChild<QMenu*>(QStringLiteral("MNULoc"))->title(), QStringLiteral("&Ort"));
    // The list mixes menus (mnuFile, MNULoc) with plain entries (MNUFile_save_as); menuItem has to
    // find both kinds and gives a QAction for either.
    for (const char* name : {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData", "MNUVkv", "MNUPrint", "MNU11",
                             "MNUFile_save", "MNUFile_save_as", "MNUEdit", "MNUEDit_m15", "MNUHelp_aboat",
                             "MNUFileExport", "MNUHelp_ShowEnergy", "MNUHelp_ShowResInSiff", "LineBeforLast",
                             "LineBeforLastdesc"})
        EXPECT_NE(menuItem(w, QString::fromLatin1(name)), nullptr) << name;
    // 15 is the last index of the recent-file entries and is part of the object name; 16 is the
    // first one outside and must throw.
    EXPECT_EQ(w.MNUFile_last(15)->objectName(), QStringLiteral("MNUFile_last_15"));
    EXPECT_THROW(w.MNUFile_last(16), SubscriptError);

    // The energy help belongs to the climate-control system diagram (kind 0); the program starts on the
    // building temperatures (kind -1), which have none.
    EXPECT_EQ(state.DiagramKind, -1);
    module.LockMainMenus();
    EXPECT_FALSE(menuItem(w, QStringLiteral("MNULoc"))->isEnabled());
    module.UnlockMainMenus();
    EXPECT_TRUE(menuItem(w, QStringLiteral("MNULoc"))->isEnabled());
    // The results window starts with the temperature diagram, which has no energy view.
    EXPECT_FALSE(menuItem(w, QStringLiteral("MNUHelp_ShowEnergy"))->isVisible());
    // Setting the kind is followed by a lock and an unlock, as the menus are brought in line with
    // the state on that way, not by the assignment itself.
    state.DiagramKind = 0;
    module.LockMainMenus();
    module.UnlockMainMenus();
    EXPECT_TRUE(menuItem(w, QStringLiteral("MNUHelp_ShowEnergy"))->isVisible());
}

// The entries that only all menus show are hidden from the window's load on, before any activation: a
// menu opened while the start's windows stand in front of the main window offers no "Results" export.
TEST_F(MainWindowMenus, TheEntriesOfAllMenusAreHiddenBeforeTheFirstActivation)
{
    // Guards the premise: had the window been activated already, the hidden entries would prove
    // nothing about the load.
    ASSERT_FALSE(w.isActiveWindow());
    for (const char* name : {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "Climate_1", "MNUEKOHead",
                             "MNU_buildingadministation", "MNU_INdoortemp_2"}) {
        QAction* a = menuItem(w, QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible()) << name;
    }
    menuItem(w, QStringLiteral("MNU_ShowAllMenu"))->trigger();
    EXPECT_TRUE(menuItem(w, QStringLiteral("MNUFileExportResultat"))->isVisible());
}

TEST_F(MainWindowMenus, EditCopyWorksOnTheFocusedBox)
{
    w.show();
    auto* box = new QLineEdit;
    box->setObjectName(QStringLiteral("Text1"));
    w.mdiArea()->addSubWindow(box)->show();
    // A box gets keyboard focus only in the active window, so the window is shown and activated
    // before setFocus(); the copy entry then has a focused box to work on.
    QApplication::setActiveWindow(&w);
    box->setFocus();
    box->setText(QStringLiteral("123,5"));
    // A line edit copies its selection only; with nothing selected the clipboard would stay as it
    // was.
    box->selectAll();
    w.findChild<QAction*>(QStringLiteral("MNUEdit_copy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123,5"));
}

TEST_F(MainWindowMenus, FileMemoryAreasAndClosing)
{
    // The first index goes up to 3: area 3 takes a path at position 25, while area 4 throws even
    // at position 0.
    w.setFileMemmoryAreas(3, 25, QStringLiteral("C:/p/Kontor.kr7"));
    EXPECT_EQ(w.FileMemmoryAreas(3, 25), QStringLiteral("C:/p/Kontor.kr7"));
    EXPECT_THROW(w.FileMemmoryAreas(4, 0), SubscriptError);
    w.show();
    // Cleared first, so that the 1 below can come only from closing the window.
    state.DialogClosed = 0;
    w.close();
    EXPECT_EQ(state.DialogClosed, 1);

    // An end asked for while nothing runs ends the program through the main window.
    int ended = 0;
    // Counts the calls in place of ending anything, so the test goes on and can tell one end from
    // two.
    w.endProgram = [&] { ++ended; };
    w.show();
    state.runState.set(ProgramRunState::Idle);
    module.RequestProgramEnd();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowMenus, RecentProjectsInTheFileMenu)
{
    // The entries are set through the RecentFilesMenu interface and read back through the window's
    // own methods, which shows that both work on the same entries and the same stored paths.
    RecentFilesMenu& menu = w;
    menu.setSeparatorsVisible(true);
    EXPECT_TRUE(menuItem(w, QStringLiteral("LineBeforLast"))->isVisible());
    menu.setEntryVisible(2, true);
    menu.setEntryCaption(2, QStringLiteral("Kontor  (C:/p)"));
    menu.setEntryToolTip(2, QStringLiteral("C:/p/Kontor.kr7"));
    menu.setFileMemmoryArea(1, 2, QStringLiteral("C:/p/Kontor.kr7"));
    EXPECT_TRUE(w.MNUFile_last(2)->isVisible());
    EXPECT_EQ(w.MNUFile_last(2)->text(), QStringLiteral("Kontor  (C:/p)"));
    EXPECT_EQ(w.MNUFile_last(2)->toolTip(), QStringLiteral("C:/p/Kontor.kr7"));
    EXPECT_EQ(w.FileMemmoryAreas(1, 2), QStringLiteral("C:/p/Kontor.kr7"));
}

#include "core/settings/language.h"

namespace {

// Gives Language the folder of the language files beside the test program, so the texts compared
// below come from the real files and not from a table in the test.
class ShippedLanguage : public LanguageParent {
public:
    std::int16_t NumericalPresentation() const override { return 0; }
    QString SCURRENCY() const override { return QStringLiteral("kr"); }
    QString LanguageFolder() const override
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Language"));
    }
};

}  // namespace

TEST(MainWindowLanguage, MenusInTheShippedLanguages)
{
    // Declared outside the loop, so it outlives the Language objects that are given its address.
    ShippedLanguage parent;
    struct Case { QString file; QString location; QString saveAs; };
    for (const Case& c : {Case{QStringLiteral("Svenska.cod"), QStringLiteral("&Ort"), QStringLiteral("Spara &som...")},
                          Case{QStringLiteral("English.cod"), QStringLiteral("&Location"), QStringLiteral("Save &as...")}}) {
        Language language;
        language.setParent(&parent);
        QString file = c.file;
        ASSERT_EQ(language.SetLanguage(file), 2);
        UiState state;
        ActiveProject project;
        kr7::testing::ScriptedPrompt prompt;
        MainModule module(state, project, language, prompt);
        // A new window for each language: a caption left from the Swedish round cannot pass for an
        // English one.
        Grunden w;
        w.setMainModule(&module);
        EXPECT_EQ(w.findChild<QMenu*>(QStringLiteral("MNULoc"))->title(), c.location);
        EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("MNUFile_save_as"))->text(), c.saveAs);
    }
}

TEST_F(MainWindowMenus, TheResultsWindowFillsTheLowerHalfOfTheArea)
{
    auto* results = new QWidget;
    w.addResultsWindow(results);
    w.resize(900, 700);
    w.show();
    QApplication::processEvents();
    auto* frame = w.findChild<QMdiSubWindow*>(QStringLiteral("ResFrame"));
    ASSERT_NE(frame, nullptr);
    const QSize area = w.mdiArea()->viewport()->size();
    EXPECT_EQ(frame->width(), area.width());
    EXPECT_GE(frame->height(), area.height() / 2);
    // QRect::bottom() is top + height - 1, so a frame that reaches the lower edge of an area 600
    // high has its bottom at 599.
    EXPECT_EQ(frame->geometry().bottom(), area.height() - 1);
}

#include "model/project/project_model.h"

TEST_F(MainWindowMenus, TheSingleExportEntryNamesTheOneExportChosen)
{
    ExportMenuSettingsRecord exports;
    // The window is given the address of the record: the loop changes exports and calls
    // SetExportMenu() without handing it over again.
    w.setExportMenuSettings(&exports);
    auto entry = [this](const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); };
    const kr7::testing::MapTexts captions{{7276, QStringLiteral("Exportera indata")},
                                          {7277, QStringLiteral("Exportera kurvor")},
                                          {7273, QStringLiteral("Exportera resultat")}};
    MainModule named{state, project, captions, prompt};
    w.setMainModule(&named);
    for (std::int16_t one : {1, 2, 3}) {
        exports.OneExportType = one;
        w.SetExportMenu();
        EXPECT_FALSE(entry("MNUFileExport")->isVisible());
        EXPECT_TRUE(entry("MNUFileExport_M")->isVisible());
        // The caption numbers do not follow the order of the types: 1 takes 7276, 2 takes 7277 and
        // 3 takes 7273.
        EXPECT_EQ(entry("MNUFileExport_M")->text(), captions.Strings(one == 1 ? 7276 : one == 2 ? 7277 : 7273));
    }
    exports.OneExportType = 0;
    w.SetExportMenu();
    EXPECT_FALSE(entry("MNUFileExport_M")->isVisible());
    // named is destroyed at the end of this body, before the fixture's window, so the window is
    // pointed back to the fixture's module.
    w.setMainModule(&module);
}

namespace {

// A language table that cannot give one of its texts.
class FailingTexts : public kr7::testing::MapTexts {
public:
    using MapTexts::MapTexts;
    // Number of the text that throws. It can be changed after the module is built, so one module
    // serves both a load that works and one that fails.
    int failing = 0;
    QString Strings(int n) const override
    {
        if (n == failing)
            throw kr7::RuntimeError(5, QStringLiteral("Ogiltigt anrop"));
        return MapTexts::Strings(n);
    }
};

}  // namespace

// The main window's load shows the project menus and becomes the Edit menu's window; a load that fails
// tells its step, reports the start-up error and ends the program.
TEST(MainWindowLoad, ShowsTheMenusOrEndsTheProgramWithTheStartError)
{
    FailingTexts texts{{1335, QStringLiteral("Programmet kunde inte starta: ")}, {1336, QStringLiteral("Fel vid start")}};
    UiState state;
    ActiveProject project;
    kr7::testing::ScriptedPrompt prompt;
    MainModule module(state, project, texts, prompt);
    {
        Grunden w;
        // Hidden by hand first, so that finding them visible afterwards shows the load's work and
        // not their initial state.
        for (const char* name : {"MNULoc", "MNUFile_save"})
            menuItem(w, QString::fromLatin1(name))->setVisible(false);
        w.setMainModule(&module);
        for (const char* name : {"MNULoc", "MNUFile_save"})
            EXPECT_TRUE(menuItem(w, QString::fromLatin1(name))->isVisible()) << name;
        EXPECT_EQ(state.CurrentForm.data(), static_cast<QWidget*>(&w));
        EXPECT_TRUE(prompt.shown().empty());
        w.setMainModule(nullptr);
    }

    // From here the lookup of this one text throws, which stops the second window's load partway.
    texts.failing = MenuComesLaterText;
    Grunden w;
    int ended = 0;
    w.endProgram = [&] { ++ended; };
    w.setMainModule(&module);
    ASSERT_EQ(prompt.shown().size(), 2u);
    // Only the start of the step number, "2.", and the end of the message are fixed, so the exact
    // step within that part may change.
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("Error in starting the Ground:Load(2.")));
    EXPECT_TRUE(prompt.shown()[0].text.endsWith(QStringLiteral("):Ogiltigt anrop")));
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::Ok);
    // Text 1335, the error's own text and a line feed, in that order; text 1336 is the title.
    EXPECT_EQ(prompt.shown()[1].text, QStringLiteral("Programmet kunde inte starta: Ogiltigt anrop\n"));
    EXPECT_EQ(prompt.shown()[1].title, QStringLiteral("Fel vid start"));
    EXPECT_EQ(prompt.shown()[1].icon, Icon::Information);
    EXPECT_EQ(ended, 1);
    w.setMainModule(nullptr);
}
