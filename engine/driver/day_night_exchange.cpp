/*
 * Splits the day and night values of six gains with one rule and writes the result to separate
 * objects, so the inputs stay unchanged. CalcDayNightExchange feeds Exchange the powers and then
 * the energies of each gain with the same two shares. Exchange picks its formula by sign and by
 * which part is larger.
 */
#include "engine/driver/day_night_exchange.h"

#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"

#include <cmath>

namespace kr7 {

namespace {

// Hours of the night part over hours of the day part: a power moved to the night part is divided by it.
constexpr double NightOverDay = 1.4;

struct Parts {
    double day, night;
};

Parts Exchange(float d, float n, float e, float t)
{
    const bool sameSign = (d <= 0 && n <= 0) || (d >= 0 && n >= 0);
    // Equal parts fail this test and take the next branch with a surplus of 0, so both keep their
    // value.
    if (sameSign && std::abs(d) > std::abs(n)) {
        const float surplus = d - n;
        return {n + surplus * e, n + (surplus * t) / NightOverDay};
    }
    if (sameSign) {
        const float surplus = n - d;
        // With d = 0, n = 4, e = 0.7 and t = 0.3 the day part gets 4 * 0.3 * 1.4 = 1.68 and the
        // night part keeps 2.8.
        return {d + (surplus * t) * NightOverDay, d + surplus * e};
    }
    // The factor and its inverse keep 10 * day + 14 * night unchanged only while e + t is 1.
    return {e * d + NightOverDay * t * n, e * n + (t * d) / NightOverDay};
}

}  // namespace

void CalcDayNightExchange(CalcContext& ctx)
{
    ResultatClass& result = ctx.results.CalcResult;
    const float e = ctx.tables.Pv_StoreEfficiency;
    const float t = ctx.tables.Pv_StoreLossShare;
    for (std::int16_t k = 1; k <= 3; ++k)
        for (std::int16_t j = 1; j <= 2; ++j) {
            const FysikalClass& in = *result.user(k, j);
            FysikalClass& out = *result.Exch(k, j);
            const Parts power = Exchange(in.Eff(1), in.Eff(2), e, t);
            out.setEff(1, power.day);
            out.setEff(2, power.night);
            const Parts energy = Exchange(in.Ene(1), in.Ene(2), e, t);
            out.setEne(1, energy.day);
            out.setEne(2, energy.night);
        }
}

}  // namespace kr7
