// The main window's menu tree in the running program: every entry of the tree is there, works or says
// that it comes later, and the activation rules, the lock and the commands of the frame do what they say.
#include "core/testing/shipped_language.h"
#include "app/application.h"
#include "app/grunden.h"
#include "app/mainwindow/menu_tree.h"
#include "app/windows/info_windows.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "project/backup/program_backup.h"
#include "project/file/project_file_context.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// How many handlers a signal of an object has (the count Qt keeps for every object).
struct SignalPeek : QObject {
    static int handlers(QObject* o, const char* signal) { return static_cast<SignalPeek*>(o)->receivers(signal); }
};

struct MainWindowTree : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ScriptedPrompt prompt;
    std::unique_ptr<Application> app;

    // The settings file this test leaves names its folders, which go with it: the next test starts afresh.
    void TearDown() override
    {
        app.reset();
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("KR7.INI")));
    }
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // Each test is a fresh installation: no settings file of an earlier one, whose folders are gone.
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("KR7.INI")));
        ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("People_Descript")}));
        app = std::make_unique<Application>(root.path(), &prompt,
                                            StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
        app->mainModule().now = [this] { return clock = clock.addSecs(1); };
    }
    Grunden& main() { return app->mainWindow(); }
    QAction* entry(const char* name) { return menuItem(main(), QString::fromUtf8(name)); }
    const Texts& texts() { return app->settings().Language(); }
    QDateTime clock{QDate(2026, 5, 4), QTime(10, 0)};
};

bool isSubmenu(const QAction* a) { return a->menu() != nullptr; }

}  // namespace

TEST_F(MainWindowTree, EveryEntryOfTheTreeIsThereOnceAndWorksOrSaysItComesLater)
{
    std::set<QString> names;
    for (const MenuTreeEntry& e : MainMenuTree()) {
        const QString name = QString::fromUtf8(e.name);
        EXPECT_TRUE(names.insert(name).second) << e.name;
        EXPECT_NE(entry(e.name), nullptr) << e.name;
    }
    const QString later = texts().Strings(MenuComesLaterText);
    ASSERT_FALSE(later.startsWith(QLatin1Char('<')));
    // Menus and the menu bar listen to their entries themselves: a command is a handler beyond theirs.
    QMenuBar bar;
    QMenu menu;
    const int barOwn = SignalPeek::handlers(bar.addAction(QStringLiteral("x")), SIGNAL(triggered(bool)));
    const int menuOwn = SignalPeek::handlers(menu.addAction(QStringLiteral("x")), SIGNAL(triggered(bool)));
    int working = 0;
    int comingLater = 0;
    QAction* waiting = nullptr;  // one entry whose window is still to come
    for (QAction* a : main().menuBar()->findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || isSubmenu(a) || (a->isSeparator() && a->objectName() != QLatin1String("lo")))
            continue;
        const int own = qobject_cast<QMenuBar*>(a->parent()) ? barOwn : menuOwn;
        const int handlers = SignalPeek::handlers(a, SIGNAL(triggered(bool))) - own;
        if (menuEntryComesLater(a)) {
            ++comingLater;
            if (!waiting)
                waiting = a;
            EXPECT_EQ(handlers, 0) << a->objectName().toStdString();
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            EXPECT_EQ(a->toolTip(), later) << a->objectName().toStdString();
        } else {
            ++working;
            EXPECT_GE(handlers, 1) << a->objectName().toStdString() << " has no command";
        }
    }
    EXPECT_GT(working, 30);
    // Fewer entries come later as their windows are built; some remain to see the rule at work.
    EXPECT_GT(comingLater, 0);
    // Entries of later windows stay disabled whatever the activation enables.
    main().MDIForm_Activate();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->isEnabled()) << waiting->objectName().toStdString();
    EXPECT_EQ(waiting->toolTip(), later) << waiting->objectName().toStdString();
    EXPECT_TRUE(entry("MNUFile_load")->isEnabled());
    EXPECT_NE(entry("MNUFile_load")->toolTip(), later);
}

// True when the user can reach the entry: it and every menu above it are shown.
bool reachable(const QAction* a)
{
    if (!a->isVisible())
        return false;
    for (QObject* up = a->parent(); up; up = up->parent()) {
        if (qobject_cast<QMenuBar*>(up))
            return true;
        auto* menu = qobject_cast<QMenu*>(up);
        if (!menu)
            return false;
        if (!menu->menuAction()->isVisible())
            return false;
    }
    return false;
}

