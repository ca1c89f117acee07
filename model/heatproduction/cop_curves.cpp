#include "model/heatproduction/cop_curves.h"

#include <cmath>

#include "core/numbers/num_value.h"

namespace kr7 {

int LastUsedColumn(const CopCurveTable& t)
{
    int last = 2;
    while (last < 6 && t.brineUse[std::size_t(last - 2)])
        ++last;
    return last;
}

int LastUsedRow(const CopCurveTable& t)
{
    int last = 2;
    while (last < 8 && t.supplyUse[std::size_t(last - 2)])
        ++last;
    return last;
}

namespace {

// A box's number as the chart takes it: the leading number, and 0 for a number too large for a Single,
// which the box refuses when it is left.
float chartNumber(const QString& text)
{
    const float v = static_cast<float>(NumValueOrZero(text));
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

std::vector<CopCurve> CopCurves(const CopCurveTable& t)
{
    const int columns = LastUsedColumn(t), rows = LastUsedRow(t);
    const float cop = chartNumber(t.cop);
    std::vector<CopCurve> curves;
    for (int r = 0; r <= rows; ++r) {
        CopCurve c;
        c.supply = chartNumber(t.supply[std::size_t(r)]);
        for (int col = 0; col <= columns; ++col) {
            c.brine.push_back(chartNumber(t.brine[std::size_t(col)]));
            c.cop.push_back(chartNumber(t.factor[std::size_t(7 * r + col)]) * cop);
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

}  // namespace kr7
