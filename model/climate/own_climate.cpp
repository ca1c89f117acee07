#include "model/climate/own_climate.h"

#include "core/base/conversions.h"
#include "model/climate/climate_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

constexpr int Lo = -100;
constexpr int Hi = 100;
constexpr int Rows = 40;

// A count as the table holds it: rounded halves to even, never below 0 nor above the 16-bit range.
std::int16_t toCount(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    return std::int16_t(std::clamp(r, 0.0, double(std::numeric_limits<std::int16_t>::max())));
}

void setExtremeCurve(ClimateTables& t, int curve, float value)
{
    for (int r = 0; r <= Rows; ++r)
        t.Kv_DurationCurves(curve, r) = value;
}

}  // namespace

int TemperatureClass(double T)
{
    // A temperature far beyond the table (the boxes take any a Single holds) keeps its side: its class
    // stays beyond the table's end and within a whole number's range.
    constexpr double Beyond = 1e9;
    const double c = std::nearbyint(2.0 * T);
    if (std::isnan(c))
        return 0;
    return int(std::clamp(c, -Beyond, Beyond));
}

const std::array<StandardMonth, 12> StandardMonthClimate = {{
    {"-10", "-14", "4"},
    {"-5", "-8", "4"},
    {"1", "0", "4"},
    {"3", "2", "4"},
    {"5", "-10", "4"},
    {"12", "10", "4"},
    {"18", "17", "8"},
    {"5", "1", "4"},
    {"2", "0", "4"},
    {"0", "-1", "4"},
    {"-2", "-3", "4"},
    {"-5", "-6", "4"},
}};

QString GeneratedClimateName(GenerationMethod m)
{
    return QStringLiteral("Eget klimat månadsvärden(%1)").arg(int(m) + 1);
}

const std::array<int, 12> MonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// ---------------------------------------------------------------------------------------------------

ClimateGenerator::ClimateGenerator() : MonthValues({1, 10}, {-5, 12}), MonthClassWeights({0, 1}, {0, 12}, {Lo, Hi}) {}

void ClimateGenerator::clear(ClimateTables& t)
{
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 5; ++p)
            for (int c = Lo; c <= Hi; ++c)
                t.Kv_ClassHours(d, p, c) = 0;
}

void ClimateGenerator::MeanOnly(ClimateTables& t, float mean, double H, int d)
{
    // A mean beyond the table puts its hours into the end class, so the part keeps its hours.
    const int c = std::clamp(TemperatureClass(mean), Lo, Hi);
    for (int p = 1; p <= 5; ++p)
        t.Kv_ClassHours(d, p, c) = toCount(double(t.Kv_ClassHours(d, p, c)) + H);
}

void ClimateGenerator::Distribute(ClimateTables& t, float mean, float spread, double H, int d, int part, int month,
                                  bool sharesInDouble)
{
    // A spread given the wrong way round (a maximum below the minimum) is the same band.
    const float s = std::fabs(spread);
    for (int c = Lo; c <= Hi; ++c)
        MonthClassWeights(part, month, c) = 0.0f;
    double from = double(mean - s);
    double to = double(mean + s);
    if (!std::isfinite(from) || !std::isfinite(to)) {
        // Ends beyond what a Single holds.
        from = double(mean) - double(s);
        to = double(mean) + double(s);
    }
    int first = -999;
    int lastSample = -999;
    // Samples every 0.01 °C across the band; the step accumulates, as the weights were always formed.
    // Only samples within the table carry weight, so a band reaching far beyond it (the boxes take any
    // temperature) is sampled only within reach of the table: from 10^13 °C on a step of 0.01 °C no
    // longer moves the sample, and a spread of 10^9 °C would take 10^11 steps. A band within the reach
    // is sampled step by step from its lower end.
    constexpr double Reach = 1000.0;
    double x = from;
    if (from < -Reach)
        x = -Reach - std::fmod(-Reach - from, 0.01);
    for (; x <= to && x <= Reach; x += 0.01) {
        const int c = TemperatureClass(x);
        lastSample = c;
        if (c < Lo || c > Hi)
            continue;
        if (first == -999)
            first = c;
        const double w = std::fabs(std::sin((x - from) * 3.1416 / (2.0 * double(s))));
        MonthClassWeights(part, month, c) = float(double(MonthClassWeights(part, month, c)) + w * w * w);
    }
    if (to > Reach)
        lastSample = Hi + 1;  // the band's last sample lies beyond the table
    if (first == -999) {
        // The whole band lies beyond the table: the hours go to the end class nearest to the mean.
        MeanOnly(t, mean, H, d);
        return;
    }
    const int last = std::min(Hi, lastSample);
    float S = 0.0f;
    for (int c = first; c <= last; ++c)
        S += MonthClassWeights(part, month, c);
    if (S == 0.0f) {
        // A band so narrow that every sample sits on an end of the arch: all hours at the mean.
        MeanOnly(t, mean, H, d);
        return;
    }
    for (int c = first; c <= last; ++c) {
        for (int p = 1; p <= 5; ++p) {
            const double share = sharesInDouble ? double(MonthClassWeights(part, month, c)) * H / double(S)
                                                : double(float(MonthClassWeights(part, month, c) * float(H) / S));
            t.Kv_ClassHours(d, p, c) = toCount(double(t.Kv_ClassHours(d, p, c)) + share);
        }
    }
}

