#include "engine/driver/extreme_temperatures.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "engine/driver/run_tables.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The yearly hours of the day part and of the night part, to which the class hours are scaled.
constexpr double DayPartYearHours = 3650;
constexpr double NightPartYearHours = 5110;
// The same by day type: the day part has 2607 weekday and 1043 holiday hours, the night part 3650
// and 1460.
constexpr double DayWeekdayHours = 2607;
constexpr double DayHolidayHours = 1043;
constexpr double NightWeekdayHours = 3650;
constexpr double NightHolidayHours = 1460;

double OneDecimalDown(double x) { return Int(10 * x) / 10; }

// The indoor temperature paired with outdoor class k in day part dp (1, 2). The table's positive planes
// hold the hours per indoor class; the paired temperatures sit on the negative planes.
double IndoorAt(const RunTables& t, std::int16_t dayType, int dp, int k) { return t.Lv_InDoorTempFreq(dayType, -dp, k); }

// The doubled value as a class number; a value that no class can hold ends the recomputation.
std::int16_t ClassOf(double doubled)
{
    if (!std::isfinite(doubled) || std::abs(doubled) > 32767)
        throw OverflowError();
    return CInt(doubled);
}

// The classes a kind walks, from the highest down, and the hours and value of a class.
struct KindWalk {
    const RunTables& t;
    ExtremeKind kind;
    std::int16_t dayType;

    int high(int dp) const
    {
        const auto& c = t.climateStep;
        switch (kind) {
        case ExtremeKind::Outdoor:
            return c.Kv_MaxTempClassReal(dp);
        case ExtremeKind::Solar:
            return ClassOf(2.0 * c.Kv_MaxTempReal(dp));
        default:
            return ClassOf(2.0 * c.Kv_MaxTempFik(dp));
        }
    }
    int low(int dp) const
    {
        const auto& c = t.climateStep;
        switch (kind) {
        case ExtremeKind::Outdoor:
            return c.Kv_MinTempClassReal(dp);
        case ExtremeKind::Solar:
            return ClassOf(2.0 * c.Kv_MinTempReal(dp));
        default:
            return ClassOf(2.0 * c.Kv_MinTempFik(dp));
        }
    }
    double hours(int dp, int k) const
    {
        if (kind == ExtremeKind::Outdoor)
            return t.climateStep.Kv_ClimateHours(dp, 1, k);
        return t.climateStep.Kv_FikHours(dp, k);
    }
    double value(int dp, int k, std::int16_t d) const
    {
        switch (kind) {
        case ExtremeKind::Indoor:
            return IndoorAt(t, d, dp, k);
        case ExtremeKind::Solar:
            return t.Lv_PowerSet(d, 4, dp, k);
        default:
            return k / 2.0;
        }
    }
    // Level mode: does class k reach the threshold (a class number, or twice the level)?
    bool reaches(int dp, int k, std::int16_t d, int threshold) const
    {
        if (kind == ExtremeKind::Outdoor || kind == ExtremeKind::DampedOutdoor)
            return k >= threshold;
        return CSng(2.0 * value(dp, k, d)) >= threshold;
    }
};

// Level mode for one day part and day type: per limit, the hours counted from the top down to the
// lowest class that reaches it.
std::array<double, 5> CountHours(const KindWalk& w, int dp, std::int16_t d, const std::array<int, 5>& thresholds)
{
    std::array<double, 5> result{};
    double sum = 0;
    for (int k = w.high(dp); k >= w.low(dp); --k) {
        sum += w.hours(dp, k);
        for (int i = 0; i < 5; ++i)
            if (w.reaches(dp, k, d, thresholds[i]))
                result[i] = sum;
    }
    return result;
}

// Time mode for one day part and day type: per limit, the value of the lowest class at which the hours
// counted from the top still do not exceed it, starting from the value at the top.
std::array<double, 5> FindLevels(const KindWalk& w, int dp, std::int16_t d, const std::array<double, 5>& thresholds,
                                 double start)
{
    std::array<double, 5> result;
    result.fill(start);
    double sum = 0;
    for (int k = w.high(dp); k >= w.low(dp); --k) {
        sum += w.hours(dp, k);
        for (int i = 0; i < 5; ++i)
            if (sum <= thresholds[i])
                result[i] = w.value(dp, k, d);
    }
    return result;
}

}  // namespace

bool HasExtremeHours(const RunTables& t)
{
    const auto& total = t.climateStep.Kv_FikHoursTotal;
    return total(1) > 0 && total(2) > 0;
}

