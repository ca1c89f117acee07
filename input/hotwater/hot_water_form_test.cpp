/*
 * Opens the hot-water window on a project held in memory, finds its widgets by object name, types
 * and clicks as a user would, and compares the captions, messages and project fields with worked
 * numbers. Values go into the project before the window is built, since the window is filled from
 * it; after OK the same project data shows what was stored. Counters in the hooks tell whether a
 * calculation ran, and a scripted prompt keeps the messages instead of showing them. Most
 * behaviour tests use a small table of made texts, while tests about names and captions load a
 * shipped language file and build the window directly.
 */
#include "input/hotwater/hot_water_form.h"

#include "core/testing/locale_numbers.h"
#include "model/hotwater/hot_water_project.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/test_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

// Holds all that one window works on: project data, environment, texts, prompt and the records
// left by the hooks. The window's hooks point back into this object, so it has to outlive the
// window; tests declare it first, and the window, declared later, is destroyed before it.
struct Fixture {
    HotWaterProjectData project;
    HotWaterEnvironment env;
    // The texts are keyed by number, and a check on a message compares with the words given here.
    // A test that needs another text adds it with set before it opens the window.
    MapTexts texts{{2818, "Inte för bostäder"}, {2819, "Bara första metoden"},
                   {8789, "Byggnadens area är noll. Värdena kan inte sparas."},
                   {8826, "Ackumulatorbehov vid dygnsackumulering"}, {8827, "liter"}};
    ScriptedPrompt prompt;
    int calculations = 0;
    int stamps = 0;
    QString cause;

    // Gives the tests fixed ground: 55 − 5 = 50 K of heating and 100 m² per apartment.
    // SetNewProjectUse runs first, so the three values written after it stand whatever it fills
    // in.
    Fixture()
    {
        // The C locale gives a decimal point in the boxes, which the expected strings such as
        // "0.15" and "133.76" rely on.
        env.locale = QLocale::c();
        project.SetNewProjectUse();
        QVV_Class& u = project.ProjectHotWaterUse;
        u.TempKallvatten = 5;
        u.TempVarmvatten = 55;
        u.YtaPerlagenh = 100;
    }
    // Builds the window from the project as it stands at this moment, so changes to the project or
    // environment that should show in the window have to be made earlier. The hooks count and
    // record instead of calculating.
    std::unique_ptr<HotWater> open()
    {
        HotWaterWindowHooks hooks;
        hooks.calculate = [this] { ++calculations; };
        hooks.StampProjectChange = [this] { ++stamps; };
        hooks.setCalcCause = [this](const QString& c) { cause = c; };
        return std::make_unique<HotWater>(project.view(), env, texts, prompt, hooks);
    }
};

