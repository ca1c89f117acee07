/*
 * Carries the internal gains from the project into a copy, reworks them there and writes the
 * differences back. fill loads the values and the schedule set, the other methods change the copy
 * in place, and store compares it with the project value by value. Schedules and loads are held
 * side by side, so scheduleAverages has to bring the loads in line with the schedules before they
 * are stored. oneSeasonCleanup belongs before both: it clears loads that scheduleAverages sets,
 * and it reads project flags that store overwrites.
 */
#include "model/internal_gains/gains_working_copy.h"

#include "core/base/conversions.h"
#include "core/base/set_if_changed.h"
#include "model/schedules/usage_schedules.h"

#include <cmath>

namespace kr7 {

namespace {

// The highest room index of the tables; the loops are capped at it so that a larger room count
// cannot index outside them.
constexpr int LastRoom = 100;

bool sameSchedule(const Shema& a, const Shema& b)
{
    if (a.Namn != b.Namn || a.Ntal != b.Ntal || a.Vag != b.Vag || a.MaxEVärde != b.MaxEVärde)
        return false;
    // The whole table is compared, whatever Ntal is, and the values must be exactly equal.
    for (int i = -2; i <= Shema::MaxChangePoints; ++i)
        for (int j = 0; j <= 1; ++j)
            if (a.Mat(i, j) != b.Mat(i, j))
                return false;
    return true;
}

// Two schedule sets hold the same schedules under the same keys, whatever their slot numbers.
bool sameSchedules(const ShemaGrupp& a, const ShemaGrupp& b)
{
    if (a.G_Antal != b.G_Antal)
        return false;
    // These schedules are compared position by position, so the same ones in another order count
    // as different.
    for (int n = 1; n <= a.G_Antal && n <= LastRoom; ++n) {
        const ShemaRef x = a.peekGShema(n);
        const ShemaRef y = b.peekGShema(n);
        if (bool(x) != bool(y) || (x && !sameSchedule(*x, *y)))
            return false;
    }
    for (int d = 1; d <= 2; ++d)
        for (int k = -1; k <= 3; ++k)
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r <= LastRoom; ++r) {
                    // The slot numbers themselves are not compared: a key in slot 3 of one set and
                    // slot 7 of the other matches when both slots hold equal schedules.
                    const int sa = a.ExistShema(d, k, s, r);
                    const int sb = b.ExistShema(d, k, s, r);
                    if ((sa != 0) != (sb != 0))
                        return false;
                    if (sa == 0)
                        continue;
                    const ShemaRef x = a.slotShema(d, sa);
                    const ShemaRef y = b.slotShema(d, sb);
                    if (bool(x) != bool(y) || (x && !sameSchedule(*x, *y)))
                        return false;
                }
    return true;
}

}  // namespace

// As halves go to the even number, 2.5 gives 2 and 3.5 gives 4.
int RoomTypeCount(float Llt_Max_rumstyper) { return CInt(Llt_Max_rumstyper); }

GainsWorkingCopy::GainsWorkingCopy()
{
    // Factors of 1 are the neutral start for room types that fill does not reach.
    Lvt_SamEne.fill(1.0f);
    Lvt_SamEff.fill(1.0f);
}

void GainsWorkingCopy::fill(const ProjectModel& project, const ShemaGrupp& GS, Prompt& prompt, const Texts& texts)
{
    const ProjectLoads& lv = project.lv;
    Lvt_PersonVärmeValue = project.kr.Lv_PersonVärmeValue;
    Lvt_PersonAntal = project.kr.Lv_PersonAntal;
    // Starting from an empty set keeps schedules of an earlier fill out of the copy.
    GSt = ShemaGrupp();
    GS.tilldela_NyShemagrupp(GSt, prompt, texts);
    Llt_Max_rumstyper = lv.Ll_Max_rumstyper;
    // Written as a negation so that a count that is not a number also becomes 1.
    if (!(Llt_Max_rumstyper >= 1.0f))
        Llt_Max_rumstyper = 1.0f;
    const int n = std::min(N(), LastRoom);
    // When persons are counted the project keeps the counts under kind 5, while the copy holds
    // them under kind 2. store makes the opposite move, so the two must be changed together.
    const bool counted = project.kr.Lv_PersonAntal == 1;
    for (int I = 1; I <= n; ++I) {
        Lvt_diff_area(I) = lv.Lv_diff_area(I);
        Pst_Typename(I) = lv.Ps_Typename(I);
        for (int j = 1; j <= 3; ++j) {
            for (int d = 1; d <= 2; ++d)
                LIt_Different_in_Year(d, j, I) = lv.LI_Different_in_Year(d, j, I);
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s)
                    for (int d = 1; d <= 2; ++d) {
                        Lvt_Load(d, j, p, s, I) = lv.Lv_Load(d, j == 2 && counted ? 5 : j, p, s, I);
                        Lvt_SamEne(d, j, p, s, I) = lv.Lv_SamEne(d, j, p, s, I);
                        Lvt_SamEff(d, j, p, s, I) = lv.Lv_SamEff(d, j, p, s, I);
                    }
        }
        Llt_CoolDisp(I) = lv.Ll_CoolDisp(I);
        // Without active cabinets the kinds -2..0 are not read from the project.
        if (Llt_CoolDisp(I).Active == 1)
            for (int d = 1; d <= 2; ++d)
                for (int j = -2; j <= 0; ++j)
                    for (int p = 1; p <= 2; ++p)
                        for (int s = 1; s <= 2; ++s)
                            Lvt_Load(d, j, p, s, I) = lv.Lv_Load(d, j, p, s, I);
    }
}

