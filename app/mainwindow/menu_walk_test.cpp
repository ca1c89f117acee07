// A new user's walk through the main window: the program starts as it does on the desktop (start
// project, first calculation), and every entry the menu bar shows is chosen in turn, in Swedish and in
// English. Each one opens its window, asks or tells something, or does what it says; nothing crashes.
#include "app/application.h"
#include "app/grunden.h"
#include "app/mainwindow/menu_tree.h"
#include "app/startup/present.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/ui/form_translation.h"
#include "model/totalanalysis/total_analys.h"
#include "project/services/project_sections.h"
#include "results/window/res.h"
#include "core/ui/typing_test_support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>

#include <utility>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// Answers every question as a user who looks and leaves: Cancel where it can, else No, else OK; no text
// typed, no file chosen. Every text shown is kept.
class LookingUser : public Prompt {
public:
    QStringList shown;
    std::optional<QString> nextFile;  // the file chosen in the next file window, once
    std::optional<Answer> nextAnswer; // the answer to the next question, once

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon, const QString&) override
    {
        shown << text;
        if (buttons != Buttons::Ok && nextAnswer)
            return *std::exchange(nextAnswer, std::nullopt);
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
        case Buttons::RetryCancel: return Answer::Cancel;
        case Buttons::YesNo: return Answer::No;
        case Buttons::AbortRetryIgnore: return Answer::Ignore;
        }
        return Answer::Cancel;
    }
    std::optional<QString> askText(const QString& text, const QString&, const QString&) override
    {
        shown << text;
        return std::nullopt;
    }
    std::optional<QString> chooseFile(bool, const FileChoice& choice) override
    {
        shown << choice.title;
        return std::exchange(nextFile, std::nullopt);
    }
    int chooseButton(const QString& text, const QStringList&, Icon, const QString&, int) override
    {
        shown << text;
        return 1;
    }
};

struct MainMenuWalk : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    LookingUser user;
    std::unique_ptr<Application> app;

    static void clearUserFolders()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    }
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        clearUserFolders();
        ASSERT_TRUE(kr7::testing::copyShippedData(
            data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
                   QStringLiteral("Climate/InfoFiles"), QStringLiteral("People_Descript"),
                   QStringLiteral("Window_Descript"), QStringLiteral("Authority_Descript"),
                   QStringLiteral("Material_Descript"), QStringLiteral("TypeBuildings"),
                   QStringLiteral("Manual"), QStringLiteral("Reports"), QStringLiteral("Scenario")}));
        // The type buildings of the start menu and of the File menu's new-project entries.
        ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini")),
                                QDir(data).filePath(QStringLiteral("KR7start.ini"))));
        StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
        setup.startSequence = true;
        app = std::make_unique<Application>(root.path(), &user, setup);
        ASSERT_TRUE(app->start()) << user.shown.join(QLatin1Char('|')).toStdString();
    }
    void TearDown() override
    {
        app.reset();
        clearUserFolders();
    }
    Grunden& main() { return app->mainWindow(); }
};

// The entries the user can reach: shown, in shown and enabled menus, no separator and no submenu.
void collect(const QList<QAction*>& actions, QList<QAction*>& out)
{
    for (QAction* a : actions) {
        if (!a->isVisible() || (a->menu() && !a->isEnabled()))
            continue;
        if (QMenu* m = a->menu()) {
            collect(m->actions(), out);
            continue;
        }
        if (a->isSeparator() && a->objectName() != QLatin1String("lo"))
            continue;
        out << a;
    }
}

// What is on the screen besides the main window: its MDI children and the other top-level windows.
// Closes every modal window that opens while `closer` runs (every 10 ms), noting its name in `modal`.
void closeModalWindows(QTimer& closer, QStringList& modal)
{
    QObject::connect(&closer, &QTimer::timeout, [&modal] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal << w->objectName();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    });
    closer.start(10);
}

std::set<QWidget*> windowsShown(Grunden& main)
{
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &main && !qobject_cast<QMenu*>(w) && w->objectName() != QLatin1String("qtooltip_label"))
            out.insert(w);
    for (QMdiSubWindow* s : main.mdiArea()->subWindowList())
        if (s->isVisible())
            out.insert(s);
    // The welcome window covers the work area as a child of its own.
    for (QWidget* w : main.mdiArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->objectName() == QLatin1String("Welcome"))
            out.insert(w);
    return out;
}

}  // namespace


