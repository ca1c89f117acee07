/*
 * Guarded division, interpolation held within its end values, and decimal rounding, all on plain
 * doubles.
 */
#include "model/envelope/envelope_math.h"

#include <QString>

#include <cfloat>
#include <cmath>

namespace kr7::envelope {

double SafeDiv(double a, double b)
{
    if (b == 0.0)
        return 0.0;
    const double q = a / b;
    if (!std::isfinite(q) || std::fabs(q) > FLT_MAX) {
        // A quotient too large for a float becomes 1e25 with the right sign: -1 / 1e-50 gives
        // -1e25.
        const double sa = a < 0 ? -1.0 : 1.0;
        const double sb = b < 0 ? -1.0 : 1.0;
        return sa * sb * 1e25;
    }
    return q;
}

double InterpolateDescending(double x, double x1, double x2, double y1, double y2)
{
    if (x > x1 - 1e-10)
        return y1;
    if (x < x2)
        return y2;
    return y2 + (x - x2) * (y1 - y2) / (x1 - x2);
}

double RoundSignificant(double x, int n)
{
    if (x == 0.0)
        return 0.0;
    const double e = std::floor(std::log10(std::fabs(x)));
    const double scale = std::pow(10.0, e);
    const double digits = std::pow(10.0, n - 1);
    // Example: 0.12345 to 3 digits has scale 0.1, so floor(123.45 + 0.5) = 123 gives 0.123.
    return std::floor(x / scale * digits + 0.5) * scale / digits;
}

double CutToSignificant(double x, int n)
{
    if (x == 0.0)
        return 0.0;
    for (int k = -12; k <= 25; ++k) {
        if (std::fabs(x) < std::pow(10.0, k)) {
            // Example: 12.345 cut to 3 digits stops at k = 2, so f = 10 and floor(123.45) / 10 =
            // 12.3.
            const double f = std::pow(10.0, n - k);
            const double r = std::floor(x * f) / f;
            if (QString::number(r, 'g', 15).size() > QString::number(x, 'g', 15).size())
                return x;
            return r;
        }
    }
    return x;
}

}  // namespace kr7::envelope
