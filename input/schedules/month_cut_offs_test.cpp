/*
 * Drives the monthly operating-times window through its named child widgets, much as a user would,
 * and also covers the list of heat per person and the small view of energy gains. MonthTest opens
 * the window on a new project before each of its tests. Results are then read back from the boxes,
 * the tables, the scripted prompt and a host that records its calls. Many expected texts are
 * Swedish, so those tests depend on the language file Svenska.cod.
 */
#include "input/schedules/month_cut_offs.h"
#include "input/schedules/per_list.h"
#include "input/schedules/persol.h"
#include "input/schedules/schedule_windows.h"
#include "model/schedules/people_table.h"
#include "core/ui/window_openers.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Records what the windows ask of their host instead of doing it. The origins are kept in call
// order, so a test can check both how many calculations were asked for and under which name.
class RecordingHost : public ScheduleWindowsHost {
public:
    QStringList calculations;
    int stamps = 0;
    bool mainEnabled = true;
    int staples = 0;
    void calculate(const QString& origin) override { calculations << origin; }
    void StampProjectChange() override { ++stamps; }
    void setMainWindowEnabled(bool e) override { mainEnabled = e; }
    void select_staple() override { ++staples; }
};

// The window is declared last because it keeps references to the members above it: members are
// built in this order and destroyed in reverse. In the same way texts refers into svenska.
struct MonthTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage svenska{QStringLiteral("Svenska.cod")};
    const Texts& texts = svenska.texts();
    RecordingHost host;
    MonthDistrubTables tables;
    MonthCutOffs window{prompt, texts, host, tables};

    // A new project has no month times set, so this first Show takes the path that writes the
    // defaults. Tests that need a stored state press OK and call Show again.
    void SetUp() override
    {
        tables.newProject();
        window.Show();
    }
    // EXPECT does not stop the test, so a missing widget is named here before the caller uses the
    // null pointer.
    template <typename W>
    W* child(const QString& name)
    {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Month 0 is the total. TextArea gives null outside rows 0..8 and months 0..12, so the indexes
    // must stay within them.
    QString box(int row, int month) { return window.TextArea(row, month)->text(); }
};

TEST_F(MonthTest, FirstOpeningSetsUpFullOperationWithLightingCopies)
{
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_0"))->isChecked());
    // June stands for the months and 0 is the total, which is 1200 / 12 = 100.
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(box(r, 6), QStringLiteral("100")) << r;
        EXPECT_EQ(box(r, 0), QStringLiteral("100")) << r;
    }
    // These rows start with copy choice 2, which means row 1, and the boxes of a copying row are
    // disabled. Row 4 has no default source and can be typed in.
    for (int r : {2, 3, 5, 6}) {
        EXPECT_EQ(child<QComboBox>(QStringLiteral("Kopia_%1").arg(r))->currentText(), QStringLiteral("Som belysning"));
        EXPECT_FALSE(window.TextArea(r, 1)->isEnabled());
    }
    EXPECT_TRUE(window.TextArea(4, 1)->isEnabled());
    // A row in full operation shows one bar over the whole picture.
    QFrame* bars = child<QFrame>(QStringLiteral("ShowSelection_1"));
    // The months add up to 1200, where DrawShape gives December's bar the whole picture; that is
    // why month 12 is looked at.
    EXPECT_EQ(window.Select_Shape(12, 1)->geometry(), QRect(0, 0, bars->width(), bars->height()));
}

TEST_F(MonthTest, TypingInLightingFollowsInTheCopyingRows)
{
    // Setting one text is enough: the change runs ChckTpart, which hands the text to the four
    // copying rows.
    window.TextArea(1, 1)->setText(QStringLiteral("50"));
    for (int r : {2, 3, 5, 6})
        EXPECT_EQ(box(r, 1), QStringLiteral("50")) << r;
    // Row 4 copies nothing and keeps 100. The total of row 1 is (50 + 11 * 100) / 12 = 95.8,
    // rounded to 96.
    EXPECT_EQ(box(4, 1), QStringLiteral("100"));
    EXPECT_EQ(box(1, 0), QStringLiteral("96"));
    // A typed total is replaced by the computed one.
    window.TextArea(1, 0)->setText(QStringLiteral("7"));
    EXPECT_EQ(box(1, 0), QStringLiteral("96"));
    // Half a month of lighting: the January bar is half as high as the picture.
    QFrame* bars = child<QFrame>(QStringLiteral("ShowSelection_1"));
    // Halves are rounded up here: a picture 21 high gives 10.5 and so 11, the same as (21 + 1) /
    // 2, and one 20 high gives 10 both ways.
    EXPECT_EQ(window.Select_Shape(1, 1)->height(), (bars->height() + 1) / 2);

    QComboBox* own = child<QComboBox>(QStringLiteral("Kopia_3"));
    own->setCurrentIndex(4);  // "Som maskiner" is the row itself
    // Kopia_Click puts the list back to 0, and the second run that this causes enables the boxes
    // which the default copying had disabled.
    EXPECT_EQ(own->currentIndex(), 0);
    EXPECT_TRUE(window.TextArea(3, 1)->isEnabled());
}

