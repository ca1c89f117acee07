/*
 * Exercises the window without its modal loop: open() sets the climate's factor, builds a fresh
 * window, loads it and shows it with show(), because Show() would block in exec(). Tests then pick
 * options, type into the own-value box and click by object name, and read the outcome from the
 * climate and from the messages the scripted prompt recorded. The prompt lives as long as the
 * fixture, so its messages carry over from one open() to the next.
 */
#include "input/air_treatment/latent_cool.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/climate/climate_class.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class LatentCoolTest : public ::testing::Test {
protected:
    void open(float factor)
    {
        // Must precede Form_Load, which reads the factor to choose the option.
        climate.Fuktkompensering = factor;
        w = std::make_unique<LatentCool>(prompt, swedish.texts(), climate);
        w->Form_Load();
        w->show();
    }
    QRadioButton* option(int i) { return w->findChild<QRadioButton*>(QStringLiteral("OptionD_%1").arg(i)); }
    QLineEdit* own() { return w->findChild<QLineEdit*>(QStringLiteral("OptionDvalue")); }
    void click(const char* name) { w->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ClimateClass climate;
    // Last member, so it is destroyed before the prompt, texts and climate it was built on.
    std::unique_ptr<LatentCool> w;
};

TEST_F(LatentCoolTest, OpensOnTheOptionOfTheClimatesFactor)
{
    struct Case {
        float factor;
        int option;
        const char* own;
    };
    // 0.31 lies close to the standard factor yet is an own value, and 0 opens as an own value too,
    // not as an empty choice.
    for (const Case& c : {Case{0.3f, 0, "0"}, Case{0.7f, 1, "0"}, Case{0.45f, 2, "0.45"}, Case{0.31f, 2, "0.31"},
                          Case{0.0f, 2, "0"}}) {
        open(c.factor);
        EXPECT_TRUE(option(c.option)->isChecked()) << c.factor;
        // The box shows the locale's decimal separator, so the expected text is converted
        // likewise.
        EXPECT_EQ(own()->text(), kr7::testing::InLocale(c.own)) << c.factor;
        EXPECT_TRUE(own()->isEnabled()) << c.factor;  // the box is there to type in whatever is chosen
    }
}

TEST_F(LatentCoolTest, OkStoresTheChosenFactorAndCancelNothing)
{
    open(0.45f);
    click("ok");
    EXPECT_EQ(climate.Fuktkompensering, 0.45f);  // an unchanged own value is stored again

    open(0.45f);
    option(1)->setChecked(true);
    click("ok");
    EXPECT_EQ(climate.Fuktkompensering, 0.7f);

    open(0.7f);
    option(0)->setChecked(true);
    click("cancel");
    EXPECT_EQ(climate.Fuktkompensering, 0.7f);
    // Cancel has only hidden the window, so the same one can still take a choice and store it.
    option(0)->setChecked(true);
    click("ok");
    EXPECT_EQ(climate.Fuktkompensering, 0.3f);

    open(0.3f);
    option(2)->setChecked(true);
    // A decimal comma is accepted: the stored factor is 0.55 with no message.
    own()->setText(QStringLiteral("0,55"));
    click("ok");
    EXPECT_EQ(climate.Fuktkompensering, 0.55f);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(LatentCoolTest, ABadOwnValueIsRefusedAndTheFactorStays)
{
    // 1e40 fits a double but not a float, and 1e400 fits neither; both are refused like the
    // unreadable texts.
    for (const char* bad : {"", "abc", "1e40", "1e400", "NaN"}) {
        open(0.3f);
        option(2)->setChecked(true);
        own()->setText(QString::fromLatin1(bad));
        click("ok");
        EXPECT_EQ(climate.Fuktkompensering, 0.3f) << bad;
        EXPECT_TRUE(w->isVisible()) << bad;
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        // Each round expects exactly one message, so the list has to start empty again.
        prompt.clear();
    }
    // The own value has no limits: a factor below 0 or above 10 is stored as typed.
    for (const auto& [typed, factor] : {std::pair{"-0.1", -0.1f}, std::pair{"11", 11.0f}}) {
        open(0.3f);
        option(2)->setChecked(true);
        own()->setText(QString::fromLatin1(typed));
        click("ok");
        EXPECT_FLOAT_EQ(climate.Fuktkompensering, factor) << typed;
        EXPECT_TRUE(prompt.messages().isEmpty()) << typed;
    }
    // A bad text in the box does not matter while a fixed value is chosen.
    open(0.45f);
    own()->setText(QStringLiteral("abc"));
    option(1)->setChecked(true);
    click("ok");
    EXPECT_EQ(climate.Fuktkompensering, 0.7f);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(LatentCoolTest, EveryTextComesFromTheLanguageFile)
{
    for (auto* language : {&swedish, &english}) {
        // An own factor, so that the value box holds a figure while the texts are checked.
        climate.Fuktkompensering = 0.45f;
        LatentCool window(prompt, language->texts(), climate);
        window.Form_Load();
        window.show();
        const QStringList unbound = kr7::testing::UnboundTexts(window, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The window's own button texts, in small letters.
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("ok"))->text(), QStringLiteral("ok"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("cancel"))->text(), QStringLiteral("cancel"));
        kr7::testing::SaveScreenshot(window, QStringLiteral("latent_cool_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
