/*
 * Pins down the texts and roundings that the number routines produce, mostly as tables of a value,
 * a pattern or mode, and the expected text. A row's failure message carries its input, so that it
 * can be found in its table. Locales are passed explicitly, because the default would take the
 * regional setting of the machine that runs the tests. Texts must match to the character;
 * tolerances are used where binary fractions may leave a difference in the last bits.
 */
#include "core/numbers/number_format.h"

#include "core/base/errors.h"
#include "core/numbers/numbers_test_support.h"

#include <gtest/gtest.h>

using namespace kr7;

namespace {
// Swedish has a decimal comma and, in Qt, a minus and exponent sign of its own, so it catches code
// that assumes a point or lets the locale's signs through.
const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
const QLocale english(QLocale::English, QLocale::UnitedStates);
}  // namespace

TEST(Format, Patterns)
{
    // The pattern 0,00E+00 has three digit places before the exponent: 0.0009 is 9E-04, which with
    // three whole digits becomes 900E-06. Rounding can carry into the exponent: 9.99 with one
    // decimal becomes 10.0, so the text is 1.0 with exponent +01. As a double, 2.675 lies slightly
    // below its decimal digits, so its row fails if the raw binary value is rounded.
    const struct { double value; const char* pattern; const char* text; } cases[] = {
        {2.675, "0.00", "2.68"},     {-5, "0.0", "-5.0"},          {0.5, "0", "1"},
        {-0.5, "0", "-1"},           {2.5, "0", "3"},              {1234.5, "0", "1235"},
        {0.25, "#.00", ".25"},       {0.25, "0.00", "0.25"},       {7, "000", "007"},
        {1.5, "0.0##", "1.5"},       {1.23456, "0.0##", "1.235"},  {2.25, "0.", "2."},
        {0.5, "0%", "50%"},          {-3, "0;(0)", "(3)"},         {0, "0.0;-0.0;\"zero\"", "zero"},
        {3, "\"x\"0 m", "x3 m"},     {1234567.891, "#,##0.00", "1,234,567.89"},
        {12345, "0,00E+00", "123E+02"}, {0.0009, "0,00E+00", "900E-06"}, {-5, "0,00E+00", "-500E-02"},
        {100000, "0,00E+00", "100E+03"}, {1.5, "0.00E+00", "1.50E+00"}, {0.000123, "0.0E-00", "1.2E-04"},
        {9.99, "0.0E+00", "1.0E+01"}, {0, "0.00E+00", "0.00E+00"},  {99999.996, "0.00", "100000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern), english), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

// A literal between digit places stands where it is among the digits; one left of the first digit shown goes
// with the unneeded "#" places around it, and digits beyond the pattern's places go to the leftmost place.
TEST(Format, LiteralsAmongDigitPlaces)
{
    // 999.6 has to be rounded before the literals are placed: it becomes 1000, and only then is
    // the space before the last three digits needed. Twelve places meet thirteen digits in
    // 1234567890123, so the surplus digit joins the leftmost group as 1234. Behind the decimal
    // sign, 1.5 with 0.0# ## loses the space together with the unused places around it.
    const struct { double value; const char* pattern; const char* text; } cases[] = {
        {5, "### ### ##0", "5"},                       {1234, "### ### ##0", "1 234"},
        {1234567, "### ### ##0", "1 234 567"},         {-1234, "### ### ##0", "-1 234"},
        {0.5, "### ##0.00", "0.50"},                   {0, "### ### ### ##0", "0"},
        {1000, "### ### ### ##0", "1 000"},           {12500, "### ### ### ##0", "12 500"},
        {999, "### ### ### ##0", "999"},               {999.6, "### ### ### ##0", "1 000"},
        {1250000, "### ### ### ##0", "1 250 000"},     {-4500, "### ### ### ##0", "-4 500"},
        {1234567890123, "### ### ### ##0", "1234 567 890 123"},
        {2.5, "### ### ### ##0.00", "2.50"},           {1234.5, "### ### ### ##0.00", "1 234.50"},
        {20000, "0 000", "20 000"},                    {1000000, "0 000", "1000 000"},
        {5, "0 000", "0 005"},                         {20000, "0 000.0", "20 000.0"},
        {1234, "00-00", "12-34"},                      {1234, "0\\:000", "1:234"},
        {1234, "0\"'\"000", "1'234"},                 {1.23456, "0.00 00", "1.23 46"},
        {1.5, "0.0# ##", "1.5"},                       {7, "0 m", "7 m"},
        {7, " 0 ", " 7 "},                             {0.5, "0 %", "50 %"},
        {-3, "# ##0;(# ##0)", "(3)"},                  {-3000, "# ##0;(# ##0)", "(3 000)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern), english), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
    // The spaces here are literals of the pattern and come out as typed, whatever the locale's
    // group separator is; only the decimal sign changes.
    EXPECT_EQ(Format(1234.5, QStringLiteral("### ### ### ##0.00"), swedish), QStringLiteral("1 234,50"));
    EXPECT_EQ(Format(DynamicValue(12500.0f), QStringLiteral("### ### ### ##0"), swedish), QStringLiteral("12 500"));
}

TEST(Format, RegionalSigns)
{
    EXPECT_EQ(Format(2.5, QStringLiteral("0.00"), swedish), QStringLiteral("2,50"));
    // The separator is asked of the locale instead of typed, since Qt's Swedish one is not the
    // ordinary space.
    EXPECT_EQ(Format(1234567.891, QStringLiteral("#,##0.00"), swedish),
              QStringLiteral("1") + swedish.groupSeparator() + QStringLiteral("234") + swedish.groupSeparator()
                  + QStringLiteral("567,89"));
    EXPECT_EQ(Format(12345, QStringLiteral("0.00E+00"), swedish), QStringLiteral("1,23E+04"));
    EXPECT_EQ(Format(DynamicValue(QStringLiteral("abc")), QStringLiteral("0.0"), swedish), QStringLiteral("abc"));
    EXPECT_EQ(Format(DynamicValue(QStringLiteral("2,5")), QStringLiteral("0.00"), swedish), QStringLiteral("2,50"));
}

TEST(PlainText, DigitsAndExponent)
{
    // The limit lies between this row and the next: with 15 digits, exponent 15 turns scientific
    // while exponent 14 is still written out.
    EXPECT_EQ(PlainText(DynamicValue(1e15), english), QStringLiteral("1E+15"));
    EXPECT_EQ(PlainText(DynamicValue(1e14), english), QStringLiteral("100000000000000"));
    EXPECT_EQ(PlainText(DynamicValue(0.0001), english), QStringLiteral("0.0001"));
    EXPECT_EQ(PlainText(DynamicValue(0.00001), english), QStringLiteral("1E-05"));
    EXPECT_EQ(PlainText(DynamicValue(1.0 / 3), english), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(PlainText(DynamicValue(1.0f / 3), english), QStringLiteral("0.3333333"));
    EXPECT_EQ(PlainText(DynamicValue(0.1f), english), QStringLiteral("0.1"));
    EXPECT_EQ(PlainText(DynamicValue(123456789.0f), english), QStringLiteral("1.234568E+08"));
    EXPECT_EQ(PlainText(DynamicValue(-2.5), swedish), QStringLiteral("-2,5"));
    EXPECT_EQ(PlainText(DynamicValue(std::int16_t{-5}), swedish), QStringLiteral("-5"));
    EXPECT_EQ(PlainText(DynamicValue(0.0), swedish), QStringLiteral("0"));
    EXPECT_EQ(PlainText(DynamicValue(true), swedish), QStringLiteral("True"));
    EXPECT_EQ(PlainText(DynamicValue(), swedish), QString());
}

// What a box shows is read back: the locale's decimal sign, but no thousands separator and none of the
// locale's own minus and exponent signs, which Qt writes under Swedish ("1 200", "−20", "1×10^−05").
TEST(EditableNumberText, TheLocalesDecimalSignWithoutItsSeparatorsAndSigns)
{
    struct Case {
        double value;
        char format;
        int precision;
        const char* swedishText;
        const char* englishText;
    };
    const Case cases[] = {
        {1200, 'g', 7, "1200", "1200"},
        {1500.25, 'g', 7, "1500,25", "1500.25"},
        {-20, 'g', 7, "-20", "-20"},
        {-2.5, 'g', 7, "-2,5", "-2.5"},
        {0.00001, 'g', 7, "1E-05", "1E-05"},
        {12345678, 'g', 7, "1,234568E+07", "1.234568E+07"},
        {0.03, 'E', 2, "3,00E-02", "3.00E-02"},
        {-0.03, 'E', 2, "-3,00E-02", "-3.00E-02"},
        {1200, 'f', 3, "1200,000", "1200.000"},
        {1234567.891, 'g', 15, "1234567,891", "1234567.891"},
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const Case& c : cases) {
        EXPECT_EQ(EditableNumberText(c.value, c.format, c.precision, swedish), QString::fromUtf8(c.swedishText)) << c.value;
        EXPECT_EQ(EditableNumberText(c.value, c.format, c.precision, english), QString::fromUtf8(c.englishText)) << c.value;
        EXPECT_EQ(EditableNumberText(c.value, c.format, c.precision, german), QString::fromUtf8(c.swedishText)) << c.value;
        EXPECT_EQ(EditableNumberText(c.value, c.format, c.precision, QLocale::c()), QString::fromUtf8(c.englishText))
            << c.value;
    }
    // The system's locale groups even under C, where QLocale::c() does not.
    QLocale grouping = QLocale::c();
    // Clears the option with which Qt's C locale leaves out the separators; without this line the
    // case could not tell whether the routine drops them itself.
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    EXPECT_EQ(EditableNumberText(1185, 'g', 7, grouping), QStringLiteral("1185"));
}

TEST(FormatResultValue, Thresholds)
{
    // Several rows sit on the thresholds: 1000 in mode 1 is not above 1000 and keeps its decimal,
    // while 1000.5 is above it and rounds to 1001. A negative value counts as below 0.001, so -5
    // takes the exponent form with three whole digits, -500E-02.
    const struct { double value; int mode; const char* text; } cases[] = {
        {0, 2, "0"},           {0.001, 3, "0.001"},   {99999, 0, "99999"},   {0.0009, 3, "900E-06"},
        {-5, 3, "-500E-02"},   {100000, 1, "100E+03"}, {1000, 1, "1000.0"},  {1000.5, 1, "1001"},
        {50.123, 2, "50.12"},  {150.26, 2, "150.3"},  {1500.4, 2, "1500"},   {5.4321, 3, "5.432"},
        {54.321, 3, "54.32"},  {543.21, 3, "543.2"},  {12.5, 7, "12.5"},     {12.5, 0, "13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatResultValue(DynamicValue(c.value), c.mode, english), QString::fromUtf8(c.text))
            << c.value << " mode " << c.mode;
    EXPECT_EQ(FormatResultValue(DynamicValue(12.5f), 9, swedish), QStringLiteral("12,5"));
}

TEST(SignificantText, Rules)
{
    EXPECT_EQ(SignificantText(DynamicValue(std::int32_t{1234}), 3, {}, english), QStringLiteral("1234"));
    // 2.0001 is not a whole number, so after rounding to 2.000 one zero stays and the text is 2.0,
    // while 5.0 is whole and shows as 5.
    const struct { double value; int decimals; const char* text; } cases[] = {
        {2.5, 3, "2.5"},   {2.25, 3, "2.25"},  {2.0001, 3, "2.0"}, {-2.5, 2, "-2.5"},  {12.34, 4, "12.34"},
        {3.14159, 1, "3.1"}, {3.14159, 2, "3.14"}, {5.0, 3, "5"},  {-2.25, 3, "-2.25"}, {0.125, 5, "0.125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignificantText(DynamicValue(c.value), static_cast<std::int16_t>(c.decimals), {}, english),
                  QString::fromUtf8(c.text))
            << c.value;
    EXPECT_EQ(SignificantText(DynamicValue(2.25), 3, {}, swedish), QStringLiteral("2,25"));

    // A named non-const value picks the overload that writes back: 1234.5 rounded to two digits is
    // 1200, shown plain as a whole number, and v itself must then hold 1200. The temporaries above
    // bind to the const overload.
    DynamicValue v(1234.5);
    EXPECT_EQ(SignificantText(v, 3, std::int16_t{2}, english), QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 1200.0);
    DynamicValue negative(-0.012345);
    EXPECT_EQ(SignificantText(negative, 4, std::int16_t{2}, english), QStringLiteral("-0.012"));
    DynamicValue zero(0.0);
    EXPECT_EQ(SignificantText(zero, 3, std::int16_t{2}, english), QStringLiteral("0"));
}

TEST(FormatSignificant, Digits)
{
    EXPECT_EQ(FormatSignificant(5, 3, english), QStringLiteral("5.00"));
    EXPECT_EQ(FormatSignificant(123.4, 3, english), QStringLiteral("123"));
    EXPECT_EQ(FormatSignificant(0.5, 3, english), QStringLiteral("0.500"));
    // Three significant digits would be 0.0500; below 0.1 the decimals stop at the requested
    // count, hence 0.050.
    EXPECT_EQ(FormatSignificant(0.05, 3, english), QStringLiteral("0.050"));
    EXPECT_EQ(FormatSignificant(-0.05, 3, english), QStringLiteral("-0.050"));
    EXPECT_EQ(FormatSignificant(0, 3, english), QStringLiteral("0.000"));
    EXPECT_EQ(FormatSignificant(0, 0, english), QStringLiteral("0"));
}

TEST(Log10Text, RoundsHalvesToEven)
{
    // The logarithm of 1234 is 3.0913, plus 0.5 is 3.5913, which rounds to 4. For 100 the sum is
    // 2.5, and only rounding halves to even gives 2.
    EXPECT_EQ(Log10Text(1234, english), QStringLiteral("4.0000"));
    EXPECT_EQ(Log10Text(100, english), QStringLiteral("2.0000"));
    EXPECT_EQ(Log10Text(100, swedish), QStringLiteral("2,0000"));
    try {
        Log10Text(0, english);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(Significant, RoundCutTrunc)
{
    EXPECT_EQ(RoundSignificant(0, 3), DynamicValue(std::int16_t{0}));
    EXPECT_NEAR(RoundSignificant(0.000123456, 3).toDouble(), 0.000123, 1e-15);
    EXPECT_DOUBLE_EQ(RoundSignificant(98765, 2).toDouble(), 99000);
    // This row and the next show the direction of halves: -12.5 goes up to -12 and 12.5 up to 13,
    // so the two signs do not mirror each other.
    EXPECT_DOUBLE_EQ(RoundSignificant(-1.25, 2).toDouble(), -1.2);
    EXPECT_DOUBLE_EQ(RoundSignificant(1.25, 2).toDouble(), 1.3);

    EXPECT_EQ(CutToSignificant(DynamicValue(0.0), 3).toDouble(), 0.0);
    EXPECT_NEAR(CutToSignificant(DynamicValue(123.456), 2).toDouble(), 120, 1e-9);
    // Cutting goes down, not toward zero: -12.3456 becomes -13, hence -130.
    EXPECT_NEAR(CutToSignificant(DynamicValue(-123.456), 2).toDouble(), -130, 1e-9);
    EXPECT_EQ(CutToSignificant(DynamicValue(1e25), 2), DynamicValue());
    // Widened, 0.1f is about 0.10000000149, whose ten-digit cut 0.1000000014 is longer than the
    // Single's own text 0.1.
    EXPECT_EQ(CutToSignificant(DynamicValue(0.1f), 10), DynamicValue(0.1f)) << "a longer text keeps x";

    // Unlike in CutToSignificant, a negative value comes back uncut.
    EXPECT_EQ(TruncToSignificant(DynamicValue(std::int16_t{-5}), 2), DynamicValue(std::int16_t{-5}));
    EXPECT_NEAR(TruncToSignificant(DynamicValue(0.012345), 2).toDouble(), 0.012, 1e-15);
    EXPECT_EQ(TruncToSignificant(DynamicValue(0.0), 2), DynamicValue(0.0));
    EXPECT_EQ(TruncToSignificant(DynamicValue(QStringLiteral("x")), 2), DynamicValue(QStringLiteral("x")));

    EXPECT_DOUBLE_EQ(TruncTo3Decimals(1.23456), 1.234);
    // A Single is cut in Single: 0.01f lies a shade below 0.01, yet a thousand of it is the Single 10.
    EXPECT_FLOAT_EQ(TruncTo3Decimals(0.01f), 0.01f);
    EXPECT_FLOAT_EQ(TruncTo3Decimals(1.2349f), 1.234f);
    // -0.0005 times 1000 is -0.5, and its floor is -1, so a small negative value moves away from
    // zero to -0.001.
    EXPECT_FLOAT_EQ(TruncTo3Decimals(-0.0005f), -0.001f);
    EXPECT_DOUBLE_EQ(TruncForDisplay(9.9999), 9.999);
    EXPECT_DOUBLE_EQ(TruncForDisplay(10.999), 10.99);
    // A negative x is below 10 whatever its size, so three decimals stay: the floor of -1234.5 is
    // -1235.
    EXPECT_DOUBLE_EQ(TruncForDisplay(-1.2345), -1.235);
}

TEST(FractionalPart, SignAndRange)
{
    EXPECT_FLOAT_EQ(FractionalPart(40000.75), 0.75f);
    EXPECT_FLOAT_EQ(FractionalPart(61999.5), 0.5f);
    EXPECT_FLOAT_EQ(FractionalPart(62000.5), 0.0f);
    EXPECT_FLOAT_EQ(FractionalPart(-1.25), -0.25f);
    EXPECT_FLOAT_EQ(FractionalPart(-61999.25), -0.25f);
}

// The decimals fall with the absolute value; a text without a decimal sign stays as it is.
TEST(FormatByMagnitude, DecimalsFollowTheSize)
{
    // The members english and swedish hold expected texts; in the loop the bare names still mean
    // the two locales. 1E-05 has no decimal sign and stays plain, while 1.5e-5 has one and goes
    // through 0.000E+, which asks for a single exponent digit: 1.500E-5.
    const struct {
        double v;
        const char* english;
        const char* swedish;
    } cases[] = {
        {0.25, "0.2500", "0,2500"}, {12.5, "12.50", "12,50"},   {1234.5, "1235", "1235"},
        {1.5, "1.500", "1,500"},    {555.5, "555.5", "555,5"},   {57, "57", "57"},
        {-1, "-1", "-1"},           {-2.5, "-2.500", "-2,500"}, {-0.57, "-0.5700", "-0,5700"},
        {1e-5, "1E-05", "1E-05"},   {1.5e-5, "1.500E-5", "1,500E-5"}, {2.5e20, "2.500E+20", "2,500E+20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatByMagnitude(c.v, english), QString::fromUtf8(c.english)) << c.v;
        EXPECT_EQ(FormatByMagnitude(c.v, swedish), QString::fromUtf8(c.swedish)) << c.v;
    }
    // A text is read as its number in the locale's form.
    EXPECT_EQ(FormatByMagnitude(DynamicValue(QStringLiteral("12,5")), swedish), QStringLiteral("12,50"));
}