void GainsWorkingCopy::clearall(int d, Prompt& prompt, const Texts& texts)
{
    const int n = std::min(N(), LastRoom);
    for (int j = 1; j <= 3; ++j)
        for (int s = 1; s <= 2; ++s)
            for (int I = 1; I <= n; ++I) {
                // The schedule has to go along with the loads: one left behind would put its means
                // back at the next scheduleAverages. Coincidence factors and year flags are left
                // as they are.
                if (GSt.ExistShema(d, j, s, I) != 0)
                    GSt.RemoveShema(prompt, texts, d, j, s, I);
                Lvt_Load(d, j, 1, s, I) = 0.0f;
                Lvt_Load(d, j, 2, s, I) = 0.0f;
            }
}

void GainsWorkingCopy::TillDela(int room, int f, int t, Prompt& prompt, const Texts& texts)
{
    for (int j = 1; j <= 3; ++j)
        for (int s = 1; s <= 2; ++s) {
            // Where day type f follows a schedule, the schedule is copied and the loads of t are
            // left for scheduleAverages to fill.
            if (GSt.ExistShema(f, j, s, room) != 0) {
                const ShemaRef source = GSt.LShema(prompt, texts, f, j, s, room);
                if (source)
                    GSt.Tilldela_PShema(prompt, texts, t, j, s, room, *source);
            } else {
                // A schedule left on t would replace the copied loads with its own means in
                // scheduleAverages.
                if (GSt.ExistShema(t, j, s, room) != 0)
                    GSt.RemoveShema(prompt, texts, t, j, s, room);
                for (int p = 1; p <= 2; ++p) {
                    Lvt_Load(t, j, p, s, room) = Lvt_Load(f, j, p, s, room);
                    Lvt_SamEne(t, j, p, s, room) = Lvt_SamEne(f, j, p, s, room);
                    Lvt_SamEff(t, j, p, s, room) = Lvt_SamEff(f, j, p, s, room);
                }
                LIt_Different_in_Year(t, j, room) = LIt_Different_in_Year(f, j, room);
            }
        }
}

float GainsWorkingCopy::roomArea(int room, float totalArea) const
{
    // A single room type has the whole area whatever its share says, in line with the 100 that
    // store writes. With more types, a share of 25 of 200 m² is 50 m².
    if (N() == 1)
        return totalArea;
    return totalArea * Lvt_diff_area(room) / 100.0f;
}

// Works in place and keeps no record of the unit, so a second call in the same direction converts
// twice. Lvt_PersonAntal is not touched: the caller must keep it in step, because store picks the
// load kind by it. With 50 m² and 80 W per person, 4 W/m² becomes 2.5 persons, and 2.5 × 80 / 50
// gives 4 again.
void GainsWorkingCopy::convertPersons(int d, bool toCount, float H, float totalArea)
{
    // The negated test also stops a heat that is not a number, before it is used as a divisor.
    if (!(H > 0.0f))
        return;
    const int n = std::min(N(), LastRoom);
    for (int I = 1; I <= n; ++I) {
        const float A = roomArea(I, totalArea);
        // A room type without floor holds no persons; a count of it cannot be turned back into W/m².
        if (!toCount && !(A > 0.0f))
            continue;
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s) {
                float& x = Lvt_Load(d, 2, p, s, I);
                x = toCount ? x * A / H : x * H / A;
            }
    }
}

