/*
 * Drives the two ground windows through their named widgets and checks what reaches the
 * construction window's working copy, the hooks and the scripted prompt. The fixture keeps one
 * working copy while windows come and go, so a test can confirm one window and open the next on
 * the result. An edit in a settings frame is looked up in the window's own Sheild before OK, and a
 * main-area edit in the working copy after it. The marker is a plain flag that the exploring hook
 * reads, so a test that needs the floor-heating or zone switches sets it before opening. The
 * expected texts come from the shipped language files, by number or written out.
 */
#include "input/ground/ground_window.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "model/project/construction_working_copy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// A scripted prompt that also notes whether the hourglass stood over each message it showed.
struct PointerPrompt : ScriptedPrompt {
    // One entry for each message, in the order shown, so comparing the whole vector also checks
    // how many messages there were.
    std::vector<bool> hourglassAtMessage;

protected:
    // The pointer is read before the base class handles the message, while the window's own state
    // still stands. overrideCursor() gives null when no override is set, which counts here as no
    // hourglass.
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        const QCursor* pointer = QApplication::overrideCursor();
        hourglassAtMessage.push_back(pointer && pointer->shape() == Qt::WaitCursor);
        return ScriptedPrompt::showMessage(text, buttons, icon, title);
    }
};

// A slab of 100 m² with U 0.2 at 10 °C below it, and a climate of classes -40..40.
struct GroundWindows : ::testing::Test {
    // Declared before the window and so destroyed after it; the window keeps references to these
    // texts, the prompt and the working copy. Keep the window as the last member.
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    PointerPrompt prompt;
    std::unique_ptr<ConstructionWorkingCopy> copy;
    // Read by the hook at the moment the window asks, so a test may flip it while a window is
    // open.
    bool exploring = false;
    // Counts over all windows of a test. A test that loops and checks for zero has to reset it
    // itself.
    int confirmed = 0;
    // Holds the value of the latest OK; reset it before testing a second one, or the first OK's
    // true would satisfy the check.
    bool hourglassWhileStoring = false;
    // Starts as false and is written by the confirmed hook, so a check for false means something
    // only once an OK has gone through.
    bool changed = false;
    int closed = 0;
    std::unique_ptr<GroundWindow> window;

    // Builds a fresh working copy, and may be called again inside a test that needs an unused one
    // for each of its cases.
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        copy = std::make_unique<ConstructionWorkingCopy>(&swedish.texts());
        auto& slab = copy->LocalBuildingSheild.Base.GroundSlab;
        slab.Area = 100;
        slab.Uval = 0.2f;
        slab.GroundTemp = 10;
        // The edit values hold the slab a second time, the area at 0 and the U-value at 2, and are
        // kept equal to the record above. With basement walls, index 0 becomes the area of slab
        // and walls together after OK.
        copy->edit.Kr_BaseEdit(0) = 100;
        copy->edit.Kr_BaseEdit(2) = 0.2f;
    }
    // Supplies the hooks that the tests share. The calculator, thermal-bridge, action and centring
    // hooks stay empty; a test that needs one of them sets it on the returned value before it
    // builds the window.
    GroundHooks hooks()
    {
        GroundHooks h;
        // The day part is ignored: all three get the same class range.
        h.classRange = [](int) { return std::pair<int, int>{-40, 40}; };
        h.exploring = [this] { return exploring; };
        h.confirmed = [this](bool c) {
            ++confirmed;
            changed = c;
            // The pointer has to be sampled inside the hook, because OK has already restored it by
            // the time the click returns to the test.
            const QCursor* pointer = QApplication::overrideCursor();
            hourglassWhileStoring = pointer && pointer->shape() == Qt::WaitCursor;
        };
        h.closed = [this] { ++closed; };
        return h;
    }
    // The new window is built before the assignment destroys the old one. Widget pointers found in
    // the earlier window are dead afterwards and have to be looked up again.
    template <typename Window>
    void open()
    {
        window = std::make_unique<Window>(*copy, prompt, swedish.texts(), hooks());
        window->Show();
    }
    // The type is part of the search: a label is not found as a QLineEdit even if the name fits.
    // Hidden widgets are found too, so visibility needs its own check. A missing widget is
    // reported by name, but the null is still returned to the caller.
    template <typename W = QLineEdit>
    W* find(const QString& name)
    {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* box(const char* name) { return find(QString::fromLatin1(name)); }
    // click() also works on a hidden button but does nothing on a disabled one. The main area's OK
    // is ok_0, the floor-heating frame's ok_1 and the basement frame's ok_2.
    void click(const char* name) { find<QPushButton>(QString::fromLatin1(name))->click(); }
    // What the construction window holds, as against window->Sheild, the open window's private
    // copy.
    const envelope::BaseOfBuilding_Class& stored() const { return copy->LocalBuildingSheild.Base; }
};

// Covers the plain round trip: bvarde_0 is the slab's area and bvarde_2 its U-value. The area is
// edited and the U-value left alone, and both have to be right after OK.
TEST_F(GroundWindows, SlabWindowShowsAndStoresTheSlab)
{
    open<Kon_base>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Platta mot mark"));
    EXPECT_EQ(box("bvarde_0")->text(), QStringLiteral("100"));
    // Seven significant digits show the float 0.2 as 0.2; more digits would bring out its binary
    // rounding.
    EXPECT_EQ(box("bvarde_2")->text(), QLocale().toString(0.2, 'g', 7));
    box("bvarde_0")->setText(QStringLiteral("120"));
    click("ok_0");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(changed);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(stored().GroundSlab.Area, 120);
    EXPECT_FLOAT_EQ(copy->edit.Kr_BaseEdit(0), 120);
    EXPECT_NEAR(copy->edit.Kr_BaseEdit(2), 0.2, 1e-6);
    EXPECT_FALSE(window->isVisible());
}

