/*
 * Drives the System window through its widgets, found by object name, and checks what they show,
 * the working copy the window edits and the project behind it. Form_Load takes the project into
 * that copy, a panel's OK writes to the copy, and OkGen puts the copy into the project, so a test
 * fills the project first, then loads, then clicks. Prompts, texts, the directory of stored units
 * and the calculations come in through SystemWindowContext, and a test that needs others builds a
 * new window. SystemTables adds a calculation with known energies, so that table figures can be
 * worked out by hand. The last tests cover the supply curve chart, its grid and the print page.
 */
#include "input/heatproduction/system_window.h"

#include "core/testing/locale_numbers.h"
#include "input/heatproduction/supply_curve_chart.h"
#include "input/heatproduction/system_print.h"

#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/production_unit.h"

#include "core/ui/typed_values_test_support.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QApplication>
#include <QKeyEvent>

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// Types over the whole text of a box key by key, as a user does (an empty text deletes it).
void typeOverText(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // The Delete key empties the selected box before any character comes, so an empty text really
    // leaves an empty box. No editingFinished is sent from here: a test that also needs the check
    // made on leaving the box must emit it, as type() does.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    kr7::testing::TypeInto(box, text);
}

// Holds the window with everything it talks to, so that a test can look at both sides: the widgets
// and working copy through w, and the stored result through project, stored and prompt.
struct SystemWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    Primärenergi project;
    // Counts the calls of the context's store callback. Cancelgen must leave it at 0, and one
    // OkGen makes it 1.
    int stored = 0;
    // Declared last, so the window is destroyed first, while the prompt, the texts and the project
    // its context refers to are still alive.
    std::unique_ptr<System> w;

    // Makes the window but does not load it: a test first puts its units into the project and then
    // calls Form_Load. Values set in the project after that reach the working copy only with the
    // next Form_Load.
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        project.Clear();
        // The project lambda returns the fixture's own object by reference, so what the window
        // stores on OkGen can be read back from project.
        w = std::make_unique<System>(
            SystemWindowContext{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; }, {}, [this] { ++stored; }, {}, {}});
    }
    // Makes fresh units 2 to n and sets the count; n = 1 makes none. Unit 1 is not made here, so
    // tests that use it rely on the project having one after Clear. A second call replaces units 2
    // to n, which gives a loop the same start in each round.
    void withUnits(int n, int advanced)
    {
        for (int i = 2; i <= n; ++i)
            project.setUnit(i, project.newUnit());
        project.UnitNr = std::int16_t(n);
        project.Advanced = std::int16_t(advanced);
    }
    // Unit 2 of two, edited in the advanced panel, with a power curve of two points.
    PrimärEnergiUnits& advancedUnitWithTwoPoints()
    {
        // Two flags with similar names are needed. Advanced on the project lets the window work on
        // more than one unit; Advance on a unit makes its UnitOptionSet button open the panel
        // UnitOption instead of the simple UnitOptionSim.
        withUnits(2, 1);
        PrimärEnergiUnits& u = *project.Unit(2);
        u.Advance = 1;
        u.PowerType = 2;
        u.NrOfSetPointP = 2;
        // The reference is to the project's own unit, so a test may go on setting curve points
        // through it until Form_Load copies them.
        return u;
    }
    // Looks up a widget by both type and object name, so a label is not found as the default
    // QLineEdit. The check is an EXPECT because an ASSERT can stand only in a function returning
    // void; its message names the widget that was not found.
    template <typename T = QLineEdit>
    T* find(const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // A programmed click works on a button that is not on screen, so tests can press a panel's
    // button without showing the window. A disabled button ignores it. The suffix of UnitOptionSet
    // picks table and unit: _2 is the one-unit table, _3 and _4 are units 1 and 2 of the two-unit
    // table, _5 and _6 the upper and lower block of the many-unit table.
    void click(const QString& name) { find<QPushButton>(name)->click(); }
    void type(const QString& box, const QString& text)
    {
        typeOverText(find(box), text);
        // Focus stays in the box during a test, so the signal Qt sends on leaving it is emitted by
        // hand. Without it the checks made on leaving, such as the refusal of a unit count, would
        // not run.
        emit find(box)->editingFinished();
    }
    // Asks whether the widget would be visible if the window were, so the answer also holds in
    // tests that never call show().
    bool shown(const char* name) { return find<QWidget>(QString::fromLatin1(name))->isVisibleTo(w.get()); }
};

// The option and the table follow from the count: three units check SystemOption_2, whose suffix
// is the count less one, and show System3.
TEST_F(SystemWindow, TheUnitCountChoosesTheOptionAndTheTable)
{
    withUnits(3, 1);
    w->Form_Load();
    w->show();
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("SystemOption_2"))->isChecked());
    EXPECT_TRUE(shown("System3"));
    EXPECT_FALSE(shown("System1"));
    EXPECT_EQ(find(QStringLiteral("UnitNr"))->text(), QStringLiteral("3"));

    // Without the advanced flag the window works on one unit; the project keeps its three.
    project.Advanced = 0;
    // A second Form_Load drops the old working copy and reads the project again, now with Advanced
    // at 0. The copy is cut to one unit, which is why the last two checks read different counts, 1
    // in the copy and 3 in the project.
    w->Form_Load();
    EXPECT_TRUE(shown("System1"));
    EXPECT_FALSE(shown("SamePrimEnergi"));
    EXPECT_EQ(w->Working().UnitNr, 1);
    EXPECT_EQ(project.UnitNr, 3);
}

// Four units or more choose no system option: no table is shown and the options stand as the window
// made them, with the one-source system chosen.
TEST_F(SystemWindow, FourOrMoreUnitsShowNoTableAndKeepTheFirstOption)
{
    withUnits(4, 1);
    w->Form_Load();
    w->show();
    EXPECT_FALSE(shown("System1"));
    EXPECT_FALSE(shown("System2"));
    EXPECT_FALSE(shown("System3"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("SystemOption_0"))->isChecked());
    EXPECT_FALSE(find<QRadioButton>(QStringLiteral("SystemOption_1"))->isChecked());
    EXPECT_FALSE(find<QRadioButton>(QStringLiteral("SystemOption_2"))->isChecked());
    // Though no table is shown, the count itself is taken over unchanged into the copy and the
    // box.
    EXPECT_EQ(w->Working().UnitNr, 4);
    EXPECT_EQ(find(QStringLiteral("UnitNr"))->text(), QStringLiteral("4"));
}

