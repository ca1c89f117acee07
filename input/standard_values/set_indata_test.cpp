/*
 * Drives the standard values window through its widgets, found by object name, and checks what
 * each press leaves in the project. The fixture fills a small project and two libraries, builds
 * the window over them and counts its hook calls; the tests then type, select and click, and read
 * the labels or the project. Values pass from a box through the window's arithmetic to a label,
 * and a press carries them on into the project or, when a hook accepts them, into another open
 * window. Recalculation comes last: the stored hook is expected once the window closes, and only
 * after a press that counts as an edit. A separate test shows the window in English with empty
 * libraries.
 */
#include "input/standard_values/set_indata.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/test_window_texts.h"
#include "model/library/description_libraries.h"
#include "model/project/project_model.h"
#include "model/schedules/people_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The window keeps references to the project, prompt, texts and libraries, so it is declared after
// them and destroyed before them. A test that needs other hooks builds a new window over the same
// data.
struct StandardValuesWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    ProjectModel project;
    WindowTypeTable windows;
    PeopleTable people;
    std::unique_ptr<SetIndata> window;
    int opened = 0, closed = 0;
    QStringList stored;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        // This language text, as a row's name, marks the end of a library: the rows before it are
        // the ones the tests select.
        const QString end = swedish.texts().Strings(1427);
        // The texts are deliberately uneven. "2,9" with a comma must read as 2.9, and the range
        // "0.5-0.7" must count as its middle, 0.6.
        windows.rows(0) = {QStringLiteral("2-glas"), QStringLiteral("2,9"), QStringLiteral("0.76")};
        windows.rows(1) = {QStringLiteral("3-glas"), QStringLiteral("1.9"), QStringLiteral("0.5-0.7")};
        windows.rows(2).Name = end;
        people.rows(0) = {QStringLiteral("Sittande"), QStringLiteral("80")};
        // A range again: the activity page is expected to use its middle, 110 W.
        people.rows(1) = {QStringLiteral("Lätt arbete"), QStringLiteral("100-120")};
        people.rows(2).activity = end;
        // The floor area divides the persons' heat, so the W/m² figures expected in the tests rest
        // on these 600 m² unless a test sets another area.
        project.building.Kr_Totalyta = 600;
        project.lv.Ll_Max_rumstyper = 3;
        for (int r = 1; r <= 3; ++r)
            project.lv.Ps_Typename(r) = QStringLiteral("Rum %1").arg(r);
        // Only three hooks are set. With no other window to take them, the values put in go to the
        // project.
        SetIndataHooks hooks;
        hooks.opened = [this] { ++opened; };
        hooks.closed = [this] { ++closed; };
        hooks.stored = [this](const QString& origin) { stored << origin; };
        window = std::make_unique<SetIndata>(project, prompt, swedish.texts(), windows, people, nullptr, hooks);
    }
    // A missing name fails the test but still returns null, because a fatal assertion cannot be
    // used in a function that returns a value. Labels are the default type, so a label is found
    // without naming it.
    template <typename W = QLabel>
    W* find(const QString& name)
    {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Labels 1 and up show the persons of each apartment size, 7 their total, 10 the mean heat in
    // W, and 11 and 12 the day and night heat in W/m².
    QString shown(int i) { return find(QStringLiteral("AntalPersoner_%1").arg(i))->text(); }
    void click(const QString& name) { find<QPushButton>(name)->click(); }
    // Setting the text from code does not emit textEdited, so it is emitted here to pass for
    // typing. The focus does not move, so nothing here counts as leaving the box.
    void type(const QString& name, const QString& text)
    {
        auto* box = find<QLineEdit>(name);
        box->setText(text);
        emit box->textEdited(text);
    }
};

// A count of apartments and an area per person take any size that is not negative.
TEST_F(StandardValuesWindow, AnyCountOrAreaThatIsNotNegativeIsTaken)
{
    window->Show();
    // The flag tells whether the value is to be accepted.
    testing::ExpectTypedValues(*window, prompt,
                               {{"AntalLägenheter_2", -1, false}, {"AntalLägenheter_2", 200000, true}});
}

