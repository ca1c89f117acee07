/*
 * Finds the day-part and night-part room temperatures of one outdoor class by following a
 * repeating day of a 10-hour and a 14-hour period. DayCourse::run sets the temperature limits,
 * works out what the system can hold in each period, puts the warmer period first, and then picks
 * a method by the heat storage figure. With ordinary storage the temperature rises and falls
 * exponentially between the periods until the day closes on itself. The results go straight into
 * the caller's variables and the run's tables, which also receive trace codes and pattern
 * segments. CalcIndoorTempDayCourse turns a failure into a message and marks the run incomplete.
 */
#include "engine/hvac/day_course.h"

#include "engine/driver/indoor_step_error.h"
#include "engine/hvac/active_night_cooling.h"
#include "engine/hvac/balance_temps.h"
#include "engine/hvac/day_course_texts.h"
#include "engine/hvac/day_pattern.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/room_temp.h"
#include "engine/hvac/temp_course.h"
#include "engine/hvac/unit_flows.h"

#include "model/project/project_model.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kr7::hvac {

namespace {

// An error met inside one of the two course operations: its message is titled by the operation.
struct CourseFailure {
    CourseKind kind;
    QString description;
};

// Storage figures above this behave as if the building had infinite heat storage.
constexpr float VeryLargeStore = 20000000.0f;
// The storage figure the preset heaviness choices are never below.
constexpr float StoreFloor = 100000.0f;

// One object works out one course. The two periods carry the indices 1 and 2, which equal the day
// parts (1 day, 2 night) until order() may exchange them; dayPartOf leads back from a period to
// its day part.
class DayCourse {
public:
    // Classes are half-degree steps of the outdoor temperature, so class -5 stands for -2.5. The
    // four results are held by reference: what has been written before an error stays in the
    // caller's variables.
    DayCourse(CalcContext& ctx, float SetT, int c, float& R1, float& R2, float& CN1, float& CN2, float MeanOut)
        : ctx_(ctx), t_(ctx.tables), dc_(ctx.tables.dayCourse), h_(ctx.project.hvac), a_(ctx.project.AktivNattKyla),
          d_(ctx.USERDAY_I), c_(c), Tout_(float(c) / 2.0f), SetT_(SetT), MeanOut_(MeanOut), R1_(R1), R2_(R2),
          CN1_(CN1), CN2_(CN2)
    {
    }

    void run()
    {
        // The limits L_ and the storage figure must be set first, because the set-up of the
        // periods and the choice of method below read them.
        entry();
        const std::int16_t system = h_.Kr_Systemval(d_);
        if (system == 0) {
            noSystem();
        } else {
            if (system == 1 || system == 4 || system == 5)
                setUpUnitOnly();
            else if (system == 2)
                setUpVariable(false);
            else if (system == 3)
                setUpVariable(true);
            order();
            rates();
            // entry() lifts the figure to 100000 for the preset choices, so the branch without
            // storage is reached only with the user's own value.
            const float S = dc_.Lv_MaxStoreEffekt;
            if (S > VeryLargeStore)
                veryLargeStore();
            else if (S < 1)
                noStore();
            else
                withStore();
        }
        // The order of these three steps matters: night cooling needs the T1_ left by the course,
        // and airing changes R1_ only after the balance temperatures and the class columns have
        // taken the value without airing.
        nightCoolingCav(system);
        commonEnd();
        airing();
    }

    // The airing share, empty until airing() has worked it out; the error text shows it when there
    // is one.
    const std::optional<float>& scratch() const { return scratch_; }

private:
    // ---- Tables ----
    void trace(int item, int code) { dc_.Pv_DayCourseTrace(c_, item) = std::uint8_t(code); }
    float& indoor(int plane) { return t_.Lv_InDoorTempCase(d_, plane, c_); }
    float minTemp(int part) const { return t_.Lv_InDoorTemp_Min(d_, c_, part); }
    float maxTemp(int part) const { return t_.Lv_InDoorTemp_Max(d_, c_, part); }
    float& periodHours(int i, int k) { return dc_.Lv_PeriodHours(i, c_, k); }
    float& freeHours(int part) { return t_.hvac.Lv_MinFlowHours(part, c_); }
    void nightCoolingMark(bool on) { dc_.Pv_PatternPeriod(1, c_).NightCooling = on ? 1 : 0; }
    void column(int k, int text, float value)
    {
        // Each of the day course's columns has one label, the same for every class: it is written at
        // the column's first value of the run.
        const std::uint64_t bit = std::uint64_t(1) << k;
        // One bit stands for one column, so k must stay below 64. The columns used here are 7 to
        // 10 and 16 to 20.
        if (!(dc_.labelledColumns & bit)) {
            dc_.Pv_ClassValueText(k) = ctx_.texts.Strings(text);
            dc_.labelledColumns |= bit;
        }
        t_.Pv_ClassValue(c_, k) = value;
    }

    // ---- Course operations: errors inside them carry their own title ----
    CoursePeriodResult course(double dir, double TH, double TL, double TLim, double duration, double k)
    {
        // For a rising course (dir 1) the callers pass the target in TH and the start in TL; for a
        // falling one (dir -1) the start goes in TH and the target in TL. A RuntimeError is
        // rethrown as CourseFailure, which is no std::exception, so the outer handler can tell it
        // from errors elsewhere and choose its title.
        try {
            return TempCoursePeriod(0, dir, TH, TL, TLim, duration, k, &dc_.courseMemo);
        } catch (const RuntimeError& e) {
            throw CourseFailure{CourseKind::Period, e.description()};
        }
    }
    CourseFreeResult freeCourse(double dir, double TH, double TL, double TLim, double duration, double k)
    {
        try {
            return TempCourseFree(dir, TH, TL, TLim, duration, k, &dc_.courseMemo);
        } catch (const RuntimeError& e) {
            throw CourseFailure{CourseKind::Free, e.description()};
        }
    }