// Opening the window again on another record: the floor heating's frame, its period list and the
// basement's own-zone settings follow the record now held, and nothing is said, whatever the list
// showed before.
// The slab's area and U-value take any value that is not negative and the ground temperature any
// temperature; the share of the slab toward the outdoor air lies within 0..1 (a share beyond the whole would
// count more than the slab on one side and less than none on the other). OK stores what was typed.
TEST_F(GroundWindows, AnyPossibleSlabValueIsStoredAndAShareBeyondTheWholeRefused)
{
    open<Kon_base>();
    // Each row gives a field, a value and whether the window takes it. The refused -1 for the area
    // comes before the accepted 2e6, so the field ends on a value that OK can store.
    testing::ExpectTypedValues(*window, prompt,
                               {{"bvarde_0", -1, false},
                                {"bvarde_4", 1.5, false},
                                {"bvarde_0", 2e6, true},
                                {"bvarde_2", 150, true},
                                {"bvarde_3", -60, true}});
    click("ok_0");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // Exact comparison works here because 2e6, 150 and -60 all have exact float forms.
    EXPECT_EQ(stored().GroundSlab.Area, 2e6f);
    EXPECT_EQ(stored().GroundSlab.Uval, 150.0f);
    EXPECT_EQ(stored().GroundSlab.GroundTemp, -60.0f);
}

// The same window object is shown twice, so its widgets still carry the state of the first showing
// when the second one loads. Show() has to bring them all in line with the changed record.
TEST_F(GroundWindows, ASecondOpeningOnAnotherRecordFollowsItAndSaysNothing)
{
    exploring = true;
    auto& base = copy->LocalBuildingSheild.Base;
    base.FloorHeat.Enabled = 1;
    base.FloorHeat.Different_Week = 1;
    base.FloorHeat.Different_Day = 1;
    base.Basement.Enabled = 1;
    base.Basement.DifferentZoneEnabled = 1;
    open<Kon_base>();
    auto* list = find<QComboBox>(QStringLiteral("TimeSelector_0"));
    // Two week parts times two day parts make four periods, and the last index, 3, is week 2, day
    // 2.
    ASSERT_EQ(list->count(), 4);
    list->setCurrentIndex(3);
    EXPECT_EQ(window->Week_Old, 2);
    EXPECT_EQ(window->Day_Old, 2);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("BasementSettings"))->isVisibleTo(window.get()));
    // Cancel leaves the record as the test set it, so the two changes that follow are the whole
    // difference between the showings.
    click("cancel_0");
    // With the day variation gone only two periods remain. The period (2, 2) selected before no
    // longer has an entry, so the window must fall back to index 0 and period (1, 1).
    base.FloorHeat.Different_Day = 0;
    base.Basement.DifferentZoneEnabled = 0;
    // Cleared here so that the silence checked below belongs to the second loading alone.
    prompt.clear();
    window->Show();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(window->Week_Old, 1);
    EXPECT_EQ(window->Day_Old, 1);
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("BasementZon"))->isChecked());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("BasementSettings"))->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("BasementEnabled"))->isChecked());
}

// Both ground windows show the hourglass while their OK stores, and the default pointer afterwards, also
// when a refused field ends the OK.
TEST_F(GroundWindows, TheOkShowsTheHourglassWhileItStores)
{
    open<Kon_base>();
    click("ok_0");
    EXPECT_TRUE(hourglassWhileStoring);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    open<Kon_base_2>();
    // A refused field takes the way out of OK before anything is stored, where the pointer must be
    // restored as well.
    box("bvarde_0")->setText(QStringLiteral("abc"));
    click("ok_0");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The refusal's message shows with the default pointer, not under the hourglass.
    EXPECT_EQ(prompt.hourglassAtMessage, std::vector<bool>{false});
    box("bvarde_0")->setText(QStringLiteral("100"));
    // The first window's OK left this true.
    hourglassWhileStoring = false;
    click("ok_0");
    EXPECT_TRUE(hourglassWhileStoring);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Changes both a field and the basement switch, as each could reach the working copy by its own
// way. Cancel must report the closing through the closed hook but not run the confirmed hook.
TEST_F(GroundWindows, CancelLeavesTheWorkingCopy)
{
    open<Kon_base>();
    box("bvarde_0")->setText(QStringLiteral("120"));
    find<QCheckBox>(QStringLiteral("BasementEnabled"))->setChecked(true);
    click("cancel_0");
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(stored().GroundSlab.Area, 100);
    EXPECT_EQ(stored().Basement.Enabled, 0);
    EXPECT_FLOAT_EQ(copy->edit.Kr_BaseEdit(0), 100);
}

TEST_F(GroundWindows, BadNumbersAreRefusedNamingTheField)
{
    open<Kon_base>();
    // Letters, an empty field, a number beyond the float range (1e40 against about 3.4e38) and a
    // negative area. All four are refused with the same text, since it is the same field.
    for (const char* text : {"abc", "", "1e40", "-5"}) {
        // Without this the earlier refusals would still be counted, and the check for exactly one
        // message would fail from the second text on.
        prompt.clear();
        box("bvarde_0")->setText(QString::fromLatin1(text));
        click("ok_0");
        EXPECT_EQ(confirmed, 0) << text;
        ASSERT_EQ(prompt.shown().size(), 1u) << text;
        EXPECT_TRUE(prompt.showed(swedish.texts().Strings(423))) << text;
        EXPECT_FLOAT_EQ(stored().GroundSlab.Area, 100);
    }
    // The share of outdoor air is a share.
    prompt.clear();
    // The loop left -5 in the area; it has to be valid again, or OK would refuse the area as well
    // as the share.
    box("bvarde_0")->setText(QStringLiteral("100"));
    box("bvarde_4")->setText(kr7::testing::InLocale("1.5"));
    click("ok_0");
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(7584)));
}