TEST_F(MonthTest, SwitchingToDaysConvertsAndRounds)
{
    window.TextArea(1, 2)->setText(QStringLiteral("50"));
    window.TextArea(4, 1)->setText(QStringLiteral("33"));
    // Half of February's 28 days is 14, and 33 percent of January's 31 is 10.23, shown as 10. The
    // building is still in full operation, so its total is the length of the year.
    child<QRadioButton>(QStringLiteral("Inputdata_1"))->click();
    EXPECT_EQ(window.ShownUnit(), 2);
    EXPECT_EQ(box(1, 2), QStringLiteral("14"));
    EXPECT_EQ(box(4, 1), QStringLiteral("10"));
    EXPECT_EQ(box(0, 0), QStringLiteral("365"));
}

TEST_F(MonthTest, PeriodsWriteDaysIntoTheChosenRows)
{
    // Opening the panel also switches the window to days, which the next check confirms.
    child<QPushButton>(QStringLiteral("Hole"))->click();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_1"))->isChecked());
    EXPECT_EQ(child<QLabel>(QStringLiteral("FText"))->text(), QStringLiteral("Lägg in ett uppehåll"));
    child<QLineEdit>(QStringLiteral("Dates_0"))->setText(QStringLiteral("10"));
    child<QLineEdit>(QStringLiteral("Dates_1"))->setText(QStringLiteral("6"));
    child<QLineEdit>(QStringLiteral("Dates_2"))->setText(QStringLiteral("20"));
    child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("6"));
    child<QCheckBox>(QStringLiteral("SelectIt_1"))->setChecked(true);
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    // From 10 to 20 June, with both days counted, is 11 days of break, which leaves 30 - 11 = 19.
    EXPECT_EQ(box(1, 6), QStringLiteral("19"));
    EXPECT_EQ(box(1, 5), QStringLiteral("31"));  // converted to days with the rest

    child<QPushButton>(QStringLiteral("iland"))->click();
    child<QCheckBox>(QStringLiteral("SelectIt_1"))->setChecked(false);
    child<QCheckBox>(QStringLiteral("SelectIt_4"))->setChecked(true);
    // The panel kept its other dates from the break, so this one change makes the period run from
    // 10 June to 20 August.
    child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("8"));
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    // June gets 30 - 10 = 20 days, July its full 31 and August the stop day, 20. Months outside an
    // operating period become 0.
    EXPECT_EQ(box(4, 6), QStringLiteral("20"));
    EXPECT_EQ(box(4, 7), QStringLiteral("31"));
    EXPECT_EQ(box(4, 8), QStringLiteral("20"));
    EXPECT_EQ(box(4, 1), QStringLiteral("0"));

    // A stop month before the start month lies in the start month; day 31 of February is 28.
    child<QPushButton>(QStringLiteral("Hole"))->click();
    child<QLineEdit>(QStringLiteral("Dates_0"))->setText(QStringLiteral("31"));
    child<QLineEdit>(QStringLiteral("Dates_1"))->setText(QStringLiteral("2"));
    child<QLineEdit>(QStringLiteral("Dates_2"))->setText(QStringLiteral("31"));
    child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("1"));
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    // Both days are cut to 28, so the break is one day long and leaves 28 - 1 = 27. The operating
    // period had left February at 0: a break counts from the month's length, not from what the box
    // held.
    EXPECT_EQ(box(4, 2), QStringLiteral("27"));
}

