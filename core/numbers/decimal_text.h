// Internal helper of the number readers: a plain decimal number in ASCII ("-12.5e3") to a 64-bit float,
// independent of any locale (the C library's readers follow the process locale, which Qt sets from the
// user's environment).
#pragma once

#include <string>

namespace kr7::detail {

// `text` holds an optional sign, digits with at most one point (at least one digit) and an optional
// exponent "e" with an optional sign and digits. Returns false when the value is beyond the range of a
// 64-bit float; a value too small to hold gives 0 with its sign.
bool decimalToDouble(const std::string& text, double& out);

}  // namespace kr7::detail

#include <QString>

namespace kr7::detail {

enum class PrefixedStatus { NoDigits, Ok, Overflow };

// Reads the hexadecimal (radix 16) or octal (radix 8) digits of `text` from `pos` on, up to the first
// character that is no digit of the radix; `pos` ends behind the digits. Values up to FFFF are 16-bit
// patterns (FFFF is -1), up to FFFFFFFF 32-bit patterns; larger ones overflow.
PrefixedStatus prefixedInteger(const QString& text, qsizetype& pos, int radix, double& out);

}  // namespace kr7::detail
