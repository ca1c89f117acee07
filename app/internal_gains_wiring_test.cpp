#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"

#include "core/testing/locale_numbers.h"
#include "input/internal_gains/extra_el.h"
#include "input/internal_gains/user.h"
#include "input/schedules/power_sche.h"

#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"

#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace kr7 {
namespace {

class InternalGainsWiring : public testing::WiredProgram {};

TEST_F(InternalGainsWiring, AnExtraElectricityUserRaisesTheCalculatedExtraElectricity)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_Extrael"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const float before = app->resultSets().CalcResult.ExtraEl()->Ene(0);
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNU_Extrael");
    ExtraElWindow& w = app->extraElectricity();
    ASSERT_TRUE(w.isVisible());
    w.findChild<QLineEdit*>(QStringLiteral("Text4_0"))->setText(QStringLiteral("6"));  // 6 kW all year
    w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(app->project().kr.Kr_ExtraEl(0).Effekt, 6);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // 6 kW for 8760 hours over the floor area, Wh/m².
    const float area = app->project().building.Kr_Totalyta;
    EXPECT_NEAR(app->resultSets().CalcResult.ExtraEl()->Ene(0) - before, 6000.0f * 8760.0f / area, 1.0f);

    // Cancel leaves the list; OK without a change stamps nothing.
    choose("MNU_Extrael");
    w.findChild<QLineEdit*>(QStringLiteral("Text4_0"))->setText(QStringLiteral("9"));
    w.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_FLOAT_EQ(app->project().kr.Kr_ExtraEl(0).Data_1, 6);
    const double stamped = app->activeProject().ChangeStamp;
    choose("MNU_Extrael");
    w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamped);
}

TEST_F(InternalGainsWiring, EditDeleteRemovesTheActiveExtraElectricityUser)
{
    choose("MNUFile_new1");
    choose("MNU_Extrael");
    ExtraElWindow& w = app->extraElectricity();
    const int users = w.workingList().Krt_Antal_ExtraEl;
    ASSERT_GT(users, 0);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w.findChild<QLineEdit*>(QStringLiteral("Text1_0")), &in);
    choose("MNUEdit_delete");
    EXPECT_EQ(w.workingList().Krt_Antal_ExtraEl, users - 1);
    w.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
}