    // ---- Pattern segments: i is the period (1 or 2) the segment lies in ----
    int dayPartOf(int i) const { return i == 1 ? First_ : Second_; }
    void segment(int n, int i, double start, double length, int slot, double dir, double TH, double TL, double TLim,
                 double end, double reach, double average, double duration, double rate, double integral)
    {
        PatternSegment s;
        s.Shown = n;
        s.Class = c_;
        // The segment is filed under the day part and not under the period, so a swapped course is
        // still stored under the right part of the day.
        s.DayPart = dayPartOf(i);
        s.Start = start;
        s.Length = length;
        s.Slot = slot;
        s.CurveKind = dir;
        s.TowardTemp = TH;
        s.StartTemp = TL;
        s.Extra2 = TLim;
        s.StopTemp = end;
        s.Duration1 = reach;
        s.PartAverage = average;
        s.Duration2 = duration;
        s.Rate = rate;
        s.Extra3 = integral;
        StorePatternPeriod(dc_, s);
    }
    void courseSegment(int n, int i, double start, int slot, double dir, double TH, double TL, double TLim,
                       double duration, double rate, const CoursePeriodResult& r)
    {
        segment(n, i, start, duration, slot, dir, TH, TL, TLim, r.EndTemp, r.ReachTime, r.Average, duration, rate,
                r.Integral);
    }
    void freeSegment(int n, int i, int slot, double dir, double TH, double TL, double TLim, double duration,
                     double rate, const CourseFreeResult& r)
    {
        // A free segment begins with its period and lasts only until the limit is reached; the
        // caller stores the rest of the period as a second segment starting at FreeTime.
        segment(n, i, 0, r.FreeTime, slot, dir, TH, TL, TLim, r.EndTemp, r.FreeTime, r.Average, duration, rate, 0);
    }
    // A part held at one temperature, drawn as a step.
    void heldSegment(int n, int i, double start, double length, int slot, double temp)
    {
        segment(n, i, start, length, slot, 99, temp, temp, temp, temp, length, temp, length, 0, 0);
    }

    // ---- Entry and set-up of the periods ----
    void entry()
    {
        L_[1] = minTemp(1);
        const bool nightCooling = ActiveNightCoolingOn(ctx_, Tout_, 0);
        // Active night cooling may take the room below the usual night limit, so its own minimum
        // replaces that limit unless IndoorTempMinSet is nonzero.
        L_[2] = nightCooling && a_.IndoorTempMinSet == 0 ? a_.IndoorTempMin : minTemp(2);
        // The figure is taken from the building only while the flag is 0, and later classes go on
        // with the value kept in the tables.
        if (dc_.StoreEffektSet == 0) {
            dc_.Lv_MaxStoreEffekt = ctx_.project.building.Lv_MaxStoreEffekt;
            dc_.StoreEffektSet = -1;
        }
        // The preset heaviness choices never give less storage than the floor; the user's own value
        // (choice 3) stands as typed.
        if (dc_.Lv_MaxStoreEffekt < StoreFloor && ctx_.project.kr.Lv_InternalMassMode < 3)
            dc_.Lv_MaxStoreEffekt = StoreFloor;
    }

    void defaultPeriodHours()
    {
        // The second index is the part of a period: 0 for the stretch up to the limit, 1 for what
        // remains after it. By default the first part fills the whole period.
        periodHours(1, 0) = 10;
        periodHours(2, 0) = 14;
        periodHours(1, 1) = 0;
        periodHours(2, 1) = 0;
    }

    // Constant-volume unit, exhaust-air system, natural ventilation: the room follows the unit.
    void setUpUnitOnly()
    {
        trace(173, 1);
        for (int i = 1; i <= 2; ++i) {
            U_[i] = float(GetPassiveTemp(ctx_, i, c_, MeanOut_));
            // The scheduled flow is given the same temperature as the unit, so there is no
            // headroom: H_ is 0, and unitShort takes its branch without extra cooling in period 2.
            F_[i] = U_[i];
            B_[i] = U_[i] < L_[i] ? L_[i] : U_[i];
            H_[i] = 0;
            if (i == 1)
                nightCoolingMark(ActiveNightCoolingOn(ctx_, Tout_, 1));
        }
        defaultPeriodHours();
    }