// The six pages carry their captions in the window's own words, the last one with its trailing blank.
TEST_F(StandardValuesWindow, ThePagesAreCaptionedInTheWindowsOwnWords)
{
    window->Show();
    auto* tabs = find<QTabWidget>(QStringLiteral("Tab"));
    // A fatal check, since the loop below indexes six captions.
    ASSERT_EQ(tabs->count(), 6);
    const QStringList captions = {QStringLiteral("Personvärme"), QStringLiteral("Varmvatten"),
                                  QStringLiteral("Innetemperatur"), QStringLiteral("Köldbryggor"),
                                  QStringLiteral("Fönster"), QStringLiteral("Persons värmeavgivning ")};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]) << i;
    window->close();
}

// The first source counts 1.37 persons in a two-room apartment, so ten give 13.70. At 1120 Wh a
// day per person, which the expected figures imply, that is 15 344 Wh a day.
TEST_F(StandardValuesWindow, TenTwoRoomApartmentsGoIntoEveryRoomType)
{
    window->Show();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window->windowTitle(), swedish.texts().Strings(9774));
    // Opening shows the fifth source and no persons yet.
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Källa_BoendestatestikSelect"))->currentIndex(), 4);
    EXPECT_EQ(shown(7), kr7::testing::InLocale("0.00"));
    // The hint stands while there are no persons to work with, and must vanish once a count gives
    // some.
    EXPECT_EQ(find(QStringLiteral("TotAntalPerson_label_5"))->text(), swedish.texts().Strings(9784));
    find<QComboBox>(QStringLiteral("Källa_BoendestatestikSelect"))->setCurrentIndex(0);
    type(QStringLiteral("AntalLägenheter_2"), QStringLiteral("10"));
    EXPECT_EQ(shown(2), kr7::testing::InLocale("13.70"));
    EXPECT_EQ(shown(7), kr7::testing::InLocale("13.70"));
    // 15 344 Wh over 24 hours is 639.3 W, shown without decimals.
    EXPECT_EQ(shown(10), QStringLiteral("639"));
    // Day and night start with half the heat each: 15 344 × 0.5 / 12 h / 600 m² = 1.066, shown
    // 1.07.
    EXPECT_EQ(shown(11), kr7::testing::InLocale("1.07"));
    EXPECT_EQ(shown(12), kr7::testing::InLocale("1.07"));
    EXPECT_TRUE(find(QStringLiteral("TotAntalPerson_label_5"))->text().isEmpty());
    testing::SaveScreenshot(*window, QStringLiteral("set_indata_persons"));
    click(QStringLiteral("Set_PersonHeat_1"));
    for (int r = 1; r <= 3; ++r) {
        // The indices are day type, load (2 is the persons), day part, season and room type. One
        // press fills both day types, both day parts, both seasons and every room type, even where
        // the project does not tell them apart.
        EXPECT_FLOAT_EQ(project.lv.Lv_Load(2, 2, 1, 2, r), 1.07f);
        EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 2, 1, r), 1.07f);
        EXPECT_FLOAT_EQ(project.lv.Lv_SamEff(1, 2, 2, 2, r), 1.0f);
    }
    click(QStringLiteral("Cancel"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closed, 1);
    // The origin is reported once for the whole visit, by the close.
    EXPECT_EQ(stored, QStringList{QStringLiteral("Setindata 1")});
}

