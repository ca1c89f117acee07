/*
 * Drives the heat pump test window through its named child widgets and checks what it shows,
 * stores and reports. A test first puts its inputs into boxes or into the copy returned by
 * TestUnit(), then starts a run or a recalculation, and last reads box texts, prompt messages or
 * pixels of the picture. The Window fixture holds the unit, texts, prompt and window, and
 * StaticPanel adds access to the power need cells. Two tests build their own window, one because
 * it needs shipped language files and one because it watches the start itself.
 */
#include "input/heatproduction/heat_pump_test_window.h"

#include "core/testing/locale_numbers.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QDir>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

// Saves a picture of the window when KR7_SCREENSHOTS names a folder.
void screenshot(QWidget& w, const QString& name)
{
    // With the variable unset or empty nothing is saved, so an ordinary test run leaves no files
    // behind.
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!folder.isEmpty())
        w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A heat pump with a COP of 3 at every temperature and a heating factor of 3 on its compressor.
struct Window : ::testing::Test {
    // Members are destroyed in reverse order, so the window goes before the unit, texts and prompt
    // it was given. Keep w last.
    PrimärEnergiUnits unit;
    // Only this text exists. Another number comes back in angle brackets, as "<5903>", which lets
    // the tests below see which text a widget asked for.
    MapTexts texts{{9141, "Avbrutet: %1"}};
    ScriptedPrompt prompt;
    std::unique_ptr<HeatPumpTest> w;

    Window()
    {
        unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 3;
        unit.COPBrineLowHeatCircHigh = unit.COPBrineHighHeatCircHigh = 3;
        unit.HeatCircLow = 30;
        unit.HeatCircHigh = 60;
        unit.LimitedPowerTypeData = 3;
        w = std::make_unique<HeatPumpTest>(unit, texts, prompt);
        // From here on the settings go into the window's own copy. The unit above stays as it was,
        // which the run test checks at its end.
        PrimärEnergiUnits& test = w->TestUnit();
        test.StorageTankVolume(-1) = 0;
        for (int u = 1; u <= 3; ++u)
            test.StorageTankVolume(u) = 100;
        test.DeTemp = 5;
        test.DeadTime = 30;
        test.LimitedPowerTypeData = 3;
        w->setCompressorPower(2);
        // Columns 2 and 5 get 55 and the other four 45. With the third value at 5 the band around
        // 45 goes from 40 to 50, the range the curve test searches for red pixels.
        for (int k = 0; k < 6; ++k)
            w->setColumn(k, {0.0f, k % 3 == 2 ? 55.0f : 45.0f, 5.0f});
        w->resize(1100, 800);
        w->show();
    }
    template <typename T>
    T* find(const QString& name) const
    {
        // A missing widget is reported by name, but the null pointer is still returned and the
        // caller would then crash on it. The fatal ASSERT macros cannot be used in a function that
        // returns a value.
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QLineEdit* box(int i) const { return find<QLineEdit>(QStringLiteral("Energyneed_%1").arg(i)); }
};

TEST_F(Window, TickedColumnsShowTheirBoxes)
{
    // isHidden() asks about the widget's own state, not whether it can be seen on screen, so the
    // answer does not depend on the window being shown or covered.
    for (int i = 0; i < 54; ++i)
        EXPECT_TRUE(box(i)->isHidden()) << i;
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    // Draw_0 owns boxes 0 to 2 and then one box in each row of six from 18 on: 18, 24, 30, 36, 42
    // and 48.
    for (int i : {0, 1, 2, 18, 24, 30, 36, 42, 48})
        EXPECT_FALSE(box(i)->isHidden()) << i;
    EXPECT_TRUE(box(3)->isHidden());
    // Boxes start with the text "5". The tests below use it as the mark of a box that no
    // calculation has written to.
    EXPECT_EQ(box(3)->text(), QStringLiteral("5"));
}

TEST_F(Window, RunChecksTheTickedColumnsAndDrawsTheirCurves)
{
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    find<QCheckBox>(QStringLiteral("Draw_5"))->setChecked(true);
    w->RunCycleTest(true);
    bool ok = false;
    EXPECT_NEAR(QLocale().toDouble(box(0)->text(), &ok), 45.0, 2.5);
    EXPECT_TRUE(ok) << box(0)->text().toStdString();
    EXPECT_NE(box(7)->text(), QStringLiteral("5"));
    // Unticked columns are left as they were.
    EXPECT_EQ(box(3)->text(), QStringLiteral("5"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    screenshot(*w, QStringLiteral("heat_pump_test_run"));
    // The day radiators' curve is red, drawn an hour into the day at the circuit's temperature band.
    const PictureBox* graf = find<PictureBox>(QStringLiteral("Graf"));
    // Point() returns the colour with red in the lowest byte, so 0x0000FF is red. The height of
    // the curve at this x is not known beforehand, so the band is searched in steps of 0.25 until
    // a red pixel turns up.
    bool red = false;
    for (double y = 40; y <= 50 && !red; y += 0.25)
        red = graf->Point(0.5, y) == 0x0000FF;
    EXPECT_TRUE(red);
    // The copy was tested, not the unit the window was opened for.
    EXPECT_FLOAT_EQ(unit.IntegradPower, 0.0f);
    EXPECT_EQ(unit.mPicW, nullptr);
}

TEST_F(Window, StopButtonClearsRunning)
{
    // Running() is already 1 before a run has been started. Stop sets it to 0, and the next run
    // sets it back to 1, so an earlier stop does not block a later run.
    EXPECT_EQ(w->Running(), 1);
    find<QPushButton>(QStringLiteral("Stopp"))->click();
    EXPECT_EQ(w->Running(), 0);
    w->RunCycleTest(false);
    EXPECT_EQ(w->Running(), 1);
}

TEST_F(Window, TooSmallPumpIsToldOnce)
{
    // At a COP of 3 a compressor of 0.5 kW gives 1.5 kW of heat.
    w->setCompressorPower(0.5f);
    w->TestUnit().LimitedPowerTypeData = 20;
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    w->RunCycleTest(true);
    // Comparing the whole list proves both the text and that it came once, however many steps of
    // the run met the same shortage.
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("to small pump")});
}

TEST_F(Window, ErrorOfTheCheckIsShownAndEndsTheRun)
{
    w->TestUnit().StorageTankVolume(-1) = -3;
    w->TestUnit().DtSet(-2) = 5;
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    // A division by a zero volume.
    w->TestUnit().StorageTankVolume(-3) = 0;
    w->RunCycleTest(true);
    // The size is asserted fatally, because front() on an empty list is not allowed. Only the
    // start of the message is compared, since the rest is filled in for %1.
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(QStringLiteral("Avbrutet: ")));
}