TEST_F(MainWindowTree, EveryEntrySpeaksTheChosenLanguageAndWorksOrSaysItComesLater)
{
    QMenuBar bar;
    QMenu menu;
    const int barOwn = SignalPeek::handlers(bar.addAction(QStringLiteral("x")), SIGNAL(triggered(bool)));
    const int menuOwn = SignalPeek::handlers(menu.addAction(QStringLiteral("x")), SIGNAL(triggered(bool)));
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        ASSERT_EQ(app->settings().DefinedLanguage(), QString::fromLatin1(language));
        // Every entry shown: the extra ones too.
        main().flags.ShowAllMenus = 1;
        main().MDIForm_Activate();
        const Texts& t = texts();
        const kr7::testing::LanguageTextSet set(t);
        const QString later = t.Strings(MenuComesLaterText);
        int walked = 0;
        for (const MenuTreeEntry& e : MainMenuTree()) {
            QAction* a = entry(e.name);
            ASSERT_NE(a, nullptr) << e.name;
            // Separators and the recent files (the user's file names) have no text of the language.
            if (a->isSeparator() || QString::fromLatin1(e.name).startsWith(QLatin1String("MNUFile_last_")))
                continue;
            ++walked;
            const int tag = a->property("Tag").toInt();
            EXPECT_GT(tag, 0) << e.name << " has no language text";
            EXPECT_EQ(kr7::WithoutAccessMarks(a->text()),
                      kr7::WithoutAccessMarks(t.Strings(tag)))
                << e.name;
            EXPECT_TRUE(set.isBound(a->text())) << e.name << ": " << a->text().toStdString();
            if (a->menu())
                continue;
            const int own = qobject_cast<QMenuBar*>(a->parent()) ? barOwn : menuOwn;
            if (menuEntryComesLater(a)) {
                EXPECT_FALSE(a->isEnabled()) << e.name;
                EXPECT_EQ(a->toolTip(), later) << e.name;
            } else {
                EXPECT_GE(SignalPeek::handlers(a, SIGNAL(triggered(bool))) - own, 1) << e.name << " has no command";
                // A working entry the user sees can be chosen: no entry is disabled without saying why.
                if (reachable(a)) {
                    EXPECT_TRUE(a->isEnabled()) << e.name << " works but is disabled";
                }
            }
        }
        EXPECT_GT(walked, 150);
        // The menu bar as the user sees it, with the entries other windows put in, holds texts of the
        // chosen language only.
        QStringList unbound;
        kr7::testing::window_texts_detail::collectMenu(main().menuBar()->actions(), QString(), unbound, set);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    }
}

TEST_F(MainWindowTree, AChoiceInTheWelcomeWindowUnlocksTheMenus)
{
    app->settings().Precentation_Mode_Select = 0;
    app->settings().Precentation_Mode_G = 0;
    main().show();
    // Every main menu is locked while the window waits, none opens a window behind it; the choice gives
    // each its own state back.
    const char* const locked[] = {"mnuFile", "MNUEdit", "MNUFile_id", "MNUEKOHead", "MNUEDit_m15", "MNULoc",
                                  "MNUBuilding", "mnuRes", "MNUData", "MNUHelp1", "MNUHelp", "MNU_recalc",
                                  "Menu_SetLanguageTexts"};
    std::map<std::string, bool> before;
    for (const char* name : locked)
        before[name] = entry(name)->isEnabled();
    entry("MNUView")->trigger();
    Welcome* welcome = app->welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(welcome->isVisible());
    for (const char* name : locked)
        EXPECT_FALSE(entry(name)->isEnabled()) << name;
    // The window waits for a choice, with the ordinary pointer over its buttons.
    EXPECT_NE(welcome->cursor().shape(), Qt::WaitCursor);
    welcome->findChild<QPushButton*>(QStringLiteral("PrecentationMode_1"))->click();
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(app->settings().Precentation_Mode_G, 1);
    for (const char* name : locked)
        EXPECT_EQ(entry(name)->isEnabled(), before[name]) << name;
    for (const char* name : {"mnuFile", "MNULoc", "MNUBuilding", "MNUData", "MNUHelp", "MNUEDit_m15"})
        EXPECT_TRUE(entry(name)->isEnabled()) << name;
    EXPECT_NE(main().cursor().shape(), Qt::WaitCursor);
}

