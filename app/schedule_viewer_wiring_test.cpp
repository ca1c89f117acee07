// The schedule viewer opened from the schedule list (MnuSchema): it shows the chosen schedule of the
// list's copy, and nothing changed in it reaches the program's schedules or the project.
#include "app/wiring_fixture.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/schedules/power_sche.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace kr7 {
namespace {

// Runs the whole program through its menus and buttons to check what the schedule viewer shows and
// how far a change made in it can travel. Schedules pass from the program-wide set into the copy
// held by the schedule list, and from there into the viewer's WorkShema. A test stores its
// schedules first, since view() can only select a row the list already has. Viewer and list stay
// open after view() returns, so a test that opens them again closes the viewer and then the list
// with Ok or Avbryt. Two tests run calculations instead and look at the stored slots and the
// project directly.
class ScheduleViewerWiring : public testing::WiredProgram {
protected:
    // A lighting schedule of room 1 in the program-wide set, and a fan schedule.
    void storeSchedules()
    {
        ShemaGrupp& set = app->scheduleSet();
        Shema light;
        // Ntal counts only the change points inside the day: rows 1 and 2, at 420 and 1140. Row 0
        // holds the value from the start of the day (2) and row Ntal + 1 = 3 closes it at 1440, so
        // four rows are filled for an Ntal of 2.
        light.Namn = QStringLiteral("Kontorsljus");
        const float points[4][2] = {{0, 2}, {420, 10}, {1140, 2}, {1440, 2}};
        for (int i = 0; i < 4; ++i) {
            light.Mat(i, 0) = points[i][0];
            light.Mat(i, 1) = points[i][1];
        }
        light.Ntal = 2;
        ASSERT_TRUE(set.Tilldela_PShema(prompt, app->settings().Language(), 1, 1, 1, 1, light));
        // Ntal stays at its initial 0: one level, 0, from the start of the day, with the closing
        // 1440 in row 1.
        Shema fan;
        fan.Mat(0, 1) = 0;
        fan.Mat(1, 0) = 1440;
        fan.Mat(1, 1) = 1;
        ASSERT_TRUE(set.Tilldela_PShema(prompt, app->settings().Language(), 1, 0, 1, 1, fan));
    }

    // Opens the schedule list from the menu and shows the row of the key in the viewer.
    PowerSche& view(std::int16_t typ)
    {
        // Failures here are EXPECT, not ASSERT, because a function that returns a value cannot use
        // the fatal form; callers assert the viewer's visibility themselves.
        choose("MnuSchema");
        Schema_Viewer& list = app->buildingDialogs().schemaViewer();
        EXPECT_TRUE(list.isVisible());
        auto* rows = control<QListWidget>(list, QStringLiteral("SchemaLista"));
        // There is no break, so the last matching row wins. The room is not compared, which is
        // enough while a test stores one schedule of each kind.
        for (int i = 0; i < rows->count(); ++i)
            if (list.rowKey(i).typ == typ && list.rowKey(i).År == 1 && list.rowKey(i).D == 1)
                rows->setCurrentRow(i);
        control<QPushButton>(list, QStringLiteral("View_"))->click();
        PowerSche& viewer = app->buildingDialogs().viewerEditor();
        // Lets pending show and layout events run, so that visibility and geometry are settled
        // before a test reads them.
        QApplication::processEvents();
        return viewer;
    }