TEST_F(MainMenuWalk, EveryEntryOfTheMenuBarOpensItsWindowOrSaysWhatItDoes)
{
    // Entries whose work shows no window and no text: what each does instead, checked below or by the
    // tests of its own window.
    const std::map<QString, const char*> quiet = {
        {QStringLiteral("MNUFile_new1"), "a new office project"},
        {QStringLiteral("MNUFile_new2"), "a new dwelling project"},
        {QStringLiteral("MNUFile_new3"), "a new school project"},
        {QStringLiteral("mnuStandardPrint"), "prints the stored choice without its window"},
        {QStringLiteral("MNUEdit_clear"), "acts on the active box of the current window"},
        {QStringLiteral("MNUEdit_cut"), "acts on the active box of the current window"},
        {QStringLiteral("MNUEdit_copy"), "acts on the active box of the current window"},
        {QStringLiteral("MNUEdit_paste"), "acts on the active box of the current window"},
        {QStringLiteral("MNU_emerge"), "unlocks the menus and calculates twice"},
        {QStringLiteral("MNU_ex"), "writes the debug dump into the work folder"},
        {QStringLiteral("MNURes_lava"), "has no effect"},
    };
    // Started outside the program: the system's calculator (tested with a starter of the test's own).
    const std::set<QString> outside = {QStringLiteral("MNUCalc")};
    const std::set<QString> switches = {QStringLiteral("MNUShowHelpTable"), QStringLiteral("MNUShowHelpGraph"),
                                        QStringLiteral("MNUHelp_ShowResInSiff"), QStringLiteral("MNU_ShowAllMenu")};
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), user);
        const Texts& texts = app->settings().Language();
        if (QString::fromLatin1(language) == QLatin1String("ENGLISH")) {
            // The second walk goes through a project the user opened from its file.
            const QString file = QDir(data).filePath(QStringLiteral("TypeBuildings/Kontor [English].kr7"));
            user.nextFile = file;
            user.nextAnswer = Answer::No;  // the changes of the walk are not kept
            menuItem(main(), QStringLiteral("MNUFile_load"))->trigger();
            ASSERT_EQ(QDir::cleanPath(app->activeProject().Ps_AktuelProjectFile), QDir::cleanPath(file))
                << user.shown.join(QLatin1Char('|')).toStdString();
        }
        // Every entry shown, as the user gets it from the Help menu.
        if (!main().flags.ShowAllMenus)
            menuItem(main(), QStringLiteral("MNU_ShowAllMenu"))->trigger();
        ASSERT_EQ(main().flags.ShowAllMenus, 1);
        main().MDIForm_Activate();
        QList<QAction*> entries;
        collect(main().menuBar()->actions(), entries);
        ASSERT_GT(entries.size(), 100);
        // The entries the main window shows at load are among them.
        QStringList names;
        for (QAction* a : entries)
            names << a->objectName();
        for (const char* shown : {"MNUExportSetting", "MNU_ImportExcel", "MNUEdit_sun", "MNU_ex", "MNU_exportfil"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(shown))) << shown;
        int walked = 0;
        for (QPointer<QAction> a : entries) {
            if (!a || a->objectName() == QLatin1String("MNUEdit_exit") || outside.count(a->objectName()))
                continue;
            const QString name = a->objectName();
            SCOPED_TRACE(name.toStdString());
            // An entry the user sees is never a dead end: it works, or it says it comes later.
            if (!a->isEnabled()) {
                EXPECT_TRUE(menuEntryComesLater(a)) << "disabled without saying why";
                EXPECT_EQ(a->toolTip(), texts.Strings(MenuComesLaterText));
                continue;
            }
            ++walked;
            const std::set<QWidget*> before = windowsShown(main());
            user.shown.clear();
            QStringList modal;
            QTimer closer;
            closeModalWindows(closer, modal);
            const bool wasChecked = a->isChecked();
            const QString projectName = app->activeProject().ProjectName;
            // The desktop of the quiet run starts nothing: what it is handed is what the entry did.
            auto& desktop = dynamic_cast<KeptDesktop&>(app->desktop());
            const qsizetype handedBefore = desktop.files.size() + desktop.addresses.size();
            a->trigger();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            closer.stop();
            const std::set<QWidget*> after = windowsShown(main());
            std::vector<QWidget*> opened;
            for (QWidget* w : after)
                if (!before.count(w))
                    opened.push_back(w);
            for (const QString& text : user.shown)
                EXPECT_FALSE(text.trimmed().isEmpty() || text.startsWith(QLatin1Char('<'))) << text.toStdString();
            if (a && switches.count(name)) {
                EXPECT_NE(a->isChecked(), wasChecked) << "the switch did not switch";
                a->trigger();
                EXPECT_EQ(a->isChecked(), wasChecked);
            } else if (name.startsWith(QLatin1String("MNUFile_new")) && user.shown.contains(texts.Strings(221))) {
                // Over a changed project the save question comes first; the user's Cancel keeps the project.
                EXPECT_EQ(app->activeProject().ProjectName, projectName);
            } else if (name.startsWith(QLatin1String("MNUFile_new"))) {
                // A new project from the type building, named after it and without a file of its own.
                const int type = name.right(1).toInt();
                EXPECT_EQ(app->activeProject().ProjectName, texts.Strings(type == 1 ? 5259 : type == 2 ? 5258 : 5260));
                EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
            } else if (name == QLatin1String("MNU_ex")) {
                EXPECT_TRUE(QFileInfo::exists(QDir(app->settings().environment().tempFolder).filePath(QStringLiteral("KR7_deb.TXT"))));
            } else if (name.startsWith(QLatin1String("MNUFile_last_")) && user.shown.isEmpty()) {
                // Asked nothing: the recent project is open again.
                EXPECT_FALSE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
            } else if (name == QLatin1String("MNUManual")) {
                // The manual of the language is handed to the desktop's viewer, whatever the machine has.
                ASSERT_EQ(desktop.files.size(), handedBefore + 1);
                EXPECT_EQ(desktop.files.back(), app->manualFile());
                EXPECT_TRUE(user.shown.isEmpty()) << user.shown.join(u'|').toStdString();
            } else if (!quiet.count(name)) {
                const bool handed = desktop.files.size() + desktop.addresses.size() > handedBefore;
                EXPECT_TRUE(!opened.empty() || !modal.isEmpty() || !user.shown.isEmpty() || handed)
                    << "no window opened and nothing was said";
            }
            for (QWidget* w : opened) {
                // The window speaks the chosen language: no text is still a bare number or a missing text.
                EXPECT_FALSE(w->windowTitle().startsWith(QLatin1Char('<'))) << w->objectName().toStdString();
                // A title bar shows no access-key marks of a text that is also a menu caption.
                EXPECT_FALSE(w->windowTitle().contains(QRegularExpression(QStringLiteral("&\\w"))))
                    << w->windowTitle().toStdString();
                if (w->objectName() == QLatin1String("Welcome")) {
                    // The welcome window keeps the menus locked until a presentation is chosen.
                    auto* choice = w->findChild<QPushButton*>(QStringLiteral("PrecentationMode_1"));
                    ASSERT_NE(choice, nullptr);
                    choice->click();
                    EXPECT_TRUE(menuItem(main(), QStringLiteral("mnuFile"))->isEnabled());
                } else {
                    w->close();
                }
            }
            QApplication::processEvents();
        }
        EXPECT_GT(walked, 100);
        // The walk ends where a user ends: the exit, answered Cancel to its save question, leaves the
        // program running with its project.
        bool ended = false;
        main().endProgram = [&ended] { ended = true; };
        user.shown.clear();
        menuItem(main(), QStringLiteral("MNUEdit_exit"))->trigger();
        QApplication::processEvents();
        if (!user.shown.isEmpty()) {
            EXPECT_FALSE(ended);
        }
    }
}


