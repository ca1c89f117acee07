// The schedule window's tools case by case: a switch point inserted from the list, the point limit
// and its markers, the off value, the regular pattern, the add-change panel, the fan-state rows, the
// project-schedule panel and the template library and files.
#include "input/schedules/power_sche.h"
#include "input/schedules/schedule_editor_fakes_test.h"

#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include <tuple>
#include <utility>
#include <vector>

namespace kr7 {
namespace schedule_tools_test {

using Points = std::vector<std::pair<float, float>>;

using Host = testing::FakeScheduleHost;

// The tools' flows: full speed 2.
struct Caller : testing::FakeScheduleCaller {
    Caller() { maxFlow = QStringLiteral("2"); }
};

struct ScheduleTools : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{9802, QStringLiteral("Fältet \"%1\" ska ha ett tal från %2 till %3.")},
                            {9260, QStringLiteral("Fältet \"%1\" ska ha ett klockslag från %2 till %3.")},
                            {2232, QStringLiteral("klockslag")}, {2364, QStringLiteral("Kl ")},
                            {2365, QStringLiteral(" = ")}, {2282, QStringLiteral("Ta bort ")}, {2283, QStringLiteral("?")},
                            {2333, QStringLiteral("Från ")}, {2334, QStringLiteral(" till ")}};
    Host host;
    Caller caller;
    PowerSche window{prompt, texts, host};

