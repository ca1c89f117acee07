#include "input/economy/costs_konstants.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct PriceWindow : ::testing::TestWithParam<const char*> {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage lang{QString::fromLatin1(GetParam())};

    QLineEdit* box(CostsKonstants& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void click(CostsKonstants& w, const char* name) { w.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
};

TEST_P(PriceWindow, OkStoresThePricesCancelAndABadPriceStoreNothing)
{
    ASSERT_TRUE(lang.loaded());
    settings.EnergyCostSort = QStringLiteral("kr");
    settings.Wait1 = 1;
    {
        CostsKonstants w(settings, prompt, lang.texts());
        w.show();
        EXPECT_TRUE(testing::UnboundTexts(w, lang.texts()).isEmpty())
            << testing::UnboundTexts(w, lang.texts()).join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("costs_konstants_") + QString::fromLatin1(GetParam()).left(2));
        box(w, "EnergyCostHeat")->setText(QLocale::system().toString(0.85));
        box(w, "PowerCostCool")->setText(QStringLiteral("abc"));
        click(w, "OK");
        // Refused: the message names the field and nothing is stored.
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages()[0].contains(lang.texts().Strings(7018)));
        EXPECT_FLOAT_EQ(settings.EnergyCostHeat, 1.0f);
        EXPECT_EQ(settings.Wait1, 1);
        box(w, "PowerCostCool")->setText(QStringLiteral("1200"));
        box(w, "PowerCostSort")->setText(QStringLiteral("SEK"));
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
    box(w, "EnergyCostElectr")->setText(QStringLiteral("3"));
    click(w, "Cancel");
    EXPECT_FLOAT_EQ(settings.EnergyCostElectr, 1.0f);
    EXPECT_EQ(settings.Wait1, 0);
    // The close box ends the wait as Cancel does.
    settings.Wait1 = 1;
    CostsKonstants closed(settings, prompt, lang.texts());
    closed.show();
    closed.close();
    EXPECT_EQ(settings.Wait1, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PriceWindow, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
