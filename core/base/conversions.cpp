#include "core/base/conversions.h"

#include "core/base/errors.h"

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

const QDate serialEpoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;

// Round half to even, independent of the current rounding mode.
double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

std::int16_t CInt(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw OverflowError(QStringLiteral("Integer %1").arg(value));
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw OverflowError(QStringLiteral("Long %1").arg(value));
    return static_cast<std::int32_t>(r);
}

float CSng(double value)
{
    if (std::isnan(value))
        throw OverflowError(QStringLiteral("Single NaN"));
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw OverflowError(QStringLiteral("Single %1").arg(value));
    return static_cast<float>(value);
}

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
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDateSerial(double serial)
{
    const double whole = std::trunc(serial);
    // Round to the millisecond so that 0.5 days comes back as 12:00:00.000 exactly.
    qint64 ms = std::llround(std::fabs(serial - whole) * msPerDay);
    qint64 days = static_cast<qint64>(whole);
    if (ms >= static_cast<qint64>(msPerDay)) {
        ms -= static_cast<qint64>(msPerDay);
        days += serial >= 0 ? 1 : -1;
    }
    return QDateTime(serialEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace kr7
