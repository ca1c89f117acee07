/*
 * Checks the number readers with fixed texts, fixed locales and scripted answers, so no window and
 * no user is needed. A test queues its answers in a ScriptedPrompt, calls a reader, then checks
 * the returned value together with the kind it has, and where it matters the messages shown and
 * what became of the text or the box. The answers must be queued before the call that asks, and
 * prompt.clear() separates one scenario's messages from the next. FakeControl stands for the
 * window's control and keeps the text, caret and colour it was given. The regional conversion that
 * several readers build on is tested here as well.
 */
#include "core/numbers/num_value.h"

#include "core/base/errors.h"
#include "core/numbers/numbers_test_support.h"
#include "core/numbers/regional.h"
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;
using kr7::testing::FakeControl;
using kr7::testing::NumberedTexts;
using kr7::testing::ScriptedPrompt;

namespace {

// The locale-dependent readers default to the system locale, so the tests pass one of these
// wherever the result depends on it. Swedish writes a decimal comma and groups with a no-break
// space, American English writes a decimal point and groups with a comma, German writes a decimal
// comma and groups with a point.
const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// The fields are filled by position: decimal sign, the other sign, thousands, money decimal, money
// thousands. A reordering of DecimalSigns would still compile here and silently swap the signs.
// Both separators are a blank, so a typed point counts as a wrong decimal sign and not as a
// possible thousands separator.
DecimalSigns commaSigns()
{
    return {QStringLiteral(","), QStringLiteral("."), QStringLiteral(" "), QStringLiteral(","), QStringLiteral(" ")};
}
// The mirror image of commaSigns: the point is in force and the comma is the sign to ask about.
DecimalSigns pointSigns()
{
    return {QStringLiteral("."), QStringLiteral(","), QStringLiteral(" "), QStringLiteral("."), QStringLiteral(" ")};
}

}  // namespace