// The count must lie between 1 and 25. 26 is the first number above, 0 the first below, 255 would
// still fit a byte, and 1e40 is a number no Single holds. Each gives one message, and both the
// copy and the box go back to 3.
TEST_F(SystemWindow, AUnitCountTheModelCannotHoldIsRefused)
{
    withUnits(3, 1);
    w->Form_Load();
    for (const char* bad : {"26", "255", "0", "abc", "1e40"}) {
        // Messages pile up in the prompt, so it is cleared in each round; otherwise the count of 1
        // below would hold for the first bad text only.
        prompt.clear();
        type(QStringLiteral("UnitNr"), QString::fromLatin1(bad));
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(w->Working().UnitNr, 3) << bad;
        EXPECT_EQ(find(QStringLiteral("UnitNr"))->text(), QStringLiteral("3")) << bad;
    }
    prompt.clear();
    // The upper limit itself is accepted without a message, and unit 25, which the lower block
    // then shows, exists afterwards.
    type(QStringLiteral("UnitNr"), QStringLiteral("25"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(w->Working().UnitNr, 25);
    EXPECT_NE(w->Working().Unit(25), nullptr);
}

// A new count moves the lower block's selector to it, and that block makes the unit it shows; the other
// units and the tables wait for a system option, so a count typed on its own calculates nothing.
TEST_F(SystemWindow, TheCountChangeCreatesOnlyTheUnitItsSelectorOpens)
{
    withUnits(3, 1);
    int runs = 0;
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; }, {}, {}, {}, {}};
    // Stands in for the calculation: it leaves the model as it is, reports success and counts the
    // runs, so the test can tell whether typing a count calculated anything.
    c.calculate = [&](std::shared_ptr<Primärenergi>&, bool) {
        ++runs;
        return true;
    };
    w = std::make_unique<System>(std::move(c));
    w->Form_Load();
    // Loading calculates on its own, so the runs so far are noted and the later check compares
    // with that number. How many runs loading takes is not laid down here.
    const int atStart = runs;
    EXPECT_GT(atStart, 0);
    type(QStringLiteral("UnitNr"), QStringLiteral("5"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(w->Working().UnitNr, 5);
    EXPECT_EQ(runs, atStart);
    // From three units to five, unit 5 is made because the selector opens it, while unit 4 stays
    // null. Code that walks the working copy after a typed count has to allow for such a gap.
    EXPECT_EQ(w->Working().Unit(4), nullptr);
    EXPECT_NE(w->Working().Unit(5), nullptr);
    EXPECT_EQ(find(QStringLiteral("SelSys3"))->text(), QStringLiteral("5"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("System3text_83"))->text(), QStringLiteral("System 5"));
}

// A curve point, a single value or a limit of the advanced panel may be any number a Single holds, and
// a collector's direction and tilt any angle.
TEST_F(SystemWindow, ACurvePointOfAnySizeIsStored)
{
    advancedUnitWithTwoPoints();
    w->Form_Load();
    w->show();
    click(QStringLiteral("UnitOptionSet_4"));
    ASSERT_TRUE(shown("UnitOptionHolder"));
    // Each entry names a box, the value typed into it and whether the box is expected to take it.
    testing::ExpectTypedValues(*w, prompt, {{"MPower_0", 2e9, true}, {"MTempP_1", -3e10, true}});
    find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    testing::ExpectTypedValues(*w, prompt, {{"RiktningDegree", 40000, true}, {"InclinationDegree", -720, true}});
    click(QStringLiteral("UnitOptionOk"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(shown("UnitOptionHolder"));
    // The boxes count from 0 and the curve's points from 1: MPower_0 is POwer(1) and MTempP_1 is
    // TempP(2).
    EXPECT_FLOAT_EQ(w->Working().Unit(2)->POwer(1), 2e9f);
    EXPECT_FLOAT_EQ(w->Working().Unit(2)->TempP(2), -3e10f);
}

// A unit's efficiency is kW per unit of its fuel, so it may be far above 100; only a negative one is
// refused. The panel's OK stores it.
TEST_F(SystemWindow, AnEfficiencyPerUnitOfFuelOfAnySizeIsStored)
{
    withUnits(2, 1);
    w->Form_Load();
    w->show();
    click(QStringLiteral("UnitOptionSet_4"));
    ASSERT_TRUE(shown("UnitOptionSim"));
    // The refused value comes first and the accepted one after it, so the panel holds 4500 when
    // its OK is pressed.
    testing::ExpectTypedValues(*w, prompt, {{"SEffisim", -1, false}, {"SEffisim", 4500, true}});
    click(QStringLiteral("UnitOptionOkSim"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(w->Working().Unit(2)->SEffi, 4500);
}

// Follows a value through the two steps of storing. The panel's OK writes to the working copy, and
// only OkGen carries that copy into the project and calls the store callback; Cancelgen leaves the
// project and the counter as they were.
TEST_F(SystemWindow, OkPutsTheWorkingCopyInTheModelAndCancelDropsIt)
{
    withUnits(2, 1);
    w->Form_Load();
    click(QStringLiteral("UnitOptionSet_4"));
    EXPECT_TRUE(shown("UnitOptionSim"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_0"))->text(), QStringLiteral("System 2"));
    type(QStringLiteral("OptionText_1"), QStringLiteral("Spetspanna"));
    // The decimal comma is typed as such and must be read as 0.85.
    type(QStringLiteral("SEffisim"), QStringLiteral("0,85"));
    click(QStringLiteral("UnitOptionOkSim"));
    EXPECT_EQ(w->Working().Unit(2)->Name, QStringLiteral("Spetspanna"));
    EXPECT_FLOAT_EQ(w->Working().Unit(2)->SEffi, 0.85f);
    EXPECT_NE(project.Unit(2)->Name, QStringLiteral("Spetspanna"));
    click(QStringLiteral("Cancelgen"));
    EXPECT_NE(project.Unit(2)->Name, QStringLiteral("Spetspanna"));
    EXPECT_EQ(stored, 0);

    // Loading again starts from the project, which never got the first change, so the name has to
    // be typed once more.
    w->Form_Load();
    click(QStringLiteral("UnitOptionSet_4"));
    type(QStringLiteral("OptionText_1"), QStringLiteral("Spetspanna"));
    type(QStringLiteral("SEffisim"), QStringLiteral("abc"));
    click(QStringLiteral("UnitOptionOkSim"));
    // The bad efficiency gives one message over both steps, leaving the box and pressing OK, and
    // the panel stays open so that the value can be corrected there.
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(shown("UnitOptionSim"));
    type(QStringLiteral("SEffisim"), kr7::testing::InLocale("0.9"));
    click(QStringLiteral("UnitOptionOkSim"));
    click(QStringLiteral("OkGen"));
    EXPECT_EQ(project.Unit(2)->Name, QStringLiteral("Spetspanna"));
    EXPECT_FLOAT_EQ(project.Unit(2)->SEffi, 0.9f);
    EXPECT_EQ(stored, 1);
}

// The limits of the advanced panel take any figure a Single holds; a text that is none (too large for a
// Single, beyond any number, no number, a letter) is refused with a message on the panel's OK, and the
// unit keeps its value.
TEST_F(SystemWindow, ALimitNoSingleHoldsIsRefusedAndTheUnitKeepsItsValue)
{
    for (const char* bad : {"1e40", "-1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(bad);
        // New units in each round, and with Form_Load a new working copy, so that what one bad
        // text did cannot show in the next round.
        withUnits(3, 1);
        project.Unit(2)->Advance = 1;
        project.Unit(2)->PowerType = 1;
        project.Unit(2)->MaxPowerCH = 1;
        project.Unit(2)->MaxPower = 7.5f;
        w->Form_Load();
        // With three units the lower block opens on unit 3, the count. The scroll bar moves it to
        // unit 2, which UnitOptionSet_6 then opens.
        find<QScrollBar>(QStringLiteral("SelSys3Scroll"))->setValue(2);
        click(QStringLiteral("UnitOptionSet_6"));
        ASSERT_TRUE(shown("UnitOptionHolder"));
        prompt.clear();
        // Typed without leaving the box, so the one message counted below comes from the panel's
        // OK and not from a check of the box itself.
        typeOverText(find(QStringLiteral("MaxPower")), QString::fromLatin1(bad));
        click(QStringLiteral("UnitOptionOk"));
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(shown("UnitOptionHolder"));
        // The refusal must leave the stored limit at the 7.5 set before loading, with no zero or
        // cut-off number put in its place.
        EXPECT_FLOAT_EQ(w->Working().Unit(2)->MaxPower, 7.5f);
    }
}

// The number of curve points may be at most 255. A count of 300 gives one message and leaves the
// unit at 2 points with the panel open; a count of 3 typed into the same open panel is then stored
// and closes it.
TEST_F(SystemWindow, ACurveOfMoreThan255PointsIsRefusedInTheAdvancedPanel)
{
    withUnits(3, 1);
    project.Unit(2)->Advance = 1;
    project.Unit(2)->NrOfSetPointP = 2;
    project.Unit(2)->PowerType = 2;
    w->Form_Load();
    find<QScrollBar>(QStringLiteral("SelSys3Scroll"))->setValue(2);
    click(QStringLiteral("UnitOptionSet_6"));
    EXPECT_TRUE(shown("UnitOptionHolder"));
    // The advanced panel has its title in idtext_1, the simple one in idtext_0. Both name the unit
    // that was opened, here unit 2 through the lower block.
    EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_1"))->text(), QStringLiteral("System 2"));
    EXPECT_EQ(find(QStringLiteral("NrOfPointP"))->text(), QStringLiteral("2"));
    typeOverText(find(QStringLiteral("NrOfPointP")), QStringLiteral("300"));
    click(QStringLiteral("UnitOptionOk"));
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(w->Working().Unit(2)->NrOfSetPointP, 2);
    EXPECT_TRUE(shown("UnitOptionHolder"));
    typeOverText(find(QStringLiteral("NrOfPointP")), QStringLiteral("3"));
    click(QStringLiteral("UnitOptionOk"));
    EXPECT_EQ(w->Working().Unit(2)->NrOfSetPointP, 3);
    EXPECT_EQ(w->Working().Unit(2)->Advance, 1);
    EXPECT_FALSE(shown("UnitOptionHolder"));
}

// The power curve is read between its two points, (-10, 20) and (10, 10), so it falls by 10 kW
// over 20 degrees, or 0.5 kW per degree. The expected texts are built with Format, so that they
// follow the same number format as the labels.
TEST_F(SystemWindow, TheCurveTestsShowTheCurvesAtTheTypedX)
{
    PrimärEnergiUnits& u = advancedUnitWithTwoPoints();
    u.TempP(1) = -10;
    u.POwer(1) = 20;
    u.TempP(2) = 10;
    u.POwer(2) = 10;
    // With type 0 the efficiency is the single value SEffi, so the test button shows 0.85 without
    // a curve.
    u.EffiType = 0;
    u.SEffi = 0.85f;
    w->Form_Load();
    w->show();
    click(QStringLiteral("UnitOptionSet_4"));
    ASSERT_TRUE(shown("UnitOption"));

    // Half way between the points: 15 kW.
    typeOverText(find(QStringLiteral("testp")), QStringLiteral("0"));
    click(QStringLiteral("TestPC"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("ResultP"))->text(), Format(15.0, QStringLiteral("0.0")) + QStringLiteral(" kW"));
    // Five degrees above the first point: 20 - 5 × 0.5 = 17.5 kW. Unlike the middle of the curve,
    // this point would show a mix-up of the two ends, which would give 12.5.
    typeOverText(find(QStringLiteral("testp")), QStringLiteral("-5"));
    click(QStringLiteral("TestPC"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("ResultP"))->text(), Format(17.5, QStringLiteral("0.0")) + QStringLiteral(" kW"));
    click(QStringLiteral("TestEC"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("ResultE"))->text(), Format(0.85, QStringLiteral("0.00")));
    kr7::testing::SaveScreenshot(*w, QStringLiteral("system_curve_test_sv"));
    // An unlimited unit has no power to show.
    find<QRadioButton>(QStringLiteral("PowerType_0"))->setChecked(true);
    click(QStringLiteral("TestPC"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("ResultP"))->text(), swedish.texts().Strings(5885));
    EXPECT_TRUE(prompt.messages().isEmpty());

    // A test x that is no number is refused with its message; the unit panel and the model keep theirs.
    typeOverText(find(QStringLiteral("testp")), QStringLiteral("abc"));
    click(QStringLiteral("TestPC"));
    EXPECT_EQ(prompt.messages().size(), 1);
    // The label goes to a dash, so that the result of an earlier test does not stand beside a
    // refused x.
    EXPECT_EQ(find<QLabel>(QStringLiteral("ResultP"))->text(), QStringLiteral("-"));
    // The panel's choice of PowerType_0 was never confirmed, so the project still has type 2.
    EXPECT_EQ(project.Unit(2)->PowerType, 2);
}

// The curves' supply temperatures and the hot water's supply temperature are any temperature.
TEST_F(SystemWindow, AnySupplyTemperatureIsTaken)
{
    w->Form_Load();
    w->show();
    // The suffix chooses what is edited: 0 the radiator curve and 1 the ventilation curve, both in
    // the same panel, and 2 the hot water temperature, which has its own box and OK button.
    click(QStringLiteral("Framledninsopt_0"));
    testing::ExpectTypedValues(*w, prompt, {{"FramTemp_0", 250, true}, {"FramTemp_2", -150, true}});
    click(QStringLiteral("FramledningCancel"));
    click(QStringLiteral("Framledninsopt_2"));
    testing::ExpectTypedValues(*w, prompt, {{"FramWater", 150, true}});
    click(QStringLiteral("FramWaterOk"));
    EXPECT_EQ(w->Working().FrWaterFram, 150.0f);
}

// Row 0 of the panel is the coldest point, row 2 the warmest and row 1 a break point between them,
// which shows only when the count asks for one. The outdoor temperatures have to rise from row to
// row before OK stores anything.
TEST_F(SystemWindow, TheCurvePanelChecksTheOrderOfItsPoints)
{
    w->Form_Load();
    click(QStringLiteral("Framledninsopt_0"));
    EXPECT_TRUE(shown("FramledningOptions"));
    EXPECT_EQ(find(QStringLiteral("OutDTemp_0"))->text(), QStringLiteral("-18"));
    EXPECT_EQ(find(QStringLiteral("FramTemp_2"))->text(), QStringLiteral("20"));
    EXPECT_FALSE(shown("OutDTemp_1"));
    // The middle row follows the count as it is typed, before the box is left.
    typeOverText(find(QStringLiteral("FramLedningsBryt")), QStringLiteral("1"));
    EXPECT_TRUE(shown("OutDTemp_1"));
    // The same count again, now with the box left: the check made on leaving must not hide the row
    // the typing has just opened.
    type(QStringLiteral("FramLedningsBryt"), QStringLiteral("1"));
    EXPECT_TRUE(shown("OutDTemp_1"));
    // The return column and its separator show with its box.
    const bool returnShown = find<QCheckBox>(QStringLiteral("ReturShow"))->isChecked();
    EXPECT_EQ(shown("Line2"), returnShown);
    find<QCheckBox>(QStringLiteral("ReturShow"))->click();
    EXPECT_EQ(shown("Line2"), !returnShown);
    EXPECT_EQ(shown("ReturC"), !returnShown);
    find<QCheckBox>(QStringLiteral("ReturShow"))->click();
    // With a single break point there is nothing to scroll through, so the scroll bar stays
    // hidden.
    EXPECT_FALSE(shown("VScroll2"));
    // A break point colder than the minimum point.
    type(QStringLiteral("OutDTemp_1"), QStringLiteral("-20"));
    type(QStringLiteral("FramTemp_1"), QStringLiteral("60"));
    click(QStringLiteral("FramledningOk"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Temperaturer är ej i ordning")});
    EXPECT_TRUE(shown("FramledningOptions"));
    // A refused OK stores no part of the panel: even the typed count of break points stays out of
    // the copy.
    EXPECT_EQ(w->Working().FrRadCurvFrBryt, 0);
    type(QStringLiteral("OutDTemp_1"), QStringLiteral("0"));
    click(QStringLiteral("FramledningOk"));
    EXPECT_FALSE(shown("FramledningOptions"));
    EXPECT_EQ(w->Working().FrRadCurvFrBryt, 1);
    // The first index chooses the quantity, 1 for the outdoor and 2 for the supply temperature.
    // The second is the point, 0 for the minimum and 1 for the first break point.
    EXPECT_EQ(w->Working().FrRadCurv(1, 1), 0.0f);
    EXPECT_EQ(w->Working().FrRadCurv(2, 1), 60.0f);
    float fram = 0, retur = 0;
    // Asked at 0 degrees, exactly on the break point, the curve must give that point's supply
    // temperature, 60, with nothing mixed in from the neighbouring stretches.
    w->Working().FindFramRadTemp(0, fram, retur);
    EXPECT_EQ(fram, 60.0f);
    // A temperature beyond the field's range is refused.
    prompt.clear();
    click(QStringLiteral("Framledninsopt_1"));
    type(QStringLiteral("FramTemp_0"), QStringLiteral("1e40"));
    EXPECT_EQ(prompt.messages().size(), 1);
    click(QStringLiteral("FramledningOk"));
    // The refused text left no trace: OK stored the earlier 70 as the supply temperature at the
    // ventilation curve's minimum point.
    EXPECT_EQ(w->Working().FrVentCurv(2, 0), 70.0f);

    click(QStringLiteral("Framledninsopt_2"));
    type(QStringLiteral("FramWater"), QStringLiteral("55"));
    click(QStringLiteral("FramWaterOk"));
    EXPECT_EQ(w->Working().FrWaterFram, 55.0f);
    // The hot water panel's OK changed the copy to 55 while the project still has 60. OkGen then
    // carries over all panel changes together, this temperature and the radiator curve's break
    // point.
    EXPECT_EQ(project.FrWaterFram, 60.0f);
    click(QStringLiteral("OkGen"));
    EXPECT_EQ(project.FrWaterFram, 55.0f);
    EXPECT_EQ(project.FrRadCurvFrBryt, 1);
}

// Goes through the window panel by panel in both languages and asks after each step for texts not
// taken from the language, as a panel may set its captions when it is opened. The list must be
// empty every time.
TEST_F(SystemWindow, EveryTextComesFromTheLanguageInBothLanguages)
{
    withUnits(3, 1);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        // A window of its own for each language, separate from the fixture's w, whose texts are
        // Swedish.
        System window(SystemWindowContext{prompt, language.texts(), [this]() -> Primärenergi& { return project; }, {}, {}, {}, {}});
        window.Form_Load();
        window.show();
        QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        // The first two letters, Sv or En, keep the two languages' screenshots apart and limit the
        // caption checks below to Swedish.
        const QString lang = QString::fromLatin1(file).left(2);
        testing::SaveScreenshot(window, QStringLiteral("System_") + lang);
        window.findChild<QPushButton*>(QStringLiteral("Framledninsopt_0"))->click();
        if (lang == QStringLiteral("Sv")) {
            // The window's own captions, odd spelling included.
            EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("FrLeLabel_0"))->text(), QStringLiteral("Min utetemp [0C]"));
            EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("FrLeLabel_1"))->text(), QStringLiteral("Max utetemp [0C]"));
            EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Command1"));
        }
        unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("System_curves_") + lang);
        window.findChild<QPushButton*>(QStringLiteral("FramledningCancel"))->click();
        window.findChild<QPushButton*>(QStringLiteral("UnitOptionSet_5"))->click();
        testing::SaveScreenshot(window, QStringLiteral("System_unit_") + lang);
        window.findChild<QPushButton*>(QStringLiteral("UnitOptionCancelSim"))->click();
        // Set straight in the working copy, the flag makes the same button that opened the simple
        // panel a moment ago open the advanced one.
        window.Working().Unit(1)->Advance = 1;
        window.findChild<QPushButton*>(QStringLiteral("UnitOptionSet_5"))->click();
        unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("System_advanced_") + lang);
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // The types of power and efficiency are changed before the pages are gone through, so that
        // the pages are read with these choices made.
        window.findChild<QRadioButton*>(QStringLiteral("PowerType_4"))->setChecked(true);
        window.findChild<QRadioButton*>(QStringLiteral("EffiType_3"))->setChecked(true);
        for (int t = 0; t < 4; ++t) {
            tabs->setCurrentIndex(t);
            unbound = testing::UnboundTexts(window, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << " tab " << t << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenshot(window, QStringLiteral("System_advanced_tab%1_").arg(t) + lang);
        }
        // This goes over to the simple panel, so it is the simple panel's Cancel that closes it
        // further down.
        window.findChild<QPushButton*>(QStringLiteral("simple"))->click();
        unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("System_simple_") + lang);
        window.findChild<QPushButton*>(QStringLiteral("UnitOptionCancelSim"))->click();
        // The two-unit table is chosen by its option, although the project has three units, to
        // reach the button Change_0 that opens the unit choice.
        window.findChild<QRadioButton*>(QStringLiteral("SystemOption_1"))->setChecked(true);
        window.findChild<QPushButton*>(QStringLiteral("Change_0"))->click();
        unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("System_choice_") + lang);
    }
}

// The window's own buttons speak the language the program runs in: "Ok", "Avbryt" and "Skriv ut" in
// Swedish, "Ok", "Cancel" and "Print" in English, on the window and on every one of its panels.
TEST_F(SystemWindow, TheButtonsReadInTheProgramsLanguage)
{
    struct Caption {
        const char* button;
        const char* swedish;
        const char* english;
    };
    // A row holds the button's object name, then its Swedish and its English caption. A new panel
    // with such buttons needs its rows here, since the test looks only at the buttons listed.
    const Caption captions[] = {{"OkGen", "Ok", "Ok"},
                                {"Cancelgen", "Avbryt", "Cancel"},
                                {"UnitOptionOkSim", "Ok", "Ok"},
                                {"UnitOptionCancelSim", "Avbryt", "Cancel"},
                                {"UnitOptionOk", "Ok", "Ok"},
                                {"UnitOptionCancel", "Avbryt", "Cancel"},
                                {"FramledningOk", "Ok", "Ok"},
                                {"FramledningCancel", "Avbryt", "Cancel"},
                                {"FramWaterOk", "Ok", "Ok"},
                                {"FramWaterCancel", "Avbryt", "Cancel"},
                                {"PrintBuild", "Skriv ut", "Print"}};
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        System window(SystemWindowContext{prompt, language.texts(), [this]() -> Primärenergi& { return project; }, {}, {}, {}, {}});
        window.Form_Load();
        const bool swedishFile = QLatin1String(file) == QLatin1String("Svenska.cod");
        for (const Caption& c : captions) {
            auto* b = window.findChild<QPushButton*>(QString::fromLatin1(c.button));
            // An ASSERT, because the next line reads the button; a missing name ends the test with
            // that name in the message.
            ASSERT_NE(b, nullptr) << c.button;
            EXPECT_EQ(b->text(), QString::fromLatin1(swedishFile ? c.swedish : c.english)) << file << " " << c.button;
        }
    }
}

// Takes a unit through a file and back: unit 2 is saved, the list shows it, and the file is
// fetched into unit 1 of the working copy. Then the dialogs are cancelled or given a missing file,
// and the unit must stay as it is.
TEST_F(SystemWindow, AUnitStoredInAFileIsListedAndFetchedWhole)
{
    QTemporaryDir dir;
    withUnits(2, 1);
    project.Unit(2)->Advance = 1;
    project.Unit(2)->Name = QStringLiteral("Bergvärme");
    project.Unit(2)->PowerType = 3;
    project.Unit(2)->SPower = 42.0f;
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; },
                          [&dir] { return dir.path(); }, {}, {}, {}};
    w = std::make_unique<System>(std::move(c));
    w->Form_Load();
    auto* list = find<QListWidget>(QStringLiteral("BaseEnergyProd"));
    // An empty directory still gives one entry, the one for a new unit, so stored units start at
    // index 1.
    EXPECT_EQ(list->count(), 1);

    const QString path = dir.filePath(QStringLiteral("berg.kr7heatp"));
    click(QStringLiteral("UnitOptionSet_4"));
    // The answer to the file dialog has to be given before the click, because the dialog is asked
    // for and answered inside it.
    prompt.file(path);
    click(QStringLiteral("SavePrimSource"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    // Saving adds the unit to the list straight away, without a new Form_Load.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Bergvärme"));
    click(QStringLiteral("UnitOptionCancel"));

    // Fetched into unit 1, which then opens in the advanced panel with the stored curve.
    w->Form_Load();
    EXPECT_EQ(list->count(), 2);
    click(QStringLiteral("UnitOptionSet_3"));
    EXPECT_TRUE(shown("UnitOptionSim"));
    click(QStringLiteral("UnitOptionCancelSim"));
    // Unit 1 is still a simple one, so its button opened the simple panel. The flag set here makes
    // it open the advanced panel, where the button LoadPrimSource is used.
    w->Working().Unit(1)->Advance = 1;
    click(QStringLiteral("UnitOptionSet_3"));
    prompt.file(path);
    click(QStringLiteral("LoadPrimSource"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The fetched unit stands in the working copy as soon as it is read, before any OK, while the
    // project's unit 1 keeps its own name.
    EXPECT_EQ(w->Working().Unit(1)->Name, QStringLiteral("Bergvärme"));
    EXPECT_EQ(w->Working().Unit(1)->SPower, 42.0f);
    EXPECT_EQ(find(QStringLiteral("OptionText_0"))->text(), QStringLiteral("Bergvärme"));
    EXPECT_NE(project.Unit(1)->Name, QStringLiteral("Bergvärme"));

    // A cancelled choice, a file of something else: a message, the unit as it was.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(dir.filePath(QStringLiteral("missing.kr7heatp")))}) {
        prompt.clear();
        prompt.file(answer);
        click(QStringLiteral("LoadPrimSource"));
        EXPECT_TRUE(prompt.messages().contains(swedish.texts().Strings(7956)));
        EXPECT_EQ(w->Working().Unit(1)->Name, QStringLiteral("Bergvärme"));
    }
    prompt.clear();
    prompt.file(std::nullopt);
    click(QStringLiteral("SavePrimSource"));
    // A cancelled save gives this one message and nothing else.
    EXPECT_EQ(prompt.messages(), QStringList(swedish.texts().Strings(9010)));
    // Both dialogs offer the heat-plant files by the program's own name, then all files.
    ASSERT_FALSE(prompt.shown().empty());
    const auto& save = prompt.shown().front();
    EXPECT_EQ(save.text, QStringLiteral("LAGRA Värmeproduktionsenhetsdata"));
    ASSERT_EQ(save.choices.size(), 2);
    EXPECT_EQ(save.choices.at(1), QStringLiteral("KR7 Heatplant files (*.kr7heatp);;Alla filer (*.*)"));
}

// A unit stored under a name typed without an extension is stored as a heat-plant file, so that the next
// opening lists it; a name whose heat-plant file exists asks first, and No stores nothing.
TEST_F(SystemWindow, AUnitStoredUnderABareNameGetsTheHeatPlantExtensionAndIsListedAgain)
{
    QTemporaryDir dir;
    withUnits(2, 1);
    project.Unit(2)->Advance = 1;
    project.Unit(2)->Name = QStringLiteral("Panna");
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; },
                          [&dir] { return dir.path(); }, {}, {}, {}};
    w = std::make_unique<System>(std::move(c));
    w->Form_Load();
    auto* list = find<QListWidget>(QStringLiteral("BaseEnergyProd"));
    ASSERT_EQ(list->count(), 1);

    click(QStringLiteral("UnitOptionSet_4"));
    prompt.file(dir.filePath(QStringLiteral("Panna")));
    click(QStringLiteral("SavePrimSource"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    // This local name hides the fixture's counter stored for the rest of the test.
    const QString stored = dir.filePath(QStringLiteral("Panna.kr7heatp"));
    EXPECT_TRUE(QFileInfo::exists(stored));
    // No second file may appear under the name as it was typed.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Panna"))));
    click(QStringLiteral("UnitOptionCancel"));

    w->Form_Load();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Panna"));
    // The list entry carries the absolute path of its file as user data, apart from the name it
    // shows.
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toString(), QFileInfo(stored).absoluteFilePath());

    // The same bare name again: the file exists, and No leaves it as it was.
    const QDateTime written = QFileInfo(stored).lastModified();
    // With another name in the unit an overwritten file would be found out by its contents, even
    // if both writes had the same time stamp.
    project.Unit(2)->Name = QStringLiteral("Annan");
    w->Form_Load();
    click(QStringLiteral("UnitOptionSet_4"));
    prompt.clear();
    prompt.file(dir.filePath(QStringLiteral("Panna")));
    prompt.answer(Answer::No);
    click(QStringLiteral("SavePrimSource"));
    // First the question whether to overwrite, then, after No, the same message as for a cancelled
    // save.
    EXPECT_EQ(prompt.messages(), QStringList({swedish.texts().Strings(2359), swedish.texts().Strings(9010)}));
    EXPECT_EQ(heat::HeatPlantFileName(stored), QStringLiteral("Panna"));
    EXPECT_EQ(QFileInfo(stored).lastModified(), written);
    EXPECT_EQ(list->count(), 2);
}

// A name with a dot that is no extension ("Panna 2.5 MW", "Kv. Tallen") is a bare name too: it is stored
// with the heat-plant extension and listed again; a name typed with the extension keeps it as typed.
TEST_F(SystemWindow, ANameWithADotThatIsNoExtensionGetsTheHeatPlantExtensionToo)
{
    QTemporaryDir dir;
    withUnits(2, 1);
    project.Unit(2)->Advance = 1;
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; },
                          [&dir] { return dir.path(); }, {}, {}, {}};
    w = std::make_unique<System>(std::move(c));
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"Panna 2.5 MW", "Panna 2.5 MW.kr7heatp"}, {"Kv. Tallen", "Kv. Tallen.kr7heatp"},
                 {"Egen.KR7HeatP", "Egen.KR7HeatP"}};
    // Starts at 1 for the entry of a new unit. Each round stores one file, so the list must hold
    // 2, 3 and then 4 entries.
    int listed = 1;
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        project.Unit(2)->Name = QString::fromLatin1(t.typed);
        // Loaded in each round, so that the working copy has the name just given to the project's
        // unit and the saved file carries it.
        w->Form_Load();
        click(QStringLiteral("UnitOptionSet_4"));
        prompt.clear();
        prompt.file(dir.filePath(QString::fromLatin1(t.typed)));
        click(QStringLiteral("SavePrimSource"));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        // The filter keeps every file whose name contains the typed text, so the one expected
        // entry also shows that no bare file was left beside it and that a typed extension was not
        // added twice.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QString::fromLatin1(t.typed)),
                  QStringList(QString::fromLatin1(t.stored)));
        click(QStringLiteral("UnitOptionCancel"));
        w->Form_Load();
        auto* list = find<QListWidget>(QStringLiteral("BaseEnergyProd"));
        EXPECT_EQ(list->count(), ++listed);
        EXPECT_EQ(list->findItems(QString::fromLatin1(t.typed), Qt::MatchExactly).size(), 1);
    }
}