// Looks a widget up by its type and object name, among nested children too. A name that isn't
// found fails the test but still returns null, because the fatal ASSERT form can't be used in a
// function that returns a value; the caller's next use of the pointer would then crash.
template <typename T>
T* get(HotWater& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

TEST(HotWaterWindow, DailyStorageNeedOfTheYearlyEnergy)
{
    Fixture f;
    auto w = f.open();
    get<QRadioButton>(*w, "typval_0")->setChecked(true);
    EXPECT_FALSE(get<QCheckBox>(*w, "Tvvenergic")->isChecked());  // typed in a new project
    // Setting the text alone has to refresh the storage caption; the test neither leaves the box
    // nor presses OK.
    get<QLineEdit>(*w, "TvvenergiT")->setText("30");
    EXPECT_EQ(get<QLabel>(*w, "DayNeed")->text(), "Ackumulatorbehov vid dygnsackumulering 250 liter");
}

TEST(HotWaterWindow, MethodGuardsOfTheBuildingTypes)
{
    Fixture f;
    auto w = f.open();
    get<QRadioButton>(*w, "typval_0")->setChecked(true);
    auto* method = get<QComboBox>(*w, "DimMetod");
    // Moves away from method 0 first, because a combo box reports a change only when its index
    // really changes. It also shows that a refused choice lands on 1 and not on the index held
    // before, which is 3 here.
    method->setCurrentIndex(3);
    method->setCurrentIndex(0);
    EXPECT_EQ(f.prompt.messages().last(), "Inte för bostäder");
    EXPECT_EQ(method->currentIndex(), 1);
    // Falling back to method 1 also has to load that method's own flows and factor, and these
    // preset boxes are locked against typing.
    EXPECT_EQ(get<QLineEdit>(*w, "gm")->text(), "0.15");
    EXPECT_EQ(get<QLineEdit>(*w, "Qm")->text(), "0.2");
    EXPECT_EQ(get<QLineEdit>(*w, "Fi")->text(), "0.015");
    EXPECT_FALSE(get<QLineEdit>(*w, "gm")->isEnabled());
    get<QRadioButton>(*w, "typval_1")->setChecked(true);
    EXPECT_EQ(method->currentIndex(), 0);
    EXPECT_FALSE(method->isEnabled());
    // Building type 1 locks the list at method 0. The lock is lifted by hand here to reach the
    // second guard, which refuses method 2 with its own message and returns to 0.
    method->setEnabled(true);
    method->setCurrentIndex(2);
    EXPECT_EQ(f.prompt.messages().last(), "Bara första metoden");
    EXPECT_EQ(method->currentIndex(), 0);
    get<QRadioButton>(*w, "typval_0")->setChecked(true);
    EXPECT_EQ(method->currentIndex(), 1);  // the method last chosen for a dwelling
}

TEST(HotWaterWindow, ProbableFlowAndDesignPowerChain)
{
    Fixture f;
    f.project.ProjectHotWaterUse.YtaPerlagenh = 25;  // 600 m² give 24 apartments
    f.project.ProjectHotWaterUse.racp = 4.18f;
    auto w = f.open();
    get<QRadioButton>(*w, "typval_0")->setChecked(true);
    auto* method = get<QComboBox>(*w, "DimMetod");
    method->setCurrentIndex(2);  // qm 0.08, Qm 0.25
    // Typed after the method is chosen, since choosing a method writes its preset of 0.25 into
    // this box and would overwrite the 0.2.
    get<QLineEdit>(*w, "Qm")->setText(kr7::testing::InLocale("0.2"));
    // Ticks the boxes that make a value automatic, so that the whole chain is computed and the
    // results appear in the labels. A box already ticked is left alone, as another click would
    // turn it back to a typed value.
    for (const char* n : {"AreaC", "LagenhC", "NormflperC", "Normflc", "sannoflc", "QtvvPowc"}) {
        auto* c = get<QCheckBox>(*w, n);
        if (!c->isChecked())
            c->click();
    }
    get<QPushButton>(*w, "ok_p")->click();
    EXPECT_EQ(get<QLabel>(*w, "LagenhL")->text(), "24");
    EXPECT_EQ(get<QLabel>(*w, "NormflL")->text(), "4.8");
    EXPECT_EQ(get<QLabel>(*w, "sannoflL")->text(), "0.384");
    EXPECT_EQ(get<QLabel>(*w, "QtvvPowL")->text(), "133.76");
    // The switch to the whole building changes unit and number together: W/m² becomes kW, so the
    // 133.76 turns into 80.26 while the flow behind it is the same.
    get<QRadioButton>(*w, "sorv_1")->click();
    EXPECT_EQ(get<QLabel>(*w, "QtvvPowL")->text(), "80.26");
    EXPECT_EQ(get<QLabel>(*w, "sort_2")->text(), "kW");
}

// The same 24 apartments on a small and a large floor: the power per m² follows the floor, the power of
// the building does not; OK stores a typed whole-building power and energy per m² of floor.
TEST(HotWaterWindow, PowerAndEnergyPerSquareMetreFollowTheFloorArea)
{
    // Both cases keep area / areaPerFlat at 24, so the flow and the building's power are equal and
    // only the division by the floor differs: 80256 / 600 = 133.76 and 80256 / 2400 = 33.44 W/m².
    // The typed figures divide likewise: 12 kW gives 20 or 5 W/m², 18 MWh gives 30 or 7.5 kWh/m².
    struct Case { float area, areaPerFlat; const char* perM2; float typedEff, typedEne; };
    // 0.384 l/s × 50 K × 4.18 = 80.26 kW; 12 kW and 18 MWh a year for the whole building.
    const Case cases[] = {{600, 25, "133.76", 20.0f, 30.0f}, {2400, 100, "33.44", 5.0f, 7.5f}};
    for (const Case& c : cases) {
        Fixture f;
        f.env.Kr_Totalyta = c.area;
        f.project.ProjectHotWaterUse.YtaPerlagenh = c.areaPerFlat;
        f.project.ProjectHotWaterUse.racp = 4.18f;
        auto w = f.open();
        get<QRadioButton>(*w, "typval_0")->setChecked(true);
        get<QComboBox>(*w, "DimMetod")->setCurrentIndex(2);
        get<QLineEdit>(*w, "Qm")->setText(kr7::testing::InLocale("0.2"));
        for (const char* n : {"AreaC", "LagenhC", "NormflperC", "Normflc", "sannoflc", "QtvvPowc"}) {
            auto* box = get<QCheckBox>(*w, n);
            if (!box->isChecked())
                box->click();
        }
        get<QPushButton>(*w, "ok_p")->click();
        EXPECT_EQ(get<QLabel>(*w, "LagenhL")->text(), "24") << c.area;
        EXPECT_EQ(get<QLabel>(*w, "QtvvPowL")->text(), c.perM2) << c.area;
        get<QRadioButton>(*w, "sorv_1")->click();
        EXPECT_EQ(get<QLabel>(*w, "QtvvPowL")->text(), "80.26") << c.area;
        // Unticked so that OK stores what is typed below. The unit was switched to the whole
        // building before this, so 12 and 18 are read as kW and MWh a year.
        for (const char* n : {"QtvvPowc", "Tvvenergic"}) {
            auto* box = get<QCheckBox>(*w, n);
            if (box->isChecked())
                box->click();
        }
        get<QLineEdit>(*w, "QtvvPowT")->setText("12");
        get<QLineEdit>(*w, "TvvenergiT")->setText("18");
        get<QPushButton>(*w, "OK_1")->click();
        const QVV_Class& u = f.project.ProjectHotWaterUse;
        EXPECT_NEAR(u.Eff(0), c.typedEff, 1e-4) << c.area;
        EXPECT_NEAR(u.Ene(0), c.typedEne, 1e-4) << c.area;
        // The two parts of the day together have to give the yearly energy, also when that figure
        // was converted from a whole-building total.
        EXPECT_NEAR(u.Ene(1) + u.Ene(2), c.typedEne, 1e-4) << c.area;
    }
}

// The calculator's first row is a count, of apartments or of tapping points, whatever the building type.
TEST(HotWaterWindow, TheCalculatorCountsInPiecesForEveryBuildingType)
{
    Fixture f;
    f.texts.set(3640, QStringLiteral("st"));
    auto w = f.open();
    for (const char* type : {"typval_0", "typval_1", "typval_2"}) {
        get<QRadioButton>(*w, type)->setChecked(true);
        EXPECT_EQ(get<QLabel>(*w, "HelpTTS_0")->text(), "st") << type;
    }
}

// Traces the calculator from a count of 10: 10 × 100 = 1000 of water, 45 % of it hot = 450, then
// 450 × 4.18 × 50 / 3600 = 26.125 for the building, and 26.125 × 1000 / 600 m² = 43.54 per m². Its
// OK copies the last figure into the yearly energy box.
TEST(HotWaterWindow, CalculatorChain)
{
    Fixture f;
    f.project.ProjectHotWaterUse.racp = 4.18f;
    auto w = f.open();
    get<QPushButton>(*w, "Wizard")->click();
    get<QLineEdit>(*w, "HelpTT_0")->setText("10");
    EXPECT_EQ(get<QLineEdit>(*w, "HelpTT_2")->text(), "1000.0");
    EXPECT_EQ(get<QLineEdit>(*w, "HelpTT_4")->text(), "450.0");
    EXPECT_EQ(get<QLineEdit>(*w, "HelpTT_5")->text(), "26.1");
    EXPECT_EQ(get<QLineEdit>(*w, "HelpTT_6")->text(), "43.5");
    get<QPushButton>(*w, "EHelpOk")->click();
    EXPECT_EQ(get<QLineEdit>(*w, "TvvenergiT")->text(), "43.5");
    get<QLineEdit>(*w, "HelpTT_1")->setText(kr7::testing::InLocale("95.5"));
    get<QPushButton>(*w, "OK_0")->click();
    // One field carries two of the calculator's inputs: the water per apartment as a whole number
    // and the hot share as the fraction. The typed 95.5 is rounded to 96, and 96 + 0.45 gives
    // 96.45.
    EXPECT_NEAR(f.project.ProjectHotWaterUse.SecV3, 96.45f, 1e-4);
}

// The calculator checks its inputs when its own OK is pressed. A refused share gives one message
// with the field's name and limits, puts the last good text back, leaves the panel open and
// doesn't touch the yearly energy.
TEST(HotWaterWindow, ARefusedCalculatorInputBringsBackItsLastText)
{
    Fixture f;
    f.texts.set(9802, QStringLiteral("Fältet \"%1\" ska ha ett tal från %2 till %3."));
    f.texts.set(3636, QStringLiteral("Procent varmvatten"));
    auto w = f.open();
    get<QPushButton>(*w, "Wizard")->click();
    auto* share = get<QLineEdit>(*w, "HelpTT_3");
    EXPECT_EQ(share->text(), "45.0");
    const QString energy = get<QLineEdit>(*w, "TvvenergiT")->text();
    // One text above the range, one below it and one that is no number; all three have to end in
    // the same message.
    for (const char* typed : {"150", "-1", "x"}) {
        f.prompt.clear();
        share->setText(QString::fromUtf8(typed));
        get<QPushButton>(*w, "EHelpOk")->click();
        EXPECT_EQ(f.prompt.messages(), QStringList{QStringLiteral("Fältet \"Procent varmvatten\" ska ha ett tal från 0 till 100.")})
            << typed;
        EXPECT_EQ(share->text(), "45.0") << typed;
        EXPECT_FALSE(get<QWidget>(*w, "WizardVV")->isHidden()) << typed;
        EXPECT_EQ(get<QLineEdit>(*w, "TvvenergiT")->text(), energy) << typed;
    }
    // A derived box holding no number ("-" without an area) does not stop the calculator's OK.
    get<QLineEdit>(*w, "HelpTT_0")->setText("10");
    // Written after the count, because a change of the count recomputes the derived boxes and
    // would replace the "-".
    get<QLineEdit>(*w, "HelpTT_6")->setText("-");
    f.prompt.clear();
    get<QPushButton>(*w, "EHelpOk")->click();
    EXPECT_TRUE(f.prompt.messages().isEmpty());
    EXPECT_TRUE(get<QWidget>(*w, "WizardVV")->isHidden());
}

// On 100 m² a value in W/m² is one tenth of that number in kW. The switch converts the text shown,
// with its two decimals: 1.23 W/m² is 0.123 kW and shows as 0.12, and the way back gives 1.20, not
// 1.23.
TEST(HotWaterWindow, UnitSwitchConvertsTypedValues)
{
    Fixture f;
    f.env.Kr_Totalyta = 100;
    auto w = f.open();
    auto* pc = get<QCheckBox>(*w, "QtvvPowc");
    if (pc->isChecked())
        pc->click();
    get<QLineEdit>(*w, "QtvvPowT")->setText(kr7::testing::InLocale("1.23"));
    get<QRadioButton>(*w, "sorv_1")->click();
    EXPECT_EQ(get<QLineEdit>(*w, "QtvvPowT")->text(), "0.12");
    get<QRadioButton>(*w, "sorv_0")->click();
    EXPECT_EQ(get<QLineEdit>(*w, "QtvvPowT")->text(), "1.20");
    get<QRadioButton>(*w, "sorv_0")->click();  // already per m²: nothing changes
    EXPECT_EQ(get<QLineEdit>(*w, "QtvvPowT")->text(), "1.20");
}

// OK turns whole-building figures into figures per m² before storing them: 12 kW / 600 m² = 20
// W/m² and 18 MWh / 600 m² = 30 kWh/m². A successful OK calls the calculation twice but stamps the
// project change once.
TEST(HotWaterWindow, OkStoresPerSquareMetreAndRecalculatesTwice)
{
    Fixture f;
    f.project.ProjectHotWater.Menu = 1;
    auto w = f.open();
    get<QRadioButton>(*w, "sorv_1")->click();
    for (const char* n : {"QtvvPowc", "Tvvenergic"}) {
        auto* c = get<QCheckBox>(*w, n);
        if (c->isChecked())
            c->click();
    }
    get<QLineEdit>(*w, "QtvvPowT")->setText("12");
    get<QLineEdit>(*w, "TvvenergiT")->setText("18");
    get<QLineEdit>(*w, "HeatBalance")->setText("25");
    get<QLineEdit>(*w, "ford_0")->setText("60");
    // The two shares are kept at a sum of 100, so typing 60 in one writes 40.00 in the other and
    // clears the tick for the even split.
    EXPECT_EQ(get<QLineEdit>(*w, "ford_1")->text(), "40.00");
    EXPECT_FALSE(get<QCheckBox>(*w, "Same")->isChecked());
    get<QPushButton>(*w, "OK_1")->click();
    const QVV_Class& u = f.project.ProjectHotWaterUse;
    EXPECT_NEAR(u.Eff(0), 20, 1e-4);
    EXPECT_NEAR(u.Ene(0), 30, 1e-4);
    // The stored energies keep the proportions of the even split, 30 × 10/24 = 12.5 and 30 × 14/24
    // = 17.5. The typed 60 is stored on its own in ford.
    EXPECT_NEAR(u.Ene(1), 12.5, 1e-4);
    EXPECT_NEAR(u.Ene(2), 17.5, 1e-4);
    EXPECT_EQ(u.ford, 60.0f);
    EXPECT_EQ(f.project.ProjectHotWater.Menu, 0);
    EXPECT_EQ(f.project.ProjectHotWater.HeatBalance, 25.0f);
    // The system model takes the standard 60 °C whatever the window's 55 °C; the use profile keeps 55.
    EXPECT_EQ(f.project.ProjectHotWater.HotWatertemp, 60.0f);
    EXPECT_EQ(u.TempVarmvatten, 55.0f);
    EXPECT_EQ(f.calculations, 2);
    EXPECT_EQ(f.stamps, 1);
    EXPECT_EQ(f.cause, "Varmvatten");
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// The detail panel's temperatures are any temperature and its area per apartment, flows and factors any
// value that is not negative: OK stores them as typed.
TEST(HotWaterWindow, AnyPossibleParameterIsStoredAsTyped)
{
    Fixture f;
    auto w = f.open();
    get<QLineEdit>(*w, "TempVarmvatten")->setText(testing::TypedNumber(110));
    get<QLineEdit>(*w, "TempKallvatten")->setText(testing::TypedNumber(-2));
    get<QLineEdit>(*w, "YtaPerlagenh")->setText(testing::TypedNumber(2e6));
    get<QLineEdit>(*w, "Qm")->setText(testing::TypedNumber(2000));
    get<QPushButton>(*w, "OK_1")->click();
    EXPECT_TRUE(f.prompt.messages().isEmpty()) << f.prompt.messages().join(u'|').toStdString();
    const QVV_Class& u = f.project.ProjectHotWaterUse;
    EXPECT_EQ(u.TempVarmvatten, 110.0f);
    EXPECT_EQ(u.TempKallvatten, -2.0f);
    EXPECT_EQ(u.YtaPerlagenh, 2e6f);
    EXPECT_EQ(u.Qm, 2000.0f);
}

// With no floor area a whole-building figure can't be divided into a value per m², so OK shows the
// message, stores nothing and runs no calculation. Cancel afterwards closes the window with the
// typed 77 still not in the project.
TEST(HotWaterWindow, CancelAndZeroAreaLeaveTheModel)
{
    Fixture f;
    f.env.Kr_Totalyta = 0;
    // Here −1 means the whole building, while another test uses 1 for the same choice, so code
    // that reads this field has to test for zero and not for one particular value.
    f.project.ProjectHotWaterUse.sorv = -1;  // whole-building figures: no floor to share them over
    auto w = f.open();
    get<QLineEdit>(*w, "HeatBalance")->setText("77");
    get<QPushButton>(*w, "OK_0")->click();
    EXPECT_EQ(f.project.ProjectHotWater.HeatBalance, 0.0f);
    EXPECT_EQ(f.calculations, 0);
    EXPECT_TRUE(f.prompt.showed("area är noll"));
    get<QPushButton>(*w, "cancel")->click();
    EXPECT_EQ(f.project.ProjectHotWater.HeatBalance, 0.0f);
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

TEST(HotWaterWindow, WholeBuildingUnitsAndTheRightClickPanel)
{
    Fixture f;
    f.project.ProjectHotWaterUse.sorv = 1;
    // Marks the power as typed, so that its value stands in the edit box and not in the label for
    // automatic values.
    f.project.ProjectHotWaterUse.QtvvPowc = 0;
    auto w = f.open();
    EXPECT_EQ(get<QLineEdit>(*w, "QtvvPowT")->text(), "77.40");  // 129 W/m² on 600 m²
    EXPECT_EQ(get<QLineEdit>(*w, "TvvenergiT")->text(), "3.00");  // 5 kWh/m² on 600 m²
    EXPECT_EQ(get<QLabel>(*w, "Cap_14")->text(), "MWh/år");
    EXPECT_EQ(get<QLabel>(*w, "sort_2")->text(), "kW");
    auto* panel = get<QWidget>(*w, "RithButton");
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the panel can be checked at once. The left
    // button comes first to show that a press alone doesn't open it.
    QApplication::sendEvent(w.get(), &left);
    EXPECT_TRUE(panel->isHidden());
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &right);
    EXPECT_FALSE(panel->isHidden());
    get<QPushButton>(*w, "GoOn")->click();
    EXPECT_TRUE(panel->isHidden());
    // A right click on a caption inside the scrolling page reaches the window as well, at the point
    // clicked.
    w->show();
    auto* caption = get<QLabel>(*w, "Label7");
    QMouseEvent onCaption(QEvent::MouseButtonPress, QPointF(2, 2), caption->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &onCaption);
    EXPECT_FALSE(panel->isHidden());
}

// Typing 30 clears the tick, since the shares are no longer even. Ticking it again overwrites both
// boxes with 100 × 10/24 = 41.67 and 100 × 14/24 = 58.33.
TEST(HotWaterWindow, EvenSplitBox)
{
    Fixture f;
    auto w = f.open();
    get<QLineEdit>(*w, "ford_0")->setText("30");
    auto* same = get<QCheckBox>(*w, "Same");
    EXPECT_FALSE(same->isChecked());
    same->click();
    EXPECT_EQ(get<QLineEdit>(*w, "ford_0")->text(), "41.67");
    EXPECT_EQ(get<QLineEdit>(*w, "ford_1")->text(), "58.33");
    EXPECT_TRUE(same->isChecked());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Uses the shipped Swedish texts to check that the message holds the caption of the refused box.
// One window serves all the cases, which works because a refusal puts the box back; a bad text
// left behind would stop the OK of the next case.
TEST(HotWaterWindow, ARefusedBoxNamesItselfAndStoresNothing)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    f.env.Kr_Totalyta = 1000;
    f.project.ProjectHotWater.HeatBalance = 20;
    int calculations = 0;
    HotWaterWindowHooks hooks;
    hooks.calculate = [&calculations] { ++calculations; };
    HotWater w(f.project.view(), f.env, swedish.texts(), f.prompt, hooks, swedish.texts().Strings(735));
    // With the automatic energy switched off, the typed energy box is in use and OK has to check
    // it.
    w.findChild<QCheckBox*>(QStringLiteral("Tvvenergic"))->setChecked(false);
    // A copy taken before any typing. The loop compares against it, so a value stored before a
    // later box was refused would show up.
    const QVV_Class before = f.project.ProjectHotWaterUse;
    // Pairs a box with a bad text and with the number of the caption expected in the message. The
    // texts cover what isn't a number, a percentage just above 100, and −1e308, which a double can
    // hold but a float can't; the last is refused even for a temperature, which may be negative.
    struct Case { const char* box; const char* text; int name; };
    // The detail panel's parameters are checked like the boxes of the window itself.
    for (const Case& c : {Case{"TvvenergiT", "-1e308", 2791}, Case{"HeatBalance", "abc", 8785}, Case{"HeatBalance", "101", 8785},
                          Case{"YtaPerlagenh", "sextio", 2783}, Case{"racp", "-1e308", 2777}, Case{"Fi", "1,2,3", 2776},
                          Case{"TempKallvatten", "-1e308", 2784}}) {
        f.prompt.clear();
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
        box->setText(QString::fromLatin1(c.text));
        w.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
        ASSERT_EQ(f.prompt.messages().size(), 1) << c.box;
        EXPECT_TRUE(f.prompt.messages().front().contains(swedish.texts().Strings(c.name))) << f.prompt.messages().front().toStdString();
        EXPECT_NE(box->text(), QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(f.project.ProjectHotWater.HeatBalance, 20.0f);
        EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.Ene(0), before.Ene(0));
        EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.YtaPerlagenh, before.YtaPerlagenh);
        EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.racp, before.racp);
        EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.Fi, before.Fi);
        EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.TempKallvatten, before.TempKallvatten);
        EXPECT_EQ(calculations, 0);
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
}