// Covers where reading starts and stops. In "1.2.3" the second point cannot continue the number,
// so 1.2 is the result; in "2e+" the exponent has no digits and is dropped, which leaves 2;
// "\t1\n2" loses its tab and line feed and becomes 12.
TEST(Val, ReadsTheLeadingNumber)
{
    // The &H rows sit on both sides of the 16-bit limit: FFFF is a 16-bit pattern and gives -1,
    // while 10000 needs 32 bits and gives 65536. The -1 returns at FFFFFFFF, the top of the 32-bit
    // patterns. 1e-400 is too small to hold and becomes 0 instead of an error.
    const struct { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"1,5", 1}, {"3.5", 3.5}, {" 3 . 5 kW", 3.5}, {"1 000", 1000}, {"-2.5e3", -2500},
        {"+7", 7}, {"--7", 0}, {".5", 0.5}, {"-.5", -0.5}, {"1.2.3", 1.2}, {"2e", 2}, {"2e+", 2}, {"1.5D2", 150},
        {"4e-2x", 0.04}, {"\t1\n2", 12}, {"&H10", 16}, {"&HFFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&O17", 15}, {"&Hxyz", 0}, {"&X12", 0}, {"1e-400", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Val, OverflowRaises)
{
    EXPECT_THROW(Val(QStringLiteral("1e400")), OverflowError);
    // Nine hexadecimal digits, above FFFFFFFF, so no 32-bit pattern can hold the value.
    EXPECT_THROW(Val(QStringLiteral("&H1FFFFFFFF")), OverflowError);
    // The reader of live figures takes it as 0 and reads everything else as NumValueSimple does.
    EXPECT_EQ(NumValueOrZero(QStringLiteral("1e400")), 0.0);
    // Val alone would stop at the comma and give 12. Here the comma first becomes a point, and
    // reading then stops at the k.
    EXPECT_EQ(NumValueOrZero(QStringLiteral("12,5 kW")), 12.5);
    EXPECT_EQ(NumValueOrZero(QString()), 0.0);
}

// Unlike Val, this reader accepts all of the text or nothing, so "12abc" is refused where Val
// would give 12.
TEST(WholeNumber, OneNumberWithEitherDecimalSignAndTheLocalesOwnSigns)
{
    struct Case {
        const char* text;
        // No value means that the text must be refused, which differs from an expected 0.
        std::optional<double> value;
    };
    // Both grouping blanks are covered, U+00A0 and the narrow U+202F, as well as the minus sign
    // U+2212 in front of the number and inside the exponent: 3,00×10^−02 is 3 * 0.01 = 0.03. The
    // refused rows include an exponent with no number before it, a "×10" without its "^", and a
    // sign standing alone. 1e400 gives nothing here, where Val raises OverflowError.
    const Case cases[] = {
        {"12", 12.0},           {"3,5", 3.5},           {"3.5", 3.5},          {" 1 2 ", 12.0},
        {"-2,5", -2.5},         {"\u22122,5", -2.5},    {"\u221220", -20.0},   {"1\u00a0200", 1200.0},
        {"1\u202f200", 1200.0}, {"1\u00a0500,25", 1500.25}, {"3,00\u00d710^\u221202", 0.03},
        {"1,234568\u00d710^+07", 12345680.0}, {"1E-05", 0.00001}, {"2D1", 20.0},  {"+.5", 0.5},
        {"", std::nullopt},     {"abc", std::nullopt},  {"1,2,3", std::nullopt}, {"1,234.5", std::nullopt},
        {"\u00d710^2", std::nullopt}, {"1\u00d710", std::nullopt}, {"--1", std::nullopt}, {"\u2212", std::nullopt},
        {"inf", std::nullopt},  {"nan", std::nullopt},  {"1e400", std::nullopt}, {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> v = WholeNumber(QString::fromUtf8(c.text));
        // An EXPECT lets the remaining rows run after a mismatch, so the comparison below must
        // check both optionals before it dereferences them.
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
    // Every number as Qt writes it in these locales, separators and signs included, comes back; a comma
    // grouping thousands (English, C) is the one exception, as it reads as a decimal sign.
    for (const QLocale& locale : {swedish, german, english, QLocale::c()})
        for (const double value : {1200.0, 1500.25, -20.0, -2.5, 0.00001, 0.03, 3885.0, -0.05, 12345678.0}) {
            QLocale plain = locale;
            // Without this, English would write 1200 as 1,200, which the reader takes for 1.2.
            plain.setNumberOptions(QLocale::OmitGroupSeparator);
            const QString text = plain.toString(value, 'g', 7);
            const std::optional<double> v = WholeNumber(text);
            ASSERT_TRUE(v.has_value()) << text.toStdString();
            // The text carries seven significant digits, so the last ones can be lost: 12345678 is
            // written as 1.234568 times ten to the seventh and reads back as 12345680. The
            // difference of 2 is within the tolerance of about 12.
            EXPECT_NEAR(*v, value, std::fabs(value) * 1e-6) << text.toStdString();
            // Of the four locales, Swedish is the one that gets past this test. Its grouping blank
            // is dropped in reading, so the grouped text must give exactly the value of the plain
            // one.
            if (locale.groupSeparator() != QStringLiteral(",") && locale.groupSeparator() != QStringLiteral(".")) {
                const QString grouped = locale.toString(value, 'g', 7);
                EXPECT_EQ(WholeNumber(grouped), v) << grouped.toStdString();
            }
        }
}

// The texts that a locale writes with its thousands separator where the program's rule reads a decimal
// sign: a point or a comma that groups thousands there (German, British or American English), one of
// it, one to three digits before it and three after. Nothing where the locale groups with a blank
// (Swedish, French) or not at all (C), and nothing for a text that cannot be the locale's thousands.
TEST(ThousandsOrDecimal, TheLocalesThousandsSeparatorWhereTheRuleReadsADecimalSign)
{
    // These locals hide the file's constants of the same names and hold the same settings.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale french(QLocale::French, QLocale::France);
    struct Case {
        // Points at one of the locals above, which therefore have to be declared before the table.
        const QLocale* locale;
        const char* text;
        std::optional<double> thousands;  // nothing: no two readings
        // Compared when two readings are expected; the 0 in the other rows is a filler.
        double decimal;
    };
    // Each refused row breaks one condition. For German, "1,500" uses the decimal sign, "0.125"
    // begins with 0, "1.50" and "1.5000" do not have three digits after the point, "1234.567" has
    // four before it, and "1.500.000" has two points.
    const Case cases[] = {
        {&german, "1.500", 1500, 1.5},        {&german, " 1.500 ", 1500, 1.5},   {&german, "-12.345", -12345, -12.345},
        {&german, "\u2212999.001", -999001, -999.001}, {&german, "+1.000", 1000, 1.0},
        {&british, "1,500", 1500, 1.5},       {&american, "250,125", 250125, 250.125},
        // Not the locale's thousands: the rule alone reads them.
        {&german, "1,500", std::nullopt, 0},  {&german, "150.5", std::nullopt, 0}, {&german, "0.125", std::nullopt, 0},
        {&german, "1.50", std::nullopt, 0},   {&german, "1.5000", std::nullopt, 0}, {&german, "1234.567", std::nullopt, 0},
        {&german, "1.500,5", std::nullopt, 0}, {&german, "1.500.000", std::nullopt, 0}, {&german, "1.500e3", std::nullopt, 0},
        {&british, "1.500", std::nullopt, 0}, {&british, "0,125", std::nullopt, 0}, {&british, "1,5", std::nullopt, 0},
        {&swedish, "1.500", std::nullopt, 0}, {&swedish, "1,500", std::nullopt, 0}, {&french, "1.500", std::nullopt, 0},
        {&french, "1,500", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // The checks below do not name the row, so the trace adds the locale and the text to a
        // failure report.
        SCOPED_TRACE((c.locale->name() + QLatin1Char(' ') + QString::fromUtf8(c.text)).toStdString());
        const std::optional<ThousandsReadings> two = ThousandsOrDecimal(QString::fromUtf8(c.text), *c.locale);
        // An ASSERT, because past this line a returned pair is taken to mean that the row has an
        // expected value to dereference.
        ASSERT_EQ(two.has_value(), c.thousands.has_value());
        if (two) {
            EXPECT_DOUBLE_EQ(two->thousands, *c.thousands);
            EXPECT_DOUBLE_EQ(two->decimal, c.decimal);
        }
    }
    // The C locale writes no thousands; a locale told to omit them neither.
    EXPECT_FALSE(ThousandsOrDecimal(QStringLiteral("1,500"), QLocale::c()));
    // The same British text gave two readings in the table. The copy differs from british in the
    // number option alone, so the test shows that the option is respected and not just the
    // locale's separator character.
    QLocale plain = british;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_FALSE(ThousandsOrDecimal(QStringLiteral("1,500"), plain));
}

// The empty text gives a 16-bit integer, while a text without a number gives a 64-bit float,
// although both are zero. Code that looks at the kind of the result can tell them apart.
TEST(NumValue, EmptyIsIntegerZeroAndTextsReadWithEitherSign)
{
    ScriptedPrompt prompt;
    NumberedTexts texts;
    // A temporary cannot bind to the QString& overload, so this call goes to the const one.
    EXPECT_EQ(NumValue(QString(), prompt, texts, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(NumValue(QStringLiteral("abc"), prompt, texts, swedish), DynamicValue(0.0));
    const struct { const char* text; double value; } cases[] = {
        {"3,5", 3.5}, {"3.5", 3.5}, {" 3,5 kW", 3.5}, {"1,234.5", 1.234}, {"1 000", 1000}, {"-2,5e3", -2500},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        // A modifiable variable selects the overload that may correct its argument. That makes the
        // check of the unchanged text below meaningful: without an overflow nothing may be
        // rewritten. In "1,234.5" both signs count as points, so reading stops at the second one
        // and gives 1.234.
        const DynamicValue v = NumValue(text, prompt, texts, swedish);
        EXPECT_EQ(v.kind(), DynamicValue::Kind::Double) << c.text;
        EXPECT_DOUBLE_EQ(v.toDouble(), c.value) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << "the caller's text stays";
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// Follows the recovery after a number too large to hold, with no other sign in the text, with a
// point under a comma setting, and with a comma under a point setting.
TEST(NumValue, OverflowWithTheOtherSignWarnsAndCorrectsTheText)
{
    // Regional sign ",": the other sign is "."; 1e400 has none, so nothing is corrected.
    ScriptedPrompt prompt;
    NumberedTexts texts;
    QString text = QStringLiteral("1e400");
    EXPECT_EQ(NumValue(text, prompt, texts, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(text, QStringLiteral("1e400"));
    EXPECT_TRUE(prompt.messages().isEmpty());

    // ".5e400" read with "," as the regional sign: warned, the point becomes a comma with a leading 0, and the
    // corrected text 0,5e400 reads as 0.
    text = QStringLiteral(".5e400");
    EXPECT_EQ(NumValue(text, prompt, texts, swedish), DynamicValue(0.0));
    EXPECT_EQ(text, QStringLiteral("0,5e400"));
    // Must be an ASSERT, since the next lines index the first entry.
    ASSERT_EQ(prompt.shown().size(), 1u);
    // NumberedTexts gives text n as "[n]", so the expected string shows which texts are joined and
    // in what order. 1729 stands where the name of the wrong sign goes, here the point.
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("[1730]\n[1731][1729]\n[1732]\n[1733]"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("[1734]"));

    // Regional sign ".": the other sign is "," and its name is text 1728.
    prompt.clear();
    text = QStringLiteral("9,9e999");
    // The corrected 9.9e999 is still beyond a 64-bit float, so the result is the integer 0, yet
    // the correction stays in the text.
    EXPECT_EQ(NumValue(text, prompt, texts, english), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(text, QStringLiteral("9.9e999"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("[1730]\n[1731][1728]\n[1732]\n[1733]")});
}

// Uses the text that the test above sees corrected to 0,5e400. Being const, it selects the other
// overload, which corrects a temporary copy, so the caller's text must stay as it was.
TEST(NumValue, ConstTextIsNotChanged)
{
    ScriptedPrompt prompt;
    NumberedTexts texts;
    const QString text = QStringLiteral(".5e400");
    NumValue(text, prompt, texts, swedish);
    EXPECT_EQ(text, QStringLiteral(".5e400"));
}

TEST(NumValueSimpleAndNumberOrText, Table)
{
    EXPECT_EQ(NumValueSimple(QString()), 0.0);
    EXPECT_DOUBLE_EQ(NumValueSimple(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(NumberOrText(QStringLiteral("12,5")), DynamicValue(12.5));
    EXPECT_EQ(NumberOrText(QString()), DynamicValue(0.0));
    // The m is outside the permitted characters, so the whole text comes back as a text, comma
    // included, instead of the leading 12.5.
    EXPECT_EQ(NumberOrText(QStringLiteral("12,5 m")), DynamicValue(QStringLiteral("12,5 m")));
    EXPECT_EQ(NumberOrText(QStringLiteral("-1 000.5")), DynamicValue(-1000.5));
}

// The prefix is the last character and the number is read by the rules of Val. For "1,5k" reading
// stops at the comma and gives 1, and the k makes it 1000. A capital K is no prefix, so 5K stays
// 5.
TEST(ValWithPrefix, Multipliers)
{
    EXPECT_FLOAT_EQ(ValWithPrefix(QStringLiteral("5k")), 5000.0f);
    EXPECT_FLOAT_EQ(ValWithPrefix(QStringLiteral("5K")), 5.0f);
    EXPECT_FLOAT_EQ(ValWithPrefix(QStringLiteral("3m")), 0.003f);
    EXPECT_FLOAT_EQ(ValWithPrefix(QStringLiteral("2T")), 2e12f);
    EXPECT_FLOAT_EQ(ValWithPrefix(QStringLiteral("7p")), 7e-12f);
    EXPECT_FLOAT_EQ(ValWithPrefix(QStringLiteral("1,5k")), 1000.0f) << "the comma is not a decimal sign here";
    EXPECT_FLOAT_EQ(ValWithPrefix(QString()), 0.0f);
}

// Unlike NumValue, these functions take the decimal sign from the locale and want the whole text
// to be a number: "3.5" is refused under Swedish and "12 m" under English.
TEST(Regional, NumericTestAndConversion)
{
    EXPECT_TRUE(IsNumericRegional(QStringLiteral("3,5"), swedish));
    EXPECT_FALSE(IsNumericRegional(QStringLiteral("3.5"), swedish));
    // Typed with an ordinary blank, although the locale itself groups with a no-break space; the
    // reader has to accept both.
    EXPECT_TRUE(IsNumericRegional(QStringLiteral("1 000,5"), swedish));
    EXPECT_TRUE(IsNumericRegional(QStringLiteral("1,000.5"), english));
    EXPECT_TRUE(IsNumericRegional(QStringLiteral(" -2,5e3 "), swedish));
    EXPECT_TRUE(IsNumericRegional(QStringLiteral("$5"), english));
    EXPECT_TRUE(IsNumericRegional(QStringLiteral("(5)"), english));
    EXPECT_TRUE(IsNumericRegional(QStringLiteral("&H1F"), english));
    EXPECT_FALSE(IsNumericRegional(QString(), english));
    // Well formed but too large, so the test says no. The conversion below raises OverflowError
    // for the same text and TypeMismatchError for one that is no number.
    EXPECT_FALSE(IsNumericRegional(QStringLiteral("1e400"), english));
    EXPECT_FALSE(IsNumericRegional(QStringLiteral("12 m"), english));
    EXPECT_FALSE(IsNumericRegional(QStringLiteral("e5"), english));
    EXPECT_DOUBLE_EQ(RegionalToDouble(QStringLiteral("1 000,5"), swedish), 1000.5);
    EXPECT_DOUBLE_EQ(RegionalToDouble(QStringLiteral("1.000,5"), german), 1000.5);
    // Parentheses mark a negative amount, and a minus may also follow the digits, as in the next
    // line.
    EXPECT_DOUBLE_EQ(RegionalToDouble(QStringLiteral("(5)"), english), -5);
    EXPECT_DOUBLE_EQ(RegionalToDouble(QStringLiteral("5-"), english), -5);
    EXPECT_DOUBLE_EQ(RegionalToDouble(QStringLiteral("&H1F"), english), 31);
    EXPECT_THROW(RegionalToDouble(QStringLiteral("abc"), english), TypeMismatchError);
    EXPECT_THROW(RegionalToDouble(QStringLiteral("1e400"), english), OverflowError);
    EXPECT_EQ(decimalSignOf(swedish), QStringLiteral(","));
    EXPECT_EQ(decimalSignOf(english), QStringLiteral("."));
}

TEST(NumValueOfTextBox, AsksOnceAndReplacesEveryWrongSign)
{
    ScriptedPrompt prompt;
    NumberedTexts texts;
    FakeControl box(QStringLiteral("1.2.5"));
    // "1.2.5" -> "1,2,5" is still not a number: asked once, then 0 without a second question.
    prompt.answer(Answer::Yes);
    EXPECT_EQ(NumValueOfTextBox(box, prompt, texts, commaSigns(), false, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(box.text(), QStringLiteral("1,2,5"));
    // The caret lands one place before the end: 4 in the five characters of "1,2,5", and 2 in the
    // three of "2,5" below.
    EXPECT_EQ(box.selStart, 4);
    // The beep is recorded as an entry of its own ahead of the question, which makes two.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt.shown()[1].text, QStringLiteral("[3512] ',' [3513] '.' \r[3514] ',' ?"));
    EXPECT_EQ(prompt.shown()[1].title, QStringLiteral("[3515]"));
    EXPECT_EQ(prompt.shown()[1].buttons, Buttons::YesNo);

    prompt.clear();
    FakeControl good(QStringLiteral("2.5"));
    prompt.answer(Answer::Yes);
    EXPECT_EQ(NumValueOfTextBox(good, prompt, texts, commaSigns(), false, swedish), DynamicValue(2.5));
    EXPECT_EQ(good.text(), QStringLiteral("2,5"));
    EXPECT_EQ(good.selStart, 2);
}

TEST(NumValueOfTextBox, NoAnswerOrSeparatorSign)
{
    ScriptedPrompt prompt;
    NumberedTexts texts;
    FakeControl box(QStringLiteral("2.5"));
    prompt.answer(Answer::No);
    // After No the box keeps its text, and since 2.5 is not a number under Swedish the result is
    // 0. The calls below rely on the box still holding "2.5".
    EXPECT_EQ(NumValueOfTextBox(box, prompt, texts, commaSigns(), false, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(box.text(), QStringLiteral("2.5"));

    // A thousands separator that is a point: no question unless forced.
    prompt.clear();
    // With the point as thousands separator the typed sign may be intended, so the reader stays
    // silent and gives 0. The answer for the forced call is queued after the silent one has been
    // checked.
    DecimalSigns signs = commaSigns();
    signs.STHOUSAND = QStringLiteral(".");
    EXPECT_EQ(NumValueOfTextBox(box, prompt, texts, signs, false, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_TRUE(prompt.shown().empty());
    prompt.answer(Answer::Yes);
    EXPECT_EQ(NumValueOfTextBox(box, prompt, texts, signs, true, swedish), DynamicValue(2.5));

    // Regional sign ".", typed comma.
    prompt.clear();
    // The x keeps the text from being a number even after the change. The question is still asked
    // and the box still rewritten to "2.5x", but the result is 0.
    FakeControl comma(QStringLiteral("2,5x"));
    prompt.answer(Answer::Yes);
    EXPECT_EQ(NumValueOfTextBox(comma, prompt, texts, pointSigns(), false, english), DynamicValue(std::int16_t{0}));
    // messages() leaves out the beep that shown() counts.
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("[3512] '.' [3513] ',' \r[3514] '.' ?")});
    EXPECT_EQ(comma.text(), QStringLiteral("2.5x"));

    FakeControl empty;
    EXPECT_EQ(NumValueOfTextBox(empty, prompt, texts, pointSigns(), false, english), DynamicValue(std::int16_t{0}));
    // Already a number under the regional setting, so it is returned without a question and no
    // answer is queued.
    FakeControl regional(QStringLiteral("1 000,25"));
    EXPECT_EQ(NumValueOfTextBox(regional, prompt, texts, commaSigns(), false, swedish), DynamicValue(1000.25));
}

// The same text gives three results. Yes keeps the point, which German reads as a thousands
// separator, so 1.5 becomes 15; No turns it into a comma and gives 1.5; Cancel gives the marker
// value.
TEST(NumValueAskSign, Answers)
{
    ScriptedPrompt prompt;
    const QString question = QStringLiteral(
        "You have used a . sign in the data of Area is this right? Anser no if you want to change it to a , sign "
        "(your decimal sign is ,)");
    // German: "." is the thousands separator there, so the settings say "," decimal and " " thousands.
    prompt.answer(Answer::Cancel);
    EXPECT_EQ(NumValueAskSign(QStringLiteral("1.5"), QStringLiteral("Area"), prompt, commaSigns(), german),
              DynamicValue(AskSignCancelled));
    EXPECT_EQ(prompt.shown().back().text, question);
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Crypt indata"));
    prompt.answer(Answer::Yes);
    EXPECT_EQ(NumValueAskSign(QStringLiteral("1.5"), QStringLiteral("Area"), prompt, commaSigns(), german),
              DynamicValue(15.0));
    prompt.answer(Answer::No);
    EXPECT_EQ(NumValueAskSign(QStringLiteral("1.5"), QStringLiteral("Area"), prompt, commaSigns(), german),
              DynamicValue(1.5));

    prompt.clear();
    // Without a point there is nothing to ask, but x1 is no number: the user is told so and the
    // result is Empty, not 0. The empty text below gives 0 instead.
    EXPECT_EQ(NumValueAskSign(QStringLiteral("x1"), QStringLiteral("Area"), prompt, commaSigns(), german),
              DynamicValue());
    EXPECT_EQ(prompt.messages(),
              QStringList{QStringLiteral("Area=(x1) Data must be numeric! Change it before you press ok! (your "
                                         "decimal sign is ,)")});
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Non numeric"));
    EXPECT_EQ(NumValueAskSign(QString(), QStringLiteral("Area"), prompt, commaSigns(), german),
              DynamicValue(std::int16_t{0}));

    // No other decimal sign known: nothing to ask about (every text "contains" an empty sign, and the
    // question would name "a  sign").
    prompt.clear();
    DecimalSigns none = commaSigns();
    none.SDECIMALINV.clear();
    EXPECT_EQ(NumValueAskSign(QStringLiteral("1,5"), QStringLiteral("Area"), prompt, none, german), DynamicValue(1.5));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(NumValue_A, KindsAndColours)
{
    ScriptedPrompt prompt;
    FakeControl box(QStringLiteral("12"));
    // A whole number comes back in the smallest kind that holds it: 12 fits 16 bits, 40000 is
    // above 32767 and needs 32, and 3000000000 is above 2147483647 and becomes a float. "2.0" is a
    // float because of its decimal sign, although its value is whole.
    EXPECT_EQ(NumValue_A(box, prompt, english), DynamicValue(std::int16_t{12}));
    EXPECT_EQ(box.backColor, SystemWindowBackground);
    box.setText(QStringLiteral("40000"));
    EXPECT_EQ(NumValue_A(box, prompt, english), DynamicValue(std::int32_t{40000}));
    box.setText(QStringLiteral("3000000000"));
    EXPECT_EQ(NumValue_A(box, prompt, english), DynamicValue(3000000000.0));
    box.setText(QStringLiteral("2.0"));
    EXPECT_EQ(NumValue_A(box, prompt, english), DynamicValue(2.0));
    box.setText(QString());
    EXPECT_EQ(NumValue_A(box, prompt, english), DynamicValue(std::int16_t{0}));
    // An empty box is marked by colour alone; no message is shown.
    EXPECT_EQ(box.backColor, InvalidEntryColour);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(NumValue_A, WrongSignQuestion)
{
    ScriptedPrompt prompt;
    FakeControl box(QStringLiteral("2.5"));
    prompt.answer(Answer::Yes);
    EXPECT_EQ(NumValue_A(box, prompt, swedish), DynamicValue(2.5));
    EXPECT_EQ(box.text(), QStringLiteral("2,5"));
    EXPECT_EQ(box.backColor, SystemWindowBackground);
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du "
                             "ändra det till ett kommatecken?"));
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Decimaltecken"));

    box.setText(QStringLiteral("7.5"));
    prompt.answer(Answer::No);
    // Refusing the change does not give 0 here, unlike in NumValueOfTextBox: the 7 before the
    // point is returned as a float and the box turns red.
    EXPECT_EQ(NumValue_A(box, prompt, swedish), DynamicValue(7.0)) << "the part before the point";
    EXPECT_EQ(box.backColor, InvalidEntryColour);

    // Swiss German: decimal point and no comma as thousands separator.
    FakeControl comma(QStringLiteral("4,25"));
    prompt.answer(Answer::Yes);
    // Under American English the comma groups thousands, so "4,25" would pass as 425 without a
    // question. This locale makes the comma a wrong sign.
    EXPECT_EQ(NumValue_A(comma, prompt, QLocale(QLocale::German, QLocale::Switzerland)), DynamicValue(4.25));
    EXPECT_EQ(prompt.shown().back().text,
              QStringLiteral("Datorns nuvarande decimaltecken är punkt och här används ett kommatecken vill du ändra "
                             "det till en punkt?"));

    prompt.clear();
    // Changing the point would not make this a number, so the user is not asked and the box just
    // turns red.
    FakeControl hopeless(QStringLiteral("a.b"));
    EXPECT_EQ(NumValue_A(hopeless, prompt, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(hopeless.backColor, InvalidEntryColour);

    // The kind decides before the text does: the 5 is ignored and the message names the control's
    // type.
    FakeControl check(QStringLiteral("5"), QStringLiteral("CheckBox"));
    EXPECT_EQ(NumValue_A(check, prompt, swedish), DynamicValue(std::int16_t{0}));
    EXPECT_EQ(prompt.messages(),
              QStringList{QStringLiteral("TypeName = CheckBox is undefined in the routine NumValue_A")});
}

TEST(TextBoxValueLimited, Limits)
{
    ScriptedPrompt prompt;
    NumberedTexts texts;
    EXPECT_FLOAT_EQ(TextBoxValueLimited(FakeControl(QStringLiteral("5,5")), 0, 10, prompt, texts, swedish), 5.5f);
    EXPECT_FLOAT_EQ(TextBoxValueLimited(FakeControl(QStringLiteral("-3")), 0, 10, prompt, texts, swedish), 0.0f);
    EXPECT_FLOAT_EQ(TextBoxValueLimited(FakeControl(QStringLiteral("30")), 0, 10, prompt, texts, swedish), 10.0f);
    // The limits are reversed on purpose: 5 is first raised to the minimum 8 and then cut to the
    // maximum 2, so the maximum wins.
    EXPECT_FLOAT_EQ(TextBoxValueLimited(FakeControl(QStringLiteral("5")), 8, 2, prompt, texts, swedish), 2.0f);
    // Beyond the range of Single: the limit, not an overflow.
    EXPECT_FLOAT_EQ(TextBoxValueLimited(FakeControl(QStringLiteral("1e300")), 0, 10, prompt, texts, swedish), 10.0f);
}

TEST(SetValue, KindsAndScale)
{
    ScriptedPrompt prompt;
    // The seventh character is the power of ten: 2 * 10^3 = 2000. X and 0 are outside 1-9 and give
    // Empty, while "Long" has no such character and leaves the number unscaled.
    EXPECT_EQ(SetValue(DynamicValue(QStringLiteral("2")), prompt, QStringLiteral("Single3"), english),
              DynamicValue(2000.0));
    EXPECT_EQ(SetValue(DynamicValue(QStringLiteral("2")), prompt, QStringLiteral("SingleX"), english), DynamicValue());
    EXPECT_EQ(SetValue(DynamicValue(QStringLiteral("2")), prompt, QStringLiteral("Single0"), english), DynamicValue());
    EXPECT_EQ(SetValue(DynamicValue(QStringLiteral("2,5")), prompt, QStringLiteral("Single"), swedish),
              DynamicValue(2.5));
    EXPECT_EQ(SetValue(DynamicValue(QStringLiteral("2")), prompt, QStringLiteral("Long"), english), DynamicValue(2.0));
    // Values that are already numbers skip the text conversion, so the system locale used by
    // default cannot affect these lines.
    EXPECT_EQ(SetValue(DynamicValue(2.5f), prompt), DynamicValue(2.5f));
    EXPECT_EQ(SetValue(DynamicValue(true), prompt), DynamicValue(true));
    EXPECT_EQ(SetValue(DynamicValue(std::int16_t{4}), prompt), DynamicValue(std::int16_t{4}));
    EXPECT_TRUE(prompt.shown().empty());
    // A 64-bit float is not among the kinds passed through, so it is reported by name and gives
    // Empty, although a text converts to that very kind.
    EXPECT_EQ(SetValue(DynamicValue(2.5), prompt), DynamicValue());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("unknowen in Global.SetValue Double")});

    FakeControl check(QString(), QStringLiteral("CheckBox"));
    check.state = 1;
    // A ticked box counts as 1 and is scaled like a text: 1 * 10^2 = 100.
    EXPECT_EQ(SetValue(check, prompt, QStringLiteral("Single2"), english), DynamicValue(100.0));
    EXPECT_EQ(SetValue(FakeControl(QStringLiteral("1.5")), prompt, QStringLiteral("Single"), english),
              DynamicValue(1.5));
    EXPECT_THROW(SetValue(FakeControl(QStringLiteral("x")), prompt, QStringLiteral("Single"), english),
                 TypeMismatchError);
}

// The search includes both ends and stops at the first hit: from 1 it finds 3 and never reaches 5.
// As 0 means that none is chosen, a range containing index 0 could not tell that option from no
// choice.
TEST(SelectedOptionIndex, FirstChosen)
{
    const auto chosen = [](std::int16_t i) { return i == 3 || i == 5; };
    EXPECT_EQ(SelectedOptionIndex(chosen, 1, 6), 3);
    EXPECT_EQ(SelectedOptionIndex(chosen, 4, 6), 5);
    EXPECT_EQ(SelectedOptionIndex(chosen, 6, 9), 0);
}
