/*
 * Checks the evaluator, the splitting at parentheses and the key-pad through their public
 * functions. The key-pad case is one running sequence, so its steps depend on the presses before
 * them.
 */
#include "app/windows/expression_calculator.h"

#include <gtest/gtest.h>

namespace kr7::calculator {
namespace {

TEST(ExpressionCalculator, PrecedenceAndTheLeftmostFirst)
{
    struct Case {
        const char* text;
        float value;
    };
    // "2^3^2" goes from the left, 8^2 = 64. "(1+2" gives 2 because the parenthesis stops the left
    // number, leaving 0+2. "1e20*1e20" overflows a float, and the text of infinity begins with no
    // number, so it reads as 0.
    for (const Case& c : {Case{"2+3*4", 14}, Case{"2*3+4", 10}, Case{"2^3^2", 64}, Case{"10/4", 2.5f},
                          Case{"8-2-1", 5}, Case{"5/0", 0}, Case{"2^21", 0}, Case{"2^20", 1048576}, Case{"-5", -5},
                          Case{"5-8", -3}, Case{"1+2)", 3}, Case{"(1+2", 2}, Case{"", 0},
                          Case{"1e20*1e20", 0},
                          // A sign belongs to its number, before an operand and after an operator alike.
                          Case{"-5-3", -8}, Case{"2*-3", -6}, Case{"-2*-3", 6}, Case{"10/-4", -2.5f}})
        EXPECT_FLOAT_EQ(EqVal(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ExpressionCalculator, GroupsBecomeNumberedParts)
{
    const Parts nested = TakeAwayParantese(QStringLiteral("2*(3+(4-1))"));
    EXPECT_EQ(nested.result, QStringLiteral("2* |P1| "));
    ASSERT_EQ(nested.parts.size(), 3);
    EXPECT_EQ(nested.parts[1], QStringLiteral("3+ |P2| "));
    EXPECT_EQ(nested.parts[2], QStringLiteral("4-1"));
    EXPECT_FLOAT_EQ(EqVal(nested.parts[2]), 3);
    // The placeholder counts as 0, so this part is 3+0 and not 3+3.
    EXPECT_FLOAT_EQ(EqVal(nested.parts[1]), 3);
    const QStringList lines = ExpressionLines(QStringLiteral("2*(3+(4-1))"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QStringLiteral("P(2)=4-1 Value=3"));
    EXPECT_EQ(lines[3], QStringLiteral("-----"));

    const Parts two = TakeAwayParantese(QStringLiteral("(1+2)*(3+4)"));
    EXPECT_EQ(two.result, QStringLiteral(" |P1| * |P2| "));
    EXPECT_EQ(two.parts.value(1), QStringLiteral("1+2"));
    EXPECT_EQ(two.parts.value(2), QStringLiteral("3+4"));
    // An opening parenthesis alone ends the splitting.
    const Parts open = TakeAwayParantese(QStringLiteral("(1+2"));
    EXPECT_EQ(open.result, QStringLiteral("(1+2"));
    EXPECT_EQ(open.parts.size(), 1);
    // Many groups: twelve lines at most, the last the closing one.
    QString many;
    for (int i = 0; i < 15; ++i)
        many += QStringLiteral("(1)+");
    // Fifteen groups and the whole expression make sixteen parts; the first eleven are listed, and
    // the closing line is the twelfth.
    EXPECT_EQ(ExpressionLines(many).size(), 12);
    EXPECT_EQ(ExpressionLines(many).back(), QStringLiteral("-----"));
}

TEST(ExpressionCalculator, TheKeyPadAndItsTape)
{
    KeyPad pad;
    pad.digit(0);
    EXPECT_EQ(pad.display(), QStringLiteral("0"));
    pad.digit(5);
    pad.changeSign();
    pad.changeSign();
    EXPECT_EQ(pad.display(), QStringLiteral("5"));
    pad.operatorKey(1);
    pad.digit(3);
    // Multiplies, because the key that follows the 3 decides; key 1 after the 5 only closed the
    // first entry.
    pad.operatorKey(3);
    EXPECT_EQ(pad.display(), QStringLiteral("0"));
    const auto tape = pad.tape();
    EXPECT_EQ(tape[0], QStringLiteral("5"));
    EXPECT_EQ(tape[1], QStringLiteral("5 * 3 = 15"));
    EXPECT_TRUE(tape[2].isEmpty());
    // Leading zeros go one at a time until the last character or a zero before the point, which is
    // why "0.5" below keeps its zero.
    EXPECT_EQ(CheckRow(QStringLiteral("007")), QStringLiteral("7"));
    EXPECT_EQ(CheckRow(QStringLiteral("0.5")), QStringLiteral("0.5"));
    // Two points cancel each other, so a second press of the point key right after the first takes
    // the point away again.
    EXPECT_EQ(CheckRow(QStringLiteral("1..")), QStringLiteral("1"));
    EXPECT_EQ(CheckRow(QStringLiteral("-0")), QStringLiteral("0"));
    // A full tape takes no more entries and does not fail.
    for (int i = 0; i < 20; ++i)
        pad.operatorKey(1);
    // Two entries were there already, so ten of the twenty presses fill the tape and the others
    // change nothing.
    EXPECT_FALSE(pad.tape()[11].isEmpty());
    pad.reset();
    EXPECT_TRUE(pad.tape()[0].isEmpty());
}

}  // namespace
}  // namespace kr7::calculator