// A break over several months keeps the start day before it and the stop day in it; a stop day before the
// start day in one month writes what it gives, and OK then names the month and stores nothing.
TEST_F(MonthTest, PeriodsOverSeveralMonthsAndAReversedPeriodWriteWhatTheyGive)
{
    // Enters a whole period: opens the panel with the given button, types start day, start month,
    // stop day and stop month, ticks one row and confirms. The other rows are unticked on purpose,
    // because ticks remain from the period before.
    auto period = [&](const char* button, int d1, int m1, int d2, int m2, int row) {
        child<QPushButton>(QString::fromLatin1(button))->click();
        const int dates[] = {d1, m1, d2, m2};
        for (int i = 0; i < 4; ++i)
            child<QLineEdit>(QStringLiteral("Dates_%1").arg(i))->setText(QString::number(dates[i]));
        for (int r = 0; r < 7; ++r)
            child<QCheckBox>(QStringLiteral("SelectIt_%1").arg(r))->setChecked(r == row);
        child<QPushButton>(QStringLiteral("Ok_u"))->click();
    };
    // June keeps the 10 days up to the start, July none, and August 31 - 20 = 11. May and
    // September lie outside the break and keep their full length.
    period("Hole", 10, 6, 20, 8, 1);
    EXPECT_EQ(box(1, 5), QStringLiteral("31"));
    EXPECT_EQ(box(1, 6), QStringLiteral("10"));
    EXPECT_EQ(box(1, 7), QStringLiteral("0"));
    EXPECT_EQ(box(1, 8), QStringLiteral("11"));
    EXPECT_EQ(box(1, 9), QStringLiteral("30"));

    // Stop day 10 before start day 20 in June: a break writes 30 - (10 - 20 + 1) = 39 days.
    period("Hole", 20, 6, 10, 6, 4);
    EXPECT_EQ(box(4, 6), QStringLiteral("39"));
    // Earlier messages are removed so that the count below covers this OK alone.
    prompt.clear();
    // June allows at most 30, so 39 is refused. The check comes before the tables and the host are
    // touched, which is why there is one message, no calculation and a control value still at 0.
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Solinstrålning")));
    EXPECT_TRUE(host.calculations.isEmpty());
    EXPECT_EQ(tables.MonthDistrub_Control(1), 0);
    EXPECT_TRUE(window.isVisible());
}

// In days the full height of a month's bar is the stored operating days of the whole building that month.
TEST_F(MonthTest, ABarInDaysIsEmptyInAMonthWithoutOperationOfTheBuilding)
{
    // Row 0 is the building as a whole, without operation in March. Once stored, its days become
    // the scale for March's bars in the other rows.
    window.TextArea(0, 3)->setText(QStringLiteral("0"));
    child<QRadioButton>(QStringLiteral("Inputdata_1"))->click();
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    EXPECT_FLOAT_EQ(tables.DaysOnMonth(0, 3), 0.0f);
    window.Show();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_1"))->isChecked());
    window.TextArea(4, 1)->setText(QStringLiteral("15"));  // leave full operation, so every month gets a bar
    // Row 4 still has 31 days in March, but against the building's 0 stored days the bar gets no
    // height. April has 30 of 30 days and so a bar as high as the picture.
    EXPECT_EQ(window.Select_Shape(3, 4)->height(), 0);
    QFrame* bars = child<QFrame>(QStringLiteral("ShowSelection_4"));
    EXPECT_EQ(window.Select_Shape(4, 4)->height(), bars->height());
}

// The period panel of an earlier opening is gone at the next one: closed, dates 6/6 to 6/6, no row chosen.
TEST_F(MonthTest, EachOpeningStartsWithThePeriodPanelAsDesigned)
{
    // Cancel hides the window directly, while closing it goes through closeEvent, so both ways out
    // are tried. The second round works on the window that the first one opened again.
    for (const char* leave : {"Cancel", "close"}) {
        SCOPED_TRACE(leave);
        // The next lines leave something of each kind behind: the days unit with its colour, two
        // changed dates and a chosen row.
        child<QPushButton>(QStringLiteral("iland"))->click();
        child<QLineEdit>(QStringLiteral("Dates_0"))->setText(QStringLiteral("10"));
        child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("8"));
        child<QCheckBox>(QStringLiteral("SelectIt_2"))->setChecked(true);
        // The strings are wrapped because == on two plain C strings would compare their addresses.
        if (QLatin1String(leave) == QLatin1String("Cancel")) {
            child<QPushButton>(QStringLiteral("Cancel_u"))->click();
            child<QPushButton>(QStringLiteral("Cancel"))->click();
        } else {
            window.close();
        }
        // If the window were still open here, the checks below would say nothing about a new
        // opening, so the test stops.
        ASSERT_FALSE(window.isVisible());
        window.Show();
        EXPECT_FALSE(child<QFrame>(QStringLiteral("UPic"))->isVisible());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(child<QLineEdit>(QStringLiteral("Dates_%1").arg(i))->text(), QStringLiteral("6")) << i;
        for (int r = 0; r < 7; ++r)
            EXPECT_FALSE(child<QCheckBox>(QStringLiteral("SelectIt_%1").arg(r))->isChecked()) << r;
        // The period made the boxes the colour of days; the unit the window opens in is percent again.
        EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_0"))->isChecked());
        EXPECT_EQ(window.TextArea(1, 1)->styleSheet(), QString());
    }
}

