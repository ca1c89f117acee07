// Small numeric routines shared by the calculation, the diagrams, the heat-production model and the input
// windows: larger and smaller of two values, limits, straight-line interpolation with its variants, guarded
// division, an angle remainder, month helpers and plan-rectangle extremes. Several exist in two or three
// forms with different tie-breaks or result kinds; each form has its own callers, so they are not merged.
//
// The DynamicValue forms return one of their arguments unchanged, with its kind (MaxOf of the Integer 5 and
// the Double 5 gives the Double). The double forms serve the calculation, where the kinds are fixed.
#pragma once

#include "core/base/array.h"
#include "core/numbers/dynamic_value.h"

#include <QString>

#include <cstdint>

namespace kr7 {

// b when a < b, else a (ties: a).
DynamicValue LargerOf(const DynamicValue& a, const DynamicValue& b);
// b when b < a, else a (ties: a).
DynamicValue SmallerOf(const DynamicValue& a, const DynamicValue& b);
// a when a > b, else b (ties: b).
DynamicValue MaxOf(const DynamicValue& a, const DynamicValue& b);
// b when a > b, else a (ties: a).
DynamicValue MinOf(const DynamicValue& a, const DynamicValue& b);
// low when value < low, else high when value > high, else value.
DynamicValue LimitToRange(const DynamicValue& low, const DynamicValue& value, const DynamicValue& high);

inline double LargerOf(double a, double b) { return a < b ? b : a; }
inline double SmallerOf(double a, double b) { return b < a ? b : a; }
inline double MaxOf(double a, double b) { return a > b ? a : b; }
inline double MinOf(double a, double b) { return a > b ? b : a; }
inline double LimitToRange(double low, double value, double high)
{
    return value < low ? low : (value > high ? high : value);
}

// a when a > b, else b; as a 32-bit float.
float MaxSingle(double a, double b);
// a when a < b, else b; as a 32-bit float.
float MinSingle(double a, double b);

// Straight line through (x1, y1) and (x2, y2), each with its own rule at the ends and for coinciding points.
// |x1 - x2| < 1e-10 gives y1; else the line, also outside x1..x2.
double InterpolateLinear(double x, double x1, double x2, double y1, double y2);
// |x1 - x2| < 1e-12 gives the mean of y1 and y2; else the line, also outside x1..x2.
double InterpolateOrMean(double x, double x1, double x2, double y1, double y2);
// x < x1 gives y1, x > x2 gives y2, |x1 - x2| < 1e-10 gives y1, else the line.
double InterpolateLimited(double x, double x1, double x2, double y1, double y2);
// |x1 - x2| < 1e-10 gives y1 for every x, then as InterpolateLimited.
double InterpolateLimitedSafe(double x, double x1, double x2, double y1, double y2);
// x <= x1 gives y1; then for x1 < x2: x >= x2 gives y2, else the line; for x1 >= x2: y2.
double InterpolateClamped(double x, double x1, double x2, double y1, double y2);
// For x1 above x2: x > x1 - 1e-10 gives y1, x < x2 gives y2, else the line.
double InterpolateDescending(double x, double x1, double x2, double y1, double y2);
// As InterpolateDescending when x2 <= x1; for x1 < x2: x > x2 - 1e-10 gives y2, x < x1 gives y1, else the line.
double InterpolateEitherOrder(double x, double x1, double x2, double y1, double y2);

// A value that depends on the compass direction, from its values at 0, 90, 270 and 180 degrees (note the
// order): straight lines between them, 0 below 0 and above 360 degrees.
float InterpolateByAzimuth(float angle, float c0, float c90, float c270, float c180);

// -1 when x < 0, else 1.
std::int16_t SignOf(double x);
// The Integer 0 when b = 0; else a / b; a quotient beyond the range gives 1e25 with the signs of a and b.
DynamicValue SafeDiv(double a, double b);
// The Integer 0 when |b| < 1e-6; else a / b; a quotient beyond the range gives Empty.
DynamicValue DivOrZero(double a, double b);
// a / b as a Single, 0 when negative; b = 0 or a quotient beyond Single gives the Double 1e50 with the signs of
// a and b.
DynamicValue PositiveDiv(double a, double b);

// a when a <= b; else a - b * n with n = a / b cut toward zero as a 16-bit integer (OverflowError beyond it).
// Brings angles above 360 into 0..360 with b = 360; 360 stays 360, negative angles stay as they are.
double ModValue(double a, double b);
// The whole part toward zero as a 16-bit integer; OverflowError outside -32768..32767.
std::int16_t IntegerPartOf(double x);
// |x - n| < 0.01.
bool IsNear(double x, std::int16_t n);
void SwapSingle(float& a, float& b);

// The value rounded to the grid of a step: steps 1, 0.1, ..., 0.00001 (compared as Single) round to 0..5
// decimals, halves away from zero; any other step cuts toward zero to a multiple of the step; step 0 cuts
// toward zero to one decimal. The geometry editor rounds its coordinates with it.
float RoundToStep(float value, float step);

// Copies source 1 and 2 into target 1 and 2 over from..to, then sorts target 1 ascending, each target 2 entry
// moving with its target 1 entry; equal values keep their order.
void SortPairs(const Array<float>& source1, int from, int to, const Array<float>& source2, Array<float>& target1,
               Array<float>& target2);

// 365 for 0 (the whole year), 28 for 2, 30 for 4, 6, 9 and 11, 31 for every other number.
std::int16_t DaysInMonth(int month);
// "Januari" .. "December" for 1..12, else "Periodtyp " and the number.
QString GetMonthName(int month);

namespace arithmetic_detail {

// The coordinate (mode 1: x, mode 2: Y) of four plan points that `beats` all the others; 0 for any other mode.
template <typename P, typename Beats>
float ExtremePointCoord(int mode, Beats beats, const P& p1, const P& p2, const P& p3, const P& p4)
{
    if (mode != 1 && mode != 2)
        return 0.0f;
    const auto coord = [mode](const P& p) { return static_cast<float>(mode == 1 ? p.x : p.Y); };
    float m = coord(p1);
    for (const P* p : {&p2, &p3, &p4})
        if (beats(coord(*p), m))
            m = coord(*p);
    return m;
}

}  // namespace arithmetic_detail

// The largest (mode 1: x, mode 2: Y) coordinate of four plan points; 0 for any other mode. P has members x
// and Y (the geometry editor's points).
template <typename P>
float MaxPointCoord(int mode, const P& p1, const P& p2, const P& p3, const P& p4)
{
    return arithmetic_detail::ExtremePointCoord(mode, [](float a, float b) { return a > b; }, p1, p2, p3, p4);
}
// The smallest, the same way.
template <typename P>
float MinPointCoord(int mode, const P& p1, const P& p2, const P& p3, const P& p4)
{
    return arithmetic_detail::ExtremePointCoord(mode, [](float a, float b) { return a < b; }, p1, p2, p3, p4);
}

// The indoor-temperature difference between the day part and the night part of an outdoor-temperature
// class, weighted by the class's cumulative share of the day part: (T(d, 1, c) - T(d, 2, c)) *
// F(1, c) / 2.4 for the current day type d (`USERDAY_I`, 1 or 2). T is the case indoor-temperature table
// `Lv_InDoorTempCase` (day type, plane -2..2, class), whose planes 1 and 2 hold the mean indoor temperature
// of the day part and the night part; F is `Kv_FikPartOfYear` (part 0..2, class). A class outside -100..100
// or a day type other than 1 and 2 raises SubscriptError.
double TempClassDiffValue(int cls, int userDay, const Array<float, 3>& Lv_InDoorTempCase,
                          const Array<float, 2>& Kv_FikPartOfYear);

}  // namespace kr7
