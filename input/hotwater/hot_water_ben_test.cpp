/*
 * Drives the normalised hot-water window through its widgets, found by object name, and checks
 * what the boxes show and what OK stores in the project. A fixture holds the project data,
 * environment, texts and a prompt that records messages. A test changes the fixture, opens the
 * window, edits boxes and then reads the derived boxes, the project or the messages. The order
 * matters, because the window reads the profile when it opens. The expected figures rest on the
 * fixture's round values: 1000 m² of building, 100 m² per apartment, 0.2 l/s per apartment and
 * water heated from 5 to 55 °C.
 */
#include "input/hotwater/hot_water_ben.h"
#include "core/testing/locale_numbers.h"
#include "input/hotwater/hot_water_picture.h"

#include "model/hotwater/hot_water_project.h"
#include "model/project/input_ranges.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/test_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <QScrollArea>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window is given the environment, texts and prompt by reference and the hook holds the
// fixture's address, so the fixture is declared before the window in each test and is destroyed
// after it.
struct Fixture {
    HotWaterProjectData project;
    HotWaterEnvironment env;
    // A text number that is not in the map comes out as the number in angle brackets, such as
    // <2818>. A test therefore sets only the texts whose wording it compares.
    testing::MapTexts texts{{3821, "Januari"}, {3828, "Augusti"}, {6886, "Med värdet %1 MWh för %2 månad blir förbrukningen för ett år %3 MWh"}};
    testing::ScriptedPrompt prompt;
    // Counts the calls of the calculate hook: 0 after a refused OK, 2 after one accepted OK.
    int calculations = 0;

    // Builds a project in which nothing is typed: the C locale fixes the decimal point in the
    // shown figures, and the heating of 50 K is the same in summer and winter, so that energies
    // can be checked by hand.
    Fixture()
    {
        env.locale = QLocale::c();
        env.Kr_Totalyta = 1000;
        // Comes first, so that the values below are laid on top of a new project's defaults.
        project.SetNewProjectUse();
        QVV_Class& u = project.ProjectHotWaterUse;
        u.TempVarmvatten = 55;
        u.TempKallvatten_s = 5;
        u.TempKallvatten_v = 5;
        u.YtaPerlagenh = 100;
        // For these flags 0 means that the quantity is typed and 1 that it is derived. With all of
        // them at 1 no input kind is in force, and Power_DataType opens at -1.
        u.AreaC = u.Lägenhc = u.NormflperC = u.Normflc = u.sannoflc = u.QtvvPowc = 1;
        u.Normflper = 0.2f;
    }
    std::unique_ptr<HotWater_BEN> open()
    {
        HotWaterWindowHooks hooks;
        hooks.calculate = [this] { ++calculations; };
        return std::make_unique<HotWater_BEN>(project.view(), env, texts, prompt, hooks);
    }
};