TEST_F(MonthTest, OkStoresTheSharesAndRecalculatesTwice)
{
    window.TextArea(1, 1)->setText(QStringLiteral("50"));
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    // Place 1 turns to 1 with this OK, and place 2 holds the unit, 1 for percent.
    EXPECT_EQ(tables.MonthDistrub_Control(1), 1);
    EXPECT_EQ(tables.MonthDistrub_Control(2), 1);
    // 50 percent is stored as the share 0.5. Row 2 copies row 1, and its value is stored in a
    // place of its own as well.
    EXPECT_FLOAT_EQ(tables.MonthDistrub_Factors(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(tables.MonthDistrub_Factors(2, 1), 0.5f);
    // Place 5 holds the copy choice of row 2: item 2, which is row 1.
    EXPECT_EQ(tables.MonthDistrub_Control(5), 2);
    // finish() stamps the project once but asks for the calculation twice, both times under the
    // same origin.
    EXPECT_EQ(host.stamps, 1);
    EXPECT_EQ(host.calculations, (QStringList{QStringLiteral("Månadsavgränsningar"), QStringLiteral("Månadsavgränsningar")}));
    EXPECT_FALSE(window.isVisible());

    // The days unit comes back when the window opens again.
    window.Show();
    child<QRadioButton>(QStringLiteral("Inputdata_1"))->click();
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    window.Show();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_1"))->isChecked());
    EXPECT_EQ(box(0, 0), QStringLiteral("365"));
}

TEST_F(MonthTest, CancelAfterTheFirstOpeningKeepsTheTablesUnset)
{
    // Opening had already written unit 1 and the default copy choices into these tables, so the
    // zeros show that Cancel put the saved control values back.
    child<QPushButton>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(tables.MonthDistrub_Control(2), 0);
    EXPECT_EQ(tables.MonthDistrub_Control(5), 0);
    EXPECT_TRUE(host.calculations.isEmpty());
}

// The building menu's entry opens the window; choosing it again while the window is open brings it to the
// front with what the user typed, and after a Cancel it opens on the project's tables again.
TEST(MonthWindowEntry, ChoosingTheEntryAgainKeepsTheValuesBeingEdited)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage svenska{QStringLiteral("Svenska.cod")};
    RecordingHost host;
    // This is the project's stored state; the window works on the separate tables declared below,
    // which are filled from it at a load.
    MonthDistrubTables project;
    project.newProject();
    MonthDistrubTables tables;
    int loads = 0;
    PeopleTable people;
    float heatPerPerson = 80;
    PersolInputs persol;
    // The load function copies project over tables and counts its runs, which tells a reload from
    // a return to the open window. The one recording host fills both host places.
    ScheduleWindows windows({prompt, svenska.texts(), host, host, tables, [&] { tables = project; ++loads; }, nullptr,
                             people, {}, heatPerPerson, persol, {}});
    QMainWindow main;
    WindowOpeners openers;
    registerScheduleWindows(openers, windows);
    openers.connectMenus(main);
    QAction* entry = main.menuBar()->findChild<QAction*>(QStringLiteral("MNUMonthLimit"));
    ASSERT_NE(entry, nullptr);

    entry->trigger();
    MonthCutOffs& w = windows.monthCutOffs();
    ASSERT_TRUE(w.isVisible());
    w.TextArea(1, 1)->setText(QStringLiteral("50"));
    // Choosing the entry while the window is visible must not load, since loading would replace
    // the typed 50 by the project's 100. Row 2 shows that the copying row keeps its value too.
    entry->trigger();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(w.TextArea(1, 1)->text(), QStringLiteral("50"));
    EXPECT_EQ(w.TextArea(2, 1)->text(), QStringLiteral("50"));

    w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    ASSERT_FALSE(w.isVisible());
    // The window is hidden after Cancel, so the entry loads again, and the 50 that was not stored
    // is gone.
    entry->trigger();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(w.TextArea(1, 1)->text(), QStringLiteral("100"));
}

TEST_F(MonthTest, PrintingWithoutPrinterTellsSo)
{
    // The fixture passes no print hooks, which Print_Click treats like a missing printer.
    child<QPushButton>(QStringLiteral("Print"))->click();
    EXPECT_EQ(prompt.messages(), QStringList{texts.Strings(2762)});
}

TEST_F(MonthTest, ARefusedMonthNamesItsFieldAndKeepsTheWorkingValue)
{
    // The field is checked when it loses the focus, and Qt gives the focus to a widget of the
    // active window, so the window is made active first.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QLineEdit* january = window.TextArea(1, 1);
    january->setFocus();
    // The text is a number that a double can hold, but far below 0. While it stands there January
    // counts with its working value 100, so the total stays at 1200 / 12 = 100.
    january->setText(QStringLiteral("-1e308"));
    // While it is typed the total stays a whole number of the accepted values.
    EXPECT_EQ(box(1, 0), QStringLiteral("100"));
    // Leaving the box raises the message and puts the working value back. The copying rows had
    // taken over the refused text, and they follow the box back to 100.
    window.TextArea(1, 2)->setFocus();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Fältet \"Belysning, Jan\" ska ha ett tal från 0 till 100.")});
    EXPECT_EQ(box(1, 1), QStringLiteral("100"));
    for (int r : {2, 3, 5, 6})
        EXPECT_EQ(box(r, 1), QStringLiteral("100")) << r;

    // OK with a refused value stores nothing and keeps the window open.
    prompt.clear();
    // This box has not had the focus, so the message comes from OK's check of the fields and not
    // from leaving the box.
    window.TextArea(4, 3)->setText(QStringLiteral("abc"));
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.showed(QStringLiteral("\"Solinstrålning, Mar\"")));
    EXPECT_EQ(tables.MonthDistrub_Control(1), 0);
    EXPECT_TRUE(host.calculations.isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(box(4, 3), QStringLiteral("100"));

    // Days are limited to the month's days.
    prompt.clear();
    // The range is fetched at the time of the check: 31 would pass as percent but is too much for
    // February in days. The refused box goes back to 28, the full month that the conversion gave
    // it.
    child<QRadioButton>(QStringLiteral("Inputdata_1"))->click();
    window.TextArea(0, 2)->setText(QStringLiteral("31"));
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    EXPECT_TRUE(prompt.showed(QStringLiteral("\"Total drift, Feb\" ska ha ett tal från 0 till 28.")));
    EXPECT_EQ(box(0, 2), QStringLiteral("28"));
}