void ClimateGenerator::SetMD(ClimateTables& t, GenerationMethod method, int m, int n)
{
    const double dayHours = 10 * n;
    const double nightHours = 14 * n;
    const auto V = [this, m](int i) { return MonthValues(i, m); };
    if (method == GenerationMethod::MeanOnly) {
        MeanOnly(t, V(1), dayHours, 1);
        MeanOnly(t, V(2), nightHours, 2);
        return;
    }
    float dayMean, daySpread, nightMean, nightSpread;
    switch (method) {
    case GenerationMethod::OneSpread:
        dayMean = V(1), daySpread = V(3), nightMean = V(2), nightSpread = V(3);
        break;
    case GenerationMethod::TwoSpreads:
        dayMean = V(1), daySpread = V(2), nightMean = V(3), nightSpread = V(4);
        break;
    default:
        // Maxima and minima: the band from the minimum to the maximum, around their midpoint.
        dayMean = (V(1) + V(2)) / 2, daySpread = (V(1) - V(2)) / 2;
        nightMean = (V(3) + V(4)) / 2, nightSpread = (V(3) - V(4)) / 2;
        break;
    }
    auto part = [&](float mean, float spread, double H, int d, int weightPart) {
        if (std::fabs(spread) >= 0.000001f)
            Distribute(t, mean, spread, H, d, weightPart, m, false);
        else
            MeanOnly(t, mean, H, d);
    };
    part(dayMean, daySpread, dayHours, 1, 0);
    part(nightMean, nightSpread, nightHours, 2, 1);
}

GeneratedExtremes ClimateGenerator::Extremes(ClimateTables& t)
{
    GeneratedExtremes e;
    for (int c = Lo; c <= Hi; ++c) {
        e.dayTotal += float(t.Kv_ClassHours(1, 1, c));
        e.nightTotal += float(t.Kv_ClassHours(2, 1, c));
    }
    for (int c = Lo; c <= Hi; ++c) {
        if (t.Kv_ClassHours(1, 1, c) > 0) {
            e.lowestDay = std::min(e.lowestDay, float(c) / 2);
            e.highestDay = std::max(e.highestDay, float(c) / 2);
        }
        if (t.Kv_ClassHours(2, 1, c) > 0) {
            e.lowestNight = std::min(e.lowestNight, float(c) / 2);
            e.highestNight = std::max(e.highestNight, float(c) / 2);
        }
    }
    setExtremeCurve(t, 0, e.highestDay);
    setExtremeCurve(t, 1, e.highestNight);
    setExtremeCurve(t, 2, e.lowestDay);
    setExtremeCurve(t, 3, e.lowestNight);
    e.low = std::min(std::min(e.lowestDay, e.lowestNight), -30.0f);
    e.high = std::max(std::max(e.highestDay, e.highestNight), 30.0f);
    return e;
}

GeneratedExtremes ClimateGenerator::Generate(ClimateTables& t, GenerationMethod method)
{
    clear(t);
    for (int m = 1; m <= 12; ++m)
        SetMD(t, method, m, MonthDays[std::size_t(m - 1)]);
    return Extremes(t);
}