    // Types into a box as a user does: the box has the focus while the text changes.
    static void type(QLineEdit* box, const QString& text)
    {
        // setText alone gives the box no focus events. Sending them directly reaches the box at
        // once and does not depend on the window being active, so the result can be read as soon
        // as type() returns.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
};

// A calculation first lets go the local schedules that no room refers to any longer; one still referred
// to keeps every slot.
TEST_F(ScheduleViewerWiring, ACalculationLetsGoTheLocalSchedulesNoRoomRefersTo)
{
    choose("MNUFile_new1");
    ShemaGrupp& set = app->scheduleSet();
    storeSchedules();
    ASSERT_GT(set.L_Antal(1), 0);
    // ExistShema gives the slot number a room refers to; 0 stands for no reference, as the loop
    // below uses it.
    const std::int16_t lightSlot = set.ExistShema(1, 1, 1, 1);
    ASSERT_GT(lightSlot, 0);

    // The first run is the control: with the reference in place the slot survives, so its loss
    // after the second run can only come from the cleared references.
    app->calculate();
    EXPECT_NE(set.slotShema(1, lightSlot), nullptr);

    // Clears every reference in these ranges, not just the two stored ones, since a single one
    // left would keep its slot and L_Antal would not reach 0.
    for (int u = 1; u <= 2; ++u)
        for (int t = -1; t <= 3; ++t)
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r <= 100; ++r)
                    set.setExistShema(u, t, s, r, 0);
    app->calculate();
    EXPECT_EQ(set.slotShema(1, lightSlot), nullptr);
    EXPECT_EQ(set.L_Antal(1), 0);
    EXPECT_EQ(set.L_Antal(2), 0);
}

// A calculation leaves in the project what its steps set: the orientation angle brought into 0..360 and
// the levels the run gave the fan schedule, with the schedule's mean flows.
TEST_F(ScheduleViewerWiring, ACalculationLeavesItsAngleAndFanLevelsInTheProject)
{
    choose("MNUFile_new1");
    storeSchedules();
    ProjectModel& p = app->project();
    p.hvac.Kr_Systemval(1) = 1;
    p.hvac.Kr_SupplyAirFlow_Dim(1) = 2.0f;
    // The two flows differ so that the checks show which one is used: the day and the night level
    // both end at 0.4, not 0.7.
    p.hvac.Kr_HygienFlow(1, 1) = 0.7f;
    p.hvac.Kr_HygienFlow(1, 2) = 0.4f;
    struct Case { float typed, stored; };
    // -30 gains a full turn and becomes 330, 360 becomes 0, so the upper end is excluded, and 45
    // is left alone.
    for (const Case c : {Case{-30, 330}, Case{360, 0}, Case{45, 45}}) {
        p.envelope.omgivning.ByggnadsVinkel = c.typed;
        app->calculate();
        EXPECT_FLOAT_EQ(p.envelope.omgivning.ByggnadsVinkel, c.stored) << c.typed;
    }
    ShemaGrupp& set = app->scheduleSet();
    const ShemaRef fans = set.slotShema(1, set.ExistShema(1, 0, 1, 1));
    ASSERT_NE(fans, nullptr);
    EXPECT_FLOAT_EQ(fans->VagHygDag, 0.4f);
    EXPECT_FLOAT_EQ(fans->VagHygNatt, 0.4f);
    // Only a lower bound, the 2.0 set above: the run may settle on a higher full flow.
    EXPECT_GE(fans->VagHel, 2.0f);
    EXPECT_EQ(fans->MaxEVärdeAuto, 0);
    // The mean flows are those of the levels now held: full speed all day.
    EXPECT_NEAR(fans->Avg(1), fans->VagHel, 1e-4);
}

// Makes three edits in the viewer, then closes it with Cancel and the list with Ok. Ok is the
// stricter choice: it hands over the list's copy, so an edit that had leaked into that copy would
// show up in the program's set.
TEST_F(ScheduleViewerWiring, WhatTheViewerChangesReachesNeitherTheSchedulesNorTheProject)
{
    storeSchedules();
    // Held by value, so later changes to the project cannot alter it.
    const ProjectModel before = app->project();
    PowerSche& viewer = view(1);
    ASSERT_TRUE(viewer.isVisible());
    EXPECT_FALSE(app->mainWindow().isEnabled());
    // ID is not the list's typ: typ 1 shows 0 here, while in the tests below typ 0 shows 9 and typ
    // 2 shows 2.
    EXPECT_EQ(viewer.ID()->text(), QStringLiteral("0"));
    EXPECT_EQ(viewer.WorkShema().Namn, QStringLiteral("Kontorsljus"));
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 1), 10);
    EXPECT_TRUE(control<QPushButton>(viewer, QStringLiteral("Ok"))->isHidden());
    // A QMenu is itself invisible until it pops up, so whether its entry is offered is read from
    // its menuAction.
    EXPECT_FALSE(control<QMenu>(viewer, QStringLiteral("MNU_Options"))->menuAction()->isVisible());

    // A value, a removed change point and a new name.
    type(control<QLineEdit>(viewer, QStringLiteral("eff_l_1")), QStringLiteral("14"));
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 1), 14);
    control<QPushButton>(viewer, QStringLiteral("Rem_po"))->click();
    // Rows count from zero, so this is the third line. The check is that one change point goes,
    // Ntal falling from 2 to 1.
    control<QListWidget>(viewer, QStringLiteral("RPo_List"))->setCurrentRow(2);
    control<QPushButton>(viewer, QStringLiteral("RPo_Ok"))->click();
    EXPECT_EQ(viewer.WorkShema().Ntal, 1);
    control<QLineEdit>(viewer, QStringLiteral("Namn"))->setText(QStringLiteral("Ändrat"));
    control<QPushButton>(viewer, QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(app->mainWindow().isEnabled());

    // The list's copy and, after its OK, the program's schedules hold the schedule as it was.
    Schema_Viewer& list = app->buildingDialogs().schemaViewer();
    EXPECT_TRUE(list.isVisible());
    // Takes the set as const and casts that away for the LShema call; the set passed in comes from
    // scheduleSet(), which gives non-const access.
    auto stored = [&](const ShemaGrupp& set) {
        return const_cast<ShemaGrupp&>(set).LShema(prompt, app->settings().Language(), 1, 1, 1, 1);
    };
    control<QPushButton>(list, QStringLiteral("Ok"))->click();
    const ShemaRef kept = stored(app->scheduleSet());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Namn, QStringLiteral("Kontorsljus"));
    EXPECT_EQ(kept->Ntal, 2);
    EXPECT_FLOAT_EQ(kept->Mat(1, 1), 10);
    EXPECT_FLOAT_EQ(kept->Mat(2, 0), 1140);
    // An Ok with nothing altered in the list must not mark the project as changed.
    EXPECT_FALSE(app->mainModule().project.PendingChange);
    EXPECT_TRUE(app->project().kr == before.kr);
    EXPECT_TRUE(app->project().hvac == before.hvac);
    EXPECT_TRUE(app->project().lv == before.lv);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A template, unlike an edit of the shown schedule, goes into the list's copy at once and outlives