TEST_F(Window, TheTemperatureGivesTheClassAndATemperatureWithoutOneIsRefused)
{
    std::vector<std::pair<int, int>> asked;
    w->setOutdoorTemperatures([&asked](int dayPart, int tempClass) {
        asked.emplace_back(dayPart, tempClass);
        return float(tempClass);
    });
    QLineEdit* temp = find<QLineEdit>(QStringLiteral("Temp"));
    // The class is twice the temperature, rounded to the nearest whole number with halves going to
    // the even one: 2.25 gives 4.5 and so 4, 2.75 gives 5.5 and so 6, -3.3 gives -6.6 and so -7.
    // Both point and comma are read as decimal sign, and 50 and -50 are the ends of the range.
    const struct {
        const char* text;
        int tempClass;
    } cases[] = {{"2.25", 4}, {"2,75", 6}, {"-3.3", -7}, {"50", 100}, {"-50", -100}};
    for (const auto& c : cases) {
        asked.clear();
        temp->setText(QString::fromLatin1(c.text));
        emit temp->editingFinished();
        EXPECT_EQ(w->TempClass(), c.tempClass) << c.text;
        ASSERT_EQ(asked.size(), 2u) << c.text;  // once for each day part's outdoor-temperature cell
        EXPECT_EQ(asked.front(), std::make_pair(1, c.tempClass)) << c.text;
        EXPECT_EQ(asked.back(), std::make_pair(2, c.tempClass)) << c.text;
    }
    // Every change counts while the user types, before the box is left: the temperature fetches the
    // class, the band recalculates.
    asked.clear();
    // No editingFinished is sent here: the change of text alone must give class 14 and two new
    // fetches.
    temp->setText(QStringLiteral("7"));
    EXPECT_EQ(w->TempClass(), 14);
    EXPECT_EQ(asked.size(), 2u);
    find<QLineEdit>(QStringLiteral("DeTemp"))->setText(QStringLiteral("3"));
    EXPECT_EQ(w->TestUnit().DeTemp, 3.0f);
    // A keystroke beyond the range changes nothing until the box is left, which refuses it.
    temp->setText(QStringLiteral("-50"));
    asked.clear();
    temp->setText(QStringLiteral("-500"));
    EXPECT_TRUE(asked.empty());
    // The class still belongs to -50, the last text that was accepted.
    EXPECT_EQ(w->TempClass(), -100);
    // A temperature the climate classes do not reach keeps the class in force.
    for (const char* bad : {"50.5", "-60", "1e40", "abc"}) {
        // The list is emptied for each value, so the count of 1 holds for that value alone. 50.5
        // would be class 101, one step past the end, 1e40 is too large for a float, and "abc" is
        // no number. After each refusal the box shows the last accepted text again.
        prompt.clear();
        temp->setText(QString::fromLatin1(bad));
        emit temp->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1u) << bad;
        EXPECT_EQ(w->TempClass(), -100) << bad;
        EXPECT_EQ(temp->text(), QStringLiteral("-50")) << bad;
    }
}

