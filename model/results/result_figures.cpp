/*
 * Turns single-precision result figures into display text, first choosing a number pattern by the
 * size of the value and then adding units, fuel names or a bracketed demand. The produced-heat,
 * deficit and CO2 functions are thin wrappers that hand a unit to shared helpers, and the helpers
 * get their digits from Fstr. Money goes through FstrKr, which groups the digits itself. The
 * co_energy namespace repeats the scheme with its own size bands and reuses only the pattern
 * helper and the NoFigure text. Nothing is kept between calls, so the functions can be called in
 * any order.
 */
#include "model/results/result_figures.h"

#include "core/numbers/number_format.h"

#include <array>
#include <cmath>

namespace kr7::figures {

namespace {

QString pattern(float value, const char* p, const QLocale& locale)
{
    return Format(DynamicValue(value), QString::fromLatin1(p), locale);
}

// The unit is only appended as text and nothing is converted, so produced and demand must already
// be in it.
QString heatText(float produced, float demand, const QString& unit, const QLocale& locale)
{
    if (produced == 0)
        return NoFigure;
    // The comparison is exact and made before rounding, so 5.0 against 5.01 still shows a bracket:
    // "5.0 (5.0) kWh".
    if (demand == produced)
        return Fstr(produced, locale) + QLatin1Char(' ') + unit;
    return Fstr(produced, locale) + QStringLiteral(" (") + Fstr(demand, locale) + QStringLiteral(") ") + unit;
}

QString deficitText(float produced, float demand, const QString& unit, const QLocale& locale)
{
    // Unlike heatText, a demand with nothing produced must still be shown, so both values have to
    // be 0 for the plain NoFigure.
    if (produced == 0 && demand == 0)
        return NoFigure;
    if (produced != 0 && demand == produced)
        return Fstr(produced, locale) + QLatin1Char(' ') + unit;
    const QString head = produced == 0 ? NoFigure : Fstr(produced, locale);
    return head + QStringLiteral(" (") + Fstr(-demand, locale) + QStringLiteral(") ") + unit;
}

QString co2Text(float kilograms, const QString& perArea, const QLocale& locale)
{
    if (kilograms == 0)
        return NoFigure;
    // The limit applies to the figure as given, also when it is per m². 1000.5 becomes 1.0005 and
    // shows as "1.0 ton co²".
    if (kilograms > 1000)
        return Fstr(kilograms / 1000, locale) + QStringLiteral(" ton co²") + perArea;
    return Fstr(kilograms, locale) + QStringLiteral(" kg co²") + perArea;
}

}  // namespace

QString Fstr(float value, const QLocale& locale)
{
    // The band follows the magnitude, so a negative value gets as many decimals as its positive
    // twin. It is chosen before rounding: 9.96 falls below 10 and shows as "10.0", while 10 itself
    // shows as "10".
    const float a = std::fabs(value);
    if (a < 0.001f)
        return pattern(value, "0", locale);
    if (a < 0.1f)
        return pattern(value, "0.000", locale);
    if (a < 1)
        return pattern(value, "0.00", locale);
    if (a < 10)
        return pattern(value, "0.0", locale);
    if (a > 1000000)
        return pattern(value, "0.0E+00", locale);
    return pattern(value, "0", locale);
}

QString FstrKr(float value, const QLocale& locale)
{
    const double a = std::fabs(static_cast<double>(value));
    // 999.6 is still below the limit and shows as "1000", without a blank.
    if (a < 1000)
        return pattern(value, "0", locale);
    if (a >= 1e12)
        return pattern(value, "0.0E+00", locale);
    // Groups of three from the right; the size before rounding chooses how many groups.
    const QString s = pattern(value, "0", locale);
    const int groups = a < 1e6 ? 1 : a < 1e9 ? 2 : 3;
    // The slices count characters, so the text may hold no separators of its own. What is left of
    // the groups, a minus sign included, goes first: 1234567 has two groups, giving "1", then "
    // 234" and " 567".
    QString out = s.left(s.size() - 3 * groups);
    for (int g = groups; g >= 1; --g)
        out += QLatin1Char(' ') + s.mid(s.size() - 3 * g, 3);
    return out;
}

QString Format1(float value, const QLocale& locale)
{
    return pattern(value, value < 10 ? "0.0" : "0", locale);
}

QString AFstr(float produced, float demand, const QLocale& locale)
{
    return heatText(produced, demand, QStringLiteral("kWh"), locale);
}

QString AFstrM2(float produced, float demand, const QLocale& locale)
{
    return heatText(produced, demand, QStringLiteral("kWh/m²"), locale);
}

QString AFstrWhM2(float produced, float demand, const QLocale& locale)
{
    return heatText(produced, demand, QStringLiteral("Wh/m²"), locale);
}

QString BFstr(float bought, const QString& measure, const QString& fuelShortName, const QLocale& locale)
{
    if (bought == 0)
        return NoFigure;
    return Fstr(bought, locale) + QLatin1Char(' ') + measure + QLatin1Char(' ') + fuelShortName;
}

QString BFstrM2(float bought, const QString& measure, const QString& fuelShortName, const QLocale& locale)
{
    // Tested here as well as in BFstr, since the suffix would otherwise be added to the
    // placeholder: "- - -/m²".
    if (bought == 0)
        return NoFigure;
    return BFstr(bought, measure, fuelShortName, locale) + QStringLiteral("/m²");
}

QString CO2Fstr(float kilograms, const QLocale& locale)
{
    return co2Text(kilograms, QString(), locale);
}

QString CO2FstrM2(float kilograms, const QLocale& locale)
{
    return co2Text(kilograms, QStringLiteral("/m²"), locale);
}

QString CFstr(float bought, float price, const QLocale& locale)
{
    // Only the amount bought decides whether there is a figure; fuel bought at price 0 shows "0
    // kr", whereas MoneyFstr shows NoFigure for an amount of 0.
    if (bought == 0)
        return NoFigure;
    const float cost = price * bought;
    return FstrKr(cost, locale) + QStringLiteral(" kr");
}

QString CFstrM2(float bought, float price, const QLocale& locale)
{
    if (bought == 0)
        return NoFigure;
    return CFstr(bought, price, locale) + QStringLiteral("/m²");
}

QString MoneyFstr(float amount, bool perM2, const QLocale& locale)
{
    if (amount == 0)
        return NoFigure;
    return FstrKr(amount, locale) + (perM2 ? QStringLiteral(" kr/m²") : QStringLiteral(" kr"));
}

QString DFstr(float produced, float demand, const QLocale& locale)
{
    return deficitText(produced, demand, QStringLiteral("kWh"), locale);
}

QString DFstrM2(float produced, float demand, const QLocale& locale)
{
    return deficitText(produced, demand, QStringLiteral("kWh/m²"), locale);
}

QString DFstrWhM2(float produced, float demand, const QLocale& locale)
{
    return deficitText(produced, demand, QStringLiteral("Wh/m²"), locale);
}

namespace co_energy {

namespace {
// The pattern of a figure by its size: below 0.1, below 1, below 10, above a million, and the rest.
QString byBand(float value, const std::array<const char*, 5>& patterns, const QLocale& locale)
{
    const float a = std::fabs(value);
    // The fourth pattern is for values above a million and the fifth for the range from 10 up to
    // and including a million, so the order in the array is not purely by size.
    const char* p = a < 0.1f ? patterns[0] : a < 1 ? patterns[1] : a < 10 ? patterns[2] : a > 1000000 ? patterns[3] : patterns[4];
    return pattern(value, p, locale);
}
}  // namespace

// Within this namespace this overload set hides the outer Fstr, so the functions below use these
// coarser bands: 0.07 gives "0" here but "0.070" outside.
QString Fstr(float value, const QLocale& locale) { return byBand(value, {"0", "0.00", "0.0", "0.0E+00", "0"}, locale); }

QString FstrX(float value, const QLocale& locale)
{
    return byBand(value, {"0.0", "0.000", "0.00", "0.00E+00", "0.0"}, locale);
}

QString FstrKr(float value, const QLocale& locale)
{
    const float a = std::fabs(value);
    // The fixed text also drops the sign, so -0.005 shows as "0".
    if (a < 0.01f)
        return QStringLiteral("0");
    if (a < 10)
        return pattern(value, "0.00", locale);
    if (a < 1000)
        return pattern(value, "0.0", locale);
    if (a >= 1e12)
        return pattern(value, "0.0E+00", locale);
    // Kronor in groups of three: from a million on the first two groups, the rest as zeros.
    const QString s = pattern(value, "0", locale);
    // The length includes a leading minus sign, which therefore stays with the first group: -12345
    // gives "-12 345".
    const qsizetype L = s.size();
    if (a < 1e6)
        return s.left(L - 3) + QLatin1Char(' ') + s.right(3);
    if (a < 1e9)
        return s.left(L - 6) + QLatin1Char(' ') + s.mid(L - 6, 3) + QStringLiteral(" 000");
    return s.left(L - 9) + QLatin1Char(' ') + s.mid(L - 9, 3) + QStringLiteral(" 000 000");
}

QString AFstr(float produced, float demand, const QLocale& locale)
{
    if (produced == 0)
        return NoFigure;
    if (demand == produced)
        return Fstr(produced, locale) + QStringLiteral(" Wh/m²");
    return Fstr(produced, locale) + QStringLiteral(" (") + Fstr(demand, locale) + QStringLiteral(") Wh/m²");
}

QString BFstr(float bought, const QString& measure, const QString& fuelShortName, const QLocale& locale)
{
    if (bought == 0)
        return NoFigure;
    return FstrX(bought, locale) + QLatin1Char(' ') + measure + QStringLiteral("/m² ") + fuelShortName;
}

QString CFstr(float bought, float price, const QLocale& locale)
{
    // Tests the amount and not the product, so a price of 0 gives "0 kr/m²".
    if (bought == 0)
        return NoFigure;
    return FstrKr(bought * price, locale) + QStringLiteral(" kr/m²");
}

QString DFstr(float produced, float demand, const QLocale& locale)
{
    if (produced == 0 && demand == 0)
        return NoFigure;
    if (produced != 0 && demand == produced)
        return Fstr(produced, locale) + QStringLiteral(" Wh/m²");
    const QString head = produced == 0 ? NoFigure : Fstr(produced, locale);
    // Fstr picks its band by magnitude, so reversing the sign of the demand does not change its
    // decimals.
    return head + QStringLiteral(" (") + Fstr(-demand, locale) + QStringLiteral(") Wh/m²");
}

}  // namespace co_energy

}  // namespace kr7::figures
