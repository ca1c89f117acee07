/*
 * Drives the price window through its named widgets, as a user would, and checks what reaches the
 * program settings, which messages appear and what the window shows. The fixture keeps one
 * settings object and one prompt for the whole test, so a window opened later in the same test
 * sees what an earlier one stored. Refusals are read from the prompt's list of messages. Each test
 * runs once per language file.
 */
#include "input/economy/costs_konstants.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kr7 {
namespace {

// The order of the members matters: the environment needs the folder's path and the settings need
// the environment, and C++ initialises members in the order they are declared. GoogleTest makes a
// new fixture for each test and language, so no price carries over from one test to the next.
struct PriceWindow : ::testing::TestWithParam<const char*> {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage lang{QString::fromLatin1(GetParam())};

    // findChild gives null for an unknown name and the callers use the result at once, so a widget
    // renamed in the window must be renamed here too.
    QLineEdit* box(CostsKonstants& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // QPushButton::click() runs the connected handler before it returns, so the settings can be
    // checked on the next line.
    void click(CostsKonstants& w, const char* name) { w.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
};

TEST_P(PriceWindow, OkStoresThePricesCancelAndABadPriceStoreNothing)
{
    ASSERT_TRUE(lang.loaded());
    settings.EnergyCostSort = QStringLiteral("kr");
    // Plays the part of the opener, which sets this mark before it shows the window; closing must
    // bring it back to 0.
    settings.Wait1 = 1;
    {
        CostsKonstants w(settings, prompt, lang.texts());
        w.show();
        EXPECT_TRUE(testing::UnboundTexts(w, lang.texts()).isEmpty())
            << testing::UnboundTexts(w, lang.texts()).join(u'\n').toStdString();
        // left(2) turns "Svenska.cod" into "Sv" and "English.cod" into "En", so the two runs name
        // their pictures differently.
        testing::SaveScreenshot(w, QStringLiteral("costs_konstants_") + QString::fromLatin1(GetParam()).left(2));
        // One good price and one bad one together: the good 0.85 must not be stored while another
        // box is refused. The system locale writes the number, so its decimal sign is the one used
        // on this machine.
        box(w, "HeatCE")->setText(QLocale::system().toString(0.85));
        box(w, "CoolCP")->setText(QStringLiteral("abc"));
        click(w, "OK");
        // Refused: the message names the field and nothing is stored.
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages()[0].contains(lang.texts().Strings(7018)));
        EXPECT_FLOAT_EQ(settings.EnergyCostHeat, 1.0f);
        // A refused OK leaves the window open, so the opener must go on waiting.
        EXPECT_EQ(settings.Wait1, 1);
        // Only the bad box is corrected. The 0.85 typed before the refusal is still in its box,
        // and the second OK stores it.
        box(w, "CoolCP")->setText(QStringLiteral("1200"));
        box(w, "PCostSort")->setText(QStringLiteral("SEK"));
        click(w, "OK");
        EXPECT_FLOAT_EQ(settings.EnergyCostHeat, 0.85f);
        EXPECT_FLOAT_EQ(settings.PowerCostCool, 1200.0f);
        EXPECT_EQ(settings.PowerCostSort, QStringLiteral("SEK"));
        EXPECT_EQ(settings.Wait1, 0);
        EXPECT_EQ(settings.Wait2, 1);
    }
    settings.Wait1 = 1;
    CostsKonstants w(settings, prompt, lang.texts());
    w.show();
    box(w, "ElectricCe")->setText(QStringLiteral("3"));
    click(w, "Cancel");
    EXPECT_FLOAT_EQ(settings.EnergyCostElectr, 1.0f);
    EXPECT_EQ(settings.Wait1, 0);
    // The close box ends the wait as Cancel does.
    settings.Wait1 = 1;
    CostsKonstants closed(settings, prompt, lang.texts());
    // QDialog turns a close into a rejection only while it is visible, so the window must be shown
    // first.
    closed.show();
    closed.close();
    EXPECT_EQ(settings.Wait1, 0);
}

TEST_P(PriceWindow, AnyPriceASingleHoldsIsStoredANegativeOneToo)
{
    // 2^42 kr/kWh is absurd but possible: the window checks no price.
    const float big = 4398046511104.0f;
    // Both values are exact in a Single, 2^42 as a power of two and -2.5 as a binary fraction, so
    // rounding cannot hide a wrong result.
    CostsKonstants w(settings, prompt, lang.texts());
    w.show();
    box(w, "HeatCE")->setText(QStringLiteral("4398046511104"));
    box(w, "CoolCP")->setText(QLocale::system().toString(-2.5));
    click(w, "OK");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(settings.EnergyCostHeat, big);
    EXPECT_FLOAT_EQ(settings.PowerCostCool, -2.5f);
}

// A price no Single holds, or a text that is no number, is refused at OK with one message, and no price
// is stored.
TEST_P(PriceWindow, EveryPriceBoxRefusesAnInfinityOrNoNumberAndStoresNothing)
{
    for (const char* name : {"HeatCE", "ElectricCe", "CoolCE", "HeatCP", "ElectricCP", "CoolCP"}) {
        // The texts fail in different ways: 1e40 fits a double but exceeds the largest Single,
        // about 3.4e38; 1e400 exceeds a double as well; NaN is not finite; x is no number.
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            // The settings live through all 24 rounds, so the price is put back before each window
            // reads it.
            settings.EnergyCostHeat = 1.0f;
            CostsKonstants w(settings, prompt, lang.texts());
            w.show();
            // Without this the count of messages below would include those of earlier rounds.
            prompt.clear();
            // A valid change beside the bad box shows that OK stores nothing at all. In the HeatCE
            // rounds the next line simply replaces it.
            box(w, "HeatCE")->setText(QStringLiteral("2"));
            box(w, name)->setText(QString::fromLatin1(typed));
            click(w, "OK");
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_FLOAT_EQ(settings.EnergyCostHeat, 1.0f);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(std::isfinite(settings.EnergyCostElectr) && std::isfinite(settings.EnergyCostCool) &&
                        std::isfinite(settings.PowerCostHeat) && std::isfinite(settings.PowerCostElectr) &&
                        std::isfinite(settings.PowerCostCool));
        }
    }
}

TEST_P(PriceWindow, ALanguageFileWithoutTheWindowsTextsShowsItsOwn)
{
    // Fills each number with a marker, 5611 becoming "<5611>". The window is given these texts and
    // not those of `lang`, so the Swedish words are expected in both runs.
    for (int n = 5611; n <= 5620; ++n)
        settings.Language().setStrings(n, QStringLiteral("<%1>").arg(n));
    CostsKonstants w(settings, prompt, settings.Language());
    const auto label = [&w](const char* name) {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
        // A missing label gives an empty text, which fails the comparison instead of crashing the
        // test.
        return l ? l->text() : QString();
    };
    EXPECT_EQ(label("Label_EnergyPrices"), QStringLiteral("Energipriser"));
    EXPECT_EQ(label("Label_PowerPrices"), QStringLiteral("Pris för effektbehov"));
    EXPECT_EQ(label("Label_UseCost"), QStringLiteral("Kostnad för användning"));
    EXPECT_EQ(label("Label_InstallationCost"), QStringLiteral("Kostnad för installation"));
    EXPECT_EQ(label("Label_Carrier"), QStringLiteral("Energislag"));
    EXPECT_EQ(label("Label_Currency"), QStringLiteral("Valuta"));
    EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("CostSame"))->text(),
              QStringLiteral("Använd samma värden i alla menyer i programmet (energipris kan bara ändras här)"));
}