GeneratedExtremes ClimateGenerator::GenerateSimple(ClimateTables& t, Simple& v, bool maxMin)
{
    clear(t);
    auto part = [&](float& mean, float& spread, float& mn, float& mx, double H, int d, int weightPart) {
        if (maxMin) {
            mean = (mx + mn) / 2;
            spread = (mx - mn) / 2;
        } else {
            mn = std::min(mean - spread, mean + spread);
            mx = std::max(mean - spread, mean + spread);
        }
        if (std::fabs(spread) >= 0.000001f)
            Distribute(t, mean, spread, H, d, weightPart, 1, true);
        else
            MeanOnly(t, mean, H, d);
    };
    part(v.dayMean, v.daySpread, v.dayMin, v.dayMax, v.dayHours, 1, 0);
    part(v.nightMean, v.nightSpread, v.nightMin, v.nightMax, v.nightHours, 2, 1);
    // The simple description shares the first eight values of the month table.
    const float values[8] = {v.dayMean, v.nightMean, v.daySpread, v.nightSpread, v.dayMin, v.nightMin, v.dayMax, v.nightMax};
    for (int i = 0; i < 8; ++i)
        MonthValues(1, i + 1) = values[i];
    return Extremes(t);
}

// ---------------------------------------------------------------------------------------------------

float MeanOfHours(const Array<std::int16_t, 3>& hours)
{
    float T = 0.0f;
    float H = 0.0f;
    for (int c = Lo; c <= Hi; ++c) {
        const float h = float(hours(1, 1, c)) + float(hours(2, 1, c));
        T += float(hours(1, 1, c)) * float(c) / 2 + float(hours(2, 1, c)) * float(c) / 2;
        H += h;
    }
    return H > 0.0f ? T / H : 0.0f;
}

MeanChangeOutcome ChangeMeanTemperature(ClimateTables& t, float averageTemperature, float dT)
{
    const auto& orig = t.Kv_ClassHoursCopy;
    if (dT == 0.0f) {
        for (int d = 1; d <= 2; ++d)
            for (int i = 1; i <= 5; ++i)
                for (int c = Lo; c <= Hi; ++c)
                    t.Kv_ClassHours(d, i, c) = orig(d, i, c);
        t.Kv_DurationCurves = t.Kv_DurationCurvesCopy;
        t.Kv_ClimateAdjust(0) = 0.0f;
        return MeanChangeOutcome::Restored;
    }
    const int s = TemperatureClass(double(dT));
    // The classes with hours of the climate as read.
    int loClass = Hi + 1;
    int hiClass = Lo - 1;
    for (int c = Lo; c <= Hi; ++c)
        for (int i = 1; i <= 5; ++i)
            if (orig(1, i, c) > 0 || orig(2, i, c) > 0) {
                loClass = std::min(loClass, c);
                hiClass = std::max(hiClass, c);
            }
    // The hours must stay inside the table; an empty table has nothing to move.
    if (hiClass < loClass || hiClass + s > Hi)
        return MeanChangeOutcome::TooHigh;
    if (loClass + s < Lo)
        return MeanChangeOutcome::TooLow;
    const float lo = float(loClass) / 2;
    const float hi = float(hiClass) / 2;

    // Whole classes first.
    for (int d = 1; d <= 2; ++d)
        for (int i = 1; i <= 5; ++i)
            for (int c = Lo; c <= Hi; ++c) {
                const int from = c - s;
                t.Kv_ClassHours(d, i, c) = from >= Lo && from <= Hi ? orig(d, i, from) : std::int16_t(0);
            }

    // What the whole classes leave of the change is spread as a sine wave over the new range: hours move
    // from the warmer half to the colder one (or back). The second pass repeats the first with the gain
    // that the first pass's own effect calls for.
    const float target = averageTemperature + dT;
    const float M0 = MeanOfHours(t.Kv_ClassHours);
    const float e = M0 - target;
    if (e != 0.0f && hi > lo) {
        const float newLo = lo + dT;
        const float newHi = hi + dT;
        const int j0 = TemperatureClass(double(newLo) * 1.0);
        const int j1 = TemperatureClass(double(newHi) * 1.0);
        auto pass = [&](float gain) {
            // Whole hours per class: what a class's rounding leaves over is carried to the next class,
            // so that even a small amplitude moves its share of hours and the pass's effect on the mean
            // follows its gain.
            double carry[3][6] = {};
            for (int j = std::max(j0, Lo); j <= std::min(j1, Hi); ++j) {
                const double x = (double(j) - 2.0 * double(newLo)) * 3.1416 / double(hi - lo);
                const double a = double(gain) * 7.5 * double(e) * std::sin(x);
                for (int i = 1; i <= 5; ++i)
                    for (int d = 1; d <= 2; ++d) {
                        const double wanted = a + carry[d][i];
                        const double whole = std::nearbyint(wanted);
                        carry[d][i] = wanted - whole;
                        t.Kv_ClassHours(d, i, j) = toCount(double(t.Kv_ClassHours(d, i, j)) + whole);
                    }
            }
        };
        pass(1.0f);
        // The mean after the first pass over the classes of the new range, where the passes work.
        float T = 0.0f, H = 0.0f;
        for (int c = std::max(j0, Lo); c <= std::min(j1, Hi); ++c) {
            T += float(t.Kv_ClassHours(1, 1, c)) * float(c) / 2 + float(t.Kv_ClassHours(2, 1, c)) * float(c) / 2;
            H += float(t.Kv_ClassHours(1, 1, c)) + float(t.Kv_ClassHours(2, 1, c));
        }
        const float M1 = H > 0.0f ? T / H : 0.0f;
        if (M1 != M0)
            pass((target - M1) / (M1 - M0));
    }

    for (int v = 0; v <= 3; ++v)
        for (int r = 0; r <= Rows; ++r)
            t.Kv_DurationCurves(v, r) = t.Kv_DurationCurvesCopy(v, r) + dT;
    t.Kv_ClimateAdjust(0) = dT;
    return MeanChangeOutcome::Changed;
}