// The day and night values go in as their boxes show them: 15 two-room apartments of the first source are
// 20.55 persons, 23 016 Wh a day; 60 % of it by day on 560 m² is 23 016 / 12 × 0.6 / 560 = 2.055 W/m²,
// shown 2.06 and put in as 2.06 (a rounding of its own gave 2.05); the night's 40 % is 1.37 W/m².
TEST_F(StandardValuesWindow, PersonHeatGoesInAsItsBoxesShowIt)
{
    project.building.Kr_Totalyta = 560;
    window->Show();
    find<QComboBox>(QStringLiteral("Källa_BoendestatestikSelect"))->setCurrentIndex(0);
    type(QStringLiteral("AntalLägenheter_2"), QStringLiteral("15"));
    type(QStringLiteral("PersonDygnsFördelning_0"), QStringLiteral("60"));
    ASSERT_EQ(shown(7), kr7::testing::InLocale("20.55"));
    ASSERT_EQ(shown(11), kr7::testing::InLocale("2.06"));
    ASSERT_EQ(shown(12), kr7::testing::InLocale("1.37"));
    click(QStringLiteral("Set_PersonHeat_1"));
    for (int r = 1; r <= 3; ++r) {
        // Compared exactly: the stored Single must be the very number the label shows, not the
        // unrounded 2.055.
        EXPECT_EQ(project.lv.Lv_Load(1, 2, 1, 1, r), 2.06f) << r;
        EXPECT_EQ(project.lv.Lv_Load(2, 2, 1, 2, r), 2.06f) << r;
        EXPECT_EQ(project.lv.Lv_Load(1, 2, 2, 2, r), 1.37f) << r;
    }
}

// The total is the sum of the rows as they show: 2.5 apartments "3 rom och kök" of the first source are
// 2.5 × 1.99 = 4.975 persons, shown 4.98, and the total is 4.98 (it was 4.97).
TEST_F(StandardValuesWindow, TheTotalIsTheSumOfTheRowsAsTheyShow)
{
    window->Show();
    find<QComboBox>(QStringLiteral("Källa_BoendestatestikSelect"))->setCurrentIndex(0);
    type(QStringLiteral("AntalLägenheter_3"), kr7::testing::InLocale("2.5"));
    type(QStringLiteral("AntalLägenheter_2"), QStringLiteral("10"));
    ASSERT_EQ(shown(3), kr7::testing::InLocale("4.98"));
    // The two-room row adds 10 × 1.37 = 13.70, so the rows as shown give 4.98 + 13.70 = 18.68,
    // while the unrounded sum is 18.675.
    EXPECT_EQ(shown(7), kr7::testing::InLocale("18.68"));
}

// A source may lack a figure for an apartment size. That row then shows an asterisk and adds
// nothing to the total, whatever count is typed.
TEST_F(StandardValuesWindow, SourcesWithoutAValueAndTheShares)
{
    window->Show();
    find<QComboBox>(QStringLiteral("Källa_BoendestatestikSelect"))->setCurrentIndex(2);
    type(QStringLiteral("AntalLägenheter_1"), QStringLiteral("5"));
    EXPECT_EQ(shown(1), QStringLiteral("*"));
    EXPECT_EQ(shown(7), kr7::testing::InLocale("0.00"));
    type(QStringLiteral("AntalLägenheter_4"), QStringLiteral("10"));
    // The third source has 4.4 persons for this size: 10 × 4.4 = 44. The five apartments without a
    // figure still add nothing.
    EXPECT_EQ(shown(7), kr7::testing::InLocale("44.00"));
    type(QStringLiteral("PersonDygnsFördelning_0"), QStringLiteral("30"));
    // The two shares add up to 100 %, so typing 30 in one box puts 70 in the other.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("PersonDygnsFördelning_1"))->text(), QStringLiteral("70"));
    // 44 persons: 49280 Wh a day; 30 % and 70 % of it over 12 hours and 600 m².
    EXPECT_EQ(shown(11), kr7::testing::InLocale("2.05"));
    // 49 280 × 0.7 / 12 / 600 = 4.791, and the 30 % share gives 2.053 in the same way.
    EXPECT_EQ(shown(12), kr7::testing::InLocale("4.79"));
}

