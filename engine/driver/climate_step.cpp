#include "engine/driver/ground_storage_steps.h"
#include "engine/driver/climate_step.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/solar_factor.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

ClimateStepTables::ClimateStepTables()
    : Kv_ClimateHours({0, 2}, {0, 12}, {-100, 100}),
      Kv_FikHours({0, 2}, {-100, 100}),
      Kv_AverageYearFactor({0, 3}, {-100, 100}),
      Kv_MinTempReal({0, 2}),
      Kv_MaxTempReal({0, 2}),
      Kv_MinTempFik({0, 2}),
      Kv_MaxTempFik({0, 2}),
      Kv_MinTempAll({0, 0}),
      Kv_MaxTempAll({0, 0}),
      Kv_MinClassAll({0, 2}),
      Kv_MaxClassAll({0, 2}),
      Kv_MinTempClassReal({0, 2}),
      Kv_MaxTempClassReal({0, 2}),
      Kv_MeanOutTemp({0, 2}, {-100, 100}),
      Kv_FikHoursTotal({0, 2}),
      Kv_RealHoursTotal({0, 2}),
      Kv_FikYearFactor({0, 2}),
      Kv_RealYearFactor({0, 2}),
      Kv_FikPercent({0, 2}, {-100, 100}),
      Kv_RealPercent({0, 2}, {-100, 100}),
      Kv_FikPartOfYear({0, 2}, {-100, 100}),
      Kv_RealPartOfYear({0, 2}, {-100, 100}),
      Kv_RealTemp20({0, 2}),
      Kv_RealTemp80({0, 2}),
      Kv_Temp20({0, 2}),
      Kv_Temp80({0, 2}),
      Kv_SolTempRange({0, 2}),
      Kv_SolStorageKeep({1, 2}, {0, 4}),
      Kv_MonthShare({0, 2}, {0, 12}, {-100, 101})
{
    Kv_RealTemp20.fill(-999.0f);
    Kv_RealTemp80.fill(-999.0f);
    Kv_Temp20.fill(-999.0f);
    Kv_Temp80.fill(-999.0f);
    Kv_SolTempRange.fill(-999.0f);
    Kv_SolStorageKeep.fill(1.0f);
}

HeavinessGroup HeavinessGroupOf(double x)
{
    // Each group spans ten rows of the moving-mean extremes, from its upper bound (row q0) to its lower
    // bound (row q0 + 9).
    struct Bound {
        double upper, lower;
    };
    static constexpr Bound bounds[] = {{0.2, 0.069}, {0.069, 0.024}, {0.024, 0.0083}, {0.0083, 0.0029}};
    for (int g = 0; g < 4; ++g) {
        const Bound& b = bounds[g];
        if (x > b.lower && x <= b.upper) {
            HeavinessGroup h;
            h.j = std::int16_t(g + 1);
            h.q0 = std::int16_t(10 * g);
            h.q1 = CInt(h.q0 + 9 * (1 - (x - b.lower) / (b.upper - b.lower)));
            if (h.q1 < 0)
                h.q1 = 0;
            return h;
        }
    }
    return {};
}

namespace {

constexpr int Lo = -100;
constexpr int Hi = 100;

// The reason of an incomplete run whose climate step met an error.
constexpr int ClimateStepIncomplete = 9370;

std::int16_t toInteger(std::int32_t v)
{
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw OverflowError();
    return std::int16_t(v);
}

// Twice a temperature rounded down: the class an end of the moving mean starts its loop at, or a shift in
// classes. Beyond an Integer it is an overflow.
int endClass(float extreme)
{
    const double k = Int(2.0f * extreme);
    if (!(std::fabs(k) <= 32767))
        throw OverflowError();
    return int(k);
}

class ClimateStep {
public:
    explicit ClimateStep(CalcContext& ctx)
        : ctx_(ctx), t_(ctx.tables.climateStep), climate_(ctx.climate), project_(ctx.project)
    {
    }

