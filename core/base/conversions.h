// The basic conversions between the program's number types. Integer is int16_t, Long int32_t, Single float;
// Boolean is -1 for true and 0 for false where it is stored or counted; a date is a double counting days
// since 30 December 1899, the fraction being the time of day.
#pragma once

#include <QDateTime>

#include <cstdint>

namespace kr7 {

// Rounds to the nearest Integer, halves to the even neighbour; OverflowError outside -32768..32767 or for NaN.
std::int16_t CInt(double value);
// Rounds to the nearest Long, halves to the even neighbour; OverflowError outside the 32-bit range or for NaN.
std::int32_t CLng(double value);
// Converts to Single; OverflowError when the magnitude is beyond the largest float.
float CSng(double value);
// The largest whole number not above the value (Int(-2.5) = -3).
double Int(double value);
// The whole-number part, cut towards zero (Fix(-2.5) = -2).
double Fix(double value);
// Boolean as stored: -1 for true, 0 for false.
constexpr std::int16_t CBoolInt(bool value) { return value ? -1 : 0; }
// Any non-zero number is true.
constexpr bool CBool(double value) { return value != 0.0; }

// Date serials: 0 is 30 December 1899 00:00, 1.5 is 31 December 1899 12:00. For negative serials the whole
// part counts the days and the fraction is the time of day, so -1.25 is 29 December 1899 06:00.
double toDateSerial(const QDateTime& dateTime);
double toDateSerial(const QDate& date);
QDateTime fromDateSerial(double serial);

}  // namespace kr7
