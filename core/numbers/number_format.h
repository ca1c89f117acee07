// Numbers as display texts under the user's regional setting.
//
// Format applies a number pattern: "0" is a digit place that is always shown, "#" one shown only when needed,
// "." marks the decimal sign (shown as the locale's), "," between digit places of the whole part asks for
// thousands grouping, "E+00"/"E-00" (or e) asks for scientific notation with at least as many exponent digits
// as zeros (E+ always shows the exponent's sign, E- only a minus), "%" multiplies by 100. Decimals are rounded
// half away from zero on the value's 15 significant digits, so 2.675 with "0.00" shows 2.68. The whole part
// widens as needed; in scientific notation it keeps the number of digit places of the pattern ("0,00E+00"
// shows 12345 as 123E+02). Other characters are copied; "..." and \x copy text literally. Up to three sections
// separated by ";" serve positive, negative and zero values; without a negative section a negative value gets
// one minus sign in front of the digits.
#pragma once

#include "core/numbers/dynamic_value.h"

#include <QLocale>
#include <QString>

namespace kr7 {

QString Format(double value, const QString& pattern, const QLocale& locale = QLocale::system());
// A text is formatted as the number it holds; Empty as 0.
QString Format(const DynamicValue& value, const QString& pattern, const QLocale& locale = QLocale::system());

// The system's standard text of a value: at most 15 significant digits for a 64-bit float and 7 for a 32-bit
// float, no grouping, no trailing zeros, the locale's decimal sign; scientific ("1E+15", "1.5E-05") when the
// exponent is below -4 or at least the number of digits. Integers in full; Boolean "True"/"False"; a text
// itself; Empty "".
QString PlainText(const DynamicValue& value, const QLocale& locale = QLocale::system());

}  // namespace kr7