TEST_P(PriceWindow, TheCurrencyFollowsAtOnceAndOkStoresTheSharedPricesSwitch)
{
    // Without a currency text the units still say what each price is per.
    settings.EnergyCostSort.clear();
    settings.PowerCostSort.clear();
    {
        CostsKonstants w(settings, prompt, lang.texts());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("ESort_0"))->text(), QStringLiteral("/kWh"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("PSort_2"))->text(), QStringLiteral("/kW"));
    }
    settings.EnergyCostSort = QStringLiteral("kr");
    settings.PowerCostSort = QStringLiteral("kr");
    int pending = 0;
    {
        CostsKonstants w(settings, prompt, lang.texts(), nullptr, [&pending] { ++pending; });
        w.show();
        EXPECT_EQ(settings.Wait2, 0);
        // setText emits textChanged, so the units must follow without OK; the installation units
        // keep their own currency word.
        box(w, "ECostSort")->setText(QStringLiteral("EUR"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("ESort_2"))->text(), QStringLiteral("EUR/kWh"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("PSort_0"))->text(), QStringLiteral("kr/kW"));
        w.findChild<QCheckBox*>(QStringLiteral("CostSame"))->setChecked(true);
        click(w, "Cancel");
    }
    EXPECT_EQ(settings.CostSame, 0);
    EXPECT_EQ(settings.EnergyCostSort, QStringLiteral("kr"));
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(settings.Wait2, 0);
    {
        CostsKonstants w(settings, prompt, lang.texts(), nullptr, [&pending] { ++pending; });
        w.show();
        w.findChild<QCheckBox*>(QStringLiteral("CostSame"))->setChecked(true);
        // Typed with a comma whatever the system locale is: it must be read as 1.25, not 125.
        box(w, "HeatCE")->setText(QStringLiteral("1,25"));
        click(w, "OK");
    }
    EXPECT_EQ(settings.CostSame, 1);
    EXPECT_FLOAT_EQ(settings.EnergyCostHeat, 1.25f);
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(settings.Wait2, 1);
    // Opened again, it shows what OK stored.
    CostsKonstants again(settings, prompt, lang.texts());
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("CostSame"))->isChecked());
}