    void open(const char* id)
    {
        window.setCaller(&caller);
        window.ID()->setText(QString::fromLatin1(id));
        window.Show();
    }
    template <typename W>
    W* child(const QString& name)
    {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(QString::fromUtf8(name)); }
    void click(const char* name) { child<QPushButton>(QString::fromUtf8(name))->click(); }
    void trigger(const char* name) { child<QAction>(QString::fromUtf8(name))->trigger(); }
    bool shown(const char* name) { return child<QWidget>(QString::fromUtf8(name))->isVisible(); }
    // Typing as a user does: the box has the focus while its text changes.
    void type(const char* name, const QString& text)
    {
        QLineEdit* e = box(name);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(e, &in);
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    static void setPoints(Shema& s, const Points& points)
    {
        int i = 0;
        for (const auto& [t, v] : points) {
            s.Mat(i, 0) = t;
            s.Mat(i, 1) = v;
            ++i;
        }
        s.Ntal = static_cast<std::int16_t>(i - 2);
    }
    static Points pointsOf(const Shema& s)
    {
        Points p;
        for (int i = 0; i <= s.Ntal + 1; ++i)
            p.emplace_back(s.Mat(i, 0), s.Mat(i, 1));
        return p;
    }
    // Ntal changes every step minutes from midnight, point i holding value(i), and the end point.
    template <typename Value>
    static void spread(Shema& s, int Ntal, int step, Value value)
    {
        s.Ntal = static_cast<std::int16_t>(Ntal);
        for (int i = 0; i <= Ntal + 1; ++i) {
            s.Mat(i, 0) = static_cast<float>(i == Ntal + 1 ? 1440 : i * step);
            s.Mat(i, 1) = value(i);
        }
    }
    // 99 changes, ten minutes apart: the point array is full.
    static void fill(Shema& s)
    {
        s.Ntal = Shema::MaxChangePoints;
        s.Mat(0, 0) = 0;
        for (int i = 1; i <= s.Ntal; ++i) {
            s.Mat(i, 0) = static_cast<float>(i * 10);
            s.Mat(i, 1) = static_cast<float>(i % 3);
        }
        s.Mat(s.Ntal + 1, 0) = 1440;
        s.Mat(s.Ntal + 1, 1) = 0;
    }
    // A press on a list column, then the click on one of its rows, as the mouse makes them.
    void clickList(int column, int row)
    {
        QListWidget* list = child<QListWidget>(QStringLiteral("Lista_%1").arg(column));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        emit list->itemClicked(list->item(row));
    }
    void tickMarkerTimer() { QMetaObject::invokeMethod(child<QTimer>(QStringLiteral("ErrorViewShTimer")), "timeout"); }
    // The points after a click on the first value row of the list, with the time row given chosen (-1 none).
    Points afterValueClick(const Points& start, int timeRow)
    {
        setPoints(window.WorkShema(), start);
        trigger("MNU_Show_List");
        child<QListWidget>(QStringLiteral("Lista_0"))->setCurrentRow(timeRow);
        clickList(1, 0);
        return pointsOf(window.WorkShema());
    }
};

std::string describe(const Points& p)
{
    std::string s;
    for (const auto& [t, v] : p)
        s += "(" + std::to_string(t) + ", " + std::to_string(v) + ") ";
    return s;
}

// A click on a value of the list with a time row chosen (-1 none), and the points it leaves, from 00:00 at
// 1, 08:00 at 4, 18:00 at 2.
struct ValueClick {
    int timeRow;
    Points expected;
};
const Points ValueClickStart{{0, 1}, {480, 4}, {1080, 2}, {1440, 1}};

// A value click splits the interval of the time row chosen at its middle, both halves keeping the
// interval's value: one point more and the same profile (a new point at half the next point's value
// would turn 00:00-08:00 from 1 into 1 and 2).
TEST_F(ScheduleTools, AValueClickInTheListSplitsTheChosenRowsIntervalKeepingItsValue)
{
    const ValueClick cases[] = {
        // None chosen or the first row: 00:00-08:00 at 1 is split at 04:00.
        {-1, {{0, 1}, {240, 1}, {480, 4}, {1080, 2}, {1440, 1}}},
        {0, {{0, 1}, {240, 1}, {480, 4}, {1080, 2}, {1440, 1}}},
        {1, {{0, 1}, {480, 4}, {780, 4}, {1080, 2}, {1440, 1}}},
        {2, {{0, 1}, {480, 4}, {1080, 2}, {1260, 2}, {1440, 1}}},
        // The row of 24:00 has no interval after it: the last one is split.
        {3, {{0, 1}, {480, 4}, {1080, 2}, {1260, 2}, {1440, 1}}},
    };
    open("0");
    for (const ValueClick& c : cases) {
        const Points after = afterValueClick(ValueClickStart, c.timeRow);
        EXPECT_EQ(after, c.expected) << c.timeRow << ": " << describe(after);
        // The list and the point table show the new point at once.
        EXPECT_EQ(child<QListWidget>(QStringLiteral("Lista_0"))->count(), 5) << c.timeRow;
        EXPECT_EQ(child<QListWidget>(QStringLiteral("Lista_1"))->count(), 4) << c.timeRow;
        EXPECT_EQ(box("time_l_4")->text(), QStringLiteral("24:00")) << c.timeRow;
    }
}

// The viewer puts a new point before the chosen time row's point, halfway from the point before it and
// at half its value; 00:00 stays the first point.
TEST_F(ScheduleTools, TheViewersValueClickPutsAPointHalfwayBeforeTheChosenRowsPointAtHalfItsValue)
{
    const ValueClick cases[] = {
        // None chosen, the first row or the second: halfway to 08:00, at half of 4.
        {-1, {{0, 1}, {240, 2}, {480, 4}, {1080, 2}, {1440, 1}}},
        {0, {{0, 1}, {240, 2}, {480, 4}, {1080, 2}, {1440, 1}}},
        {1, {{0, 1}, {240, 2}, {480, 4}, {1080, 2}, {1440, 1}}},
        {2, {{0, 1}, {480, 4}, {780, 1}, {1080, 2}, {1440, 1}}},
        // The row of 24:00: halfway from 18:00 to the end, at half the end's value.
        {3, {{0, 1}, {480, 4}, {1080, 2}, {1260, 0.5f}, {1440, 1}}},
    };
    window.setViewOnly(true);
    open("0");
    for (const ValueClick& c : cases) {
        const Points after = afterValueClick(ValueClickStart, c.timeRow);
        EXPECT_EQ(after, c.expected) << c.timeRow << ": " << describe(after);
    }
}

TEST_F(ScheduleTools, AScrolledListPutsTheNewPointBeforeTheChosenRowsPoint)
{
    open("0");
    Shema& w = window.WorkShema();
    spread(w, 16, 60, [](int i) { return static_cast<float>(2 * i); });
    trigger("MNU_Show_List");
    child<QScrollBar>(QStringLiteral("ListaSett"))->setValue(2);
    // The fourth row listed is point 5 (05:00, value 10): its interval to 06:00 is split at 05:30.
    child<QListWidget>(QStringLiteral("Lista_0"))->setCurrentRow(3);
    EXPECT_EQ(child<QListWidget>(QStringLiteral("Lista_0"))->item(3)->text(), QStringLiteral("05:00"));
    clickList(1, 3);
    EXPECT_EQ(w.Ntal, 17);
    EXPECT_FLOAT_EQ(w.Mat(5, 0), 300);
    EXPECT_FLOAT_EQ(w.Mat(5, 1), 10);
    EXPECT_FLOAT_EQ(w.Mat(6, 0), 330);
    EXPECT_FLOAT_EQ(w.Mat(6, 1), 10);
    EXPECT_FLOAT_EQ(w.Mat(7, 0), 360);
    EXPECT_FLOAT_EQ(w.Mat(7, 1), 12);
    EXPECT_FLOAT_EQ(w.Mat(18, 0), 1440);
    EXPECT_EQ(child<QScrollBar>(QStringLiteral("ListaSett"))->maximum(), 3);
    // The graph keeps the small place beside the list.
    EXPECT_TRUE(shown("Picture1"));

    // Back to a short schedule: its table hides the scroll bar and lists every point from 00:00, so
    // the chosen row is the point itself.
    setPoints(w, {{0, 1}, {480, 4}, {1080, 2}, {1440, 1}});
    trigger("MNU_Show_List");
    ASSERT_TRUE(child<QScrollBar>(QStringLiteral("ListaSett"))->isHidden());
    child<QListWidget>(QStringLiteral("Lista_0"))->setCurrentRow(2);
    clickList(1, 1);
    EXPECT_EQ(pointsOf(w), (Points{{0, 1}, {480, 4}, {1080, 2}, {1260, 2}, {1440, 1}})) << describe(pointsOf(w));
}

TEST_F(ScheduleTools, TheListShowsItsWholeWindowAndItsHoverReadsTheRowUnderTheMouse)
{
    open("0");
    Shema& w = window.WorkShema();
    spread(w, 16, 60, [](int i) { return static_cast<float>(2 * i); });
    trigger("MNU_Show_List");
    child<QScrollBar>(QStringLiteral("ListaSett"))->setValue(2);
    QListWidget* times = child<QListWidget>(QStringLiteral("Lista_0"));
    QListWidget* values = child<QListWidget>(QStringLiteral("Lista_1"));
    ASSERT_EQ(times->count(), 16);
    ASSERT_EQ(values->count(), 15);
    // The table lies inside the window, and every entry of its window is in view, with no scrolling
    // of the lists themselves.
    EXPECT_TRUE(window.rect().contains(child<QWidget>(QStringLiteral("Picture1"))->geometry()));
    for (QListWidget* list : {times, values}) {
        EXPECT_LE(list->visualItemRect(list->item(list->count() - 1)).bottom(), list->viewport()->height());
        EXPECT_EQ(list->visualItemRect(list->item(0)).top(), 0);
    }
    auto hover = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(times->viewport(), &move);
    };
    auto text = [&](const char* name) { return box(name)->text(); };
    for (int r = 0; r < 15; ++r) {
        // Beside the times, level with value r: the interval it holds for.
        const QPoint value =
            times->viewport()->mapFromGlobal(values->viewport()->mapToGlobal(values->visualItemRect(values->item(r)).center()));
        hover(QPoint(60, value.y()));
        EXPECT_EQ(text("twv_0"), times->item(r)->text()) << r;
        EXPECT_EQ(text("twv_1"), times->item(r + 1)->text()) << r;
        EXPECT_EQ(text("twv_2"), values->item(r)->text()) << r;
        // On time r: the change at the end of the interval from it.
        hover(QPoint(10, times->visualItemRect(times->item(r)).center().y()));
        EXPECT_EQ(text("twv_0"), times->item(r)->text()) << r;
        EXPECT_EQ(text("twv_3"), times->item(r + 1)->text()) << r;
        EXPECT_EQ(text("twv_4"), values->item(r)->text()) << r;
    }
    // Beside the last time, 24:00, no interval begins: no tooltip, and the boxes keep the interval
    // before it.
    hover(QPoint(60, times->visualItemRect(times->item(14)).bottom() - 1));
    EXPECT_EQ(times->toolTip(), QStringLiteral("Från ") + times->item(14)->text() + QStringLiteral(" till ") + times->item(15)->text());
    hover(QPoint(60, times->visualItemRect(times->item(15)).bottom() - 1));
    EXPECT_EQ(times->toolTip(), QString());
    EXPECT_EQ(text("twv_0"), times->item(14)->text());
    EXPECT_EQ(text("twv_1"), times->item(15)->text());
    EXPECT_EQ(text("twv_2"), values->item(14)->text());
}

