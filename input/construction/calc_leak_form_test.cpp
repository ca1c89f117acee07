#include "input/construction/calc_leak_form.h"
#include "core/testing/locale_numbers.h"
#include "input/construction/construction_pictures.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/form_translation.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

struct LeakageWindow : ::testing::Test {
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ScriptedPrompt prompt;
    int handed = 0;
    float L0 = -1, L20 = -1;
    std::unique_ptr<CalcLeakForm> window;
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        window = std::make_unique<CalcLeakForm>(prompt, swedish.texts(), [this](float a, float b) {
            ++handed;
            L0 = a, L20 = b;
        });
        window->start();
    }
    QLineEdit* data(int i) { return window->findChild<QLineEdit*>(QStringLiteral("Data_%1").arg(i)); }
    QString verdict() { return window->findChild<QLabel*>(QStringLiteral("ResText"))->text(); }
    void clickOk() { window->findChild<QPushButton*>(QStringLiteral("Ok"))->click(); }
};

// The measurement's temperatures take any value and its air changes any that is not negative.
TEST_F(LeakageWindow, AnyTemperatureOfTheMeasurementIsTaken)
{
    testing::ExpectTypedValues(*window, prompt,
                               {{"Data_0", -150, true}, {"Data_1", 150, true}, {"Data_4", 150, true}, {"Data_5", -1, false}});
}

TEST_F(LeakageWindow, TheDesignMeasurementsGiveTheLeakageAndOkHandsItOver)
{
    EXPECT_EQ(data(6)->text(), kr7::testing::InLocale("0.277"));
    EXPECT_EQ(data(7)->text(), kr7::testing::InLocale("0.358"));
    EXPECT_FLOAT_EQ(window->solution().k, 6.59f);
    EXPECT_EQ(verdict(), swedish.texts().Strings(8113));
    testing::SaveScreenshot(*window, QStringLiteral("calc_leak_form"));
    // Typing into a result is undone at once.
    data(6)->setText(QStringLiteral("5"));
    EXPECT_EQ(data(6)->text(), kr7::testing::InLocale("0.277"));
    clickOk();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(handed, 1);
    EXPECT_FLOAT_EQ(L0, 0.277f);
    EXPECT_FLOAT_EQ(L20, 0.358f);
}

TEST_F(LeakageWindow, TheGraphDrawsTheLeakageWithoutATemperatureDifferenceAsALevelLine)
{
    auto* picture = dynamic_cast<LeakagePicture*>(window->findChild<QWidget*>(QStringLiteral("LeakingPicture")));
    ASSERT_NE(picture, nullptr);
    picture->resize(600, 300);
    const QImage image = picture->grab().toImage();
    const envelope::LeakageCurve& c = picture->curve();
    ASSERT_TRUE(c.drawable);
    const double r = c.max - c.min, top = c.max + 0.05 * r, bottom = c.min - 0.05 * r;
    // At +15 °C, where only the curve (0.318 1/h) and the level line of L0 = 0.277 1/h cross the column.
    auto greyAt = [&](double airChange) {
        const int x = int((15.0 + 30) / 60 * image.width());
        const int y = int((top - airChange) / (top - bottom) * image.height());
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor px = image.pixelColor(x, y + dy);
            if (px != QColor(Qt::white) && px.red() == px.green() && px.green() == px.blue() && px.red() > 100)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(greyAt(0.277));
    EXPECT_FALSE(greyAt(0.25));
}

// The curve follows the growth the two measurements give (6.59 % per square root of K at the design
// values), not one worked back from the rounded L0 and L20 (6.54): at -25 °C outdoors, 45 K below 20 °C,
// 0.277 x (1 + 6.59 x sqrt(45) / 100) = 0.39945 1/h.
TEST_F(LeakageWindow, TheCurveTakesTheGrowthOfTheMeasurements)
{
    auto* picture = dynamic_cast<LeakagePicture*>(window->findChild<QWidget*>(QStringLiteral("LeakingPicture")));
    ASSERT_NE(picture, nullptr);
    const envelope::LeakageCurve& c = picture->curve();
    EXPECT_NEAR(c.value[0], 0.277 * (1 + 0.0659 * std::sqrt(45.0)), 1e-6);
    EXPECT_NEAR(c.value[50], 0.277 * (1 + 0.0659 * std::sqrt(5.0)), 1e-6);
}

TEST_F(LeakageWindow, EqualTemperatureDifferencesHaveNoSolutionAndHandNothingOver)
{
    data(2)->setText(QStringLiteral("34"));  // 12 K as the first measurement
    EXPECT_EQ(verdict(), swedish.texts().Strings(8114));
    EXPECT_EQ(data(6)->text(), "0");
    clickOk();
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(8115)});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(handed, 0);
}