// A main field selects its text when it is entered, so that typing replaces it, and shows its number in
// the normal form when it is left: one and a half typed with either decimal sign shows in the user's.
TEST_F(GroundWindows, AMainFieldSelectsOnEntryAndShowsItsNumberWhenLeft)
{
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        if (second)
            open<Kon_base_2>();
        else
            open<Kon_base>();
        // A widget has the keyboard focus only in the active window, and activation and focus
        // arrive as events. Both have to be processed before hasFocus() and the selection can be
        // checked.
        window->activateWindow();
        QLineEdit* u = box("bvarde_2");
        u->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_TRUE(u->hasFocus());
        EXPECT_EQ(u->selectedText(), u->text());
        const struct {
            const char* typed;
            QString shown;
        } cases[] = {{"1,50", kr7::testing::InLocale("1.5")},
                     {"1.5", kr7::testing::InLocale("1.5")},
                     {" 12 ", QStringLiteral("12")},
                     {"1e3", QStringLiteral("1000")}};
        for (const auto& c : cases) {
            u->setText(QString::fromLatin1(c.typed));
            // setText() does not emit editingFinished, so leaving the field is imitated by hand.
            emit u->editingFinished();
            EXPECT_EQ(u->text(), c.shown) << c.typed;
        }
        EXPECT_TRUE(prompt.shown().empty());
        click("ok_0");
        // The field still holds the last case, 1e3, and OK stores that number.
        EXPECT_FLOAT_EQ(stored().GroundSlab.Uval, 1000);
    }
}

// Values each inside their range whose product or sum goes beyond what the project holds are told at
// OK; nothing is stored and the window stays open, so no infinite area or conductance is saved.
TEST_F(GroundWindows, AGroundTooLargeToHoldIsToldAndNothingStored)
{
    // Every number here fits in a float, whose limit is about 3.4e38, so no field can refuse it
    // alone. The product 1e20 × 1e20 is 1e40 and the sum 3e38 + 3e38 is 6e38, and both overflow.
    const struct {
        const char* field[2];
        const char* text[2];
    } cases[] = {
        {{"bvarde_6", "bvarde_5"}, {"1e20", "1e20"}},  // a wall's U × A
        {{"bvarde_0", "bvarde_7"}, {"3e38", "3e38"}},  // slab and walls together
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text[0]);
        prompt.clear();
        // The working copy is shared by the cases, so each also relies on the one before having
        // stored nothing.
        confirmed = 0;
        open<Kon_base>();
        // The walls count only while the basement is ticked; without it neither case would
        // overflow.
        find<QCheckBox>(QStringLiteral("BasementEnabled"))->setChecked(true);
        for (int i = 0; i < 2; ++i)
            box(c.field[i])->setText(QString::fromLatin1(c.text[i]));
        click("ok_0");
        // Comparing the whole list requires exactly one message, not one for each value involved.
        EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4982)});
        EXPECT_EQ(confirmed, 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FLOAT_EQ(stored().GroundSlab.Area, 100);
        EXPECT_EQ(stored().Basement.Outdoor.UA, 0);
        EXPECT_FLOAT_EQ(copy->edit.Kr_BaseEdit(0), 100);
        // The refused OK left the window open, so the test closes it before the next case.
        window->reject();
    }
}

// Guards the change test of OK: storing works out values beside those entered, and these must not
// make an untouched ground look edited.
TEST_F(GroundWindows, OkWithoutEditsIsNoChange)
{
    copy->LocalBuildingSheild.Base.Basement.Enabled = 1;
    // An area of 20 m² with a U-value of 0.3.
    copy->LocalBuildingSheild.Base.Basement.Outdoor.SetValue(20, 0.3f);
    open<Kon_base>();
    click("ok_0");
    // Needed beside the next line, because changed is false from the start and would also be false
    // if OK had been refused.
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(changed);
    // A second confirmation compares with what the window showed, not with the derived totals.
    open<Kon_base>();
    click("ok_0");
    EXPECT_FALSE(changed);
}

TEST_F(GroundWindows, WallsAboveGroundCountOnTheAirSide)
{
    open<Kon_base>();
    find<QCheckBox>(QStringLiteral("BasementEnabled"))->setChecked(true);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("CellarWallFrame"))->isVisibleTo(window.get()));
    box("bvarde_6")->setText(QStringLiteral("50"));
    // Typed with a comma on purpose; the field takes it whatever the locale's decimal sign is.
    box("bvarde_5")->setText(QStringLiteral("0,4"));
    click("ok_0");
    EXPECT_FLOAT_EQ(stored().Basement.Outdoor.Area, 50);
    // U × A of the wall: 0.4 × 50 = 20.
    EXPECT_FLOAT_EQ(stored().Basement.Outdoor.UA, 20);
    EXPECT_FLOAT_EQ(copy->Kr_CellarWallEdit(0), 50);
    // The share goes by conductance: the wall's 20 out of 20 for the slab (0.2 × 100) and 20 for
    // the wall gives 0.5. By area it would have been 50 of 150, a third.
    EXPECT_NEAR(copy->Kr_BaseFloor_AirInfluenceEdit, 0.5, 1e-6);
    // The area handed back is the sum of the slab's 100 and the wall's 50.
    EXPECT_FLOAT_EQ(copy->edit.Kr_BaseEdit(0), 150);
}

// The walls are removed with the switch and not just hidden: the 30 m² go to zero in the record,
// and the total falls back to the slab's 100 instead of 130.
TEST_F(GroundWindows, AnUntickedBasementHasNoWalls)
{
    auto& b = copy->LocalBuildingSheild.Base.Basement;
    b.Enabled = 1;
    b.Ground.SetValue(30, 0.5f);
    open<Kon_base>();
    find<QCheckBox>(QStringLiteral("BasementEnabled"))->setChecked(false);
    click("ok_0");
    EXPECT_TRUE(changed);
    EXPECT_EQ(stored().Basement.Enabled, 0);
    EXPECT_FLOAT_EQ(stored().Basement.Ground.Area, 0);
    EXPECT_FLOAT_EQ(copy->edit.Kr_BaseEdit(0), 100);
}