// Looks through all descendants for both the type and the object name. Renaming a widget in the
// window, or changing its class, therefore fails here with the name in the message.
template <typename T>
T* get(QWidget& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Follows the chain from the area: 1000 m² / 100 m² gives 10 apartments, and these give 2 l/s of
// norm flow.
TEST(NormalisedHotWaterWindow, NewProjectDerivesTheWholeChain)
{
    Fixture f;
    auto w = f.open();
    EXPECT_EQ(get<QComboBox>(*w, "Power_DataType")->currentIndex(), -1);
    EXPECT_EQ(get<QLineEdit>(*w, "HotWater_BuildingArea")->text(), "1000");
    EXPECT_EQ(get<QLineEdit>(*w, "NrOfUnits")->text(), "10");
    EXPECT_EQ(get<QLineEdit>(*w, "Flow_Norm")->text(), "2");  // 10 × 0.2 l/s
    // A derived box is locked, while a factor of the chain, such as the flow per apartment, stays
    // open for typing.
    EXPECT_FALSE(get<QLineEdit>(*w, "NrOfUnits")->isEnabled());
    EXPECT_TRUE(get<QLineEdit>(*w, "Flow_Norm_Per_Units")->isEnabled());
    // Only the bounds are checked, since the fixture leaves gm, Fi and a at their defaults: the
    // probable flow lies between zero and the whole norm flow of 2 l/s. The next test works out an
    // exact figure.
    const double q = get<QLineEdit>(*w, "Flow_Expected")->text().toDouble();
    EXPECT_GE(q, 0);
    EXPECT_LE(q, 2);
}

// A profile with one typed quantity opens with that quantity as the input, holding the profile's value,
// and the chain derives the rest from it: a typed norm flow of 2 l/s gives its probable flow and design
// power, not a typed probable flow or power of 0.
TEST(NormalisedHotWaterWindow, OpensWithTheQuantityTheProfileHoldsTyped)
{
    struct Case { const char* flag; int kind; const char* box; const char* shown; };
    // The first row expects 0 and not 1000 / 100 = 10: a typed count is taken from the profile,
    // which holds none here, and is not worked out from the area.
    const Case cases[] = {
        {"Lägenhc", 1, "NrOfUnits", "0"},
        {"Normflc", 2, "Flow_Norm", "2"},
        {"sannoflc", 3, "Flow_Expected", "0.5"},
        {"QtvvPowc total", 4, "Power_Building", "30"},
        {"QtvvPowc specific", 5, "Power_Spec", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        Fixture f;
        QVV_Class& u = f.project.ProjectHotWaterUse;
        u.gm = 0.2f;
        u.Fi = 0.015f;
        u.a = 3.1f;
        u.Normfl = 2;
        u.sannofl = 0.5f;
        u.PowerTot = 30;
        u.POwer = 12;
        const std::string flag = c.flag;
        if (flag == "Lägenhc")
            u.Lägenhc = 0;
        else if (flag == "Normflc")
            u.Normflc = 0;
        else if (flag == "sannoflc")
            u.sannoflc = 0;
        else {
            // Both power kinds share the flag QtvvPowc, and QtvvPowTotc tells them apart: 1 for
            // the building's total power, 0 for the specific power.
            u.QtvvPowc = 0;
            u.QtvvPowTotc = flag == "QtvvPowc total" ? 1 : 0;
        }
        auto w = f.open();
        EXPECT_EQ(get<QComboBox>(*w, "Power_DataType")->currentIndex(), c.kind);
        auto* typed = get<QLineEdit>(*w, c.box);
        EXPECT_TRUE(typed->isEnabled());
        EXPECT_EQ(typed->text(), QString::fromUtf8(c.shown));
        if (c.kind == 2 || c.kind == 3) {
            // qm 0.2 l/s, Fi 0.015, a 3.1 on 2 l/s of norm flow: 0.2 + 0.027 + 3.1 × √0.003 × √1.8 = 0.455,
            // shown as 0.5 l/s; heated by 50 K at ρ·cp 4.18: 104.5 kW, as for the typed 0.5 l/s.
            EXPECT_EQ(get<QLineEdit>(*w, "Flow_Expected")->text(), "0.5");
            // The power follows from the flow as shown, 0.5 l/s, and not from the unrounded 0.455
            // l/s, which would give about 95 kW and miss the tolerance by far.
            EXPECT_NEAR(get<QLineEdit>(*w, "Power_Building")->text().toDouble(), 0.5 * 50 * 4.18, 1e-3);
        }
    }
}

TEST(NormalisedHotWaterWindow, EnergyKinds)
{
    Fixture f;
    auto w = f.open();
    auto* kind = get<QComboBox>(*w, "Energy_DataType");
    kind->setCurrentIndex(0);
    // 100 m³ heated by 50 K takes 100 × 4.18 × 50 / 3600 = 5.806 MWh, shown as 5.81. Over 1000 m²
    // that is 5.8 kWh/m².
    get<QLineEdit>(*w, "Volym")->setText("100");
    EXPECT_EQ(get<QLineEdit>(*w, "Energy_Building")->text(), "5.81");
    EXPECT_EQ(get<QLineEdit>(*w, "Energy_Spec")->text(), "5.8");
    get<QRadioButton>(*w, "typval_1")->setChecked(true);
    // The chain now runs the other way: 25 kWh/m² × 1000 m² = 25 MWh, and 25 / 0.05806 MWh per m³
    // gives a volume of 431 m³.
    kind->setCurrentIndex(3);
    EXPECT_EQ(get<QLineEdit>(*w, "BEN_Multiplikator")->text(), "25");
    EXPECT_EQ(get<QLineEdit>(*w, "Energy_Spec")->text(), "25");
    EXPECT_EQ(get<QLineEdit>(*w, "Energy_Building")->text(), "25");
    EXPECT_EQ(get<QLineEdit>(*w, "Volym")->text(), "431");
}

// The calculator's first row is a count, of apartments or of tapping points, whatever the building type.
TEST(NormalisedHotWaterWindow, TheCalculatorCountsInPiecesForEveryBuildingType)
{
    Fixture f;
    f.texts.set(3640, QStringLiteral("st"));
    auto w = f.open();
    for (const char* type : {"typval_0", "typval_1", "typval_2", "typval_3"}) {
        // Checking the button that is already checked emits no signal, so for the type in force at
        // opening this tests the caption as the window built it.
        get<QRadioButton>(*w, type)->setChecked(true);
        EXPECT_EQ(get<QLabel>(*w, "HelpTTS_0")->text(), "st") << type;
    }
}

TEST(NormalisedHotWaterWindow, MonthToYearAndSplits)
{
    Fixture f;
    auto w = f.open();
    get<QRadioButton>(*w, "DistSTAR_Option_0")->click();
    // No month is chosen here: the window stands on August by itself. With this distribution
    // August is a twelfth of the year, so 2 MWh becomes 2 × 12 = 24 MWh.
    get<QLineEdit>(*w, "Minput_textbox")->setText("2");
    EXPECT_EQ(get<QLabel>(*w, "Label19")->text(), "0");
    EXPECT_FLOAT_EQ(w->MonthToYearValue(), 24.0f);
    EXPECT_EQ(get<QLabel>(*w, "resultat")->text(), "Med värdet 2.00 MWh för Augusti månad blir förbrukningen för ett år 24.00 MWh");
    get<QComboBox>(*w, "Energy_DataType")->setCurrentIndex(0);
    get<QLineEdit>(*w, "Volym")->setText(kr7::testing::InLocale("172.117"));  // 10 MWh
    get<QCheckBox>(*w, "Same_WeekDistrub")->click();  // uneven week from here
    // 71.43 % is five days of seven. The volume holds 172.117 × 0.05806 = 9.992 MWh, of which this
    // share is 7.14 MWh, and the split of the day below divides that again: 60 % is 4.28 and 40 %
    // is 2.86.
    get<QLineEdit>(*w, "ford_2")->setText(kr7::testing::InLocale("71.43"));
    get<QLineEdit>(*w, "ford_0")->setText("60");
    // The two shares of the day add up to 100, so typing one rewrites the other, here as 100 − 60
    // with two decimals.
    EXPECT_EQ(get<QLineEdit>(*w, "ford_1")->text(), "40.00");
    EXPECT_EQ(get<QLabel>(*w, "Energi_4")->text(), "7.14");
    EXPECT_EQ(get<QLabel>(*w, "Energi_1")->text(), "4.28");
    EXPECT_EQ(get<QLabel>(*w, "Energi_2")->text(), "2.86");
}

TEST(NormalisedHotWaterWindow, BenLockAndOk)
{
    Fixture f;
    auto w = f.open();
    // Turning the normalised data on selects the year distribution and the energy kind as well as
    // locking the choice. Turning it off again has to release the buttons.
    get<QCheckBox>(*w, "UseBen")->click();
    EXPECT_TRUE(get<QRadioButton>(*w, "DistSTAR_Option_2")->isChecked());
    EXPECT_FALSE(get<QRadioButton>(*w, "DistSTAR_Option_0")->isEnabled());
    EXPECT_EQ(get<QComboBox>(*w, "Energy_DataType")->currentIndex(), 3);
    get<QCheckBox>(*w, "UseBen")->click();
    EXPECT_TRUE(get<QRadioButton>(*w, "DistSTAR_Option_0")->isEnabled());
    // The window opened at -1, but after the lock has been on and off the area stands as the
    // input.
    EXPECT_EQ(get<QComboBox>(*w, "Power_DataType")->currentIndex(), 0);
    get<QLineEdit>(*w, "TempKallvatten_s")->setText("15");
    EXPECT_EQ(f.project.ProjectHotWaterUse.Profile_Temp(7), QVV_Class().Profile_Temp(7));  // untouched before OK
    get<QLineEdit>(*w, "VVSLossis")->setText("3");
    get<QLineEdit>(*w, "HeatBalance")->setText("20");
    get<QLineEdit>(*w, "TempVarmvatten")->setText("58");
    get<QPushButton>(*w, "Ok_0")->click();
    EXPECT_EQ(f.project.ProjectHotWater.VVSLossis, 3.0f);
    EXPECT_EQ(f.project.ProjectHotWater.HeatBalance, 20.0f);
    EXPECT_EQ(f.project.ProjectHotWater.HotWatertemp, 60.0f);  // the standard, whatever the window's 58 °C
    EXPECT_NEAR(f.project.ProjectHotWaterUse.Ene(1), 5.0f * 5 / 12, 1e-5);
    // The window's cold-water temperatures serve its own figures only: the use profile's cold-water
    // curve stays as it was.
    EXPECT_EQ(f.project.ProjectHotWaterUse.Profile_Temp(7), QVV_Class().Profile_Temp(7));
    // One accepted OK runs the calculate hook twice.
    EXPECT_EQ(f.calculations, 2);
}

// The year distribution in force shows on opening: its picture drawn in colour (a red curve), the
// others in grey, as when the user chooses it.
TEST(NormalisedHotWaterWindow, OpensWithThePictureOfTheYearDistributionInForce)
{
    // Counts clearly red pixels. Grey has equal channels, so it can never have red above 200 with
    // green below 80, and a grey picture gives exactly 0. Blended edge pixels of a red curve may
    // fall outside the limits, which is why the coloured picture is only required to give more
    // than 0.
    auto redPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    for (const std::int16_t real : {std::int16_t(0), std::int16_t(-1)}) {
        SCOPED_TRACE(real);
        Fixture f;
        f.project.HotWaterYearDistributionReal = real;
        auto w = f.open();
        // The stored value works as a yes or no: -1, or any other value but 0, selects option 1,
        // and 0 selects option 2.
        const int inForce = real != 0 ? 1 : 2;
        EXPECT_TRUE(get<QRadioButton>(*w, QStringLiteral("DistSTAR_Option_%1").arg(inForce))->isChecked());
        // Covers the four pictures that have a radio button; the window's array of pictures has
        // room for five.
        for (int i = 0; i < 4; ++i) {
            const int red = redPixels(get<HotWaterPicture>(*w, QStringLiteral("DistSTAR_Pic_%1").arg(i))->image());
            if (i == inForce)
                EXPECT_GT(red, 0) << i;
            else
                EXPECT_EQ(red, 0) << i;
        }
    }
}

TEST(NormalisedHotWaterWindow, SizingMethodsFitTheBuildingType)
{
    Fixture f;
    // Differs from the 0.15 and 0.2 that the fixed methods show, so the test can tell whether the
    // profile's own value comes back after a fixed method has filled the box.
    f.project.ProjectHotWaterUse.gm = 0.3f;
    auto w = f.open();
    get<QRadioButton>(*w, "typval_0")->setChecked(true);
    auto* method = get<QComboBox>(*w, "DimMetod");
    // The refused choice does not stay in the list: the message appears and the selection moves on
    // to method 1, whose fixed parameters then fill the boxes.
    method->setCurrentIndex(0);  // not for dwellings
    EXPECT_TRUE(f.prompt.showed("<2818>"));
    EXPECT_EQ(method->currentIndex(), 1);
    EXPECT_EQ(get<QLineEdit>(*w, "gm")->text(), "0.15");
    EXPECT_EQ(get<QLineEdit>(*w, "Fi")->text(), "0.015");
    EXPECT_FALSE(get<QLineEdit>(*w, "gm")->isEnabled());
    // The method's fixed parameters are yellow, the area per apartment has the window's background.
    const QColor yellow(255, 255, 0);
    for (const char* name : {"gm", "Qm", "Fi", "a"})
        EXPECT_EQ(get<QLineEdit>(*w, name)->palette().color(QPalette::Base), yellow) << name;
    EXPECT_NE(get<QLineEdit>(*w, "YtaPerlagenh")->palette().color(QPalette::Base), yellow);
    // The fixed method only covered the profile's own parameters. They must survive it, or 0.3
    // could not return here.
    method->setCurrentIndex(5);  // own parameters, open for typing
    EXPECT_EQ(get<QLineEdit>(*w, "gm")->text(), "0.3");
    EXPECT_TRUE(get<QLineEdit>(*w, "gm")->isEnabled());
    EXPECT_NE(get<QLineEdit>(*w, "gm")->palette().color(QPalette::Base), yellow);
    get<QRadioButton>(*w, "typval_2")->setChecked(true);  // an office takes method 0
    EXPECT_EQ(method->currentIndex(), 0);
    EXPECT_FALSE(method->isEnabled());
    EXPECT_EQ(get<QLineEdit>(*w, "gm")->text(), "0.2");
    // The office's forced method 0 must not overwrite the choice made for dwellings, so 5 is
    // remembered across the change of type.
    get<QRadioButton>(*w, "typval_1")->setChecked(true);  // back to the dwellings' own choice
    EXPECT_EQ(method->currentIndex(), 5);
}

TEST(NormalisedHotWaterWindow, RightClickPanelSavesAndHelpButtonsShowTheirTexts)
{
    Fixture f;
    f.texts.set(3504, "Energi 1");
    f.texts.set(3505, "Energi 2");
    f.texts.set(3506, "Energi 3");
    auto w = f.open();
    get<QPushButton>(*w, "hlp_1")->click();
    EXPECT_TRUE(f.prompt.showed("Energi 1\nEnergi 2\nEnergi 3"));
    auto* panel = get<QWidget>(*w, "RithButton");
    // isHidden is asked instead of isVisible because the window is never shown in this test. A
    // child of an unshown window is not visible whatever its own state, so isVisible could not
    // tell an open panel from a closed one.
    EXPECT_TRUE(panel->isHidden());
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the panel can be checked on the next line.
    QApplication::sendEvent(w.get(), &right);
    EXPECT_FALSE(panel->isHidden());
    get<QLineEdit>(*w, "HeatBalance")->setText("30");
    // The panel's own OK stores the values, recalculates and closes the window just as the main OK
    // does.
    get<QPushButton>(*w, "ok_2")->click();
    EXPECT_EQ(f.project.ProjectHotWater.HeatBalance, 30.0f);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(f.calculations, 2);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(NormalisedHotWaterWindow, ARefusedTemperatureNamesItselfAndStoresNothing)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    // Built directly, since open() would hand over the fixture's small text map, while this test
    // needs the field's name from the shipped language.
    HotWater_BEN w(f.project.view(), f.env, swedish.texts(), f.prompt, HotWaterWindowHooks{}, swedish.texts().Strings(735));
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TempVarmvatten"));
    // This parses as a double but lies far outside what a float can hold, about ±3.4e38, so it is
    // refused even though ordinary temperatures have no limit.
    box->setText(QStringLiteral("-1e308"));
    w.findChild<QPushButton*>(QStringLiteral("Ok_0"))->click();
    // An assertion that ends the test, because front() below needs a message in the list.
    ASSERT_EQ(f.prompt.messages().size(), 1);
    EXPECT_TRUE(f.prompt.messages().front().contains(swedish.texts().Strings(8805))) << f.prompt.messages().front().toStdString();
    EXPECT_EQ(box->text(), QStringLiteral("55"));
    EXPECT_FLOAT_EQ(f.project.ProjectHotWaterUse.TempVarmvatten, 55.0f);
    EXPECT_NE(w.result(), QDialog::Accepted);
}

// The day, night, weekday and holiday shares are shares in %: a text that is no finite number is refused at
// OK with a message naming the share, and the box shows its last accepted text again.
TEST(NormalisedHotWaterWindow, ASplitShareThatIsNoNumberIsRefused)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    struct Case { const char* box; int name; };
    for (const Case& c : {Case{"ford_0", 481}, Case{"ford_1", 480}, Case{"ford_2", 8715}, Case{"ford_3", 8716}})
        for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
            Fixture f;
            HotWater_BEN w(f.project.view(), f.env, swedish.texts(), f.prompt, HotWaterWindowHooks{}, swedish.texts().Strings(735));
            auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            const QString before = box->text();
            box->setText(QString::fromLatin1(text));
            w.findChild<QPushButton*>(QStringLiteral("Ok_0"))->click();
            // Exactly one message is expected, although the shares depend on each other: the box
            // that was typed in is named, and its counterpart adds no second complaint.
            ASSERT_EQ(f.prompt.messages().size(), 1) << c.box << " " << text;
            EXPECT_TRUE(f.prompt.messages().front().contains(swedish.texts().Strings(c.name))) << f.prompt.messages().front().toStdString();
            EXPECT_EQ(box->text(), before) << c.box << " " << text;
            EXPECT_NE(w.result(), QDialog::Accepted);
        }
}

