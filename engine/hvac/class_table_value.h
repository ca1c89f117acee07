// An estimate of an indoor temperature of a class that is not calculated yet.
#pragma once

namespace kr7 {

struct CalcContext;

namespace hvac {

// The indoor temperature of the current day type at position p (-2..2) and class c, extrapolated in a
// straight line from the three classes below (which the upward class loop has finished), and never
// below the lowest allowed indoor temperature of the class at that position. The value of class c
// itself is not read. A class below -97 or above 100, or a position outside -2..2, raises
// SubscriptError.
float GetClassTableValue(const CalcContext& ctx, int p, int c);

}  // namespace hvac
}  // namespace kr7