// Every number box of the window, typed with what is no Single: one message naming the box, the box
// back at the project's value, nothing stored, no calculation.
TEST(HotWaterWindow, NoNumberBoxTakesAnInfinityOrANonNumber)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    f.env.Kr_Totalyta = 1000;
    f.project.ProjectHotWater.HeatBalance = 20;
    int calculations = 0;
    HotWaterWindowHooks hooks;
    hooks.calculate = [&calculations] { ++calculations; };
    HotWater w(f.project.view(), f.env, swedish.texts(), f.prompt, hooks, swedish.texts().Strings(735));
    // Switches the automatic values off, so that the typed boxes listed below are the ones in use.
    // A name without a tick box in the window is passed over.
    for (const char* c : {"Tvvenergic", "QtvvPowc", "LagenhC", "NormflperC", "Normflc", "sannoflc", "Utnytjc_0"})
        if (auto* box = w.findChild<QCheckBox*>(QString::fromLatin1(c)))
            box->setChecked(false);
    const QVV_Class before = f.project.ProjectHotWaterUse;
    const char* boxes[] = {"HeatBalance", "TvvenergiT", "QtvvPowT", "LagenhT", "NormflperT", "NormflT", "sannoflT", "Utnytj_0", "ford_0", "TempKallvatten",
                           "TempVarmvatten", "YtaPerlagenh", "gm", "Qm", "Fi", "a", "racp"};
    for (const char* name : boxes) {
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        // Four ways to miss a finite float: 1e40 fits a double but exceeds the float limit of
        // about 3.4e38, 1e400 exceeds a double as well, NaN names a value that is no number, and x
        // can't be read at all.
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            f.prompt.clear();
            // Read again in each round, so the comparison also fails if an earlier refusal left
            // this box altered.
            const QString shown = box->text();
            box->setText(QString::fromLatin1(typed));
            w.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
            ASSERT_EQ(f.prompt.messages().size(), 1) << name << " " << typed;
            EXPECT_FALSE(f.prompt.messages().front().contains(swedish.texts().Strings(4561))) << name;
            EXPECT_EQ(box->text(), shown) << name << " " << typed;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWater.HeatBalance, 20.0f) << name;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.Ene(0), before.Ene(0)) << name;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.Eff(0), before.Eff(0)) << name;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.ford, before.ford) << name;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.racp, before.racp) << name;
            EXPECT_EQ(calculations, 0) << name;
            EXPECT_NE(w.result(), QDialog::Accepted) << name;
        }
    }
    // A temperature the user changed and left is what a refused text brings back, not the stored one.
    auto* cold = w.findChild<QLineEdit*>(QStringLiteral("TempKallvatten"));
    cold->setText(QStringLiteral("10"));
    // setText doesn't emit editingFinished, so the signal is sent by hand to stand for the user
    // leaving the box. That makes 10 the text to return to, although the project still holds the
    // old temperature.
    emit cold->editingFinished();
    cold->setText(QStringLiteral("1e40"));
    f.prompt.clear();
    w.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
    EXPECT_EQ(f.prompt.messages().size(), 1);
    EXPECT_EQ(cold->text(), QStringLiteral("10"));
    EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.TempKallvatten, before.TempKallvatten);
}