// the viewer's Cancel; the list's button then decides whether the program gets it.
TEST_F(ScheduleViewerWiring, ATemplateStoredInTheViewerReachesTheProgramWithTheListsOk)
{
    storeSchedules();
    const int before = app->scheduleSet().G_Antal;
    // The discarding pass must come first, because the committing one raises the program's count.
    // That the copy again holds before + 1 in the second pass also shows that the discarded
    // template did not linger.
    for (bool commit : {false, true}) {
        PowerSche& viewer = view(1);
        ASSERT_TRUE(viewer.isVisible());
        control<QAction>(viewer, QStringLiteral("MNU_Arch_Sto_Mall_new"))->trigger();
        control<QLineEdit>(viewer, QStringLiteral("EffekttypText"))->setText(QStringLiteral("Kontorsmall"));
        control<QPushButton>(viewer, QStringLiteral("Arkiv_ok"))->click();
        Schema_Viewer& list = app->buildingDialogs().schemaViewer();
        EXPECT_EQ(list.EditShemaGrupp().G_Antal, before + 1);
        EXPECT_EQ(app->scheduleSet().G_Antal, before);
        control<QPushButton>(viewer, QStringLiteral("Cancel"))->click();
        control<QPushButton>(list, commit ? QStringLiteral("Ok") : QStringLiteral("Avbryt"))->click();
        EXPECT_EQ(app->scheduleSet().G_Antal, before + (commit ? 1 : 0)) << commit;
    }
    // Templates are numbered from 1 and a new one goes last, so it sits at before + 1. It carries
    // the typed name with the values of the shown schedule.
    const ShemaRef stored = app->scheduleSet().GShema(before + 1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Namn, QStringLiteral("Kontorsmall"));
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 10);
}

