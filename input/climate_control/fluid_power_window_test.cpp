#include "input/climate_control/fluid_power_window.h"

#include "core/ui/typed_values_test_support.h"
#include "core/numbers/number_format.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// The start values on 600 m²: 0.35 l/s m² of air from 22 °C to -15 °C, 3 minutes an hour of defrosting.
struct FluidPowerWindowTest : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    CalculateMaxPFF_Class calc;
    float area = 600;
    std::unique_ptr<CalculateMaxPower_fromFluid> w;

    void open(const Texts& texts)
    {
        w = std::make_unique<CalculateMaxPower_fromFluid>(calc, [this] { return area; }, prompt, texts);
        w->Form_Load();
        w->show();
    }
    template <typename T = QLineEdit>
    T* get(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString result() { return get<QLabel>("Result")->text(); }
    static QString two(double v) { return Format(v, QStringLiteral("0.00")); }
};

TEST_F(FluidPowerWindowTest, ThePowerIsShownAtEachEdit)
{
    open(english.texts());
    // 210 l/s * 1.293 kg/m³ * 1.005 kJ/(kg K) * 37 K * 57/60 = 9.59 kW.
    EXPECT_EQ(result(), two(9.59));
    get<QComboBox>("ResultSort")->setCurrentIndex(1);
    EXPECT_EQ(result(), two(15.99));
    get<QComboBox>("ResultSort")->setCurrentIndex(0);
    // A humidity takes no part.
    get("High_temp_moister")->setText("60");
    EXPECT_EQ(result(), two(9.59));
    EXPECT_EQ(calc.High_temp_moister, 60.0f);
    get("Defrosting")->setText("61");
    EXPECT_EQ(result(), two(0));
    get("Defrosting")->setText("0");
    get<QComboBox>("Media")->setCurrentIndex(1);
    get<QComboBox>("Flowsort")->setCurrentIndex(1);
    get("Flow")->setText("1");
    get("High_temp")->setText("10");
    get("Low_temp")->setText("0");
    // 1 m³/h of water over 10 K: 997 * 4.19 * 10 / 3600 = 11.60 kW.
    EXPECT_EQ(result(), two(11.60));
    get("Flow")->setText("");
    EXPECT_EQ(result(), two(0));
    // A number too large to hold, on its way into the box, counts as none and stops nothing.
    EXPECT_NO_THROW(get("Flow")->setText("1e400"));
    EXPECT_EQ(result(), two(0));
}

// A flow per m² of floor carries four times the power on four times the floor, the same per m².
// Any temperature and any flow that is not negative is taken, and any defrosting time (a negative one is
// no defrosting, one beyond the hour all of it); a negative flow, or a humidity above 100 % or an
// efficiency above 1, is refused.
TEST_F(FluidPowerWindowTest, AnyTemperatureAndFlowIsTakenAndAnImpossibleOneRefused)
{
    open(english.texts());
    testing::ExpectTypedValues(*w, prompt,
                               {{"High_temp", 250, true},
                                {"Low_temp", -150, true},
                                {"Flow", 2e6, true},
                                {"Flow", -1, false},
                                {"High_temp_moister", 101, false},
                                {"Effichency", 1.5, false},
                                {"Defrosting", 2e4, true},
                                {"Defrosting", -2e4, true}});
    EXPECT_EQ(calc.High_temp, 250.0f);
    EXPECT_EQ(calc.Low_temp, -150.0f);
    EXPECT_EQ(calc.Flow, 2e6f);
    EXPECT_EQ(calc.Defrosting, -2e4f);
}

TEST_F(FluidPowerWindowTest, AFlowPerSquareMetreFollowsTheFloorArea)
{
    area = 2400;
    open(english.texts());
    // 840 l/s * 1.293 * 1.005 * 37 K * 57/60 = 38.37 kW, 15.99 W/m².
    EXPECT_EQ(result(), two(38.37));
    get<QComboBox>("ResultSort")->setCurrentIndex(1);
    EXPECT_EQ(result(), two(15.99));
}

