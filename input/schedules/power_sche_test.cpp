/*
 * Drives the whole schedule editor window through its named child widgets and checks the working
 * schedule, the messages shown and what reaches the caller's set. In the fixture tests, open()
 * hands the editor its caller and a request id, the test then types, clicks or writes points
 * straight into the working schedule, and reads the result back. A schedule is a row of points,
 * time in minutes and value: index 0 is 00:00, indices 1 to Ntal are the change points and index
 * Ntal + 1 is the end point at 1440. Edits live in the editor's working schedule until Ok stores
 * it under its kind and room, and Cancel drops it. The tests after the fixture build their own
 * editors, on the program's language files or on bare text numbers, and look at captions, tool
 * tips and layout.
 */
#include "input/schedules/power_sche.h"
#include "input/schedules/schedule_editor_fakes_test.h"

#include "model/schedules/schedule_template_file.h"

#include "core/files/binary_file.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QDir>
#include <QFrame>
#include <QMenu>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using FakeHost = testing::FakeScheduleHost;
using FakeCaller = testing::FakeScheduleCaller;

// The editor is built on references to the prompt, the texts and the host, and open() gives it a
// pointer to the caller. It is therefore declared last: members are built in order and destroyed
// in reverse, so the four others exist before it and outlive it.
struct PowerScheTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    // A number that is not in this map comes out as the number in angle brackets, and the tests
    // rely on that: "<2304>" is the default name and "<2211>" the text of a marker. The numbers
    // given real words here are those whose words end up inside a composed message or list row
    // that a test compares in full, so adding or dropping an entry changes what those tests must
    // expect.
    testing::MapTexts texts{{2363, QStringLiteral("Start ")}, {2364, QStringLiteral("Kl ")}, {2365, QStringLiteral(" = ")},
                            {2282, QStringLiteral("Ta bort ")}, {2283, QStringLiteral("?")},
                            {2342, QStringLiteral("Schemamallar (*.bsm)")}, {9878, QStringLiteral("Fel ordingsföljd")},
                            {2233, QStringLiteral("Effekt [W/m²]")}, {9860, QStringLiteral("Kl")},
                            {2232, QStringLiteral("klockslag")}, {2230, QStringLiteral("Effekt efter valt klockslag")},
                            {2207, QStringLiteral("Första sekvens")}, {2208, QStringLiteral("Antal sekvenser")},
                            {2190, QStringLiteral("Maxeffekt")}, {2184, QStringLiteral("Rum")},
                            {9802, QStringLiteral("Fältet \"%1\" ska ha ett tal från %2 till %3.")},
                            {9260, QStringLiteral("Fältet \"%1\" ska ha ett klockslag från %2 till %3.")}};
    FakeHost host;
    FakeCaller caller;
    PowerSche editor{prompt, texts, host};

    // The caller and the id must be in place before Show, which picks the schedule from them. A
    // test may call this again on the same editor, also without closing it first, so Show has to
    // replace all that an earlier opening left in the window.
    void open(const QString& id)
    {
        editor.setCaller(&caller);
        editor.ID()->setText(id);
        editor.Show();
    }
    template <typename W>
    W* child(const QString& name)
    {
        // The function returns a value, so it can't use the ASSERT macros, which return without
        // one. A name that no widget of type W carries is reported here by that name, and null is
        // handed on to the calling line.
        W* w = editor.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // QPushButton::click does nothing on a disabled button but does work on a hidden one. A test
    // must therefore first bring the editor to the state that enables the button, and a click that
    // goes through doesn't show that the user could see it.
    void click(const QString& name) { child<QPushButton>(name)->click(); }
    void trigger(const QString& name) { child<QAction>(name)->trigger(); }
    // Types into a field the way a user does: the field gets the focus first.
    void type(const QString& name, const QString& text)
    {
        QLineEdit* e = child<QLineEdit>(name);
        // The focus events are sent straight to the field, so the tests don't depend on the window
        // having the real keyboard focus. setText emits a change whoever calls it; the focus is
        // what lets the editor tell a user's typing from a text it fills in itself. Without this
        // event an edit of a schedule field could be passed over as the program's own.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(e, &in);
        e->setText(text);
        // Leaving the field ends the edit. Tests that type a refused text read the messages and
        // the field's text after this, when the field shows the held value again.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    // Writes straight into the schedule, past all checks of the editor, so times out of order or
    // after the day's end can be set up here. Nothing is redrawn: rows, graph and scale show the
    // new points only after an action or a call to DraGrafFolder.
    void setPoints(Shema& s, std::initializer_list<std::pair<float, float>> points)
    {
        int i = 0;
        for (const auto& [t, v] : points) {
            s.Mat(i, 0) = t;
            s.Mat(i, 1) = v;
            ++i;
        }
        // The list holds the start point and the end point too, and these don't count as change
        // points: five points give an Ntal of 3. The list must hold at least those two, as in {0,
        // v}, {1440, v}, which gives 0.
        s.Ntal = static_cast<std::int16_t>(i - 2);
    }
};

TEST_F(PowerScheTest, NewLoadScheduleTakesTheCallersDayAndNightLoads)
{
    // For request 1 the texts in columns 2 and 3 are the day and the night load. They must be set
    // before open, since Show builds the points from them: night 2 from 00:00, day 12 from 08:00,
    // night 2 again after the day, and 0 at the end point.
    caller.loads[1][2] = QStringLiteral("12");
    caller.loads[1][3] = QStringLiteral("2");
    open(QStringLiteral("1"));
    const Shema& w = editor.WorkShema();
    EXPECT_EQ(editor.ScheTyp(), 1);
    EXPECT_EQ(editor.ScheÅr(), 2);
    EXPECT_EQ(editor.ScheRum(), 3);
    ASSERT_EQ(w.Ntal, 2);
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 2);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 12);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 2);
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 0);
    EXPECT_EQ(w.Namn, QStringLiteral("<2304>"));  // no templates: the default name of a new schedule
    EXPECT_FALSE(child<QAction>(QStringLiteral("MNU_Arch_Del"))->isEnabled());
    EXPECT_FALSE(host.mainEnabled);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_1"))->text(), QStringLiteral("08:00"));
    // The first row is the point at 00:00. It has to stay the start of the day, so its time can't
    // be edited, only its value.
    EXPECT_FALSE(child<QLineEdit>(QStringLiteral("time_l_0"))->isEnabled());

    caller.loads[2][0] = QStringLiteral("5");
    caller.loads[2][1] = QStringLiteral("5");
    // Initialize puts two templates in the set, which the list count below confirms. With
    // templates present a new schedule is named "3" here and not by the default text.
    caller.set.Initialize();
    open(QStringLiteral("2"));
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 1), 1.5f);
    EXPECT_EQ(editor.WorkShema().Namn, QStringLiteral("3"));
    EXPECT_EQ(child<QListWidget>(QStringLiteral("Effekttyp"))->count(), 2);
}

TEST_F(PowerScheTest, EditingAPointAndOkWritesItIntoTheWorkingSet)
{
    caller.set.Initialize();
    open(QStringLiteral("0"));
    type(QStringLiteral("eff_l_1"), QStringLiteral("7,5"));
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 1), 7.5f);
    // A clock text is stored as minutes after midnight: 7:30 is 7 * 60 + 30 = 450.
    type(QStringLiteral("time_l_1"), QStringLiteral("7:30"));
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 0), 450);
    // The caller moves to another room before OK: the schedule still goes to room 3.
    caller.room = QStringLiteral("5");
    click(QStringLiteral("Ok"));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(host.pending, 1);
    EXPECT_EQ(host.recheck, 1);
    EXPECT_EQ(caller.activated, 1);
    // ExistShema gives 0 where nothing is stored. It is asked before LShema is called, so the
    // check stands on what Ok stored and not on anything the reading call might do. The fourth
    // argument is the room: 3 from the opening, not the 5 the caller has moved to.
    ASSERT_NE(caller.set.ExistShema(1, 1, 1, 3), 0);
    EXPECT_EQ(caller.set.ExistShema(1, 1, 1, 5), 0);
    const ShemaRef stored = caller.set.LShema(prompt, texts, 1, 1, 1, 3);
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 7.5f);
    EXPECT_FLOAT_EQ(stored->Mat(1, 0), 450);
    // The set holds an object of its own and not the editor's working schedule, so work in the
    // editor after Ok can't change what has been stored.
    EXPECT_NE(stored.get(), &editor.WorkShema());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// Four ways to be refused give one and the same message: a negative number too large for a float,