std::optional<ExtremeValues> ComputeExtremeValues(const RunTables& t, const ExtremeRequest& r)
{
    if (!HasExtremeHours(t))
        return std::nullopt;
    const auto& c = t.climateStep;
    const double S[3] = {0, c.Kv_FikHoursTotal(1), c.Kv_FikHoursTotal(2)};
    const std::int16_t U = r.USERDAY_I == 2 ? 2 : 1;
    const KindWalk walk{t, r.kind, U};
    ExtremeValues v;
    try {
        for (int dp = 1; dp <= 2; ++dp) {
            double high = 0, low = 0;
            switch (r.kind) {
            case ExtremeKind::Outdoor:
                high = c.Kv_MaxTempReal(dp);
                low = c.Kv_MinTempReal(dp);
                break;
            case ExtremeKind::DampedOutdoor:
                high = c.Kv_MaxTempFik(dp);
                low = c.Kv_MinTempFik(dp);
                break;
            case ExtremeKind::Indoor:
                high = IndoorAt(t, U, dp, t.Kv_MaxTempClass(dp));
                low = IndoorAt(t, U, dp, t.Kv_MinTempClass(dp));
                break;
            case ExtremeKind::Solar:
                high = t.Lv_PowerSet(U, 4, dp, ClassOf(2.0 * c.Kv_MaxTempReal(dp)));
                low = t.Lv_PowerSet(U, 4, dp, ClassOf(2.0 * c.Kv_MinTempReal(dp)));
                break;
            }
            auto& hl = dp == 1 ? v.dayHighLow : v.nightHighLow;
            hl = {OneDecimalDown(high), OneDecimalDown(low)};
        }

        if (r.mode == ExtremeMode::Level) {
            std::array<int, 5> th{};
            for (int i = 0; i < 5; ++i)
                th[i] = ClassOf(2.0 * r.limits[i]);
            auto scaled = [](double hours, double yearHours, double total) { return Int(hours * yearHours / total + 0.4); };
            if (r.kind == ExtremeKind::Indoor) {
                // Each day type's indoor temperature, weighted by the damped hours of the day part.
                const auto dw = CountHours(walk, 1, 1, th), dh = CountHours(walk, 1, 2, th);
                const auto nw = CountHours(walk, 2, 1, th), nh = CountHours(walk, 2, 2, th);
                v.perDayType = r.dayTypesApart;
                for (int i = 0; i < 5; ++i) {
                    if (r.dayTypesApart) {
                        v.dayWeekday[i] = scaled(dw[i], DayWeekdayHours, S[1]);
                        v.dayHoliday[i] = scaled(dh[i], DayHolidayHours, S[1]);
                        v.nightWeekday[i] = scaled(nw[i], NightWeekdayHours, S[2]);
                        v.nightHoliday[i] = scaled(nh[i], NightHolidayHours, S[2]);
                        v.day[i] = v.dayWeekday[i] + v.dayHoliday[i];
                        v.night[i] = v.nightWeekday[i] + v.nightHoliday[i];
                    } else {
                        // One set of settings: the day type the calculation ran stands for the whole year
                        // (a holiday table the run left empty, or a copy of the weekday, adds nothing).
                        v.day[i] = scaled(U == 1 ? dw[i] : dh[i], DayPartYearHours, S[1]);
                        v.night[i] = scaled(U == 1 ? nw[i] : nh[i], NightPartYearHours, S[2]);
                    }
                }
            } else {
                const auto d = CountHours(walk, 1, U, th), n = CountHours(walk, 2, U, th);
                for (int i = 0; i < 5; ++i) {
                    v.day[i] = scaled(d[i], DayPartYearHours, S[1]);
                    v.night[i] = scaled(n[i], NightPartYearHours, S[2]);
                }
            }
        } else {
            std::array<double, 5> th{};
            for (int i = 0; i < 5; ++i) {
                const double H = std::clamp(r.limits[i], 0.0, 8760.0);
                th[i] = double(CInt(Int(H * (S[1] + S[2]) / 8760)));
            }
            for (int dp = 1; dp <= 2; ++dp) {
                std::array<double, 5> found{};
                switch (r.kind) {
                case ExtremeKind::Outdoor:
                    found = FindLevels(walk, dp, U, th, c.Kv_MaxTempReal(dp));
                    break;
                case ExtremeKind::DampedOutdoor:
                    found = FindLevels(walk, dp, U, th, c.Kv_MaxTempFik(dp));
                    break;
                case ExtremeKind::Solar:
                    found = FindLevels(walk, dp, U, th, t.Lv_PowerSet(U, 4, dp, ClassOf(2.0 * c.Kv_MaxTempReal(dp))));
                    break;
                case ExtremeKind::Indoor: {
                    const int top = ClassOf(2.0 * c.Kv_MaxTempFik(dp));
                    const auto w = FindLevels(walk, dp, 1, th, IndoorAt(t, 1, dp, top));
                    const auto h = FindLevels(walk, dp, 2, th, IndoorAt(t, 2, dp, top));
                    // With the day types apart the warmer of the two is the level the building reaches
                    // during the hours; otherwise the day type the calculation ran.
                    for (int i = 0; i < 5; ++i)
                        found[i] = r.dayTypesApart ? std::max(w[i], h[i]) : (U == 1 ? w[i] : h[i]);
                    break;
                }
                }
                auto& out = dp == 1 ? v.day : v.night;
                for (int i = 0; i < 5; ++i)
                    out[i] = OneDecimalDown(found[i]);
            }
        }
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    return v;
}

std::int32_t SetHr(const RunTables& t, std::int16_t dayPart, float limit, std::int16_t dayType,
                   std::optional<std::int16_t> weekShareOf)
{
    const auto& c = t.climateStep;
    const int lo = CInt(2.0 * c.Kv_MinTempFik(dayPart));
    const int hi = CInt(2.0 * c.Kv_MaxTempFik(dayPart));
    double hours = 0;
    for (int k = hi; k >= lo; --k)
        if (IndoorAt(t, dayType, dayPart, k) > limit)
            hours += c.Kv_FikHours(dayPart, k);
    // Added up first and rounded once: rounding every class would lose the classes of less than half
    // an hour (three of 0.5 h are 1.5 h, not 0 h).
    std::int32_t total = CLng(hours);
    if (weekShareOf)
        total = CLng(total * (*weekShareOf == 0 ? 5.0 : 2.0) / 7.0);
    return total;
}

ExtremeChartScale ExtremeChartScaleFor(double top)
{
    if (top <= 100)
        return {100, 10, 1};
    if (top <= 200)
        return {200, 20, 10};
    if (top <= 500)
        return {500, 100, 50};
    if (top <= 1000)
        return {1000, 100, 50};
    if (top <= 2000)
        return {2000, 200, 100};
    if (top <= 5000)
        return {5000, 1000, 500};
    return {10000, 1000, 500};
}

}  // namespace kr7