// Typing changes the other share and the results along the way, so a refusal has to undo more than
// the box typed in: both shares and both heats must return to the last accepted state.
TEST_F(StandardValuesWindow, ARefusedShareLeavesBothSharesAsTheyWereBeforeTheTyping)
{
    window->Show();
    // Without an active window the focus would not move between the boxes, and the check made on
    // leaving a box would not run.
    QApplication::setActiveWindow(window.get());
    type(QStringLiteral("AntalLägenheter_4"), QStringLiteral("10"));
    const QString day = shown(11), night = shown(12);
    auto* share = find<QLineEdit>(QStringLiteral("PersonDygnsFördelning_0"));
    auto* other = find<QLineEdit>(QStringLiteral("PersonDygnsFördelning_1"));
    // "1" reads as a share on the way to "1e40" and moves the other share to 99 meanwhile.
    for (const char* typed : {"1e40", "1x"}) {
        // Cleared for each text, so that the count below covers this refusal alone.
        prompt.clear();
        testing::TypeInto(share, QString::fromLatin1(typed));
        // Leaving the box is what has the typed text judged.
        other->setFocus();
        ASSERT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_EQ(share->text(), QStringLiteral("50")) << typed;
        EXPECT_EQ(other->text(), QStringLiteral("50")) << typed;
        EXPECT_EQ(shown(11), day) << typed;
        EXPECT_EQ(shown(12), night) << typed;
    }
    // What goes into the building is the shares shown.
    click(QStringLiteral("Set_PersonHeat_1"));
    // The expected value is read back from the label in the same locale that wrote it, which ties
    // the project to what was on screen.
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 1, 1, 1), QLocale().toFloat(day));
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 2, 1, 1), QLocale().toFloat(night));
}

// Three ways to be refused: not a number, below zero, and 1e40, which is beyond the largest Single
// (about 3.4e38). The message must name the row, and the box returns to its last accepted count,
// 0.
TEST_F(StandardValuesWindow, BadCountIsRefusedNamingItsRowAndNothingGoesIn)
{
    const float load = project.lv.Lv_Load(1, 2, 1, 1, 1);
    window->Show();
    for (const char* bad : {"abc", "-1", "1e40"}) {
        prompt.clear();
        type(QStringLiteral("AntalLägenheter_3"), QString::fromLatin1(bad));
        click(QStringLiteral("Set_PersonHeat_1"));
        // Typing and pressing together give one message, not one each.
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().first().contains(QStringLiteral("3 rom och kök"))) << bad;
        EXPECT_EQ(find<QLineEdit>(QStringLiteral("AntalLägenheter_3"))->text(), QStringLiteral("0"));
    }
    // The press is an edit whatever follows it: the close recalculates, with nothing put in.
    EXPECT_TRUE(window->EditDone);
    window->close();
    EXPECT_EQ(stored.size(), 1);
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 1, 1, 1), load);
    EXPECT_EQ(closed, 1);
}

// Tells the two hooks apart: closed is called at every close, stored only at a close that follows
// an edit.
TEST_F(StandardValuesWindow, ClosingWithoutApplyingCalculatesNothing)
{
    window->Show();
    click(QStringLiteral("Cancel"));
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(closed, 1);
    // The title bar's close after an apply recalculates as the button does.
    window->Show();
    // The person heat tick has no say in this: putting in the indoor temperature is an edit by
    // itself.
    find<QCheckBox>(QStringLiteral("Intervärme"))->setChecked(false);
    click(QStringLiteral("Set_IndoorTemp"));
    window->close();
    EXPECT_EQ(stored.size(), 1);
    EXPECT_EQ(closed, 2);
}

// With the person heat unticked the put-in button is still there to press: it puts no load into the
// building, but it is an edit, so the close recalculates.
TEST_F(StandardValuesWindow, UntickedPersonHeatPutsNothingInButThePressStillRecalculatesOnClose)
{
    const float load = project.lv.Lv_Load(1, 2, 1, 1, 1);
    window->Show();
    type(QStringLiteral("AntalLägenheter_3"), QStringLiteral("10"));
    find<QCheckBox>(QStringLiteral("Intervärme"))->setChecked(false);
    auto* apply = find<QPushButton>(QStringLiteral("Set_PersonHeat_1"));
    EXPECT_TRUE(apply->isEnabled());
    click(QStringLiteral("Set_PersonHeat_1"));
    EXPECT_TRUE(window->EditDone);
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 1, 1, 1), load);
    window->close();
    EXPECT_EQ(stored.size(), 1);
    EXPECT_EQ(closed, 1);
}

