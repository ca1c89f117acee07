// Numbers as display texts under the user's regional setting.
//
// Format applies a number pattern: "0" is a digit place that is always shown, "#" one shown only when needed,
// "." marks the decimal sign (shown as the locale's), "," between digit places of the whole part asks for
// thousands grouping, "E+00"/"E-00" (or e) asks for scientific notation with at least as many exponent digits
// as zeros (E+ always shows the exponent's sign, E- only a minus), "%" multiplies by 100. Decimals are rounded
// half away from zero on the value's 15 significant digits (7 for a Single), so 2.675 with "0.00" shows 2.68. The whole part
// widens as needed; in scientific notation it keeps the number of digit places of the pattern ("0,00E+00"
// shows 12345 as 123E+02). Other characters are copied; "..." and \x copy text literally. A literal between
// digit places stands where it is among the digits: digits beyond the pattern's places go to the leftmost place,
// and a literal left of the first digit shown is dropped with the unneeded "#" places around it ("### ### ##0"
// shows 5 as "5", 1234 as "1 234", 1234567 as "1 234 567"; "0 000" shows 1000000 as "1000 000"). Up to three sections
// separated by ";" serve positive, negative and zero values; without a negative section a negative value gets
// one minus sign in front of the digits.
#pragma once

#include "core/numbers/dynamic_value.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

QString Format(double value, const QString& pattern, const QLocale& locale = QLocale::system());
// A text is formatted as the number it holds; Empty as 0.
QString Format(const DynamicValue& value, const QString& pattern, const QLocale& locale = QLocale::system());

// The system's standard text of a value: at most 15 significant digits for a 64-bit float and 7 for a 32-bit
// float, no grouping, no trailing zeros, the locale's decimal sign; scientific ("1E+15", "1.5E-05") when the
// exponent is below -4 or at least the number of digits. Integers in full; Boolean "True"/"False"; a text
// itself; Empty "".
QString PlainText(const DynamicValue& value, const QLocale& locale = QLocale::system());

// A number as Qt's conversion of the locale writes it (format 'f', 'e', 'E' or 'g' with its precision), for a
// box the user edits and a text that is read back: the locale's decimal sign, but no thousands separator
// (a reader takes a separator for a decimal sign: "1,200" would come back as 1.2), a plain minus and an
// exponent "E" in every locale (Swedish writes "−" and "×10^": -0.03 with 'E' and 2 is "-3,00E-02"; C
// writes "1e-05", here "1E-05").
QString EditableNumberText(double value, char format, int precision, const QLocale& locale = QLocale());

// Display rules of the result tables, reports and input windows. Each has its own callers and its own rule
// (rounding or cutting, thresholds, exponent rule); they are not interchangeable. The decimal logarithm is
// ln(y) / ln(10) throughout, which the thresholds were tuned with.

// The text of a number for printed tables and drawings, with fewer decimals the larger it is: a text
// without the locale's decimal sign (a whole number, or an exponent form without one) stays as the plain
// text; an exponent form with a decimal sign becomes "0.000E+"; otherwise by the absolute value: below 1
// four decimals, below 10 three, below 100 two, below 1000 one, else none. A text is read as its number.
QString FormatByMagnitude(const DynamicValue& value, const QLocale& locale = QLocale::system());

// Printed result tables: 0 gives "0"; below 0.001 or above 99999 (so every negative value) "0,00E+00";
// mode 0 "0"; mode 1 "0" above 1000 else "0.0"; mode 2 adds "0.00" up to 100; mode 3 adds "0.000" up to 10;
// any other mode the plain text.
QString FormatResultValue(const DynamicValue& value, int mode, const QLocale& locale = QLocale::system());

// The value with up to `decimals` decimals, trailing zeros dropped but one decimal kept; a whole number (or
// an integer kind) as its plain text; a fraction that is a whole tenth with one decimal. With `significant`
// the caller's value is first rounded to that many significant digits (and changed).
QString SignificantText(DynamicValue& value, std::int16_t decimals, std::optional<std::int16_t> significant = {},
                        const QLocale& locale = QLocale::system());
QString SignificantText(const DynamicValue& value, std::int16_t decimals,
                        std::optional<std::int16_t> significant = {}, const QLocale& locale = QLocale::system());

// `digits` significant digits from 0.1 upward, one fewer below 0.1 (3 digits: 5.00, 123, 0.500, 0.050).
QString FormatSignificant(double value, std::int16_t digits, const QLocale& locale = QLocale::system());

// The rounded decimal logarithm + 0.5 (halves to even) with "0.0000": 1234 gives 4.0000, 100 gives 2.0000.
// A value that is not positive raises the invalid-argument error (5).
QString Log10Text(double value, const QLocale& locale = QLocale::system());

// x rounded to n significant digits, halves toward plus infinity, as a Double; the Integer 0 for x = 0.
DynamicValue RoundSignificant(double x, int n);
// x cut toward minus infinity to n significant digits, or x itself when that text would be longer; Empty for
// |x| >= 1e25.
DynamicValue CutToSignificant(const DynamicValue& x, int n);
// x cut toward minus infinity to n significant digits; x itself for 0, a negative x, or any arithmetic error.
DynamicValue TruncToSignificant(const DynamicValue& x, int n);
// floor(1000 x) / 1000.
double TruncTo3Decimals(double x);
// The same for a Single, worked in Single: 1000 x is rounded to a Single before it is cut, so that a Single
// that stands for a number of three decimals (0.01f, a shade below 0.01) keeps it instead of losing a
// thousandth.
float TruncTo3Decimals(float x);
// floor(1000 x) / 1000 below 10, else floor(100 x) / 100.
double TruncForDisplay(double x);
// The fractional part with the sign of x (-1.25 gives -0.25); 0 when |x| > 62000.
float FractionalPart(double x);

// A Single as the 64-bit number its shortest decimal text reads back as: 20.244816f gives 20.244816,
// not the 20.244815826416016 that widening it gives. A file that holds figures as decimal text (a
// workbook) shows the Single's own digits.
double SingleAsDecimal(float value);

}  // namespace kr7