// The editor names its normal mode with text 468 in every menu language, and its "add" mode leaves
// the part selector alone; in the table view the "add" caption follows menu languages 0 and 1 only.
TEST_F(ScheduleTools, TheEditorsModeButtonsNameTheNormalModeInEveryMenuLanguage)
{
    open("0");
    QLabel* mode = child<QLabel>(QStringLiteral("Graph_mode"));
    QLabel* part = child<QLabel>(QStringLiteral("Part_select_text"));
    part->setText(QStringLiteral("kvar"));
    trigger("MNU_Show_List");
    struct Case {
        std::int16_t language;
        int button;
        QString before, after;
    };
    const Case cases[] = {
        {2, 0, QStringLiteral("x"), QStringLiteral("<468>")},
        {2, 1, QStringLiteral("x"), QStringLiteral("x")},
        {1, 1, QStringLiteral("x"), QStringLiteral("<2320>")},
        {0, 1, QStringLiteral("x"), QStringLiteral("Add an switch point")},
        {0, 0, QStringLiteral("x"), QStringLiteral("<468>")},
    };
    for (const Case& c : cases) {
        window.settings.MenyLanguageNr = c.language;
        mode->setText(c.before);
        click(QStringLiteral("Mode_%1").arg(c.button).toLatin1().constData());
        EXPECT_EQ(mode->text(), c.after) << c.language << " " << c.button;
        EXPECT_EQ(part->text(), QStringLiteral("kvar")) << c.language << " " << c.button;
    }
}

TEST_F(ScheduleTools, OnlyAUsersClickOnAValueInsertsFromTheList)
{
    open("0");
    Shema& w = window.WorkShema();
    setPoints(w, {{0, 1}, {480, 4}, {1440, 1}});
    trigger("MNU_Show_List");
    // A click on a time changes nothing.
    clickList(0, 1);
    EXPECT_EQ(w.Ntal, 1);
    // A row chosen by code, with no press of the mouse, changes nothing.
    window.Form_Activate();
    Shema& again = window.WorkShema();
    setPoints(again, {{0, 1}, {480, 4}, {1440, 1}});
    trigger("MNU_Show_List");
    QListWidget* values = child<QListWidget>(QStringLiteral("Lista_1"));
    emit values->itemClicked(values->item(0));
    EXPECT_EQ(again.Ntal, 1);
}

TEST_F(ScheduleTools, TheListScrollsFromSixteenChangesAndSortingNeverMovesTheStartPoint)
{
    struct Case {
        int Ntal;
        int times;
        int values;
        bool scrolls;
    };
    const Case cases[] = {{15, 17, 16, false}, {16, 16, 15, true}};
    open("0");
    for (const Case& c : cases) {
        Shema& w = window.WorkShema();
        spread(w, c.Ntal, 60, [](int) { return 1.0f; });
        trigger("MNU_Show_List");
        child<QScrollBar>(QStringLiteral("ListaSett"))->setValue(1);
        child<QScrollBar>(QStringLiteral("ListaSett"))->setValue(0);
        EXPECT_EQ(child<QListWidget>(QStringLiteral("Lista_0"))->count(), c.times) << c.Ntal;
        EXPECT_EQ(child<QListWidget>(QStringLiteral("Lista_1"))->count(), c.values) << c.Ntal;
        EXPECT_EQ(shown("ListaSett"), c.scrolls) << c.Ntal;
        trigger("MNU_Show_graph");
    }
    // With two times listed, a hover over the last one leaves the readouts as they were.
    setPoints(window.WorkShema(), {{0, 1}, {1440, 1}});
    trigger("MNU_Show_List");
    QListWidget* times = child<QListWidget>(QStringLiteral("Lista_0"));
    box("twv_0")->setText(QStringLiteral("kvar"));
    const int rowHeight = times->height() / 18;
    QMouseEvent move(QEvent::MouseMove, QPointF(10, rowHeight + rowHeight / 2), QPointF(10, 10), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(times->viewport(), &move);
    EXPECT_EQ(box("twv_0")->text(), QStringLiteral("kvar"));
    // A later point at minute 0 stays after the start point.
    setPoints(window.WorkShema(), {{0, 5}, {600, 2}, {0, 3}, {1440, 5}});
    window.DraGrafFolder(4695, 7800);
    click("Sort");
    EXPECT_EQ(pointsOf(window.WorkShema()), (Points{{0, 5}, {0, 3}, {600, 2}, {1440, 5}}));
}

TEST_F(ScheduleTools, AFullScheduleRefusesEveryFurtherPointWithAMarker)
{
    open("0");
    Shema& w = window.WorkShema();
    fill(w);
    const Points full = pointsOf(w);
    QTimer* timer = child<QTimer>(QStringLiteral("ErrorViewShTimer"));
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isSingleShot());

    struct Case {
        const char* marker;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"ErrorViewSh_7", [&] { click("Add_l"); }},
        {"ErrorViewSh_8",
         [&] {
             click("Add_po");
             box("AdFoTime")->setText(QStringLiteral("12:05"));
             box("AdFoEff")->setText(QStringLiteral("3"));
             click("AdFoOk");
         }},
        {"ErrorViewSh_9",
         [&] {
             trigger("MNU_Show_List");
             clickList(1, 0);
         }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(pointsOf(w), full) << c.marker;
        ASSERT_TRUE(shown(c.marker)) << c.marker;
        EXPECT_EQ(child<QLabel>(QStringLiteral("ErrorViewShText_") + QString::fromLatin1(c.marker).right(1))->text(),
                  QStringLiteral("<5731>"));
        // Beside its field, inside the window.
        const QRect at = child<QWidget>(QString::fromLatin1(c.marker))->geometry();
        EXPECT_TRUE(window.rect().contains(at)) << c.marker;
        EXPECT_TRUE(timer->isActive()) << c.marker;
        tickMarkerTimer();
        EXPECT_FALSE(shown(c.marker)) << c.marker;
    }
    // The refused change keeps the panel open; a change at a time the schedule holds still replaces its value.
    EXPECT_TRUE(shown("AdFo"));
    box("AdFoTime")->setText(QStringLiteral("0:10"));
    box("AdFoEff")->setText(QStringLiteral("7"));
    click("AdFoOk");
    EXPECT_FALSE(shown("AdFo"));
    EXPECT_EQ(w.Ntal, Shema::MaxChangePoints);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 7);
    EXPECT_FALSE(shown("ErrorViewSh_8"));
}

