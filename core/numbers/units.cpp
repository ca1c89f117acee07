#include "core/numbers/units.h"

#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"

#include <cfloat>
#include <cmath>

namespace kr7 {

namespace {

const QString unknown = QStringLiteral("???");

struct UnitRow {
    const char16_t* label;
    const char16_t* perUnit;
    bool perArea;
    double divisor;
};

const UnitRow powerUnits[] = {
    {u"W/m²", u"/W", true, 1.0},         {u"kW/m²", u"/kW", true, 1e3}, {u"W", u"/W", false, 1.0},
    {u"kW", u"/kW", false, 1e3},         {u"MW", u"/MW", false, 1e6},   {u"GW", u"/GW", false, 1e9},
};

const UnitRow energyUnits[] = {
    {u"Wh/m²,", u"/Wh", true, 1.0},  {u"kWh/m²,", u"/kWh", true, 1e3}, {u"MWh/m²,", u"/MWh", true, 1e6},
    {u"GWh/m²,", u"/GWh", true, 1e9}, {u"Wh/", u"/Wh", false, 1.0},     {u"kWh/", u"/kWh", false, 1e3},
    {u"MWh/", u"/MWh", false, 1e6},   {u"GWh/", u"/GWh", false, 1e9},
};

template <std::size_t N>
const UnitRow* row(const UnitRow (&table)[N], std::int32_t index)
{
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

float AirFlowTextFromUnit(const QString& text, std::int16_t sort, double area, double volume, double reference)
{
    auto single = [&](double x) {
        if (!(std::fabs(x) <= FLT_MAX))
            throw OverflowError(QStringLiteral("air flow ") + text);
        return static_cast<float>(x);
    };
    // The number is held as a Single before it is converted, as the entry boxes hold it.
    const double v = single(NumValueSimple(text));
    const double A = area;
    auto over = [](double a, double b) { return SafeDiv(a, b).toDouble(); };
    double q = v;
    switch (sort) {
    case 1: q = v / 0.06; break;
    case 2: q = v / 3.6; break;
    case 3: q = over(v, A); break;
    case 4: q = over(v, 60.0 * A); break;
    case 5: q = over(v, A / 1000.0); break;
    case 6: q = over(v, 0.06 * A); break;
    case 7: q = over(v, 3.6 * A); break;
    case 8: q = over(v * volume, 3.6 * A); break;
    case 9: q = reference * v / 100.0; break;
    case 10: q = over(v, 2.119 * A); break;
    case 11: q = v / 2.119 * 3.28 * 3.28; break;
    default: break;
    }
    return single(q);
}

float AirFlowToUnit(double v, std::int16_t sort, double area, double volume, double reference)
{
    const double A = area;
    auto over = [](double a, double b) { return SafeDiv(a, b).toDouble(); };
    double q = v;
    switch (sort) {
    case 1: q = 0.06 * v; break;
    case 2: q = 3.6 * v; break;
    case 3: q = A * v; break;
    case 4: q = 60.0 * A * v; break;
    case 5: q = A * v / 1000.0; break;
    case 6: q = 0.06 * A * v; break;
    case 7: q = 3.6 * A * v; break;
    case 8: q = over(3.6 * A * v, volume); break;
    case 9: q = 100.0 * over(v, reference); break;
    case 10: q = 2.119 * A * v; break;
    case 11: q = 2.119 * v / 3.28 / 3.28; break;
    default: break;
    }
    if (!(std::fabs(q) <= FLT_MAX))
        throw OverflowError(QStringLiteral("air flow"));
    return static_cast<float>(q);
}

QString ResultUnits::PowerSortText(std::optional<std::int32_t> index) const
{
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
    return kr7::PowerSortValue(value, power(index), source_.totalArea());
}

float ResultUnits::EnergySortValue(double value, std::optional<std::int32_t> index) const
{
    return kr7::EnergySortValue(value, energy(index), source_.totalArea());
}

}  // namespace kr7
