/*
 * Holds the out-of-line part of the conversions: the errors thrown when CInt, CLng or CSng refuse
 * a value, whole-number rounding, and the two-way mapping between Qt dates and day serials.
 */
#include "core/base/conversions.h"

#include "core/base/errors.h"

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

const QDate serialEpoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;

}  // namespace

namespace detail {

void throwIntegerOverflow(double value)
{
    throw OverflowError(QStringLiteral("Integer %1").arg(value));
}

void throwLongOverflow(double value)
{
    throw OverflowError(QStringLiteral("Long %1").arg(value));
}

void throwSingleOverflow(double value)
{
    if (std::isnan(value))
        throw OverflowError(QStringLiteral("Single NaN"));
    throw OverflowError(QStringLiteral("Single %1").arg(value));
}

}  // namespace detail

double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

double toDateSerial(const QDate& date)
{
    return static_cast<double>(serialEpoch.daysTo(date));
}

double toDateSerial(const QDateTime& dateTime)
{
    const double days = toDateSerial(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / msPerDay;
    // The time of day is added away from zero: 29 December 1899 06:00 is day -1 and gives -1 -
    // 0.25 = -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDateSerial(double serial)
{
    // Cutting towards zero splits -1.25 into day -1 and 0.25 of a day; a floor would give day -2.
    const double whole = std::trunc(serial);
    // Round to the millisecond so that 0.5 days comes back as 12:00:00.000 exactly.
    qint64 ms = std::llround(std::fabs(serial - whole) * msPerDay);
    qint64 days = static_cast<qint64>(whole);
    // Rounding can yield a full 86400000 ms, which QTime cannot hold, so it is carried into the
    // day count.
    if (ms >= static_cast<qint64>(msPerDay)) {
        ms -= static_cast<qint64>(msPerDay);
        days += serial >= 0 ? 1 : -1;
    }
    return QDateTime(serialEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace kr7