    void run()
    {
        try {
            FloatingPointStage fp;
            t_.Pv_ClimateStepMarker = -1;
            t_.FTempI = 0;
            t_.ClassCounter = 0;
            phase_ = 0;
            copyAndClear();
            const double x = heavinessValue();
            fp.check();
            const HeavinessGroup g = HeavinessGroupOf(x);
            q0_ = g.q0;
            q1_ = g.q1;
            if (x > 0.2) {
                ctx_.prompt.message(text(1337) + Format(x, QStringLiteral("##.###"), ctx_.locale) +
                                        QStringLiteral(") ") + QLatin1Char('\n') + text(1338) + QLatin1Char('\n') +
                                        text(1339) + Format(0.2, QStringLiteral("##.###"), ctx_.locale),
                                    Buttons::Ok, Icon::Question, text(1340));
                copyColumn(1);
            } else if (g.j == 0) {
                copyColumn(5);
            } else {
                if (g.j == 1)
                    ctx_.prompt.message(text(1341) + Format(x, QStringLiteral("##.###"), ctx_.locale) +
                                            QLatin1Char(')') + QLatin1Char('\n') + text(1342) + QLatin1Char('\n') +
                                            text(1343),
                                        Buttons::Ok, Icon::Information, text(1340));
                t_.Kv_HeavinessRow = g.q1;
                for (std::int16_t p = 1; p <= 2; ++p) {
                    t_.Pv_ClimateStepMarker = p;
                    rescale(p, g);
                    fp.check();
                }
            }
            // The project's corrections of the climate apply to every building, the very light and the
            // very heavy ones included.
            averageYear();
            fp.check();
            specialClimate();
            fp.check();

            t_.Pv_ClimateStepMarker = 56;
            phase_ = 1;
            temperaturesPresent();
            t_.Pv_ClimateStepMarker = 57;
            presetMeanOutTemp();
            totals();
            fp.check();
            t_.Pv_ClimateStepMarker = 58;
            percentages();
            fp.check();
            t_.Pv_ClimateStepMarker = 60;
            meanOutTemps();
            fp.check();
            hotWaterTables();

            SolarRangeAndMonthShares(ctx_);
            fp.check();
        } catch (const RuntimeError& e) {
            report(e.description());
        } catch (const std::exception& e) {
            report(QString::fromUtf8(e.what()));
        }
    }

private:
    QString text(int n) const { return ctx_.texts.Strings(n); }
    QString plain(const DynamicValue& v) const { return PlainText(v, ctx_.locale); }

    void copyAndClear()
    {
        auto& to = t_.Kv_ClimateHours;
        const auto& from = climate_.Kv_ClassHours;
        // In tables of the usual shape the day and the night part lie as one block, one after the other.
        if (usualShape(to) && usualShape(from)) {
            for (int k = Lo; k <= Hi; ++k) {
                t_.Kv_FikHours(1, k) = 0;
                t_.Kv_FikHours(2, k) = 0;
            }
            std::copy(&from(1, 0, Lo), &from(2, 12, Hi) + 1, &to(1, 0, Lo));
            return;
        }
        for (int k = Lo; k <= Hi; ++k) {
            t_.Kv_FikHours(1, k) = 0;
            t_.Kv_FikHours(2, k) = 0;
            for (int p = 1; p <= 2; ++p)
                for (int c = 0; c <= 12; ++c)
                    to(p, c, k) = from(p, c, k);
        }
    }

    // Part 0..2, column 0..12, class -100..100.
    static bool usualShape(const Array<std::int16_t, 3>& a)
    {
        return a.bounds(1) == Bounds{0, 2} && a.bounds(2) == Bounds{0, 12} && a.bounds(3) == Bounds{Lo, Hi};
    }

    double heavinessValue() const
    {
        const auto& b = project_.building;
        // Areas and heaviness values are Singles; the fixed value of windows and doors is a Double.
        float weighted = b.Kr_Roof(1) * (b.Kr_Roof(0) - b.Kr_Roof(3));
        float windows = b.Kr_Roof(3);
        float doors = 0;
        float area = b.Kr_Roof(0);
        for (int f = 0; f <= 3; ++f) {
            const float net = b.Kr_Wall(f, 0) - b.Kr_Window(f, 0) - b.Kr_PortArea(f);
            weighted += b.Kr_Wall(f, 1) * net;
            windows += b.Kr_Window(f, 0);
            doors += b.Kr_PortArea(f);
            area += b.Kr_Wall(f, 0);
        }
        return (double(weighted) + 0.069 * windows + 0.069 * doors) / double(area);
    }

