#include "input/climate_control/wind_pressure_window.h"

#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/typed_values_test_support.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QImage>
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
    box(w, 1)->setText(kr7::testing::InLocale("0.5"));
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
    // Closed and opened again, the window starts from its defaults.
    w.close();
    w.Show();
    EXPECT_EQ(box(w, 1)->text(), fixed(0.27, "0.00"));
}

// The wind speed enters squared: a negative one is taken and gives the pressures of its magnitude.
TEST_F(WindPressureTest, ANegativeWindSpeedGivesThePressuresOfItsMagnitude)
{
    WindPressure w(prompt, english.texts());
    w.Show();
    box(w, 0)->setText(QStringLiteral("20"));
    const QString twenty = box(w, 17)->text();
    box(w, 0)->setText(QStringLiteral("5"));
    ASSERT_NE(box(w, 17)->text(), twenty);
    box(w, 0)->setText(QStringLiteral("-20"));
    EXPECT_EQ(box(w, 17)->text(), twenty);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// No input is limited beyond what cannot be: a wind speed, a form factor, an angle or a pitch of any
// size is taken (the pitches are held to -90..90 by the calculation), an area share or a height of any
// size that is not negative; only a negative area share or height is refused.
TEST_F(WindPressureTest, AnyPossibleInputIsTakenAndANegativeSizeRefused)
{
    WindPressure w(prompt, english.texts());
    w.Show();
    w.findChild<QCheckBox*>("AutoForm")->click();
    kr7::testing::ExpectTypedValues(w, prompt,
                                    {{"Indata_0", 2e9, true},
                                     {"Indata_0", -2e9, true},
                                     {"Indata_1", 3e9, true},
                                     {"Indata_1", -3e9, true},
                                     {"Indata_2", 5e9, true},
                                     {"Indata_2", -1, false},
                                     {"Indata_25", 4e9, true},
                                     {"Indata_25", -1, false},
                                     {"Indata_27", 7.2e9, true},
                                     {"Indata_27", -7.2e9, true},
                                     {"Indata_28", 2e9, true},
                                     {"Indata_29", -2e9, true},
                                     {"Indata_30", 5e9, true}});
}

// In Swedish the inputs and the terrain list read the window's own words.
TEST_F(WindPressureTest, TheLabelsReadTheWindowsOwnWordsInSwedishAndSayTheSameInEnglish)
{
    WindPressure w(prompt, swedish.texts());
    w.Show();
    const std::pair<const char*, const char*> labels[] = {{"Label_0", "Vindhastig [m/s]"},
                                                          {"Label_1", "Lokala förhållanden"},
                                                          {"Label_2", "Byggnadens höjd [m]"},
                                                          {"Label_3", "Infallsvinkel [-90 till 90 grader]"},
                                                          {"Label_4", "Vinkel [gr]"},
                                                          {"Label_5", "Vindriktning mot taknock"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(w.findChild<QLabel*>(QString::fromLatin1(name))->text(), QString::fromUtf8(text)) << name;
    auto* terrain = w.findChild<QComboBox*>("LokFor");
    const QStringList entries = {"Ange vindhastighet mot byggnad", "Öppet slätt landskap",
                                 "Landskap med vindbrytande föremål", "Tätbygd", "Stad"};
    ASSERT_EQ(terrain->count(), entries.size());
    for (int i = 0; i < terrain->count(); ++i)
        EXPECT_EQ(terrain->itemText(i), entries[i]);
    EXPECT_EQ(w.findChild<QCheckBox*>("AutoForm")->text(), QStringLiteral("Beräknade formfaktorer"));
    // The English says what the Swedish says: the ridge direction without a unit.
    WindPressure e(prompt, english.texts());
    e.Show();
    EXPECT_EQ(e.findChild<QLabel*>("Label_5")->text(), QStringLiteral("Wind direction against the ridge"));
}

// The side view: grey outside above each roof slope and beside the walls, which stand where steep slopes
// meet the eaves; the plan's arrow runs at the angle of incidence.
TEST_F(WindPressureTest, TheSideViewDrawsTheRoofSlopesOverTheHouse)
{
    // 60 degrees: the slope starts at 100 - 100 tan(60 x 3.14 / 180) = -72.98 and meets the bottom at
    // 100 - 10000 / 172.98 = 42.19 (windward) or 57.81 (leeward); up to 45 degrees at the picture's edge.
    EXPECT_NEAR(WindPressureView::EavePosition(60, 1), 42.19, 0.01);
    EXPECT_NEAR(WindPressureView::EavePosition(60, -1), 57.81, 0.01);
    EXPECT_EQ(WindPressureView::EavePosition(45, 1), 0);
    EXPECT_EQ(WindPressureView::EavePosition(30, -1), 100);
    EXPECT_EQ(WindPressureView::EavePosition(-10, 1), 0);

    WindPressure w(prompt, swedish.texts());
    w.resize(1100, 520);
    w.Show();
    box(w, 27)->setText("0");
    box(w, 28)->setText("60");
    box(w, 29)->setText("120");  // taken as 90 degrees
    auto* view = dynamic_cast<WindPressureView*>(w.findChild<QWidget*>("Picture"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->leewardPitch, 90);
    const QImage image = view->grab().toImage();
    auto colour = [&](const QRectF& picture, double width, double height, double x, double y) {
        const QPointF at(picture.left() + x / width * picture.width(), picture.bottom() - y / height * picture.height());
        return image.pixelColor(at.toPoint());
    };
    const QColor grey(192, 192, 192), white(Qt::white);
    EXPECT_EQ(colour(view->roofPicture(0), 100, 100, 10, 90), grey);   // above the windward slope
    EXPECT_EQ(colour(view->roofPicture(0), 100, 100, 90, 10), white);  // under it
    EXPECT_EQ(colour(view->roofPicture(1), 100, 100, 50, 50), grey);   // a vertical leeward slope: all outside
    EXPECT_EQ(colour(view->housePicture(), 200, 1, 20, 0.5), grey);    // left of the windward wall at 42.19
    EXPECT_EQ(colour(view->housePicture(), 200, 1, 60, 0.5), white);
    EXPECT_EQ(colour(view->housePicture(), 200, 1, 97, 0.5), white);
    EXPECT_EQ(colour(view->housePicture(), 200, 1, 150, 0.5), grey);   // the vertical slope's wall at the middle
    // A wind straight on wall 1: the shaft along the top of the arrow's picture, nothing under it.
    EXPECT_NE(colour(view->arrowPicture(), 110, 110, 50, 100), white);
    EXPECT_EQ(colour(view->arrowPicture(), 110, 110, 50, 50), white);
}

TEST_F(WindPressureTest, ShownAgainWhileOpenItKeepsItsInputsAndAfterClosingStartsFromTheDefaults)
{
    WindPressure w(prompt, english.texts());
    w.Show();
    const QString designed = box(w, 0)->text();
    box(w, 0)->setText(QStringLiteral("17"));
    w.Show();
    EXPECT_EQ(box(w, 0)->text(), QStringLiteral("17"));
    w.close();
    w.Show();
    EXPECT_EQ(box(w, 0)->text(), designed);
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