TEST_F(ScheduleTools, TheAddChangePanelPutsAChangeAtTheTimeTyped)
{
    struct Case {
        const char* time;
        Points expected;
    };
    const Points start{{0, 1}, {480, 4}, {1440, 1}};
    const Case cases[] = {
        {"7:30", {{0, 1}, {450, 3}, {480, 4}, {1440, 1}}},
        {"7,5", {{0, 1}, {450, 3}, {480, 4}, {1440, 1}}},
        {"7.5", {{0, 1}, {450, 3}, {480, 4}, {1440, 1}}},
        // A time the schedule holds takes the new value: 0:00 the start point, 24:00 the end point.
        {"0:00", {{0, 3}, {480, 4}, {1440, 1}}},
        {"8", {{0, 1}, {480, 3}, {1440, 1}}},
        {"24:00", {{0, 1}, {480, 4}, {1440, 3}}},
    };
    open("0");
    for (const Case& c : cases) {
        setPoints(window.WorkShema(), start);
        click("Add_po");
        box("AdFoTime")->setText(QString::fromLatin1(c.time));
        box("AdFoEff")->setText(QStringLiteral("3"));
        click("AdFoOk");
        EXPECT_EQ(pointsOf(window.WorkShema()), c.expected) << c.time << ": " << describe(pointsOf(window.WorkShema()));
    }
    // Past the end of the day: refused with the marker beside the time, the schedule as it was.
    setPoints(window.WorkShema(), start);
    click("Add_po");
    box("AdFoTime")->setText(QStringLiteral("24:01"));
    click("AdFoOk");
    EXPECT_EQ(pointsOf(window.WorkShema()), start);
    EXPECT_TRUE(shown("ErrorViewSh_6"));
    EXPECT_TRUE(shown("AdFo"));
    click("AdFoCancel");
    // The removal list names a change at minute 450 by its hour and minutes.
    setPoints(window.WorkShema(), {{0, 1}, {450, 3}, {1440, 1}});
    click("Rem_po");
    EXPECT_TRUE(child<QListWidget>(QStringLiteral("RPo_List"))->item(1)->text().startsWith(QStringLiteral("Kl 07:30 = ")));
}

TEST_F(ScheduleTools, PlusOnAFanScheduleAlternatesFullSpeedAndHygieneFlow)
{
    open("9");
    Shema& w = window.WorkShema();
    setPoints(w, {{0, 1}, {1440, 1}});
    click("Add_l");
    click("Add_l");
    EXPECT_EQ(pointsOf(w), (Points{{0, 1}, {30, 0}, {60, 1}, {1440, 1}}));
    setPoints(w, {{0, 1}, {1440, 1}});
    click("Sub_l");
    EXPECT_EQ(pointsOf(w), (Points{{0, 1}, {1440, 1}}));
}

TEST_F(ScheduleTools, TheIntervalValueBoxSetsTheOffValueAtBothEndsOfTheDay)
{
    open("0");
    Shema& w = window.WorkShema();
    setPoints(w, {{0, 1}, {480, 3}, {1080, 2}, {1440, 1}});
    trigger("MNU_Show_List");
    type("twv_2", QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(window.OffValue(), 2.5f);
    EXPECT_FLOAT_EQ(w.Mat(0, 1), 2.5f);
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 2.5f);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 3);
    // Shown with the user's decimal sign, and read back as shown.
    EXPECT_EQ(box("offeff")->text(), QLocale().toString(2.5));
    type("offeff", box("offeff")->text() + QStringLiteral("5"));
    EXPECT_FLOAT_EQ(window.OffValue(), 2.55f);

    // The off-value box takes what is typed in it, and only that.
    type("offeff", QLocale().toString(4.5));
    EXPECT_FLOAT_EQ(window.OffValue(), 4.5f);
    type("offeff", QStringLiteral("fyra"));
    EXPECT_FLOAT_EQ(window.OffValue(), 4.5f);
    box("offeff")->setText(QStringLiteral("7"));
    EXPECT_FLOAT_EQ(window.OffValue(), 4.5f);
}

TEST_F(ScheduleTools, TheRegularPatternReplacesOrMergesThePointsItCovers)
{
    struct Case {
        const char* name;
        const char* id;
        Points old;
        const char* start;
        const char* count;
        const char* part1;
        const char* part2;
        const char* level1;  // a value schedule's levels, or for the fans the box ticked in each part
        const char* level2;
        bool merge;
        Points expected;
    };
    const Case cases[] = {
        {"four sequences from 8:00, the old points after 11:45 follow", "0", {{0, 1}, {500, 7}, {720, 5}, {1440, 1}},
         "8:00", "4", "45", "15", "10", "2", false,
         {{0, 1}, {480, 10}, {525, 2}, {540, 10}, {585, 2}, {600, 10}, {645, 2}, {660, 10}, {705, 2}, {720, 5}, {1440, 5}}},
        {"from 22:00 only what starts before midnight", "0", {{0, 1}, {1440, 1}}, "22:00", "3", "60", "60", "10", "2",
         false, {{0, 1}, {1320, 10}, {1380, 2}, {1440, 2}}},
        {"from 00:00 the pattern replaces the start point", "0", {{0, 1}, {300, 4}, {1440, 1}}, "0:00", "1", "60", "60",
         "10", "2", false, {{0, 10}, {60, 2}, {300, 4}, {1440, 4}}},
        {"merged, a point at a pattern time gives way, one inside stays", "0", {{0, 1}, {540, 7}, {1000, 3}, {1440, 1}},
         "8:00", "2", "45", "15", "10", "2", true,
         {{0, 1}, {480, 10}, {525, 2}, {540, 10}, {585, 2}, {1000, 3}, {1440, 2}}},
        {"equal levels still apply", "0", {{0, 1}, {1440, 1}}, "8:00", "1", "45", "15", "5", "5", false,
         {{0, 1}, {480, 5}, {525, 5}, {1440, 5}}},
        {"a first part longer than the rest of the day holds to midnight", "0", {{0, 1}, {1440, 1}}, "20:00", "1", "1500",
         "15", "10", "2", false, {{0, 1}, {1200, 10}, {1440, 10}}},
        {"a first part of any length, far beyond a day, holds to midnight too", "0", {{0, 1}, {1440, 1}}, "20:00", "2",
         "100000000000000000000", "15", "10", "2", false, {{0, 1}, {1200, 10}, {1440, 10}}},
        {"fan: full speed, then hygiene flow", "9", {{0, 0}, {1080, 0}, {1440, 0}}, "8:00", "2", "45", "15", "2", "0",
         false, {{0, 0}, {480, 1}, {525, 0}, {540, 1}, {585, 0}, {1080, 0}, {1440, 0}}},
    };
    for (const Case& c : cases) {
        open(c.id);
        Shema& w = window.WorkShema();
        setPoints(w, c.old);
        trigger("MNU_tools_insert");
        box("Kl1")->setText(QString::fromLatin1(c.start));
        box("påsl")->setText(QString::fromLatin1(c.count));
        box("Mönster_SekvTid_0")->setText(QString::fromLatin1(c.part1));
        box("Mönster_SekvTid_1")->setText(QString::fromLatin1(c.part2));
        const bool fan = QLatin1String(c.id) == QLatin1String("9");
        if (fan) {
            for (const auto& [row, ticked] : {std::pair{"Fan_a_1_", c.level1}, std::pair{"Fan_a_2_", c.level2}}) {
                QCheckBox* b = child<QCheckBox>(QString::fromLatin1(row) + QString::fromLatin1(ticked));
                if (!b->isChecked())
                    testing::mouseClick(b);
            }
        } else {
            box("Mönster_Eff_0")->setText(QString::fromLatin1(c.level1));
            box("Mönster_Eff_1")->setText(QString::fromLatin1(c.level2));
        }
        child<QCheckBox>(QStringLiteral("Mönster_integrera"))->setChecked(c.merge);
        EXPECT_EQ(shown("mönstergraf"), QLatin1String(c.level1) != QLatin1String(c.level2) || fan) << c.name;
        click("m_ok");
        EXPECT_EQ(pointsOf(w), c.expected) << c.name << ": " << describe(pointsOf(w));
        EXPECT_FALSE(shown("mönster")) << c.name;
        window.Cancel_Click();
    }
}

