/*
 * Gives the specific fan power at a given flow from its design value, by the curve that mode
 * selects. Modes either hold it constant, interpolate, or scale it by a power of the flow ratio,
 * 1.5 or 1.
 */
#include "model/hvac/fan_power.h"

#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7 {

namespace {

// Needs a positive ratio because of the logarithm; the callers check their flows or the ratio
// first.
double power(double ratio, double n) { return std::exp(n * std::log(ratio)); }

}  // namespace

float GetSFP_foraflow(std::int16_t mode, std::int16_t systemKind, float designSfp, std::int16_t exponentType,
                      float designFlow, float flow, float breakFlow, float limitSfp,
                      const std::function<void(const QString&)>& unknownMode)
{
    const double d = designFlow, q = flow, b = breakFlow, S = designSfp, L = limitSfp;
    // Written negated so that a NaN flow also returns the design value.
    if (!(q > 0) || !(d > 0))
        return designSfp;
    switch (mode) {
    case SfpStandard:
        if (systemKind != 2)
            return designSfp;
        return float(S * power(q / d, exponentType == 1 ? 1.5 : 1.0));
    case SfpLinear: return float(InterpolateLimitedSafe(q, b, d, L, S));
    case SfpSpeedLimited:
    case SfpVaneLimited: {
        const double ratio = (d != b) ? (q - b) / (d - b) : 0.0;
        // A break flow above the design flow leaves no rising part of the curve.
        if (q > b && d != b && S > L && ratio > 0)
            return float(L + (S - L) * power(ratio, mode == SfpSpeedLimited ? 1.5 : 1.0));
        return limitSfp;
    }
    case SfpSpeedTypical:
    case SfpVaneTypical: {
        const float c = float(0.25 * d);
        // Below a quarter of the design flow a surcharge grows fourfold per 6 % of design flow.
        // With d = 2 and q = 0.26, x is 2 and the surcharge 0.16 * S, unless limitSfp is lower.
        double extra = 0;
        if (!(q > c)) {
            const float x = float((c - q) * 100.0 / d / 6.0);
            extra = MinSingle(MinSingle(S * power(4.0, x) / 100.0, L), 10000.0);
        }
        return float(S * power(q / d, mode == SfpSpeedTypical ? 1.5 : 1.0) + extra);
    }
    case SfpConstant: return designSfp;
    default:
        if (unknownMode)
            unknownMode(QStringLiteral("Cant handle index in rutine GetSFP_foraflow index=") + QString::number(mode));
        return designSfp;
    }
}

}  // namespace kr7