bool GainsWorkingCopy::oneSeasonCleanup(const ProjectLoads& project, Prompt& prompt, const Texts& texts)
{
    bool switchedBack = false;
    const int n = std::min(N(), LastRoom);
    for (int I = 1; I <= n; ++I)
        for (int k = 1; k <= 3; ++k)
            for (int d = 1; d <= 2; ++d) {
                // A flag other than 0 means separate seasons, which are left alone.
                if (LIt_Different_in_Year(d, k, I) != 0)
                    continue;
                // The project still holds the flags from before the edit, which is how a switch
                // back to one season is noticed. After store the two would agree and the result
                // would be false.
                if (project.LI_Different_in_Year(d, k, I) != 0)
                    switchedBack = true;
                if (GSt.ExistShema(d, k, 2, I) != 0)
                    GSt.RemoveShema(prompt, texts, d, k, 2, I);
                const bool summerSchedule = GSt.ExistShema(d, k, 1, I) != 0;
                for (int dp = 1; dp <= 2; ++dp) {
                    // With a summer schedule the entered values of both seasons no longer count,
                    // so they are cleared and the factors set to 1. The means come from
                    // scheduleAverages, which must therefore run later.
                    if (summerSchedule) {
                        Lvt_Load(d, k, dp, 1, I) = 0.0f;
                        Lvt_Load(d, k, dp, 2, I) = 0.0f;
                        for (int s = 1; s <= 2; ++s) {
                            Lvt_SamEne(d, k, dp, s, I) = 1.0f;
                            Lvt_SamEff(d, k, dp, s, I) = 1.0f;
                        }
                    } else {
                        Lvt_Load(d, k, dp, 2, I) = Lvt_Load(d, k, dp, 1, I);
                        Lvt_SamEne(d, k, dp, 2, I) = Lvt_SamEne(d, k, dp, 1, I);
                        Lvt_SamEff(d, k, dp, 2, I) = Lvt_SamEff(d, k, dp, 1, I);
                    }
                }
            }
    return switchedBack;
}

void GainsWorkingCopy::scheduleAverages(Prompt& prompt, const Texts& texts)
{
    const int n = std::min(N(), LastRoom);
    for (int I = 1; I <= n; ++I)
        for (int k = 1; k <= 3; ++k)
            for (int s = 1; s <= 2; ++s)
                for (int d = 1; d <= 2; ++d) {
                    if (GSt.ExistShema(d, k, s, I) == 0)
                        continue;
                    const ShemaRef schedule = GSt.LShema(prompt, texts, d, k, s, I);
                    if (!schedule)
                        continue;
                    // The means have to be worked out before Avg reads them for the two day parts.
                    schedule->CalcAver();
                    for (int dp = 1; dp <= 2; ++dp) {
                        Lvt_Load(d, k, dp, s, I) = schedule->Avg(dp);
                        // Factors entered for typed loads must not remain beside a schedule's
                        // mean.
                        Lvt_SamEne(d, k, dp, s, I) = 1.0f;
                        Lvt_SamEff(d, k, dp, s, I) = 1.0f;
                    }
                }
}

// Judges by the load values alone and does not look at the year flag. One room type can give up to
// three questions, in the order of the tests below.
std::vector<LightingQuestion> GainsWorkingCopy::lightingQuestions(int d) const
{
    std::vector<LightingQuestion> questions;
    const int n = std::min(N(), LastRoom);
    for (int I = 1; I <= n; ++I) {
        // A room type without a share of the area is not asked about.
        if (!(Lvt_diff_area(I) > 0.0f))
            continue;
        const float summerDay = Lvt_Load(d, 1, 1, 1, I);
        const float winterDay = Lvt_Load(d, 1, 1, 2, I);
        const float summerNight = Lvt_Load(d, 1, 2, 1, I);
        const float winterNight = Lvt_Load(d, 1, 2, 2, I);
        if (summerDay > winterDay)
            questions.push_back({3159, I});
        if (summerNight > winterNight)
            questions.push_back({3160, I});
        // The difference counts in both directions and must exceed 10: summer 5 and winter 16 by
        // day give this question alone, while summer 16 and winter 5 also give 3159.
        if (std::fabs(float(summerDay - winterDay)) > 10.0f || std::fabs(float(summerNight - winterNight)) > 10.0f)
            questions.push_back({3161, I});
    }
    return questions;
}

// Room index 0 is not part of the sum. The result is the S that rescaleShares expects, and it has
// to be taken anew after a share changes.
float GainsWorkingCopy::shareSum() const
{
    float S = 0.0f;
    const int n = std::min(N(), LastRoom);
    for (int I = 1; I <= n; ++I)
        S += Lvt_diff_area(I);
    return S;
}