// True when something is drawn in the picture between the minutes x1 and x2 at the height of value y.
bool inked(const SchedulePictureWidget& g, double x1, double x2, double y)
{
    const QImage& image = g.image();
    const QRgb blank = image.pixel(0, 0);
    const QPointF from = g.toPixels(x1, y);
    const QPointF to = g.toPixels(x2, y);
    for (int px = static_cast<int>(from.x()); px <= static_cast<int>(to.x()); ++px)
        for (int py = static_cast<int>(from.y()) - 3; py <= static_cast<int>(from.y()) + 3; ++py)
            if (image.valid(px, py) && image.pixel(px, py) != blank)
                return true;
    return false;
}

TEST_F(ScheduleTools, ThePatternPreviewLabelsItsLevelsLeftOfTheDayUnlessThePatternSpansTheWholeDay)
{
    struct Case {
        const char* start;
        const char* count;
        bool left;
    };
    // Sequences of an hour. Four of them span four hours wherever they start, so the labels stand left
    // of the day; 24 from 1:00 span the whole day and 30 from 2:00 more than that, so they stand right.
    const Case cases[] = {{"8:00", "4", true}, {"1:00", "4", true}, {"18:00", "4", true},
                          {"1:00", "24", false}, {"2:00", "30", false}};
    open("0");
    trigger("MNU_tools_insert");
    box("Mönster_Eff_0")->setText(QStringLiteral("10"));
    box("Mönster_Eff_1")->setText(QStringLiteral("2"));
    auto* preview = child<SchedulePictureWidget>(QStringLiteral("mönstergraf"));
    for (const Case& c : cases) {
        box("påsl")->setText(QString::fromLatin1(c.count));
        box("Kl1")->setText(QString::fromLatin1(c.start));
        ASSERT_TRUE(preview->isVisible()) << c.start;
        // The margins beside the day hold nothing but the labels (clear of the curve's pen at 24:00).
        for (double level : {10.0, 2.0}) {
            EXPECT_EQ(inked(*preview, -45, -5, level), c.left) << c.start << " " << c.count << " " << level;
            EXPECT_EQ(inked(*preview, 1455, 1485, level), !c.left) << c.start << " " << c.count << " " << level;
        }
    }
}

TEST_F(ScheduleTools, TheRescalePanelShowsThreeDecimalsAndTakesValuesEqualInThemAsOne)
{
    struct Case {
        Points points;
        const char* maximum;
        const char* minimum;
        bool range;
    };
    const QLocale l;
    const Case cases[] = {
        {{{0, 0}, {480, 10}, {1440, 0}}, "10.000", "0.000", true},
        {{{0, 2}, {480, 2.0004f}, {1440, 2}}, "2.000", "2.000", false},
        {{{0, 2.5f}, {480, 3.25f}, {1440, 2.5f}}, "3.250", "2.500", true},
    };
    open("0");
    for (const Case& c : cases) {
        setPoints(window.WorkShema(), c.points);
        trigger("MNU_tools_scal");
        const QString max = l.toString(QString::fromLatin1(c.maximum).toDouble(), 'f', 3);
        const QString min = l.toString(QString::fromLatin1(c.minimum).toDouble(), 'f', 3);
        EXPECT_EQ(box("scalMaxAkt_0")->text(), max) << c.maximum;
        EXPECT_EQ(box("scalMaxNew_0")->text(), max) << c.maximum;
        EXPECT_EQ(box("scalMaxAkt_1")->text(), max) << c.maximum;
        EXPECT_EQ(box("scalMinAkt")->text(), min) << c.minimum;
        EXPECT_EQ(box("scalMinNew")->text(), min) << c.minimum;
        EXPECT_EQ(shown("Sh_Sh_0"), c.range) << c.maximum;
        EXPECT_EQ(shown("Sh_Sh_1"), !c.range) << c.maximum;
        click("scal_cancel");
    }
}

TEST_F(ScheduleTools, ThePatternPreviewClosesTheLastSequenceAtTheMiddleLevel)
{
    struct Case {
        const char* count;
        bool upToPart1;  // the edge at the end of the second sequence rises to part 1's level
    };
    // Two sequences from 8:00 end at 10:00 (minute 600); 2.5 makes two as well, with no last one.
    const Case cases[] = {{"2", false}, {"2.5", true}, {"3", true}};
    open("0");
    trigger("MNU_tools_insert");
    box("Mönster_Eff_0")->setText(QStringLiteral("10"));
    box("Mönster_Eff_1")->setText(QStringLiteral("2"));
    auto* preview = child<SchedulePictureWidget>(QStringLiteral("mönstergraf"));
    for (const Case& c : cases) {
        box("påsl")->setText(QString::fromLatin1(c.count));
        // Between the middle level 6 and part 1's level 10.
        EXPECT_EQ(inked(*preview, 599, 601, 8.5), c.upToPart1) << c.count;
        EXPECT_TRUE(inked(*preview, 599, 601, 3)) << c.count;
    }
}