// With its option ticked the welcome window applies the stored view without asking, also the energy
// supply's, which none of its buttons gives: the results window keeps that view and the menus work.
TEST_F(MainWindowTree, TheWelcomeWindowKeepsAStoredViewNoneOfItsButtonsGives)
{
    app->settings().Precentation_Mode_Select = 1;
    app->settings().Precentation_Mode_G = 6;
    main().show();
    entry("MNUView")->trigger();
    Welcome* welcome = app->welcomeWindow();
    EXPECT_TRUE(welcome == nullptr || !welcome->isVisible());
    EXPECT_EQ(app->settings().Precentation_Mode_G, 6);
    EXPECT_EQ(app->settings().Precentation_Mode_Select, 1);
    for (const char* name : {"mnuFile", "MNULoc", "MNUBuilding", "MNUData", "MNUHelp"})
        EXPECT_TRUE(entry(name)->isEnabled()) << name;
}

TEST_F(MainWindowTree, AnEntryOfTheMenuBarThatComesLaterSaysSoUnderTheMouse)
{
    main().resize(1366, 740);
    main().show();
    main().MDIForm_Activate();
    // "Totalanalys" has its window now; an entry of the bar that still comes later is made for the test.
    EXPECT_FALSE(menuEntryComesLater(entry("MNU_Total")));
    QAction* total = main().menuBar()->addAction(QStringLiteral("Later"));
    total->setProperty("kr7Later", true);
    markLaterEntries(main(), texts().Strings(MenuComesLaterText));
    ASSERT_TRUE(menuEntryComesLater(total));
    ASSERT_TRUE(total->isVisible());
    QMenuBar* bar = main().menuBar();
    const QPoint at = bar->actionGeometry(total).center();
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), texts().Strings(MenuComesLaterText));
    QToolTip::hideText();
}