// The water's temperatures are any temperature, the building's area any that is not negative: OK takes
// them without a word.
TEST(NormalisedHotWaterWindow, AnyTemperatureAndAreaIsTaken)
{
    Fixture f;
    auto w = f.open();
    // Values outside the usual range of tap water, above boiling here and below freezing on the
    // next line, must pass without a message.
    get<QLineEdit>(*w, "TempVarmvatten")->setText(kr7::testing::TypedNumber(110));
    get<QLineEdit>(*w, "TempKallvatten_v")->setText(kr7::testing::TypedNumber(-2));
    get<QLineEdit>(*w, "HotWater_BuildingArea")->setText(kr7::testing::TypedNumber(2e6));
    get<QPushButton>(*w, "Ok_0")->click();
    EXPECT_TRUE(f.prompt.messages().isEmpty()) << f.prompt.messages().join(u'|').toStdString();
}

TEST(NormalisedHotWaterWindow, ChainAndCalculatorBoxesKeepTheirLastAcceptedTexts)
{
    Fixture f;
    // %1 takes the field's name, %2 the lowest and %3 the highest accepted value. The expected
    // messages below have the name and the 0 already written in.
    f.texts.set(9802, QStringLiteral("Fältet \"%1\" ska ha ett tal från %2 till %3."));
    f.texts.set(975, QStringLiteral("Byggnadsarea"));
    f.texts.set(3633, QStringLiteral("Antal lägenheter"));
    auto w = f.open();
    // No area per apartment: the apartments box, derived, says so and is not checked on OK.
    get<QLineEdit>(*w, "YtaPerlagenh")->setText("0");
    get<QComboBox>(*w, "Power_DataType")->setCurrentIndex(0);
    auto* units = get<QLineEdit>(*w, "NrOfUnits");
    EXPECT_EQ(units->text(), QStringLiteral("<9265>"));
    EXPECT_FALSE(units->isEnabled());
    auto* area = get<QLineEdit>(*w, "HotWater_BuildingArea");
    ASSERT_TRUE(area->isEnabled());
    // A valid number becomes the last accepted text at once, without OK, and is what each refusal
    // below must bring back.
    area->setText("500");
    // Out of range, not a number, and empty: all three are refused with the same message. The
    // messages are cleared on each pass so that the whole list can be compared, which also shows
    // that the apartments box adds none.
    for (const char* typed : {"-1e308", "abc", ""}) {
        f.prompt.clear();
        area->setText(QString::fromUtf8(typed));
        get<QPushButton>(*w, "Ok_0")->click();
        EXPECT_EQ(f.prompt.messages(), QStringList{QStringLiteral("Fältet \"Byggnadsarea\" ska ha ett tal från 0 till %1.")
                                                       .arg(NumberFieldText(input_ranges::SingleMax))})
            << typed;
        EXPECT_EQ(area->text(), QStringLiteral("500")) << typed;
        EXPECT_EQ(f.calculations, 0) << typed;
    }
    // The calculator: a refused input brings back its last text and keeps the calculator open.
    get<QPushButton>(*w, "Wizard")->click();
    auto* apartments = get<QLineEdit>(*w, "HelpTT_0");
    apartments->setText("12");
    // A word instead of digits: the box may show it while typing, but 12 stays the last accepted
    // text.
    apartments->setText("tolv");
    f.prompt.clear();
    get<QPushButton>(*w, "EHelpOk")->click();
    EXPECT_EQ(f.prompt.messages(), QStringList{QStringLiteral("Fältet \"Antal lägenheter\" ska ha ett tal från 0 till %1.")
                                                   .arg(NumberFieldText(input_ranges::SingleMax))});
    EXPECT_EQ(apartments->text(), QStringLiteral("12"));
    EXPECT_FALSE(get<QWidget>(*w, "WizardVV")->isHidden());
    // The refusal put 12 back, so the same button now accepts the input and closes the calculator.
    get<QPushButton>(*w, "EHelpOk")->click();
    EXPECT_TRUE(get<QWidget>(*w, "WizardVV")->isHidden());
    f.prompt.clear();
    // The earlier refusals leave nothing behind: the area is back at 500, and the main OK goes
    // through.
    get<QPushButton>(*w, "Ok_0")->click();
    EXPECT_TRUE(f.prompt.messages().isEmpty()) << f.prompt.messages().join(u'\n').toStdString();
    EXPECT_EQ(f.calculations, 2);
}

