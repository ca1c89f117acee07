#include "model/heatproduction/unit_curves.h"

#include "model/heatproduction/production_unit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kr7 {

namespace {

struct CurveLimits {
    bool lowEnd, highEnd, lowerBound, upperBound;
    float lowX, lowValue, highX, highValue, lower, upper;
};

// The table's points in order of x (a stable order, so equal x keep the order they were typed in),
// read as straight lines between them and level beyond the outermost ones.
float tableAt(const Array<float, 1>& xs, const Array<float, 1>& ys, int count, float x, const CurveLimits& l)
{
    count = std::clamp(count, 0, xs.ubound());
    std::vector<std::pair<float, float>> points;
    points.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i)
        points.emplace_back(xs(i), ys(i));
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    float y = 0;
    if (!points.empty()) {
        if (x <= points.front().first)
            y = points.front().second;
        else if (x >= points.back().first)
            y = points.back().second;
        else
            for (std::size_t i = 1; i < points.size(); ++i) {
                const auto& [x1, y1] = points[i - 1];
                const auto& [x2, y2] = points[i];
                if (x <= x2) {
                    y = x2 > x1 ? y1 + (y2 - y1) * (x - x1) / (x2 - x1) : y2;
                    break;
                }
            }
    }
    if (l.lowEnd && x < l.lowX)
        y = l.lowValue;
    if (l.highEnd && x > l.highX)
        y = l.highValue;
    if (l.lowerBound && y < l.lower)
        y = l.lower;
    if (l.upperBound && y > l.upper)
        y = l.upper;
    return y;
}

}  // namespace

std::optional<float> PowerCurveAt(const PrimärEnergiUnits& u, float x)
{
    if (u.PowerType == 0)
        return std::nullopt;
    if (u.PowerType == 1)
        return u.SPower;
    const CurveLimits l{u.MinPowerTempCH == 1, u.MaxPowerTempCH == 1, u.MinPowerCH == 1, u.MaxPowerCH == 1,
                        u.MinTempP,          u.MinTempPP,          u.MaxTempP,      u.MaxTempPP,
                        u.MinPower,          u.MaxPower};
    return tableAt(u.TempP, u.POwer, u.NrOfSetPointP, x, l);
}

float EffiCurveAt(const PrimärEnergiUnits& u, float x)
{
    if (u.EffiType == 0)
        return u.SEffi;
    const CurveLimits l{u.MinEffiTempCH == 1, u.MaxEffiTempCH == 1, u.MinEffiCH == 1, u.MaxEffiCH == 1,
                        u.MinTempE,          u.MinTempEE,          u.MaxTempE,     u.MaxTempEE,
                        u.MinEffi,           u.MaxEffi};
    return tableAt(u.TempE, u.Effi, u.NrOfSetPointE, x, l);
}

}  // namespace kr7