// Follows one temperature through three places: the box, the window's own copy, which takes it on
// every edit, and the working copy, which must wait for the main area's OK.
TEST_F(GroundWindows, FloorHeatingFrameStoresIntoTheCopyAtOnce)
{
    exploring = true;
    open<Kon_base>();
    auto* enabled = find<QCheckBox>(QStringLiteral("FloorHeatEnabled"));
    EXPECT_TRUE(enabled->isVisibleTo(window.get()));
    enabled->setChecked(true);
    click("FloorheatSettings");
    auto* stack = find<QStackedWidget>(QStringLiteral("GroundPanels"));
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("FloorHeatFrame"));
    // With no variation by week or day there is one period, so the caption covers all days and
    // hours and the list for choosing a period stays hidden.
    EXPECT_EQ(find<QLabel>(QStringLiteral("WHEN_0"))->text(), QStringLiteral("Alla dagar, hela dygnet"));
    EXPECT_FALSE(find<QComboBox>(QStringLiteral("TimeSelector_0"))->isVisibleTo(window.get()));
    box("FloorTemp_Low")->setText(QStringLiteral("20"));
    EXPECT_FLOAT_EQ(window->Sheild.Base.FloorHeat.Value(1, 1).FloorTemp_Low, 20);
    // 22 is what a new record holds for this temperature; the test has not set it. It shows that
    // the edit has not gone past the window.
    EXPECT_FLOAT_EQ(stored().FloorHeat.Value(1, 1).FloorTemp_Low, 22);
    // A letter in a frame field stores nothing; leaving it would tell the user.
    box("FloorTemp_Low")->setText(QStringLiteral("x"));
    EXPECT_FLOAT_EQ(window->Sheild.Base.FloorHeat.Value(1, 1).FloorTemp_Low, 20);
    box("FloorTemp_Low")->setText(QStringLiteral("21"));
    // Weekends of their own: the weekday edit stays with the weekdays.
    find<QCheckBox>(QStringLiteral("Different_Week_0"))->setChecked(true);
    auto* list = find<QComboBox>(QStringLiteral("TimeSelector_0"));
    EXPECT_EQ(list->count(), 2);
    list->setCurrentIndex(1);
    EXPECT_EQ(find<QLabel>(QStringLiteral("WHEN_0"))->text(), QStringLiteral("Helger, hela dygnet"));
    box("FloorTemp_Low")->setText(QStringLiteral("18"));
    // The two periods must stay apart. If the shown period were not updated before the boxes are
    // refilled, the edit to 18 would land on the weekdays.
    EXPECT_FLOAT_EQ(window->Sheild.Base.FloorHeat.Value(1, 1).FloorTemp_Low, 21);
    EXPECT_FLOAT_EQ(window->Sheild.Base.FloorHeat.Value(2, 1).FloorTemp_Low, 18);
    // Going back refills the box from the window's copy, which proves that 21 was stored and not
    // merely left on screen.
    list->setCurrentIndex(0);
    EXPECT_EQ(box("FloorTemp_Low")->text(), QStringLiteral("21"));
    click("ok_1");
    // Index 0 of the stack is the main area. The frame's own OK leads back there and does not
    // close the window.
    EXPECT_EQ(stack->currentIndex(), 0);
    click("ok_0");
    EXPECT_TRUE(changed);
    EXPECT_EQ(stored().FloorHeat.Enabled, 1);
    EXPECT_EQ(stored().FloorHeat.Different_Week, 1);
    EXPECT_FLOAT_EQ(stored().FloorHeat.Value(2, 1).FloorTemp_Low, 18);
}

// Typing and leaving are two steps. While the bad text is typed nothing is stored, and on leaving
// the message names the field and the box is filled again from the stored 22.
TEST_F(GroundWindows, LeavingABadFrameFieldNamesItAndShowsTheStoredValue)
{
    exploring = true;
    copy->LocalBuildingSheild.Base.FloorHeat.Enabled = 1;
    open<Kon_base>();
    click("FloorheatSettings");
    QLineEdit* low = box("FloorTemp_Low");
    low->setText(QStringLiteral("1e40"));
    emit low->editingFinished();
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(4415)));
    EXPECT_EQ(low->text(), QStringLiteral("22"));
    EXPECT_FLOAT_EQ(window->Sheild.Base.FloorHeat.Value(1, 1).FloorTemp_Low, 22);
}

TEST_F(GroundWindows, TheMarkerIsLookedForAtEveryActivation)
{
    exploring = true;
    open<Kon_base_2>();
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("FloorHeatEnabled"))->isVisibleTo(window.get()));
    exploring = false;
    // Sent directly to the window, so the test does not depend on the window system really
    // activating it. The flag changes just before, and the two switches must disappear without
    // reopening.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("FloorHeatEnabled"))->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("BasementZon"))->isVisibleTo(window.get()));
}