TEST_F(MonthTest, HugeOrNonNumberTextsAreRefusedWithTheirFieldNamedAndNothingStored)
{
    // 1e40 fits a double but not a float, 1e400 fits neither, NaN answers false to any comparison
    // with a limit, and x is no number at all.
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        prompt.clear();
        // Row 2 copies row 1 and its box is disabled, yet OK has to check it as well.
        window.TextArea(2, 5)->setText(QString::fromLatin1(typed));
        child<QPushButton>(QStringLiteral("ok_0"))->click();
        EXPECT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_TRUE(prompt.showed(QStringLiteral("ska ha ett tal från 0 till 100."))) << typed;
        EXPECT_TRUE(host.calculations.isEmpty()) << typed;
        EXPECT_TRUE(window.isVisible()) << typed;
        // The box is back at its working value, so the next text starts from the same state.
        EXPECT_EQ(box(2, 5), QStringLiteral("100")) << typed;
    }
    // The date boxes get the same four texts. Ok_u_Click returns before it takes a date or writes
    // a row, and the panel stays open for another try.
    child<QPushButton>(QStringLiteral("Hole"))->click();
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        prompt.clear();
        child<QLineEdit>(QStringLiteral("Dates_0"))->setText(QString::fromLatin1(typed));
        child<QCheckBox>(QStringLiteral("SelectIt_0"))->setChecked(true);
        child<QPushButton>(QStringLiteral("Ok_u"))->click();
        EXPECT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_TRUE(prompt.showed(QStringLiteral("\"Start datum, Dag\""))) << typed;
        EXPECT_TRUE(child<QFrame>(QStringLiteral("UPic"))->isVisible()) << typed;
    }
}