TEST_F(ScheduleTools, ThePatternPreviewMarksALowerSecondPartFromTheFirstPartsLevelDownwards)
{
    // One sequence from 8:00, 45 minutes at 10 and 15 at 2: its end at 9:00 (minute 540) rises only to
    // the middle level 6, while the mark of the second part's length reaches from the first part's
    // level 10 down to below the second's, so it stands there above the middle level too.
    open("0");
    trigger("MNU_tools_insert");
    box("påsl")->setText(QStringLiteral("1"));
    box("Kl1")->setText(QStringLiteral("8:00"));
    box("Mönster_Eff_0")->setText(QStringLiteral("10"));
    box("Mönster_Eff_1")->setText(QStringLiteral("2"));
    auto* preview = child<SchedulePictureWidget>(QStringLiteral("mönstergraf"));
    EXPECT_TRUE(inked(*preview, 539, 541, 8.5));
    EXPECT_TRUE(inked(*preview, 539, 541, 4));
    EXPECT_TRUE(inked(*preview, 539, 541, 0.5));
    // Nothing else stands there above the middle level: the curve between the marks is drawn at the
    // levels.
    EXPECT_FALSE(inked(*preview, 555, 565, 8.5));
}

// The viewer labels the levels on the side of the day with more room beside the pattern, and marks the
// second part's length from that part's own level away from the first.
TEST_F(ScheduleTools, TheViewersPatternPreviewLabelsOnTheRoomierSideAndMarksTheSecondPartFromItsLevel)
{
    struct Case {
        const char* start;
        const char* count;
        bool left;
    };
    // Sequences of an hour: four from 8:00 leave 8 hours before and 12 after, four from 18:00 18 before
    // and 2 after, four from 1:00 1 before and 19 after.
    const Case cases[] = {{"8:00", "4", false}, {"18:00", "4", true}, {"1:00", "4", false}};
    window.setViewOnly(true);
    open("0");
    trigger("MNU_tools_insert");
    box("Mönster_Eff_0")->setText(QStringLiteral("10"));
    box("Mönster_Eff_1")->setText(QStringLiteral("2"));
    auto* preview = child<SchedulePictureWidget>(QStringLiteral("mönstergraf"));
    for (const Case& c : cases) {
        box("påsl")->setText(QString::fromLatin1(c.count));
        box("Kl1")->setText(QString::fromLatin1(c.start));
        ASSERT_TRUE(preview->isVisible()) << c.start;
        for (double level : {10.0, 2.0}) {
            EXPECT_EQ(inked(*preview, -45, -5, level), c.left) << c.start << " " << level;
            EXPECT_EQ(inked(*preview, 1455, 1485, level), !c.left) << c.start << " " << level;
        }
    }
    // One sequence from 8:00, 45 minutes at 10 and 15 at 2: the mark at its end (minute 540) runs from
    // the level 2 downwards, so above the middle level 6 nothing stands there.
    box("påsl")->setText(QStringLiteral("1"));
    box("Kl1")->setText(QStringLiteral("8:00"));
    EXPECT_FALSE(inked(*preview, 539, 541, 8.5));
    EXPECT_TRUE(inked(*preview, 539, 541, 4));
    EXPECT_TRUE(inked(*preview, 539, 541, 0.5));
}

TEST_F(ScheduleTools, TypingTheTopOfTheValueAxisEndsItsAutomaticSetting)
{
    open("0");
    Shema& w = window.WorkShema();
    trigger("MNU_Options_op");
    QCheckBox* automatic = child<QCheckBox>(QStringLiteral("MaxVAuto"));
    ASSERT_TRUE(automatic->isChecked());
    ASSERT_EQ(w.MaxEVärdeAuto, 1);
    type("MaxV", QStringLiteral("20"));
    EXPECT_FLOAT_EQ(w.MaxEVärde, 20);
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_EQ(w.MaxEVärdeAuto, 0);
    automatic->click();
    EXPECT_EQ(w.MaxEVärdeAuto, 1);
    // Text the window writes while another field has the focus changes nothing.
    box("MaxV")->setText(QStringLiteral("30"));
    EXPECT_FLOAT_EQ(w.MaxEVärde, 20);
    EXPECT_TRUE(automatic->isChecked());
    EXPECT_EQ(w.MaxEVärdeAuto, 1);
}

TEST_F(ScheduleTools, FanStateBoxesSetTheStateOfTheirRowsPoint)
{
    open("9");
    Shema& w = window.WorkShema();
    spread(w, 9, 100, [](int) { return 1.0f; });
    w.UppEVärde = 0.5f;
    window.DraGrafFolder(4695, 7800);
    child<QScrollBar>(QStringLiteral("VScrol_l"))->setValue(3);
    testing::mouseClick(child<QCheckBox>(QStringLiteral("halvfart_2")));
    EXPECT_FLOAT_EQ(w.Mat(5, 1), 0.5f);
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("halvfart_2"))->isChecked());
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("hygien_2"))->isChecked());
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("helfart_2"))->isChecked());
    // A ticked state cannot be cleared, only replaced.
    testing::mouseClick(child<QCheckBox>(QStringLiteral("helfart_0")));
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("helfart_0"))->isChecked());
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 1);
    testing::mouseClick(child<QCheckBox>(QStringLiteral("hygien_0")));
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 0);
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("helfart_0"))->isChecked());
    // A right or middle release over an unticked box does not toggle it: the box is ticked again by the
    // release and unticked by the redraw, and the point keeps its state.
    for (const Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        testing::mouseClick(child<QCheckBox>(QStringLiteral("helfart_0")), b);
        EXPECT_FLOAT_EQ(w.Mat(3, 1), 0) << b;
        EXPECT_FALSE(child<QCheckBox>(QStringLiteral("helfart_0"))->isChecked()) << b;
        EXPECT_TRUE(child<QCheckBox>(QStringLiteral("hygien_0"))->isChecked()) << b;
    }
    // The space bar toggles the box alone: the point keeps its state ...
    QCheckBox* half = child<QCheckBox>(QStringLiteral("halvfart_0"));
    half->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(half, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(half, &release);
    EXPECT_TRUE(half->isChecked());
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 0);
    // ... until a release of any button over the ticked box sets it: here the right one.
    testing::mouseClick(half, Qt::RightButton);
    EXPECT_FLOAT_EQ(w.Mat(3, 1), 0.5f);
    EXPECT_TRUE(half->isChecked());
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("hygien_0"))->isChecked());
}

