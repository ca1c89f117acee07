// Undo under a window manager, from the entries a user takes: the first change after a project was
// opened is undone, and while an input window holds the main menus grey, Undo is grey with them.
#include "app/heat_pump_fixture.h"
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "input/internal_gains/user.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "core/ui/active_project.h"
#include "engine/driver/run_tables.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace kr7 {
namespace {

// The office saved with a heat pump into the user's projects folder, the program ended, started again
// and the project opened by the start menu's "last saved"; then the first change: Undo takes it back.
TEST(UndoOnX, TheFirstChangeAfterStartLastSavedIsUndone)
{
    QTemporaryDir root;
    testing::ScriptedPrompt prompt;
    const QString folder = testing::FreshUserOnStartMenuInstallation(root.path(), prompt);
    ASSERT_FALSE(folder.isEmpty());
    const QString path = QDir(folder).filePath(QStringLiteral("Kontor Kiruna.kr7"));
    float lighting = 0;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        std::unique_ptr<Application> app =
            testing::StartFromTheMenu(root.path(), prompt, run == 1 ? QStringLiteral("TextIn_0") : QStringLiteral("TextIn_3"));
        ASSERT_NE(app, nullptr);
        app->mainWindow().showMaximized();
        testing::Settle();
        if (run == 1) {
            // The heat pump before the district heating, calculated, then saved.
            ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, 60), 1);
            app->mainModule().StampProjectChange();
            menuItem(app->mainWindow(), QStringLiteral("MNU_recalc"))->trigger();
            prompt.file(path);
            menuItem(app->mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
            ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
        } else {
            ASSERT_EQ(QFileInfo(app->activeProject().Ps_AktuelProjectFile).canonicalFilePath(),
                      QFileInfo(path).canonicalFilePath())
                << prompt.messages().join(u'|').toStdString();
        }
        lighting = app->resultSets().CalcResult.LightPart()->Ene(0);
        ASSERT_GT(lighting, 0);
        // The user takes more than the few seconds in which a calculation writes no backup of its own.
        testing::Settle(3500);
        testing::RaiseTheLighting(*app, prompt, 5);
        ASSERT_GT(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
        prompt.answer(Answer::Yes);  // the undo question
        menuItem(app->mainWindow(), QStringLiteral("MnuBackUp_1"))->trigger();
        EXPECT_FALSE(prompt.showed(app->settings().Language().Strings(9714))) << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
        // Saved, so that the next run opens it unchanged.
        prompt.clear();
        menuItem(app->mainWindow(), QStringLiteral("MNUFile_save"))->trigger();
        prompt.clear();
        // File > Exit: the program ends as it should, and the next start is no resume of an interrupted run.
        menuItem(app->mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
        EXPECT_TRUE(app->endRequested()) << prompt.messages().join(u'|').toStdString();
        app->removeRunMarker();
        app.reset();
    }
    testing::RemoveSettingsFile();
}

// The office with its heat pump saved into the user's projects folder; then, each in a run of its own
// on the same installation (settings, recent list and run backups kept), the project opened by one of
// the ways a user has, and the first change after the open: Undo takes it back, whichever way it was
// opened. The open of a file chosen in the file window activates the project, whose calculation writes
// the opened project's first backup; the recent project of the File menu and the file the program was
// started with are read within seconds of the calculation before them, whose backup is of another project.
TEST(UndoOnX, TheFirstChangeAfterEveryWayOfOpeningIsUndone)
{
    QTemporaryDir root;
    testing::ScriptedPrompt prompt;
    const QString folder = testing::FreshUserOnStartMenuInstallation(root.path(), prompt);
    ASSERT_FALSE(folder.isEmpty());
    const QString path = QDir(folder).filePath(QStringLiteral("Kontor Kiruna värmepump.kr7"));
    QFile::remove(path);
    {
        std::unique_ptr<Application> app = testing::StartFromTheMenu(root.path(), prompt, QStringLiteral("TextIn_0"));
        ASSERT_NE(app, nullptr);
        app->mainWindow().showMaximized();
        testing::Settle();
        ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, 60), 1);
        app->mainModule().StampProjectChange();
        menuItem(app->mainWindow(), QStringLiteral("MNU_recalc"))->trigger();
        prompt.file(path);
        menuItem(app->mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
        ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
        menuItem(app->mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
        ASSERT_TRUE(app->endRequested()) << prompt.messages().join(u'|').toStdString();
        app->removeRunMarker();
    }
    struct Road {
        const char* what;
        const char* startEntry;  // the start menu's entry, or none: the program started with the file
        const char* fileEntry;   // then this entry of the main window's menus, or none
        bool chosenInTheFileWindow;
    };
    for (const Road road : {Road{"start menu, open project", "TextIn_4", nullptr, true},
                            Road{"start menu, office; File > Open", "TextIn_0", "MNUFile_load", true},
                            Road{"start menu, office; File > the recent project", "TextIn_0", "MNUFile_last_1", false},
                            Road{"start menu, last saved", "TextIn_3", nullptr, false},
                            Road{"the program started with the project's file", nullptr, nullptr, false}}) {
        SCOPED_TRACE(road.what);
        prompt.clear();
        if (road.chosenInTheFileWindow && !road.fileEntry)
            prompt.file(path);
        std::unique_ptr<Application> app = road.startEntry
            ? testing::StartFromTheMenu(root.path(), prompt, QString::fromLatin1(road.startEntry))
            : testing::StartFromTheMenu(root.path(), prompt, QString(), path);
        ASSERT_NE(app, nullptr);
        app->mainWindow().showMaximized();
        testing::Settle();
        if (road.fileEntry) {
            QAction* entry = menuItem(app->mainWindow(), QString::fromLatin1(road.fileEntry));
            ASSERT_NE(entry, nullptr);
            if (app->activeProject().hasUnsavedChanges())
                prompt.answer(Answer::No);
            if (road.chosenInTheFileWindow)
                prompt.file(path);
            entry->trigger();
        }
        ASSERT_EQ(QFileInfo(app->activeProject().Ps_AktuelProjectFile).canonicalFilePath(),
                  QFileInfo(path).canonicalFilePath())
            << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.unused(), 0u) << prompt.messages().join(u'|').toStdString();
        const float lighting = app->resultSets().CalcResult.LightPart()->Ene(0);
        ASSERT_GT(lighting, 0);
        // The user takes more than the few seconds in which a calculation writes no backup of its own.
        testing::Settle(3500);
        testing::RaiseTheLighting(*app, prompt, 5);
        ASSERT_GT(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
        prompt.answer(Answer::Yes);  // the undo question
        menuItem(app->mainWindow(), QStringLiteral("MnuBackUp_1"))->trigger();
        EXPECT_FALSE(prompt.showed(app->settings().Language().Strings(9714))) << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
        // The project is what its file holds again: the program ends without a question.
        prompt.clear();
        menuItem(app->mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
        EXPECT_TRUE(app->endRequested()) << prompt.messages().join(u'|').toStdString();
        app->removeRunMarker();
    }
    QFile::remove(path);
    testing::RemoveSettingsFile();
}

// While the internal-gains window is open the main window's menus are grey, Undo among them; after its
// OK they are usable again.
TEST(UndoOnX, UndoIsGreyWhileAnInputWindowIsOpen)
{
    QStandardPaths::setTestModeEnabled(true);
    testing::RemoveSettingsFile();
    QTemporaryDir root;
    testing::ScriptedPrompt prompt;
    const QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
    ASSERT_TRUE(testing::PrepareStartMenuFolder(root.path(), registry, prompt));
    std::unique_ptr<Application> app = testing::StartFromTheMenu(root.path(), prompt, QStringLiteral("TextIn_0"));
    app->mainWindow().showMaximized();
    app->runKeep().Pv_LastCalcTime = 0;
    testing::RaiseTheLighting(*app, prompt, 5);
    app->runKeep().Pv_LastCalcTime = 0;
    testing::RaiseTheLighting(*app, prompt, 5);
    app->mainWindow().MDIForm_Activate();
    QAction* undo = menuItem(app->mainWindow(), QStringLiteral("MnuBackUp_1"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isVisible());
    EXPECT_TRUE(undo->isEnabled());
    menuItem(app->mainWindow(), QStringLiteral("MNUBuilding_user"))->trigger();
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    testing::Settle();
    QAction* building = menuItem(app->mainWindow(), QStringLiteral("MNUBuilding"));
    ASSERT_NE(building, nullptr);
    ASSERT_FALSE(building->isEnabled()) << "the input window leaves the main menus usable";
    EXPECT_FALSE(undo->isEnabled()) << "Undo stays usable while the input window is open";
    testing::SaveScreen(QStringLiteral("undo_grey"));
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    testing::Settle();
    app->mainWindow().MDIForm_Activate();
    EXPECT_TRUE(building->isEnabled());
    EXPECT_TRUE(undo->isEnabled());
    app.reset();
    testing::RemoveSettingsFile();
}


// The program's own boxes, as the user meets them.
struct UndoTitleOnX : testing::WiredProgram {
    Prompt& programPrompt() override { return boxes; }
    void SetUp() override
    {
        WiredProgram::SetUp();
        boxes.setParent(&app->mainWindow());
    }
    QtPrompt boxes;

    // The time a change stamp (yymmddhhnnss) names, as the undo question writes it.
    static QString madeAt(double stamp)
    {
        return QDateTime(QDate(2000 + int(stamp / 1e10), int(std::fmod(stamp / 1e8, 100)), int(std::fmod(stamp / 1e6, 100))),
                         QTime(int(std::fmod(stamp / 1e4, 100)), int(std::fmod(stamp / 1e2, 100)), int(std::fmod(stamp, 100))))
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // A click on the menu bar's title "Undo"; when a box comes in front with the keyboard, `act` is done
    // to it. The text of the box, and whether No was its default button; empty when none came.
    struct Seen {
        QString text;
        bool noIsDefault = false;
    };
    Seen clickTheUndoTitle(const std::function<void(QMessageBox*)>& act)
    {
        Seen seen;
        QMenuBar* bar = app->mainWindow().menuBar();
        QAction* undo = menuItem(app->mainWindow(), QStringLiteral("MnuBackUp_1"));
        EXPECT_TRUE(undo && undo->isVisible() && undo->isEnabled());
        if (!undo)
            return seen;
        const QRect title = bar->actionGeometry(undo);
        EXPECT_TRUE(title.isValid());
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            EXPECT_TRUE(testing::WaitFor([&] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && QApplication::activeWindow() == box && QGuiApplication::focusWindow();
            }, 10000));
            if (!box)
                return;
            testing::Settle(200);
            seen.text = box->text();
            seen.noIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::No);
            act(box);
            testing::Settle(200);
            if (box->isVisible())
                box->done(QMessageBox::No);
        });
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
        testing::WaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
        testing::Settle();
        return seen;
    }
};

