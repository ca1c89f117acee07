#include "model/climate/climate_statistics.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr int Lo = -100;
constexpr int Hi = 100;

// Hours of the day and the night part of the year (series 1).
std::optional<std::pair<float, float>> yearFactors(const Array<std::int16_t, 3>& hours)
{
    float day = 0.0f;
    float night = 0.0f;
    for (int c = Lo; c <= Hi; ++c) {
        day += float(hours(1, 1, c));
        night += float(hours(2, 1, c));
    }
    if (day == 0.0f || night == 0.0f)
        return std::nullopt;
    return std::pair{3650.0f / day, 5110.0f / night};
}

// Rounds halves to the even neighbour without the 16-bit range of CInt.
double roundEven(double v) { return std::nearbyint(v); }

}  // namespace

std::optional<DegreeHours> YearDegreeHours(const Array<std::int16_t, 3>& hours, float base, float limit,
                                           DegreeKind kind)
{
    const auto factors = yearFactors(hours);
    if (!factors)
        return std::nullopt;
    DegreeHours d;
    for (int c = Lo; c <= Hi; ++c) {
        const float T = float(c) / 2.0f;
        float diff = 0.0f;
        if (kind == DegreeKind::Heating && T <= limit && T < base)
            diff = base - T;
        else if (kind == DegreeKind::Cooling && T >= limit && T > base)
            diff = T - base;
        else
            continue;
        d.day += diff * float(hours(1, 1, c));
        d.night += diff * float(hours(2, 1, c));
    }
    d.day *= factors->first;
    d.night *= factors->second;
    // A base so far from the climate that its degree hours are beyond a Single has no figure to show.
    if (!std::isfinite(d.day) || !std::isfinite(d.night))
        return std::nullopt;
    return d;
}

std::optional<DegreeHours> BandDegreeHours(const Array<std::int16_t, 3>& hours, float base, float upperLimit,
                                           float lowerLimit, DegreeKind kind)
{
    const float lo = std::clamp(2.0f * lowerLimit, float(Lo), float(Hi));
    const float hi = std::clamp(2.0f * upperLimit, float(Lo), float(Hi));
    if (lo > hi)
        return std::nullopt;
    // A band in which the day or the night part has no hours has no degree hours to show. The band's
    // hours are scaled up to a whole year's day and night hours: the figure is that of a year whose
    // temperatures were spread as they are between the limits.
    float bandDay = 0.0f, bandNight = 0.0f;
    for (float c = lo; c <= hi; c += 1.0f) {
        const int k = int(roundEven(c));
        bandDay += float(hours(1, 1, k));
        bandNight += float(hours(2, 1, k));
    }
    if (bandDay == 0.0f || bandNight == 0.0f)
        return std::nullopt;
    const std::pair<float, float> factors{3650.0f / bandDay, 5110.0f / bandNight};
    DegreeHours d;
    // The limits may fall between classes: the count steps by whole classes from the lower limit, each
    // step taking the class nearest to it and the step's own temperature.
    for (float c = lo; c <= hi; c += 1.0f) {
        const int k = int(roundEven(c));
        const float T = c / 2.0f;
        float diff = 0.0f;
        if (kind == DegreeKind::Heating) {
            if (!(T < base))
                continue;
            diff = base - T;
        } else if (kind == DegreeKind::Cooling) {
            if (!(T > base))
                continue;
            diff = T - base;
        } else {
            diff = T - base;
        }
        d.day += diff * float(hours(1, 1, k));
        d.night += diff * float(hours(2, 1, k));
    }
    d.day *= factors.first;
    d.night *= factors.second;
    if (!std::isfinite(d.day) || !std::isfinite(d.night))
        return std::nullopt;
    return d;
}

float PartHoursOfClass(const Array<std::int16_t, 3>& hours, int part, int c)
{
    float h = 0.0f;
    if (part == 0 || part == 1)
        h += float(hours(1, 1, c));
    if (part == 0 || part == 2)
        h += float(hours(2, 1, c));
    return h;
}