// Heat-plant files stored by the program's earlier versions carry the extension in either case
// ("KR7HeatP" as their store dialog added it, or "kr7heatp"): each is listed at the opening and read into
// the chosen unit, and a bare name of the same unit stored now joins them as "kr7heatp".
TEST_F(SystemWindow, AHeatPlantFileIsListedAndReadWhateverTheCaseOfItsExtension)
{
    QTemporaryDir dir;
    const struct {
        const char* file;
        const char* name;
        std::int16_t powerType;
    } files[] = {{"Gammal.KR7HeatP", "Gammal panna", 1}, {"liten.kr7heatp", "Liten panna", 2}, {"STOR.KR7HEATP", "Stor panna", 3}};
    // Writes the files directly, without the window, so their names keep the exact case given. The
    // power types 1, 2 and 3 differ, which lets the test see that the right file was read and not
    // just the right name shown.
    for (const auto& f : files) {
        PrimärEnergiUnits stored;
        stored.Name = QString::fromUtf8(f.name);
        stored.Advance = 1;
        stored.PowerType = f.powerType;
        ASSERT_EQ(stored.SaveLong(dir.filePath(QString::fromLatin1(f.file))), 1);
    }
    withUnits(2, 1);
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; },
                          [&dir] { return dir.path(); }, {}, {}, {}};
    w = std::make_unique<System>(std::move(c));
    w->Form_Load();
    w->show();
    auto* list = find<QListWidget>(QStringLiteral("BaseEnergyProd"));
    // Three stored files and the entry for a new unit.
    ASSERT_EQ(list->count(), 4);
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        // Looked up by the unit's name, so the order in which the files are listed does not
        // matter.
        const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(f.name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(QFileInfo(found.first()->data(Qt::UserRole).toString()).fileName(), QString::fromLatin1(f.file));
        // Change_1 opens the choice for the second unit, so each of the three files is read in
        // turn into unit 2 of the copy.
        click(QStringLiteral("Change_1"));
        list->setCurrentItem(found.first());
        click(QStringLiteral("ChangeOk"));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(w->Working().Unit(2)->Name, QString::fromUtf8(f.name));
        EXPECT_EQ(w->Working().Unit(2)->PowerType, f.powerType);
        // Choosing a stored unit opens it in the advanced panel, which is closed again before the
        // next round.
        click(QStringLiteral("UnitOptionCancel"));
    }
}

