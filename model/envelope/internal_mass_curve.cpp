/*
 * Tabulates an hourly fall and rise from one factor, and turns typed text into that factor.
 */
#include "model/envelope/internal_mass_curve.h"

#include "core/numbers/num_value.h"

#include <cmath>

namespace kr7::envelope {

std::array<double, 25> InternalMassCurve(double k)
{
    std::array<double, 25> y{};
    for (int t = 0; t <= 10; ++t)
        y[std::size_t(t)] = 10 * std::exp(-k * t);
    const double y10 = y[10];
    // Starting from y10 joins the rise to the fall without a step; k = 0 keeps both at 10.
    for (int t = 11; t <= 24; ++t)
        y[std::size_t(t)] = y10 + 10 - 10 * std::exp(-k * (t - 10));
    return y;
}

double CurveFactorOf(const QString& text)
{
    try {
        const double k = Val(text);
        return std::isfinite(k) ? k : 0.0;
    } catch (const std::exception&) {
        return 0.0;
    }
}

}  // namespace kr7::envelope
