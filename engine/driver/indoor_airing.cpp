#include "engine/driver/indoor_airing.h"

#include <algorithm>

#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

namespace kr7 {

namespace {

// The airing input: the lower airing temperature, the full shares (day, night) above the upper airing
// temperature and the base shares (day, night) at and below the lower one.
struct Airing {
    std::int16_t mode;
    float high;
    float low;
    float full[2];
    float base[2];
};

Airing AiringOf(const ProjectModel& project)
{
    const FönsteröppningarRecord& w = project.Fönsteröppningar;
    // Opening degrees are kept by (0 at the upper, 1 at the lower temperature; 0 day, 1 night).
    return {w.typ, w.TempHigh, w.TempLow, {w.Öppningsgr(0, 0), w.Öppningsgr(0, 1)},
            {w.Öppningsgr(1, 0), w.Öppningsgr(1, 1)}};
}

// Share of the window airing at indoor temperature T: the base share up to the lower airing
// temperature, then rising by a fifth of the difference to the full share per kelvin, the full share
// above the upper temperature. In a span wider than 5 K the rise would pass the full share (even 1, the
// rooms then colder than outdoors): it is held at the full share there.
float AiringShare(const Airing& a, int part, float T)
{
    if (T > a.high)
        return a.full[part];
    if (T > a.low) {
        const float base = a.base[part], full = a.full[part];
        const float w = base + (full - base) * (T - a.low) / 5;
        return full >= base ? std::min(w, full) : std::max(w, full);
    }
    return a.base[part];
}

void KeepAboveLimits(const Airing& a, float& T, float minimum, float before)
{
    if (a.mode != 0 && a.mode != 1)
        return;
    if (T < minimum)
        T = minimum;
    if (a.mode == 1 && T < a.low && before > a.low)
        T = a.low;
}

std::int16_t HourClass(double twiceTemp) { return static_cast<std::int16_t>(LimitToRange(-100, Int(twiceTemp), 100)); }

}  // namespace

void CalcAiringIndoorTemp(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    const ClimateStepTables& k = t.climateStep;
    const std::int16_t d = ctx.USERDAY_I;
    const Airing a = AiringOf(ctx.project);
    auto& temp = t.Lv_InDoorTempCase;

    // Hour counts: column 3 day part and 4 night part by indoor class, 1 day part and 0 night part
    // cumulative over the outdoor classes. Every addition is rounded to a whole number.
    Array<std::int32_t, 2> H{{-102, 100}, {0, 4}};
    auto add = [&](int cls, int col, double v) { H(cls, col) = CLng(H(cls, col) + v); };

    const int lo = t.Kv_MinTempClass(0);
    const int hi = t.Kv_MaxTempClass(0);
    for (int i = lo; i <= hi; ++i) {
        const float To = k.Kv_MeanOutTemp(1, i);

        const float Td0 = temp(d, 1, i);
        float w = AiringShare(a, 0, Td0);
        float& dayEnd = Td0 > temp(d, 2, i) ? temp(d, -1, i) : temp(d, 0, i);
        dayEnd = (1 - w) * dayEnd + w * To;
        temp(d, 1, i) = (1 - w) * Td0 + w * To;
        KeepAboveLimits(a, temp(d, 1, i), t.Lv_InDoorTemp_Min(d, i, 1), Td0);

        const float Tn0 = temp(d, 2, i);
        w = AiringShare(a, 1, Tn0);
        float& nightEnd = Td0 > Tn0 ? temp(d, 0, i) : temp(d, -1, i);
        nightEnd = (1 - w) * nightEnd + w * To;
        temp(d, 2, i) = (1 - w) * Tn0 + w * To;
        KeepAboveLimits(a, temp(d, 2, i), t.Lv_InDoorTemp_Min(d, i, 2), Tn0);

        if (i > lo) {
            if (temp(d, 1, i) < temp(d, 1, i - 1))
                temp(d, 1, i) = temp(d, 1, i - 1);
            if (temp(d, 2, i) < temp(d, 2, i - 1))
                temp(d, 2, i) = temp(d, 2, i - 1);
        }

        const float Td = temp(d, 1, i);
        const float Tn = temp(d, 2, i);
        const float delta = Td - Tn;
        float F = t.Kv_UseHours(1, i);
        for (int j = 1; j <= 5; ++j)
            add(HourClass(2.0 * Td + 2.0 * j * delta / 5), 3, F);
        add(HourClass(2.0 * Td), 3, 5.0 * F);
        H(i, 1) = CLng(H(i - 1, 1) + 10.0 * F);

        F = t.Kv_UseHours(2, i);
        for (int j = 1; j <= 7; ++j)
            add(HourClass(2.0 * Td + 2.0 * j * delta / 7), 4, F);
        add(HourClass(2.0 * Tn), 4, 7.0 * F);
        H(i, 0) = CLng(H(i - 1, 0) + 14.0 * F);
    }

    // The warmest indoor class that holds hours of each day part. Every hour is rounded where it is
    // counted, so an outdoor class's cumulative hours can stand a few above what the indoor classes add up
    // to: a counter chasing them would then run up to the last class and pair the warmest outdoor classes
    // with 49.5 °C, an indoor temperature no hour has.
    int warmestDay = -99, warmestNight = -99;
    for (int c = -99; c <= 99; ++c) {
        if (H(c, 3) > 0)
            warmestDay = c;
        if (H(c, 4) > 0)
            warmestNight = c;
    }
    for (int c = -99; c <= 100; ++c) {
        add(c, 3, H(c - 1, 3));
        add(c, 4, H(c - 1, 4));
    }
    const auto& minimum = ctx.project.hvac.Lv_MinTillatenTemp;
    for (int c = -100; c <= 100; ++c) {
        t.Lv_InDoorTempFreq(d, -1, c) = minimum(d, 1);
        t.Lv_InDoorTempFreq(d, -2, c) = minimum(d, 2);
    }
    // Each outdoor class takes the indoor class that its cumulative share of hours has reached. A class
    // whose share lies within an indoor class already reached takes that class too: written only when
    // the counter moved, it would fall back to the lowest allowed temperature in the middle of the range.
    int kd = -99;
    int kn = -99;
    for (int c = -99; c <= 100; ++c) {
        while (kd < warmestDay && H(kd, 3) < H(c, 1))
            ++kd;
        if (kd / 2.0 > minimum(d, 1))
            t.Lv_InDoorTempFreq(d, -1, c) = static_cast<float>(kd / 2.0);
        while (kn < warmestNight && H(kn, 4) < H(c, 0))
            ++kn;
        if (kn / 2.0 > minimum(d, 2))
            t.Lv_InDoorTempFreq(d, -2, c) = static_cast<float>(kn / 2.0);
    }

    if (ctx.hooks.BBR_Calc)
        ctx.hooks.BBR_Calc();
}

}  // namespace kr7