TEST_F(MonthTest, APeriodConvertsTheOtherRowsToDays)
{
    window.TextArea(4, 2)->setText(QStringLiteral("50"));
    // Row 4 is not chosen for a period, but the switch to days that comes with the panel converts
    // it too: half of February is 14.
    child<QPushButton>(QStringLiteral("Hole"))->click();
    EXPECT_EQ(window.ShownUnit(), 2);
    EXPECT_EQ(box(4, 2), QStringLiteral("14"));
    EXPECT_EQ(box(0, 1), QStringLiteral("31"));
    // A refused date is named and nothing is written.
    child<QLineEdit>(QStringLiteral("Dates_1"))->setText(QStringLiteral("13"));
    child<QCheckBox>(QStringLiteral("SelectIt_0"))->setChecked(true);
    // Month 13 is above the limit of 12. Row 0 is ticked, yet nothing is written and June keeps
    // its 30 days.
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    EXPECT_TRUE(prompt.showed(QStringLiteral("\"Start datum, Månad\"")));
    EXPECT_TRUE(child<QFrame>(QStringLiteral("UPic"))->isVisible());
    EXPECT_EQ(box(0, 6), QStringLiteral("30"));
}

// Opened in Swedish, closed, and opened again after a switch to English: every visible text is English.
TEST(MonthWindowLanguage, OpenedAgainAfterALanguageSwitchItSpeaksTheNewLanguage)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    testing::ScriptedPrompt prompt;
    RecordingHost host;
    MonthDistrubTables tables;
    tables.newProject();
    MonthCutOffs window{prompt, language.texts(), host, tables};
    window.Show();
    // openPeriod sets the panel's heading from the Swedish texts, so the later check also covers a
    // text that was set after the window was loaded.
    window.findChild<QPushButton*>(QStringLiteral("Hole"))->click();
    window.hide();
    QString english = QStringLiteral("English.cod");
    // The window keeps a reference to the texts, so the switch reaches it without a new window.
    // The next Show translates the widgets and refills the copy lists.
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    window.Show();
    QApplication::processEvents();
    const QStringList unbound = testing::UnboundTexts(window, language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_EQ(window.windowTitle(), language.texts().Strings(9810));
}

// The window in each language: every visible text is a text of that language, and the window fits a
// 1366 x 768 screen with its bars beside the boxes and above the buttons.
TEST(MonthWindowLanguage, EveryTextFromTheChosenLanguageAndALayoutThatFits)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        testing::ScriptedPrompt prompt;
        RecordingHost host;
        MonthDistrubTables tables;
        tables.newProject();
        MonthCutOffs window{prompt, language.texts(), host, tables};
        window.Show();
        // Pending layout work is done while events are processed; measuring before that could give
        // sizes that are not final.
        QApplication::processEvents();
        QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_EQ(window.windowTitle(), language.texts().Strings(9810));
        // The first two letters of the file name, Sv or En, keep the pictures of the two languages
        // apart.
        testing::SaveScreenshot(window, QStringLiteral("month_cut_offs_%1").arg(QString::fromLatin1(file).left(2)));

        EXPECT_LE(window.width(), 1366) << file;
        EXPECT_LE(window.height(), 768 - 60) << file;
        // A widget's position is relative to its parent, so positions are mapped to the window
        // before two of them are compared.
        auto rect = [&](const char* name) {
            QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
            return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
        };
        // Row 8 is the lowest row of the grid, so if its bars end above the buttons the others do
        // too.
        EXPECT_LT(rect("ShowSelection_8").bottom(), rect("ok_0").top()) << file;
        EXPECT_GT(rect("ShowSelection_0").left(), rect("reset_0").right()) << file;
        auto* copy = window.findChild<QComboBox*>(QStringLiteral("Kopia_4"));
        // The length of the items depends on the language, and a list narrower than its longest
        // item would cut that text off.
        for (int i = 0; i < copy->count(); ++i)
            EXPECT_GE(copy->width(), copy->fontMetrics().horizontalAdvance(copy->itemText(i))) << file << i;
        for (int r = 0; r < 9; ++r) {
            auto* label = window.findChild<QLabel*>(QStringLiteral("RowLabel_%1").arg(r));
            EXPECT_GE(label->width(), label->sizeHint().width()) << file << r;
        }

        // With the panel open its texts are visible and take part in the second check.
        window.findChild<QPushButton*>(QStringLiteral("iland"))->click();
        QApplication::processEvents();
        unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("month_cut_offs_period_%1").arg(QString::fromLatin1(file).left(2)));
    }
}