    void copyColumn(int column)
    {
        for (int p = 1; p <= 2; ++p)
            for (int k = Lo; k <= Hi; ++k)
                t_.Kv_FikHours(p, k) = t_.Kv_ClimateHours(p, column, k);
    }

    void warn(int textNumber, std::int16_t p)
    {
        ctx_.prompt.message(text(textNumber) + plain(p), Buttons::Ok, Icon::Exclamation, text(1349));
    }

    // The moving mean of row q1 reaches less far than that of the group's first row q0: the column's
    // classes are drawn together around 0 °C by the ratio of the extremes, then scaled back to the
    // column's total hours.
    void rescale(std::int16_t p, const HeavinessGroup& g)
    {
        const auto& E = climate_.Kv_DurationCurves;
        double S = 0;
        for (int k = Lo; k <= Hi; ++k)
            S += t_.Kv_ClimateHours(p, g.j, k);
        for (int k = Lo; k <= Hi; ++k)
            t_.Kv_FikHours(p, k) = 0;

        // Warm side, from the warm end down to 0 °C: where several classes meet, the lowest stays.
        if (E(p - 1, g.q0) != 0)
            r_ = E(p - 1, g.q1) / E(p - 1, g.q0);
        else
            warn(1348, p);
        for (int k = endClass(E(p - 1, g.q0)); k >= 0; --k)
            t_.Kv_FikHours(p, int(Fix(double(r_ * float(k)) + 0.5))) = t_.Kv_ClimateHours(p, g.j, k);

        // Cold side, from the cold end up to -0.5 °C: where several classes meet, the highest stays.
        if (E(p + 1, g.q0) != 0)
            r_ = E(p + 1, g.q1) / E(p + 1, g.q0);
        else
            warn(1350, p);
        for (int k = endClass(E(p + 1, g.q0)); k <= -1; ++k)
            t_.Kv_FikHours(p, int(Fix(double(r_ * float(k)) - 0.5))) = t_.Kv_ClimateHours(p, g.j, k);

        double N = 0;
        for (int k = Lo; k <= Hi; ++k)
            N += t_.Kv_FikHours(p, k);
        if (N != 0)
            factor_ = S / N;
        else
            warn(1350, p);
        for (int k = Lo; k <= Hi; ++k)
            t_.Kv_FikHours(p, k) = float(factor_ * t_.Kv_FikHours(p, k));
    }

    void averageYear()
    {
        if (project_.kr.kr_Korr_officiell != 1)
            return;
        ClimateLibClass::CreateTempFactor_AverageYear(project_.kr.kr_Korr_officiell_value, t_.Kv_FikHours,
                                                      t_.Kv_ClimateHours, t_.Kv_AverageYearFactor);
        const auto& F = t_.Kv_AverageYearFactor;
        for (int p = 1; p <= 2; ++p)
            for (int k = Lo; k <= Hi; ++k) {
                t_.Kv_FikHours(p, k) = F(p - 1, k) * t_.Kv_FikHours(p, k);
                t_.Kv_ClimateHours(p, 1, k) = CInt(double(float(t_.Kv_ClimateHours(p, 1, k)) * F(p + 1, k)));
            }
    }

    // Moves both distributions by the project's temperature shift. Classes moved beyond an end pile up in
    // the end class, so the hours of the year stay whole; classes left behind at the other end are empty.
    void specialClimate()
    {
        if (project_.hvac.Kr_SpecialInairI(1, 4) != 1)
            return;
        const int s = endClass(project_.hvac.Kr_SpecialInairV(1, 12));
        if (s == 0)
            return;
        for (int p = 1; p <= 2; ++p) {
            Array<double, 1> fik({Lo, Hi});
            Array<std::int32_t, 1> hours({Lo, Hi});
            for (int k = Lo; k <= Hi; ++k) {
                const int t = std::clamp(k + s, Lo, Hi);
                fik(t) += t_.Kv_FikHours(p, k);
                hours(t) += t_.Kv_ClimateHours(p, 1, k);
            }
            for (int k = Lo; k <= Hi; ++k) {
                t_.Kv_FikHours(p, k) = float(fik(k));
                t_.Kv_ClimateHours(p, 1, k) = toInteger(hours(k));
            }
        }
    }

