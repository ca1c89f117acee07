/*
 * Labels and converts the units in which power, energy and air flow are shown. Power and energy
 * are driven by two tables whose row index is the unit choice, so label, suffix and conversion
 * factor cannot drift apart. Air flow uses switches over a sort number, with litres per second and
 * m² as the common base that every conversion starts from or ends in. The ResultUnits members at
 * the end choose an index, take the floor area and year word from their source and pass the work
 * to the free functions.
 */
#include "core/numbers/units.h"

#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <cfloat>
#include <cmath>

namespace kr7 {

namespace {

const QString unknown = QStringLiteral("???");

// One unit choice. The position in the table is the index callers pass, so inserting or reordering
// rows changes the meaning of every index.
struct UnitRow {
    const char16_t* label;
    const char16_t* perUnit;
    // True when the unit is itself per m²; the incoming value is per m² too, so the floor area
    // then plays no part.
    bool perArea;
    double divisor;
};

const UnitRow powerUnits[] = {
    {u"W/m²", u"/W", true, 1.0},         {u"kW/m²", u"/kW", true, 1e3}, {u"W", u"/W", false, 1.0},
    {u"kW", u"/kW", false, 1e3},         {u"MW", u"/MW", false, 1e6},   {u"GW", u"/GW", false, 1e9},
};

// The labels end in a comma or a slash because EnergySortText appends the year word: kWh/m², plus
// year gives kWh/m²,year.
const UnitRow energyUnits[] = {
    {u"Wh/m²,", u"/Wh", true, 1.0},  {u"kWh/m²,", u"/kWh", true, 1e3}, {u"MWh/m²,", u"/MWh", true, 1e6},
    {u"GWh/m²,", u"/GWh", true, 1e9}, {u"Wh/", u"/Wh", false, 1.0},     {u"kWh/", u"/kWh", false, 1e3},
    {u"MWh/", u"/MWh", false, 1e6},   {u"GWh/", u"/GWh", false, 1e9},
};

template <std::size_t N>
const UnitRow* row(const UnitRow (&table)[N], std::int32_t index)
{
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // Callers must handle the null result.
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[index] : nullptr;
}

QString areaText(const QString& text, const UnitRow* r)
{
    if (!r)
        return text + QStringLiteral("/???");
    return r->perArea ? text + QStringLiteral("/m²") : text;
}

float convert(double value, const UnitRow* r, float totalArea)
{
    if (!r)
        return 0.0f;
    if (r->perArea)
        return static_cast<float>(r->divisor == 1.0 ? value : value / r->divisor);
    // The value is per m², so a total needs the area first: 50 W/m² over 200 m² shown in kW is 50
    // * 200 / 1000 = 10.
    return static_cast<float>(value * totalArea / r->divisor);
}

}  // namespace

QString PowerSortText(std::int32_t index)
{
    const UnitRow* r = row(powerUnits, index);
    return r ? QString::fromUtf16(r->label) : unknown;
}

QString EnergySortText(std::int32_t index, const QString& yearWord)
{
    const UnitRow* r = row(energyUnits, index);
    return r ? QString::fromUtf16(r->label) + yearWord : unknown;
}

QString PerPowerSortText(const QString& text, std::int32_t index)
{
    const UnitRow* r = row(powerUnits, index);
    return text + (r ? QString::fromUtf16(r->perUnit) : QStringLiteral("/???"));
}

QString PerEnergySortText(const QString& text, std::int32_t index)
{
    const UnitRow* r = row(energyUnits, index);
    return text + (r ? QString::fromUtf16(r->perUnit) : QStringLiteral("/???"));
}

QString PowerSortAreaText(const QString& text, std::int32_t index)
{
    return areaText(text, row(powerUnits, index));
}

QString EnergySortAreaText(const QString& text, std::int32_t index)
{
    return areaText(text, row(energyUnits, index));
}

float PowerSortValue(double value, std::int32_t index, float totalArea)
{
    return convert(value, row(powerUnits, index), totalArea);
}

float EnergySortValue(double value, std::int32_t index, float totalArea)
{
    return convert(value, row(energyUnits, index), totalArea);
}

QString AirFlowSortText(std::int16_t index, const Texts& texts)
{
    // The same numbers select the cases of the two exact conversions below, so a new unit needs an
    // entry in all three switches. An unknown number gives a visible marker text with the number
    // in it, not an error.
    switch (index) {
    case 0: return QStringLiteral("l/s m²");
    case 1: return QStringLiteral("m³/min m²");
    case 2: return QStringLiteral("m³/h m²");
    case 3: return QStringLiteral("l/s");
    case 4: return QStringLiteral("l/min");
    case 5: return QStringLiteral("m³/s");
    case 6: return QStringLiteral("m³/min");
    case 7: return QStringLiteral("m³/h");
    case 8: return QStringLiteral("1/h");
    case 9: return QStringLiteral("% ") + texts.Strings(3850);
    case 10: return QStringLiteral("cfm");
    case 11: return QStringLiteral("cfm/ft²");
    default: return QStringLiteral("<Class:AirFlow Unknown sort:") + QString::number(index) + QStringLiteral(">");
    }
}

namespace {

// For divisors that depend on area, volume or reference and may therefore be zero; divisions by
// fixed factors use the plain operator.
double over(double a, double b) { return SafeDiv(a, b).toDouble(); }

float single(double x, const char* what)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is refused
    // together with infinity and values beyond the Single range.
    if (!(std::fabs(x) <= FLT_MAX))
        throw OverflowError(QString::fromLatin1(what));
    return static_cast<float>(x);
}

}  // namespace