TEST_P(PriceWindow, BothPriceGroupsShowUnlessTheirChoiceIsCleared)
{
    CostsKonstants w(settings, prompt, lang.texts());
    // A child widget counts as visible only when its window is shown, so the checks below need
    // this.
    w.show();
    auto* useEnergy = w.findChild<QCheckBox*>(QStringLiteral("UseEnergyCost"));
    auto* usePower = w.findChild<QCheckBox*>(QStringLiteral("UsePowerCost"));
    ASSERT_NE(useEnergy, nullptr);
    ASSERT_NE(usePower, nullptr);
    // Hidden and ticked: both groups always show.
    EXPECT_FALSE(useEnergy->isVisible());
    EXPECT_TRUE(useEnergy->isChecked());
    EXPECT_TRUE(usePower->isChecked());
    for (const char* name : {"HeatCE", "CoolCE", "ECostSort", "HeatCP", "ElectricCP", "PCostSort"})
        EXPECT_TRUE(box(w, name)->isVisible()) << name;
    usePower->setChecked(false);
    for (const char* name : {"HeatCP", "ElectricCP", "CoolCP", "PCostSort"})
        EXPECT_FALSE(box(w, name)->isVisible()) << name;
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("PSort_1"))->isVisible());
    EXPECT_TRUE(box(w, "HeatCE")->isVisible());
    w.setViewibEnergy(false);
    EXPECT_FALSE(box(w, "ElectricCe")->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("ESort_0"))->isVisible());
    w.setViewibEnergy(true);
    w.setViewibPower(true);
    EXPECT_TRUE(box(w, "CoolCP")->isVisible());
    // The carriers' rows lie on their tints: the heat row's band shows beside its name.
    const QImage picture = w.grab().toImage();
    const QWidget* heat = w.findChild<QWidget*>(QStringLiteral("Band_Heat"));
    ASSERT_NE(heat, nullptr);
    const QPoint inside = heat->geometry().topLeft() + QPoint(2, 2);
    EXPECT_EQ(picture.pixelColor(inside * picture.devicePixelRatio()), QColor(255, 224, 224));
}

// Six tests with two files give twelve runs.
INSTANTIATE_TEST_SUITE_P(Languages, PriceWindow, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