    // The lowest and the highest class with hours: an empty distribution gives 50 and -50 °C.
    template <typename HoursOf>
    static void ends(HoursOf hours, float& lowest, float& highest)
    {
        int c = Lo;
        while (c < Hi && hours(c) == 0)
            ++c;
        lowest = float(c) / 2;
        c = Hi;
        while (c > Lo && hours(c) == 0)
            --c;
        highest = float(c) / 2;
    }

    void temperaturesPresent()
    {
        for (int p = 1; p <= 2; ++p) {
            ends([&](int c) { return float(t_.Kv_ClimateHours(p, 1, c)); }, t_.Kv_MinTempReal(p),
                 t_.Kv_MaxTempReal(p));
            ends([&](int c) { return t_.Kv_FikHours(p, c); }, t_.Kv_MinTempFik(p), t_.Kv_MaxTempFik(p));
        }
        auto whole = [](Array<float, 1>& lo, Array<float, 1>& hi) {
            lo(0) = lo(2);
            if (lo(1) < lo(0))
                lo(0) = lo(1);
            hi(0) = hi(1);
            if (hi(2) > hi(0))
                hi(0) = hi(2);
        };
        whole(t_.Kv_MinTempFik, t_.Kv_MaxTempFik);
        whole(t_.Kv_MinTempReal, t_.Kv_MaxTempReal);
        t_.Kv_MinTempAll(0) = t_.Kv_MinTempReal(0);
        if (t_.Kv_MinTempFik(0) < t_.Kv_MinTempAll(0))
            t_.Kv_MinTempAll(0) = t_.Kv_MinTempFik(0);
        t_.Kv_MaxTempAll(0) = t_.Kv_MaxTempReal(0);
        if (t_.Kv_MaxTempFik(0) > t_.Kv_MaxTempAll(0))
            t_.Kv_MaxTempAll(0) = t_.Kv_MaxTempFik(0);

        auto cls = [](float temp) { return CInt(2.0 * temp); };
        t_.Kv_MinClassAll(0) = cls(t_.Kv_MinTempAll(0));
        t_.Kv_MaxClassAll(0) = cls(t_.Kv_MaxTempAll(0));
        for (int p = 1; p <= 2; ++p) {
            t_.Kv_MinClassAll(p) = cls(t_.Kv_MinTempReal(p));
            t_.Kv_MaxClassAll(p) = cls(t_.Kv_MaxTempReal(p));
        }
        for (int p = 0; p <= 2; ++p) {
            t_.Kv_MinTempClassReal(p) = cls(t_.Kv_MinTempReal(p));
            t_.Kv_MaxTempClassReal(p) = cls(t_.Kv_MaxTempReal(p));
            ctx_.tables.Kv_MinTempClass(p) = cls(t_.Kv_MinTempFik(p));
            ctx_.tables.Kv_MaxTempClass(p) = cls(t_.Kv_MaxTempFik(p));
        }
    }

    void presetMeanOutTemp()
    {
        for (int p = 1; p <= 2; ++p) {
            for (int k = Lo; k <= 20; ++k)
                t_.Kv_MeanOutTemp(p, k) = t_.Kv_MinTempReal(p);
            for (int k = 20; k <= Hi; ++k)
                t_.Kv_MeanOutTemp(p, k) = t_.Kv_MaxTempReal(p);
        }
    }