double AirFlowToUnitExact(double q, int sort, double area, double volume, double reference)
{
    const double A = area;
    switch (sort) {
    // Litres per second to m³ per minute: 60 / 1000 = 0.06. The 3.6 for hours comes from 3600 /
    // 1000.
    case 1: return q * 0.06;
    case 2: return q * 3.6;
    case 3: return q * A;
    case 4: return q * A * 60.0;
    case 5: return q * A / 1000.0;
    case 6: return q * A * 0.06;
    case 7: return q * A * 3.6;
    // Air changes per hour: 0.35 l/s per m² over 100 m² is 126 m³/h, which in a volume of 250 m³
    // gives 0.504.
    case 8: return over(q * A * 3.6, volume);
    case 9: return over(q, reference) * 100.0;
    case 10: return q * A * CfmPerLitrePerSecond;
    // A flow per m² becomes one per square foot by dividing by the feet per metre twice.
    case 11: return q * CfmPerLitrePerSecond / FeetPerMetre / FeetPerMetre;
    default: return q;
    }
}

// The inverse of AirFlowToUnitExact, case by case; a factor changed in one must be changed in the
// other, or a value converted there and back no longer returns. The first two arguments are value
// and sort here, but AirFlowFromUnit takes sort first, and a swapped pair still compiles.
double AirFlowFromUnitExact(double v, int sort, double area, double volume, double reference)
{
    const double A = area;
    switch (sort) {
    case 1: return v / 0.06;
    case 2: return v / 3.6;
    case 3: return over(v, A);
    case 4: return over(v, 60.0 * A);
    case 5: return over(v, A / 1000.0);
    case 6: return over(v, 0.06 * A);
    case 7: return over(v, 3.6 * A);
    case 8: return over(v * volume, 3.6 * A);
    case 9: return reference * v / 100.0;
    case 10: return over(v, CfmPerLitrePerSecond * A);
    case 11: return v / CfmPerLitrePerSecond * FeetPerMetre * FeetPerMetre;
    default: return v;
    }
}

float AirFlowToUnit(double q, std::int16_t sort, double area, double volume, double reference)
{
    return single(AirFlowToUnitExact(q, sort, area, volume, reference), "air flow");
}

float AirFlowFromUnit(std::int16_t sort, double value, double area, double volume, double reference)
{
    return single(AirFlowFromUnitExact(value, sort, area, volume, reference), "air flow");
}

float AirFlowTextFromUnit(const QString& text, std::int16_t sort, double area, double volume, double reference)
{
    // The number is held as a Single before it is converted, as the entry boxes hold it.
    const double v = single(NumValueSimple(text), "air flow");
    return single(AirFlowFromUnitExact(v, sort, area, volume, reference), "air flow");
}

float AirFlowUnitToUnit(std::int16_t fromSort, std::int16_t toSort, double value, double area, double volume,
                        double reference)
{
    // Goes through the base unit with the same area, volume and reference on both sides: 50 l/s
    // over 100 m² becomes 0.5 and then 0.5 * 100 * 3.6 = 180 m³/h. The middle value is already
    // rounded to a Single and must fit its range.
    return AirFlowToUnit(AirFlowFromUnit(fromSort, value, area, volume, reference), toSort, area, volume, reference);
}