// Both ground windows go back over the middle of the main window each time they become active, also
// after the user moved them away (for a help text, say).
TEST_F(GroundWindows, EveryActivationCentresTheWindowAgain)
{
    exploring = true;
    for (bool second : {false, true}) {
        int centred = 0, across = 0;
        GroundHooks h = hooks();
        h.centerInMain = [&centred](QWidget& w) {
            ++centred;
            w.move(40, 30);
        };
        h.centerAcrossMain = [&across](QWidget& w) {
            ++across;
            w.move(40, w.y());
        };
        if (second)
            window = std::make_unique<Kon_base_2>(*copy, prompt, swedish.texts(), std::move(h));
        else
            window = std::make_unique<Kon_base>(*copy, prompt, swedish.texts(), std::move(h));
        window->Show();
        // The count after Show() is the starting point, since only at least one centring is
        // required there; what matters is that one activation adds exactly one.
        const int atShow = centred;
        EXPECT_GE(atShow, 1) << second;
        // Plays the user's move; both coordinates differ from the hook's, so a missing centring
        // shows in the position.
        window->move(300, 200);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        EXPECT_EQ(centred, atShow + 1) << second;
        EXPECT_EQ(window->pos(), QPoint(40, 30)) << second;
        // The floor-heating switch, which the marker file shows, puts it back over the middle across
        // only: the window keeps its height.
        window->move(300, 200);
        auto* floorHeat = find<QCheckBox>(QStringLiteral("FloorHeatEnabled"));
        ASSERT_TRUE(floorHeat->isVisibleTo(window.get()));
        floorHeat->click();
        EXPECT_EQ(centred, atShow + 1) << second;
        EXPECT_EQ(across, 1) << second;
        // 40 comes from the hook and 200 from the move above, so only the position across has
        // changed.
        EXPECT_EQ(window->pos(), QPoint(40, 200)) << second;
        window->reject();
    }
}

// The automatic mode swaps the outdoor-temperature boxes for the picture of curves. Unticking it
// has to swap them back and reach the window's copy at once, without any OK.
TEST_F(GroundWindows, AutomaticFloorHeatingDrawsItsCurves)
{
    exploring = true;
    auto& fh = copy->LocalBuildingSheild.Base.FloorHeat;
    fh.Enabled = 1;
    fh.AutoTemp = 1;
    open<Kon_base>();
    click("FloorheatSettings");
    EXPECT_TRUE(find<QWidget>(QStringLiteral("AutoTempPicture"))->isVisibleTo(window.get()));
    EXPECT_FALSE(box("OutDoorTemp_High_0")->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("LineInfo_2"))->text().startsWith(QStringLiteral("Golvvärmeeffekt.")));
    find<QCheckBox>(QStringLiteral("AutoTemp"))->setChecked(false);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("AutoTempPicture"))->isVisibleTo(window.get()));
    EXPECT_EQ(window->Sheild.Base.FloorHeat.AutoTemp, 0);
}

// A basement heat source so large that the basement's balance overflows leaves the floor-heating picture
// empty with a legend saying why, where it reached the unexpected-error message and left the frame
// unopened; mending the value draws the curves again.
TEST_F(GroundWindows, FloorHeatingCurvesTooLargeToWorkOutAreToldInTheLegend)
{
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base;
    b.FloorHeat.Enabled = 1;
    b.FloorHeat.AutoTemp = 1;
    b.Basement.Enabled = 1;
    b.Basement.DifferentZoneEnabled = 1;
    open<Kon_base>();
    click("BasementSettings");
    box("BaseVal_4")->setText(QStringLiteral("1"));
    // 3e38 still fits in a float, so the box accepts it; the overflow comes only later, when the
    // floor-heating frame works out the curves.
    box("BaseVal_0")->setText(QStringLiteral("3e38"));
    click("ok_2");
    click("FloorheatSettings");
    auto* stack = find<QStackedWidget>(QStringLiteral("GroundPanels"));
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("FloorHeatFrame"));
    // The reason stands in the legend and the prompt stays silent, so the frame opens like any
    // other time.
    EXPECT_EQ(find<QLabel>(QStringLiteral("LineInfo_1"))->text(), swedish.texts().Strings(4983));
    EXPECT_TRUE(prompt.shown().empty());
    // The frame stores again once open.
    box("FloorTemp_Low")->setText(QStringLiteral("20"));
    EXPECT_FLOAT_EQ(window->Sheild.Base.FloorHeat.Value(1, 1).FloorTemp_Low, 20);
    click("ok_1");
    click("BasementSettings");
    // An ordinary value in the same box must be enough to bring the curves back, with no trace of
    // the failed attempt.
    box("BaseVal_0")->setText(QStringLiteral("5"));
    click("ok_2");
    click("FloorheatSettings");
    EXPECT_TRUE(find<QLabel>(QStringLiteral("LineInfo_1"))->text().startsWith(QStringLiteral("Mediatemperatur.")));
}

