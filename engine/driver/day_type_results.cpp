/*
 * Collects the results of each day type in the run's tables and merges them into values for the
 * week, counting five weekdays and two holidays. In a split run DayTypeMeans and
 * DayTypeDirectionRatios must be called for day type 1 before day type 2, because the second call
 * combines both. Without a split, one call for day type 1 also fills the entries of the holiday
 * and the week. DayTypeCaseCopies and HotWaterWasteByMonth store their values per day type and
 * merge nothing.
 */
#include "engine/driver/day_type_results.h"

#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Stores undivided sums of indoor temperature times weight for 15 weightings: 0 takes all hours, 1
// to 12 the months, 13 and 14 the two ends of the class range. The weights have no day type index,
// so a second call replaces those of the first, and weekMeans divides the sums of both day types
// by that one set.
void indoorWeights(RunTables& t, std::int16_t d)
{
    auto& acc = t.Lv_IndoorMeanAcc;
    auto& weight = t.Lv_IndoorMeanWeight;
    const auto& hours = t.climateStep.Kv_FikHours;
    // The month shares of a class exist for the whole day only; both day parts take them.
    const auto& share = t.climateStep.Kv_MonthShare;
    for (int k = 1; k <= 2; ++k) {
        // Summed here class by class, in the order the tables would add them up, and stored once.
        float accSum[15] = {};
        float weightSum[15] = {};
        const double x1 = t.Pv_ClassHeat20(k);
        const double x2 = t.Pv_ClassHeat80(k);
        for (int c = -100; c <= 100; ++c) {
            const float h = hours(k, c);
            float w[15];
            w[0] = h;
            for (int m = 1; m <= 12; ++m)
                w[m] = share(0, m, c) * h;
            // The two weights use the same ends with 0 and h swapped, so one rises where the other
            // falls; halfway between x1 and x2 with h = 10 both are 5. The lower limit of 0 keeps
            // negative weights out of the sums.
            w[13] = std::max(0.0f, float(InterpolateLinear(c, x1, x2, 0, h)));
            w[14] = std::max(0.0f, float(InterpolateLinear(c, x1, x2, h, 0)));
            const float indoor = t.Lv_InDoorTempCase(d, k, c);
            for (int i = 0; i <= 14; ++i) {
                accSum[i] += indoor * w[i];
                weightSum[i] += w[i];
            }
        }
        for (int i = 0; i <= 14; ++i) {
            acc(d, i, k) = accSum[i];
            weight(k, i) = weightSum[i];
        }
    }
}

// A weight too small to divide by counts as 1, so the mean is the sum itself (0 without hours).
float usable(float w) { return std::fabs(w) < 0.001f ? 1.0f : w; }

// Needs the raw sums of both day types. Means of 21 on weekdays and 18 on holidays give (5 * 21 +
// 2 * 18) / 7 = 20.14 for the week.
void weekMeans(RunTables& t)
{
    auto& a = t.Lv_IndoorMeanAcc;
    auto& w = t.Lv_IndoorMeanWeight;
    for (int i = 0; i <= 14; ++i) {
        // The usable weight is also written back, so later readers of the table find 1 instead of
        // a value near 0.
        const float w1 = w(1, i) = usable(w(1, i));
        const float w2 = w(2, i) = usable(w(2, i));
        a(0, i, 1) = (2 * a(2, i, 1) + 5 * a(1, i, 1)) / (7 * w1);
        a(0, i, 2) = (2 * a(2, i, 2) + 5 * a(1, i, 2)) / (7 * w2);
        // The whole day divides the joint sum by the joint weight, so the longer part counts for
        // more: 10 h at 22 and 14 h at 20 give 500 / 24 = 20.83, not 21.
        for (int g = 1; g <= 2; ++g)
            a(g, i, 0) = (a(g, i, 1) + a(g, i, 2)) / (w1 + w2);
        a(0, i, 0) = (2 * (a(2, i, 1) + a(2, i, 2)) + 5 * (a(1, i, 1) + a(1, i, 2))) / (7 * (w1 + w2));
        // The sums are divided last, because the week and whole-day entries above are built from
        // them undivided.
        for (int g = 1; g <= 2; ++g) {
            a(g, i, 1) /= w1;
            a(g, i, 2) /= w2;
        }
    }
}

void weekdayMeans(RunTables& t)
{
    auto& a = t.Lv_IndoorMeanAcc;
    auto& w = t.Lv_IndoorMeanWeight;
    for (int i = 0; i <= 14; ++i) {
        // Without hours in either part the weights become 1, which avoids a division by zero in
        // the next step.
        if (w(1, i) + w(2, i) == 0) {
            w(1, i) = 1;
            w(2, i) = 1;
        }
        a(1, i, 0) = (a(1, i, 1) + a(1, i, 2)) / (w(1, i) + w(2, i));
        // A day part without hours in a period has no mean of its own: it shows its sum, 0.
        a(1, i, 1) /= usable(w(1, i));
        a(1, i, 2) /= usable(w(2, i));
        // Only weekdays were calculated, so the holiday and the week take the same means.
        for (int part = 0; part <= 2; ++part) {
            a(2, i, part) = a(1, i, part);
            a(0, i, part) = a(1, i, part);
        }
    }
}

