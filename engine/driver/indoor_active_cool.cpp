/*
 * Calculates the indoor and balance temperatures of the current day type for each
 * outdoor-temperature class, by day and night part, with the supply air of active night cooling
 * where that is on. The classes of the run's range are taken upward, and a class is visited again
 * while its person heat or the temperatures behind its loss factors disagree with the result. All
 * results go to the shared run tables, so a visit builds on the powers written by the one before
 * it. Afterwards the classes outside the range copy its ends, the balance temperatures are
 * smoothed and the indoor temperature frequencies follow. A fault ends the step early and is
 * reported.
 */
#include "engine/driver/indoor_active_cool.h"

#include <algorithm>

#include "engine/driver/calc_context.h"
#include "engine/driver/ground_storage_steps.h"
#include "engine/driver/indoor_services.h"
#include "engine/driver/indoor_step_error.h"
#include "engine/driver/indoor_temp_freq.h"
#include "engine/driver/indoor_texts.h"
#include "engine/hvac/active_night_cooling.h"
#include "engine/hvac/day_course.h"
#include "engine/hvac/supply_air_calc.h"
#include "model/project/project_model.h"

#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <cmath>

namespace kr7 {

namespace {

// One object serves one call: the previous night supply temperature and the flag for the
// unknown-system message live in it and start afresh with the next call. The day type is copied at
// construction and stays fixed for the step.
class ActiveCooling {
public:
    explicit ActiveCooling(CalcContext& ctx)
        : ctx_(ctx), t_(ctx.tables), k_(ctx.tables.climateStep), project_(ctx.project), U_(ctx.USERDAY_I)
    {
    }

    void run()
    {
        try {
            FloatingPointStage fp;
            if (!preamble())
                return;
            // The check comes before the stage text is set, so a fault in the preamble is reported
            // with an empty nivo and one in the classes with 1.
            fp.check();
            stage_ = QStringLiteral("1");
            classes(fp);
            notice(-1);
            fillOutside();
            smooth(0);
            smooth(1);
            fp.check();
        } catch (const std::exception& e) {
            ReportStepError(ctx_, QStringLiteral("ActivCool"), StepErrorText(e),
                            QStringLiteral("\nFTempI = ") + QString::number(c_) + QStringLiteral("\nnivo= ") + stage_ +
                                QStringLiteral("\nLA = "),
                            IndoorText::ActivCoolIncomplete);
            return;
        }
        // Reached only when the whole range was calculated. It stands outside the try block, so an
        // exception from it passes to the caller instead of being reported as a fault of this
        // step.
        Dr_IndoorTempFreq(ctx_);
    }

private:
    float fanShare(int p, int c) const
    {
        return t_.Pv_ComponentShare * t_.Lv_AirFlowCase(U_, p, c) * project_.hvac.Kr_Fantal(U_);
    }

    // Hour totals of the range, the fan share of each case and the internal power with it. False when
    // the day part or the night part has no hours.
    bool preamble()
    {
        auto& total = k_.Kv_FikHoursTotal;
        total(1) = 0;
        total(2) = 0;
        k_.Kv_RealHoursTotal(1) = 0;
        k_.Kv_RealHoursTotal(2) = 0;
        // The limits are cut in the run tables themselves, not just in the local copies, because
        // they are used as subscripts of tables that end at -100 and 100.
        if (t_.Kv_MaxTempClass(0) > 100)
            t_.Kv_MaxTempClass(0) = 100;
        if (t_.Kv_MinTempClass(0) < -100)
            t_.Kv_MinTempClass(0) = -100;
        lo_ = t_.Kv_MinTempClass(0);
        hi_ = t_.Kv_MaxTempClass(0);
        for (int c = lo_; c <= hi_; ++c) {
            c_ = c;
            total(1) += k_.Kv_FikHours(1, c);
            total(2) += k_.Kv_FikHours(2, c);
            for (int p = 1; p <= 2; ++p) {
                if (t_.Pv_ComponentShare > 0) {
                    t_.Lv_ActivCoolFlow(p - 1, c) = fanShare(p, c);
                    // The search for the person heat overwrites the total power of the case. L_
                    // keeps the starting sum, so each reduction is taken from the same base and
                    // reductions do not pile up from visit to visit.
                    L_(p, c) = t_.Lv_PowerSet(U_, 0, p, c) + t_.Lv_ActivCoolFlow(p - 1, c);
                } else {
                    L_(p, c) = t_.Lv_PowerSet(U_, 0, p, c);
                }
            }
        }
        // A range whose lowest class lies above its highest also ends here, since its totals stay
        // 0. The code after this point can therefore count on at least one class.
        if (total(1) == 0 || total(2) == 0)
            return false;
        for (int i = 4; i <= 7; ++i)
            t_.Lv_DiagramMarks(i) = 101.0f;
        total(0) = 0;
        // The run's own night-cooling start; the project keeps the user's value.
        t_.Kr_ForcedNightCool_ON(U_) = 51.0f;
        t_.Kr_ForcedNightCool_ON_Set(U_) = -1;
        hvac::StartDayCourses(ctx_);
        notice(0);
        return true;
    }