// A change of the building, calculated, then a click on the menu bar's title "Undo", made while running
// along the titles to read them: the program asks before it takes the change back, in both languages.
// Return, pressed by habit, answers No: the change stays and the project is still to be saved; Undo is
// still there. Yes takes the change back.
TEST_F(UndoTitleOnX, AClickOnTheUndoTitleAsksFirstAndReturnKeepsTheChange)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(testing::ShowInLanguage(*app, language));
        app->activeProject().SavedStamp = app->activeProject().ChangeStamp;
        choose("MNUFile_new1");
        // The office calculated long after the last calculation: its state is kept as a backup.
        app->runKeep().Pv_LastCalcTime = 0;
        choose("MNU_recalc");
        const float heat = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        // The change, a leakier frame, calculated after a while, as an input window's OK does.
        app->runKeep().Pv_LastCalcTime = 0;
        app->project().building.Kr_Leaking += 0.5f;
        app->mainModule().StampProjectChange();
        choose("MNU_recalc");
        const float raised = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        ASSERT_GT(raised, heat);
        app->mainWindow().MDIForm_Activate();
        const QString question = app->settings().Language().Strings(5111).arg(madeAt(app->activeProject().ChangeStamp));

        const Seen stray = clickTheUndoTitle([](QMessageBox*) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); });
        EXPECT_EQ(stray.text.toStdString(), question.toStdString());
        EXPECT_TRUE(stray.noIsDefault);
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), raised) << "the stray click undid the change";
        EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
        testing::SaveScreen(QStringLiteral("undo_title_asked_%1").arg(QString::fromLatin1(language).left(2)));

        const Seen meant = clickTheUndoTitle([](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); });
        EXPECT_EQ(meant.text.toStdString(), question.toStdString());
        EXPECT_FLOAT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heat);
        EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &app->mainWindow(); }, 5000));
    }
}

}  // namespace
}  // namespace kr7