// The temperature goes into all four combinations of the two indices, and the hot-water value
// depends on which boxes are ticked.
TEST_F(StandardValuesWindow, IndoorTemperatureAndHotWater)
{
    project.hvac.Lv_MinTillatenTemp(1, 1) = 18;
    project.QVV.setEne(0, 30);
    window->Show();
    click(QStringLiteral("Set_IndoorTemp"));
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            EXPECT_FLOAT_EQ(project.hvac.Lv_MinTillatenTemp(d, p), 21);
    click(QStringLiteral("Set_HotWater"));
    // With the boxes as they open, the result does not build on the 30 held before, since 0.8 of
    // that would be 24.
    EXPECT_FLOAT_EQ(project.QVV.Ene(0), 20);
    // With this box unticked only the saving is left. It works on the value now held, 20 × 0.8 =
    // 16, so each further press would lower it again.
    find<QCheckBox>(QStringLiteral("DataSelect_1"))->setChecked(false);
    click(QStringLiteral("Set_HotWater"));
    EXPECT_FLOAT_EQ(project.QVV.Ene(0), 16);
    // The saving alone multiplies the value held by 0.8 and rounds the product once to Single: 13 kWh/m²
    // gives 10.3999996, where a product of Singles gives 10.4000006.
    project.QVV.setEne(0, 13);
    click(QStringLiteral("Set_HotWater"));
    // The two candidates are neighbouring Singles, so EXPECT_FLOAT_EQ, which allows four steps,
    // would accept either. The next line makes sure that 13 really tells them apart.
    EXPECT_EQ(project.QVV.Ene(0), float(13.0 * 0.8));
    EXPECT_NE(project.QVV.Ene(0), 13.0f * 0.8f);
}

// The selected library row supplies the value and the button decides its target and kind. For a
// facade, index 1 of Kr_Window takes the solar factor and index 2 the U-value; for the roof,
// Kr_Roof takes them at 5 and 6.
TEST_F(StandardValuesWindow, WindowValuesFromTheLibrary)
{
    window->Show();
    find<QTabWidget>(QStringLiteral("Tab"))->setCurrentIndex(4);
    testing::SaveScreenshot(*window, QStringLiteral("set_indata_windows"));
    // Each row names its target and its two buttons as the window's captions give them.
    const char* targets[5] = {"Söder fasad", "Öster fasad", "Väster fasad", "Norr fasad", "Tak"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Set_Window_Label_%1").arg(i))->text(), QString::fromUtf8(targets[i]));
        EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Set_Window_U_%1").arg(i))->text(), QStringLiteral("Sätt UVärde"));
        EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Set_Window_S_%1").arg(i))->text(), QStringLiteral("Sätt Solfaktor"));
    }
    // No row is selected yet, so the press only brings a message. Unlike the person heat button on
    // the first page, it does not count as an edit.
    click(QStringLiteral("Set_Window_U_0"));
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(9793)});
    EXPECT_FALSE(window->EditDone);
    auto* list = find<QTableWidget>(QStringLiteral("List_0"));
    list->selectRow(1);
    click(QStringLiteral("Set_Window_S_1"));
    // The middle of "0.5-0.7".
    EXPECT_FLOAT_EQ(project.building.Kr_Window(1, 1), 0.6f);
    list->selectRow(0);
    click(QStringLiteral("Set_Window_U_3"));
    EXPECT_FLOAT_EQ(project.building.Kr_Window(3, 2), 2.9f);
    click(QStringLiteral("Set_Window_U_4"));
    EXPECT_FLOAT_EQ(project.building.Kr_Roof(6), 2.9f);
    EXPECT_TRUE(window->EditDone);
}