    // Variable-volume unit (waterBorne false) or the system with water-borne cooling.
    void setUpVariable(bool waterBorne)
    {
        trace(173, waterBorne ? 3 : 2);
        const bool nightFan = h_.Kr_NightFan(d_) != 0;
        for (int i = 1; i <= 2; ++i) {
            // -9999 works as no lower limit; only the day part of the water-borne system is kept
            // from falling below its lowest allowed temperature.
            const float lower = waterBorne && i == 1 ? minTemp(1) : -9999.0f;
            F_[i] = float(GetMinFlowTemp(ctx_, i, c_, lower, MeanOut_));
            U_[i] = float(GetPassiveTemp(ctx_, i, c_, MeanOut_));
            // B_ is the temperature with the scheduled flow, raised to the lower limit and brought
            // down as far as the unit can. With F_ 27 and a set temperature of 25, a U_ of 22
            // gives 25, while a U_ of 26 gives 26. The water-borne system without a night fan
            // cannot do the latter at night, so there B_ stays 27.
            B_[i] = F_[i] < L_[i] ? L_[i] : F_[i];
            if (B_[i] > SetT_) {
                if (SetT_ > U_[i])
                    B_[i] = SetT_;
                else if (!(waterBorne && i == 2 && !nightFan))
                    B_[i] = U_[i];
            }
            // Headroom: how far the unit can bring the room below the temperature it has with the
            // scheduled flow.
            H_[i] = F_[i] - U_[i];
            if (i == 1) {
                const bool nc = ActiveNightCoolingOn(ctx_, Tout_, 1);
                nightCoolingMark(nc);
                trace(174, nc ? 1 : 2);
            }
        }
        // Water-borne cooling caps the unit's temperature at the highest allowed one, at night
        // only when the fan runs. The cap comes after B_ and H_, which therefore rest on the
        // uncapped value.
        if (waterBorne) {
            if (U_[1] > maxTemp(1)) {
                U_[1] = maxTemp(1);
                trace(176, 3);
            }
            if (U_[2] > maxTemp(2)) {
                trace(177, 3);
                if (nightFan)
                    U_[2] = maxTemp(2);
            }
        }
        defaultPeriodHours();
    }

    void order()
    {
        // Period 1 is to be the warmer one. If the unit holds the set temperature in just one day
        // part, the other goes first; otherwise B_ or U_ decides. The margin of 0.01 keeps the day
        // first when both are practically equal: 24.000 by day and 24.005 by night do not swap.
        const bool u1 = U_[1] <= SetT_;
        const bool u2 = U_[2] <= SetT_;
        if (u1 && u2)
            Swapped_ = B_[2] >= B_[1] + 0.01f;
        else if (u1)
            Swapped_ = true;
        else if (u2)
            Swapped_ = false;
        else
            Swapped_ = U_[2] >= U_[1] + 0.01f;
        if (!Swapped_) {
            trace(178, 1);
            P_[1] = 10;
            P_[2] = 14;
            First_ = 1;
            Second_ = 2;
            return;
        }
        trace(178, 2);
        P_[1] = 14;
        P_[2] = 10;
        First_ = 2;
        Second_ = 1;
        // From here on F_, U_, H_ and L_ are indexed by period. Table reads that need a day part
        // have to go through First_, Second_ or dayPartOf.
        SwapSingle(F_[1], F_[2]);
        SwapSingle(U_[1], U_[2]);
        SwapSingle(H_[1], H_[2]);
        SwapSingle(L_[1], L_[2]);
        SwapSingle(periodHours(1, 0), periodHours(2, 0));
    }

    double rate(double flow) const
    {
        const double area = t_.envelopeLoss.Lv_InnerSurfaceArea;
        // Dividing by 3600 brings the storage figure to hours, because the rates are multiplied by
        // period lengths in hours. A figure of 100000 gives 2.78, and with no air flow the rate is
        // 2.5 / 2.78 = 0.9 per hour.
        const double store = double(dc_.Lv_MaxStoreEffekt) * 0.1 / 3600;
        // A floating-point division by zero would quietly give infinity and spoil the temperatures
        // further on; the exception ends the course with a message instead.
        if (area == 0 || store == 0)
            throw DivisionByZeroError();
        // The air's heat per m² of storage surface, plus 2.5 W/(m²·K) of the surface itself.
        return (flow * ctx_.project.building.Kr_Totalyta * AirHeat / 1000 / area + 2.5) / store;
    }

    void rates()
    {
        for (int i = 1; i <= 2; ++i) {
            // The flows are tabled by day part but the rates are kept by period, hence the
            // translation.
            const int j = dayPartOf(i);
            ks_[i] = rate(GetMinFlow(ctx_, j, Tout_));
            ku_[i] = rate(GetUnitFlow(ctx_, j, Tout_, true));
            // Small and negative headroom becomes exactly 0, since unitShort compares H_[2] with 0
            // to decide whether the unit can cool further.
            if (H_[i] < 0.1f) {
                H_[i] = 0;
                trace(i == 1 ? 179 : 180, 1);
            }
        }
    }

    void veryLargeStore()
    {
        trace(181, 1);
        const float M = (F_[2] * 14 + F_[1] * 10) / 24;
        float R = M;
        // Above the set temperature the unit cools, but no further than that temperature: with a
        // mean of 26, a set temperature of 25 and U_[1] at 23, the result is 25.
        if (M > SetT_) {
            R = U_[1];
            trace(182, 1);
            if (U_[1] < SetT_) {
                R = SetT_;
                trace(183, 1);
            }
        }
        if (R < L_[1]) {
            R = L_[1];
            trace(184, 1);
        }
        // With so much storage the temperature does not swing, so both day parts get the same
        // value.
        R1_ = R;
        R2_ = R;
        boundsAtLimit();
    }

    // Without storage nothing floats: with a set temperature the system keeps each period at its lowest
    // allowed temperature (a result starts at 0 and is raised to the limit); only without one (a set
    // temperature at most 0) does the period settle at what the unit holds.
    float settled(float U, float L, int itemSet, int itemHeld, int itemLow)
    {
        float R = 0;
        if (SetT_ <= 0) {
            R = U;
            trace(itemSet, 1);
            if (U < SetT_) {
                R = SetT_;
                trace(itemHeld, 1);
            }
        }
        if (R < L) {
            R = L;
            trace(itemLow, 1);
        }
        return R;
    }