SvebyStats ComputeSvebyStats(const Array<std::int16_t, 3>& hours, const SvebyStatsInput& input)
{
    SvebyStats out;
    out.rowValue[0] = input.maxTemp;
    out.rowValue[4] = input.meanTemp;
    out.rowValue[8] = input.minTemp;

    float N = 0.0f;
    for (int c = Lo; c <= Hi; ++c)
        N += PartHoursOfClass(hours, input.part, c);
    out.totalHours = N;
    const int rowOfInput[6] = {1, 2, 3, 5, 6, 7};

    if (input.mode == 1) {
        // Hours at and above (warm side) or at and below (cold side) each temperature, the class of the
        // temperature included; temperatures beyond the table count only the classes it holds.
        for (int i = 0; i < 6; ++i) {
            const double t = roundEven(2.0 * double(input.inputs[std::size_t(i)]));
            float h = 0.0f;
            if (i < 3) {
                for (int c = int(std::max(t, double(Lo))); c <= Hi && t <= Hi; ++c)
                    h += PartHoursOfClass(hours, input.part, c);
            } else {
                for (int c = Lo; c <= int(std::min(t, double(Hi))) && t >= Lo; ++c)
                    h += PartHoursOfClass(hours, input.part, c);
            }
            out.inputHours[std::size_t(i)] = h;
            out.inputShare[std::size_t(i)] = N > 0.0f ? h / N * 100.0f : 0.0f;
            out.rowValue[std::size_t(rowOfInput[i])] = h;
        }
        return out;
    }

    // Share of the time: the temperature below which the part spends 1 - share of its hours.
    if (N <= 0.0f) {
        for (int i = 0; i < 6; ++i)
            out.rowValue[std::size_t(rowOfInput[i])] = 0.0f;
        return out;
    }
    // Cumulative hours up to and including class c (0 below the table).
    Array<float, 1> H({Lo - 1, Hi});
    for (int c = Lo; c <= Hi; ++c)
        H(c) = H(c - 1) + PartHoursOfClass(hours, input.part, c);

    const float maxT = input.part >= 0 && input.part <= 2 ? input.maxTemp : 0.0f;
    const float minT = input.part >= 0 && input.part <= 2 ? input.minTemp : 0.0f;
    for (int i = 0; i < 6; ++i) {
        const float P = input.inputs[std::size_t(i)];
        // A share above 100 % asks for the time below the coldest hour: it counts as 100 %.
        const float F = std::max(1.0f - P / 100.0f, 0.0f);
        // The last class whose cumulative share does not exceed F; Lo - 1 when none does.
        int C = Lo - 1;
        float rowHours = 0.0f;
        float rowTempHours = 0.0f;
        for (int c = Lo; c <= Hi; ++c) {
            // The row's class is the last class with hours that passes: empty classes between it and the
            // next occupied class do not move the interpolation's starting point.
            const float hc = H(c) - H(c - 1);
            if (H(c) / N <= F && hc > 0.0f) {
                rowHours += hc;
                rowTempHours += float(c) / 2.0f * hc;
                C = c;
            }
        }
        const float A = rowHours / N;
        int n = C;
        float G = 0.0f;
        if (C < Hi) {
            n = C + 1;
            while (true) {
                G = (H(n) - H(std::max(C, Lo - 1))) / N;
                if (G != 0.0f || n >= 99)
                    break;
                ++n;
            }
        }
        float T;
        if (n >= Hi || (rowHours > 0.0f && G == 0.0f))
            T = rowHours > 0.0f ? rowTempHours / rowHours : float(C) / 2.0f;
        else if (rowHours > 0.0f)
            T = (float(C) + (F - A) / G) / 2.0f;
        else
            T = float(n) / 2.0f;
        float value = float(Format(double(T), QStringLiteral("0.0"), QLocale::c()).toDouble());
        if (input.part >= 0 && input.part <= 2) {
            if (value > maxT)
                value = maxT;
            if (value < minT)
                value = minT;
        }
        out.rowValue[std::size_t(rowOfInput[i])] = value;
        out.inputHours[std::size_t(i)] = i < 3 ? P * N / 100.0f : (100.0f - P) * N / 100.0f;
    }
    return out;
}

QString SvebyTimeText(float hours, const Texts& texts, const QLocale& locale)
{
    if (hours <= 24.0f)
        return Format(double(hours), QStringLiteral("0"), locale) + texts.Strings(TextHoursWord);
    const double days = Format(double(hours) / 24.0, QStringLiteral("0"), QLocale::c()).toDouble();
    return Format(days, QStringLiteral("0"), locale) + texts.Strings(TextDaysOpen) +
           Format(double(hours), QStringLiteral("0"), locale) + texts.Strings(TextHoursClose);
}

}  // namespace kr7