// The window's energy tables, with a calculation that books known energies: unit u's figure of
// (part, use, kind) is 1000 u + 100 part + 10 use + kind + 0.6, unit 0 the same with u = 0.
struct SystemTables : SystemWindow {
    int calculations = 0;
    // Starts as true so that finding false after loading proves a calculation ran and was told so.
    bool lastSolar = true;
    // The base set-up comes first, since it clears the project and makes a window without a
    // calculation; that window is then replaced by one with the calculation below.
    void SetUp() override
    {
        SystemWindow::SetUp();
        SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; }, {}, {}, {}, {}};
        // The model is handed over as a reference to the window's shared pointer, so the
        // calculation can exchange the object itself. Its energies are known, so a table figure
        // tells which place it was read from.
        c.calculate = [this](std::shared_ptr<Primärenergi>& model, bool solar) {
            ++calculations;
            lastSolar = solar;
            // The run hands back another object holding the energies; place 0 is the sum of the units,
            // as the model books it, and the units' fuels hold 1 kWh per measure.
            auto booked = std::make_shared<Primärenergi>(*model);
            for (int unit = 1; unit <= 25; ++unit) {
                // Places 1 to 25 all get energies, but a unit that was not made is null and has no
                // fuel to fill.
                if (const auto u = booked->Unit(unit))
                    u->Energy = 1;
                for (int part = 0; part <= 2; ++part)
                    for (int use = 0; use <= 3; ++use)
                        for (int kind = 2; kind <= 3; ++kind)
                            booked->setEnergy(part, use, kind, unit,
                                              float(1000 * unit + 100 * part + 10 * use + kind) + 0.6f);
            }
            for (int part = 0; part <= 2; ++part)
                for (int use = 0; use <= 3; ++use)
                    for (int kind = 2; kind <= 3; ++kind) {
                        // Place 0 gets the sum over the units in use, not over all 25 places. With
                        // two units (1, 1, 2) becomes 1112.6 + 2112.6 = 3225.2, and with one unit
                        // it equals that unit's own figure.
                        float sum = 0;
                        for (int unit = 1; unit <= booked->UnitNr; ++unit)
                            sum += booked->Energy(part, use, kind, unit);
                        booked->setEnergy(part, use, kind, 0, sum);
                    }
            // Puts the new object in the place of the old one. A window that went on reading the
            // model it passed in would show none of these energies.
            model = booked;
            return true;
        };
        w = std::make_unique<System>(std::move(c));
    }
    // The first number is the table, 1 to 3 as in System1 to System3, and the second the index of
    // the text within it.
    QString cell(int table, int index) { return w->tableText(table, index)->text(); }
    bool cellShown(int table, int index) { return w->tableText(table, index)->isVisibleTo(w.get()); }
};