// Two day parts have to become one, and the user decides whose values survive. The high
// temperatures 18 and 12 differ so that the result tells which part was kept.
TEST_F(GroundWindows, ClearingTheDayVariationAsksAndMerges)
{
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base.Basement;
    b.Enabled = 1;
    b.DifferentZoneEnabled = 1;
    b.Different_Day = 1;
    b.Value(1, 1).BasementTemp_High = 18;
    b.Value(1, 2).BasementTemp_High = 12;
    open<Kon_base>();
    click("BasementSettings");
    EXPECT_EQ(find<QComboBox>(QStringLiteral("TimeSelector_1"))->count(), 2);
    EXPECT_EQ(box("BasmentTemp_High")->text(), QStringLiteral("18"));
    auto* day = find<QCheckBox>(QStringLiteral("Different_Day_1"));
    // The answer has to be queued first, because the question comes up inside setChecked().
    prompt.answer(Answer::Cancel);
    day->setChecked(false);
    // Cancel puts the tick back and leaves both day parts as they were.
    EXPECT_TRUE(day->isChecked());
    EXPECT_EQ(window->Sheild.Base.Basement.Different_Day, 1);
    EXPECT_FLOAT_EQ(window->Sheild.Base.Basement.Value(1, 2).BasementTemp_High, 12);
    // No keeps the other day part's values: period (1, 1) goes from 18 to 12.
    prompt.answer(Answer::No);
    day->setChecked(false);
    // One question for each attempt. Putting the tick back after Cancel must not ask again.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown().back().title, swedish.texts().Strings(8589));
    EXPECT_EQ(prompt.shown().back().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(window->Sheild.Base.Basement.Different_Day, 0);
    EXPECT_FLOAT_EQ(window->Sheild.Base.Basement.Value(1, 1).BasementTemp_High, 12);
    EXPECT_EQ(find<QLabel>(QStringLiteral("WHEN_1"))->text(), QStringLiteral("Alla dagar, hela dygnet"));
}

// While the basement's slab follows the building's, its area box shows 100 and is locked. After
// the switch is cleared the box opens and takes its own area.
TEST_F(GroundWindows, BasementSlabFollowsTheBuildingSlab)
{
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base.Basement;
    b.Enabled = 1;
    b.DifferentZoneEnabled = 1;
    b.GroundSlabAuto = 1;
    open<Kon_base>();
    click("BasementSettings");
    EXPECT_EQ(box("BaseVal_6")->text(), QStringLiteral("100"));
    EXPECT_FALSE(box("BaseVal_6")->isEnabled());
    // An edit in one box stores the whole frame, so this also checks that the locked slab area is
    // still 100 afterwards.
    box("BaseVal_3")->setText(QStringLiteral("80"));
    EXPECT_FLOAT_EQ(window->Sheild.Base.Basement.GroundSlab.Area, 100);
    EXPECT_FLOAT_EQ(window->Sheild.Base.Basement.BuildingZon.Area, 80);
    find<QCheckBox>(QStringLiteral("GroundSlabAuto"))->setChecked(false);
    box("BaseVal_6")->setText(QStringLiteral("60"));
    EXPECT_TRUE(box("BaseVal_6")->isEnabled());
    EXPECT_FLOAT_EQ(window->Sheild.Base.Basement.GroundSlab.Area, 60);
    EXPECT_EQ(window->Sheild.Base.Basement.GroundSlabAuto, 0);
}

// The basement's own slab, entered in its settings frame, goes back with OK together with its
// conductance U × A, which the stored project holds beside them.
TEST_F(GroundWindows, OkStoresTheBasementSlabWithItsConductance)
{
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base.Basement;
    b.Enabled = 1;
    b.DifferentZoneEnabled = 1;
    b.GroundSlabAuto = 0;
    b.GroundSlab.Area = 40;
    b.GroundSlab.Uval = 0.5f;
    // Deliberately out of step with the slab, whose 40 × 0.5 would give 20, so a conductance that
    // is merely passed on would be noticed.
    b.GroundSlab.UA = 3;  // as an older file may hold it
    open<Kon_base>();
    click("BasementSettings");
    box("BaseVal_6")->setText(QStringLiteral("60"));
    box("BaseVal_7")->setText(kr7::testing::InLocale("0.25"));
    click("ok_2");
    click("ok_0");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(stored().Basement.GroundSlab.Area, 60);
    EXPECT_FLOAT_EQ(stored().Basement.GroundSlab.Uval, 0.25f);
    // 60 × 0.25 = 15.
    EXPECT_FLOAT_EQ(stored().Basement.GroundSlab.UA, 15);
    // The same when only the slab on ground is taken over by the basement's slab.
    open<Kon_base>();
    click("BasementSettings");
    find<QCheckBox>(QStringLiteral("GroundSlabAuto"))->setChecked(true);
    box("BaseVal_3")->setText(QStringLiteral("80"));
    // The main area's OK is clicked while the basement frame is still the one shown; the edits
    // already lie in the window's copy, so they are stored all the same.
    click("ok_0");
    EXPECT_FLOAT_EQ(stored().Basement.GroundSlab.Area, 100);
    // Both values now come from the slab on ground: 100 × 0.2 = 20. With the basement slab's
    // earlier U-value of 0.25 it would be 25.
    EXPECT_FLOAT_EQ(stored().Basement.GroundSlab.UA, 20);
}

// The basement frame shows its value set in the general text form in the decimal sign of the day's
// locale, with no thousands separator: 12.5 with one decimal, 12 with none. An edit of one of its boxes
// stores the frame's other boxes as they show, so a zone area of 1200 m² stays 1200 (under English it
// was shown "1,200" and stored as 1.2 m² by the next edit) and the basement's slab of 1500.25 m² too.
TEST_F(GroundWindows, TheBasementFrameShowsItsValuesInTheLocaleAndAnEditKeepsTheOthers)
{
    // Remembers the default locale, which is global to the process and is put back after the loop
    // so that later tests are not affected.
    const QLocale before;
    exploring = true;
    for (const QLocale& day : {QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        SCOPED_TRACE(day.name().toStdString());
        // Set before the window is built, so that both the shown texts and the reading of the
        // boxes follow this locale.
        QLocale::setDefault(day);
        auto& b = copy->LocalBuildingSheild.Base.Basement;
        b.Enabled = 1;
        b.DifferentZoneEnabled = 1;
        b.GroundSlabAuto = 0;
        // The record is filled again in every round, because the working copy is reused and the
        // round before stored 19 as the high temperature. An area above a thousand is needed to
        // bring out a thousands separator.
        b.BuildingZon.Area = 1200;
        b.BuildingZon.Uval = 0.125f;
        b.GroundSlab.Area = 1500.25f;
        b.GroundSlab.Uval = 0.3f;
        b.Value(1, 1).HeatEl = 12.5f;
        b.Value(1, 1).HeatFree = 12;
        b.Value(1, 1).BasementTemp_High = 18;
        b.Value(1, 1).OutDoorTemp_Low = -17.5f;
        open<Kon_base>();
        click("BasementSettings");
        EXPECT_EQ(box("BaseVal_0")->text(), kr7::testing::InLocale("12.5", day));
        EXPECT_EQ(box("BaseVal_1")->text(), QStringLiteral("12"));
        EXPECT_EQ(box("BaseVal_2")->text(), kr7::testing::InLocale("0.125", day));
        EXPECT_EQ(box("BaseVal_3")->text(), QStringLiteral("1200"));
        EXPECT_EQ(box("BaseVal_6")->text(), kr7::testing::InLocale("1500.25", day));
        EXPECT_EQ(box("OutDoorTemp_Low_1")->text(), kr7::testing::InLocale("-17.5", day));
        // One changed box makes the frame store all of them, which is where a misread text in
        // another box would do its damage.
        box("BasmentTemp_High")->setText(QStringLiteral("19"));
        click("ok_0");
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        const auto& kept = stored().Basement;
        EXPECT_FLOAT_EQ(kept.Value(1, 1).BasementTemp_High, 19);
        EXPECT_FLOAT_EQ(kept.BuildingZon.Area, 1200);
        EXPECT_FLOAT_EQ(kept.BuildingZon.Uval, 0.125f);
        EXPECT_FLOAT_EQ(kept.GroundSlab.Area, 1500.25f);
        EXPECT_FLOAT_EQ(kept.Value(1, 1).HeatEl, 12.5f);
        EXPECT_FLOAT_EQ(kept.Value(1, 1).OutDoorTemp_Low, -17.5f);
    }
    QLocale::setDefault(before);
}

// The marker hides the switches but not what the record already holds: with floor heating enabled,
// its settings button and its line in the section stay visible.
TEST_F(GroundWindows, WithoutTheMarkerTheZoneAndFloorHeatingSwitchesAreHidden)
{
    copy->LocalBuildingSheild.Base.FloorHeat.Enabled = 1;
    open<Kon_base>();
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("FloorHeatEnabled"))->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("ask_7"))->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("FloorheatSettings"))->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("FloorHeatLine"))->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Section"))->isVisibleTo(window.get()));
    // Thermal bridges counted in the other input: nothing to change here.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("CooldbrigeChange"))->isVisibleTo(window.get()));
}

