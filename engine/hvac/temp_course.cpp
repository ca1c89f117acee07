/*
 * Evaluates the exponential course in closed form, without stepping through time: the logarithm
 * gives the time at which the limit is met, the exponential the temperature at a given time, and
 * the integral of the curve its mean. One function covers the whole period including the part held
 * at the limit, the other only the part before it. Both return early when there is no span between
 * the temperatures, and only then require a rate, so a zero rate is accepted where nothing moves.
 * Results that are not finite become exceptions.
 */
#include "engine/hvac/temp_course.h"

#include "engine/hvac/exp_log_memo.h"

#include "core/base/errors.h"

#include <cmath>

namespace kr7::hvac {

namespace {

void requireRate(double k)
{
    if (k == 0)
        throw DivisionByZeroError();
}

double checkedValue(double x)
{
    // Catches NaN as well as infinity, so neither gets into the sums of later steps.
    if (!std::isfinite(x))
        throw OverflowError();
    return x;
}

// The memo is optional; without one the standard function is called directly.
double expOf(ExpLogMemo* memo, double x) { return memo ? memo->exp(x) : std::exp(x); }
double logOf(ExpLogMemo* memo, double x) { return memo ? memo->log(x) : std::log(x); }

}  // namespace

CoursePeriodResult TempCoursePeriod(int NoAverage, double Direction, double TH, double TL, double TLim,
                                    double Duration, double k, ExpLogMemo* memo)
{
    CoursePeriodResult r;
    r.ReachTime = Duration;
    if (TH <= TL) {
        r.EndTemp = TL;
        r.Average = TL;
        r.ReachTime = -1;
        return r;
    }
    requireRate(k);
    const double D = TH - TL;
    double t1 = Duration;
    const bool rising = Direction > 0;
    // The decay over the whole period serves both the end temperature and the mean when the limit is
    // not reached: worked out once.
    double decay = -1;
    // An exponential is never negative, so -1 can mark "not worked out yet"; a decay that
    // underflows to 0 still counts as known.
    auto decayOverPeriod = [&] {
        if (decay < 0)
            decay = expOf(memo, -k * Duration);
        return decay;
    };
    if (rising) {
        bool reached = false;
        // A limit at or above the goal is never met, and the logarithm below would get zero or a
        // negative number.
        if (TLim < TH) {
            // Solves T(t) = TLim. From 18 toward 22 with the limit 20 and k = 0.1: -ln(1 - 2/4) /
            // 0.1 = 6.93 h. A limit below the start gives a negative time, which counts as reached
            // at once.
            r.ReachTime = checkedValue(-logOf(memo, 1 - (TLim - TL) / D) / k);
            if (r.ReachTime <= Duration) {
                r.EndTemp = TLim;
                t1 = r.ReachTime;
                reached = true;
            }
        }
        if (!reached) {
            r.EndTemp = checkedValue(TL + D * (1 - decayOverPeriod()));
            t1 = Duration;
        }
    } else if (TLim > TL) {
        r.ReachTime = checkedValue(-logOf(memo, 1 - (TH - TLim) / D) / k);
        if (r.ReachTime > Duration && r.ReachTime > 0.001) {
            r.EndTemp = checkedValue(TH - D * (1 - decayOverPeriod()));
            t1 = Duration;
        } else {
            // Also taken when the start is already at or below the limit: the time is then zero or
            // negative, and the temperature is the limit throughout.
            r.EndTemp = TLim;
            t1 = r.ReachTime;
        }
    } else {
        r.EndTemp = checkedValue(TH - D * (1 - decayOverPeriod()));
        t1 = Duration;
    }
    // A free part this short, or a negative one, is left out, and the mean is simply the end
    // temperature.
    if (NoAverage == 0 && t1 > 0.001) {
        const double part = D * (1 - (t1 == Duration ? decayOverPeriod() : expOf(memo, -k * t1))) / k;
        r.Integral = checkedValue(rising ? TH * t1 - part : TL * t1 + part);
        // The free part's integral plus the time held at the limit. In the example above 132.49 +
        // 20 · 3.07 = 193.86, and over 10 h the mean is 19.39.
        r.Average = checkedValue((r.Integral + r.EndTemp * (Duration - t1)) / Duration);
    } else {
        r.Average = r.EndTemp;
    }
    return r;
}

CourseFreeResult TempCourseFree(double Direction, double TH, double TL, double TLim, double Duration, double k,
                                ExpLogMemo* memo)
{
    CourseFreeResult r;
    const double D = TH - TL;
    if (D <= 0) {
        r.EndTemp = TL;
        r.FreeTime = 0;
        r.Average = TL;
        return r;
    }
    requireRate(k);
    const double E = checkedValue(expOf(memo, -k * Duration));
    double t = Duration;
    double integral = 0;
    if (Direction > 0) {
        r.EndTemp = TL + D * (1 - E);
        // The limit is compared with the end temperature, so the logarithm is needed only when the
        // curve really passes the limit within the period.
        if (r.EndTemp > TLim) {
            r.EndTemp = TLim;
            t = checkedValue(-logOf(memo, (TH - TLim) / D) / k);
            integral = TH * t - D * (1 - expOf(memo, -k * t)) / k;
        } else {
            integral = TH * t - D * (1 - E) / k;
        }
        // A start already at the limit floats for no time at all; its mean is the start temperature.
        r.Average = t == 0 ? r.EndTemp : checkedValue(integral / t);
    } else {
        r.EndTemp = TH - D * (1 - E);
        if (r.EndTemp < TLim) {
            r.EndTemp = TLim;
            t = checkedValue(-logOf(memo, (TLim - TL) / D) / k);
            integral = TL * t + D * (1 - expOf(memo, -k * t)) / k;
        } else {
            integral = TL * t + D * (1 - E) / k;
        }
        r.Average = t == 0 ? 0 : checkedValue(integral / t);
    }
    r.FreeTime = t;
    return r;
}

}  // namespace kr7::hvac