// The window's captions in the shipped Swedish file are its own, word for word.
TEST(NormalisedHotWaterWindow, TheSwedishCaptionsAreTheWindowsOwn)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    f.project.ProjectHotWaterUse.QVV_Type = 0;
    HotWater_BEN w(f.project.view(), f.env, swedish.texts(), f.prompt, HotWaterWindowHooks{}, swedish.texts().Strings(735));
    // Labels, buttons and group boxes have no common way to give their text, so each class is
    // tried in turn. qobject_cast gives null for a null pointer too, so a missing widget falls
    // through to the last line and the comparison fails with its name.
    auto caption = [&](const char* name) -> QString {
        QWidget* c = w.findChild<QWidget*>(QString::fromUtf8(name));
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c))
            return g->title();
        return QStringLiteral("<%1 missing>").arg(QString::fromUtf8(name));
    };
    // These must equal the language file to the letter, spelling and spaces included, so a caption
    // is changed here only together with that file.
    const std::pair<const char*, const char*> expected[] = {
        {"AreaSameAsBuilding", "Arean är samma som byggnaden"},
        {"TempCap_0", "Temperatur kallvatten Sommar"},
        {"TempCap_1", "Temperatur kallvatten Vinter"},
        {"DistSTAR_Option_2", "Konstant flöde och nedan- stående temperaturprofil"},
        {"DistSTAR_Option_3", "Typiskt flödesprofil och nedanstående temperaturprofil"},
        {"LossText", "Förluster i varmvatten cirkulation (tillkommer till ovan angivna förbrukning)"},
        {"UseBen", "Normaliserad indata. Lås data enligt BEN enligt BBR24"},
        {"Frame2", "Hjälp att beräkna årsförbukning från ett månadsvärde"},
        {"Cap_4", "Normflöde per lägnehet"},
        {"Label1_4", "densitet och spec. värmekapacitet"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(caption(name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(get<QComboBox>(w, "Power_DataType")->itemText(5), QStringLiteral("Specifik Effekt"));
    EXPECT_EQ(get<QComboBox>(w, "Energy_DataType")->itemText(3), QStringLiteral("SVEBY/BEN data"));
}

// The window is titled by its own text number, which the translation applies last.
TEST(NormalisedHotWaterWindow, TheTitleIsTheWindowsOwnText)
{
    Fixture f;
    // Both texts are set so that a title taken from the wrong number shows up as a different word.
    f.texts.set(818, QStringLiteral("Varmvattenmeny"));
    f.texts.set(2775, QStringLiteral("Tappvarmvatten"));
    EXPECT_EQ(f.open()->windowTitle(), QStringLiteral("Tappvarmvatten"));
}

TEST(NormalisedHotWaterWindowLanguage, ShowsOneLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Fixture f;
        HotWater_BEN w(f.project.view(), f.env, language.texts(), f.prompt, HotWaterWindowHooks{}, language.texts().Strings(735));
        // The layout gives the widgets their real sizes and places when the window is shown, and
        // the height and position checks below depend on that.
        w.show();
        testing::SaveScreenshot(w, QStringLiteral("hot_water_normalised_") + QString::fromLatin1(file).left(2));
        const QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.minimumSizeHint().height(), 700) << file;
        // On a 1366 × 768 screen OK and Cancel are in view without scrolling.
        EXPECT_LE(w.height(), 730) << file;
        for (const char* name : {"Ok_0", "Cancel"}) {
            auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(b, nullptr) << name;
            // A button inside the scroll area could be scrolled out of view, so both have to lie
            // outside it.
            EXPECT_FALSE(w.findChild<QScrollArea*>(QStringLiteral("ContentScroll"))->isAncestorOf(b)) << name;
            // The button may be nested in other widgets, so its corner is first mapped to the
            // window's coordinates. The whole rectangle must fit, not just the corner.
            EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << name << " " << file;
        }
    }
}

}  // namespace
}  // namespace kr7