TEST_F(GroundWindows, GroundConstructionWindowSwitchesItsWallRows)
{
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base.Basement;
    b.Outdoor.SetValue(25, 0.3f);
    // An area without a U-value loads as a row that is switched off, while the wall above ground
    // has both and loads switched on.
    b.Ground.SetValue(25, 0);
    open<Kon_base_2>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Grundkonstruktion"));
    auto* upper = find<QCheckBox>(QStringLiteral("Groundconstruction_UpperWall"));
    auto* lower = find<QCheckBox>(QStringLiteral("Groundconstruction_LowerWall"));
    EXPECT_TRUE(upper->isChecked());
    EXPECT_FALSE(lower->isChecked());
    EXPECT_EQ(box("bvarde_6")->text(), QStringLiteral("25"));
    EXPECT_FALSE(box("bvarde_7")->isVisibleTo(window.get()));
    box("bvarde_6")->setText(QStringLiteral("30"));
    // Switching off shows 0 and hides the row, but the text is set aside: switching on again
    // brings back the typed 30, not the loaded 25.
    upper->setChecked(false);
    EXPECT_EQ(box("bvarde_6")->text(), QStringLiteral("0"));
    EXPECT_FALSE(box("bvarde_6")->isVisibleTo(window.get()));
    upper->setChecked(true);
    EXPECT_EQ(box("bvarde_6")->text(), QStringLiteral("30"));
    // Brings back the lower wall's loaded area of 25, which is stored below although it was not
    // typed.
    lower->setChecked(true);
    box("bvarde_8")->setText(QStringLiteral("0,5"));
    upper->setChecked(false);
    click("ok_0");
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(stored().Basement.Outdoor.Area, 0);
    EXPECT_FLOAT_EQ(stored().Basement.Ground.Area, 25);
    EXPECT_FLOAT_EQ(stored().Basement.Ground.Uval, 0.5f);
    // Walls below ground count on the ground side.
    EXPECT_NEAR(copy->Kr_BaseFloor_AirInfluenceEdit, 0, 1e-6);
}