// ---------------------------------------------------------------------------------------------------

void SetOneLevel(ClimateTables& t, int part, CurveKind kind, float T)
{
    const int c = std::clamp(TemperatureClass(double(T)), Lo, Hi);
    const std::int16_t H = part == 1 ? 3650 : 5110;
    const int first = kind == CurveKind::Real ? 1 : 2;
    const int last = kind == CurveKind::Real ? 1 : 5;
    for (int s = first; s <= last; ++s)
        for (int k = Lo; k <= Hi; ++k)
            t.Kv_ClassHours(part, s, k) = k == c ? H : std::int16_t(0);
    if (kind == CurveKind::Fictitious) {
        // The extremes are temperatures in °C, as the climate file gives them.
        setExtremeCurve(t, part - 1, T);
        setExtremeCurve(t, part + 1, T);
    }
}

void SetLowerLimit(ClimateTables& t, int part, CurveKind kind, float T)
{
    const int c = std::clamp(TemperatureClass(double(T)), Lo, Hi);
    const int first = kind == CurveKind::Real ? 1 : 2;
    const int last = kind == CurveKind::Real ? 1 : 5;
    for (int s = first; s <= last; ++s) {
        std::int32_t moved = t.Kv_ClassHours(part, s, c);
        for (int k = Lo; k < c; ++k) {
            moved += t.Kv_ClassHours(part, s, k);
            t.Kv_ClassHours(part, s, k) = 0;
        }
        t.Kv_ClassHours(part, s, c) = std::int16_t(std::min<std::int32_t>(moved, std::numeric_limits<std::int16_t>::max()));
    }
    if (kind == CurveKind::Fictitious)
        setExtremeCurve(t, part + 1, T);
}

DurationCurve DurationCurveOf(const ClimateTables& t, int part, CurveKind kind)
{
    DurationCurve curve;
    const int s = kind == CurveKind::Real ? 1 : 2;
    float total = 0.0f;
    for (int k = Lo; k <= Hi; ++k) {
        const float h = float(t.Kv_ClassHours(part, s, k));
        total += h;
        if (h > 0) {
            curve.lowest = std::min(curve.lowest, k);
            curve.highest = std::max(curve.highest, k);
        }
    }
    float running = 0.0f;
    for (int k = Lo; k <= Hi; ++k) {
        running += float(t.Kv_ClassHours(part, s, k));
        curve.share(k) = total > 0.0f ? running / total * 100.0f : 0.0f;
    }
    return curve;
}

}  // namespace kr7