// On entry the third index 0 holds the divisors, and on return it holds the week's ratios. The
// divisors must therefore be in place again before another call.
void directionRatios(RunTables& t, std::int16_t d, bool split)
{
    auto& s = t.Lv_DirSums;
    for (int i = 0; i <= 5; ++i) {
        const float s1 = s(i, 1, 0);
        const float s2 = s(i, 2, 0);
        // The whole-day ratio comes first because it needs both part sums before they are divided
        // below. A divisor too close to 0 leaves its entry as it was.
        if (s1 + s2 > 1e-10f)
            s(i, 0, d) = (s(i, 1, d) + s(i, 2, d)) / (s1 + s2);
        if (s1 > 1e-10f)
            s(i, 1, d) /= s1;
        if (s2 > 1e-10f)
            s(i, 2, d) /= s2;
        for (int q = 0; q <= 2; ++q) {
            if (d == 1 || !split) {
                s(i, q, 2) = s(i, q, 1);
                s(i, q, 0) = s(i, q, 1);
            } else {
                // Ratios of 0.7 on weekdays and 0.35 on holidays give 0.5 + 0.1 = 0.6 for the
                // week.
                s(i, q, 0) = 2.0f / 7.0f * s(i, q, 2) + 5.0f / 7.0f * s(i, q, 1);
            }
        }
    }
}

}  // namespace

void DayTypeMeans(CalcContext& ctx, std::int16_t d, bool split)
{
    RunTables& t = ctx.tables;
    indoorWeights(t, d);
    const ResultatClass& r = ctx.results.CalcResult;
    const float e = r.CoolMachEl()->Ene(1) + r.CoolMachEl()->Ene(2) + r.CoolMachWaterEl()->Ene(1) +
                    r.CoolMachWaterEl()->Ene(2);
    if (split) {
        // An e of 700 counts as 500 for weekdays or 200 for holidays. Without a split, the line
        // for day type 2 reaches the same 200 as 500 * 2 / 5.
        t.Lv_CoolElDayType(d) = d == 1 ? e * 5 / 7 : e * 2 / 7;
        if (d == 2)
            weekMeans(t);
    } else {
        t.Lv_CoolElDayType(1) = e * 5 / 7;
        t.Lv_CoolElDayType(2) = t.Lv_CoolElDayType(1) * 2 / 5;
        // These means are read from day type 1, so a call without a split has to pass d = 1.
        weekdayMeans(t);
    }
}

void DayTypeDirectionRatios(CalcContext& ctx, std::int16_t d, bool split) { directionRatios(ctx.tables, d, split); }

}  // namespace kr7

namespace kr7 {

// The source tables have no day type index. The copy has to be made while they still hold the
// values of the day type in ctx.USERDAY_I.
void DayTypeCaseCopies(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    const std::int16_t d = ctx.USERDAY_I;
    for (int j = 1; j <= 2; ++j)
        for (int c = -100; c <= 100; ++c) {
            const CaseCoilPower& v = t.Lv_CoilPower(j, c);
            t.Lv_DayCase(d, 0, j, c) = v.HeatHX;
            t.Lv_DayCase(d, 1, j, c) = v.HeatBatt;
            t.Lv_DayCase(d, 2, j, c) = v.BuildingHeat;
            t.Lv_DayCase(d, 3, j, c) = v.SecHeat;
            const CaseCoolPower& b = t.caseBalance.Lv_CaseCoolPower(j, c);
            t.Lv_DayCaseB(d, 0, j, c) = b[2];
            t.Lv_DayCaseB(d, 1, j, c) = b[3];
            t.Lv_DayHours(d, j, c) = t.climateStep.Kv_FikHours(j, c);
            t.Lv_DayFanRise(d, j, c) = t.caseBalance.Lv_FanTempRise(j, c);
        }
}

void HotWaterWasteByMonth(CalcContext& ctx) { HotWaterWasteByMonth(ctx, ctx.USERDAY_I); }

void HotWaterWasteByMonth(CalcContext& ctx, std::int16_t dayType)
{
    // HeatBalance is a percentage: at 20 the factor is 0.8, and a hot water energy of 100 gives
    // 80.
    const float kept = 1.0f - ctx.tables.HotWater.HeatBalance / 100.0f;
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& R = ctx.results.MonthResults(dayType, m);
        FysikalClass& waste = *R.HeatWaterWaist();
        for (int k = 1; k <= 2; ++k)
            waste.setEne(k, CSng(double(R.HotWater()->Ene(k)) * kept));
        // The total is added up from the two stored parts, so it has to follow the loop that sets
        // them.
        waste.setEne(0, double(waste.Ene(1)) + waste.Ene(2));
    }
}

}  // namespace kr7