    void totals()
    {
        const int lower = int(MaxOf(t_.Kv_MinClassAll(0) - 1, Lo));
        const int upper = int(MinOf(t_.Kv_MaxClassAll(0) + 1, Hi));
        t_.Kv_FikHoursTotal.fill(0);
        t_.Kv_RealHoursTotal.fill(0);
        for (int p = 1; p <= 2; ++p)
            for (int k = lower; k <= upper; ++k) {
                t_.ClassCounter = std::int16_t(k);
                t_.Kv_FikHoursTotal(p) += t_.Kv_FikHours(p, k);
                t_.Kv_RealHoursTotal(p) += float(t_.Kv_ClimateHours(p, 1, k));
            }
        t_.Kv_FikYearFactor(1) = 3650 / t_.Kv_FikHoursTotal(1);
        t_.Kv_FikYearFactor(2) = 5110 / t_.Kv_FikHoursTotal(2);
        t_.Kv_RealYearFactor(1) = 3650 / t_.Kv_RealHoursTotal(1);
        t_.Kv_RealYearFactor(2) = 5110 / t_.Kv_RealHoursTotal(2);
    }

    // The running sum C of a part passes `level` within class k: the crossing is interpolated within the
    // class, which covers the temperatures from k/2 - 0.5 to k/2.
    static void crossing(float& temp, float level, int k, float C, float previous)
    {
        if (C > level && temp == -999.0f)
            temp = float(k / 2.0 - ((C - level) / (C - previous)) / 2);
    }

    void percentages()
    {
        auto& fikHours = t_.Kv_FikHours;
        auto& hours = t_.Kv_ClimateHours;
        for (int p = 0; p <= 2; ++p) {
            for (int k = Lo; k <= Hi; ++k) {
                const float cumulative = k < 20 ? 0.0f : 100.0f;
                t_.Kv_FikPartOfYear(p, k) = cumulative;
                t_.Kv_RealPartOfYear(p, k) = cumulative;
                t_.Kv_FikPercent(p, k) = 0;
                t_.Kv_RealPercent(p, k) = 0;
            }
            t_.Kv_RealTemp20(p) = -999;
            t_.Kv_RealTemp80(p) = -999;
        }
        t_.Kv_Temp20.fill(-999);
        t_.Kv_Temp80.fill(-999);
        // The whole day is formed anew for the classes of the range; outside it no hours remain from an
        // earlier climate.
        for (int k = Lo; k <= Hi; ++k) {
            fikHours(0, k) = 0;
            hours(0, 1, k) = 0;
        }

        float fikSum[3] = {0, 0, 0};
        float realSum[3] = {0, 0, 0};
        // The cumulative value of the class below: the preset for the first class of the range.
        auto below = [](const Array<float, 2>& cumulative, int p, int k) {
            return k - 1 >= Lo ? cumulative(p, k - 1) : 0.0f;
        };
        t_.Pv_ClimateStepMarker = 59;
        for (int k = t_.Kv_MinClassAll(0); k <= t_.Kv_MaxClassAll(0); ++k) {
            t_.ClassCounter = std::int16_t(k);
            fikHours(0, k) = fikHours(2, k) + fikHours(1, k);
            t_.Kv_FikPercent(0, k) = float(fikHours(0, k) / 87.6);
            for (int p = 0; p <= 2; ++p) {
                if (p > 0)
                    t_.Kv_FikPercent(p, k) = fikHours(p, k) / t_.Kv_FikHoursTotal(p) * 100;
                fikSum[p] += t_.Kv_FikPercent(p, k);
                t_.Kv_FikPartOfYear(p, k) = fikSum[p];
                const float previous = below(t_.Kv_FikPartOfYear, p, k);
                crossing(t_.Kv_Temp20(p), 20, k, fikSum[p], previous);
                crossing(t_.Kv_Temp80(p), 80, k, fikSum[p], previous);
            }
            hours(0, 1, k) = toInteger(std::int32_t(hours(2, 1, k)) + hours(1, 1, k));
            for (int p = 0; p <= 2; ++p) {
                t_.Kv_RealPercent(p, k) = p == 0 ? float(hours(0, 1, k) / 87.6)
                                                 : float(hours(p, 1, k)) / t_.Kv_RealHoursTotal(p) * 100;
                realSum[p] += t_.Kv_RealPercent(p, k);
                t_.Kv_RealPartOfYear(p, k) = realSum[p];
                const float previous = below(t_.Kv_RealPartOfYear, p, k);
                crossing(t_.Kv_RealTemp20(p), 20, k, realSum[p], previous);
                crossing(t_.Kv_RealTemp80(p), 80, k, realSum[p], previous);
            }
        }
    }