// Every box of every window the menu opens, typed full with a number too large to hold and left with Tab,
// as a user who slips on the keyboard: the box refuses it or reads it as 0, and the program goes on.
TEST_F(MainMenuWalk, EveryBoxOfTheWindowsTheMenuOpensTakesANumberTooLargeToHold)
{
    if (!main().flags.ShowAllMenus)
        menuItem(main(), QStringLiteral("MNU_ShowAllMenu"))->trigger();
    main().MDIForm_Activate();
    QList<QAction*> entries;
    collect(main().menuBar()->actions(), entries);
    // Entries that replace the project, end the program or start something outside it.
    const std::set<QString> skipped = {QStringLiteral("MNUEdit_exit"), QStringLiteral("MNUCalc"),
                                       QStringLiteral("MNUFile_load"), QStringLiteral("MNU_emerge")};
    QStringList raised;
    std::set<QWidget*> typedIn;
    int boxes = 0;
    auto typeInto = [&](QWidget* w, const QString& entry) {
        if (!typedIn.insert(w).second)
            return;
        for (QPointer<QLineEdit> box : w->findChildren<QLineEdit*>()) {
            if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            ++boxes;
            const QString where = entry + QLatin1Char('/') + w->objectName() + QLatin1Char('/') + box->objectName();
            try {
                kr7::testing::TypeInto(box, QStringLiteral("1e400"));
                // Leaving the box.
                if (box)
                    Q_EMIT box->editingFinished();
            } catch (const std::exception& e) {
                raised << where + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
        }
    };
    QString current;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            typeInto(w, current);
            if (QApplication::activeModalWidget() != w)
                return;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    });
    closer.start(10);
    for (QPointer<QAction> a : entries) {
        if (!a || !a->isEnabled() || skipped.count(a->objectName()))
            continue;
        current = a->objectName();
        const std::set<QWidget*> before = windowsShown(main());
        try {
            a->trigger();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        } catch (const std::exception& e) {
            raised << current + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        for (QWidget* w : windowsShown(main()))
            if (!before.count(w)) {
                typeInto(w, current);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                w->close();
            }
        QApplication::processEvents();
    }
    closer.stop();
    EXPECT_GT(boxes, 400);
    EXPECT_TRUE(raised.isEmpty()) << raised.join(QLatin1Char('\n')).toStdString();
}


