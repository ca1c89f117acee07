/*
 * Compares, interpolates, divides and rounds numbers without keeping any state between calls.
 * Dynamic values are compared as doubles but handed back as they came, while the guarded divisions
 * build a new value whose kind depends on the branch taken. The interpolations differ chiefly in
 * the order of their tests, so moving a test changes what the ends and coinciding points give.
 * Quotients that cannot be used are replaced by fixed values in the guarded divisions, whereas the
 * remainder and the lookup by class throw.
 */
#include "core/numbers/arithmetic.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <limits>

namespace kr7 {

namespace {
// Lets values of different kinds be compared by number; the callers then return the original
// argument and not this double.
double num(const DynamicValue& v) { return v.toDouble(); }
}  // namespace

DynamicValue LargerOf(const DynamicValue& a, const DynamicValue& b) { return num(a) < num(b) ? b : a; }
DynamicValue SmallerOf(const DynamicValue& a, const DynamicValue& b) { return num(b) < num(a) ? b : a; }
DynamicValue MaxOf(const DynamicValue& a, const DynamicValue& b) { return num(a) > num(b) ? a : b; }
DynamicValue MinOf(const DynamicValue& a, const DynamicValue& b) { return num(a) > num(b) ? b : a; }

// The low limit is tested first, which matters when low exceeds high: with low 2 and high 1, the
// value 1.5 gives 2 but 7 gives 1.
DynamicValue LimitToRange(const DynamicValue& low, const DynamicValue& value, const DynamicValue& high)
{
    if (num(value) < num(low))
        return low;
    if (num(value) > num(high))
        return high;
    return value;
}

float MaxSingle(double a, double b) { return CSng(a > b ? a : b); }
float MinSingle(double a, double b) { return CSng(a < b ? a : b); }

double InterpolateLinear(double x, double x1, double x2, double y1, double y2)
{
    if (std::fabs(x1 - x2) < 1e-10)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double InterpolateOrMean(double x, double x1, double x2, double y1, double y2)
{
    if (std::fabs(x1 - x2) < 1e-12)
        return (y1 + y2) / 2.0;
    // t is the weight of y1: 1 at x1 and 0 at x2. For x = 3 between the points (1, 10) and (2,
    // 20), t = -1 and the result is 2 * 20 - 10 = 30.
    const double t = (x - x2) / (x1 - x2);
    return (1.0 - t) * y2 + t * y1;
}

double InterpolateLimited(double x, double x1, double x2, double y1, double y2)
{
    // The limits come before the test for coinciding points, so with x1 = x2 = 3 an x of 5 gives
    // y2, and only an x that passes both limits reaches that test.
    if (x < x1)
        return y1;
    if (x > x2)
        return y2;
    if (std::fabs(x1 - x2) < 1e-10)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double InterpolateLimitedSafe(double x, double x1, double x2, double y1, double y2)
{
    // Testing this ahead of the limits is the whole difference from InterpolateLimited, which
    // would give y2 for an x above the common point.
    if (std::fabs(x1 - x2) < 1e-10)
        return y1;
    return InterpolateLimited(x, x1, x2, y1, y2);
}

double InterpolateClamped(double x, double x1, double x2, double y1, double y2)
{
    if (x <= x1)
        return y1;
    if (x1 < x2) {
        if (x >= x2)
            return y2;
        const double t = (x - x2) / (x1 - x2);
        return (1.0 - t) * y2 + t * y1;
    }
    // Reached when x lies above x1 and the points coincide or descend; the result is then a step
    // from y1 to y2 at x1, with no line between.
    return y2;
}

double InterpolateDescending(double x, double x1, double x2, double y1, double y2)
{
    // The line below assumes x1 above x2. With x1 = x2 = 5, an x of 5 is caught here, before the
    // division by x1 - x2.
    if (x > x1 - 1e-10)
        return y1;
    if (x < x2)
        return y2;
    return y2 + (x - x2) * (y1 - y2) / (x1 - x2);
}

double InterpolateEitherOrder(double x, double x1, double x2, double y1, double y2)
{
    // Ascending points are the same line read from the other end.
    return x2 <= x1 ? InterpolateDescending(x, x1, x2, y1, y2) : InterpolateDescending(x, x2, x1, y2, y1);
}

float InterpolateByAzimuth(float angle, float c0, float c90, float c270, float c180)
{
    if (angle < 0.0f || angle > 360.0f)
        return 0.0f;
    if (angle == 0.0f || angle == 360.0f)
        return c0;
    if (angle == 90.0f)
        return c90;
    if (angle == 180.0f)
        return c180;
    if (angle == 270.0f)
        return c270;
    // Each sector maps its 90 degrees to t = 0..1. At 135 degrees t = 45 / 90 = 0.5, halfway
    // between c90 and c180; the last sector leads back to c0.
    const auto mix = [](float from, float to, float t) { return (1.0f - t) * from + t * to; };
    if (angle < 90.0f)
        return mix(c0, c90, angle / 90.0f);
    if (angle < 180.0f)
        return mix(c90, c180, (angle - 90.0f) / 90.0f);
    if (angle < 270.0f)
        return mix(c180, c270, (angle - 180.0f) / 90.0f);
    return mix(c270, c0, (angle - 270.0f) / 90.0f);
}

std::int16_t SignOf(double x)
{
    return x < 0 ? std::int16_t{-1} : std::int16_t{1};
}

DynamicValue SafeDiv(double a, double b)
{
    if (b == 0.0)
        return DynamicValue(std::int16_t{0});
    const double q = a / b;
    // Catches overflow as well as infinite or NaN input. SignOf counts zero as positive, so the
    // product of signs is never 0.
    if (!std::isfinite(q))
        return DynamicValue(1e25 * SignOf(a) * SignOf(b));
    return DynamicValue(q);
}

DynamicValue DivOrZero(double a, double b)
{
    if (std::fabs(b) < 1e-6)
        return DynamicValue(std::int16_t{0});
    const double q = a / b;
    if (!std::isfinite(q))
        return DynamicValue();
    return DynamicValue(q);
}

DynamicValue PositiveDiv(double a, double b)
{
    // Infinity stands in for division by zero, so that b = 0, even with a = 0, takes the same
    // branch as an overflow.
    const double q = b == 0.0 ? std::numeric_limits<double>::infinity() : a / b;
    // The range is tested while q is still a double, because converting a double beyond the float
    // range is undefined. This branch keeps the sign, so -1 / 0 gives -1e50 although -1 / 2 is
    // raised to 0.
    if (!std::isfinite(q) || std::fabs(q) > static_cast<double>(std::numeric_limits<float>::max()))
        return DynamicValue(1e50 * SignOf(a) * SignOf(b));
    const float single = static_cast<float>(q);
    return DynamicValue(single >= 0.0f ? single : 0.0f);
}

double ModValue(double a, double b)
{
    // Comes before the zero test, so b = 0 throws only for a positive a.
    if (a <= b)
        return a;
    if (b == 0.0)
        throw DivisionByZeroError(QStringLiteral("ModValue"));
    // For 1085 and 360, n = 3 and the remainder is 5. A multiple above b gives 0, as 720 does,
    // while 360 itself has already been returned.
    const std::int16_t n = CInt(Fix(a / b));
    return a - b * n;
}

std::int16_t IntegerPartOf(double x)
{
    // Cutting before the conversion lets 32767.9 through as 32767.
    return CInt(Fix(x));
}

bool IsNear(double x, std::int16_t n)
{
    return std::fabs(x - n) < 0.01;
}

void SwapSingle(float& a, float& b)
{
    std::swap(a, b);
}

float RoundToStep(float value, float step)
{
    static const float gridSteps[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};
    for (int decimals = 0; decimals < 6; ++decimals) {
        // An exact match is intended: the step must be the very float that the literal gives.
        if (step == gridSteps[decimals]) {
            const QString pattern = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
            // Rounding goes through text. The value is passed as a Single so that its short
            // decimal digits are rounded, and the C locale writes a point for Val to read back.
            return CSng(Val(Format(DynamicValue(value), pattern, QLocale::c())));
        }
    }
    // 2.37 with step 0.5 is 4.74 steps, cut to 4, which gives 2.0.
    if (step != 0.0f)
        return CSng(Fix(static_cast<double>(value) / step) * step);
    return CSng(Fix(static_cast<double>(value) * 10.0) / 10.0);
}

void SortPairs(const Array<float>& source1, int from, int to, const Array<float>& source2, Array<float>& target1,
               Array<float>& target2)
{
    for (int i = from; i <= to; ++i) {
        target1(i) = source1(i);
        target2(i) = source2(i);
    }
    // Each pass exchanges the first pair out of order and starts again; a pass without an exchange ends.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = from; i <= to - 1; ++i) {
            // The strict comparison keeps equal keys in order and also lets the loop end, since
            // equal neighbours would otherwise be exchanged forever. Keys 3, 1, 2 become 1, 3, 2
            // and then 1, 2, 3, and a third pass finds nothing to do.
            if (target1(i) > target1(i + 1)) {
                std::swap(target1(i), target1(i + 1));
                std::swap(target2(i), target2(i + 1));
                exchanged = true;
                break;
            }
        }
    }
}

std::int16_t DaysInMonth(int month)
{
    switch (month) {
    case 0: return 365;
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

QString GetMonthName(int month)
{
    static const char* const names[] = {"Januari", "Februari", "Mars",      "April",   "Maj",      "Juni",
                                        "Juli",    "Augusti",  "September", "Oktober", "November", "December"};
    // Guards the table index; month 13 falls through to "Periodtyp 13".
    if (month >= 1 && month <= 12)
        return QString::fromLatin1(names[month - 1]);
    return QStringLiteral("Periodtyp ") + QString::number(month);
}

double TempClassDiffValue(int cls, int userDay, const Array<float, 3>& Lv_InDoorTempCase,
                          const Array<float, 2>& Kv_FikPartOfYear)
{
    // Both subscripts are checked before the tables are touched.
    if (cls < -100 || cls > 100 || (userDay != 1 && userDay != 2))
        throw SubscriptError(QStringLiteral("TempClassDiffValue class %1 day type %2").arg(cls).arg(userDay));
    // Widening the first operand makes the subtraction run in double. Temperatures 21 and 18.6
    // with a share of 50 give about 2.4 * 50 / 2.4 = 50.
    return (static_cast<double>(Lv_InDoorTempCase(userDay, 1, cls)) - Lv_InDoorTempCase(userDay, 2, cls))
        * Kv_FikPartOfYear(1, cls) / 2.4;
}

}  // namespace kr7