TEST_F(SystemTables, EachOptionCalculatesWithTheCopyAndFillsItsTable)
{
    // A one-source model applies its option at the start and again through the advanced box.
    w->Form_Load();
    w->show();
    EXPECT_EQ(calculations, 2);
    EXPECT_FALSE(lastSolar);
    // One unit: the heat supply as a whole (place 0, its one unit), whole numbers, Wh/m². Row 0 is
    // produced energy by day (part 1, kind 2), columns ventilation (use 1), radiators (2), hot water (3)
    // and total (0).
    EXPECT_EQ(cell(1, 10), QStringLiteral("1113"));
    // Cells lie at 10 + 4 × row + column, so 11 is row 0, radiators: 1000 + 100 + 20 + 2 + 0.6 =
    // 1122.6, shown as 1123. The total in 13 has use 0 and gives 1102.6, shown as 1103.
    EXPECT_EQ(cell(1, 11), QStringLiteral("1123"));
    EXPECT_EQ(cell(1, 13), QStringLiteral("1103"));
    // Row 5, the energy of the fuel bought over the whole day: 1000 + 0 + 30 + 3 + 0.6 rounds up.
    EXPECT_EQ(cell(1, 10 + 4 * 5 + 2), QStringLiteral("1034"));
    // The rounding is for display only; the copy keeps the figure with its decimals.
    EXPECT_EQ(w->Working().Energy(1, 1, 2, 0), 1112.6f);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("System1text_34"))->text(), QStringLiteral("Wh/m2"));
    // A project untouched by the window's runs.
    EXPECT_EQ(project.Energy(1, 1, 2, 0), 0.0f);

    // Numbers 0 and 4 run nothing here, so the count stays at 2. The button Update_1, which
    // belongs to the one-unit table on show, makes it 3.
    w->Update_Click(0);
    w->Update_Click(4);
    EXPECT_EQ(calculations, 2);
    w->findChild<QPushButton*>(QStringLiteral("Update_1"))->click();
    EXPECT_EQ(calculations, 3);
}