    void noStore()
    {
        trace(181, 2);
        const float first = settled(U_[1], L_[1], 185, 186, 187);
        const float second = settled(U_[2], L_[2], 189, 190, 191);
        // The result cells hold the day part and the night part. Periods taken in swapped order go back
        // to their own day parts, as they do after the day course with storage: kept in period order,
        // the day part's cell would get the night's lower limit and the night's cell the day's.
        R1_ = Swapped_ ? second : first;
        R2_ = Swapped_ ? first : second;
        boundsAtLimit();
    }

    void boundsAtLimit()
    {
        // No course has been run here, so the start and end temperatures are filled in for the
        // steps that follow: nightCoolingCav and commonEnd read T0_ and T1_.
        indoor(0) = L_[1];
        indoor(-1) = L_[1];
        T0_ = L_[1];
        T1_ = L_[1];
    }

    float noSystemPart(int part, float lower, float fallback, int item)
    {
        const float F = float(GetMinFlowTemp(ctx_, part, c_, lower, MeanOut_));
        F_[part] = F;
        // With limits of 20 and 25, an F of 27 gives 25, 22 stays 22, and 18 gives the fallback.
        // The trace codes for these are 2, 3 and 1.
        if (F >= L_[part]) {
            trace(item, F > SetT_ ? 2 : 3);
            return F > SetT_ ? SetT_ : F;
        }
        trace(item, 1);
        return fallback;
    }

    // The balance temperature of a day part from its indoor temperature R: the rise from the internal
    // heat and the exchange with the ground construction taken off.
    float coolNeedNoSystem(int part, float R) const
    {
        const auto& base = ctx_.project.building.Kr_Base;
        return R - t_.Lv_PowerSet(d_, 0, part, c_) * t_.Lv_LossResistance(part - 1, c_) -
               (R - t_.Lv_GroundSideTemp(0, part, c_)) * base(2) * base(0) / ctx_.project.building.Kr_Totalyta;
    }

    void noSystem()
    {
        const float R1 = noSystemPart(1, -9999.0f, minTemp(1), 170);
        R1_ = R1;
        const float R2 = noSystemPart(2, minTemp(2), L_[2], 171);
        R2_ = R2;
        trace(172, R1 > R2 ? 1 : 2);
        const float Hi = R1 > R2 ? R1 : R2;
        const float Lo = R1 > R2 ? R2 : R1;
        // Planes 0 and -1 hold the warm and the cold end of the day, whichever day part they come
        // from.
        indoor(0) = Hi;
        indoor(-1) = Lo;
        T0_ = Lo;
        T1_ = Hi;
        nightCoolingMark(false);
        CN1_ = coolNeedNoSystem(1, R1);
        CN2_ = coolNeedNoSystem(2, R2);
        // commonEnd passes B_ on as the indoor temperatures. Setting them to the results makes
        // indoor and room temperature agree in the balance calculation, apart from the levelling
        // of nearly equal results.
        B_[1] = R1;
        B_[2] = R2;
    }

    // ---- The day course with heat storage ----
    void withStore()
    {
        trace(181, 3);
        heldSegment(100, 1, 0, P_[1], 1, B_[1]);
        heldSegment(101, 2, 0, P_[2], 3, B_[2]);
        // The share of the gap to its target that the room closes within a period: a rate of 0.1
        // over 10 hours gives 1 - exp(-1) = 0.63, so a gap of 5 degrees shrinks by 3.2.
        a1_ = 1 - dc_.courseMemo.exp(-ks_[1] * P_[1]);
        a2_ = 1 - dc_.courseMemo.exp(-ks_[2] * P_[2]);
        if (c_ == t_.Kv_MaxTempClass(0))
            trace(192, 1);
        // With shares of 0.5 and 0.5 and targets of 26 and 20, den is 0.75 and T0_ becomes (6.5 +
        // 10) / 0.75 = 22. Check: 22 rises halfway to 26, giving 24, and falls halfway to 20,
        // giving 22 again. den is 0 when neither period closes any of its gap, and then no such
        // start value can be worked out.
        const double den = a1_ + a2_ - a1_ * a2_;
        if (den == 0)
            throw DivisionByZeroError();
        // The start value that returns after a period-1 approach toward B(1) and a period-2 approach
        // toward B(2).
        T0_ = float(((1 - a2_) * a1_ * B_[1] + a2_ * B_[2]) / den);
        // L_ is in period order, so the night's limit sits at index 1 when the periods are
        // swapped.
        const float nightLow = Swapped_ ? L_[1] : L_[2];
        if (T0_ < nightLow) {
            T0_ = nightLow;
            trace(193, 1);
        }
        // An estimate for the end of period 1. unitHolds builds on it, while unitShort works out
        // T1_ anew in each pass.
        T1_ = float(T0_ + (F_[1] - T0_) * a1_);
        // Read from the table and not from L_, which may hold the lower night-cooling minimum.
        M_ = minTemp(First_);
        if (U_[1] > SetT_ || U_[2] > SetT_) {
            trace(194, 2);
            unitShort();
        } else {
            trace(194, 1);
            // On false the results are already stored by day part; finalBounds would swap them a
            // second time.
            if (!unitHolds())
                return;
        }
        finalBounds();
    }

