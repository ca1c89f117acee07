// The leading-number reading used by the settings' own file readers (language files, the names file):
// blanks, tabs and line feeds are dropped, then a sign, digits with at most one point and an exponent
// are read up to the first character that cannot continue the number; no number reads as 0.
#pragma once

#include <QString>

namespace kr7 {

// OverflowError when the number is beyond the range of a double.
double leadingNumber(const QString& text);

}  // namespace kr7