void GainsWorkingCopy::rescaleShares(float S)
{
    const int n = std::min(N(), LastRoom);
    // A single room type takes everything. Both tests are needed, as a count of 1.4 is above 1 but
    // rounds to one room type.
    if (!(Llt_Max_rumstyper > 1.0f) || n < 2) {
        Lvt_diff_area(1) = 100.0f;
        return;
    }
    float R = 0.0f;
    for (int I = 2; I <= n; ++I)
        R += Lvt_diff_area(I);
    if (Lvt_diff_area(1) != 100.0f && R > 0.0f) {
        // Each share loses in proportion to its size. Shares of 40, 50 and 30 sum to 120, so E is
        // 20, R is 80 and the factor 0.75, which leaves 40, 37.5 and 22.5.
        const float E = S - 100.0f;
        for (int I = 2; I <= n; ++I)
            Lvt_diff_area(I) = Lvt_diff_area(I) * (1.0f - E / R);
        float S2 = 0.0f;
        for (int I = 1; I <= n; ++I)
            S2 += Lvt_diff_area(I);
        // The last room type takes up what rounding in Single leaves over, so that the sum comes
        // to 100.
        Lvt_diff_area(n) = Lvt_diff_area(n) - S2 + 100.0f;
    } else {
        // Room type 1 holds the excess alone (or exactly 100): it gives up what the others take.
        Lvt_diff_area(1) = 100.0f - R;
    }
}

bool GainsWorkingCopy::store(ProjectModel& project, ShemaGrupp& GS, const GainsWindowState& state, Prompt& prompt,
                             const Texts& texts) const
{
    bool changed = false;
    ProjectLoads& lv = project.lv;
    ProjectBuilding& kr = project.kr;
    const int n = std::min(N(), LastRoom);
    // SetIfChanged gets the same flag throughout, so one difference anywhere is enough for a true
    // result.
    SetIfChanged(kr.Lv_PersonVärmeValue, Lvt_PersonVärmeValue, changed);
    SetIfChanged(kr.Kr_PersonVariated, state.PersonVariated, changed);
    SetIfChanged(kr.USERDAY, state.TwoZone, changed);
    SetIfChanged(kr.Kr_Ene_Eff, state.Ene_Eff, changed);
    SetIfChanged(kr.Kr_A_Sam, state.A_Sam, changed);
    SetIfChanged(lv.Ll_diff_area_m2, state.sharesInM2, changed);
    SetIfChanged(lv.Ll_Max_rumstyper, Llt_Max_rumstyper, changed);
    SetIfChanged(kr.Lv_PersonAntal, Lvt_PersonAntal, changed);
    // The share is written before the loads because the persons' load below is worked out from the
    // project's share, which must already be the new one. Room types above n keep what the project
    // holds.
    for (int I = 1; I <= n; ++I) {
        // A building of one room type is all of one kind.
        SetIfChanged(lv.Lv_diff_area(I), n == 1 ? 100.0f : Lvt_diff_area(I), changed);
        SetIfChanged(lv.Ps_Typename(I), Pst_Typename(I), changed);
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s)
                for (int d = 1; d <= 2; ++d) {
                    for (int k : {1, 2, 3, 0, -1, -2}) {
                        if (k == 2 && Lvt_PersonAntal == 1) {
                            // A counted persons row goes to kind 5, and kind 2 holds the persons' load the
                            // calculation makes of it, so that what the project shows is what it calculates:
                            // none for a room type without floor.
                            SetIfChanged(lv.Lv_Load(d, 5, dp, s, I), Lvt_Load(d, 2, dp, s, I), changed);
                            SetIfChanged(lv.Lv_Load(d, 2, dp, s, I),
                                         PersonsLoadOfCount(Lvt_PersonVärmeValue, Lvt_Load(d, 2, dp, s, I),
                                                            project.building.Kr_Totalyta, lv.Lv_diff_area(I))
                                             .value_or(0.0f),
                                         changed);
                        } else {
                            // When persons are not counted, kind 2 is written here as W/m² and the
                            // project's kind 5 is left as it was.
                            SetIfChanged(lv.Lv_Load(d, k, dp, s, I), Lvt_Load(d, k, dp, s, I), changed);
                        }
                    }
                    // The factor tables have kinds 1..3 only, so they cannot share the loop over
                    // the load kinds.
                    for (int k = 1; k <= 3; ++k) {
                        SetIfChanged(lv.Lv_SamEne(d, k, dp, s, I), Lvt_SamEne(d, k, dp, s, I), changed);
                        SetIfChanged(lv.Lv_SamEff(d, k, dp, s, I), Lvt_SamEff(d, k, dp, s, I), changed);
                    }
                }
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 3; ++k)
                SetIfChanged(lv.LI_Different_in_Year(d, k, I), LIt_Different_in_Year(d, k, I), changed);
        SetIfChanged(lv.Ll_CoolDisp(I), Llt_CoolDisp(I), changed);
    }
    // The sets are compared by content first, so a mere difference in slot numbers does not mark
    // the project as changed. When they differ, the project's set is emptied before the copy,
    // which keeps schedules removed in the window from staying there.
    if (!sameSchedules(GS, GSt)) {
        GS = ShemaGrupp();
        GSt.tilldela_NyShemagrupp(GS, prompt, texts);
        changed = true;
    }
    return changed;
}

}  // namespace kr7
