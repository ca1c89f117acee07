// The basic conversions between the program's number types. Integer is int16_t, Long int32_t, Single float;
// Boolean is -1 for true and 0 for false where it is stored or counted; a date is a double counting days
// since 30 December 1899, the fraction being the time of day.
#pragma once

#include "core/base/errors.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace kr7 {

// The conversions below sit in the calculation's innermost loops, so they are inline; the errors they
// raise are made out of line, where the rare path costs the callers nothing.
namespace detail {
[[noreturn, gnu::cold]] void throwIntegerOverflow(double value);
[[noreturn, gnu::cold]] void throwLongOverflow(double value);
[[noreturn, gnu::cold]] void throwSingleOverflow(double value);

// Round half to even, independent of the current rounding mode.
inline double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}
}  // namespace detail

// Rounds to the nearest Integer, halves to the even neighbour; OverflowError outside -32768..32767 or for NaN.
inline std::int16_t CInt(double value)
{
    const double r = detail::roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) [[unlikely]]
        detail::throwIntegerOverflow(value);
    return static_cast<std::int16_t>(r);
}
// Rounds to the nearest Long, halves to the even neighbour; OverflowError outside the 32-bit range or for NaN.
inline std::int32_t CLng(double value)
{
    const double r = detail::roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) [[unlikely]]
        detail::throwLongOverflow(value);
    return static_cast<std::int32_t>(r);
}
// Converts to Single; OverflowError when the magnitude is beyond the largest float.
inline float CSng(double value)
{
    if (std::isnan(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) [[unlikely]]
        detail::throwSingleOverflow(value);
    return static_cast<float>(value);
}
// The largest whole number not above the value (Int(-2.5) = -3).
double Int(double value);
// The whole-number part, cut towards zero (Fix(-2.5) = -2).
double Fix(double value);
// Boolean as stored: -1 for true, 0 for false.
constexpr std::int16_t CBoolInt(bool value) { return value ? -1 : 0; }
// Any non-zero number is true.
constexpr bool CBool(double value) { return value != 0.0; }

// How WholeFromFile takes a number to a whole number.
enum class WholeRounding {
    TowardZero,  // the whole part, as a plain cast takes it
    Nearest,     // the nearest whole number, halves away from zero
};

// A number read from a file as a whole number of type T. Nothing when the number is not finite or its
// whole number lies outside T's range: a file's numbers are not to be trusted, and a plain cast of such
// a value is undefined.
template <typename T>
std::optional<T> WholeFromFile(double value, WholeRounding rounding = WholeRounding::TowardZero)
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "whole numbers of up to 32 bits");
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = rounding == WholeRounding::Nearest ? std::round(value) : std::trunc(value);
    if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(whole);
}

// The same, raising OverflowError (naming what) where WholeFromFile gives nothing, for readers whose
// error path ends the read with a message.
template <typename T>
T WholeFromFileOrOverflow(double value, const QString& what, WholeRounding rounding = WholeRounding::TowardZero)
{
    if (const std::optional<T> whole = WholeFromFile<T>(value, rounding))
        return *whole;
    throw OverflowError(what + QLatin1Char(' ') + QString::number(value));
}

// Date serials: 0 is 30 December 1899 00:00, 1.5 is 31 December 1899 12:00. For negative serials the whole
// part counts the days and the fraction is the time of day, so -1.25 is 29 December 1899 06:00.
double toDateSerial(const QDateTime& dateTime);
double toDateSerial(const QDate& date);
QDateTime fromDateSerial(double serial);

}  // namespace kr7