// letters, nothing at all, and a number beyond even a double. The message names the row by the
// column's caption and the time of its point, here 08:00, so the user can find it among several
// rows.
TEST_F(PowerScheTest, ARefusedValueNamesItsRowAndTheRowsShowTheSchedule)
{
    open(QStringLiteral("2"));
    const float before = editor.WorkShema().Mat(1, 1);
    const QString shown = child<QLineEdit>(QStringLiteral("eff_l_1"))->text();
    for (const char* typed : {"-1e308", "abc", "", "1e400"}) {
        prompt.clear();
        type(QStringLiteral("eff_l_1"), QString::fromUtf8(typed));
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Fältet \"Effekt [W/m²] 08:00\" ska ha ett tal från 0 till %1.")
                                                     .arg(NumberFieldText(MaxScheduleValue))})
            << typed;
        // Compared exactly and not with a float tolerance: a refused text must leave the stored
        // value untouched, not merely write back something close to it.
        EXPECT_EQ(editor.WorkShema().Mat(1, 1), before) << typed;
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("eff_l_1"))->text(), shown) << typed;
    }
    type(QStringLiteral("eff_l_1"), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 1), 2.5f);

    // A refused text still in its field when the editor is closed is not shown at the next opening.
    prompt.clear();
    QLineEdit* field = child<QLineEdit>(QStringLiteral("eff_l_1"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(field, &in);
    field->setText(QStringLiteral("-1e308"));
    // No FocusOut has been sent, so the window closes with the refused text still in the field.
    // The next opening must fill the rows from the schedule and may not trust what the fields
    // hold.
    click(QStringLiteral("Cancel"));
    open(QStringLiteral("2"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("eff_l_1"))->text(), shown);
    // The accepted 2,5 from earlier is gone as well: Cancel dropped it, and the second opening
    // starts from the same value as the first.
    EXPECT_EQ(editor.WorkShema().Mat(1, 1), before);
}

// The limit is tested on the sum and not on the minutes alone. 23:61 is 23 * 60 + 61 = 1441, one
// minute past the day's end, and is refused; 8:75 further down is 8 * 60 + 75 = 555 and is taken
// as 09:15. The message names the row by the time it holds, not by the text typed.
TEST_F(PowerScheTest, ARefusedTimeNamesItsRowAndStoresNothing)
{
    open(QStringLiteral("2"));
    for (const char* typed : {"25:00", "abc", "", "23:61"}) {
        prompt.clear();
        type(QStringLiteral("time_l_1"), QString::fromUtf8(typed));
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Fältet \"Kl 08:00\" ska ha ett klockslag från 00:00 till 24:00.")})
            << typed;
        EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 0), 480) << typed;
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_1"))->text(), QStringLiteral("08:00")) << typed;
    }
    // Minutes beyond the hour count on from it: 8:75 is 09:15.
    prompt.clear();
    type(QStringLiteral("time_l_1"), QStringLiteral("8:75"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 0), 555);
}

TEST_F(PowerScheTest, PanelFieldsRefuseBadInputAndShowWhatTheyHold)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 0}, {1440, 0}});
    // The pattern: a bad first time or count stores no pattern; no sequences at all insert nothing, with
    // no message, and the pattern stays open.
    trigger(QStringLiteral("MNU_tools_insert"));
    // An empty message stands for "no message at all". The names and messages go through fromUtf8
    // because they hold Swedish letters.
    struct Case { const char* field; const char* typed; const char* message; };
    for (const Case& c : {Case{"Kl1", "30:00", "Fältet \"Första sekvens\" ska ha ett klockslag från 00:00 till 24:00."},
                          Case{"påsl", "0", ""},
                          Case{"påsl", "-1e308", "Fältet \"Antal sekvenser\" ska ha ett tal från 0 till 1440."}}) {
        // The order of the cases matters. After the first one the time box has fallen back to
        // 08:00, so the later cases are judged on the count alone. The accepted 0 of the second
        // case is then what the box returns to when the third case's number is refused.
        prompt.clear();
        child<QLineEdit>(QString::fromUtf8(c.field))->setText(QString::fromUtf8(c.typed));
        click(QStringLiteral("m_ok"));
        EXPECT_EQ(prompt.messages(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.field << " " << c.typed;
        EXPECT_EQ(w.Ntal, 0);
        EXPECT_TRUE(child<QWidget>(QStringLiteral("mönster"))->isVisible());
    }
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Kl1"))->text(), QStringLiteral("08:00"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("påsl"))->text(), QStringLiteral("0"));
    click(QStringLiteral("m_cancel"));

    // The options show the graph's top the schedule holds, and refuse a bad one.
    setPoints(w, {{0, 1}, {480, 17}, {1440, 1}});
    // Points written by setPoints reach the graph's scale only through this redraw. The largest
    // value is 17, for which the graph's top becomes 20, and the options panel shows that top.
    editor.DraGrafFolder(4695, 7800);
    trigger(QStringLiteral("MNU_Options_op"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("MaxV"))->text(), QStringLiteral("20"));
    prompt.clear();
    type(QStringLiteral("MaxV"), QStringLiteral("x"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Fältet \"Maxeffekt\" ska ha ett tal från 0 till %1.")
                                                 .arg(NumberFieldText(MaxScheduleValue))});
    EXPECT_FLOAT_EQ(w.MaxEVärde, 20);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("MaxV"))->text(), QStringLiteral("20"));
    type(QStringLiteral("MaxV"), QStringLiteral("30"));
    // The new top is in the schedule as soon as the field is left, before op_ok is clicked; that
    // button only has to close the panel.
    EXPECT_FLOAT_EQ(w.MaxEVärde, 30);
    click(QStringLiteral("op_ok"));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Op"))->isVisible());

    // The picker's room: a room of the project, 1 to 3 here.
    trigger(QStringLiteral("MNU_Arch_Loa_lok"));
    prompt.clear();
    type(QStringLiteral("Frrum"), QStringLiteral("9"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Fältet \"Rum\" ska ha ett tal från 1 till 3.")});
    // A refused room goes back to 3, the room the picker opened with. The step button below counts
    // from that number, so it gives 2; had the refused 9 been kept, it would count from 9.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Frrum"))->text(), QStringLiteral("3"));
    click(QStringLiteral("frrum_Ned"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Frrum"))->text(), QStringLiteral("2"));
    click(QStringLiteral("fr_cancel"));
}

// The answer must be queued before the click, because Ok asks its question while the click is
// still being handled. No keeps the window open and stores nothing, so the user can put the times
// right.
TEST_F(PowerScheTest, OkAsksAboutTimesOutOfOrder)
{
    open(QStringLiteral("0"));
    setPoints(editor.WorkShema(), {{0, 1}, {480, 2}, {300, 3}, {1200, 1}, {1440, 1}});
    prompt.answer(Answer::No);
    click(QStringLiteral("Ok"));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(caller.set.ExistShema(1, 1, 1, 3), 0);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Fel ordingsföljd"));

    prompt.answer(Answer::Yes);
    click(QStringLiteral("Ok"));
    const ShemaRef stored = caller.set.LShema(prompt, texts, 1, 1, 1, 3);
    // Yes keeps the points in their order and moves times instead of sorting. 480 is still in
    // order; 300 comes too early and becomes 481, one minute after the point before it. The point
    // after it becomes 482, although its own 1200 was later than 481: from the first time out of
    // order, the points here follow at one minute's distance.
    EXPECT_FLOAT_EQ(stored->Mat(1, 0), 480);
    EXPECT_FLOAT_EQ(stored->Mat(2, 0), 481);
    EXPECT_FLOAT_EQ(stored->Mat(3, 0), 482);
}

TEST_F(PowerScheTest, OkDropsChangePointsAtTheEndOfTheDay)
{
    open(QStringLiteral("0"));
    // The third change point lies at 1500, past the day's end at 1440. Ok drops it, so Ntal goes
    // from 3 to 2 and index 3 becomes the end point at 1440. Its value is 0, neither the -2 of the
    // dropped point nor the 1 of the old end point.
    setPoints(editor.WorkShema(), {{0, 1}, {480, 2}, {1080, 1}, {1500, -2}, {1440, 1}});
    click(QStringLiteral("Ok"));
    const ShemaRef stored = caller.set.LShema(prompt, texts, 1, 1, 1, 3);
    EXPECT_EQ(stored->Ntal, 2);
    EXPECT_FLOAT_EQ(stored->Mat(3, 0), 1440);
    EXPECT_FLOAT_EQ(stored->Mat(3, 1), 0);
}

// Besides storing nothing, Cancel has to give back what opening the editor took: the lock is
// released once, the caller's window is activated once and the main window is enabled again.
// Leaving one out would leave the program half shut after the editor is gone.
TEST_F(PowerScheTest, CancelLeavesTheWorkingSetAlone)
{
    open(QStringLiteral("0"));
    type(QStringLiteral("eff_l_1"), QStringLiteral("9"));
    click(QStringLiteral("Cancel"));
    EXPECT_EQ(caller.set.ExistShema(1, 1, 1, 3), 0);
    EXPECT_EQ(host.unlocked, 1);
    EXPECT_EQ(caller.activated, 1);
    EXPECT_TRUE(host.mainEnabled);
}

// Request 9 opens a fan schedule, stored as kind 0 for room 1. Its point values are not powers but
// stand for fan states: 1 is full speed and 0 is the hygiene flow. The flows themselves, such as
// 2.5 and 0.3, are kept beside the points.
TEST_F(PowerScheTest, FanScheduleOffersFullSpeedAndHygieneFlow)
{
    open(QStringLiteral("9"));
    Shema& w = editor.WorkShema();
    EXPECT_TRUE(w.Vag);
    EXPECT_FLOAT_EQ(w.VagHel, 2.5f);
    EXPECT_FLOAT_EQ(w.VagHalv, 1);
    EXPECT_FLOAT_EQ(w.VagHygDag, 0.3f);
    // The full-speed and half-speed flows, written with the user's decimal sign.
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label12"))->text(), kr7::testing::InLocale("2.5"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(w.MaxEVärde, 1.2f);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 1);
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("helfart_1"))->isChecked());
    // The half-speed box is not offered for this row, although the schedule does hold a half-speed
    // flow.
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("halvfart_1"))->isHidden());
    // Hygiene flow for the day part, through the row's box.
    testing::mouseClick(child<QCheckBox>(QStringLiteral("hygien_1")));
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 0);
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("hygien_1"))->isChecked());
    // The boxes of one row exclude each other: checking the hygiene box must clear the full-speed
    // box, since a point has one state.
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("helfart_1"))->isChecked());
    // Clicking the checked box again keeps it and the value.
    testing::mouseClick(child<QCheckBox>(QStringLiteral("hygien_1")));
    // A plain check box would come unchecked on a second click. The row has to check it again, or
    // it would show no state while the schedule still holds one.
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("hygien_1"))->isChecked());
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 0);
    click(QStringLiteral("Ok"));
    const ShemaRef stored = caller.set.LShema(prompt, texts, 1, 0, 1, 1);
    EXPECT_TRUE(stored->Vag);
    // Avg turns the state of point 1 into its flow: the stored 0 gives the daytime hygiene flow
    // 0.3.
    EXPECT_FLOAT_EQ(stored->Avg(1), 0.3f);
}