// The two blocks write their figures differently, the upper one rounded to whole numbers and the
// lower one with decimals, so the same row has two formats in this table.
TEST_F(SystemTables, TheManyUnitTableShowsTheChosenUnitAsPlainNumbers)
{
    withUnits(3, 1);
    w->Form_Load();
    w->show();
    EXPECT_TRUE(shown("System3"));
    // Upper block unit 1, whole numbers; lower block unit 3 (the count), plain numbers.
    EXPECT_EQ(cell(3, 10), QStringLiteral("1113"));
    EXPECT_EQ(cell(3, 83), QStringLiteral("System 3"));
    // 3 × 1000 + 100 + 10 + 2 + 0.6 = 3112.6. QString::number gives six significant digits, which
    // hides the small error of the float.
    EXPECT_EQ(cell(3, 46), kr7::testing::InLocale(QString::number(3112.6f)));
    w->findChild<QScrollBar*>(QStringLiteral("SelSys3Scroll"))->setValue(2);
    EXPECT_EQ(cell(3, 83), QStringLiteral("System 2"));
    EXPECT_EQ(cell(3, 46), kr7::testing::InLocale(QString::number(2112.6f)));
    // A new count shows its last unit in the lower block, which makes that unit; the others and the
    // figures come with the option applied again, here by a unit panel's OK.
    type(QStringLiteral("UnitNr"), QStringLiteral("5"));
    EXPECT_EQ(cell(3, 83), QStringLiteral("System 5"));
    EXPECT_NE(w->Working().Unit(5), nullptr);
    EXPECT_EQ(w->Working().Unit(4), nullptr);
    // The button opens the lower block's unit 5. Nothing is changed in its panel; its OK serves to
    // apply the option again, which makes the units still missing and calculates.
    w->findChild<QPushButton*>(QStringLiteral("UnitOptionSet_6"))->click();
    w->findChild<QPushButton*>(QStringLiteral("UnitOptionOkSim"))->click();
    EXPECT_TRUE(shown("System3"));
    EXPECT_NE(w->Working().Unit(4), nullptr);
    // The combined fuel row holds the five units' whole-day fuel energy, each by its own content:
    // ventilation in 80 (1000 × 15 + 5 × 13.6) ... total in 77 (15 000 + 5 × 3.6).
    EXPECT_EQ(cell(3, 80), QString::number(15068.0f));
    EXPECT_EQ(cell(3, 77), QString::number(15018.0f));
}

// The lower block's unit can be typed into its selector box as well as chosen with the scroll bar; the
// block and its button "Egenskaper" take the typed number, within the units there are.
TEST_F(SystemTables, TheLowerBlocksUnitIsTypedIntoItsSelector)
{
    withUnits(5, 1);
    for (int i = 1; i <= 5; ++i)
        project.Unit(i)->Name = QStringLiteral("Enhet %1").arg(i);
    w->Form_Load();
    w->show();
    // Five units choose no option by themselves, so the many-unit table has to be chosen by hand
    // before its selector can be used.
    find<QRadioButton>(QStringLiteral("SystemOption_2"))->click();
    ASSERT_TRUE(shown("System3"));
    // Numbers outside the units are brought to the nearest end, 7 to 5 and 0 to 1, and a text that
    // is no number gives unit 1. Halves go to the even neighbour, so 2,5 is 2 but 3,5 is 4.
    const struct {
        const char* typed;
        int unit;
    } cases[] = {{"7", 5}, {"0", 1}, {"abc", 1}, {"2,5", 2}, {"3,5", 4}, {"3", 3}};
    for (const auto& c : cases) {
        auto* selector = find(QStringLiteral("SelSys3"));
        ASSERT_FALSE(selector->isReadOnly());
        // Typed without leaving the box: the block follows the keystrokes, and the checks below
        // need no editingFinished.
        typeOverText(selector, QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(3, 83), QStringLiteral("System %1").arg(c.unit)) << c.typed;
        EXPECT_EQ(cell(3, 85), QStringLiteral("Enhet %1").arg(c.unit)) << c.typed;
        // The fuel row's caption names the system the block shows, not the second of the table.
        EXPECT_TRUE(cell(3, 45).endsWith(QStringLiteral(" %1").arg(c.unit))) << c.typed << ' ' << cell(3, 45).toStdString();
        // For unit 4 this is 4000 + 112 + 0.6 = 4112.6, so the figures change with the unit and
        // not just the captions.
        EXPECT_EQ(cell(3, 46), kr7::testing::InLocale(QString::number(float(1000 * c.unit + 112) + 0.6f))) << c.typed;
        click(QStringLiteral("UnitOptionSet_6"));
        // The panel has to open the unit the block shows. A selector that moved only the display
        // would open another one here.
        EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_0"))->text(), QStringLiteral("System %1").arg(c.unit)) << c.typed;
        EXPECT_EQ(find(QStringLiteral("OptionText_1"))->text(), QStringLiteral("Enhet %1").arg(c.unit)) << c.typed;
        click(QStringLiteral("UnitOptionCancelSim"));
    }
    // A number that had to be adjusted is corrected without a message, unlike a unit count that
    // does not fit, which is refused with one.
    EXPECT_TRUE(prompt.messages().empty());
}

// Power type 4 marks the unit as solar. The fields of the second block that do not apply to it are
// hidden, the first unit's stay, and the produced energy is still shown: 2000 + 112.6, rounded to
// 2113.
TEST_F(SystemTables, ASolarUnitShowsOnlyItsProducedEnergy)
{
    withUnits(2, 1);
    project.Unit(2)->PowerType = 4;
    w->Form_Load();
    w->show();
    EXPECT_TRUE(shown("System2"));
    for (int i : {43, 44, 45, 58, 69, 73, 75})
        EXPECT_FALSE(cellShown(2, i)) << i;
    for (int i : {3, 4, 5, 22, 33, 37, 39, 42, 57})
        EXPECT_TRUE(cellShown(2, i)) << i;
    EXPECT_EQ(cell(2, 46), QStringLiteral("2113"));
}

TEST_F(SystemTables, DayAndNightRowsAndTheCommonFuelRow)
{
    withUnits(2, 1);
    w->Form_Load();
    w->show();
    EXPECT_TRUE(cellShown(2, 10));
    // Switches off the split into day and night. The day and night cells and their captions go,
    // and the whole-day rows stay.
    find<QCheckBox>(QStringLiteral("DayAndNight"))->click();
    for (int i : {0, 1, 3, 4, 10, 17, 22, 29, 34, 38, 40, 44, 46, 65, 70, 74})
        EXPECT_FALSE(cellShown(2, i)) << i;
    for (int i : {2, 5, 18, 30, 36, 39, 42, 45, 54, 66})
        EXPECT_TRUE(cellShown(2, i)) << i;

    // Cells 76 to 81 form the row of the common fuel, which is hidden until SamePrimEnergi is
    // checked.
    EXPECT_FALSE(cellShown(2, 81));
    find<QCheckBox>(QStringLiteral("SamePrimEnergi"))->click();
    EXPECT_EQ(w->Working().SamePrimEnergi, 1);
    for (int i = 76; i <= 81; ++i)
        EXPECT_TRUE(cellShown(2, i)) << i;
    EXPECT_EQ(cell(2, 80), QStringLiteral("3027"));  // 1000 × 3 + 2 × 13.6
    // The total has use 0: 1000 × (1 + 2) + 2 × 3.6 = 3007.2, shown as 3007.
    EXPECT_EQ(cell(2, 77), QStringLiteral("3007"));
    find<QCheckBox>(QStringLiteral("SamePrimEnergi"))->click();
    EXPECT_EQ(w->Working().SamePrimEnergi, 0);
    EXPECT_FALSE(cellShown(2, 81));
}