// A box OK refuses takes the focus, its text selected, so that the user mends it where the message said.
TEST(HotWaterWindow, TheBoxOkRefusesTakesTheFocus)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    f.env.Kr_Totalyta = 1000;
    HotWater w(f.project.view(), f.env, swedish.texts(), f.prompt, {}, swedish.texts().Strings(735));
    for (const char* name : {"HeatBalance", "ford_0"}) {
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        // Puts the focus elsewhere first, so that finding it on the box proves OK moved it there.
        // focusWidget also answers for a window that isn't shown or active.
        w.findChild<QPushButton*>(QStringLiteral("cancel"))->setFocus();
        box->setText(QStringLiteral("x"));
        f.prompt.clear();
        w.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
        ASSERT_EQ(f.prompt.messages().size(), 1) << name;
        EXPECT_EQ(w.focusWidget(), box) << name;
        EXPECT_EQ(box->selectedText(), box->text()) << name;
    }
}

// The night share and a typed building area are number boxes like the others: a text that is no finite
// number is refused at OK with a message naming the box, which shows its value again.
TEST(HotWaterWindow, TheNightShareAndATypedAreaRefuseWhatIsNoNumber)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    struct Case { const char* box; int name; };
    for (const Case& c : {Case{"ford_1", 480}, Case{"AreaT", 975}})
        for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
            // A new project and window for each pair of box and text, so no case depends on how
            // the one before it ended.
            Fixture f;
            f.env.Kr_Totalyta = 600;
            f.project.ProjectHotWaterUse.ford = 40;
            HotWater w(f.project.view(), f.env, swedish.texts(), f.prompt, HotWaterWindowHooks{}, swedish.texts().Strings(735));
            // The area is typed in a box that is in view while the automatic area is off.
            // isVisibleTo checks this without showing the window, as it asks whether the box would
            // be visible if the window were.
            w.findChild<QCheckBox*>(QStringLiteral("AreaC"))->setChecked(false);
            auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_TRUE(box->isVisibleTo(&w)) << c.box;
            const QString before = box->text();
            box->setText(QString::fromLatin1(text));
            w.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
            ASSERT_EQ(f.prompt.messages().size(), 1) << c.box << " " << text;
            EXPECT_TRUE(f.prompt.messages().front().contains(swedish.texts().Strings(c.name))) << f.prompt.messages().front().toStdString();
            EXPECT_EQ(box->text(), before) << c.box << " " << text;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.ford, 40.0f);
            EXPECT_NE(w.result(), QDialog::Accepted);
        }
}