// The compressor power, the dead time and the temperature band take any value that is not negative;
// a negative one is refused.
TEST_F(Window, AnyPowerOrTimeThatIsNotNegativeIsTaken)
{
    // Each row holds the box, the value typed and whether it must be taken. DeadTime is there
    // twice, once for a large value and once for a negative one.
    testing::ExpectTypedValues(*w, prompt,
                               {{"Kompressoreffekt", 2e6, true},
                                {"DeadTime", 100000, true},
                                {"DeTemp", 150, true},
                                {"DeadTime", -1, false}});
}

TEST_F(Window, CalcTakesTheBoxesAndDoesNotStartAgainWhileItRuns)
{
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    QLineEdit* dead = find<QLineEdit>(QStringLiteral("DeadTime"));
    dead->setText(QStringLiteral("45"));
    emit dead->editingFinished();
    QPushButton* calc = find<QPushButton>(QStringLiteral("Calc"));
    // Both variables start with values that fail the checks below, so the test also fails if the
    // timer never fires during the run.
    bool enabledWhileRunning = true;
    int nestedDraws = -1;
    // Pressed again while the first column runs: the button is off and a call starts nothing.
    QTimer::singleShot(0, w.get(), [&] {
        enabledWhileRunning = calc->isEnabled();
        // The 1 is a marker. A nested run that really started would read the box and put 45 back,
        // so a 1 still there after the call shows that it returned early.
        w->TestUnit().DeadTime = 1;
        w->Calc_Click();
        nestedDraws = w->TestUnit().DeadTime == 1 ? 0 : 1;
    });
    // click() returns when the run is over. The timer's function gets its turn in between only
    // because the run lets events through.
    calc->click();
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_EQ(nestedDraws, 0);
    EXPECT_TRUE(calc->isEnabled());
    EXPECT_NE(box(0)->text(), QStringLiteral("5"));
    calc->click();
    // The marker 1 was left in the unit, so 45 here proves that a new press reads the boxes again.
    EXPECT_EQ(w->TestUnit().DeadTime, 45.0f);
}

// Adds helpers for the Powerneed cells. value() gives 0 for text that is not a number, so a check
// against 0 does not tell an empty cell from a zero. typeTemp() sends editingFinished itself,
// because setText() does not.
struct StaticPanel : Window {
    QLineEdit* cell(int i) const { return find<QLineEdit>(QStringLiteral("Powerneed_%1").arg(i)); }
    double value(int i) const { return QLocale().toDouble(cell(i)->text()); }
    bool red(int i) const { return cell(i)->palette().color(QPalette::Base) == QColor(255, 0, 0); }
    void typeTemp(const char* t)
    {
        QLineEdit* temp = find<QLineEdit>(QStringLiteral("Temp"));
        temp->setText(QString::fromLatin1(t));
        emit temp->editingFinished();
    }
};

