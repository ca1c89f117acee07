#include "input/building_dialogs/small_tools.h"

#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(InternalMassWindow, DrawsOnEveryChangeAndKeepsItWhenHidden)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    BerInreTyngd w(swedish.texts());
    w.show();
    EXPECT_EQ(w.drawnCurve(), nullptr);
    auto* factor = w.findChild<QLineEdit*>("kurvfaktor");
    factor->setText(QStringLiteral("0.05"));  // the factor is read with a point only, a comma ends it
    ASSERT_NE(w.drawnCurve(), nullptr);
    EXPECT_NEAR((*w.drawnCurve())[10], 6.07, 0.005);
    factor->setText("0,05");
    EXPECT_DOUBLE_EQ((*w.drawnCurve())[10], 10);
    w.findChild<QPushButton*>("ok")->click();
    EXPECT_FALSE(w.isVisible());
    w.show();
    EXPECT_EQ(factor->text(), "0,05");
}

// A factor beyond a Single or a double, "NaN" or a letter: the window keeps nothing but its text, reads
// what the Part reads (the leading number; 0 for none and for a number beyond a double) and draws it,
// and nothing is reported. A factor so negative that the curve leaves the range of a double draws the
// first point and leaves the picture, as any negative factor does.
TEST(InternalMassWindow, AnyFactorTextIsDrawnWithoutAMessage)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    BerInreTyngd w(swedish.texts());
    w.show();
    auto* factor = w.findChild<QLineEdit*>("kurvfaktor");
    const struct {
        const char* text;
        double hour10, hour24;
    } cases[] = {{"1e40", 0, 10}, {"1e400", 10, 10}, {"NaN", 10, 10}, {"x", 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        factor->setText(QString::fromLatin1(c.text));
        ASSERT_NE(w.drawnCurve(), nullptr);
        EXPECT_DOUBLE_EQ((*w.drawnCurve())[10], c.hour10);
        EXPECT_DOUBLE_EQ((*w.drawnCurve())[24], c.hour24);
        (void)w.grab();
    }
    factor->setText(QStringLiteral("-1e40"));
    ASSERT_NE(w.drawnCurve(), nullptr);
    EXPECT_DOUBLE_EQ((*w.drawnCurve())[0], 10);
    EXPECT_FALSE((*w.drawnCurve())[1] <= 11);
    (void)w.grab();
    EXPECT_TRUE(w.isVisible());
}

TEST(SpecialCharacterWindow, PutsTheCharacterOnTheClipboard)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    Spcialesign w(swedish.texts());
    w.show();
    w.findChild<QPushButton*>("specsignz_1")->click();
    w.findChild<QPushButton*>("specsignz_2")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString(QChar(0x00B3)));
    EXPECT_TRUE(w.isVisible());
    w.findChild<QPushButton*>("cancel")->click();
    EXPECT_FALSE(w.isVisible());
}

// Both small tool windows keep their one caption in every language.
TEST(SmallToolWindows, Captions)
{
    const struct {
        const char* file;
        const char* mass;
    } cases[] = {{"Svenska.cod", "Beräkna inre tyngd"}, {"English.cod", "Beräkna inre tyngd"}};
    for (const auto& c : cases) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(c.file));
        ASSERT_TRUE(language.loaded()) << c.file;
        BerInreTyngd mass(language.texts());
        mass.show();
        EXPECT_EQ(mass.windowTitle(), QString::fromUtf8(c.mass)) << c.file;
        Spcialesign signs(language.texts());
        signs.show();
        EXPECT_EQ(signs.windowTitle(), QStringLiteral("Copy speciale sign")) << c.file;
    }
}

TEST(SmallToolWindows, ShowOneLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        BerInreTyngd mass(language.texts());
        mass.show();
        mass.findChild<QLineEdit*>("kurvfaktor")->setText(QStringLiteral("0.05"));
        Spcialesign signs(language.texts());
        signs.show();
        for (QWidget* w : std::initializer_list<QWidget*>{&mass, &signs}) {
            const QStringList unbound = kr7::testing::UnboundTexts(*w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        }
        const QString name = QString::fromLatin1(file).section(u'.', 0, 0);
        kr7::testing::SaveScreenshot(mass, QStringLiteral("inre_tyngd_%1").arg(name));
        kr7::testing::SaveScreenshot(signs, QStringLiteral("specialtecken_%1").arg(name));
    }
}

}  // namespace
}  // namespace kr7