TEST_F(MainWindowTree, TheEntriesOfTheOtherWindowsAreTheTreesOwn)
{
    // The windows that put their entries in take the tree's entries where the tree has them.
    for (const char* name : {"MNUMonthLimit", "MNUEdit_percalc", "MNUQtvv", "MNUBuilding_user", "MNUEdit_sun",
                             "MNUEdit_sunDelete"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(main().menuBar()->findChildren<QAction*>(QString::fromLatin1(name)).size(), 1);
        EXPECT_FALSE(menuEntryComesLater(entry(name)));
    }
    EXPECT_EQ(entry("MNUQtvv")->text(), texts().Strings(79));
    EXPECT_TRUE(main().findChild<QMenu*>(QStringLiteral("MNUBuilding"))->actions().contains(entry("MNUQtvv")));
    EXPECT_TRUE(main().findChild<QMenu*>(QStringLiteral("MNULoc"))->actions().contains(entry("MNUEdit_sun")));
}

TEST_F(MainWindowTree, ActivationShowsTheExtraEntriesOnlyWithAllMenus)
{
    const char* extra[] = {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "Climate_1", "MNUEKOHead",
                           "MNU_buildingadministation", "MNUBuilding_m0", "mnusc11", "MNU_INdoortemp_2"};
    main().MDIForm_Activate();
    for (const char* name : extra)
        EXPECT_FALSE(entry(name)->isVisible()) << name;
    entry("MNU_ShowAllMenu")->trigger();
    EXPECT_TRUE(entry("MNU_ShowAllMenu")->isChecked());
    for (const char* name : extra)
        EXPECT_TRUE(entry(name)->isVisible()) << name;
    // Shown by another window, hidden again at the next activation once the switch is off.
    entry("MNU_ShowAllMenu")->trigger();
    entry("MNUOptionB")->setVisible(true);
    main().MDIForm_Activate();
    EXPECT_FALSE(entry("MNUOptionB")->isVisible());

    // Captions that the activation takes from the language texts; a climate without detailed data
    // hides its month entries.
    EXPECT_EQ(entry("MNUFile_new1")->text(), texts().Strings(5222));
    EXPECT_EQ(entry("MNUDispFast")->text(), texts().Strings(5243));
    EXPECT_FALSE(entry("mnuMonthValues")->isVisible());
    main().flags.DetailedClimateLoaded = 1;
    main().MDIForm_Activate();
    EXPECT_TRUE(entry("mnuMonthValues")->isVisible());
    EXPECT_TRUE(entry("MNU_TESTNEW")->isVisible());
}

TEST_F(MainWindowTree, AMissingMenuTextGetsItsDefaultAndTheLanguageFileWins)
{
    Language& language = app->settings().Language();
    language.setStrings(5222, QStringLiteral("<5222>"));
    language.setStrings(5223, QStringLiteral("Villa"));
    main().MDIForm_Activate();
    EXPECT_EQ(entry("MNUFile_new1")->text(), QStringLiteral("Kontor"));
    EXPECT_EQ(entry("MNUFile_new2")->text(), QStringLiteral("Villa"));
}

TEST_F(MainWindowTree, LockGivesBackEveryMenusOwnState)
{
    entry("MNULoc")->setEnabled(false);
    main().LOCKME();
    for (const char* name : {"mnuFile", "MNUBuilding", "MNUHelp", "MNULoc"})
        EXPECT_FALSE(entry(name)->isEnabled()) << name;
    main().UNLOCKME();
    EXPECT_TRUE(entry("mnuFile")->isEnabled());
    EXPECT_TRUE(entry("MNUBuilding")->isEnabled());
    EXPECT_FALSE(entry("MNULoc")->isEnabled());
}

TEST_F(MainWindowTree, DiagramKindsAndTheEnergyEntry)
{
    struct Case { const char* name; std::int16_t kind; bool energy; };
    for (const Case& c : {Case{"MNUDiagramtyp_Klimat_Temp", 0, true}, Case{"MNUDiagramtyp_Effekt", 1, false},
                          Case{"MNUDiagramtyp_Indoor_Temp", -2, false}, Case{"MNUDiagramtyp_Sens", 3, false}}) {
        SCOPED_TRACE(c.name);
        entry(c.name)->trigger();
        EXPECT_EQ(app->uiState().DiagramKind, c.kind);
        EXPECT_EQ(entry("MNUHelp_ShowEnergy")->isVisible(), c.energy);
    }
}

TEST_F(MainWindowTree, SmallEntriesTellTheirMessages)
{
    main().flags.ShowAllMenus = 1;
    main().MDIForm_Activate();
    struct Case { const char* name; int text; };
    for (const Case& c : {Case{"Climate_1", 8202}, Case{"Climate_2", 8203}}) {
        prompt.clear();
        entry(c.name)->trigger();
        ASSERT_EQ(prompt.messages().size(), 1u) << c.name;
        EXPECT_EQ(prompt.messages().front(), texts().Strings(c.text));
    }
    // The program's own Swedish wording.
    kr7::testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    EXPECT_EQ(swedish.texts().Strings(8202), QStringLiteral("Det finns för denna ort detaljerad information om fördelingen över året"));
    EXPECT_EQ(swedish.texts().Strings(8203), QStringLiteral("Det finns för denna ort detaljerad information om fukt"));
    // The sensitivity analysis has no window: a click says that it is not built.
    EXPECT_TRUE(entry("MNUData_sens")->isVisible());
    EXPECT_TRUE(entry("MNUData_sens")->isEnabled());
    prompt.clear();
    entry("MNUData_sens")->trigger();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages().front(), QStringLiteral("Not implemented jet"));
    // The manual that is not beside the program is named as missing.
    prompt.clear();
    entry("MNUManual")->trigger();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_TRUE(prompt.messages().front().startsWith(texts().Strings(239)));
}

TEST_F(MainWindowTree, AResizeIsNoChangeOfTheProject)
{
    entry("MNUFile_new1")->trigger();
    QString path = QDir(root.path()).filePath(QStringLiteral("a.kr7"));
    prompt.file(path);
    entry("MNUFile_save")->trigger();
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    main().showNormal();
    main().resize(800, 600);
    main().resize(1200, 700);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
}

TEST_F(MainWindowTree, RecalculationLeavesTheProjectUnchanged)
{
    const double stamp = app->activeProject().ChangeStamp;
    entry("MNU_recalc")->trigger();
    entry("MNU_emerge")->trigger();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Refresh"));
}