TEST_F(PowerScheTest, AddDialogInsertsChecksAndReplaces)
{
    open(QStringLiteral("0"));
    click(QStringLiteral("Add_po"));
    child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QStringLiteral("12:00"));
    // The checks in order, each with its marker beside its field: the value, the value after midnight,
    // the time. The dialog stays open with what was typed, nothing is stored.
    struct Case { const char* value; const char* midnight; const char* time; int marker; };
    // The first case has all three boxes wrong and must raise the value's marker alone, which
    // proves the order of the checks; each later group puts one more box right. Both ends of the
    // day are tried: 25 is hour 25, -1 lies before midnight and 24:01 is minute 1441, one too
    // many.
    for (const Case c : {Case{"-1", "-1", "25", 0}, Case{"5", "-1", "25", 1}, Case{"5", "2", "25", 6},
                         Case{"5", "2", "-1", 6}, Case{"5", "2", "24:01", 6}}) {
        prompt.clear();
        child<QLineEdit>(QStringLiteral("AdFoEff"))->setText(QString::fromUtf8(c.value));
        // Filled after the value box, because the box for the value after midnight can take over
        // the text of the value box.
        child<QLineEdit>(QStringLiteral("AdFoEff_0"))->setText(QString::fromUtf8(c.midnight));
        child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QString::fromUtf8(c.time));
        click(QStringLiteral("AdFoOk"));
        EXPECT_TRUE(prompt.messages().isEmpty()) << c.marker;
        // Only the marker of this case may be visible. Showing a marker first hides those of
        // earlier refusals, so the markers of former rounds must be gone.
        for (int m : {0, 1, 6})
            EXPECT_EQ(child<QWidget>(QStringLiteral("ErrorViewSh_%1").arg(m))->isVisible(), m == c.marker) << c.marker;
        EXPECT_EQ(child<QLabel>(QStringLiteral("ErrorViewShText_%1").arg(c.marker))->text(),
                  c.marker == 6 ? QStringLiteral("<2226>") : QStringLiteral("<2211>"));
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("AdFoEff"))->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("AdFoTime"))->text(), QString::fromUtf8(c.time));
        EXPECT_EQ(editor.WorkShema().Ntal, 2);
        EXPECT_TRUE(child<QWidget>(QStringLiteral("AdFo"))->isVisible());
    }
    child<QLineEdit>(QStringLiteral("AdFoEff_0"))->setText(QStringLiteral("2"));
    // This becomes the last good time, to which the box returns when a text can't be read as a
    // clock time. A time that can be read but lies outside the day is treated otherwise: as seen
    // above it raises a marker, and the text stays as typed.
    child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QStringLiteral("12:00"));
    // A text that is no clock time: named in the message, nothing stored.
    for (const char* typed : {"12:x", "", "tolv"}) {
        prompt.clear();
        child<QLineEdit>(QStringLiteral("AdFoEff"))->setText(QStringLiteral("5"));
        child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QString::fromUtf8(typed));
        click(QStringLiteral("AdFoOk"));
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Fältet \"klockslag\" ska ha ett klockslag från 00:00 till 24:00.")})
            << typed;
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("AdFoTime"))->text(), QStringLiteral("12:00")) << typed;
        EXPECT_EQ(editor.WorkShema().Ntal, 2) << typed;
    }
    // An hour without minutes is a full hour: 12 is minute 720. The new point belongs between 480
    // and 1080, so it gets index 2 and the 18:00 point moves on to index 3.
    child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QStringLiteral("12"));
    click(QStringLiteral("AdFoOk"));
    const Shema& w = editor.WorkShema();
    ASSERT_EQ(w.Ntal, 3);
    EXPECT_FLOAT_EQ(w.Mat(2, 0), 720);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 5);
    EXPECT_FLOAT_EQ(w.Mat(3, 0), 1080);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("AdFo"))->isVisible());
    // The same time again replaces the value in place.
    click(QStringLiteral("Add_po"));
    // The time isn't typed again: the box still holds that of the last insertion. The point at 720
    // is therefore found and given the new value; a second point at the same minute would have
    // made Ntal 4.
    child<QLineEdit>(QStringLiteral("AdFoEff"))->setText(QStringLiteral("6"));
    click(QStringLiteral("AdFoOk"));
    EXPECT_EQ(w.Ntal, 3);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 6);
}

TEST_F(PowerScheTest, RemoveDialogListsAndRemovesAChangePoint)
{
    open(QStringLiteral("0"));
    setPoints(editor.WorkShema(), {{0, 1}, {90, 2.5f}, {480, 2}, {1440, 1}});
    click(QStringLiteral("Rem_po"));
    QListWidget* list = child<QListWidget>(QStringLiteral("RPo_List"));
    // Four points give three rows: the end point is not listed, as it can't be removed. Row 0 is
    // the start point, so row numbers equal point indices, and row 1 is the point at 90 minutes,
    // shown as 01:30.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Kl 01:30 = ") + QLocale().toString(2.5, 'f', 2).prepend(QLatin1Char('0')));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("RPo_Ok"))->isEnabled());
    list->setCurrentRow(1);
    // Setting the current row from code doesn't emit itemClicked, and the dialog acts on that
    // signal. Without this line RPo_Ok would stay disabled and the click on it would do nothing.
    emit list->itemClicked(list->item(1));
    click(QStringLiteral("RPo_Ok"));
    EXPECT_EQ(editor.WorkShema().Ntal, 1);
    // The later points close the gap: the one at 480 moves from index 2 to index 1.
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 0), 480);
}

// Sorting also ends the day at 1440. The point at 1500 can't stay a change point, so Ntal falls
// from 4 to 3, and the five points left are the start, three change points and the end.
TEST_F(PowerScheTest, SortingPutsTimesInOrderAndTurnsADayEndPointIntoTheEndPoint)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    // The times 0, 600, 300, 300, 1500 before the end point: 1500 is past the day's end.
    setPoints(w, {{0, 1}, {600, 2}, {300, 3}, {300, 4}, {1500, 5}, {1440, 1}});
    ASSERT_EQ(w.Ntal, 4);
    click(QStringLiteral("Sort"));
    EXPECT_EQ(w.Ntal, 3);
    const float times[] = {0, 300, 300, 600, 1440};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(w.Mat(i, 0), times[i]) << "point " << i;
    // Equal times keep their order, and each value travels with its time.
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 3);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 4);
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 2);
}