// Two texts are enough here: 1427 is the activity that marks the end of the table, and 9216 is the
// message for a refused value.
struct PerListTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{1427, QStringLiteral("end")}, {9216, QStringLiteral("Värdet 0 kan inte läggas in.")}};
    RecordingHost host;
    PeopleTable table;
    float heat = 80;

    // Fills rows 0..n - 1 with heats from 60 upwards and puts the end mark in row n, so rows(0)
    // makes an empty table. A later call with a larger n writes over the earlier end mark.
    void rows(int n)
    {
        for (int i = 0; i < n; ++i) {
            table.rows(i).activity = QStringLiteral("a%1").arg(i);
            table.rows(i).heat = QStringLiteral("%1").arg(60 + i);
        }
        table.rows(n).activity = QStringLiteral("end");
    }
};

TEST_F(PerListTest, ScrollsAndTakesTheSelectedValue)
{
    rows(20);
    table.rows(14).heat = QStringLiteral("100-120");
    PerList w(prompt, texts, host, table, heat);
    ASSERT_TRUE(w.Show());
    EXPECT_FALSE(host.mainEnabled);
    QScrollBar* scroll = w.findChild<QScrollBar*>(QStringLiteral("Scroll"));
    // Seven rows are shown at a time, so 20 rows leave 20 - 7 = 13 as the last scroll position.
    EXPECT_EQ(scroll->maximum(), 13);
    scroll->setValue(13);
    QListWidget* values = w.findChild<QListWidget*>(QStringLiteral("List_1"));
    ASSERT_EQ(values->count(), 7);
    EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("List_0"))->item(6)->text(), QStringLiteral("a19"));
    QPushButton* ok = w.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"));
    EXPECT_FALSE(ok->isEnabled());
    // At scroll position 13, place 1 of the list is table row 14, whose heat is the range 100-120;
    // its first number, 100, is what gets stored. setCurrentRow does not raise itemClicked, so the
    // test sends the signal itself.
    values->setCurrentRow(1);
    emit values->itemClicked(values->item(1));
    ok->click();
    EXPECT_FLOAT_EQ(heat, 100);
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(host.calculations, QStringList{QStringLiteral("Personbelastningslista")});
    EXPECT_EQ(host.staples, 1);
}

TEST_F(PerListTest, ScrollingLosesTheSelectionAndZeroIsRefused)
{
    rows(20);
    PerList w(prompt, texts, host, table, heat);
    ASSERT_TRUE(w.Show());
    QListWidget* values = w.findChild<QListWidget*>(QStringLiteral("List_1"));
    values->setCurrentRow(0);
    emit values->itemClicked(values->item(0));
    // The click has made OK available, but scrolling drops the choice. OK then has 0 to store,
    // refuses it and leaves the old heat and the open window.
    w.findChild<QScrollBar*>(QStringLiteral("Scroll"))->setValue(2);
    w.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"))->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Värdet 0 kan inte läggas in.")});
    EXPECT_FLOAT_EQ(heat, 80);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PerListTest, AHeatBeyondASingleIsRefusedLikeZero)
{
    rows(3);
    // The largest float is about 3.4e38, so 1e40 reads as a number but cannot be stored in heat.
    table.rows(1).heat = QStringLiteral("1e40");
    PerList w(prompt, texts, host, table, heat);
    ASSERT_TRUE(w.Show());
    QListWidget* values = w.findChild<QListWidget*>(QStringLiteral("List_1"));
    values->setCurrentRow(1);
    emit values->itemClicked(values->item(1));
    w.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"))->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Värdet 0 kan inte läggas in.")});
    EXPECT_FLOAT_EQ(heat, 80);
    EXPECT_TRUE(host.calculations.isEmpty());
    EXPECT_TRUE(w.isVisible());
}