// The results menu's "store values" entry is enabled and does nothing: no window, no message, the
// project and its result as they were.
TEST_F(MainWindowTree, TheStoreValuesEntryIsEnabledAndDoesNothing)
{
    QAction* store = entry("MNURes_lava");
    ASSERT_NE(store, nullptr);
    main().MDIForm_Activate();
    EXPECT_TRUE(store->isEnabled());
    EXPECT_FALSE(menuEntryComesLater(store));
    EXPECT_NE(store->toolTip(), texts().Strings(MenuComesLaterText));
    const double stamp = app->activeProject().ChangeStamp;
    const QString tag = app->activeProject().BackupTag;
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    prompt.clear();
    store->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->activeProject().BackupTag, tag);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(!w->isVisible() || shown.contains(w)) << w->objectName().toStdString();
}

TEST_F(MainWindowTree, AProjectFromATypeBuildingsFileIsSavedOnlyUnderANameTheUserGives)
{
    // The type building's file: an office saved once.
    const QString typeFile = QDir(root.path()).filePath(QStringLiteral("Typkontor.kr7"));
    entry("MNUFile_new1")->trigger();
    prompt.file(typeFile);
    entry("MNUFile_save_as")->trigger();
    ASSERT_TRUE(QFile::exists(typeFile));

    main().File1N = QStringLiteral("Kontor");
    main().File1F = typeFile;
    entry("MNUFile_new1")->trigger();
    EXPECT_EQ(app->activeProject().ProjectName, texts().Strings(5259));
    EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
    // Counts as changed until it is saved.
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

    // Save asks for a name instead of writing "Nytt kontor" into the current folder.
    const QString bare = QDir::current().filePath(texts().Strings(5259));
    prompt.clear();
    prompt.file(std::nullopt);
    entry("MNUFile_save")->trigger();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().kind, ScriptedPrompt::Kind::Save);
    EXPECT_FALSE(QFile::exists(bare));
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

    const QString mine = QDir(root.path()).filePath(QStringLiteral("Mitt.kr7"));
    prompt.file(mine);
    entry("MNUFile_save")->trigger();
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
}

TEST_F(MainWindowTree, ExitWithAnUnchangedProjectAsksNothingAndRemovesTheRunMarker)
{
    // The marker a start of this program makes.
    ProgramBackup_Class started(app->projectFile().dataFolder);
    started.StartProgram();
    const QString marker = started.markerPath();
    ASSERT_TRUE(QFile::exists(marker));
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    main().show();
    prompt.clear();
    entry("MNUEdit_exit")->trigger();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(app->endRequested());
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(MainWindowTree, AnExitWhoseSaveFailsSaysSoAndAsksAgain)
{
    entry("MNUFile_new1")->trigger();
    app->project().kr.Lv_PersonVärmeValue = 70.0f;
    app->mainModule().StampProjectChange();
    main().show();
    prompt.clear();
    // Yes, a name in a folder that does not exist: the writer says why, the question comes again.
    const QString nowhere = QDir(root.path()).filePath(QStringLiteral("saknas/ingen.kr7"));
    prompt.answer(Answer::Yes).file(nowhere).answer(Answer::Cancel);
    entry("MNUEdit_exit")->trigger();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_GE(prompt.messages().size(), 3u);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(app->endRequested());
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 70.0f);
}

#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QScreen>

TEST_F(MainWindowTree, FitsTheScreenAndItsMenuBarSpeaksTheLanguage)
{
    main().showNormal();
    main().resize(1366, 768);
    QApplication::processEvents();
    EXPECT_LE(main().minimumSizeHint().width(), 1366);
    // The menu bar's own texts come from the language files (the entries keep their design captions
    // where they have no text number).
    QStringList bar;
    for (QAction* a : main().menuBar()->actions())
        if (a->isVisible() && a->property("Tag").isValid())
            bar << a->text();
    for (const QString& caption : bar)
        EXPECT_FALSE(caption.startsWith(QLatin1Char('<'))) << caption.toStdString();
    kr7::testing::SaveScreenshot(main(), QStringLiteral("Grunden"));
    // Each drop-down as it opens.
    for (QAction* a : main().menuBar()->actions()) {
        if (!a->menu() || !a->isVisible())
            continue;
        a->menu()->popup(main().mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        EXPECT_LE(a->menu()->sizeHint().height(), 768) << a->objectName().toStdString();
        kr7::testing::SaveScreenshot(*a->menu(), QStringLiteral("Grunden_") + a->objectName());
        a->menu()->hide();
    }
}
