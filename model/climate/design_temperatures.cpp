/*
 * Sums the day and night hours of an hour table into one count per half-degree class, then finds
 * where a running count from either end of the classes reaches a given number of hours.
 * SummariseHours comes first, since both searches walk the summary it fills and rely on its total
 * to tell an empty table. The two text functions stand apart and only format numbers for display.
 */
#include "model/climate/design_temperatures.h"

#include "core/base/texts.h"

#include <cmath>

namespace kr7 {

namespace {

constexpr int Lo = -100;
constexpr int Hi = 100;

std::int32_t roundHalfEven(double v)
{
    return std::int32_t(std::nearbyint(v));  // the default rounding mode rounds halves to even
}

QString twoDigits(long v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

HourSummary::HourSummary() : ClassHours({Lo, Hi}) {}

HourSummary SummariseHours(const Array<std::int16_t, 3>& hours)
{
    HourSummary s;
    float sum = 0.0f;
    for (int c = Lo; c <= Hi; ++c) {
        const std::int32_t day = hours(1, 1, c);
        const std::int32_t night = hours(2, 1, c);
        s.ClassHours(c) = day + night;
        // Hours weigh in at c/2, the lower edge of their class: 3650 hours in class 20 count as 10
        // °C each.
        sum += float(c) / 2.0f * float(day);
        sum += float(c) / 2.0f * float(night);
        s.TotalHours += s.ClassHours(c);
    }
    // The divisors are doubles so that the fraction survives to be rounded: 8760 hours give 87.6,
    // hence 88.
    s.Threshold1Pct = roundHalfEven(s.TotalHours / 100.0);
    s.Threshold2Pct = roundHalfEven(s.TotalHours / 50.0);
    s.Threshold04Pct = roundHalfEven(s.TotalHours / 250.0);
    s.MeanTemp = s.TotalHours > 0 ? sum / float(s.TotalHours) : 0.0f;
    return s;
}

std::optional<float> ColdEndTemperature(const HourSummary& s, std::int32_t threshold)
{
    if (s.TotalHours <= 0)
        return std::nullopt;
    std::int64_t cum = 0;
    for (int c = Lo; c <= Hi; ++c) {
        const std::int64_t prev = cum;
        cum += s.ClassHours(c);
        if (cum == threshold)
            return float(c) / 2.0f + 0.5f;
        // With 20 hours in class -41 and 30 in class -40, a threshold of 35 lies 15 hours into the
        // latter: -20 + 0.5 * 15 / 30 = -19.75.
        if (cum > threshold)
            return float(c) / 2.0f + 0.5f * float(threshold - prev) / float(s.ClassHours(c));
    }
    return std::nullopt;
}

std::optional<float> WarmEndTemperature(const HourSummary& s, std::int32_t threshold)
{
    if (s.TotalHours <= 0)
        return std::nullopt;
    std::int64_t cum = 0;
    for (int c = Hi; c >= Lo; --c) {
        const std::int64_t prev = cum;
        cum += s.ClassHours(c);
        if (cum == threshold)
            return float(c) / 2.0f;
        // The count enters a class from its upper edge, so the share is taken off c/2 + 0.5.
        if (cum > threshold)
            return float(c) / 2.0f + 0.5f - 0.5f * float(threshold - prev) / float(s.ClassHours(c));
    }
    return std::nullopt;
}

QString YearsOfRecordText(float years, const QString& descriptionSmall, const Texts& texts)
{
    if (years > 1000.0f) {
        const long a = long(std::trunc(years / 100.0f));
        const long b = long(years - 100.0f * float(a));
        return twoDigits(a) + QStringLiteral(" - ") + twoDigits(b);
    }
    if (years > 0.0f)
        return twoDigits(std::lround(years));
    if (years == -1.0f)
        return descriptionSmall;
    // Zero, the other negative values and NaN, which fails each comparison above, end here.
    return texts.Strings(539);
}

QString PeriodOfRecordText(double period)
{
    // NaN, infinity and huge values have no dependable conversion to long, so they give an empty
    // text before the casts.
    if (!std::isfinite(period) || std::fabs(period) > 3.0e6)
        return QString();
    const long a = long(std::trunc(period / 100.0));
    const long b = long(period - 100.0 * double(a));
    return twoDigits(a) + QStringLiteral(" - ") + twoDigits(b);
}

}  // namespace kr7