// A heat so small that a Single holds it as 0 is refused as 0 is, not stored as no heat at all.
TEST_F(PerListTest, AHeatBelowTheSmallestSingleIsRefusedLikeZero)
{
    rows(3);
    // The smallest float above 0 is about 1.4e-45. As a double 1e-50 is not 0, so a test for zero
    // before the value is narrowed would let it through.
    table.rows(1).heat = QStringLiteral("1e-50");
    PerList w(prompt, texts, host, table, heat);
    ASSERT_TRUE(w.Show());
    QListWidget* values = w.findChild<QListWidget*>(QStringLiteral("List_1"));
    values->setCurrentRow(1);
    emit values->itemClicked(values->item(1));
    w.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"))->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Värdet 0 kan inte läggas in.")});
    EXPECT_FLOAT_EQ(heat, 80);
    EXPECT_TRUE(host.calculations.isEmpty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PerListTest, EmptyTableDoesNotOpenAndShortTableHasNoScrollBar)
{
    // The end mark stands in row 0. Show must leave the main window enabled here, since no list
    // window opens that could enable it again.
    rows(0);
    PerList empty(prompt, texts, host, table, heat);
    EXPECT_FALSE(empty.Show());
    EXPECT_TRUE(host.mainEnabled);
    // Five rows fit into the seven places, so there is nothing to scroll.
    rows(5);
    PerList small(prompt, texts, host, table, heat);
    ASSERT_TRUE(small.Show());
    EXPECT_TRUE(small.findChild<QScrollBar*>(QStringLiteral("Scroll"))->isHidden());
    EXPECT_EQ(small.findChild<QListWidget*>(QStringLiteral("List_0"))->count(), 5);
}

TEST(PersolView, ShowsKilowattHoursByPart)
{
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    PersolInputs in;
    // The view divides by 1000: 12345 is shown as 12.3, and together with the 1000 of the next
    // place the total 13345 is shown as 13.3.
    in.GainSummaryTable(1, 9, 1) = 12345;
    in.GainSummaryTable(1, 9, 2) = 1000;
    in.GainSummaryTable(1, 5, 1) = 700;
    Persol view(in, swedish.texts());
    // The expected texts use the desktop's number format, so the test passes with a decimal comma
    // as well as with a point.
    const QLocale locale;
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Tr_0"))->text(), QStringLiteral("Dag-tid: ") + locale.toString(12.3, 'f', 1) + QStringLiteral(" kWh/m2"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Tr_2"))->text(), QStringLiteral("Totalt: ") + locale.toString(13.3, 'f', 1) + QStringLiteral(" kWh/m2"));
    in.Bl_TwoZone = 1;
    in.GainSummaryTable(2, 5, 1) = 7000;
    // The inputs were changed after the view was built, and Form_Load has to run again for its
    // texts to show them.
    view.Form_Load();
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Tr_3"))->text(), QStringLiteral("Dag-tid: ") + locale.toString(2.5, 'f', 1) + QStringLiteral(" kWh/m2"));
}

TEST(ScheduleSmallWindowsLanguage, PersonHeatAndCheckViewSpeakTheChosenLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        testing::ScriptedPrompt prompt;
        RecordingHost host;
        PeopleTable table;
        table.rows(0).activity = QStringLiteral("Kontorsarbete");
        table.rows(0).heat = QStringLiteral("80");
        // The end mark is a text of the language under test, so it is taken from there; a fixed
        // word would not end the table in the other language.
        table.rows(1).activity = language.texts().Strings(1427);
        float heat = 80;
        PerList persons(prompt, language.texts(), host, table, heat);
        ASSERT_TRUE(persons.Show());
        // The table's rows are the library's own data, not texts of the window.
        for (const char* list : {"List_0", "List_1"})
            persons.findChild<QListWidget*>(QString::fromLatin1(list))->clear();
        QStringList unbound = testing::UnboundTexts(persons, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(persons, QStringLiteral("per_list_%1").arg(QString::fromLatin1(file).left(2)));
        // The explanation and the note are shown whole, in either language.
        QApplication::processEvents();
        for (const char* name : {"reftext", "Label3"}) {
            // The height that a wrapped text needs depends on the width it got, so the label is
            // measured against that; a smaller height would cut off its last lines.
            auto* text = persons.findChild<QLabel*>(QString::fromLatin1(name));
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << file << " " << name;
        }

        PersolInputs in;
        in.GainSummaryTable(1, 9, 1) = 12345;
        Persol view(in, language.texts());
        view.show();
        unbound = testing::UnboundTexts(view, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_EQ(view.windowTitle(), language.texts().Strings(6216)) << file;
        testing::SaveScreenshot(view, QStringLiteral("persol_%1").arg(QString::fromLatin1(file).left(2)));
    }
}

}  // namespace
}  // namespace kr7