// The launcher of the Help menu, button by button, as a user tries each one: it opens its window, says
// it is not implemented (and stays), or only closes; a button whose window is still to come says so.
TEST_F(MainMenuWalk, EveryButtonOfTheTestLauncherDoesWhatItSays)
{
    const Texts& texts = app->settings().Language();
    QAction* entry = menuItem(main(), QStringLiteral("MNU_TESTNEW"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QWidget* launcher = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TestFunctionForm") && w->isVisible())
            launcher = w;
    ASSERT_NE(launcher, nullptr);
    QStringList names;
    for (QPushButton* b : launcher->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QLatin1String("Meny_")))
            names << b->objectName();
    ASSERT_GE(names.size(), 34);
    // The automatic calculation takes the results window away: it goes last.
    names.removeAll(QStringLiteral("Meny_10"));
    names << QStringLiteral("Meny_10");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        entry->trigger();
        QApplication::processEvents();
        auto* button = launcher->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(launcher->isVisible());
        if (!button->isEnabled()) {
            EXPECT_EQ(button->toolTip(), texts.Strings(MenuComesLaterText));
            continue;
        }
        const std::set<QWidget*> before = windowsShown(main());
        user.shown.clear();
        QStringList modal;
        QTimer closer;
        closeModalWindows(closer, modal);
        button->click();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        closer.stop();
        std::vector<QWidget*> opened;
        for (QWidget* w : windowsShown(main()))
            if (!before.count(w) && w != launcher)
                opened.push_back(w);
        if (user.shown.contains(texts.Strings(8201))) {
            EXPECT_TRUE(launcher->isVisible()) << "the launcher stays after its not-implemented message";
        } else {
            EXPECT_FALSE(launcher->isVisible()) << "the launcher closes after its action";
        }
        for (QWidget* w : opened) {
            EXPECT_FALSE(w->windowTitle().startsWith(QLatin1Char('<'))) << w->objectName().toStdString();
            w->close();
        }
        launcher->close();
        QApplication::processEvents();
    }
}