// The hook is asked first for each value, and its answer decides: true means the other window has
// taken the value and the project stays as it was, false sends it to the project.
TEST_F(StandardValuesWindow, AWindowValueGoesIntoTheOpenConstructionWindowThatEditsIt)
{
    // The facades are edited in an open window window; the roof is not.
    std::vector<std::tuple<int, bool, float>> put;
    SetIndataHooks hooks;
    hooks.putWindowValue = [&put](int target, bool uValue, float value) {
        put.emplace_back(target, uValue, value);
        // Accepts the four facades, 0 to 3, and declines the roof, 4, so one run covers both
        // answers.
        return target < 4;
    };
    SetIndata w(project, prompt, swedish.texts(), windows, people, nullptr, hooks);
    w.Show();
    const float south = project.building.Kr_Window(0, 2);
    w.findChild<QTableWidget*>(QStringLiteral("List_0"))->selectRow(1);
    w.findChild<QPushButton*>(QStringLiteral("Set_Window_U_0"))->click();
    w.findChild<QPushButton*>(QStringLiteral("Set_Window_S_4"))->click();
    ASSERT_EQ(put.size(), 2u);
    EXPECT_EQ(put[0], std::make_tuple(0, true, 1.9f));
    EXPECT_EQ(put[1], std::make_tuple(4, false, 0.6f));
    EXPECT_FLOAT_EQ(project.building.Kr_Window(0, 2), south);
    EXPECT_FLOAT_EQ(project.building.Kr_Roof(5), 0.6f);
    // At least one of the two values went into the project here, and the window counts as edited.
    EXPECT_TRUE(w.EditDone);
}

// Heat per m² is the activity's W per person divided by the area per person. It is worked out anew
// when the row or the area changes, and goes only to the chosen room type.
TEST_F(StandardValuesWindow, PersonHeatByActivity)
{
    window->Show();
    find<QTabWidget>(QStringLiteral("Tab"))->setCurrentIndex(5);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("RoomSelectionLabel"))->text(), QStringLiteral("Välj rum"));
    // The heat output of the list is in W per person.
    ASSERT_NE(window->findChild<QLabel*>(QStringLiteral("Label1_1")), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("[W]"));
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Label1_1"))->isVisible());
    // Pressed before an activity is selected: a message, and no value to put in.
    click(QStringLiteral("Set_PersonHeat_2_0"));
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(9800)});
    find<QTableWidget>(QStringLiteral("List_3"))->selectRow(1);
    // 110 W gives 11 W/m², so the area box opens at 10 m² per person.
    EXPECT_EQ(find(QStringLiteral("ResultToRoom"))->text(), swedish.texts().Strings(9794) + kr7::testing::InLocale("11.00 [W/m²]"));
    find<QTableWidget>(QStringLiteral("List_3"))->selectRow(0);
    // Plain setText is enough here, because this result follows any change of the text and not
    // only typing: 80 W / 8 m² = 10 W/m².
    find<QLineEdit>(QStringLiteral("PersonPerM2"))->setText(QStringLiteral("8"));
    EXPECT_EQ(find(QStringLiteral("ResultToRoom"))->text(), swedish.texts().Strings(9794) + kr7::testing::InLocale("10.00 [W/m²]"));
    // The list counts from 0 and the room types from 1, so this is room type 2.
    find<QComboBox>(QStringLiteral("RoomSelection"))->setCurrentIndex(1);
    testing::SaveScreenshot(*window, QStringLiteral("set_indata_activity"));
    click(QStringLiteral("Set_PersonHeat_2_1"));
    // Button 1 is the night of the first day type in the first season. Room type 1, checked next,
    // must stay untouched.
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 2, 1, 2), 10);
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 2, 1, 1), 0);
    // The mark that a new result is due is set by the press itself; the window is still open here.
    EXPECT_EQ(project.file.Pl_NewResultPending, 1);
}

