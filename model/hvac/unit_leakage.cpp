/*
 * Fits a square-root growth to two air-change rates, samples it in whole degrees and picks the
 * axis ends from the samples.
 */
#include "model/hvac/unit_leakage.h"

#include "core/numbers/axis_scales.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace kr7::ahu {

double UnitLeakGrowth(double N0, double N20)
{
    // Without a rate at equal temperatures the growth carries the whole of N20.
    if (std::fabs(N0) > 0.0001)
        return (N20 / N0 - 1) / std::sqrt(20.0) * 100;
    return 225000 * N20;
}

double UnitLeakRate(double N0, double k, double T)
{
    // The small offset keeps a zero N0 from cancelling the growth term. The absolute value makes
    // the rate rise on both sides of 20 °C, so 25 °C gives the same as 15 °C.
    return (N0 + 0.00001) * (1 + k * std::sqrt(std::fabs(20 - T)) / 100);
}

UnitLeakCurve UnitLeakCurveOf(double N0, double N20)
{
    UnitLeakCurve c;
    c.LeakK = UnitLeakGrowth(N0, N20);
    double max = 0, min = 99999;
    for (int T = -25; T <= 25; ++T) {
        const double n = UnitLeakRate(N0, c.LeakK, T);
        c.n[T + 25] = n;
        max = std::max(max, n);
        min = std::min(min, n);
    }
    if (max < 0.1) {
        max = 0.1;
        min = 0;
    } else {
        if (std::fabs(max - min) < 0.1) {
            max *= 1.1;
            min *= 0.9;
        }
        max = ScaleRoundValue(max, QStringLiteral("MAX"));
        min = ScaleRoundValue(min, QStringLiteral("MIN"));
    }
    c.max = max;
    c.min = min;
    const double R = max - min;
    // A range that is zero, negative or not finite leaves the curve marked as not drawable.
    c.drawable = std::isfinite(R) && 0.05 * R > 0;
    return c;
}

}  // namespace kr7::ahu