// The window's captions in the shipped Swedish file are its own, word for word.
// The window is titled by its own text number, which the translation applies last.
TEST(HotWaterWindowLanguage, TheTitleIsTheWindowsOwnText)
{
    Fixture f;
    f.texts.set(818, QStringLiteral("Varmvattenmeny"));
    f.texts.set(2775, QStringLiteral("Tappvarmvatten"));
    EXPECT_EQ(f.open()->windowTitle(), QStringLiteral("Tappvarmvatten"));
}

TEST(HotWaterWindowLanguage, TheSwedishCaptionsAreTheWindowsOwn)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    // Fixes the building type before the window is built, since the caption Cap_11 depends on it:
    // it speaks of apartments for type 0 and changes when typval_1 is clicked. The strings have to
    // match the language file letter for letter, its spelling included.
    f.project.ProjectHotWaterUse.QVV_Type = 0;
    HotWater w(f.project.view(), f.env, swedish.texts(), f.prompt, HotWaterWindowHooks{}, swedish.texts().Strings(735));
    EXPECT_EQ(get<QLabel>(w, "Label1_4")->text(), QString::fromUtf8("densitet och spec. värmekapacitet"));
    EXPECT_EQ(get<QLabel>(w, "Cap_11")->text(), QString::fromUtf8("Normflöde per lägnehet"));
    get<QRadioButton>(w, "typval_1")->click();
    EXPECT_EQ(get<QLabel>(w, "Cap_11")->text(), QString::fromUtf8("Normflöde/tp.st."));
}