TEST_F(PowerScheTest, AppendDropAndSort)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 2}, {1440, 2}});
    // With nothing but the start point at 00:00 and value 2, the new point comes at minute 30 with
    // value 3, so that the step shows in the graph. The end point moves from index 1 to index 2
    // and keeps its 2.
    click(QStringLiteral("Add_l"));
    ASSERT_EQ(w.Ntal, 1);
    EXPECT_FLOAT_EQ(w.Mat(1, 0), 30);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 3);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 2);
    click(QStringLiteral("Sub_l"));
    EXPECT_EQ(w.Ntal, 0);

    setPoints(w, {{0, 1}, {600, 1}, {300, 2}, {300, 3}, {900, 4}, {1500, 5}, {1440, 1}});
    // setPoints doesn't look at the order of the times; this redraw does, and it sets the
    // "unsorted" property that marks the sort control. Sort must clear the property again.
    editor.DraGrafFolder(4695, 7800);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("sorteraf"))->property("unsorted").toBool());
    click(QStringLiteral("Sort"));
    EXPECT_EQ(w.Ntal, 4);
    EXPECT_FLOAT_EQ(w.Mat(1, 0), 300);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 2);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 3);
    EXPECT_FLOAT_EQ(w.Mat(3, 0), 600);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("sorteraf"))->property("unsorted").toBool());

    // 99 change points: no room for another.
    w.Ntal = 99;
    for (int i = 1; i <= 99; ++i)
        w.Mat(i, 0) = static_cast<float>(i * 10);
    w.Mat(100, 0) = 1440;
    click(QStringLiteral("Add_l"));
    EXPECT_EQ(w.Ntal, 99);
}

TEST_F(PowerScheTest, RegularPatternWithTheDesignerTexts)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 0}, {1440, 0}});
    trigger(QStringLiteral("MNU_tools_insert"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("mönster"))->isVisible());
    click(QStringLiteral("m_ok"));
    // The pattern boxes are left as the window was built. They give four sequences that start an
    // hour apart from 08:00, each with an "on" point of value 1 and, 45 minutes later, an "off"
    // point of value 0: 480 and 525, 540 and 585, and so on. That makes 4 * 2 = 8 change points.
    ASSERT_EQ(w.Ntal, 8);
    const float times[] = {480, 525, 540, 585, 600, 645, 660, 705};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(w.Mat(i + 1, 0), times[i]);
        EXPECT_FLOAT_EQ(w.Mat(i + 1, 1), i % 2 == 0 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(w.Mat(9, 0), 1440);
    EXPECT_FLOAT_EQ(w.Mat(9, 1), 0);

    // Merging keeps an existing point inside the pattern's span.
    setPoints(w, {{0, 0}, {500, 7}, {1440, 0}});
    trigger(QStringLiteral("MNU_tools_insert"));
    child<QCheckBox>(QStringLiteral("Mönster_integrera"))->setChecked(true);
    click(QStringLiteral("m_ok"));
    // The existing point at 500 falls between the pattern's first two, 480 and 525. Merged, it
    // gets index 2 and keeps its value 7, and the eight points of the pattern become nine.
    EXPECT_EQ(w.Ntal, 9);
    EXPECT_FLOAT_EQ(w.Mat(2, 0), 500);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 7);
}

TEST_F(PowerScheTest, ARescaleThatWouldOverflowTheEndPointIsRefusedAndChangesNothing)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    // The end point is not in the shown maximum (5), so it grows faster than the others.
    struct Case { bool range; const char* box; const char* typed; };
    // 3e38 itself fits in a float, whose limit is about 3.4e38, so the typed number alone gives no
    // reason to refuse. The end point is what overflows: mapping 1..5 to 0..3e38 takes its 10 to 9
    // * 3e38 / 4 = 6.75e38, and in the flat schedule 5 to 3e38 takes it to 6e38.
    for (const Case c : {Case{true, "scalMaxNew_0", "3e38"}, Case{false, "scalMaxNew_1", "3e38"}}) {
        if (c.range)
            setPoints(w, {{0, 1}, {480, 5}, {1440, 10}});
        else
            setPoints(w, {{0, 5}, {480, 5}, {1440, 10}});
        trigger(QStringLiteral("MNU_tools_scal"));
        // Which half of the panel opens depends on the points without the end point: differing
        // values ask for a new maximum and minimum, equal ones for a single new value. The 10 at
        // the end doesn't turn the flat schedule into a range.
        ASSERT_TRUE(child<QWidget>(c.range ? QStringLiteral("Sh_Sh_0") : QStringLiteral("Sh_Sh_1"))->isVisible());
        prompt.clear();
        child<QLineEdit>(QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.typed));
        if (c.range)
            child<QLineEdit>(QStringLiteral("scalMinNew"))->setText(QStringLiteral("0"));
        click(QStringLiteral("scal_ok"));
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("<4709>")}) << c.box;
        // All three values must be as before, also those that would have fitted. The result has to
        // be tested for the end point before the first point is written, or a refusal would leave
        // the schedule half rescaled.
        EXPECT_FLOAT_EQ(w.Mat(0, 1), c.range ? 1 : 5) << c.box;
        EXPECT_FLOAT_EQ(w.Mat(1, 1), 5) << c.box;
        EXPECT_FLOAT_EQ(w.Mat(2, 1), 10) << c.box;
        EXPECT_TRUE(child<QWidget>(QStringLiteral("scal"))->isVisible()) << c.box;
        click(QStringLiteral("scal_cancel"));
    }
}

TEST_F(PowerScheTest, RescaleMapsTheRangeAndRefusesZeros)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 1}, {480, 5}, {1080, 1}, {1440, 1}});
    trigger(QStringLiteral("MNU_tools_scal"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Sh_Sh_0"))->isVisible());
    child<QLineEdit>(QStringLiteral("scalMaxNew_0"))->setText(QStringLiteral("0"));
    child<QLineEdit>(QStringLiteral("scalMinNew"))->setText(QStringLiteral("0"));
    click(QStringLiteral("scal_ok"));
    // Both 0: the marker beside the fields says so, nothing changes and the panel stays open.
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("ErrorViewSh_4"))->isVisible());
    EXPECT_EQ(child<QLabel>(QStringLiteral("ErrorViewShText_4"))->text(), QStringLiteral("<9253>"));
    // The marker goes away by itself when this timer fires, so it must be running while a marker
    // is shown.
    EXPECT_TRUE(child<QTimer>(QStringLiteral("ErrorViewShTimer"))->isActive());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("scal"))->isVisible());
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 5);
    prompt.clear();
    // A negative new maximum, then a negative new minimum: each its marker, the entries kept as typed.
    struct Case { const char* max; const char* min; int marker; };
    // In the first case both entries are negative and only the maximum is marked, so the maximum
    // is checked first. The second case corrects it, and then the minimum is marked.
    for (const Case c : {Case{"-3", "-1", 2}, Case{"3", "-1", 3}}) {
        child<QLineEdit>(QStringLiteral("scalMaxNew_0"))->setText(QString::fromUtf8(c.max));
        child<QLineEdit>(QStringLiteral("scalMinNew"))->setText(QString::fromUtf8(c.min));
        click(QStringLiteral("scal_ok"));
        EXPECT_TRUE(prompt.messages().isEmpty());
        EXPECT_TRUE(child<QWidget>(QStringLiteral("ErrorViewSh_%1").arg(c.marker))->isVisible()) << c.marker;
        EXPECT_EQ(child<QLabel>(QStringLiteral("ErrorViewShText_%1").arg(c.marker))->text(), QStringLiteral("<2211>"));
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("scalMaxNew_0"))->text(), QString::fromUtf8(c.max));
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("scalMinNew"))->text(), QString::fromUtf8(c.min));
        EXPECT_TRUE(child<QWidget>(QStringLiteral("scal"))->isVisible());
        EXPECT_FLOAT_EQ(w.Mat(1, 1), 5);
    }
    child<QLineEdit>(QStringLiteral("scalMaxNew_0"))->setText(QStringLiteral("10"));
    child<QLineEdit>(QStringLiteral("scalMinNew"))->setText(QStringLiteral("2"));
    click(QStringLiteral("scal_ok"));
    // The old range 1..5 is mapped to 2..10: 5 gives 2 + 4 * 8 / 4 = 10 and 1 gives 2. The end
    // point at index 3 is rescaled along with the rest.
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 10);
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 2);
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 2);

    setPoints(w, {{0, 2}, {1440, 2}});
    trigger(QStringLiteral("MNU_tools_scal"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Sh_Sh_1"))->isVisible());
    prompt.clear();
    child<QLineEdit>(QStringLiteral("scalMaxNew_1"))->setText(QStringLiteral("0"));
    click(QStringLiteral("scal_ok"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("ErrorViewSh_5"))->isVisible());
    EXPECT_EQ(child<QLabel>(QStringLiteral("ErrorViewShText_5"))->text(), QStringLiteral("<9254>"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("scal"))->isVisible());
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 2);
    // A negative single value has the marker of a negative maximum, beside the single value's field.
    child<QLineEdit>(QStringLiteral("scalMaxNew_1"))->setText(QStringLiteral("-3"));
    click(QStringLiteral("scal_ok"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("ErrorViewSh_2"))->isVisible());
    // The marker of the earlier zero must go when the new one comes, since two refusals shown at
    // once would contradict each other.
    EXPECT_FALSE(child<QWidget>(QStringLiteral("ErrorViewSh_5"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("scalMaxNew_1"))->text(), QStringLiteral("-3"));
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 2);
    child<QLineEdit>(QStringLiteral("scalMaxNew_1"))->setText(QStringLiteral("3"));
    click(QStringLiteral("scal_ok"));
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 3);
}