TEST_F(InternalGainsWiring, ALightingLoadChangesTheNextCalculationAndAnUnchangedOkStampsNothing)
{
    choose("MNUFile_new1");
    const float lighting = app->resultSets().CalcResult.LightPart()->Ene(0);
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    EXPECT_FALSE(gains.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    choose("MNUBuilding_user");
    QLineEdit* box = gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"));
    const float shown = float(kr7::testing::ShownNumber(box->text()));
    box->setText(QString::number(shown + 10));
    for (int i = 0; i < 4; ++i)
        prompt.answer(Answer::Yes);  // lighting questions, when the building's lighting varies over the year
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    EXPECT_FALSE(gains.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_GT(app->resultSets().CalcResult.LightPart()->Ene(0), lighting);
}

TEST_F(InternalGainsWiring, OkCalculatesAndTheResultsWindowTakesUpTheResultAlsoWithoutAChange)
{
    choose("MNUFile_new1");
    const double stamp = app->activeProject().ChangeStamp;
    app->project().file.Pl_NewResultPending = 0;
    // A result waiting for its column (a project opened): with one column shown the calculation goes to
    // that column as it ends, and the waiting result to slot 0, which no chart shows; it stays waiting.
    app->settings().StaplesPropNrOfCol = 1;
    app->resultStore().Witch_do = 1;
    app->resultStore().SetStoredData(0, 7, 0.0f);
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    EXPECT_FALSE(gains.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_EQ(app->resultStore().Witch_do, 1);
    const float heating = app->runKeep().Lv_ResultSummary(1, 4);
    EXPECT_GT(heating, 0.0f);
    EXPECT_EQ(app->resultStore().GetStoredData(1, 7), heating);
    EXPECT_EQ(app->resultStore().GetStoredData(0, 7), heating);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// Opened from the building menu over the maximised main window, in Swedish and in English: the window
// speaks the language chosen, fits a screen of 1366 x 768 and stands over the middle of the main window.
TEST_F(InternalGainsWiring, TheWindowFitsTheScreenOverTheMainWindowInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString fileName = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(fileName), 2) << file;
        choose("MNUFile_new1");
        app->mainWindow().showMaximized();
        QCoreApplication::processEvents();
        choose("MNUBuilding_user");
        User& gains = app->internalGains();
        ASSERT_TRUE(gains.isVisible());
        EXPECT_EQ(gains.windowTitle(), app->settings().Language().Strings(3066)) << file;
        EXPECT_LE(gains.frameGeometry().width(), 1366) << file;
        EXPECT_LE(gains.frameGeometry().height(), 768) << file;
        const QPoint middle = app->mainWindow().frameGeometry().center();
        EXPECT_TRUE(gains.frameGeometry().contains(middle)) << file;
        testing::SaveScreenGrab(gains, QStringLiteral("internal_gains_menu_") + fileName.left(2));
        gains.findChild<QPushButton*>(QStringLiteral("cancel_knapp"))->click();
    }
}

TEST_F(InternalGainsWiring, TheMainMenusStayLockedWhileTheWindowIsOpen)
{
    choose("MNUFile_new1");
    QAction* file = menuItem(app->mainWindow(), QStringLiteral("mnuFile"));
    QAction* building = menuItem(app->mainWindow(), QStringLiteral("MNUBuilding"));
    QAction* figures = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_ShowResInSiff"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(building, nullptr);
    ASSERT_NE(figures, nullptr);
    User& gains = app->internalGains();
    // Cancel, OK and the title bar's close each end the window and give the menus back.
    const std::function<void()> endings[] = {
        [&] { gains.findChild<QPushButton*>(QStringLiteral("cancel_knapp"))->click(); },
        [&] { gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click(); },
        [&] { gains.close(); },
    };
    for (const auto& end : endings) {
        choose("MNUBuilding_user");
        ASSERT_TRUE(gains.isVisible());
        EXPECT_FALSE(file->isEnabled());
        EXPECT_FALSE(building->isEnabled());
        // The schedule editor's unlock leaves the menus locked for the window that is still open.
        app->mainModule().UnlockMainMenus();
        EXPECT_FALSE(file->isEnabled());
        figures->setEnabled(false);
        end();
        EXPECT_FALSE(gains.isVisible());
        EXPECT_TRUE(file->isEnabled());
        EXPECT_TRUE(building->isEnabled());
        EXPECT_TRUE(figures->isEnabled());
    }
}

// A schedule edited from the window and confirmed with its OK, or left with its Cancel, gives the main
// menus back to no one: the window is still open on its working copy, and a project opened, a site or a
// building changed under it would be written over by its OK.
TEST_F(InternalGainsWiring, AScheduleOfTheWindowLeavesTheMainMenusLockedUntilTheWindowCloses)
{
    choose("MNUFile_new1");
    QAction* menus[] = {menuItem(app->mainWindow(), QStringLiteral("mnuFile")),
                        menuItem(app->mainWindow(), QStringLiteral("MNUFile_id")),
                        menuItem(app->mainWindow(), QStringLiteral("MNULoc")),
                        menuItem(app->mainWindow(), QStringLiteral("MNUBuilding")),
                        menuItem(app->mainWindow(), QStringLiteral("MNUData"))};
    for (QAction* m : menus)
        ASSERT_NE(m, nullptr);
    User& gains = app->internalGains();
    PowerSche& editor = app->scheduleEditor();
    for (const char* button : {"Ok", "Cancel"}) {
        SCOPED_TRACE(button);
        choose("MNUBuilding_user");
        ASSERT_TRUE(gains.isVisible());
        // The persons' winter schedule ("Schema vinter").
        gains.findChild<QPushButton*>(QStringLiteral("tid_3"))->click();
        ASSERT_TRUE(editor.isVisible());
        editor.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        ASSERT_FALSE(editor.isVisible());
        QApplication::processEvents();
        ASSERT_TRUE(gains.isVisible());
        for (QAction* m : menus)
            EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
        gains.findChild<QPushButton*>(QStringLiteral("cancel_knapp"))->click();
        for (QAction* m : menus)
            EXPECT_TRUE(m->isEnabled()) << m->objectName().toStdString();
    }
}

class InternalGainsLanguage : public testing::LanguageChoosingProgram {};

// The options window may choose another language while the internal-gains window is open: the window's
// captions follow, and so do the hints of its schedule buttons.
TEST_F(InternalGainsLanguage, TheOpenWindowsScheduleHintsFollowAnotherLanguage)
{
    for (const char* first : {"Svenska", "English"}) {
        const QString other = QLatin1String(first) == QLatin1String("Svenska") ? QStringLiteral("English")
                                                                                : QStringLiteral("Svenska");
        chooseLanguage(QString::fromLatin1(first));
        choose("MNUFile_new1");
        choose("MNUBuilding_user");
        User& gains = app->internalGains();
        ASSERT_TRUE(gains.isVisible());
        chooseLanguage(other);
        const Texts& texts = app->settings().Language();
        for (const char* name : {"tid_0", "tid_6", "tid_7"}) {
            auto* button = gains.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->toolTip(), texts.Strings(5748)) << name;
        }
        EXPECT_EQ(gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->text(), texts.Strings(596));
        gains.findChild<QPushButton*>(QStringLiteral("cancel_knapp"))->click();
        EXPECT_FALSE(gains.isVisible());
    }
}

}  // namespace
}  // namespace kr7