// A wall row that loads switched off (an area without a U-value) keeps what the project holds: OK without
// a touch stores it again and is no change; switching the row off by hand stores nothing of it.
TEST_F(GroundWindows, AWallRowLoadedOffKeepsItsValuesUntilSwitched)
{
    exploring = true;
    struct Case {
        const char* name;
        bool toggle;
        float area;
        bool changes;
    };
    for (const Case c : {Case{"untouched", false, 25, false}, Case{"switched on and off", true, 0, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh working copy for each case, so that what the first one stored cannot reach the
        // second.
        SetUp();
        copy->LocalBuildingSheild.Base.Basement.Outdoor.SetValue(25, 0);
        // The construction window's own value for this area, kept equal to the record.
        copy->Kr_CellarWallEdit(0) = 25;
        open<Kon_base_2>();
        auto* upper = find<QCheckBox>(QStringLiteral("Groundconstruction_UpperWall"));
        EXPECT_FALSE(upper->isChecked());
        EXPECT_FALSE(box("bvarde_6")->isVisibleTo(window.get()));
        // The round trip ends where it began on screen, but now as the user's choice: the area
        // goes from 25 to 0, and that counts as a change.
        if (c.toggle) {
            upper->setChecked(true);
            EXPECT_EQ(box("bvarde_6")->text(), QStringLiteral("25"));
            upper->setChecked(false);
        }
        click("ok_0");
        EXPECT_EQ(changed, c.changes);
        EXPECT_FLOAT_EQ(stored().Basement.Outdoor.Area, c.area);
        EXPECT_FLOAT_EQ(stored().Basement.Outdoor.Uval, 0);
        EXPECT_FLOAT_EQ(copy->Kr_CellarWallEdit(0), c.area);
    }
}

// The result goes to the field of the sender index, 0 for bvarde_2 and 1 for bvarde_8. Checking
// the other field each time catches a result that lands in both or in the wrong one.
TEST_F(GroundWindows, EachCalculatorButtonFillsItsOwnField)
{
    open<Kon_base_2>();
    find<QCheckBox>(QStringLiteral("Groundconstruction_LowerWall"))->setChecked(true);
    box("bvarde_8")->setText(QStringLiteral("0,4"));
    window->SetCalculatedUValue(0, QStringLiteral("0,15"));
    EXPECT_EQ(box("bvarde_2")->text(), QStringLiteral("0,15"));
    EXPECT_EQ(box("bvarde_8")->text(), QStringLiteral("0,4"));
    window->SetCalculatedUValue(1, QStringLiteral("0,3"));
    EXPECT_EQ(box("bvarde_8")->text(), QStringLiteral("0,3"));
    EXPECT_EQ(box("bvarde_2")->text(), QStringLiteral("0,15"));
}

TEST_F(GroundWindows, BasementFrameOfTheGroundConstructionWindowWarnsWhenUnlinked)
{
    exploring = true;
    copy->LocalBuildingSheild.Base.Basement.DifferentZoneEnabled = 1;
    open<Kon_base_2>();
    click("BasementSettings");
    // Asks the window directly because find() would report the missing box as a failure, and here
    // its absence is what is expected.
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("BaseVal_6")), nullptr);
    // With nothing entered that links the basement to its surroundings, leaving the frame brings
    // the warning.
    click("ok_2");
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(8592)));
    prompt.clear();
    click("BasementSettings");
    // BaseVal_5 is the air flow from outdoors; any such link is enough for the frame to close
    // silently.
    box("BaseVal_5")->setText(QStringLiteral("0,5"));
    EXPECT_FLOAT_EQ(window->Sheild.Base.Basement.Value(1, 1).FromOutAir_Flow, 0.5f);
    click("ok_2");
    EXPECT_TRUE(prompt.shown().empty());
}

// The period caption and the legend of the floor-heating picture are in the language shown.
TEST_F(GroundWindows, TheFloorHeatingPanelSpeaksTheLanguageShown)
{
    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base;
    b.FloorHeat.Enabled = 1;
    b.FloorHeat.Different_Week = 1;
    b.FloorHeat.AutoTemp = 1;
    b.Basement.Enabled = 1;
    // Built by hand because open() hands over the Swedish texts.
    window = std::make_unique<Kon_base>(*copy, prompt, english.texts(), hooks());
    window->Show();
    click("FloorheatSettings");
    EXPECT_EQ(find<QLabel>(QStringLiteral("WHEN_0"))->text(), QStringLiteral("Weekdays, all day"));
    for (int i = 0; i < 3; ++i) {
        const QString legend = find<QLabel>(QStringLiteral("LineInfo_%1").arg(i))->text();
        // An empty legend would pass the search for Swedish words below, so it is ruled out first.
        EXPECT_FALSE(legend.isEmpty()) << i;
        for (const char* swedish : {"källare", "Konstant", "ingen graf", "Mediatemperatur", "Golvvärmeeffekt"})
            EXPECT_FALSE(legend.contains(QString::fromUtf8(swedish))) << legend.toStdString();
    }
}

// Saves pictures of the main areas and the settings frames, and checks one thing itself: that the
// larger window fits a screen of 1366 × 768.
TEST_F(GroundWindows, Screenshots)
{
    exploring = true;
    auto& b = copy->LocalBuildingSheild.Base;
    b.Basement.Enabled = 1;
    b.Basement.DifferentZoneEnabled = 1;
    b.FloorHeat.Enabled = 1;
    b.Basement.Value(1, 1).BasementTemp_High = 18;
    b.Basement.Value(1, 1).BasementTemp_Low = 12;
    b.Basement.Value(1, 1).OutDoorTemp_High = 10;
    b.Basement.Value(1, 1).OutDoorTemp_Low = -10;
    // Switched off for the first picture, which shows the section of the building, and on again
    // for the next window. The zone settings above stay in the record meanwhile.
    b.Basement.Enabled = 0;
    open<Kon_base>();
    testing::SaveScreenshot(*window, QStringLiteral("kon_base_section"));
    b.Basement.Enabled = 1;
    open<Kon_base>();
    testing::SaveScreenshot(*window, QStringLiteral("kon_base"));
    click("BasementSettings");
    testing::SaveScreenshot(*window, QStringLiteral("kon_base_basement"));
    click("ok_2");
    find<QCheckBox>(QStringLiteral("AutoTemp"))->setChecked(true);
    click("FloorheatSettings");
    find<QCheckBox>(QStringLiteral("AutoTemp"))->setChecked(true);
    testing::SaveScreenshot(*window, QStringLiteral("kon_base_floorheat"));
    open<Kon_base_2>();
    testing::SaveScreenshot(*window, QStringLiteral("kon_base_2"));
    EXPECT_LE(window->sizeHint().height(), 768);
    EXPECT_LE(window->sizeHint().width(), 1366);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(GroundWindows, TheUValueButtonOpensTheSlabCalculatorForItsField)
{
    GroundHooks h = hooks();
    // Answers at once in place of a calculator window, so the result is in the field when click()
    // returns.
    h.slabCalculator = [](std::function<void(const QString&)> receiver) { receiver(QStringLiteral("0.50400")); };
    window = std::make_unique<Kon_base>(*copy, prompt, swedish.texts(), h);
    window->Show();
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("uvalbestam"))->isEnabled());
    click("uvalbestam");
    // The calculator's text is taken over as it stands, with its trailing zeros and its point, and
    // is not put in the normal form of a field that is left.
    EXPECT_EQ(box("bvarde_2")->text(), QStringLiteral("0.50400"));
}

}  // namespace
}  // namespace kr7
