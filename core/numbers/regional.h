// Reading numbers the way the user's regional setting writes them. The setting is only read, through QLocale;
// the program never changes it. Callers pass QLocale::system() for the live setting (the default), tests pass
// a fixed locale.
#pragma once

#include <QLocale>
#include <QString>

namespace kr7 {

// The decimal sign of the locale (the second character of the number 1.1 written as text).
QString decimalSignOf(const QLocale& locale = QLocale::system());

// True when the text is a number under the locale: blanks around it, a sign in front or behind (or the
// number in brackets for a negative one), the currency symbol, thousands separators in the whole part, the
// locale's decimal sign, an exponent (E or D), or a hexadecimal/octal integer written &H.../&O.... A value
// beyond the range of a 64-bit float is not a number.
bool IsNumericRegional(const QString& text, const QLocale& locale = QLocale::system());

// The text converted to a 64-bit float under the locale, accepting what IsNumericRegional accepts.
// Raises TypeMismatchError for a text that is not a number and OverflowError for one beyond the range.
double RegionalToDouble(const QString& text, const QLocale& locale = QLocale::system());

}  // namespace kr7