// Opens the fan schedule once for each control type. Label12 changes from 50 to 1 between types 1
// and 3, while Label13 stays at 10.
TEST_F(ScheduleViewerWiring, TheFansFullSpeedFollowsTheProjectsFlowControlType)
{
    storeSchedules();
    struct Case { std::int16_t system; const char* full; };
    for (const Case& c : {Case{1, "50"}, Case{3, "1"}}) {
        // Set before the viewer opens, and both windows are closed after each case, so each type
        // is met by a new opening.
        app->project().hvac.Kr_Systemval(1) = c.system;
        PowerSche& viewer = view(0);
        ASSERT_TRUE(viewer.isVisible()) << c.system;
        EXPECT_EQ(viewer.ID()->text(), QStringLiteral("9"));
        EXPECT_EQ(control<QLabel>(viewer, QStringLiteral("Label12"))->text(), QString::fromLatin1(c.full)) << c.system;
        EXPECT_EQ(control<QLabel>(viewer, QStringLiteral("Label13"))->text(), QStringLiteral("10")) << c.system;
        viewer.close();
        EXPECT_FALSE(viewer.isVisible());
        control<QPushButton>(app->buildingDialogs().schemaViewer(), QStringLiteral("Avbryt"))->click();
    }
}

// The same stored schedule gets text 2311 or 2312 depending only on the project's flag. The
// expected text is looked up by number, so the test does not depend on the current language.
TEST_F(ScheduleViewerWiring, ThePersonsDescriptionNamesTheSummerWhenTheLoadVariesOverTheYear)
{
    Shema persons;
    persons.Mat(0, 1) = 3;
    ASSERT_TRUE(app->scheduleSet().Tilldela_PShema(prompt, app->settings().Language(), 1, 2, 1, 1, persons));
    const Texts& texts = app->settings().Language();
    struct Case { Integer varies; int description; };
    for (const Case& c : {Case{0, 2311}, Case{1, 2312}}) {
        app->project().lv.LI_Different_in_Year(1, 2, 1) = c.varies;
        PowerSche& viewer = view(2);
        ASSERT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.ID()->text(), QStringLiteral("2"));
        EXPECT_EQ(control<QLabel>(viewer, QStringLiteral("Beskrivning"))->text(), texts.Strings(c.description)) << c.varies;
        viewer.close();
        control<QPushButton>(app->buildingDialogs().schemaViewer(), QStringLiteral("Avbryt"))->click();
    }
}

// Checks each kind in each language for texts that do not belong to that language and for a window
// that fits, frame included, within 1366 by 708.
TEST_F(ScheduleViewerWiring, TheViewerInBothLanguages)
{
    storeSchedules();
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        for (std::int16_t typ : {1, 0}) {
            PowerSche& viewer = view(typ);
            ASSERT_TRUE(viewer.isVisible()) << file;
            const QStringList unbound = testing::UnboundTexts(viewer, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << " " << typ << "\n" << unbound.join(u'\n').toStdString();
            EXPECT_LE(viewer.frameGeometry().width(), 1366) << file;
            EXPECT_LE(viewer.frameGeometry().height(), 768 - 60) << file;
            // Language prefix and typ make the picture names distinct, for example
            // schedule_viewer_Sv_1 and schedule_viewer_En_0.
            testing::SaveScreenshot(viewer, QStringLiteral("schedule_viewer_%1_%2").arg(QString::fromLatin1(file).left(2)).arg(typ));
            // Only the lighting schedule is used for the panel: it has two change points to list,
            // the fan schedule none.
            if (typ == 1) {
                // The removal panel over the window, with the schedule's change points.
                control<QPushButton>(viewer, QStringLiteral("Rem_po"))->click();
                QWidget* panel = control<QWidget>(viewer, QStringLiteral("RPo"));
                ASSERT_TRUE(panel->isVisible()) << file;
                // geometry() is relative to the panel's parent, so the comparison with the
                // viewer's rect() holds as long as the panel is a direct child of the viewer.
                EXPECT_TRUE(viewer.rect().contains(panel->geometry())) << file;
                // Collected again, because the panel's texts are on show only now.
                const QStringList panelTexts = testing::UnboundTexts(viewer, app->settings().Language());
                EXPECT_TRUE(panelTexts.isEmpty()) << file << "\n" << panelTexts.join(u'\n').toStdString();
                testing::SaveScreenshot(viewer, QStringLiteral("schedule_viewer_%1_remove").arg(QString::fromLatin1(file).left(2)));
                control<QPushButton>(viewer, QStringLiteral("RPo_Cancel"))->click();
            }
            control<QPushButton>(viewer, QStringLiteral("Cancel"))->click();
            control<QPushButton>(app->buildingDialogs().schemaViewer(), QStringLiteral("Avbryt"))->click();
        }
    }
}

}  // namespace
}  // namespace kr7