    // Runs the classes upward, repeating one before moving on where needed. Within a visit the
    // order matters: the gain temperature needs the loss resistance, and the two closing checks
    // need the indoor temperatures of the finished day course.
    void classes(FloatingPointStage& fp)
    {
        int n = 1;
        c_ = lo_;
        while (c_ <= hi_) {
            const int c = c_;
            SetClassLossFactors(ctx_, 1, static_cast<std::int16_t>(c));
            for (int p = 1; p <= 2; ++p) {
                const float fan = t_.Pv_ComponentShare > 0 ? t_.Lv_ActivCoolFlow(p - 1, c) : 0.0f;
                t_.Lv_GainTemp(U_, p - 1, c) = (t_.Lv_PowerSet(U_, 0, p, c) + fan) * t_.Lv_LossResistance(p - 1, c);
            }
            airHandling(c);
            CalcClassLossFactors(ctx_, t_.Lv_InDoorTempCase(U_, 1, c), t_.Lv_InDoorTempCase(U_, 2, c),
                                 static_cast<std::int16_t>(c));
            // This follows the first day course because the night supply air replaces the supply
            // temperature of the night part, after which the day course is run a second time.
            if (ActiveNightCoolingOn(ctx_, static_cast<float>(c) / 2.0f, 0))
                nightSupplyAir(c);
            notice(barWidth(c));
            if (t_.Pv_ComponentShare > 0)
                for (int p = 1; p <= 2; ++p)
                    t_.Lv_ActivCoolFlow(p - 1, c) = fanShare(p, c);
            personSearch(c, n);
            // Must follow the person search, which sets both flags anew on every visit and would
            // wipe out the repeat asked for here.
            indoorCheck(c);
            // Checked per class so that the class number in the error text is the one that failed.
            fp.check();
            // Another visit takes place only when both parts ask for it. The counter limits a
            // class to 50 visits, after which its last values stand, and a scenario quality of 2
            // or more gives every class a single visit.
            if (a_[1] == 1 && a_[2] == 1 && n < 50 && project_.file.Pl_ScenarioQuality < 2) {
                ++n;
                continue;
            }
            // The accepted temperatures become the starting point of the next class, which is why
            // they are stored only when the class is left.
            t_.Lv_ActualInDoorTemp(0) = t_.Lv_InDoorTempCase(U_, 1, c);
            t_.Lv_ActualInDoorTemp(1) = t_.Lv_InDoorTempCase(U_, 2, c);
            n = 1;
            ++c_;
        }
    }

    int barWidth(int c) const { return CalcNoticeWidth(c, lo_, hi_); }

    void notice(int twips)
    {
        // The callback is optional. The pause keeps floating-point faults raised by the window's
        // own work from being counted against this step.
        if (ctx_.calcNotice) {
            const FloatingPointPause windowWork;
            ctx_.calcNotice(twips);
        }
    }

    // The supply air of the class, then the day course of its indoor temperatures.
    void airHandling(int c)
    {
        hvac::SupplyAirCalc(ctx_, static_cast<std::int16_t>(c));
        dayCourse(c);
    }

    void dayCourse(int c)
    {
        // Daily mean outdoor temperature, weighted by the 10 hours of the day part and the 14 of
        // the night part: 10 °C by day and 4 °C by night give (100 + 56) / 24 = 6.5 °C.
        const float Tm = (10 * k_.Kv_MeanOutTemp(1, c) + 14 * k_.Kv_MeanOutTemp(2, c)) / 24;
        hvac::CalcIndoorTempDayCourse(ctx_, t_.Lv_InDoorTemp_Set(U_, c, 1), static_cast<std::int16_t>(c),
                                      t_.Lv_InDoorTempCase(U_, 1, c), t_.Lv_InDoorTempCase(U_, 2, c),
                                      t_.Lv_BalansTemp(U_, 0, c), t_.Lv_BalansTemp(U_, 1, c), Tm);
    }

