/*
 * Evaluates the power curve at one flow share and samples it for the axis range; both go through
 * FanPowerShare, so the formula stands in one place.
 */
#include "model/hvac/unit_fan_curve.h"

#include "core/numbers/axis_scales.h"

#include <cmath>

namespace kr7::ahu {

double FanPowerShare(double V1, double n, double f)
{
    // ln f has no finite value at f = 0, so that end is set apart: 0 for n > 0, otherwise 1, as
    // f^0 gives.
    const double p = f > 0 ? std::exp(n * std::log(f)) : (n > 0 ? 0.0 : 1.0);
    return V1 + (1 - V1) * p;
}

double SfpAtShare(double S, double V1, double n, double f) { return S * FanPowerShare(V1, n, f); }

FanPowerRange FanPowerCurveRange(double S, double V1, double n, double q)
{
    FanPowerRange r{S * V1 * q, S * q};
    for (int i = 1; i <= 100; ++i) {
        const double P = S * q * FanPowerShare(V1, n, i / 100.0);
        if (std::isfinite(P)) {
            if (P > r.top)
                r.top = P;
            if (P < r.bottom)
                r.bottom = P;
        }
    }
    if (std::fabs(r.top - r.bottom) < 1e-6) {
        r.top *= 1.1;
        r.bottom *= 0.9;
    }
    r.top = ScaleRoundValue(r.top, QStringLiteral("MAX"));
    r.bottom = ScaleRoundValue(r.bottom, QStringLiteral("MIN"));
    return r;
}

}  // namespace kr7::ahu