    // The real classes are handed out to the fictitious classes in the order of their cumulative
    // percentages, the coldest real hours to the coldest fictitious class; each fictitious class gets the
    // mean temperature of the real hours it received.
    void meanOutTemps()
    {
        const auto& state = ctx_.tables;
        for (int p = 1; p <= 2; ++p) {
            float A = 0, W = 0, C = 0;
            int r = t_.Kv_MinClassAll(0);
            for (int f = state.Kv_MinTempClass(0); f <= state.Kv_MaxTempClass(0); ++f) {
                t_.FTempI = std::int16_t(f);
                while (A < 100 && r < 100 && C < t_.Kv_FikPartOfYear(p, f)) {
                    const float q = t_.Kv_RealPercent(p, r);
                    A += q;
                    C += q;
                    W += float(r) * q;
                    ++r;
                }
                const float F = t_.Kv_FikPercent(p, f);
                if (F > 0) {
                    const float o = A - F;
                    W -= float(r - 1) * o;
                    t_.Kv_MeanOutTemp(p, f) = (W / F) / 2;
                    A = o;
                    W = float(r - 1) * o;
                } else {
                    t_.Kv_MeanOutTemp(p, f) = t_.Kv_MeanOutTemp(p, f - 1);
                }
            }
            t_.Kv_MeanOutTemp(p, state.Kv_MaxTempClass(0)) = float(t_.Kv_MaxClassAll(0)) / 2;
            t_.Pv_ClimateStepMarker = 61;
        }
    }

    // The hot-water model weights its classes with the fictitious hours, as the case loops do, and reads
    // the real distribution's shares; its summer and winter limits follow from those shares when the
    // driver prepares it.
    void hotWaterTables()
    {
        HotWaterEnvironment& env = ctx_.tables.hotWaterEnv;
        for (int p = 0; p <= 2; ++p)
            for (int k = Lo; k <= Hi; ++k) {
                env.TempClassHours(p, k) = t_.Kv_FikHours(p, k);
                env.ClimateCumulativeShare(p, k) = t_.Kv_RealPartOfYear(p, k);
                env.ClimateClassShare(p, k) = t_.Kv_RealPercent(p, k);
            }
        env.ClimateLowestClass = t_.Kv_MinClassAll(0);
        env.ClimateHighestClass = t_.Kv_MaxClassAll(0);
    }

    void report(const QString& description)
    {
        clearFloatingPointFaults();
        RunTables& s = ctx_.tables;
        // The run goes on with the tables as far as the step came: its figures are not those of a
        // complete run, whether the message is shown now or was shown already.
        s.markIncomplete(text(ClimateStepIncomplete));
        if (s.Pl_MeanErrShown != 0)
            return;
        const QString marker = plain(t_.Pv_ClimateStepMarker);
        if (phase_ == 0) {
            ctx_.prompt.message(description + QStringLiteral(" in loop Pv_DayPart ") + marker +
                                    QStringLiteral(" q0=") + plain(q0_) + QStringLiteral(" q1=") + plain(q1_) +
                                    text(1354) + plain(r_),
                                Buttons::Ok, Icon::Exclamation, text(1349));
        } else {
            const int i = t_.ClassCounter;
            const QString hours = i >= Lo && i <= Hi ? plain(t_.Kv_FikHours(1, i)) : QString();
            ctx_.prompt.message(description + QLatin1Char('\n') + QStringLiteral(" in loop Pv_DayPart ") + marker +
                                    QStringLiteral(" MTempI = ") + QStringLiteral(" FTempI = ") + plain(t_.FTempI) +
                                    text(1357) + hours,
                                Buttons::Ok, Icon::Exclamation, text(1358));
        }
        s.Pl_MeanErrShown = -1;
    }

