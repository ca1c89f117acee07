// The calculator window: its keys, the tape and part lines they share, and its texts in both languages.
#include "app/windows/calculator_window.h"

#include "core/ui/test_window_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

QString line(const Calculator& w, int i) { return w.Result[std::size_t(i)]->text(); }

// The name is the object name given in the window's constructor; a wrong one makes findChild
// return null and the click crash.
void press(Calculator& w, const QString& name) { w.findChild<QPushButton*>(name)->click(); }

// The steps share one window, so each starts from the display and tape the one before it left.
TEST(CalculatorWindow, TheKeyPadKeepsItsTapeOnTheSharedLines)
{
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    Calculator w(swedish.texts());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("calculator"));
    EXPECT_EQ(w.Reset->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w.Data->text(), QStringLiteral("0"));
    EXPECT_EQ(w.MyData->text(), QStringLiteral("0"));
    EXPECT_EQ(w.MyRes->text(), QStringLiteral("-"));
    const char* const keys[] = {"+", "-", "*", "/", "="};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.coms[std::size_t(i)]->text(), QString::fromLatin1(keys[i]));
    EXPECT_EQ(w.Sign->text(), QStringLiteral("."));
    EXPECT_EQ(w.chac->text(), QStringLiteral("+/-"));

    // 0 on a display of 0 keeps 0; "+/-" twice restores the display.
    press(w, QStringLiteral("Digit_0"));
    EXPECT_EQ(w.Data->text(), QStringLiteral("0"));
    press(w, QStringLiteral("Digit_5"));
    press(w, QStringLiteral("chac"));
    // 5 has replaced the leading 0, and the sign is put in front: "-5", not "-05".
    EXPECT_EQ(w.Data->text(), QStringLiteral("-5"));
    press(w, QStringLiteral("chac"));
    EXPECT_EQ(w.Data->text(), QStringLiteral("5"));
    // 5 + 3 *: the tape 5 and 5 * 3 = 15, the display 0.
    press(w, QStringLiteral("coms_0"));
    // The "+" has taken 5 from the display, so 3 starts a new number instead of making 53.
    press(w, QStringLiteral("Digit_3"));
    press(w, QStringLiteral("coms_2"));
    EXPECT_EQ(line(w, 0), QStringLiteral("5"));
    EXPECT_EQ(line(w, 1), QStringLiteral("5 * 3 = 15"));
    EXPECT_EQ(w.Data->text(), QStringLiteral("0"));
    // Reset empties every line and leaves the display.
    press(w, QStringLiteral("Digit_7"));
    press(w, QStringLiteral("Reset"));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(line(w, i).isEmpty()) << i;
    // The 7 typed before Reset tells a kept display from one set back to 0.
    EXPECT_EQ(w.Data->text(), QStringLiteral("7"));
    // A full tape: more operator presses change nothing and do not fail.
    for (int i = 0; i < 14; ++i)
        press(w, QStringLiteral("coms_0"));
    // Fourteen presses are more than the twelve lines, so the last line is in use.
    EXPECT_FALSE(line(w, 11).isEmpty());
}

TEST(CalculatorWindow, TheExpressionLineListsItsPartsWithTheirValues)
{
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    Calculator w(english.texts());
    // The key-pad's tape first: the part list is drawn over it.
    press(w, QStringLiteral("Digit_4"));
    // Six presses against a part list of four lines, so that old tape text would show up in the
    // empty checks below if it were not cleared.
    for (int i = 0; i < 6; ++i)
        press(w, QStringLiteral("coms_0"));
    w.MyData->setText(QStringLiteral("2*(3+(4-1))"));
    EXPECT_EQ(w.MyRes->text(), QStringLiteral("2* |P1| "));
    EXPECT_EQ(line(w, 0), QStringLiteral("P(0)=2*(3+(4-1)) Value=-1"));
    // Parts are numbered from the outside in: P(1) is the content of the outer pair with its inner
    // pair replaced by |P2|, and P(2) is 4-1.
    EXPECT_EQ(line(w, 1), QStringLiteral("P(1)=3+ |P2|  Value=3"));
    EXPECT_EQ(line(w, 2), QStringLiteral("P(2)=4-1 Value=3"));
    // The dashes end the list, directly after the last part.
    EXPECT_EQ(line(w, 3), QStringLiteral("-----"));
    for (int i = 4; i < 12; ++i)
        EXPECT_TRUE(line(w, i).isEmpty()) << i;
    w.MyData->setText(QStringLiteral("2+3*4"));
    EXPECT_EQ(w.MyRes->text(), QStringLiteral("2+3*4"));
    EXPECT_EQ(line(w, 0), QStringLiteral("P(0)=2+3*4 Value=14"));
    EXPECT_EQ(line(w, 1), QStringLiteral("-----"));
    EXPECT_TRUE(line(w, 2).isEmpty());
    // An opening parenthesis alone: the text unchanged, no parts.
    w.MyData->setText(QStringLiteral("(1+2"));
    EXPECT_EQ(w.MyRes->text(), QStringLiteral("(1+2"));
    EXPECT_EQ(line(w, 0), QStringLiteral("P(0)=(1+2 Value=2"));
    EXPECT_EQ(line(w, 1), QStringLiteral("-----"));
}

TEST(CalculatorWindow, EveryTextComesFromTheLanguageInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        Calculator w(language.texts());
        w.show();
        // Both halves are used before the texts are checked, so the lines and the result hold
        // figures by then.
        press(w, QStringLiteral("Digit_5"));
        press(w, QStringLiteral("coms_0"));
        press(w, QStringLiteral("Digit_3"));
        press(w, QStringLiteral("coms_2"));
        w.MyData->setText(QStringLiteral("2*(3+(4-1))"));
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The window must fit a screen of 1366 by 768.
        EXPECT_LE(w.sizeHint().width(), 1366);
        EXPECT_LE(w.sizeHint().height(), 768);
        // The part of the file name before the dot names the picture, as in Calculator_Svenska.
        kr7::testing::SaveScreenshot(w, QStringLiteral("Calculator_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

}  // namespace
}  // namespace kr7