TEST_F(PowerScheTest, TemplatesAreStoredLoadedAndDeleted)
{
    caller.set.Initialize();
    open(QStringLiteral("0"));
    trigger(QStringLiteral("MNU_Arch_Sto_Mall_new"));
    child<QLineEdit>(QStringLiteral("EffekttypText"))->setText(QStringLiteral("Kontor"));
    click(QStringLiteral("Arkiv_ok"));
    // Templates are counted from 1: the set began with two, Day and Night, and the new one is
    // added last as number 3. The rows of the list count from 0, so row 1 is template 2.
    ASSERT_EQ(caller.set.G_Antal, 3);
    EXPECT_EQ(caller.set.GShema(3)->Namn, QStringLiteral("Kontor"));

    trigger(QStringLiteral("MNU_Arch_Loa_Mall"));
    QListWidget* list = child<QListWidget>(QStringLiteral("Effekttyp"));
    list->setCurrentRow(1);
    // As in the remove dialog, choosing a row from code isn't a click. The signal is emitted by
    // hand so that the panel takes the row as the user's choice.
    emit list->itemClicked(list->item(1));
    // Read before the template is loaded, because loading sets the name: the schedule keeps its
    // own name and gets the template's added in brackets.
    const QString before = child<QLineEdit>(QStringLiteral("Namn"))->text();
    click(QStringLiteral("Arkiv_ok"));
    EXPECT_EQ(editor.WorkShema().Namn, before + QStringLiteral(" (Night)"));
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(0, 1), 1);

    trigger(QStringLiteral("MNU_Arch_Del"));
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    prompt.answer(Answer::Yes);
    // Held from before the deletion, to show that the later templates move down as they are:
    // number 2 becomes number 1 as the same object, not as a copy, and number 3 becomes number 2.
    const ShemaRef night = caller.set.GShema(2);
    click(QStringLiteral("Arkiv_ok"));
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Ta bort Day?"));
    EXPECT_EQ(caller.set.G_Antal, 2);
    EXPECT_EQ(caller.set.GShema(1), night);
    EXPECT_EQ(caller.set.GShema(2)->Namn, QStringLiteral("Kontor"));
}

TEST_F(PowerScheTest, TemplateFileRoundTripAndDamagedFile)
{
    QTemporaryDir dir;
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 2}, {600, 4}, {1200, 1}, {1440, 1}});
    const QString path = dir.filePath(QStringLiteral("kontor.bsm"));
    // The path is queued before the action, because the file question is asked while the action is
    // being handled. The same goes for the two loads below, and each of them queues its own path.
    prompt.file(path);
    trigger(QStringLiteral("MNU_Arch_Stoa_Mall_file"));
    ASSERT_TRUE(QFileInfo::exists(path));

    // Clears the working schedule first. Without this step the points read back below could simply
    // be those that were never replaced.
    trigger(QStringLiteral("MNU_Arch_New"));
    EXPECT_EQ(editor.WorkShema().Ntal, 0);
    prompt.file(path);
    trigger(QStringLiteral("MNU_Arch_Loa_Mall_file"));
    // Fetched anew instead of going on with w: the editor holds its working schedule through a
    // pointer, so an older reference isn't relied on after New and a load.
    const Shema& back = editor.WorkShema();
    ASSERT_EQ(back.Ntal, 2);
    EXPECT_FLOAT_EQ(back.Mat(1, 0), 600);
    EXPECT_FLOAT_EQ(back.Mat(2, 1), 1);

    // More than 99 change points: refused with a message, schedule unchanged.
    const QString big = dir.filePath(QStringLiteral("big.bsm"));
    {
        // The block writes a file laid out like a template: the name, the number of change points,
        // then time and value for each point including the start and the end, hence 152 pairs for
        // 150 change points. The file is finished at the end of the block, before the editor opens
        // it.
        BinaryFile f;
        f.open(big, BinaryFile::Mode::Write);
        f.writeString(QStringLiteral("x"));
        f.writeInteger(150);
        for (int i = 0; i < 152; ++i) {
            f.writeSingle(static_cast<float>(i));
            f.writeSingle(1);
        }
        f.commit();
    }
    prompt.file(big);
    trigger(QStringLiteral("MNU_Arch_Loa_Mall_file"));
    EXPECT_TRUE(prompt.showed(QStringLiteral("<2366>")));
    // Still the two change points of the file loaded before: the count has to be refused before a
    // single point goes into the working schedule.
    EXPECT_EQ(editor.WorkShema().Ntal, 2);
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 0), 600);
}

TEST_F(PowerScheTest, PickerTakesOverAnotherLocalSchedule)
{
    // Put straight into the caller's set, as kind 2 for room 2. The picker finds it only when both
    // the kind button and the room box point there, which is why the frame for an empty place is
    // still visible when the picker opens on room 3.
    ShemaRef other = caller.set.LShema(prompt, texts, 1, 2, 1, 2);
    setPoints(*other, {{0, 0}, {480, 5}, {1440, 5}});
    other->Namn = QStringLiteral("Personer rum 2");
    open(QStringLiteral("0"));
    trigger(QStringLiteral("MNU_Arch_Loa_lok"));
    QLineEdit* room = child<QLineEdit>(QStringLiteral("Frrum"));
    EXPECT_EQ(room->text(), QStringLiteral("3"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Fr_no_gr"))->isVisible());
    child<QRadioButton>(QStringLiteral("FrType_2"))->click();
    room->setText(QStringLiteral("2"));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Fr_no_gr"))->isVisible());
    EXPECT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Personer rum 2"));
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("fr_ok"))->isEnabled());
    // The project has rooms 1 to 3, so 4 can't be chosen. While it is being typed the picker gives
    // no message but turns its Ok button off.
    room->setText(QStringLiteral("4"));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("fr_ok"))->isEnabled());
    // A typed room is taken as a whole number, halves to the even neighbour: 2,5 and 1,6 are room 2,
    // 2,6 is room 3 (which holds no persons' schedule).
    for (const auto& [typed, shows] : {std::pair{"2,5", true}, std::pair{"1,6", true}, std::pair{"2,6", false}}) {
        // Going through room 1 makes each typed text a real change of the field, so no result can
        // be left over from the case before.
        room->setText(QStringLiteral("1"));
        room->setText(QString::fromLatin1(typed));
        EXPECT_EQ(child<QPushButton>(QStringLiteral("fr_ok"))->isEnabled(), shows) << typed;
        // The frame and the button are opposites: the frame that says nothing is stored is visible
        // exactly when there is nothing to pick.
        EXPECT_NE(child<QWidget>(QStringLiteral("Fr_no_gr"))->isVisible(), shows) << typed;
    }
    room->setText(QStringLiteral("2"));
    click(QStringLiteral("fr_ok"));
    EXPECT_EQ(editor.WorkShema().Namn, QStringLiteral("Personer rum 2"));
    // The editor takes a copy. If it worked on the set's own object, an edit here would change the
    // schedule of room 2 as well.
    EXPECT_NE(&editor.WorkShema(), other.get());
}

TEST_F(PowerScheTest, TableListsThePointsAndScrolls)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    // Sixteen change points make 18 points with the start and the end, two more than the table's
    // 16 time rows, so the scroll bar runs from 0 to 2. The 16 times bound 15 intervals, which is
    // why the value column has one row less. Scrolled to 2, the last row is point 2 + 15 = 17, the
    // end of the day.
    w.Ntal = 16;
    for (int i = 0; i <= 17; ++i) {
        w.Mat(i, 0) = static_cast<float>(i == 17 ? 1440 : i * 60);
        w.Mat(i, 1) = static_cast<float>(i);
    }
    trigger(QStringLiteral("MNU_Show_List"));
    EXPECT_EQ(editor.GraphFull(), 0);
    QListWidget* times = child<QListWidget>(QStringLiteral("Lista_0"));
    EXPECT_EQ(times->count(), 16);
    EXPECT_EQ(child<QListWidget>(QStringLiteral("Lista_1"))->count(), 15);
    QScrollBar* bar = child<QScrollBar>(QStringLiteral("ListaSett"));
    EXPECT_EQ(bar->maximum(), 2);
    bar->setValue(2);
    EXPECT_EQ(times->item(15)->text(), QStringLiteral("24:00"));
}