// Two sources are mixed on purpose: the day types come from the open window's state, while its
// personsVary is left empty, so the variation over the year is read from the project.
TEST_F(StandardValuesWindow, AnOpenInternalGainsWindowTakesThePersonHeatInsteadOfTheProject)
{
    struct Put {
        int d, p, s, room;
        QString value;
    };
    std::vector<Put> puts;
    SetIndataHooks hooks;
    hooks.putPersonHeat = [&](int d, int p, int s, int room, const QString& value) {
        puts.push_back({d, p, s, room, value});
        return true;
    };
    // The project has one day type; the open window shows two, and that counts.
    project.lv.LI_Different_in_Year(2, 2, 2) = 1;  // room type 2's persons differ by season on holidays
    hooks.openGains = [] { return std::optional<OpenGainsState>(OpenGainsState{true, false, nullptr, {}, {}}); };
    window = std::make_unique<SetIndata>(project, prompt, swedish.texts(), windows, people, nullptr, hooks);
    window->Show();
    find<QTabWidget>(QStringLiteral("Tab"))->setCurrentIndex(5);
    find<QTableWidget>(QStringLiteral("List_3"))->selectRow(0);
    find<QLineEdit>(QStringLiteral("PersonPerM2"))->setText(QStringLiteral("8"));
    find<QComboBox>(QStringLiteral("RoomSelection"))->setCurrentIndex(1);
    // The eight buttons run by day part, then season, then day type. Number 6 is 4 + 2 + 0: second
    // day type, second season, day. It shows only if both the open window's two day types and the
    // project's variation for room type 2 are heeded.
    ASSERT_FALSE(find<QPushButton>(QStringLiteral("Set_PersonHeat_2_6"))->isHidden());
    click(QStringLiteral("Set_PersonHeat_2_6"));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].d, 2);
    EXPECT_EQ(puts[0].p, 1);
    EXPECT_EQ(puts[0].s, 2);
    EXPECT_EQ(puts[0].room, 2);
    // The box gets the bare number as text, without the decimals and unit of the result label.
    EXPECT_EQ(puts[0].value, QStringLiteral("10"));
    // The hook answered true, so the project's own load stays at 0, yet the new result is still
    // marked as due.
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(2, 2, 1, 2, 2), 0);
    EXPECT_EQ(project.file.Pl_NewResultPending, 1);
}

// Persons counted per zone: the floor area's share of the room type times the heat per m², in persons
// of the project's heat per person. The share and the per-zone choice are the open internal-gains
// window's while it is open, the project's otherwise; at 600 and 2400 m².
TEST_F(StandardValuesWindow, PersonsPerZoneTakeTheShareOfTheWindowThatHoldsIt)
{
    // Each case gives the source that should be ignored a different answer, so reading the wrong
    // one shows up in the text.
    struct Case {
        float floorArea;
        bool gainsOpen;
        const char* shown;  // 110 W / 10 m² = 11 W/m²; 110 W per person
    };
    const Case cases[] = {
        {600, true, "30.00"},    // 600 x 50 % x 11 / 110
        {2400, true, "120.00"},  // 2400 x 50 % x 11 / 110
        {600, false, "15.00"},   // 600 x 25 % x 11 / 110
        {2400, false, "60.00"},  // 2400 x 25 % x 11 / 110
    };
    for (const Case& c : cases) {
        project.building.Kr_Totalyta = c.floorArea;
        project.kr.Lv_PersonVärmeValue = 110;
        // While the gains window is open the project says the opposite, no persons per zone, and
        // holds 25 % against the window's 50 %.
        project.kr.Lv_PersonAntal = c.gainsOpen ? 0 : 1;
        for (int r = 1; r <= 3; ++r)
            project.lv.Lv_diff_area(r) = 25;
        SetIndataHooks hooks;
        if (c.gainsOpen)
            hooks.openGains = [] {
                return std::optional<OpenGainsState>(OpenGainsState{false, true, nullptr, {}, [](int) { return 50.0f; }});
            };
        window = std::make_unique<SetIndata>(project, prompt, swedish.texts(), windows, people, nullptr, hooks);
        window->Show();
        find<QTabWidget>(QStringLiteral("Tab"))->setCurrentIndex(5);
        find<QTableWidget>(QStringLiteral("List_3"))->selectRow(1);
        find<QLineEdit>(QStringLiteral("PersonPerM2"))->setText(QStringLiteral("10"));
        // The label must end with the unit text for persons instead of [W/m²]. For the first case,
        // 600 × 0.5 = 300 m², times 11 W/m² is 3300 W, and at 110 W per person that is 30.
        EXPECT_EQ(find(QStringLiteral("ResultToRoom"))->text(),
                  swedish.texts().Strings(9794) + kr7::testing::InLocale(c.shown) + QLatin1Char(' ') + swedish.texts().Strings(9750))
            << c.floorArea << (c.gainsOpen ? " open" : " closed");
        window->close();
    }
}