TEST_F(ScheduleTools, TheProjectSchedulePanelLooksUpKindSeasonAndRoom)
{
    auto store = [&](int kind, int season, int room, const char* name) {
        Shema s;
        s.Namn = QString::fromUtf8(name);
        s.MaxEVärdeAuto = 1;
        setPoints(s, {{0, 0}, {480, 10}, {1080, 0}, {1440, 0}});
        ASSERT_TRUE(caller.set.Tilldela_PShema(prompt, texts, 1, kind, season, room, s));
    };
    store(1, 1, 3, "Belysning sommar");
    store(1, 2, 3, "Belysning vinter");
    store(0, 1, 1, "Fläktar");
    open("0");
    trigger("MNU_Arch_Loa_lok");
    EXPECT_TRUE(shown("Framerum"));
    // Lighting that does not vary over the year: the whole-year schedule, whatever season is chosen.
    child<QRadioButton>(QStringLiteral("Frår_2"))->click();
    EXPECT_TRUE(shown("Frame_SameYear"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Belysning sommar"));
    const QLocale locale;
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(child<QLabel>(QStringLiteral("Yex_%1").arg(i))->text(), locale.toString(10.0 - i, 'f', 1)) << i;
    caller.seasonal = 1;
    child<QRadioButton>(QStringLiteral("Frår_2"))->click();
    EXPECT_FALSE(shown("Frame_SameYear"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Belysning vinter"));
    // A room past the project's rooms: nothing to take.
    box("Frrum")->setText(QStringLiteral("4"));
    EXPECT_TRUE(shown("Fr_no_gr"));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("fr_ok"))->isEnabled());
    // The fans: room 1, no room frame.
    box("Frrum")->setText(QStringLiteral("0"));
    child<QRadioButton>(QStringLiteral("FrType_0"))->click();
    EXPECT_EQ(box("Frrum")->text(), QStringLiteral("1"));
    EXPECT_FALSE(shown("Framerum"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Fläktar"));
    click("fr_ok");
    EXPECT_EQ(window.WorkShema().Namn, QStringLiteral("Fläktar"));
    EXPECT_FALSE(shown("FR"));
    window.Cancel_Click();

    // One room in the project: no room frame for any kind.
    caller.room = QStringLiteral("1");
    open("0");
    trigger("MNU_Arch_Loa_lok");
    for (int k = 0; k < 4; ++k) {
        child<QRadioButton>(QStringLiteral("FrType_%1").arg(k))->click();
        EXPECT_FALSE(shown("Framerum")) << k;
    }
}

// Every opening of the editor shows the project-schedule panel as designed: lighting, summer, and the room
// of the edited load schedule, or the room "0" for the fans, whatever was chosen in an earlier opening.
TEST_F(ScheduleTools, TheProjectSchedulePanelStartsAsDesignedAtEveryOpening)
{
    for (auto [kind, room, name] : {std::tuple{1, 3, "Belysning"}, std::tuple{0, 1, "Fläktar"}}) {
        Shema s;
        s.Namn = QString::fromUtf8(name);
        ASSERT_TRUE(caller.set.Tilldela_PShema(prompt, texts, 1, kind, 1, room, s));
    }
    auto radio = [&](const char* name) { return child<QRadioButton>(QString::fromUtf8(name))->isChecked(); };
    open("0");
    trigger("MNU_Arch_Loa_lok");
    child<QRadioButton>(QStringLiteral("FrType_0"))->click();
    ASSERT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Fläktar"));
    click("fr_cancel");
    click("Cancel");

    open("9");
    trigger("MNU_Arch_Loa_lok");
    EXPECT_TRUE(radio("FrType_1"));
    EXPECT_TRUE(radio("Frår_1"));
    EXPECT_EQ(box("Frrum")->text(), QStringLiteral("0"));
    EXPECT_TRUE(shown("Fr_no_gr"));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("fr_ok"))->isEnabled());
    child<QRadioButton>(QStringLiteral("FrType_0"))->click();
    EXPECT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Fläktar"));
    click("fr_cancel");
    click("Cancel");

    open("0");
    trigger("MNU_Arch_Loa_lok");
    EXPECT_TRUE(radio("FrType_1"));
    EXPECT_EQ(box("Frrum")->text(), QStringLiteral("3"));
    EXPECT_TRUE(shown("Framerum"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Belysning"));
}

TEST_F(ScheduleTools, TheTemplateLibraryKeepsCopiesAndItsMenusFollowItsSize)
{
    caller.set.Initialize();
    ASSERT_EQ(caller.set.G_Antal, 2);
    open("0");
    trigger("MNU_Arch_Sto_Mall_new");
    box("EffekttypText")->setText(QStringLiteral("Kontor"));
    click("Arkiv_ok");
    ASSERT_EQ(caller.set.G_Antal, 3);
    EXPECT_EQ(caller.set.GShema(3)->Namn, QStringLiteral("Kontor"));
    EXPECT_EQ(pointsOf(*caller.set.GShema(3)), pointsOf(window.WorkShema()));
    // The template is a copy: editing the schedule afterwards leaves it as stored.
    const Points stored = pointsOf(*caller.set.GShema(3));
    click("Add_l");
    EXPECT_EQ(pointsOf(*caller.set.GShema(3)), stored);
    EXPECT_NE(caller.set.GShema(3).get(), &window.WorkShema());

    // A new schedule, then OK of the panel still open: nothing is stored, a beep says so and the
    // panel closes.
    trigger("MNU_Arch_Sto_Mall_new");
    trigger("MNU_Arch_New");
    EXPECT_EQ(window.ArchiveMode(), -1);
    click("Arkiv_ok");
    EXPECT_EQ(caller.set.G_Antal, 3);
    EXPECT_EQ(std::count_if(prompt.shown().begin(), prompt.shown().end(),
                            [](const auto& s) { return s.kind == testing::ScriptedPrompt::Kind::Beep; }),
              1);
    EXPECT_FALSE(shown("Arkiv"));

    // Deleting every template leaves an empty library and disables the entries that need one.
    for (int n = 3; n >= 1; --n) {
        trigger("MNU_Arch_Del");
        QListWidget* list = child<QListWidget>(QStringLiteral("Effekttyp"));
        list->setCurrentRow(0);
        emit list->itemClicked(list->item(0));
        prompt.answer(Answer::Yes);
        click("Arkiv_ok");
        EXPECT_EQ(caller.set.G_Antal, n - 1);
    }
    for (const char* entry : {"MNU_Arch_Del", "MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall"})
        EXPECT_FALSE(child<QAction>(QString::fromLatin1(entry))->isEnabled()) << entry;
}

TEST_F(ScheduleTools, ATemplateFileHoldsTheListNameAndThePointsAndIsReplacedOnlyOnYes)
{
    QTemporaryDir dir;
    open("0");
    setPoints(window.WorkShema(), {{0, 1}, {300, 2}, {600, 3}, {900, 4}, {1440, 1}});
    ASSERT_EQ(window.WorkShema().Ntal, 3);
    const QString path = dir.filePath(QStringLiteral("tre.bsm"));
    prompt.file(path);
    trigger("MNU_Arch_Stoa_Mall_file");
    // No template chosen: an empty name (its end code, 2 bytes), the count (2 bytes), five pairs of Singles.
    EXPECT_EQ(QFileInfo(path).size(), 2 + 2 + 5 * 8);
    trigger("MNU_Arch_New");
    prompt.file(path);
    trigger("MNU_Arch_Loa_Mall_file");
    EXPECT_EQ(pointsOf(window.WorkShema()), (Points{{0, 1}, {300, 2}, {600, 3}, {900, 4}, {1440, 1}}));

    // No to the question: the file stays as it was.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    prompt.file(path);
    prompt.answer(Answer::No);
    trigger("MNU_Arch_Stoa_Mall_file");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
}

TEST_F(ScheduleTools, ATemplateFileStoredAfterAnotherActivationCarriesNoEarlierTemplatesName)
{
    QTemporaryDir dir;
    caller.set.Initialize();
    ASSERT_GE(caller.set.G_Antal, 1);
    open("0");
    trigger("MNU_Arch_Loa_Mall");
    QListWidget* list = child<QListWidget>(QStringLiteral("Effekttyp"));
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    click("Arkiv_ok");
    const QString named = dir.filePath(QStringLiteral("vald.bsm"));
    prompt.file(named);
    trigger("MNU_Arch_Stoa_Mall_file");
    const qint64 points = 2 + 8 * qint64(window.WorkShema().Ntal + 2);
    EXPECT_GT(QFileInfo(named).size(), 2 + points);

    window.Form_Activate();
    const QString plain = dir.filePath(QStringLiteral("ny.bsm"));
    prompt.file(plain);
    trigger("MNU_Arch_Stoa_Mall_file");
    EXPECT_EQ(QFileInfo(plain).size(), 2 + 2 + 8 * qint64(window.WorkShema().Ntal + 2));
}

TEST_F(ScheduleTools, ATemplateFileNamedWithoutAnExtensionIsStoredAndLoadedAsABsmFile)
{
    QTemporaryDir dir;
    open("0");
    setPoints(window.WorkShema(), {{0, 1}, {300, 2}, {1440, 1}});
    prompt.file(dir.filePath(QStringLiteral("utan")));
    trigger("MNU_Arch_Stoa_Mall_file");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("utan.bsm"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("utan"))));
    trigger("MNU_Arch_New");
    prompt.file(dir.filePath(QStringLiteral("utan")));
    trigger("MNU_Arch_Loa_Mall_file");
    EXPECT_EQ(pointsOf(window.WorkShema()), (Points{{0, 1}, {300, 2}, {1440, 1}}));
}

TEST_F(ScheduleTools, EveryNumberBoxRefusesAHugeOrNonNumberTextAndKeepsItsValue)
{
    open("0");
    Shema& w = window.WorkShema();
    setPoints(w, {{0, 1}, {480, 17}, {1080, 1}, {1440, 1}});
    window.DraGrafFolder(4695, 7800);
    struct Box { const char* panel; const char* name; };
    for (const Box& b : {Box{"", "eff_l_1"}, Box{"", "time_l_1"}, Box{"MNU_Options_op", "gridtid"},
                         Box{"MNU_Options_op", "MaxV"}, Box{"MNU_Arch_Loa_lok", "Frrum"}}) {
        if (*b.panel)
            trigger(b.panel);
        const QString before = box(b.name)->text();
        const Points held = pointsOf(w);
        const float top = w.MaxEVärde;
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            prompt.clear();
            type(b.name, QString::fromLatin1(typed));
            EXPECT_EQ(prompt.messages().size(), 1) << b.name << " " << typed;
            EXPECT_EQ(box(b.name)->text(), before) << b.name << " " << typed;
            EXPECT_EQ(pointsOf(w), held) << b.name << " " << typed;
            EXPECT_EQ(w.MaxEVärde, top) << b.name << " " << typed;
        }
        for (const char* cancel : {"op_cancel", "fr_cancel"})
            if (auto* c = window.findChild<QPushButton*>(QString::fromLatin1(cancel)); c && c->isVisibleTo(&window))
                c->click();
    }
}

// The boxes of the tool panels: the add-change panel, the pattern tool and the rescale panel.
TEST_F(ScheduleTools, EveryToolPanelBoxRefusesAHugeOrNonNumberTextAndKeepsItsText)
{
    open("0");
    Shema& w = window.WorkShema();
    setPoints(w, {{0, 1}, {480, 17}, {1080, 1}, {1440, 1}});
    window.DraGrafFolder(4695, 7800);
    struct Box { const char* opener; bool button; const char* name; const char* cancel; };
    for (const Box& b : {Box{"Add_po", true, "AdFoTime", "AdFoCancel"}, Box{"Add_po", true, "AdFoEff", "AdFoCancel"},
                         Box{"Add_po", true, "AdFoEff_0", "AdFoCancel"},
                         Box{"MNU_tools_insert", false, "Kl1", "m_cancel"},
                         Box{"MNU_tools_insert", false, "påsl", "m_cancel"},
                         Box{"MNU_tools_insert", false, "Mönster_SekvTid_0", "m_cancel"},
                         Box{"MNU_tools_insert", false, "Mönster_SekvTid_1", "m_cancel"},
                         Box{"MNU_tools_insert", false, "Mönster_Eff_0", "m_cancel"},
                         Box{"MNU_tools_insert", false, "Mönster_Eff_1", "m_cancel"},
                         Box{"MNU_tools_scal", false, "scalMaxNew_0", "scal_cancel"},
                         Box{"MNU_tools_scal", false, "scalMinNew", "scal_cancel"}}) {
        if (b.button)
            click(b.opener);
        else
            trigger(b.opener);
        ASSERT_TRUE(box(b.name)->isVisibleTo(&window)) << b.name;
        const QString before = box(b.name)->text();
        const Points held = pointsOf(w);
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            prompt.clear();
            type(b.name, QString::fromLatin1(typed));
            EXPECT_EQ(prompt.messages().size(), 1) << b.name << " " << typed;
            EXPECT_EQ(box(b.name)->text(), before) << b.name << " " << typed;
            EXPECT_EQ(pointsOf(w), held) << b.name << " " << typed;
        }
        click(b.cancel);
    }
    // A schedule of one value throughout opens the rescale panel on its new-number box.
    setPoints(w, {{0, 3}, {480, 3}, {1440, 3}});
    window.DraGrafFolder(4695, 7800);
    trigger("MNU_tools_scal");
    ASSERT_TRUE(box("scalMaxNew_1")->isVisibleTo(&window));
    const QString before = box("scalMaxNew_1")->text();
    const Points held = pointsOf(w);
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        prompt.clear();
        type("scalMaxNew_1", QString::fromLatin1(typed));
        EXPECT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_EQ(box("scalMaxNew_1")->text(), before) << typed;
        EXPECT_EQ(pointsOf(w), held) << typed;
    }
    click("scal_cancel");
}

}  // namespace schedule_tools_test
}  // namespace kr7