TEST_F(FluidPowerWindowTest, OkGivesKilowattsForTheTickedSeasonsOnly)
{
    open(english.texts());
    get<QComboBox>("ResultSort")->setCurrentIndex(1);
    get<QCheckBox>("Winter_Check")->setChecked(true);
    std::pair<std::optional<float>, std::optional<float>> answer;
    QTimer::singleShot(0, [this] { get<QPushButton>("Ok")->click(); });
    answer = w->Ask();
    ASSERT_TRUE(answer.first.has_value());
    EXPECT_FLOAT_EQ(*answer.first, 9.59f);
    EXPECT_FALSE(answer.second.has_value());
    // The window opens again on what was entered, the power per m² included.
    w->Form_Load();
    EXPECT_EQ(get<QComboBox>("ResultSort")->currentIndex(), 1);
    EXPECT_EQ(calc.ResultSort, 1);
    // Cancel gives nothing; a bad number is refused and OK waits.
    QTimer::singleShot(0, [this] { get<QPushButton>("Cancel")->click(); });
    answer = w->Ask();
    EXPECT_FALSE(answer.first.has_value());
    QTimer::singleShot(0, [this] {
        get("Effichency")->setText("2");
        get<QPushButton>("Ok")->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(prompt.shown().empty());
        get("Effichency")->setText(kr7::testing::InLocale("0.5"));
        get<QCheckBox>("Summer_Check")->setChecked(true);
        get<QPushButton>("Ok")->click();
    });
    answer = w->Ask();
    ASSERT_TRUE(answer.second.has_value());
    EXPECT_NEAR(*answer.second, 9.59f * 0.5f, 0.01f);
}