    // Case A: the unit cannot hold the set temperature in at least one period.
    void unitShort()
    {
        // A starting code that the branches below replace. It remains only if a course operation
        // fails before one of them has set its own.
        setCaseCode(11);
        float R1 = 0;
        float R2 = 0;
        // Each pass follows one day: period 1 from T0_ to T1_, then period 2 from T1_ to E2. A day
        // that repeats must end where it began, so E2 becomes the next start until the two agree.
        for (int n = 0;; ++n) {
            // A room that starts at or above the set temperature needs the unit from the first
            // hour, so there is no free stretch; otherwise it first floats up to the set
            // temperature with the scheduled flow.
            if (T0_ >= SetT_) {
                trace(205, 2);
                setCaseCode(8);
                if (U_[1] > T0_) {
                    trace(209, 1);
                    const auto r = course(1, U_[1], T0_, 9999, P_[1], ku_[1]);
                    courseSegment(15, 1, 0, 1, 1, U_[1], T0_, 9999, P_[1], ku_[1], r);
                    // This course fills the whole period in slot 1, so slot 2, which takes the
                    // second stretch in the branch with two stretches, is given an empty segment.
                    segment(0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                    T1_ = float(r.EndTemp);
                    R1 = float(r.Average);
                } else if (T0_ < U_[2]) {
                    trace(209, 2);
                    const auto r = course(1, U_[1], T0_, SetT_, P_[1], ku_[1]);
                    courseSegment(16, 1, 0, 1, 1, U_[1], T0_, SetT_, P_[1], ku_[1], r);
                    T1_ = float(r.EndTemp);
                    R1 = float(r.Average);
                } else {
                    trace(209, 3);
                    R1 = U_[1];
                    T1_ = U_[1];
                }
            } else {
                trace(205, 1);
                if (F_[1] > F_[2]) {
                    trace(206, 1);
                    // Up to the set temperature the room warms with the scheduled flow (ks_)
                    // toward F_[1]; from there the unit's flow (ku_) takes over and the room
                    // drifts toward U_[1].
                    const auto f = freeCourse(1, F_[1], T0_, SetT_, P_[1], ks_[1]);
                    freeSegment(11, 1, 1, 1, F_[1], T0_, SetT_, P_[1], ks_[1], f);
                    const float t = float(f.FreeTime);
                    periodHours(1, 0) = t;
                    freeHours(First_) = t;
                    const float r = P_[1] - t;
                    if (r > 0) {
                        trace(207, 1);
                        periodHours(1, 1) = r;
                        const auto u = course(1, U_[1], SetT_, U_[1], r, ku_[1]);
                        courseSegment(12, 1, t, 2, 1, U_[1], SetT_, U_[1], r, ku_[1], u);
                        T1_ = float(u.EndTemp);
                        // The averages of both stretches are weighted by their hours: 4 hours at
                        // 23 and 6 hours at 26 give (92 + 156) / 10 = 24.8.
                        R1 = float((r * u.Average + t * f.Average) / P_[1]);
                        setCaseCode(6);
                    } else {
                        trace(207, 2);
                        R1 = float(f.Average);
                        T1_ = float(f.EndTemp);
                        setCaseCode(7);
                    }
                } else {
                    trace(206, 2);
                    // The pass works out the warmer period-2 slot; period 1 floats from the start of
                    // the day toward its own free temperature, held at the set temperature, so that it
                    // has a result of this call rather than whatever its cell held before.
                    R1 = float(course(1, F_[1], T0_, SetT_, P_[1], ks_[1]).Average);
                    const auto f = freeCourse(1, F_[2], T0_, SetT_, P_[2], ks_[2]);
                    freeSegment(13, 2, -3, 1, F_[2], T0_, SetT_, P_[2], ks_[2], f);
                    const float t = float(f.FreeTime);
                    periodHours(2, 0) = t;
                    const float r = P_[2] - t;
                    if (r > 0) {
                        trace(208, 1);
                        freeHours(Second_) = t;
                        periodHours(2, 1) = r;
                        const auto u = course(1, U_[2], SetT_, U_[2], r, ku_[2]);
                        courseSegment(14, 2, t, 4, 1, U_[2], SetT_, U_[2], r, ku_[2], u);
                        T1_ = float(u.EndTemp);
                        R2 = float((r * u.Average + t * f.Average) / P_[2]);
                        setCaseCode(16);
                    } else {
                        trace(208, 2);
                        R2 = float(f.Average);
                        T1_ = float(f.EndTemp);
                        setCaseCode(17);
                    }
                }
            }

            float E2 = 0;
            if (H_[2] != 0) {
                trace(210, 1);
                // With headroom the unit keeps running into period 2 and cools the room from T1_
                // toward U_[2], but stops at the set temperature.
                const auto f = freeCourse(-1, T1_, U_[2], SetT_, P_[2], ku_[2]);
                freeSegment(17, 2, -3, -1, T1_, U_[2], SetT_, P_[2], ku_[2], f);
                E2 = float(f.EndTemp);
                const float t = float(f.FreeTime);
                periodHours(2, 0) = t;
                if (t < P_[2]) {
                    trace(211, 1);
                    freeHours(Second_) = t;
                    const float r = P_[2] - t;
                    periodHours(2, 1) = r;
                    float A3;
                    // Once the set temperature is reached the scheduled flow is enough, if it lets
                    // the room fall further. If F_[2] is not below the set temperature, the room
                    // would warm up again, so it is held there.
                    if (SetT_ > F_[2]) {
                        trace(212, 1);
                        const auto g = course(-1, SetT_, F_[2], M_, r, ks_[2]);
                        courseSegment(18, 2, t, 4, -1, SetT_, F_[2], M_, r, ks_[2], g);
                        E2 = float(g.EndTemp);
                        A3 = float(g.Average);
                    } else {
                        trace(212, 2);
                        A3 = SetT_;
                        E2 = SetT_;
                        // T0_ is set together with E2, so the closing test finds no difference and
                        // this pass is the last, unless M_ lies above and raises E2.
                        T0_ = SetT_;
                        heldSegment(31, 2, t, 14, 4, SetT_);
                    }
                    R2 = float((r * A3 + t * f.Average) / P_[2]);
                    setCaseCode(9);
                } else {
                    trace(211, 2);
                    // The set temperature is not reached within the period, so one course with the
                    // unit's flow covers all of it.
                    const auto g = course(-1, T1_, U_[2], SetT_, P_[2], ku_[2]);
                    courseSegment(19, 2, 0, -3, -1, T1_, U_[2], SetT_, P_[2], ku_[2], g);
                    E2 = float(g.EndTemp);
                    R2 = float(g.Average);
                    setCaseCode(10);
                }
            } else {
                trace(210, 2);
                CoursePeriodResult g;
                // If the scheduled flow would take the room below the lower limit, that flow is
                // used and the fall stops at the limit; otherwise the unit's flow draws the room
                // toward U_[2].
                if (L_[2] > F_[2]) {
                    trace(213, 1);
                    g = course(-1, T1_, F_[2], L_[2], P_[2], ks_[2]);
                    courseSegment(20, 2, 0, -3, -1, T1_, F_[2], L_[2], P_[2], ks_[2], g);
                } else {
                    trace(213, 2);
                    g = course(-1, T1_, U_[2], L_[2], P_[2], ku_[2]);
                    courseSegment(21, 2, 0, 3, -1, T1_, U_[2], L_[2], P_[2], ku_[2], g);
                }
                E2 = float(g.EndTemp);
                R2 = float(g.Average);
                const float t = float(g.ReachTime);
                // The rest of the period at the limit is stored as a segment only; R2 remains the
                // average that the course gave for the whole period.
                if (t < P_[2]) {
                    freeHours(Second_) = t;
                    heldSegment(221, 2, t, P_[2] - t, 4, L_[2]);
                }
            }
            // The next day may not start below the lowest allowed temperature of period 1.
            if (E2 < M_) {
                E2 = M_;
                trace(214, 1);
            }
            // A start of 22.0 and an end of 23.0 lead to another pass from 23.0, while 22.05 is
            // close enough. At most six passes are made, and the last one counts even if the day
            // has not quite closed.
            if (std::fabs(E2 - T0_) > 0.1f && n < 5) {
                trace(215, 1);
                T0_ = E2;
                continue;
            }
            break;
        }
        // Still in period order; finalBounds puts the results back by day part.
        R1_ = R1;
        R2_ = R2;
    }

    // Case B: the unit holds the set temperature in both periods. False when the day stays at the
    // lowest allowed temperature, which ends the course without the final bounds.
    bool unitHolds()
    {
        // With the lowest allowed temperature equal to the set one, the room has no range to float
        // in, so no course is run.
        if (minTemp(1) == SetT_) {
            trace(195, 1);
            lowestAllDay();
            return false;
        }
        if (T1_ < L_[1]) {
            T1_ = float(L_[1] + (F_[1] - L_[1]) * a2_);
            trace(197, 1);
        }
        if (T1_ > SetT_) {
            T1_ = SetT_;
            trace(197, 1);
        }
        // If period 2 would not cool the room, the day starts where period 1 ended. Otherwise T1_
        // falls by the share a2_ toward U_[2]: from 24 toward 18 with a share of 0.5 gives 21.
        T0_ = F_[2] > T1_ ? T1_ : float(T1_ - (T1_ - U_[2]) * a2_);
        if (T0_ < L_[2]) {
            T0_ = L_[2];
            trace(198, 1);
        }
        float R1 = 0;
        float R2 = 0;
        // Below the set temperature the room floats all day; once T1_ has reached it, period 2 can
        // start its fall from the set temperature itself.
        if (T1_ < SetT_) {
            trace(199, 2);
            if (T1_ >= L_[1]) {
                trace(201, 2);
                column(16, DayCourseText::PeriodEnd, T1_);
                column(17, DayCourseText::NightFreeTemp, F_[2]);
                // The day is followed once, without a repeat: period 2 falls from the estimated
                // T1_, and period 1 rises from where that fall ended. T1_ keeps its estimate.
                const auto g = course(-1, T1_, F_[2], L_[2], P_[2], ks_[2]);
                courseSegment(7, 2, 0, 3, -1, T1_, F_[2], L_[2], P_[2], ks_[2], g);
                float E2 = float(g.EndTemp);
                R2 = float(g.Average);
                const float t = float(g.ReachTime);
                if (t < P_[2]) {
                    heldSegment(71, 2, t, P_[2] - t, 4, L_[2]);
                    freeHours(Second_) = t;
                }
                column(18, DayCourseText::DayEnd, E2);
                // The night limit may lie below that of period 1. With L_[1] at 20 and a night
                // that ends at 17, period 1 starts from 20 and not from 17.
                if (E2 >= L_[1]) {
                    const auto u = course(1, F_[1], E2, SetT_, P_[1], ks_[1]);
                    courseSegment(8, 1, 0, 1, 1, F_[1], E2, SetT_, P_[1], ks_[1], u);
                    R1 = float(u.Average);
                } else {
                    // Period 1 starts from its lower limit, and period 2 floats again from its end.
                    const auto u = course(1, F_[1], L_[1], SetT_, P_[1], ks_[1]);
                    courseSegment(8, 1, 0, 1, 1, F_[1], L_[1], SetT_, P_[1], ks_[1], u);
                    R1 = float(u.Average);
                    const auto v = course(-1, u.EndTemp, F_[2], L_[2], P_[2], ks_[2]);
                    courseSegment(7, 2, 0, 3, -1, u.EndTemp, F_[2], L_[2], P_[2], ks_[2], v);
                    E2 = float(v.EndTemp);
                    R2 = float(v.Average);
                }
                column(19, DayCourseText::DayPartTempB, R1);
                column(20, DayCourseText::NightPartTempB, R2);
                setCaseCode(4);
            } else {
                trace(201, 1);
                // Reached when F_[1] lies below L_[1], so that even the raised T1_ stays under the
                // limit. Both results start from L_[2], and the test further down lifts R1 to
                // L_[1] where that is higher.
                R1 = L_[2];
                R2 = L_[2];
                setCaseCode(3);
            }
        } else {
            trace(199, 1);
            // Period 2 does not cool below the set temperature, so the room stays at it all day.
            if (T0_ >= SetT_) {
                trace(200, 1);
                R1 = SetT_;
                R2 = SetT_;
                setCaseCode(1);
            } else {
                trace(200, 2);
                const auto g = course(-1, SetT_, F_[2], L_[2], P_[2], ks_[2]);
                courseSegment(5, 2, 0, 3, -1, SetT_, F_[2], L_[2], P_[2], ks_[2], g);
                R2 = float(g.Average);
                const float t = float(g.ReachTime);
                if (t < P_[2]) {
                    freeHours(Second_) = t;
                    heldSegment(51, 2, t, P_[2] - t, 4, L_[2]);
                }
                // Period 1 rises from where the night ended. If it reaches the set temperature in
                // time, the unit holds it there for the rest of the period, stored as segment 61.
                const auto u = course(1, F_[1], g.EndTemp, SetT_, P_[1], ks_[1]);
                courseSegment(6, 1, 0, 1, 1, F_[1], g.EndTemp, SetT_, P_[1], ks_[1], u);
                R1 = float(u.Average);
                const float t1 = float(u.ReachTime);
                if (t1 < P_[1]) {
                    freeHours(First_) = t1;
                    heldSegment(61, 1, t1, P_[1] - t1, 2, SetT_);
                }
                setCaseCode(2);
            }
        }
        if (R2 < L_[2]) {
            R2 = L_[2];
            trace(203, 1);
        }
        if (R1 < L_[1]) {
            R1 = L_[1];
            trace(204, 1);
        }
        R1_ = R1;
        R2_ = R2;
        return true;
    }

    // The set temperature is the lowest allowed one: the system keeps each day part at its lower limit.
    // The results leave by day part, whichever order the periods ran in.
    void lowestAllDay()
    {
        // The limits were swapped along with the periods, so they are led back to day and night
        // here.
        const float Lday = Swapped_ ? L_[2] : L_[1];
        const float Lnight = Swapped_ ? L_[1] : L_[2];
        R1_ = Lday;
        R2_ = Lnight;
        // For the constant-volume unit the two cooling-need values are left as the caller passed
        // them.
        if (h_.Kr_Systemval(d_) != 1) {
            const auto& base = ctx_.project.building.Kr_Base;
            // The building record's two conductance terms are 1 each until the construction windows
            // give their own.
            const double Y1 = 1, Y2 = 1;
            const double G = double(base(2)) * base(0) / ctx_.project.building.Kr_Totalyta / (Y1 + Y2);
            const auto need = [&](int part, float R, int plane) {
                const float S = t_.Lv_GainTemp(d_, part - 1, c_);
                // The gain S is taken off the room temperature and the ground exchange is added: R
                // 20, S 3, G 0.1, outdoor 0 and ground side 8 give 17 + 0.1 * (3 - 8) = 16.5.
                return float((R - S) + G * (Tout_ + S - t_.Lv_GroundSideTemp(0, plane, c_)));
            };
            // The values of the two periods, taken in their order: with the periods as they come the first
            // goes to the second cell and the second to the first (the common end works both cells out
            // again).
            trace(196, Swapped_ ? 1 : 2);
            const float first = need(1, L_[1], 1);
            const float second = need(2, L_[2], 2);
            CN1_ = Swapped_ ? first : second;
            CN2_ = Swapped_ ? second : first;
        }
        indoor(0) = L_[1];
        indoor(-1) = L_[1];
        setCaseCode(0);
        T0_ = L_[1];
        T1_ = L_[1];
    }

    void finalBounds()
    {
        // unitShort leaves its averages unbounded, so they meet the lower limits here, while L_
        // and the results are still both in period order.
        if (R2_ < L_[2]) {
            R2_ = L_[2];
            trace(216, 1);
        }
        if (R1_ < L_[1]) {
            R1_ = L_[1];
            trace(217, 1);
        }
        // Only the table cells are raised to the limits below. T0_ and T1_ keep the values of the
        // course, and these are what commonEnd writes to the class columns.
        indoor(0) = T1_;
        indoor(-1) = T0_;
        if (indoor(0) < L_[1]) {
            indoor(0) = L_[1];
            trace(220, 1);
        }
        if (indoor(-1) < L_[2]) {
            indoor(-1) = L_[2];
            trace(221, 1);
        }
        // The last step in period order: results and period hours go back to their day parts.
        // freeHours needs no swap, because it was written by day part from the start.
        if (Swapped_) {
            trace(222, 1);
            float r1 = R1_;
            float r2 = R2_;
            SwapSingle(r1, r2);
            R1_ = r1;
            R2_ = r2;
            SwapSingle(periodHours(1, 0), periodHours(2, 0));
            SwapSingle(periodHours(1, 1), periodHours(2, 1));
        }
    }

    // Plane -2 of the indoor temperature table holds the code of the rule that applied, not a
    // temperature.
    void setCaseCode(int code) { indoor(-2) = float(code); }

    // ---- Night cooling of a constant-volume unit, the common end and airing ----
    void nightCoolingCav(std::int16_t system)
    {
        if (system != 1)
            return;
        if (!ActiveNightCoolingOn(ctx_, Tout_, 1) || a_.Lowtempaction != 0 || h_.Kr_NightFan(d_) != 0)
            return;
        // A unit that does not take the room below the night limit can run all 14 hours. Otherwise
        // the hours count only until the room has cooled from T1_ to the limit; if that takes 14
        // hours or more, the cell is left as it was.
        if (U_[2] >= L_[2]) {
            freeHours(2) = 14;
            return;
        }
        const auto f = freeCourse(-1, T1_, U_[2], L_[2], P_[2], ku_[2]);
        const float t = float(f.FreeTime);
        if (t < 14) {
            freeSegment(125, 2, -3, -1, T1_, U_[2], L_[2], P_[2], ku_[2], f);
            periodHours(2, 0) = t;
            freeHours(2) = t;
        }
    }

    void commonEnd()
    {
        // Results that differ by less than 0.005 are made equal before the balance temperatures
        // are worked out, so that both parts rest on the same figure: 21.003 and 21.000 both
        // become 21.003.
        if (std::fabs(R1_ - R2_) < 0.005f) {
            R2_ = R1_;
            trace(223, 1);
        }
        SetCaseBalanceTemps(ctx_, c_, R1_, R2_, B_[1], B_[2]);
        column(7, DayCourseText::PeriodStart, T0_);
        column(8, DayCourseText::PeriodEnd, T1_);
        column(9, DayCourseText::DayPartTemp, R1_);
        column(10, DayCourseText::NightPartTemp, R2_);
    }

    // Airing on warm days moves the day-part temperature toward the outdoor temperature.
    void airing()
    {
        int k;
        // The bounds themselves belong to the step below: a mean of exactly 20 gives k = 1, and at
        // 10 or less there is no airing.
        if (MeanOut_ > 20)
            k = 2;
        else if (MeanOut_ > 15)
            k = 1;
        else if (MeanOut_ > 10)
            k = 0;
        else
            return;
        // The airing table keeps its day parts 0 (day) and 1 (night).
        const float s = h_.Lv_extrem(d_, 0, k) / 100;
        // Kept before the table is read, so that an error there can show the share.
        scratch_ = s;
        // A share of 25 % with 16 outdoors and 24 in the room gives 0.25 * 16 + 0.75 * 24 = 22.
        // The night part is not changed.
        R1_ = s * t_.climateStep.Kv_MeanOutTemp(1, c_) + (1 - s) * R1_;
    }

    CalcContext& ctx_;
    RunTables& t_;
    DayCourseTables& dc_;
    const ProjectHvac& h_;
    const AktivNattKylaRecord& a_;
    const int d_;
    const int c_;
    const float Tout_;
    const float SetT_;
    const float MeanOut_;
    float& R1_;
    float& R2_;
    float& CN1_;
    float& CN2_;
    // Working values by period 1..2 (index 0 unused): free, unit, bounded temperatures, lower limits,
    // headroom and lengths; the rates with the scheduled flow and the unit's flow.
    float F_[3] = {0, 0, 0}, U_[3] = {0, 0, 0}, B_[3] = {0, 0, 0}, L_[3] = {0, 0, 0}, H_[3] = {0, 0, 0};
    float P_[3] = {0, 10, 14};
    double ks_[3] = {0, 0, 0}, ku_[3] = {0, 0, 0};
    // The shares of the temperature gap closed in period 1 and period 2, worked out at the
    // scheduled flow.
    double a1_ = 0, a2_ = 0;
    // The day parts that period 1 and period 2 stand for.
    int First_ = 1, Second_ = 2;
    bool Swapped_ = false;
    // T0_ is the temperature at the start of period 1 and T1_ that at its end; period 2 leads from
    // T1_ back to T0_. M_ is the lowest allowed temperature of period 1's day part.
    float T0_ = 0, T1_ = 0, M_ = 0;
    std::optional<float> scratch_;
};

}  // namespace

void CalcIndoorTempDayCourse(CalcContext& ctx, float SetT, std::int16_t cls, float& R1, float& R2, float& CoolNeed1,
                             float& CoolNeed2, float MeanOut)
{
    // Created outside the try block, so that the handler can still read scratch().
    DayCourse course(ctx, SetT, cls, R1, R2, CoolNeed1, CoolNeed2, MeanOut);
    try {
        course.run();
        // A finished course leaves here; both handlers fall through to the line that marks the run
        // incomplete.
        return;
    } catch (const CourseFailure& f) {
        const int title =
            f.kind == CourseKind::Period ? DayCourseText::PeriodCourseTitle : DayCourseText::FreeCourseTitle;
        ctx.prompt.message(f.description, Buttons::Ok, Icon::Exclamation, ctx.texts.Strings(title));
    } catch (const std::exception& e) {
        const QString value = course.scratch() ? QString::number(double(*course.scratch())) : QString();
        ctx.prompt.message(ctx.texts.Strings(DayCourseText::ErrorText) + value + QStringLiteral("\n") + StepErrorText(e),
                           Buttons::Ok, Icon::Question, ctx.texts.Strings(DayCourseText::ErrorTitle));
    }
    ctx.tables.markIncomplete(ctx.texts.Strings(DayCourseText::DayCourseIncomplete));
}

void StartDayCourses(CalcContext& ctx)
{
    // Sets the pattern counters of the whole table back to 0, not just those of one class.
    ctx.tables.dayCourse.Pv_PatternPeriodNr.fill(0);
}

}  // namespace kr7::hvac