TEST_F(PowerScheTest, RightPressOnTheGraphShowsTheHelpText)
{
    open(QStringLiteral("0"));
    SchedulePictureWidget* graf = child<SchedulePictureWidget>(QStringLiteral("Graf"));
    // The left press comes first to show that not just any press opens the help text.
    emit graf->mousePressed(Qt::LeftButton, 0, 0);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("HelpRuta"))->isVisible());
    emit graf->mousePressed(Qt::RightButton, 0, 0);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("HelpRuta"))->isVisible());
    EXPECT_EQ(child<QLabel>(QStringLiteral("HelpRutaC"))->text(), QStringLiteral("<2318>"));
}

TEST_F(PowerScheTest, RowsScrollFromSevenChangePoints)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    // Seven change points make nine points for the eight rows 0 to 7, so the bar runs from 0 to 1.
    // A row shows the point of its own number plus the scroll position; a row's time can be edited
    // unless that point is the start or the end of the day.
    w.Ntal = 7;
    for (int i = 0; i <= 8; ++i) {
        w.Mat(i, 0) = static_cast<float>(i == 8 ? 1440 : i * 100);
        w.Mat(i, 1) = 2.5f;
    }
    editor.DraGrafFolder(4695, 7800);
    QScrollBar* bar = child<QScrollBar>(QStringLiteral("VScrol_l"));
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_FALSE(child<QLineEdit>(QStringLiteral("time_l_0"))->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(QStringLiteral("time_l_7"))->isEnabled());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("eff_l_1"))->text(), QStringLiteral("0") + QLocale().toString(2.5, 'f', 2));
    bar->setValue(1);
    // Scrolled by one, row 0 holds point 1, an ordinary change point, and row 7 holds point 8, the
    // end point. The editable state has to follow the point and not the row, or 24:00 could be
    // changed.
    EXPECT_TRUE(child<QLineEdit>(QStringLiteral("time_l_0"))->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(QStringLiteral("time_l_7"))->isEnabled());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_7"))->text(), QStringLiteral("24:00"));
    // Typing in the last change point's value row sets the end point's value too.
    type(QStringLiteral("eff_l_6"), QStringLiteral("4"));
    // Row 6 scrolled by one is point 7, the last change point. Point 8 follows it, so the value
    // holds to the end of the day without a drop at 24:00.
    EXPECT_FLOAT_EQ(w.Mat(7, 1), 4);
    EXPECT_FLOAT_EQ(w.Mat(8, 1), 4);
}

TEST_F(PowerScheTest, ValueAxisLabelsFollowTheScaleStep)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 0}, {480, 17}, {1080, 0}, {1440, 0}});
    editor.DraGrafFolder(4695, 7800);
    EXPECT_FLOAT_EQ(w.MaxEVärde, 20);
    // The largest value 17 gives a top of 20 and labels at steps of 5. The 24 is not a value but
    // the last hour on the time axis.
    const QStringList labels = child<SchedulePictureWidget>(QStringLiteral("GrafFolder"))->texts();
    for (const char* t : {"0", "5", "10", "15", "20", "24"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(t))) << t;
    // A value schedule whose values are all 0: nothing is redrawn.
    setPoints(w, {{0, 0}, {1440, 0}});
    child<QLineEdit>(QStringLiteral("Namn"))->setText(QStringLiteral("kvar"));
    editor.DraGrafFolder(4695, 7800);
    // The text put in the name box is the probe: it is still there after the call, so the call
    // returned before it touched the window.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Namn"))->text(), QStringLiteral("kvar"));
}

TEST_F(PowerScheTest, AddDialogFollowsTheValueAfterMidnight)
{
    open(QStringLiteral("0"));
    click(QStringLiteral("Add_po"));
    child<QLineEdit>(QStringLiteral("AdFoEff"))->setText(QStringLiteral("3"));
    child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QStringLiteral("20:00"));
    // This box was not typed in: it has taken over the 3 from the value box.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("AdFoEff_0"))->text(), QStringLiteral("3"));
    child<QLineEdit>(QStringLiteral("AdFoEff_0"))->setText(QStringLiteral("1"));
    child<QLineEdit>(QStringLiteral("AdFoTime"))->setText(QStringLiteral("7:00"));
    // Once the box has a text of its own, a new time must not overwrite it.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("AdFoEff_0"))->text(), QStringLiteral("1"));
}

// Opening turned the main window off, so finding it on at the end shows that closing the viewer
// gives it back, even though neither the lock nor the caller's list is touched. close() takes the
// way of the title bar and not that of the Cancel button.
TEST_F(PowerScheTest, ViewModeHasNoOkAndClosingFromTheTitleBarCancels)
{
    open(QStringLiteral("0"));
    editor.setViewOnly(true);
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("Ok"))->isHidden());
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    // The viewer only closes: the main menus and the list it was opened from stay as they are.
    EXPECT_EQ(host.unlocked, 0);
    EXPECT_EQ(caller.activated, 0);
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(caller.set.ExistShema(1, 1, 1, 3), 0);
}

TEST_F(PowerScheTest, HoverOverTheTableFillsTheReadoutsAndTheValueFieldSetsTheStartValue)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 1}, {480, 3}, {1080, 1}, {1440, 1}});
    trigger(QStringLiteral("MNU_Show_List"));
    QListWidget* times = child<QListWidget>(QStringLiteral("Lista_0"));
    ASSERT_EQ(times->count(), 4);
    // The table's height is shared by 18 rows. One and a half row heights, plus a pixel, is the
    // middle of the second row, whose point is the one at 480. The event goes to the viewport,
    // since that is the part of a list widget that receives mouse events.
    const int rowHeight = times->height() / 18;
    // On the time text (x <= 400 twips) of the second entry: the interval 08:00 - 18:00.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, rowHeight + rowHeight / 2 + 1), QPointF(10, 10), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(times->viewport(), &move);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("twv_0"))->text(), QStringLiteral("08:00"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("twv_1"))->text(), QStringLiteral("18:00"));
    // The hovered interval runs from point 1 to point 2, so its end is the time of point 2, and
    // its value is that of point 1, which is 3.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("twv_3"))->text(), QStringLiteral("18:00"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("twv_4"))->text(), QStringLiteral("3"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("siffror_1"))->isVisible());
    // The hover's texts change nothing; typing into the value field sets the start value.
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 1);
    // This box belongs to the start point whatever interval was hovered over: the 2,5 goes into
    // point 0 and not into the interval from 08:00.
    type(QStringLiteral("twv_2"), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 2.5f);
    trigger(QStringLiteral("MNU_Show_graph"));
    EXPECT_EQ(editor.GraphFull(), 1);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Picture1"))->isVisible());
}

TEST_F(PowerScheTest, RescalingARangeMapsItsValuesLinearly)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 0}, {480, 4}, {1080, 10}, {1440, 0}});
    trigger(QStringLiteral("MNU_tools_scal"));
    child<QLineEdit>(QStringLiteral("scalMaxNew_0"))->setText(QStringLiteral("20"));
    child<QLineEdit>(QStringLiteral("scalMinNew"))->setText(QStringLiteral("5"));
    click(QStringLiteral("scal_ok"));
    // 0..10 becomes 5..20: 4 goes to 5 + 4 * 15 / 10 = 11.
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 11);
    EXPECT_FLOAT_EQ(w.Mat(2, 1), 20);
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 5);
}

// A hover fills the readout boxes with setText, which emits the same change as typing. If one of
// those boxes has the focus, the editor could take the fill for an edit and write the hovered
// interval's numbers into other points, so it must tell the two apart.
TEST_F(PowerScheTest, HoveringNeverEditsWhileAPanelBoxHasTheFocus)
{
    open(QStringLiteral("0"));
    Shema& w = editor.WorkShema();
    setPoints(w, {{0, 1}, {480, 3}, {1080, 1}, {1440, 1}});
    trigger(QStringLiteral("MNU_Show_List"));
    QListWidget* times = child<QListWidget>(QStringLiteral("Lista_0"));
    const int rowHeight = times->height() / 18;
    for (const char* box : {"twv_2", "twv_3"}) {
        // The box keeps the focus after the user's typing.
        QLineEdit* e = child<QLineEdit>(QString::fromLatin1(box));
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(e, &in);
        // Read again in each round, because the first round ends by typing 4 into the start value.
        const float value = w.Mat(0, 1), time1 = w.Mat(1, 0), time2 = w.Mat(2, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(10, rowHeight + rowHeight / 2 + 1), QPointF(10, 10), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(times->viewport(), &move);
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("twv_4"))->text(), QStringLiteral("3")) << box;
        EXPECT_FLOAT_EQ(w.Mat(0, 1), value) << box;
        EXPECT_FLOAT_EQ(w.Mat(1, 0), time1) << box;
        EXPECT_FLOAT_EQ(w.Mat(2, 0), time2) << box;
        // The box still edits what the user types.
        if (QString::fromLatin1(box) == QLatin1String("twv_2")) {
            // No new FocusIn is sent: the hover must leave the box's focus state as it found it,
            // or this typing would be ignored.
            e->setText(QStringLiteral("4"));
            EXPECT_FLOAT_EQ(w.Mat(0, 1), 4);
        }
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
}