// Runs the window in both languages, because caption lengths differ and can change the height. It
// checks that no text is left unbound to the language file and that the window fits a low screen.
TEST(HotWaterWindowLanguage, ShowsOneLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Fixture f;
        HotWater w(f.project.view(), f.env, language.texts(), f.prompt, HotWaterWindowHooks{}, language.texts().Strings(735));
        // The window has to be shown before it is measured: the layout, the scroll bar's range and
        // the button positions are settled then.
        w.show();
        testing::SaveScreenshot(w, QStringLiteral("hot_water_simple_") + QString::fromLatin1(file).left(2));
        const QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.minimumSizeHint().height(), 700) << file;
        // On a 1366 × 768 screen OK and Cancel are in view without scrolling.
        EXPECT_LE(w.height(), 730) << file;
        // Nothing of the window is hidden behind a scroll bar at that height.
        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << file << ": " << scroll->widget()->minimumSizeHint().height()
                                                             << " in " << scroll->viewport()->height();
        for (const char* name : {"OK_0", "cancel"}) {
            auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(b, nullptr) << name;
            // The buttons have to lie outside the scrolling page, so they stay in view even if the
            // content grows and starts to scroll. The next check maps their rectangle to the
            // window and asks that all of it lies inside.
            EXPECT_FALSE(w.findChild<QScrollArea*>(QStringLiteral("ContentScroll"))->isAncestorOf(b)) << name;
            EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << name << " " << file;
        }
    }
}

}  // namespace
}  // namespace kr7