    void nightSupplyAir(int c)
    {
        // Cleared on each entry, so an excess left by an earlier class or visit is not carried
        // over when no upper limit applies.
        t_.Pv_NightCoolExcess = 0;
        const ProjectHvac& hvac = project_.hvac;
        const AktivNattKylaRecord& a = project_.AktivNattKyla;
        const std::int16_t system = hvac.Kr_Systemval(U_);
        const float lowLimit = hvac.Kr_LowLimit(U_);
        const float intake = t_.Lv_IntakeAirTemp(U_, 2, c);
        if (system >= 0 && system <= 3) {
            float t1 = 0, t2 = 0, t3 = 0, m = 0, e = 0, R = 0;
            const float f = 1.0f;
            CalcFanHeatRises(ctx_, t1, t2, t3, m, e, f, R);
            const float base = lowLimit > intake ? lowLimit : k_.Kv_MeanOutTemp(2, c);
            S_ = t1 + base + t2 + t3;
            const bool useCooling = a.UseCoolingset == 1.0f;
            // The set flags choose the limit: 1 takes the project's supply-air limit, 0 the night
            // cooling's own. The upper limit applies only with cooling in use.
            if (S_ < hvac.Kr_SupplyAirTemp_low(U_) && a.MinInAirTempSet == 1) {
                S_ = hvac.Kr_SupplyAirTemp_low(U_) + R;
            } else if (S_ < a.MinInAirTemp && a.MinInAirTempSet == 0) {
                S_ = a.MinInAirTemp + R;
            } else if (S_ > hvac.Kr_SupplyAirTemp_high(U_) && a.MaxInAirTempSet == 1 && useCooling) {
                // The excess is taken before the temperature is overwritten: 19 °C against a limit
                // of 17 °C leaves an excess of 2 K and a supply temperature of 17 °C plus R.
                t_.Pv_NightCoolExcess = S_ - hvac.Kr_SupplyAirTemp_high(U_);
                S_ = hvac.Kr_SupplyAirTemp_high(U_) + R;
            } else if (S_ > a.MaxInAirTemp && a.MaxInAirTempSet == 0 && useCooling) {
                t_.Pv_NightCoolExcess = S_ - a.MaxInAirTemp;
                S_ = a.MaxInAirTemp + R;
            }
        } else if (system >= 4 && system <= 6) {
            S_ = lowLimit > intake ? lowLimit : intake;
        } else {
            // Told once per step rather than at every class, and the run is reported as incomplete:
            // the night supply air of the classes keeps the previous class's value.
            if (!unknownSystemShown_) {
                ctx_.prompt.message(ctx_.texts.Strings(IndoorText::UnknownSystemType) + QString::number(system));
                t_.markIncomplete(ctx_.texts.Strings(IndoorText::UnknownSystemTypeIncomplete));
                unknownSystemShown_ = true;
            }
        }
        t_.Lv_SupplyAirTemp(U_, 2, c) = S_;
        dayCourse(c);
    }

    // Person heat that follows the indoor temperature: the person share of the internal heat is halved
    // step by step until it matches the indoor temperature of the part.
    void personSearch(int c, int n)
    {
        for (int p = 1; p <= 2; ++p) {
            const float Tin = t_.Lv_InDoorTempCase(U_, p, c);
            if (!(project_.kr.Kr_PersonVariated == 1 && n < 250 && (n > 1 || Tin > 20))) {
                a_[p] = 0;
                continue;
            }
            // The first visit starts the search in the middle, with half of the person heat
            // removed and a step of the same size.
            if (n == 1) {
                E_[p] = t_.Lv_PowerSet(U_, 2, p, c);
                r_[p] = E_[p] / 2;
                s_[p] = r_[p];
                t_.Lv_PowerSet(U_, 0, p, c) = L_(p, c) - r_[p];
                a_[p] = 1;
                continue;
            }
            // The wanted reduction rises linearly from nothing at 20 °C to the full person heat at
            // 33 °C. With a heat of 2.6 and a steady 25 °C it is 5 × 2.6 / 13 = 1.0, and the
            // search goes 1.3, 0.65, 0.975, 1.1375 until it is within 0.01. The target is formed
            // anew on each visit, because the reduced power changes the indoor temperature.
            const float target = Tin >= 33 ? E_[p] : (Tin - 20) * E_[p] / 13;
            if (std::abs(target - r_[p]) < 0.01f) {
                a_[p] = 0;
                if (p == 2) {
                    t_.Lv_PowerSet(U_, 2, 1, c) = E_[1] - r_[1];
                    t_.Lv_PowerSet(U_, 2, 2, c) = E_[2] - r_[2];
                }
                continue;
            }
            s_[p] = s_[p] / 2;
            r_[p] = target > r_[p] ? r_[p] + s_[p] : r_[p] - s_[p];
            t_.Lv_PowerSet(U_, 0, p, c) = L_(p, c) - r_[p];
            t_.Lv_PowerSet(U_, 2, p, c) = E_[p] - r_[p];
            a_[p] = 1;
        }
    }

