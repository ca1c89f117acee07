#include "input/climate_control/wind_pressure_window.h"

#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class WindPressureTest : public ::testing::Test {
protected:
    static QLineEdit* box(QWidget& w, int i) { return w.findChild<QLineEdit*>(QStringLiteral("Indata_%1").arg(i)); }
    QString fixed(double v, const char* pattern) const { return Format(v, QString::fromLatin1(pattern), QLocale()); }
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
};

TEST_F(WindPressureTest, TheDefaultsGiveTheirFormFactorsAndPressures)
{
    WindPressure w(prompt, english.texts());
    w.Show();
    const double factors[7] = {0.27, -0.27, -0.32, 0.12, -0.14, -0.45, 0};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(box(w, 2 * i - 1)->text(), fixed(factors[i - 1], "0.00")) << i;
        EXPECT_FALSE(box(w, 2 * i - 1)->isEnabled());
    }
    const double pressures[6] = {4.05, -4.05, -4.80, 1.80, -2.10, -6.75};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(box(w, 16 + i)->text(), fixed(pressures[i - 1], "0.00")) << i;
    EXPECT_EQ(box(w, 23)->text(), "-");
    EXPECT_EQ(w.findChild<QLabel*>("ResLabel_1")->text(), english.texts().Strings(3188).arg(fixed(1.5, "0.0")));
    EXPECT_EQ(w.findChild<QLabel*>("ResLabel_0")->text(), english.texts().Strings(3187).arg(fixed(3.5, "0.0")));
}

TEST_F(WindPressureTest, OwnFactorsNoAreaAndABadNumber)
{
    WindPressure w(prompt, english.texts());
    w.Show();
    w.findChild<QCheckBox*>("AutoForm")->click();
    EXPECT_TRUE(box(w, 1)->isEnabled());
    EXPECT_EQ(box(w, 1)->text(), fixed(0.27, "0.00"));
    box(w, 1)->setText("0.5");
    EXPECT_EQ(box(w, 17)->text(), fixed(7.5, "0.00"));
    // Without any area there is no mean.
    for (int i = 1; i <= 7; ++i)
        box(w, 2 * i)->setText("0");
    EXPECT_EQ(box(w, 24)->text(), "-");
    EXPECT_EQ(w.findChild<QLabel*>("ResLabel_1")->text(), english.texts().Strings(3188).arg("-"));
    // A negative height is no height: it counts as none while it stands in the box, and is refused.
    box(w, 2)->setText("100");
    w.findChild<QComboBox*>("LokFor")->setCurrentIndex(2);
    box(w, 25)->setText("-8");
    EXPECT_EQ(box(w, 17)->text(), fixed(0, "0.00"));
    EXPECT_TRUE(w.result().inside);
    w.Show();
    EXPECT_EQ(box(w, 1)->text(), fixed(0.27, "0.00"));
}

TEST_F(WindPressureTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        WindPressure w(prompt, language->texts());
        w.Show();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("wind_pressure_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