TEST_F(StaticPanel, TheUtilisationIsTheNeedOverTheLargestPowerAndRedAboveOne)
{
    // A COP of 1 in every column and a compressor of 2 kW: the largest obtainable power is 2 kW.
    PrimärEnergiUnits& u = w->TestUnit();
    for (int d = 1; d <= 2; ++d)
        for (int c = 1; c <= 3; ++c)
            u.COPResAll(d, c) = 1;
    // The limit is strict: 2 of 2 kW is exactly 1.0 and stays uncoloured, 2.002 of 2 kW is 1.001
    // and turns red.
    const struct {
        const char* need;
        double utilisation;
        bool red;
    } cases[] = {{"2", 1.0, false}, {"2.002", 1.001, true}, {"1", 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.need);
        cell(3)->setText(QString::fromLatin1(c.need));
        w->calcPowerneed(false);
        EXPECT_NEAR(value(18), 2.0, 1e-9);  // the night's largest power: the compressor times its COP
        EXPECT_NEAR(value(26), c.utilisation, 1e-9);
        EXPECT_EQ(red(26), c.red);
    }
    // The sums of a day part follow the same rule: each below 1, together above.
    for (int i = 0; i < 3; ++i)
        cell(i)->setText(kr7::testing::InLocale("0.8"));
    w->calcPowerneed(false);
    EXPECT_FALSE(red(23));
    EXPECT_NEAR(value(29), 1.2, 1e-9);
    EXPECT_TRUE(red(29));
    EXPECT_NEAR(value(21), 2.4, 1e-9);
}

TEST_F(StaticPanel, AutoFetchesTheNeedsOfTheCalculationAndTypedNeedsWaitForIt)
{
    // Both functions give a different number for each argument, so a mixed-up use, day part or
    // class shows in the result. For class 4 the outdoor cells get 4 / 2 + 1 = 3 and 4 / 2 + 2 =
    // 4.
    w->setOutdoorTemperatures([](int dayPart, int tempClass) { return float(tempClass) / 2.0f + float(dayPart); });
    w->setPowerNeeds([](int use, int dayPart, int tempClass) { return float(10 * use + dayPart) + float(tempClass) / 100.0f; });
    // Before the first fetch a typed need recalculates nothing.
    cell(0)->setText(QStringLiteral("7"));
    // Cell 21 holds the sum of the first three needs. Its untouched "5" shows that nothing was
    // recalculated.
    EXPECT_EQ(cell(21)->text(), QStringLiteral("5"));
    typeTemp("2.25");
    EXPECT_EQ(w->TempClass(), 4);
    EXPECT_NEAR(value(40), 3.0, 1e-9);
    EXPECT_NEAR(value(41), 4.0, 1e-9);
    EXPECT_EQ(cell(0)->text(), QStringLiteral("7"));  // without Auto nothing is fetched
    find<QCheckBox>(QStringLiteral("Autos"))->setChecked(true);
    typeTemp("2");
    // Cells 0 to 2 are uses 1 to 3 of day part 1, cells 3 to 5 the same uses of day part 2. Use 2,
    // day part 1 and class 4 give 20 + 1 + 0.04 = 21.04.
    const double needs[6] = {11.04, 21.04, 31.04, 12.04, 22.04, 32.04};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(value(i), needs[i], 1e-9) << i;
    EXPECT_NEAR(value(21), 63.12, 1e-9);
    // After the fetch every edit recalculates.
    cell(0)->setText(QStringLiteral("1"));
    // The typed 1 replaces 11.04: 1 + 21.04 + 31.04 = 53.08.
    EXPECT_NEAR(value(21), 53.08, 1e-9);
    // Radiators and ventilation together: the radiators take both needs, the ventilation cells are 0.
    find<QCheckBox>(QStringLiteral("RadVent"))->click();
    // The needs are fetched anew, so the typed 1 is gone: 11.04 + 21.04 = 32.08. With 31.04 for
    // hot water the sum is 63.12 again.
    EXPECT_NEAR(value(0), 32.08, 1e-9);
    EXPECT_EQ(value(1), 0.0);
    EXPECT_TRUE(cell(1)->isHidden());
    EXPECT_NEAR(value(21), 63.12, 1e-9);
    EXPECT_EQ(w->TestUnit().Connect, 12);
}

