#include "project/file/number_text.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace kr7 {

namespace {

QString zeros(int n) { return n > 0 ? QString(n, QLatin1Char('0')) : QString(); }

// Int: the largest whole number not above the argument.
double Int(double x) { return std::floor(x); }

// value rounded to the given decimals, halves upward, as its decimal digits read. A result kept as a
// Single is read as the shortest decimal that gives back that Single (0.35f reads 0.35, not
// 0.3499999940), any other value as the shortest decimal of the double (1.005 reads 1.005). Rounding
// the binary value instead, 3.5 showed as 3 and 0.35 with one decimal as 0.3; a tolerance on it
// instead moved whole figures (48000 with two decimals showed as 48000.01).
double HalfUp(double value, int decimals)
{
    char digits[400];
    const float single = static_cast<float>(value);
    const std::to_chars_result written = static_cast<double>(single) == value
        ? std::to_chars(digits, digits + sizeof digits, single, std::chars_format::fixed)
        : std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return Int(value * std::pow(10.0, decimals) + 0.5) / std::pow(10.0, decimals);
    const std::string_view text(digits, written.ptr - digits);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || text.size() - point - 1 <= static_cast<std::size_t>(decimals))
        return value;
    const std::string_view kept = text.substr(0, decimals > 0 ? point + 1 + decimals : point);
    const std::string_view dropped = text.substr(point + 1 + decimals);
    double cut = 0.0;
    std::from_chars(kept.data(), kept.data() + kept.size(), cut);
    const bool negative = text.front() == '-';
    const bool halfOrMore = dropped.front() >= '5';
    const bool aboveHalf =
        dropped.front() > '5' || (dropped.front() == '5' && dropped.find_first_not_of('0', 1) != std::string_view::npos);
    // Cutting the digits moves toward zero: upward for a negative value, downward for a positive one.
    const bool away = negative ? aboveHalf : halfOrMore;
    if (!away)
        return cut == 0.0 ? 0.0 : cut;
    const double step = std::pow(10.0, -decimals);
    return negative ? cut - step : cut + step;
}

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
            return Format(HalfUp(value / std::pow(10.0, referenceExponent), 0), QStringLiteral("0"), locale);
        if (decimals < 0) {
            // The figure rounded at its last significant digit by its own decimal digits, as above: a mantissa
            // held as a Single read 1.15 as 1.1499999762 (115 with two digits showed 110), and one divided out
            // of the figure first lost its half (11.95 is 1.1949999999999998 × 10, shown 11.9 with three).
            const double shown = value / std::pow(10.0, referenceExponent);
            const int k = -decimals - 1 - static_cast<int>(t);
            const double v = k >= 0 ? HalfUp(shown, k) : HalfUp(shown / std::pow(10.0, -k), 0) * std::pow(10.0, -k);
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
            return Format(HalfUp(value / std::pow(10.0, referenceExponent), decimals), QStringLiteral("0.") + zeros(decimals), locale);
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