TEST(PowerScheTexts, ClockTexts)
{
    // Hours and minutes are worked out separately, the minutes rounded with halves to the even
    // neighbour and no carry into the hour. 59.5 is hour 0 with 60 minutes, shown as 00:00, and
    // 1439.6 becomes 23:00. 90.5 rounds down to minute 30, 91.5 up to minute 32. A carry added
    // here would change these texts.
    struct Case { double minutes; const char* text; };
    for (const Case& c : {Case{0, "00:00"}, Case{75, "01:15"}, Case{480, "08:00"}, Case{1080, "18:00"},
                          Case{1440, "24:00"}, Case{59.5, "00:00"}, Case{1439.6, "23:00"}, Case{90.5, "01:30"},
                          Case{91.5, "01:32"}})
        EXPECT_EQ(PowerSche::Klockslag(c.minutes), QString::fromLatin1(c.text)) << c.minutes;

    // The value boxes are read back: the locale's decimal sign, a plain minus and an E exponent in every
    // locale, no thousands separator.
    EXPECT_EQ(PowerSche::FormatScheduleNumber(3.004, QStringLiteral("0.00")), QStringLiteral("3"));
    // The format's zeros before the point are a minimum number of digits, so "00.00" pads 2.5 to
    // 02.50. A number that is whole after rounding to two decimals loses them, as 3.004 and -2.001
    // do.
    EXPECT_EQ(PowerSche::FormatScheduleNumber(2.5, QStringLiteral("0.00")), kr7::testing::InLocale("2.50"));
    EXPECT_EQ(PowerSche::FormatScheduleNumber(2.5, QStringLiteral("00.00")), kr7::testing::InLocale("02.50"));
    // Numbers between -1 and 1 go to exponent form, where two decimals still keep three digits: as
    // a plain number 0.03 would be down to one.
    EXPECT_EQ(PowerSche::FormatScheduleNumber(0.03, QStringLiteral("0.00")), kr7::testing::InLocale("3.00E-02"));
    EXPECT_EQ(PowerSche::FormatScheduleNumber(-2.001, QStringLiteral("0.00")), QStringLiteral("-2"));
    EXPECT_EQ(PowerSche::FormatScheduleNumber(-0.5, QStringLiteral("0.00")), kr7::testing::InLocale("-5.00E-01"));
    EXPECT_EQ(PowerSche::FormatScheduleNumber(1200, QStringLiteral("0.00")), QStringLiteral("1200"));
    EXPECT_EQ(PowerSche::FormatScheduleNumber(1250.5, QStringLiteral("0.00")), kr7::testing::InLocale("1250.50"));
    EXPECT_EQ(PowerSche::ScaleText(1200), kr7::testing::InLocale("1200.000"));
}

// The texts of the editor's visible labels and buttons that are narrower than their text, and the open
// panels that reach outside the window.
QStringList ClippedTexts(QWidget& editor)
{
    // The findings are collected, so that one run names all the clipped texts and not just the
    // first.
    QStringList clipped;
    for (QWidget* w : editor.findChildren<QWidget*>()) {
        // Asks whether the widget would show if the editor itself did. Closed panels and what they
        // contain are skipped, so a panel has to be open when this is called for its texts to be
        // measured.
        if (!w->isVisibleTo(&editor))
            continue;
        QString text;
        // A label that wraps may be narrower than its text. It fails this test and isn't a button
        // either, so its text stays empty and it is passed over.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        if (!text.isEmpty() && w->width() < w->sizeHint().width())
            clipped << w->objectName() + QStringLiteral(": ") + text;
    }
    for (const char* name : {"AdFo", "RPo", "mönster", "Arkiv", "FR", "scal", "Op"}) {
        auto* panel = editor.findChild<QWidget*>(QString::fromUtf8(name));
        // geometry() counts from the panel's parent and rect() from the editor's own corner, so
        // the two compare rightly for panels that are direct children of the editor.
        if (panel->isVisibleTo(&editor) && !editor.rect().contains(panel->geometry()))
            clipped << QString::fromUtf8(name) + QStringLiteral(" outside the window");
    }
    return clipped;
}

// The value labels left of the graph's axis: in English the fan states' names are the longest.
TEST(PowerScheLanguage, ValueLabelsFitLeftOfTheAxis)
{
    // Declared before the editor, like the prompt, the host and the caller: locals are destroyed
    // in reverse order, so the editor goes first and never outlives what it refers to.
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    testing::ScriptedPrompt prompt;
    FakeHost host;
    FakeCaller caller;
    PowerSche editor{prompt, english.texts(), host};
    editor.setCaller(&caller);
    editor.ID()->setText(QStringLiteral("9"));
    editor.Show();
    QApplication::processEvents();
    auto* graph = editor.findChild<SchedulePictureWidget*>(QStringLiteral("GrafFolder"));
    for (int text : {2299, 2302}) {
        const QString label = english.texts().Strings(text);
        // A label that isn't drawn would make the width check below prove nothing, so its presence
        // is asserted first. The width is measured in the graph's own font and must end left of
        // the drawing coordinate -18.
        ASSERT_TRUE(graph->texts().contains(label)) << label.toStdString();
        EXPECT_LE(graph->fontMetrics().horizontalAdvance(label), graph->toPixels(-18, 0).x()) << label.toStdString();
    }
}

// The project-schedule panel names its kind frame and its two seasons with the program's own texts for
// a kind, summer and winter, in the language shown.
TEST(PowerScheLanguage, TheProjectSchedulePanelNamesKindAndSeasonsInTheLanguageShown)
{
    struct Case {
        const char* file;
        const char* kind;
        const char* summer;
        const char* winter;
    };
    for (const Case& c : {Case{"Svenska.cod", "Typ", "Sommar", "Vinter"}, Case{"English.cod", "Kind", "Summer", "Winter"}}) {
        testing::ShippedLanguage language{QString::fromLatin1(c.file)};
        ASSERT_TRUE(language.loaded()) << c.file;
        testing::ScriptedPrompt prompt;
        FakeHost host;
        FakeCaller caller;
        PowerSche editor{prompt, language.texts(), host};
        editor.setCaller(&caller);
        editor.ID()->setText(QStringLiteral("0"));
        editor.Show();
        // Only this action opens the panel; the captions are read with the panel shown and the
        // kind and season controls filled.
        editor.findChild<QAction*>(QStringLiteral("MNU_Arch_Loa_lok"))->trigger();
        EXPECT_EQ(editor.findChild<QGroupBox*>(QStringLiteral("Frametyp"))->title(), QString::fromUtf8(c.kind)) << c.file;
        EXPECT_EQ(editor.findChild<QRadioButton*>(QStringLiteral("Frår_1"))->text(), QString::fromUtf8(c.summer)) << c.file;
        EXPECT_EQ(editor.findChild<QRadioButton*>(QStringLiteral("Frår_2"))->text(), QString::fromUtf8(c.winter)) << c.file;
        editor.Cancel_Click();
    }
}

