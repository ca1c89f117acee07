#include "project/file/number_text.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

QString zeros(int n) { return n > 0 ? QString(n, QLatin1Char('0')) : QString(); }

// Int: the largest whole number not above the argument.
double Int(double x) { return std::floor(x); }

// The whole number nearest x, halves upward. The results are Singles, and a Single that stands for a
// half may lie a rounding step below it: within one step of a half counts as the half. Taken from a
// Single mantissa, 3.5 showed as 3 and 0.35 with one decimal as 0.3.
double HalfUp(double x) { return Int(x + 0.5 + std::fabs(x) * std::numeric_limits<float>::epsilon()); }

}  // namespace

QString NumberToText(int decimals, double value, int referenceExponent, int mode, const QLocale& locale)
{
    if (value == 0.0) {
        if (decimals == 0 || decimals == -1)
            return QStringLiteral("0");
        if (decimals < -1)
            return Format(0.0, QStringLiteral("0.") + zeros(-decimals - 1), locale);
        return Format(0.0, QStringLiteral("0.") + zeros(decimals), locale);
    }
    const double c = std::nearbyint(std::log10(std::fabs(value)));  // halves to even
    const float g = static_cast<float>(value / std::pow(10.0, c));
    if (mode == 40) {
        const double t = c - referenceExponent;
        if (decimals == 0)
            return Format(HalfUp(value / std::pow(10.0, referenceExponent)), QStringLiteral("0"), locale);
        if (decimals < 0) {
            const double u = std::pow(10.0, -decimals - 1);
            const double v = std::pow(10.0, t) * Int(g * u + 0.5) / u;
            const QString text = Format(v, QStringLiteral("0.00000000000000000000000"), locale);
            const int lead = text.startsWith(QStringLiteral("-0")) ? 2
                : (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('0'))) ? 1 : 0;
            const QString sign = locale.decimalPoint();
            const qsizetype at = text.indexOf(sign);
            const QString whole = at < 0 ? text : text.left(at);
            if (whole.size() < lead - decimals)
                return text.left(lead - decimals + 1);
            return whole;
        }
        if (decimals < 20) {
            const double u = std::pow(10.0, decimals);
            return Format(HalfUp(value / std::pow(10.0, referenceExponent) * u) / u, QStringLiteral("0.") + zeros(decimals),
                          locale);
        }
        return QStringLiteral("?");
    }
    const double scale = std::pow(10.0, mode - 1);
    return PlainText(DynamicValue(std::pow(10.0, c) * Int(g * scale + 0.5) / scale), locale);
}

QString FormatExportValue(double value, const Texts& texts, const QLocale& locale)
{
    if (value == 0.0)
        return texts.Strings(369);
    if (value == 1.0)
        return texts.Strings(370);
    if (value == 2.0)
        return texts.Strings(371);
    return Format(value, QStringLiteral("0.00"), locale);
}

std::int16_t GetIndoorHeavyClass(double value)
{
    if (value > 1250000.0)
        return 3;
    if (value < 300000.0)
        return 1;
    return 2;
}

}  // namespace kr7