// The same window is shown three times over a changed project, so this also checks that Show
// brings back or hides buttons according to the present settings and not those of the last visit.
TEST_F(StandardValuesWindow, ButtonsFollowTheRoomTypesDayTypesAndSeasons)
{
    struct Case {
        int rooms;
        int twoDays;
        int varies;  // persons load varies during the year for weekdays of room 1
        // In button order: two for the first season and two for the second, for the first day
        // type, then the same four for the second.
        std::array<bool, 8> visible;
    };
    // Two day types add buttons 4 and 5. Variation on weekdays adds only 2 and 3; 6 and 7 stay
    // hidden because the second day type does not vary.
    for (const Case& c : {Case{1, 0, 0, {true, true, false, false, false, false, false, false}},
                          Case{3, 1, 0, {true, true, false, false, true, true, false, false}},
                          Case{3, 1, 1, {true, true, true, true, true, true, false, false}}}) {
        project.lv.Ll_Max_rumstyper = float(c.rooms);
        project.kr.USERDAY = c.twoDays;
        project.lv.LI_Different_in_Year(1, 2, 1) = c.varies;
        window->Show();
        // Asked through isHidden because this page is not the current tab: isVisible would be
        // false for everything on it, whether or not the window had hidden it.
        EXPECT_EQ(!find<QComboBox>(QStringLiteral("RoomSelection"))->isHidden(), c.rooms > 1);
        EXPECT_EQ(find<QComboBox>(QStringLiteral("RoomSelection"))->count(), c.rooms);
        EXPECT_EQ(!find(QStringLiteral("WeekPartLabel_1"))->isHidden(), c.twoDays != 0);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(!find<QPushButton>(QStringLiteral("Set_PersonHeat_2_%1").arg(i))->isHidden(),
                      c.visible[i]) << c.rooms << c.twoDays << c.varies << " " << i;
        // Without variation one button serves the whole year and names no season; with it, button
        // 0 is the summer one.
        EXPECT_EQ(find<QPushButton>(QStringLiteral("Set_PersonHeat_2_0"))->text(), c.varies ? QStringLiteral("Dag Sommar") : QStringLiteral("Dag"));
        window->close();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Looks for texts on screen that do not come from the language file, which would stay in one
// language when another is chosen.
TEST(StandardValuesInEnglish, EveryVisibleTextIsALanguageText)
{
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    testing::ScriptedPrompt prompt;
    ProjectModel project;
    WindowTypeTable windows;
    PeopleTable people;
    // The end mark in the first row makes both libraries empty, so no activity or window names,
    // which are data and not language texts, can be reported.
    windows.rows(0).Name = english.texts().Strings(1427);
    people.rows(0).activity = english.texts().Strings(1427);
    // No hook is set at all, so opening and closing have to work without any.
    SetIndata window(project, prompt, english.texts(), windows, people, nullptr, {});
    window.Show();
    for (int tab = 0; tab < 6; ++tab) {
        // Each page is brought to the front before its texts are gathered, since a tab widget
        // shows only its current page.
        window.findChild<QTabWidget*>(QStringLiteral("Tab"))->setCurrentIndex(tab);
        const QStringList unbound = testing::UnboundTexts(window, english.texts());
        EXPECT_TRUE(unbound.isEmpty()) << tab << ": " << unbound.join(u'\n').toStdString();
    }
    window.close();
}

}  // namespace
}  // namespace kr7