    CalcContext& ctx_;
    ClimateStepTables& t_;
    const ClimateTables& climate_;
    const ProjectModel& project_;
    int phase_ = 0;
    std::int16_t q0_ = 0;
    std::int16_t q1_ = 0;
    float r_ = 0;
    double factor_ = 0;
};

}  // namespace

void CalcFikClimate(CalcContext& ctx) { ClimateStep(ctx).run(); }

std::int16_t StorageClassOf(float store)
{
    if (store < 300000)
        return 1;
    if (store <= 1250000)
        return 2;
    return 3;
}

namespace {

// The range of temperatures with fictitious hours, day and night hours together, and its mean. A lowest
// temperature of exactly 0 °C is kept like any other. A range without hours leaves both ends at -999, so
// that nothing of an earlier run's range is checked or used.
void solarRange(CalcContext& ctx, ClimateStepTables& t)
{
    t.Pv_ClimateStepMarker = 66;
    auto& R = t.Kv_SolTempRange;
    R(1) = -999;
    R(2) = -999;
    float H = 0;
    for (int k = t.Kv_MinClassAll(0); k <= t.Kv_MaxClassAll(0); ++k) {
        t.ClassCounter = std::int16_t(k);
        const float T = float(k / 2.0);
        const float h = t.Kv_FikHours(2, k) + t.Kv_FikHours(1, k);
        if (h > 0) {
            H += h;
            if (R(1) < -990)
                R(1) = T;
            R(2) = T;
        }
    }
    if (H == 0)
        ctx.prompt.message(ctx.texts.Strings(9217), Buttons::Ok);
    t.Pv_ClimateStepMarker = 67;
    R(0) = (R(2) + R(1)) / 2;
}

// The solar factor is scaled by 1 - m (T - mean)² / 1000 for a moving factor m: a factor that turns the
// scaling negative at an end of the range is reported, once, and left as the user set it.
void movingFactorCheck(CalcContext& ctx, ClimateStepTables& t)
{
    t.Pv_ClimateStepMarker = 68;
    const auto& R = t.Kv_SolTempRange;
    const double low = R(1) - R(0);
    const double high = R(2) - R(0);
    for (int d = 0; d <= 4; ++d) {
        const float m = ctx.project.kr.Pv_SolLagringFac(t.Pv_StorageClass, d);
        const float a = float(low * low * m);
        const float b = float(high * high * m);
        if (a > 1000 || b > 1000) {
            const float L = float(MinOf(1000 / (low * low), 1000 / (high * high)));
            ctx.prompt.message(ctx.texts.Strings(9218).arg(Format(L, QStringLiteral("0.0"), ctx.locale)), Buttons::Ok);
            break;
        }
    }
    t.Pv_ClimateStepMarker = 72;
}

// Storage between days damps the solar factor by 1 - m (T - mean)² / 1000, at the cold and at the warm
// end of the range alike, and gives the damped sun to no other day: a heavy building lost up to 14 % of
// the sun on its windows over the year (a west facade in Jokkmokk), a normal one up to 3 %. The storage
// is to give every day more of the mean solar heat, not less sun; so the damped curve of each direction
// and kind is scaled back to the sun of the undamped one over the day part's class hours, each class
// taken at the mean temperature of its hours as the year's booking takes it. Its shape stays. A damping
// that gives no sun over the year (a moving factor far above the reported limit) is left as it is.
void solarStorageKeep(CalcContext& ctx, ClimateStepTables& t)
{
    auto& keep = t.Kv_SolStorageKeep;
    keep.fill(1.0f);
    SolarCurveInputs in = SolarCurveInputsOf(ctx);
    in.Kv_SolStorageKeep = nullptr;
    for (int d = 0; d <= 4; ++d) {
        if (!(in.Pv_SolLagringFac(in.Pv_StorageClass, d) > 0.0001f))
            continue;
        for (int k = 1; k <= 2; ++k) {
            // A curve the lookup cannot read is reported by the lookup itself, in the run.
            double sun = 0, damped = 0;
            try {
                for (int c = -100; c <= 100; ++c) {
                    const float h = t.Kv_FikHours(1, c);
                    if (!(h > 0))
                        continue;
                    const double x = 2.0 * double(t.Kv_MeanOutTemp(1, c));
                    const int low = std::clamp(int(std::floor(x)), -100, 100);
                    const int high = std::min(low + 1, 100);
                    const float tl = float(low / 2.0), th = float(high / 2.0);
                    const double wl = low + 1 - x, wh = x - low;
                    sun += double(h) * (double(SolarCurveAt(in, d, k, tl)) * wl + double(SolarCurveAt(in, d, k, th)) * wh);
                    damped += double(h) * (double(SolarFactorAt(in, d, k, tl)) * wl + double(SolarFactorAt(in, d, k, th)) * wh);
                }
            } catch (const RuntimeError&) {
                continue;
            }
            if (damped > 0 && sun > 0)
                keep(k, d) = float(sun / damped);
        }
    }
}

// Spreads the fictitious hours over the months by the climate's hours per month and class.
void monthShares(CalcContext& ctx, ClimateStepTables& t)
{
    auto& S = t.Kv_MonthShare;
    // Without hours by month the run keeps the climate's own shares.
    S = ctx.climate.Kv_MonthShare;
    t.Pv_ClimateStepMarker = 79;
    if (ctx.climate.Kv_MonthDataOk != 1) {
        t.Pv_ClimateStepMarker = 82;
        return;
    }
    const auto& hours = ctx.climate.Kv_MonthClassHours;
    const int lower = t.Kv_MinClassAll(0);
    const int upper = t.Kv_MaxClassAll(0);
    for (int k = lower; k <= upper; ++k) {
        t.ClassCounter = std::int16_t(k);
        const std::int16_t year = hours(0, k);
        S(0, 0, k) = float(year);
        for (int m = 1; m <= 12; ++m)
            S(0, m, k) = year > 0 ? float(double(hours(m, k)) / double(year)) : 0.0f;
    }

    t.Pv_ClimateStepMarker = 80;
    for (int m = 0; m <= 12; ++m)
        S(0, m, 101) = 0;
    for (int k = lower; k <= upper; ++k) {
        t.ClassCounter = std::int16_t(k);
        if (!(S(0, 0, k) > 0))
            continue;
        const float h = t.Kv_FikHours(2, k) + t.Kv_FikHours(1, k);
        S(0, 0, 101) += h;
        for (int m = 1; m <= 12; ++m)
            S(0, m, 101) += h * S(0, m, k);
    }
    // No fictitious hours in the classes with month data: the division fails here, before the
    // correction spreads its result.
    for (int m = 1; m <= 12; ++m)
        S(0, m, 101) = S(0, m, 101) / S(0, 0, 101) * 365;
    raiseFloatingPointFaults();

    t.Pv_ClimateStepMarker = 81;
    for (int k = lower; k <= upper; ++k) {
        t.ClassCounter = std::int16_t(k);
        for (int m = 1; m <= 12; ++m)
            if (S(0, m, 101) > 0)
                S(0, m, k) = S(0, m, k) / S(0, m, 101) * float(DaysInMonth(m));
    }
    t.Pv_ClimateStepMarker = 82;
}

}  // namespace

void SolarRangeAndMonthShares(CalcContext& ctx)
{
    ClimateStepTables& t = ctx.tables.climateStep;
    t.Pv_ClimateStepMarker = 65;
    t.Pv_StorageClass = StorageClassOf(StoreEffektOf(ctx.project.building));
    solarRange(ctx, t);
    movingFactorCheck(ctx, t);
    solarStorageKeep(ctx, t);
    monthShares(ctx, t);
    t.IndexClassMonths();
}

void ClimateStepTables::IndexClassMonths()
{
    classMonths.assign(201, ClassMonthList{});
    for (int c = -100; c <= 100; ++c) {
        ClassMonthList& l = classMonths[static_cast<std::size_t>(c + 100)];
        for (int m = 1; m <= 12; ++m) {
            const float w = Kv_MonthShare(0, m, c);
            if (w > 0) {
                l.month[static_cast<std::size_t>(l.count)] = static_cast<std::int8_t>(m);
                l.share[static_cast<std::size_t>(l.count)] = w;
                ++l.count;
            }
        }
    }
}

}  // namespace kr7