// The lists of the fluid and of the defrosting kind read as the program's own words, in each language.
TEST_F(FluidPowerWindowTest, TheListsShowTheProgramsOwnWords)
{
    const auto items = [this](const char* name) {
        QStringList out;
        const QComboBox* box = get<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    const struct {
        kr7::testing::ShippedLanguage* language;
        QStringList media, defrosting;
    } cases[] = {
        {&english, {"Air", "Water"}, {"Minutes per hour when defrosting", "0 - 1 depending on efficency"}},
        {&swedish, {"Luft", "Vatten"}, {"Minuter per timme vid avfrostning", "0 - 1 beroende på verkningsgrad"}},
    };
    for (const auto& c : cases) {
        open(c.language->texts());
        EXPECT_EQ(items("Media"), c.media);
        EXPECT_EQ(items("DefrostingSort"), c.defrosting);
        EXPECT_EQ(items("Flowsort"), QStringList({"l/s.m²", "m³/h"}));
        EXPECT_EQ(items("ResultSort"), QStringList({"KW", "W/m²"}));
        w->reject();
    }
}

// A typed number that no Single holds never reaches the calculator, whose values the next opening shows:
// the result shows none meanwhile, leaving the box refuses it and brings the last number back, and
// Cancel, or the close box, leaves the calculator on that number too.
TEST_F(FluidPowerWindowTest, ANumberBeyondASingleNeverReachesTheCalculator)
{
    open(english.texts());
    for (const char* name : {"Flow", "High_temp", "Defrosting"}) {
        const QString shown = get(name)->text();
        prompt.clear();
        kr7::testing::TypeInto(get(name), QStringLiteral("1e40"));
        EXPECT_EQ(result(), QStringLiteral("-")) << name;
        for (float v : {calc.Flow, calc.High_temp, calc.Defrosting})
            EXPECT_TRUE(std::isfinite(v)) << name;
        emit get(name)->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << name;
        EXPECT_EQ(get(name)->text(), shown) << name;
        EXPECT_EQ(result(), two(9.59)) << name;
    }
    EXPECT_EQ(calc.Flow, 0.35f);
    EXPECT_EQ(calc.High_temp, 22.0f);
    EXPECT_EQ(calc.Defrosting, 3.0f);
    for (const bool closeBox : {false, true}) {
        kr7::testing::TypeInto(get("Flow"), QStringLiteral("-1e40"));
        if (closeBox)
            w->close();
        else
            get<QPushButton>("Cancel")->click();
        EXPECT_EQ(calc.Flow, 0.35f) << closeBox;
        w->Form_Load();
        w->show();
        EXPECT_EQ(get("Flow")->text(), kr7::testing::InLocale("0.35")) << closeBox;
        EXPECT_EQ(result(), two(9.59)) << closeBox;
    }
    // A number typed and not yet left is what the calculator keeps at Cancel.
    kr7::testing::TypeInto(get("Flow"), QStringLiteral("0"));
    get<QPushButton>("Cancel")->click();
    EXPECT_EQ(calc.Flow, 0.0f);
}

// Text that is no number (a letter, "NaN", a number too large to hold), typed into any number box and not
// yet left, never stays in the calculator: Cancel, or the close box, leaves it on the last number the box
// held, which the next opening shows with its power.
TEST_F(FluidPowerWindowTest, TextThatIsNoNumberNeverStaysInTheCalculator)
{
    open(english.texts());
    const std::pair<const char*, float CalculateMaxPFF_Class::*> boxes[] = {
        {"Flow", &CalculateMaxPFF_Class::Flow},
        {"High_temp", &CalculateMaxPFF_Class::High_temp},
        {"Low_temp", &CalculateMaxPFF_Class::Low_temp},
        {"High_temp_moister", &CalculateMaxPFF_Class::High_temp_moister},
        {"Low_temp_moister", &CalculateMaxPFF_Class::Low_temp_moister},
        {"Defrosting", &CalculateMaxPFF_Class::Defrosting},
        {"Effichency", &CalculateMaxPFF_Class::Effichency}};
    for (const auto& [name, member] : boxes) {
        const float before = calc.*member;
        const QString shown = get(name)->text();
        for (const char* typed : {"abc", "NaN", "1e400", "x5"}) {
            for (const bool closeBox : {false, true}) {
                kr7::testing::TypeInto(get(name), QString::fromLatin1(typed));
                if (closeBox)
                    w->close();
                else
                    get<QPushButton>("Cancel")->click();
                EXPECT_EQ(calc.*member, before) << name << " " << typed << " " << closeBox;
                w->Form_Load();
                w->show();
                EXPECT_EQ(get(name)->text(), shown) << name << " " << typed << " " << closeBox;
                EXPECT_EQ(result(), two(9.59)) << name << " " << typed << " " << closeBox;
            }
        }
    }
}

// The lists are filled at each opening: after a change of language they speak the language chosen, on
// the choices made before.
TEST_F(FluidPowerWindowTest, EachOpeningFillsTheListsInTheLanguageChosenNow)
{
    kr7::testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    open(language.texts());
    get<QComboBox>("Media")->setCurrentIndex(1);
    get<QComboBox>("DefrostingSort")->setCurrentIndex(1);
    EXPECT_EQ(get<QComboBox>("Media")->currentText(), QStringLiteral("Vatten"));
    w->reject();
    QString name = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(name), 2);
    w->Form_Load();
    EXPECT_EQ(get<QComboBox>("Media")->count(), 2);
    EXPECT_EQ(get<QComboBox>("Media")->currentText(), QStringLiteral("Water"));
    EXPECT_EQ(get<QComboBox>("DefrostingSort")->currentText(), QStringLiteral("0 - 1 depending on efficency"));
    EXPECT_EQ(calc.Media, 1);
    EXPECT_EQ(calc.DefrostingSort, 1);
}

// "Fetch flow" is there, and says that it comes in a later version, in the language of each opening.
TEST_F(FluidPowerWindowTest, FetchFlowSaysItComesLater)
{
    kr7::testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    open(language.texts());
    auto* fetch = get<QPushButton>("FetrchFlow");
    ASSERT_NE(fetch, nullptr);
    EXPECT_FALSE(fetch->isEnabled());
    EXPECT_EQ(fetch->text(), QString::fromUtf8("Hämta flöde"));
    EXPECT_EQ(fetch->toolTip(), swedish.texts().Strings(8200));
    w->reject();
    QString name = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(name), 2);
    w->Form_Load();
    EXPECT_EQ(fetch->toolTip(), english.texts().Strings(8200));
}

TEST_F(FluidPowerWindowTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        open(language->texts());
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("fluid_power_%1").arg(language == &swedish ? "sv" : "en"));
        w->reject();
    }
}

}  // namespace
}  // namespace kr7