// The start form that still stands over the main window (an offer of a newer edition keeps it up past
// the start) goes when the Building menu is opened.
TEST_F(MainMenuWalk, OpeningTheBuildingMenuTakesAwayTheStartForm)
{
    ASSERT_NE(app->startForm(), nullptr);
    app->startForm()->offerUpdate(QStringLiteral("KR7 2016:2:0"));
    QApplication::processEvents();
    ASSERT_NE(app->startForm(), nullptr);
    QAction* building = menuItem(main(), QStringLiteral("MNUBuilding"));
    ASSERT_NE(building, nullptr);
    ASSERT_NE(building->menu(), nullptr);
    emit building->menu()->aboutToShow();
    QApplication::processEvents();
    EXPECT_EQ(app->startForm(), nullptr);
}

// The launcher's automatic calculation puts the results window away and opens the watch folder
// maximised in its place; closing the watch folder brings the results window back.
TEST_F(MainMenuWalk, TheAutomaticCalculationTakesTheResultsWindowsPlace)
{
    QAction* entry = menuItem(main(), QStringLiteral("MNU_TESTNEW"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QApplication::processEvents();
    QWidget* launcher = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TestFunctionForm") && w->isVisible())
            launcher = w;
    ASSERT_NE(launcher, nullptr);
    auto* results = main().findChild<QMdiSubWindow*>(QStringLiteral("ResFrame"));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->isVisible());
    ASSERT_TRUE(app->resultsWindow().isVisible());
    auto* button = launcher->findChild<QPushButton*>(QStringLiteral("Meny_10"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    QApplication::processEvents();
    QWidget* watch = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AutoCalc") && w->isVisible())
            watch = w;
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(launcher->isVisible());
    EXPECT_FALSE(app->resultsWindow().isVisible()) << "the results window is put away";
    EXPECT_FALSE(results->isVisible()) << "the results window is put away";
    watch->close();
    QApplication::processEvents();
    EXPECT_TRUE(results->isVisible()) << "closing the watch folder brings the results window back";
}

// What the menu bar shows after the start and after a project is opened, without the extra menus:
// the entries hidden in the tree stay hidden unless a rule of the main window shows them, and the
// entries the load or the activation shows are there.
TEST_F(MainMenuWalk, TheMenuBarShowsWhatItsRulesShowAtStartAndAfterAProjectIsOpened)
{
    const char* const hidden[] = {"MNUPrinta", "MNUEdit_insert", "MNUEdit_delete", "MNU_Parameter",
                                  "MNUEdit_calc", "MNUEDit_mean", "MNUEdit_window", "MNUEdit_tabeller", "mnuRes",
                                  "MNUData_win", "MNUData_tabell", "MNUData_dim", "MNUHelp1", "MNU_recalc",
                                  "Menu_SetLanguageTexts", "MNUDefinitationEnergy", "MNUDefinitationEnergyHeat",
                                  "MNUFileExport_M", "MNUExportSetting_M",
                                  // hidden in the tree, and no rule shows them: their windows open otherwise
                                  "MNUUM", "MNUBuilding_kon_sel_graf", "MNUEkonomiF", "MNUUVALWALL", "MNU_tyngd",
                                  "MNUVisaDag", "MNUView",
                                  // the extra entries, shown only with all menus
                                  "mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "Climate_1", "MNUEKOHead",
                                  "MNU_buildingadministation", "MNU_INdoortemp_2"};
    const char* const shown[] = {"mnuFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15", "MNULoc", "MNUBuilding", "MNUData",
                                 "MNU_Total", "MNUHelp", "MNUExportSetting", "MNU_ImportExcel", "MNUEdit_sun", "MNU_ex",
                                 "MNU_exportfil", "MNUFile_save", "MNUPrint", "MNUHelp_aboat", "MNUVkv", "MNUTypeIndata",
                                 "MNU_FlowSun", "MNUDiagramtyp_Flow", "MNUEnergyBalance", "Värmebalans", "MNU_FlowProfil",
                                 "MNU_IndoorTempAverageShow", "MNUchg", "Mnudetal", "MNUData_sun", "MNUData_sens",
                                 "MNUbename", "MNU_OldSpecEn", "MNU_TESTNEW"};
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(main().flags.ShowAllMenus, 0);
        main().MDIForm_Activate();
        for (const char* name : hidden) {
            QAction* a = menuItem(main(), QString::fromUtf8(name));
            ASSERT_NE(a, nullptr) << name;
            EXPECT_FALSE(a->isVisible()) << name;
        }
        for (const char* name : shown) {
            QAction* a = menuItem(main(), QString::fromUtf8(name));
            ASSERT_NE(a, nullptr) << name;
            EXPECT_TRUE(a->isVisible()) << name;
        }
        // The Excel import is under development and the sensitivity entry internal.
        const Texts& texts = app->settings().Language();
        EXPECT_EQ(WithoutAccessMarks(menuItem(main(), QStringLiteral("MNU_ImportExcel"))->text()),
                  WithoutAccessMarks(texts.Strings(6238)));
        EXPECT_EQ(WithoutAccessMarks(menuItem(main(), QStringLiteral("MNUData_sens"))->text()),
                  WithoutAccessMarks(texts.Strings(6239)));
    };
    check("at the start");
    user.nextFile = QDir(data).filePath(QStringLiteral("TypeBuildings/Kontor [Svenska].kr7"));
    user.nextAnswer = Answer::No;
    menuItem(main(), QStringLiteral("MNUFile_load"))->trigger();
    ASSERT_FALSE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
    check("after a project is opened");
}

// Each menu, in each language with all menus shown, names its entries so that a user tells them apart:
// no two entries of one menu read alike, and an "&" that the caption means as a word ("EL & VÄRME") is
// shown as one, not taken for the access key of the blank after it.
TEST_F(MainMenuWalk, TheEntriesOfEachMenuReadApartAndShowTheirAmpersands)
{
    main().flags.ShowAllMenus = 1;
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), user);
        main().MDIForm_Activate();
        std::vector<QMenu*> menus;
        for (QAction* a : main().menuBar()->actions())
            if (a->menu())
                menus.push_back(a->menu());
        for (std::size_t i = 0; i < menus.size(); ++i) {
            std::map<QString, QString> seen;  // caption as shown -> entry
            for (QAction* a : menus[i]->actions()) {
                if (a->menu())
                    menus.push_back(a->menu());
                if (a->isSeparator() || !a->isVisible() || a->text().isEmpty() || a->property("DataText").toBool()
                    || a->objectName().startsWith(QLatin1String("MNUFile_last")))
                    continue;
                static const QRegularExpression markOnBlank(QStringLiteral("(^|[^&])(&&)*& "));
                EXPECT_FALSE(markOnBlank.match(a->text()).hasMatch()) << a->objectName().toStdString() << ": "
                                                                      << a->text().toStdString();
                const QString shown = WithoutAccessMarks(a->text()).trimmed();
                const auto [at, added] = seen.emplace(shown, a->objectName());
                EXPECT_TRUE(added) << menus[i]->title().toStdString() << ": " << at->second.toStdString() << " and "
                                   << a->objectName().toStdString() << " both read \"" << shown.toStdString() << "\"";
            }
        }
    }
    main().flags.ShowAllMenus = 0;
}

// A new project's total analysis names its sample measures in the program's language: the office, the
// dwelling and the school of the start menu's type buildings, in Swedish and in English.
TEST_F(MainMenuWalk, TheSampleMeasuresOfANewProjectAreNamedInTheProgramsLanguage)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), user);
        const Texts& texts = app->settings().Language();
        for (const char* entry : {"MNUFile_new1", "MNUFile_new2", "MNUFile_new3"}) {
            SCOPED_TRACE(entry);
            user.nextAnswer = Answer::No;  // nothing of the project before is kept
            menuItem(main(), QString::fromLatin1(entry))->trigger();
            const TotalAnalysClass& analysis = app->projectSections().GlobalTotalAnalys;
            ASSERT_GE(analysis.AntalÅtgärder, 5);
            for (int m = 1; m <= 5; ++m) {
                ASSERT_NE(analysis.Åtgärder.at(m), nullptr) << m;
                EXPECT_EQ(analysis.Åtgärder.at(m)->Namn, texts.Strings(SampleMeasureTexts + m - 1)) << m;
            }
        }
    }
}