QString AirFlowToUnitText(std::int16_t sort, double q, double area, double volume, double reference,
                          const QLocale& locale)
{
    return PlainText(DynamicValue(AirFlowToUnit(q, sort, area, volume, reference)), locale);
}

AirFlowReferences AirFlowReferences::resolved(float projectArea, float projectVolume) const
{
    // Works on a copy, so the stored references keep their missing marks and follow the project's
    // area and volume at the next call.
    AirFlowReferences r = *this;
    if (r.area == MissingAirFlowReference)
        r.area = projectArea;
    if (r.volume == MissingAirFlowReference)
        r.volume = projectVolume;
    if (r.reference == MissingAirFlowReference)
        r.reference = 1.0f;
    return r;
}

float AirFlowFromUnitOpt(std::int16_t sort, double value, const AirFlowReferences& refs, float projectArea,
                         float projectVolume)
{
    // A missing floor area gives 0, as every other conversion does: no flow can be known per m² of nothing.
    const AirFlowReferences r = refs.resolved(projectArea, projectVolume);
    return AirFlowFromUnit(sort, value, r.area, r.volume, r.reference);
}

QString AirFlowToUnitTextOpt(std::int16_t sort, double q, const AirFlowReferences& refs, float projectArea,
                             float projectVolume, const QLocale& locale)
{
    // Sort 0 and unknown sorts need no references, so the flow is written as it came.
    if (sort < 1 || sort > 11)
        return PlainText(DynamicValue(q), locale);
    const AirFlowReferences r = refs.resolved(projectArea, projectVolume);
    // Formats the 64-bit result directly, unlike AirFlowToUnitText, which first narrows it to a
    // Single and raises OverflowError when it does not fit.
    return PlainText(DynamicValue(AirFlowToUnitExact(q, sort, r.area, r.volume, r.reference)), locale);
}

QString SignificantStr(float value, int digits, const QLocale& locale)
{
    const DynamicValue rounded = RoundSignificant(value, digits);
    // The rounded value is narrowed back to a Single so that the text is made from the same type
    // as the input, not from a 64-bit value.
    return PlainText(DynamicValue(static_cast<float>(rounded.toDouble())), locale);
}

QString SignificantStr(float value, int digits, const QString& decimalSign)
{
    // Formatting under the C locale guarantees a point to replace, whatever the system setting is.
    // An empty sign keeps the point.
    QString text = SignificantStr(value, digits, QLocale::c());
    return text.replace(QLatin1Char('.'), decimalSign.isEmpty() ? QStringLiteral(".") : decimalSign);
}

QString ResultUnits::PowerSortText(std::optional<std::int32_t> index) const
{
    // The kr7:: prefix is needed in all these members: the member's name hides the free function,
    // so an unqualified call would find the member itself.
    return kr7::PowerSortText(power(index));
}

QString ResultUnits::EnergySortText(std::optional<std::int32_t> index) const
{
    return kr7::EnergySortText(energy(index), source_.yearWord());
}

QString ResultUnits::PerPowerSortText(const QString& text, std::optional<std::int32_t> index) const
{
    return kr7::PerPowerSortText(text, power(index));
}

QString ResultUnits::PerEnergySortText(const QString& text, std::optional<std::int32_t> index) const
{
    return kr7::PerEnergySortText(text, energy(index));
}

QString ResultUnits::PowerSortAreaText(const QString& text, std::optional<std::int32_t> index) const
{
    return kr7::PowerSortAreaText(text, power(index));
}

QString ResultUnits::EnergySortAreaText(const QString& text, std::optional<std::int32_t> index) const
{
    return kr7::EnergySortAreaText(text, energy(index));
}

float ResultUnits::PowerSortValue(double value, std::optional<std::int32_t> index) const
{
    // The floor area is asked of the source at each call, so a changed area shows in the next
    // value without any update here.
    return kr7::PowerSortValue(value, power(index), source_.totalArea());
}

float ResultUnits::EnergySortValue(double value, std::optional<std::int32_t> index) const
{
    return kr7::EnergySortValue(value, energy(index), source_.totalArea());
}

}  // namespace kr7
