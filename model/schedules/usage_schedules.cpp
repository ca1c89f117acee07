#include "model/schedules/usage_schedules.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <algorithm>

namespace kr7 {

float schedulePeak(const Shema& sh, int p)
{
    const int last = sh.Ntal + 1;
    float peak;
    if (p == 1) {
        int i = 0;
        while (i <= last && sh.Mat(i, 0) < Shema::DayStart)
            ++i;
        if (i > last)
            return sh.Mat(last, 1);
        peak = (sh.Mat(i, 0) == Shema::DayStart || i == 0) ? sh.Mat(i, 1) : sh.Mat(i - 1, 1);
        for (; i <= last && sh.Mat(i, 0) < Shema::DayEnd; ++i)
            if (sh.Mat(i, 1) > peak)
                peak = sh.Mat(i, 1);
        return peak;
    }
    peak = sh.Mat(0, 1);
    int i = 0;
    for (; i <= last && sh.Mat(i, 0) < Shema::DayStart; ++i)
        if (sh.Mat(i, 1) > peak)
            peak = sh.Mat(i, 1);
    while (i <= last && sh.Mat(i, 0) < Shema::DayEnd)
        ++i;
    if (i <= last) {
        const float v = (sh.Mat(i, 0) == Shema::DayEnd || i == 0) ? sh.Mat(i, 1) : sh.Mat(i - 1, 1);
        if (v > peak)
            peak = v;
        for (; i <= sh.Ntal; ++i)
            if (sh.Mat(i, 1) > peak)
                peak = sh.Mat(i, 1);
    }
    return peak;
}

namespace {

// The message of a schedule the set has lost, and the words it is made of.
constexpr int TextMissingSchedule = 9220;
constexpr int ScheduleKindTexts[] = {9221, 9221, 9222, 9223};  // by load kind 1..3
constexpr int TextMissingWinter = 9224;
constexpr int TextMissingSummer = 9225;
constexpr int TextMissingRoom = 9226;

// The floor of room type r, m²: the total area times its share in percent.
float roomTypeFloor(float totalArea, float sharePercent) { return totalArea * sharePercent / 100; }

// The heat of one person spread over the floor of room type r, W/m² per person. A room type without
// floor holds no persons, so none of its persons' load reaches the building: 0 where the floor is 0, as
// the window counts it, rather than a division by zero that would stop every calculation.
float heatPerPersonOfFloor(const UsageScheduleInputs& in, int r)
{
    return PersonsLoadOfCount(in.Lv_PersonVärmeValue, 1.0f, in.Kr_Totalyta, in.Lv_diff_area(r)).value_or(0.0f);
}

QString missingScheduleText(const Texts& texts, int k, int scheduleSeason, bool seasonal, int r, int N)
{
    const QString kind = texts.Strings(ScheduleKindTexts[k]);
    QString season;
    if (scheduleSeason == 2)
        season = texts.Strings(TextMissingWinter);
    else if (seasonal)
        season = texts.Strings(TextMissingSummer);
    const QString room = N > 1 ? texts.Strings(TextMissingRoom).arg(r) : QString();
    return texts.Strings(TextMissingSchedule).arg(kind, season, room);
}

void copyParts(const UsageQuantity& from, UsageQuantity& to)
{
    for (int p = 1; p <= 2; ++p) {
        to.Eff(p) = from.Eff(p);
        to.Maxeff(p) = from.Maxeff(p);
    }
}

}  // namespace

std::optional<float> PersonsLoadOfCount(float personHeat, float persons, float totalArea, float sharePercent)
{
    const float area = roomTypeFloor(totalArea, sharePercent);
    if (area == 0)
        return std::nullopt;
    return personHeat * persons / area;
}

void CalcUsageSchedules(const UsageScheduleInputs& in, const ShemaGrupp& GS, UsageScheduleResult& out,
                        std::int16_t& MissingScheduleMsgCount, Prompt& prompt, const Texts& texts)
{
    const int U = in.USERDAY_I;
    const int D = in.Bl_TwoZone != 0 ? U : 1;
    const int N = static_cast<int>(in.Ll_Max_rumstyper);
    out.Load = in.Lv_Load;
    out.SamEff = in.Lv_SamEff;

    if (in.Lv_PersonAntal == 1)
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                for (int r = 1; r <= N; ++r)
                    // A room type without floor carries no persons' load.
                    out.Load(U, 2, p, s, r) = PersonsLoadOfCount(in.Lv_PersonVärmeValue, in.Lv_Load(U, 5, p, s, r),
                                                                 in.Kr_Totalyta, in.Lv_diff_area(r))
                                                  .value_or(0.0f);

    for (int k = 1; k <= 3; ++k) {
        for (int p = 1; p <= 2; ++p) {
            for (int s = 1; s <= 2; ++s) {
                // Schedules first: their averages stand in for the constant loads in this pass's
                // energy and power sums alike.
                float Pmax = 0;
                for (int r = 1; r <= N; ++r) {
                    const float A = in.Lv_diff_area(r);
                    const bool seasonal = in.LI_Different_in_Year(U, k, r) != 0;
                    const int ss = seasonal ? s : 1;
                    if (GS.ExistShema(D, k, ss, r) == 0) {
                        Pmax += out.Load(U, k, p, s, r) * A * out.SamEff(U, k, p, s, r);
                        continue;
                    }
                    const ShemaRef stored = GS.slotShema(D, GS.ExistShema(D, k, ss, r));
                    if (!stored) {
                        if (MissingScheduleMsgCount < 2)
                            prompt.message(missingScheduleText(texts, k, ss, seasonal, r, N), Buttons::Ok);
                        ++MissingScheduleMsgCount;
                        Pmax += out.Load(U, k, p, s, r) * A * out.SamEff(U, k, p, s, r);
                        continue;
                    }
                    // The averages go into a copy: a run only reads the project's schedules.
                    Shema sh = *stored;
                    sh.CalcAver();
                    // With persons given as a count, a persons' schedule is in persons: its average and
                    // its peak are both turned into W per m² of the room type's floor, as the constant
                    // count is, so that the load, the mean power and the peak share one unit.
                    const bool counted = k == 2 && in.Lv_PersonAntal == 1;
                    const float perPerson = counted ? heatPerPersonOfFloor(in, r) : 1.0f;
                    out.Load(D, k, p, s, r) = sh.Avg(p) * perPerson;
                    out.SamEff(D, k, p, s, r) = 1.0f;
                    Pmax += A * schedulePeak(sh, p) * perPerson;
                }
                float E = 0;
                float P = 0;
                for (int r = 1; r <= N; ++r) {
                    const float A = in.Lv_diff_area(r);
                    E += out.Load(U, k, p, s, r) * A * in.Lv_SamEne(U, k, p, s, r);
                    P += out.Load(U, k, p, s, r) * A * out.SamEff(U, k, p, s, r);
                }
                out.user(k, s).Ene(p) = E / 100;
                out.user(k, s).Eff(p) = P / 100;
                out.user(k, s).Maxeff(p) = Pmax / 100;
            }
            out.user(k, 0).Eff(p) = std::max(out.user(k, 1).Eff(p), out.user(k, 2).Eff(p));
            out.user(k, 0).Maxeff(p) = std::max(out.user(k, 1).Maxeff(p), out.user(k, 2).Maxeff(p));
        }
    }
    copyParts(out.user(3, 0), out.AuxPart);
    copyParts(out.user(2, 0), out.PersonPart);
    copyParts(out.user(1, 0), out.LightPart);
}

}  // namespace kr7