TEST_F(StaticPanel, SimultaneousHeatingHidesTheVentilationColumnsAndSeparateHeatingCopiesTheVolume)
{
    find<QCheckBox>(QStringLiteral("Draw_1"))->setChecked(true);
    cell(42)->setText(QStringLiteral("250"));
    find<QCheckBox>(QStringLiteral("RadVent"))->click();
    for (int i : {1, 4, 7, 10, 13, 16, 19, 24, 27, 32, 35, 38, 43})
        EXPECT_TRUE(cell(i)->isHidden()) << i;
    for (int i : {1, 4, 43})
        EXPECT_EQ(value(i), 0.0) << i;
    // The tick is taken away with the column, so a run cannot test a column the user no longer
    // sees.
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Draw_1"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("Draw_4"))->isHidden());
    EXPECT_TRUE(box(3)->isHidden());
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label2_6"))->text(), QStringLiteral("<1684>"));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label2_7"))->isHidden());
    find<QCheckBox>(QStringLiteral("RadVent"))->click();
    // Cell 43 was 0 while the circuits were joined. Separating them copies the 250 from cell 42
    // into it.
    EXPECT_EQ(cell(43)->text(), QStringLiteral("250"));
    EXPECT_FALSE(cell(1)->isHidden());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Draw_4"))->isHidden());
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label2_3"))->text(), QStringLiteral("          <9124>"));
    EXPECT_EQ(w->TestUnit().Connect, 0);
    // A circuit volume without a number is refused when the user leaves it.
    prompt.clear();
    cell(42)->setText(QStringLiteral("abc"));
    emit cell(42)->editingFinished();
    EXPECT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(cell(42)->text(), QStringLiteral("250"));
}

TEST(HeatPumpTestStart, TheTestIsPreparedHalfASecondAfterTheWindowAppears)
{
    PrimärEnergiUnits unit;
    unit.Connect = 12;
    MapTexts texts;
    ScriptedPrompt prompt;
    HeatPumpTest w(unit, texts, prompt);
    HeatPumpTestSource source;
    source.limitedPower = 8;
    w.setSource(source);
    w.show();
    EXPECT_FALSE(w.prepared());
    QElapsedTimer clock;
    clock.start();
    // The time limit makes a start that never comes fail the test instead of hanging it.
    while (!w.prepared() && clock.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(w.prepared());
    EXPECT_EQ(w.TestUnit().LimitedPowerTemp, 8.0f);
    // Connect was 12 in the unit given to the window, and the box is ticked from it when the test
    // is prepared.
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("RadVent"))->isChecked());
}

TEST_F(StaticPanel, PrepareTakesTheEditorsLimitAndFuel)
{
    HeatPumpTestSource source;
    source.limitedPower = 12;
    source.limitedPowerTypeData = 3;
    source.limitedPowerInputType = 1;
    source.fuelName = QStringLiteral("El");
    source.fuelSort = QStringLiteral("kWh");
    source.fuelEnergy = 1;
    // Connect must be set before Prepare(), which ticks RadVent from it and hides the ventilation
    // cells.
    w->TestUnit().Connect = 12;
    w->Prepare(source);
    const PrimärEnergiUnits& u = w->TestUnit();
    // With input type 1 the limit of 12 is turned into 4. With input type 0, further down, the
    // same 12 is taken as it is.
    EXPECT_NEAR(u.LimitedPowerTemp, 4.0f, 1e-5f);
    EXPECT_EQ(u.Heater_TypeNr, 2);
    EXPECT_EQ(u.Limited, 1);
    EXPECT_EQ(u.Fuel().Name, QStringLiteral("El"));
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("RadVent"))->isChecked());
    EXPECT_TRUE(cell(4)->isHidden());
    source.limitedPowerInputType = 0;
    w->Prepare(source);
    EXPECT_EQ(w->TestUnit().LimitedPowerTemp, 12.0f);
    EXPECT_EQ(unit.Fuel().Name == QStringLiteral("El"), false);  // the edited unit is left alone
}