TEST_F(LeakageWindow, UnrealisticValuesWarnButMayBeHandedOverAndCancelHandsNothing)
{
    data(5)->setText(QStringLiteral("0,30"));
    EXPECT_EQ(verdict(), swedish.texts().Strings(8114));
    EXPECT_EQ(data(6)->text(), kr7::testing::InLocale("0.403"));
    window->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(handed, 0);
    window->start();
    EXPECT_EQ(data(5)->text(), "0.38");
    data(5)->setText(QStringLiteral("0,30"));
    clickOk();
    EXPECT_EQ(handed, 1);
}

// An air change that the model turns into a leakage beyond what the program holds hands nothing over
// and says so, where the result box would have shown an infinite leakage.
TEST_F(LeakageWindow, AResultTooLargeToHoldIsToldAndNotHandedOver)
{
    data(4)->setText(QStringLiteral("3e38"));
    data(5)->setText(QStringLiteral("1"));
    EXPECT_EQ(data(6)->text(), "0");
    EXPECT_EQ(verdict(), swedish.texts().Strings(8114));
    clickOk();
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4981)});
    EXPECT_EQ(handed, 0);
    EXPECT_TRUE(window->isVisible());
}

// The verdict and the unit of the graph's labels follow a change of language made while the window is
// open.
TEST(LeakageWindowLanguage, TheVerdictAndTheGraphUnitFollowALanguageSwitch)
{
    testing::MapTexts texts{{8113, QStringLiteral("Värden för byggnaden blir")}, {7541, QStringLiteral("oms/tim")}};
    testing::ScriptedPrompt prompt;
    CalcLeakForm window(prompt, texts, [](float, float) {});
    window.start();
    auto* picture = dynamic_cast<LeakagePicture*>(window.findChild<QWidget*>(QStringLiteral("LeakingPicture")));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->unit(), QStringLiteral("oms/tim"));
    texts.set(8113, QStringLiteral("Values for the building"));
    texts.set(7541, QStringLiteral("ach"));
    QWidget main;
    FollowLanguageInWindows(main, texts, {});
    EXPECT_EQ(picture->unit(), QStringLiteral("ach"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("ResText"))->text(), QStringLiteral("Values for the building"));
}

// Choosing the menu entry again while the window is open brings it forward with what was typed; after a
// close the next opening starts from the design values again.
TEST_F(LeakageWindow, OpeningItAgainKeepsWhatWasTypedUntilItCloses)
{
    data(5)->setText(QStringLiteral("0,30"));
    window->start();
    EXPECT_EQ(data(5)->text(), QStringLiteral("0,30"));
    EXPECT_EQ(data(6)->text(), kr7::testing::InLocale("0.403"));
    window->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    window->start();
    EXPECT_EQ(data(5)->text(), QStringLiteral("0.38"));
}

TEST_F(LeakageWindow, ABadMeasurementIsRefusedNamingIt)
{
    data(4)->setText(QStringLiteral("x"));
    EXPECT_EQ(data(6)->text(), kr7::testing::InLocale("0.277"));
    clickOk();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(8110)));
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(data(4)->text(), kr7::testing::InLocale("0.34"));
}

}  // namespace
}  // namespace kr7