// The captions of the project-schedule, template and options panels are the program's texts of their
// own numbers: a window given only numbers shows each caption's number, and each language gives its words.
TEST(PowerScheLanguage, ThePanelCaptionsComeFromTheirOwnTextNumbersInEachLanguage)
{
    struct Caption {
        const char* control;
        int number;
        const char* swedish;
        const char* english;
    };
    // The leading space of the "same all year" captions is part of the program's text, and the
    // comparison is exact, so it may not be trimmed away.
    static const Caption captions[] = {
        {"Fr_no_gr", 2183, "Här finns ingen graf lagrad", "No graph is stored here"},
        {"Framerum", 2184, "Rum", "Room"},
        {"Frameår", 2185, "Årstid", "Season"},
        {"Frame_SameYear", 2186, " Samma hela året", " Same all year"},
        {"FrType_0", 2187, "Fläkt", "Fan"},
        {"gridtid_l", 2189, "Minsta valbar tid", "Smallest time step"},
        {"MaxVFr", 2190, "Maxeffekt", "Maximum power"},
        {"offeff_l", 2194, "Effekt vid avläge", "Power when off"},
        {"Arkiv_info", 2196, "Info", "Info"},
        {"MaxVAuto", 3443, "Automatisk inställning", "Automatic setting"},
        {"onoff", 3444, "På/Av graf", "On/off graph"},
    };
    auto captionOf = [](const QWidget* w) {
        if (auto* box = qobject_cast<const QGroupBox*>(w))
            return box->title();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            return button->text();
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            return edit->text();
        if (auto* label = qobject_cast<const QLabel*>(w))
            return label->text();
        // Also reached for null, since qobject_cast gives null for null. The loop over the
        // languages relies on it: a control it can't find shows up as a wrong caption with the
        // control's name.
        return QStringLiteral("(no caption)");
    };
    auto opened = [](PowerSche& editor, FakeCaller& caller) {
        editor.setCaller(&caller);
        editor.ID()->setText(QStringLiteral("0"));
        editor.Show();
    };
    {
        testing::ScriptedPrompt prompt;
        // Left empty, so that each caption shows its own number in angle brackets. This catches a
        // control bound to the wrong number even where two numbers have the same words.
        testing::MapTexts numbers;
        FakeHost host;
        FakeCaller caller;
        PowerSche editor{prompt, numbers, host};
        opened(editor, caller);
        for (const Caption& c : captions) {
            const auto* w = editor.findChild<QWidget*>(QString::fromUtf8(c.control));
            ASSERT_NE(w, nullptr) << c.control;
            EXPECT_EQ(captionOf(w), QStringLiteral("<%1>").arg(c.number)) << c.control;
        }
        editor.Cancel_Click();
    }
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        const bool swedish = QString::fromLatin1(file).startsWith(QLatin1String("Svenska"));
        testing::ScriptedPrompt prompt;
        FakeHost host;
        FakeCaller caller;
        PowerSche editor{prompt, language.texts(), host};
        opened(editor, caller);
        for (const Caption& c : captions)
            EXPECT_EQ(captionOf(editor.findChild<QWidget*>(QString::fromUtf8(c.control))),
                      QString::fromUtf8(swedish ? c.swedish : c.english))
                << file << " " << c.control;
        editor.Cancel_Click();
    }
}

// The editor in each language, with each of its panels open in turn: every visible text is a text of
// that language, the rows' captions are not clipped, and the window fits a 1366 x 768 screen.
// The plus and minus buttons say in their tool tips, in the language shown, that they add a change at
// the end of the schedule and drop the last one, at every opening.
TEST(PowerScheLanguage, ThePlusAndMinusButtonsTellWhatTheyDo)
{
    struct Case {
        const char* file;
        const char* add;
        const char* drop;
    };
    for (const Case& c : {Case{"Svenska.cod", "Utöka shemat med en förändring", "Minska shemat med en förändring"},
                          Case{"English.cod", "Add a change to the schedule", "Remove the last change from the schedule"}}) {
        testing::ShippedLanguage language{QString::fromLatin1(c.file)};
        ASSERT_TRUE(language.loaded()) << c.file;
        testing::ScriptedPrompt prompt;
        FakeHost host;
        FakeCaller caller;
        PowerSche editor{prompt, language.texts(), host};
        editor.setCaller(&caller);
        // The second opening uses the same window after a Cancel, so the tips must outlast the
        // closing or be set again by Show.
        for (int opening = 0; opening < 2; ++opening) {
            editor.ID()->setText(QStringLiteral("0"));
            editor.Show();
            EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("Add_l"))->toolTip(), QString::fromUtf8(c.add))
                << c.file << " " << opening;
            EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("Sub_l"))->toolTip(), QString::fromUtf8(c.drop))
                << c.file << " " << opening;
            editor.Cancel_Click();
        }
    }
}

// Request 2 is a load schedule and request 9 a fan schedule; they show different rows and
// controls, so both are taken through the panels in both languages.
TEST(PowerScheLanguage, EveryTextFromTheChosenLanguageAndALayoutThatFits)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        for (const char* id : {"2", "9"}) {
            testing::ShippedLanguage language{QString::fromLatin1(file)};
            ASSERT_TRUE(language.loaded()) << file;
            testing::ScriptedPrompt prompt;
            FakeHost host;
            FakeCaller caller;
            PowerSche editor{prompt, language.texts(), host};
            editor.setCaller(&caller);
            editor.ID()->setText(QString::fromLatin1(id));
            editor.Show();
            QApplication::processEvents();
            const QString where = QString::fromLatin1(file) + QStringLiteral(" request ") + QString::fromLatin1(id);
            auto check = [&](const QString& panel) {
                // Pending layout work has to run first, or the widths would be those from before
                // the panel opened.
                QApplication::processEvents();
                const QStringList unbound = testing::UnboundTexts(editor, language.texts());
                EXPECT_TRUE(unbound.isEmpty()) << where.toStdString() << " " << panel.toStdString() << "\n"
                                               << unbound.join(u'\n').toStdString();
                const QStringList clipped = ClippedTexts(editor);
                EXPECT_TRUE(clipped.isEmpty()) << where.toStdString() << " " << panel.toStdString() << "\n"
                                               << clipped.join(u'\n').toStdString();
                testing::SaveScreenshot(editor, QStringLiteral("power_sche_%1_%2_%3")
                                                    .arg(QString::fromLatin1(file).left(2), QString::fromLatin1(id), panel));
            };
            check(QStringLiteral("graph"));
            // The frame is measured with its title bar, and 60 of the 768 pixels are kept free: it
            // may be at most 708 high.
            EXPECT_LE(editor.frameGeometry().height(), 768 - 60) << where.toStdString();
            EXPECT_LE(editor.frameGeometry().width(), 1366) << where.toStdString();
            auto* unit = editor.findChild<QLabel*>(QStringLiteral("caple_0"));
            if (unit->isVisibleTo(&editor)) {
                EXPECT_GE(unit->width(), unit->sizeHint().width()) << where.toStdString();
            }
            for (const char* action : {"MNU_Show_List", "MNU_tools_insert", "MNU_Options_op", "MNU_Arch_Loa_lok",
                                       "MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall_new"}) {
                editor.findChild<QAction*>(QString::fromLatin1(action))->trigger();
                check(QString::fromLatin1(action));
                // The panel just opened is closed by whichever of these buttons is visible, so the
                // next one is checked alone. The table has no such button and stays up behind the
                // later panels, until the graph is called back after the loop.
                for (const char* cancel : {"m_cancel", "op_cancel", "fr_cancel", "Arkiv_cancel"})
                    if (auto* b = editor.findChild<QPushButton*>(QString::fromLatin1(cancel)); b && b->isVisibleTo(&editor))
                        b->click();
            }
            editor.findChild<QAction*>(QStringLiteral("MNU_Show_graph"))->trigger();
            editor.findChild<QPushButton*>(QStringLiteral("Add_po"))->click();
            check(QStringLiteral("add"));
            editor.findChild<QPushButton*>(QStringLiteral("AdFoCancel"))->click();
            editor.findChild<QPushButton*>(QStringLiteral("Rem_po"))->click();
            check(QStringLiteral("remove"));
            editor.findChild<QPushButton*>(QStringLiteral("RPo_Cancel"))->click();
            // The rescale panel is only tried for the load schedule; a fan schedule's values are
            // states and not amounts to be scaled. The panel is left open, and Cancel_Click closes
            // the window with it.
            if (QString::fromLatin1(id) != QLatin1String("9")) {
                editor.findChild<QAction*>(QStringLiteral("MNU_tools_scal"))->trigger();
                check(QStringLiteral("scale"));
            }
            editor.Cancel_Click();
        }
    }
}

TEST(PowerScheLanguage, AWindowOpenedAgainAfterALanguageSwitchSpeaksTheNewLanguage)
{
    for (const char* id : {"2", "9"}) {
        testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
        ASSERT_TRUE(language.loaded());
        testing::ScriptedPrompt prompt;
        FakeHost host;
        FakeCaller caller;
        PowerSche editor{prompt, language.texts(), host};
        editor.setCaller(&caller);
        editor.ID()->setText(QString::fromLatin1(id));
        editor.Show();
        // The table and the options are opened once in Swedish, so that texts set on first use are
        // already there in the old language. The same window is then opened again, and a caption
        // set only once would be found below as a leftover.
        for (const char* action : {"MNU_Show_List", "MNU_Options_op"})
            editor.findChild<QAction*>(QString::fromLatin1(action))->trigger();
        editor.Cancel_Click();
        QString english = QStringLiteral("English.cod");
        // Asserted, because with a failed switch the texts would still be Swedish, and the checks
        // below would pass without testing anything.
        ASSERT_EQ(language.language().SetLanguage(english), 2);
        editor.ID()->setText(QString::fromLatin1(id));
        editor.Show();
        QApplication::processEvents();
        // The empty name stands for the window as it opens, before any action has been triggered.
        for (const char* action : {"", "MNU_Show_List", "MNU_Options_op", "MNU_tools_insert"}) {
            if (*action)
                editor.findChild<QAction*>(QString::fromLatin1(action))->trigger();
            QApplication::processEvents();
            const QStringList unbound = testing::UnboundTexts(editor, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << id << " " << action << "\n" << unbound.join(u'\n').toStdString();
        }
        editor.Cancel_Click();
    }
}

}  // namespace
}  // namespace kr7