// Swapping exchanges the two units of the working copy and the names in cells 84 and 85. The
// project keeps its order until OkGen, so the third swap is the one that gets stored.
TEST_F(SystemTables, SwappingTheSystemsTwiceRestoresTheirOrder)
{
    withUnits(2, 1);
    project.Unit(1)->Name = QStringLiteral("Bas");
    project.Unit(2)->Name = QStringLiteral("Spets");
    w->Form_Load();
    w->show();
    click(QStringLiteral("ChangeSys"));
    EXPECT_EQ(w->Working().Unit(1)->Name, QStringLiteral("Spets"));
    EXPECT_EQ(cell(2, 84), QStringLiteral("Spets"));
    EXPECT_EQ(cell(2, 85), QStringLiteral("Bas"));
    click(QStringLiteral("ChangeSys"));
    EXPECT_EQ(w->Working().Unit(1)->Name, QStringLiteral("Bas"));
    EXPECT_EQ(project.Unit(1)->Name, QStringLiteral("Bas"));
    click(QStringLiteral("ChangeSys"));
    click(QStringLiteral("OkGen"));
    EXPECT_EQ(project.Unit(1)->Name, QStringLiteral("Spets"));
}

// Command1 hands the edited copy to the recalculate callback and then loads the window again from
// the project. The edit is seen by the calculation but is not stored by the button.
TEST_F(SystemWindow, Command1CalculatesTheProjectWithTheCopyAndStartsAfresh)
{
    withUnits(2, 1);
    project.Unit(2)->Name = QStringLiteral("Spets");
    QString calculatedWith;
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; }, {}, {}, {}, {}};
    // Only notes the name it was given and leaves the project alone, which is why the reloaded
    // copy has the old name again.
    c.recalculate = [&](const Primärenergi& model) { calculatedWith = model.Unit(2)->Name; };
    w = std::make_unique<System>(std::move(c));
    w->Form_Load();
    w->Working().Unit(2)->Name = QStringLiteral("Ändrad");
    click(QStringLiteral("Command1"));
    EXPECT_EQ(calculatedWith, QStringLiteral("Ändrad"));
    EXPECT_EQ(w->Working().Unit(2)->Name, QStringLiteral("Spets"));
    EXPECT_EQ(project.Unit(2)->Name, QStringLiteral("Spets"));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(SystemWindow, TheTwoUnitPanelsSwitchCarryingTheirValues)
{
    withUnits(2, 1);
    w->Form_Load();
    w->show();
    click(QStringLiteral("UnitOptionSet_3"));
    ASSERT_TRUE(shown("UnitOptionSim"));
    // Set without key events or leaving the box, so the unit label checked below has to follow the
    // change of text itself.
    find(QStringLiteral("OptionText_1"))->setText(QStringLiteral("Panna"));
    find(QStringLiteral("OptionText_2"))->setText(QStringLiteral("Olja"));
    find(QStringLiteral("FuelSortsim"))->setText(QStringLiteral("m³"));
    find(QStringLiteral("SEffisim"))->setText(QStringLiteral("0,9"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("SEffisiml"))->text(), QStringLiteral("kW/m³"));
    find(QStringLiteral("FuelSortsim"))->setText(QString());
    // With no fuel unit the label keeps the slash and nothing after it.
    EXPECT_EQ(find<QLabel>(QStringLiteral("SEffisiml"))->text(), QStringLiteral("kW/"));
    find(QStringLiteral("FuelSortsim"))->setText(QStringLiteral("m³"));

    click(QStringLiteral("Avancerat"));
    EXPECT_TRUE(shown("UnitOption"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_1"))->text(), QStringLiteral("System 1"));
    EXPECT_EQ(find(QStringLiteral("OptionText_0"))->text(), QStringLiteral("Panna"));
    EXPECT_EQ(find(QStringLiteral("OptionText_17"))->text(), QStringLiteral("Olja"));
    EXPECT_EQ(find(QStringLiteral("FuelSort"))->text(), QStringLiteral("m³"));
    EXPECT_EQ(find(QStringLiteral("SEffi"))->text(), QStringLiteral("0,9"));
    // Choices other than the simple ones, made so that the way back can be seen to undo them: a
    // simple unit has no curves, and both types must be 0 when the advanced panel opens again.
    find<QRadioButton>(QStringLiteral("PowerType_3"))->setChecked(true);
    find<QRadioButton>(QStringLiteral("EffiType_2"))->setChecked(true);
    click(QStringLiteral("simple"));
    EXPECT_TRUE(shown("UnitOptionSim"));
    EXPECT_EQ(find(QStringLiteral("OptionText_1"))->text(), QStringLiteral("Panna"));
    EXPECT_EQ(find(QStringLiteral("FuelSortsim"))->text(), QStringLiteral("m³"));
    EXPECT_EQ(find(QStringLiteral("SEffisim"))->text(), QStringLiteral("0,9"));
    click(QStringLiteral("Avancerat"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("PowerType_0"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("EffiType_0"))->isChecked());

    // The test unit takes what the panel holds; the working copy stays as it was.
    click(QStringLiteral("TestPC"));
    // The curve test works on a separate unit filled from the panel, so trying out values touches
    // neither the working copy nor the project.
    EXPECT_EQ(w->TestUnit().Name, QStringLiteral("Panna"));
    EXPECT_NE(w->Working().Unit(1)->Name, QStringLiteral("Panna"));

    // The ventilation coil first: OK takes the list, the fuel and the curves into the working copy.
    find<QToolButton>(QStringLiteral("Chorc_0"))->click();
    click(QStringLiteral("UnitOptionOk"));
    const PrimärEnergiUnits& u = *w->Working().Unit(1);
    // The unit was opened as a simple one; confirming it in the advanced panel is what marks it as
    // advanced.
    EXPECT_EQ(u.Advance, 1);
    EXPECT_EQ(u.Name, QStringLiteral("Panna"));
    EXPECT_EQ(u.Fuel().Name, QStringLiteral("Olja"));
    EXPECT_EQ(u.SEffi, 0.9f);
    // The first index is the level and the second the use served there. After the click use 2
    // comes first, use 1 second and use 3 third, and use 2 has taken the place of use 1 on level
    // 1.
    EXPECT_EQ(u.Prior(1, 2), 1);
    EXPECT_EQ(u.Prior(2, 1), 1);
    EXPECT_EQ(u.Prior(3, 3), 1);
    EXPECT_EQ(u.Prior(1, 1), 0);
    EXPECT_NE(project.Unit(1)->Name, QStringLiteral("Panna"));
    click(QStringLiteral("OkGen"));
    EXPECT_EQ(project.Unit(1)->Name, QStringLiteral("Panna"));
    EXPECT_EQ(project.Unit(1)->Prior(1, 2), 1);
}

// A unit starts with all three uses on level 1. Opening the panel and pressing OK must not spread
// them over levels 1, 2 and 3, as happens when the list is reordered.
TEST_F(SystemWindow, AUnitOpenedAndConfirmedUnchangedKeepsItsPriorities)
{
    // Several uses served at one level stay so when the list was not touched.
    withUnits(1, 0);
    w->Form_Load();
    click(QStringLiteral("UnitOptionSet_2"));
    click(QStringLiteral("UnitOptionOkSim"));
    for (int u = 1; u <= 3; ++u)
        EXPECT_EQ(w->Working().Unit(1)->Prior(1, u), 1);
}

TEST_F(SystemWindow, TheUnitChoiceOpensANewOrAStoredUnit)
{
    QTemporaryDir dir;
    // A unit of the test's own, saved straight to a file; the name hides the fixture's counter
    // stored.
    PrimärEnergiUnits stored;
    stored.Name = QStringLiteral("Bergvärme");
    stored.Advance = 1;
    stored.PowerType = 3;
    ASSERT_EQ(stored.SaveLong(dir.filePath(QStringLiteral("berg.kr7heatp"))), 1);
    withUnits(2, 1);
    SystemWindowContext c{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; },
                          [&dir] { return dir.path(); }, {}, {}, {}};
    w = std::make_unique<System>(std::move(c));
    w->Form_Load();
    w->show();
    EXPECT_TRUE(shown("Simples"));
    EXPECT_FALSE(shown("ChangeFrame"));
    auto* list = find<QListWidget>(QStringLiteral("BaseEnergyProd"));
    ASSERT_EQ(list->count(), 2);
    // The entry for a new unit comes first, so row 0 means new and the rows after it are stored
    // files.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Nytt"));

    // Nothing chosen: Ok only closes the choice.
    click(QStringLiteral("Change_1"));
    EXPECT_TRUE(shown("ChangeFrame"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("ChangeOk"))->isEnabled());
    // The handler is called directly because the button is disabled and would ignore a click. It
    // must cope with an empty choice by closing the frame and opening no unit.
    w->ChangeOk_Click();
    EXPECT_FALSE(shown("ChangeFrame"));
    EXPECT_FALSE(shown("UnitOption"));

    // "Nytt" opens the row's unit in the advanced panel.
    click(QStringLiteral("Change_0"));
    list->setCurrentRow(0);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("ChangeOk"))->isEnabled());
    click(QStringLiteral("ChangeOk"));
    // The choice opens the advanced panel although unit 1 was not marked as advanced.
    EXPECT_TRUE(shown("UnitOption"));
    EXPECT_FALSE(shown("ChangeFrame"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_1"))->text(), QStringLiteral("System 1"));
    click(QStringLiteral("UnitOptionCancel"));

    // A stored unit is read into the row's unit.
    click(QStringLiteral("Change_1"));
    // Row 1 is the stored file. Its contents go into unit 2 because the choice was opened with
    // Change_1, and the project's own unit 2 is not touched.
    list->setCurrentRow(1);
    click(QStringLiteral("ChangeOk"));
    EXPECT_EQ(w->Working().Unit(2)->Name, QStringLiteral("Bergvärme"));
    EXPECT_EQ(w->Working().Unit(2)->PowerType, 3);
    EXPECT_TRUE(shown("UnitOption"));
    EXPECT_EQ(find(QStringLiteral("OptionText_0"))->text(), QStringLiteral("Bergvärme"));
    EXPECT_NE(project.Unit(2)->Name, QStringLiteral("Bergvärme"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The chart follows every keystroke; a number too large to hold on the way draws as 0 and asks
// nothing, and the box refuses it once, when the user leaves it.
TEST_F(SystemWindow, ANumberTooLargeToHoldInTheCurvePanelIsRefusedOnceOnLeaving)
{
    w->Form_Load();
    click(QStringLiteral("Framledninsopt_0"));
    auto* chart = dynamic_cast<SupplyCurveChart*>(find<QWidget>(QStringLiteral("MyChartFra")));
    // Written with either decimal sign, the number is beyond even a double, whose range ends near
    // 1.8e308.
    for (const char* text : {"1,5e400", "1.5e400"}) {
        SCOPED_TRACE(text);
        prompt.clear();
        typeOverText(find(QStringLiteral("FramTemp_0")), QString::fromLatin1(text));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        // Without break points the grid has two rows, the minimum and the maximum point. Column 1
        // of the first is the supply temperature being typed.
        ASSERT_EQ(chart->grid().rows.size(), 2u);
        EXPECT_EQ(chart->grid().rows[0][1], 0.0);
        emit find(QStringLiteral("FramTemp_0"))->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1);
        // The box goes back to 70, the last value it accepted, which also gives the second round
        // the same start and is what OK stores below.
        EXPECT_EQ(find(QStringLiteral("FramTemp_0"))->text(), QStringLiteral("70"));
    }
    click(QStringLiteral("FramledningOk"));
    EXPECT_EQ(w->Working().FrRadCurv(2, 0), 70.0f);
}

TEST(SupplyCurveGrid, EndPointsBreakPointsAndLevelStretches)
{
    const CurvePoint minimum{-20, 60, 40}, maximum{15, 25, 22};
    // Break point k lies k degrees above -10 and k degrees below the other two values: number 1 is
    // (-9, 49, 34) and number 2 is (-8, 48, 33).
    const auto breaks = [](int k) { return CurvePoint{double(-10 + k), double(50 - k), double(35 - k)}; };
    const struct {
        const char* name;
        int breaks;
        bool low, high, ret;
        // A row holds the outdoor and supply temperature, then the outdoor and return temperature;
        // the last two are 0 when the return is not drawn. A level end adds a row 5 degrees
        // further out with the same temperatures: -20 gives -25 and 15 gives 20.
        std::vector<std::array<double, 4>> rows;
    } cases[] = {
        {"a straight line", 0, false, false, false, {{-20, 60, 0, 0}, {15, 25, 0, 0}}},
        {"level ends", 0, true, true, true, {{-25, 60, -25, 40}, {-20, 60, -20, 40}, {15, 25, 15, 22}, {20, 25, 20, 22}}},
        {"two break points", 2, false, true, false, {{-20, 60, 0, 0}, {-9, 49, 0, 0}, {-8, 48, 0, 0}, {15, 25, 0, 0}, {20, 25, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SupplyCurveGrid g = MakeSupplyCurveGrid(minimum, maximum, c.breaks, breaks, c.low, c.high, c.ret);
        // The rows have four values in either case, so it is this number that tells whether the
        // last two are to be drawn.
        EXPECT_EQ(g.columns, c.ret ? 4 : 2);
        EXPECT_EQ(g.rows, c.rows);
    }
}

TEST_F(SystemWindow, TheCurveChartFollowsThePanelAndThePrintPageShowsBothCircuits)
{
    // The ventilation curve gets two break points before loading and the radiator curve none, so
    // that the print page can be seen to keep the two circuits apart.
    project.FrVentCurvFrBryt = 2;
    project.setFrVentCurv(1, 1, -5.0f);
    project.setFrVentCurv(2, 1, 45.5f);
    project.setFrVentCurv(1, 2, 5.0f);
    w->Form_Load();
    click(QStringLiteral("Framledninsopt_0"));
    auto* chart = dynamic_cast<SupplyCurveChart*>(find<QWidget>(QStringLiteral("MyChartFra")));
    EXPECT_EQ(chart->grid().rows.size(), 2u);
    EXPECT_EQ(chart->yTitle(), QStringLiteral("Framledningstemp [°C]"));
    EXPECT_EQ(chart->xTitle(), QStringLiteral("Utetemp [°C]"));
    type(QStringLiteral("FramLedningsBryt"), QStringLiteral("1"));
    find(QStringLiteral("FramTemp_1"))->setText(QStringLiteral("55"));
    // One break point between two end points makes three rows, and the break point is row 1.
    ASSERT_EQ(chart->grid().rows.size(), 3u);
    EXPECT_EQ(chart->grid().rows[1][1], 55.0);
    // A count with decimals draws as many break points as the panel selects and OK stores.
    for (const auto& [count, breaks] : {std::pair{"2.6", 3}, {"2.5", 2}, {"1.5", 2}, {"0.4", 0}}) {
        type(QStringLiteral("FramLedningsBryt"), QString::fromLatin1(count));
        // The count is rounded with halves to the even number, and the two end points are added:
        // 2.6 gives 3 + 2 = 5 rows, 2.5 and 1.5 both 2 + 2 = 4, and 0.4 gives 0 + 2 = 2.
        EXPECT_EQ(chart->grid().rows.size(), std::size_t(breaks + 2)) << count;
        // The scroll bar's maximum does not go below 1, even when 0.4 leaves no break point at
        // all.
        EXPECT_EQ(find<QScrollBar>(QStringLiteral("VScroll2"))->maximum(), std::max(1, breaks)) << count;
    }
    // The last round left the count at 0.4, so the break point is set up again before the panel is
    // stored.
    type(QStringLiteral("FramLedningsBryt"), QStringLiteral("1"));
    find(QStringLiteral("FramTemp_1"))->setText(QStringLiteral("55"));
    find<QCheckBox>(QStringLiteral("LowConst"))->click();
    find<QCheckBox>(QStringLiteral("ReturShow"))->click();
    // Minimum, break point and maximum make three rows, and the level stretch at the cold end adds
    // the fourth.
    EXPECT_EQ(chart->grid().rows.size(), 4u);
    EXPECT_EQ(chart->grid().columns, 4);
    EXPECT_EQ(chart->yTitle(), QStringLiteral("Fram/Returledningstemp [°C]"));
    EXPECT_EQ(chart->grid().rows[0][0], chart->grid().rows[1][0] - 5.0);
    click(QStringLiteral("FramledningOk"));

    click(QStringLiteral("PrintBuild"));
    Systemprint* page = w->printPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // The indexes are the circuit, 0 for radiators and 1 for ventilation, then the point, 0 for
    // the minimum and from 1 the break points, then the column: outdoor, supply and return
    // temperature. The 55 shows that the page prints the working copy, as OkGen was not pressed.
    EXPECT_EQ(page->value(0, 1, 1)->text(), QStringLiteral("55"));
    EXPECT_EQ(page->value(0, 0, 0)->text(), QStringLiteral("-18"));
    EXPECT_FALSE(page->value(0, 2, 1)->isVisibleTo(page));  // beyond the radiator curve's one break point
    EXPECT_EQ(page->value(1, 1, 1)->text(), kr7::testing::InLocale("45.5"));
    EXPECT_TRUE(page->value(1, 2, 0)->isVisibleTo(page));
    EXPECT_FALSE(page->value(1, 1, 2)->isVisibleTo(page));  // the ventilation curve hides its return
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("FramLedningsBryt_1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("FramWater"))->text(), QStringLiteral("60"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("FrLeLabel_0"))->text(), QStringLiteral("Min utetemp [0C]"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("FrLeLabel_1"))->text(), QStringLiteral("Max utetemp [0C]"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("FrLeLabel_2"))->text(), QStringLiteral("Brytpunkt 1"));
    // The printed radiator chart has the level stretch too, which shows that LowConst was stored
    // with the curve.
    EXPECT_EQ(page->chart(0)->grid().rows.size(), 4u);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        // In this loop shown is the page and hides the fixture's method of that name. Each
        // language gets a page of its own, filled from the same working copy.
        Systemprint shown(language.texts());
        shown.PrintIt(w->Working());
        shown.show();
        const QStringList unbound = testing::UnboundTexts(shown, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(shown, QStringLiteral("Systemprint_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7