TEST_F(Window, TheDisplayTypeSetsTheFrameAndAChoiceRunsTheTickedColumns)
{
    auto* types = find<QComboBox>(QStringLiteral("Displaytype"));
    ASSERT_EQ(types->count(), 5);
    EXPECT_EQ(types->itemText(0), QStringLiteral("<5903>"));
    const PictureBox* graf = find<PictureBox>(QStringLiteral("Graf"));
    // The colour sum puts red in the lowest byte, the same layout that Point() returns.
    constexpr std::uint32_t grey = 224 + 224 * 256 + 224 * 65536, white = 0xFFFFFF;
    // A vertical hour line near x: a line is a pixel wide.
    auto line = [&](double x) {
        // A single sample could miss a line one pixel wide, so the points from x - 0.06 to x +
        // 0.06 are tried.
        for (double dx = -0.06; dx <= 0.06; dx += 0.005)
            if (graf->Point(x + dx, 45) == grey)
                return true;
        return false;
    };
    // Entry 0 has hour lines up to 3 only; entry 1 one at every hour; entry 4 shows one hour.
    types->setCurrentIndex(1);
    EXPECT_TRUE(line(5));
    EXPECT_EQ(graf->Point(5.5, 45), white);
    types->setCurrentIndex(0);
    EXPECT_FALSE(line(5));
    EXPECT_TRUE(line(3));
    types->setCurrentIndex(4);
    // The frame is one hour wide with 0.1 to spare. The point at 1.03 lies in that margin and is
    // grey, while the one at 0.5 is white.
    EXPECT_NEAR(graf->ScaleWidth(), 1.1, 1e-9);
    EXPECT_EQ(graf->Point(0.5, 45), white);
    EXPECT_EQ(graf->Point(1.03, 45), grey);
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    // Ticking a column alone calculates nothing. The choice of a display type below starts the
    // run.
    EXPECT_EQ(box(0)->text(), QStringLiteral("5"));
    types->setCurrentIndex(2);
    EXPECT_NE(box(0)->text(), QStringLiteral("5"));
}

TEST_F(Window, ASwatchTakesTheChosenColourAndKeepsItWhenCancelled)
{
    QColor answer(10, 20, 30);
    QColor offered;
    // The replaced function answers at once, so no dialog opens, and it keeps the colour it was
    // offered as the current one.
    w->chooseColour = [&](const QColor& now) {
        offered = now;
        return answer;
    };
    w->Colorch_Click(2);
    EXPECT_EQ(offered, QColor(0, 0, 255));
    QLabel* swatch = find<QLabel>(QStringLiteral("Colorch_2"));
    EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(10, 20, 30));
    // A default QColor is invalid, which stands for a cancelled choice.
    answer = QColor();
    w->Colorch_Click(2);
    EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(10, 20, 30));
}

// Every visible text comes from the chosen language, and the window fits a small screen.
TEST(HeatPumpTestLanguage, EveryTextFromTheChosenLanguage)
{
    PrimärEnergiUnits unit;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        ScriptedPrompt prompt;
        HeatPumpTest window(unit, language.texts(), prompt);
        // Ticking all six columns shows their boxes, so that they count in the text check and in
        // the window's size.
        for (int k = 0; k < 6; ++k)
            window.findChild<QCheckBox*>(QStringLiteral("Draw_%1").arg(k))->setChecked(true);
        window.show();
        QApplication::processEvents();
        const QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_EQ(window.windowTitle(), language.texts().Strings(9122));
        EXPECT_LE(window.width(), 1366) << file;
        EXPECT_LE(window.height(), 768 - 60) << file;
        // The first two letters of the language file, "Sv" or "En", keep the two pictures apart.
        testing::SaveScreenshot(window, QStringLiteral("HeatPumpTest_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7