    // The loss factors were taken at the indoor temperatures of the last visit: while the result lies
    // more than 1 K away, they move half a kelvin toward it and the class is calculated again.
    void indoorCheck(int c)
    {
        bool moved = false;
        for (int p = 1; p <= 2; ++p) {
            float& actual = t_.Lv_ActualInDoorTemp(p - 1);
            const float Tin = t_.Lv_InDoorTempCase(U_, p, c);
            if (std::abs(actual - Tin) > 1) {
                // With a result steady at 21.8 °C, a value of 24 moves to 23.5, 23 and 22.5, where
                // the distance of 0.7 K ends the repeats.
                actual = actual - Tin > 1 ? actual - 0.5f : actual + 0.5f;
                moved = true;
            }
        }
        if (moved) {
            a_[1] = 1;
            a_[2] = 1;
        }
    }

    // Gives the classes below and above the range the values of its nearest end, so that the
    // tables are filled from -100 to 100. Slots 0 and -1 of the indoor temperature repeat parts 1
    // and 2 in these classes.
    void fillOutside()
    {
        auto copyFrom = [&](int c, int from) {
            for (int part = 0; part <= 1; ++part)
                t_.Lv_BalansTemp(U_, part, c) = t_.Lv_BalansTemp(U_, part, from);
            t_.Lv_InDoorTempCase(U_, 1, c) = t_.Lv_InDoorTempCase(U_, 1, from);
            t_.Lv_InDoorTempCase(U_, 2, c) = t_.Lv_InDoorTempCase(U_, 2, from);
            t_.Lv_InDoorTempCase(U_, 0, c) = t_.Lv_InDoorTempCase(U_, 1, c);
            t_.Lv_InDoorTempCase(U_, -1, c) = t_.Lv_InDoorTempCase(U_, 2, c);
        };
        for (int c = -100; c < lo_; ++c)
            copyFrom(c, lo_);
        for (int c = hi_ + 1; c <= 100; ++c)
            copyFrom(c, hi_);
    }

    // An isolated dip or peak of the balance temperature between two neighbours is replaced by their mean.
    void smooth(int part)
    {
        // Works in place and upward, so a replaced value is the left neighbour of the next test.
        // The two end classes never change, and a range of fewer than three classes is left alone.
        // Neighbours of opposite sign also count: 2, 1.5, -1 becomes 2, 0.5, -1, since the middle
        // lies more than 1 from zero.
        for (int k = lo_; k <= hi_ - 2; ++k) {
            const float b0 = t_.Lv_BalansTemp(U_, part, k);
            const float b1 = t_.Lv_BalansTemp(U_, part, k + 1);
            const float b2 = t_.Lv_BalansTemp(U_, part, k + 2);
            const bool replace = (b0 >= 0 && b2 > 0 && b1 < -0.25) || (b0 >= 0 && b2 <= 0 && std::abs(b1) > 1) ||
                                 (b0 < 0 && b2 >= 0 && std::abs(b1) > 1) || (b0 < 0 && b2 < 0 && b1 > 0.25);
            if (replace)
                t_.Lv_BalansTemp(U_, part, k + 1) = (b2 + b0) / 2;
        }
    }

    CalcContext& ctx_;
    RunTables& t_;
    ClimateStepTables& k_;
    const ProjectModel& project_;
    const std::int16_t U_;
    // Ends of the calculated range, both included, valid once the preamble has cut them to the
    // table limits.
    int lo_ = 0;
    int hi_ = 0;
    // Class being worked on, a member so that the error text can name it. After the last class it
    // stands one above the range.
    int c_ = 0;
    QString stage_;
    // Internal power of the case with the fan share (day part 1..2, class), taken once at the start.
    Array<float, 2> L_{{1, 2}, {-100, 100}};
    // Per part (1, 2): the full person power, the current reduction, the search step, still iterating.
    float E_[3] = {0, 0, 0};
    float r_[3] = {0, 0, 0};
    float s_[3] = {0, 0, 0};
    int a_[3] = {0, 0, 0};
    float S_ = 0;  // night supply-air temperature, kept from class to class
    bool unknownSystemShown_ = false;
};

}  // namespace

void ActivCool(CalcContext& ctx) { ActiveCooling(ctx).run(); }

// Width of the progress bar at a class, growing linearly over the range: class 10 between -20 and
// 40 gives 30/60, half the full width. A range without extent gives the full width, which also
// avoids a division by zero, and a class outside the range counts as its nearest end.
int CalcNoticeWidth(int c, int lowest, int highest)
{
    if (highest <= lowest)
        return CalcNoticeBarWidth;
    const int step = std::clamp(c, lowest, highest) - lowest;
    // Twips are whole numbers: the nearest one.
    return static_cast<int>(double(step) / double(highest - lowest) * CalcNoticeBarWidth + 0.5);
}

}  // namespace kr7
