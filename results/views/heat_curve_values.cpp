/*
 * Turns a production unit's result into a height on the picture and works out the value axis that
 * fits it. GetV converts a single figure, the curve functions combine the figures the units' g
 * yield, and the largest value picks the scale from which the labels are made. No state is kept
 * between calls, and unit numbers count from 1 in the vector's order.
 */
#include "results/views/heat_curve_values.h"

#include "core/numbers/number_format.h"
#include "model/heatproduction/floor_units.h"

#include <algorithm>

namespace kr7 {

float GetV(float value, const HeatCurveConversion& c)
{
    if (!c.periodChosen)
        return 0;
    // The units' powers are W per m² of floor; the building's figures take the floor area.
    const double v = value;
    const double kW = floor_units::buildingKW(v, c.Kr_Totalyta > 0 ? c.Kr_Totalyta : 0.0);
    switch (c.unit) {
    case CurveWPerM2: return value;
    case CurveKwPerM2: return float(v / 1000.0);
    case CurveW: return float(kW * 1000.0);
    case CurveKw: return float(kW);
    case CurveMw: return float(kW / 1000.0);
    case CurveGw: return float(kW / 1000000.0);
    // The tiny addend keeps the division defined while MaxSumPower is 0. With 10 W/m² of a largest
    // 20 and a design temperature of 50 the result is 20 + 0.5 * 30 = 35 °C.
    case CurveTemperature: return float(20.0 + v / (double(c.MaxSumPower) + 0.0000001) * (double(c.DimSupplyTemp) - 20.0));
    case CurveRatio: return value;
    default: return 0;
    }
}

HeatCurveScale HeatCurveScaleOf(float largest)
{
    struct Row {
        float limit, top, step;
        const char* format;
    };
    // Rows must stay in rising order, since the first limit above the value wins. Limits lie about
    // 1 % over their tops: 100.5 keeps the axis at 100, while 101 is not below its limit and moves
    // on to 200.
    static const Row rows[] = {
        {0.0101f, 0.01f, 0.001f, "0.000"}, {0.101f, 0.1f, 0.01f, "0.00"}, {0.202f, 0.2f, 0.1f, "0.0"},
        {0.505f, 0.5f, 0.1f, "0.0"},       {1.01f, 1, 0.1f, "0.0"},       {2.02f, 2, 1, "0"},
        {5.05f, 5, 1, "0"},                {10.1f, 10, 1, "0"},           {20.2f, 20, 10, "0"},
        {50.5f, 50, 10, "0"},              {101, 100, 10, "0"},           {202, 200, 100, "0"},
        {505, 500, 100, "0"},              {1010, 1000, 100, "0"},        {2020, 2000, 1000, "0"},
        {5050, 5000, 1000, "0"},           {10100, 10000, 1000, "0"},     {20200, 20000, 10000, "0 000"},
        {50500, 50000, 10000, "0 000"},    {101000, 100000, 10000, "0 000"}, {202000, 200000, 100000, "0 000"},
        {505000, 500000, 100000, "0 000"},
    };
    for (const Row& r : rows)
        if (largest < r.limit)
            return {r.top, r.step, QString::fromLatin1(r.format)};
    return {1000000, 1000000, QStringLiteral("0 000")};
}

std::vector<HeatCurveAxisLabel> HeatCurveValueLabels(const HeatCurveScale& scale, const QString& unit,
                                                     const QLocale& locale)
{
    // A step of 0 must not enter the loop, which would then never reach its end.
    std::vector<HeatCurveAxisLabel> labels;
    // Counted in whole steps, so that a float sum of steps neither skips nor adds a label near the top.
    for (int i = 1; scale.step > 0 && float(i) * scale.step <= scale.top - 0.5f * scale.step; ++i) {
        const float y = float(i) * scale.step;
        labels.push_back({y, Format(y, scale.format, locale)});
    }
    labels.push_back({scale.top, Format(scale.top, scale.format, locale) + QLatin1Char(' ') + unit});
    return labels;
}

bool StackedCurves(int kind, int unit)
{
    // Temperatures of a heating curve are no amounts: two units' supply temperatures do not add up.
    return kind != 1 && kind != 4 && unit != CurveTemperature;
}

namespace {

// Solar-cell units count as 0, so a stack passes through them unchanged. j must lie between 1 and
// the number of units.
float own(const std::vector<HeatCurveUnitValues>& units, int j, int t)
{
    const HeatCurveUnitValues& u = units[std::size_t(j - 1)];
    return u.solar ? 0.0f : u.g(t);
}

}  // namespace

float CurveValue(const std::vector<HeatCurveUnitValues>& units, int kind, int unit, int I, int t)
{
    if (kind == 4)
        return own(units, I, t);
    float below = 0;
    if (StackedCurves(kind, unit))
        for (int j = 1; j < I; ++j)
            below += own(units, j, t);
    return below + own(units, I, t);
}

float BarFoot(const std::vector<HeatCurveUnitValues>& units, int kind, int unit, int I, int t)
{
    if (I <= 1)
        return 0;
    float foot = 0;
    if (StackedCurves(kind, unit))
        for (int j = 1; j <= I - 2; ++j)
            foot += own(units, j, t);
    // This is the top of the unit before: with units of 1, 2 and 4 the third bar starts at 1 + 2 =
    // 3 when stacked, and at 2 when not.
    return foot + own(units, I - 1, t);
}

float LargestCurveValue(const std::vector<HeatCurveUnitValues>& units, int kind, int unit, int first, int last,
                        bool withSolarCells)
{
    float top = 0;
    const bool stacked = kind != 4 && unit != CurveTemperature;
    for (int t = first; t <= last; ++t)
        for (const bool solarPass : {false, true}) {
            if (solarPass && !withSolarCells)
                continue;
            // Solar-cell units are summed apart from the others: with 1 and 4 beside a solar 9 the
            // top is 5, or 9 when they are shown.
            float sum = 0;
            for (const HeatCurveUnitValues& u : units) {
                if (u.solar != solarPass)
                    continue;
                if (stacked)
                    sum += u.g(t);
                else
                    top = std::max(top, u.g(t));
            }
            if (stacked)
                top = std::max(top, sum);
        }
    return top;
}

}  // namespace kr7
