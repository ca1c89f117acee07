#include "model/envelope/construction_parts.h"

#include <cmath>

namespace kr7::envelope {

int RoofHeavinessOption(float factor)
{
    const float lightLimit = (RoofHeavinessPreset[0] + RoofHeavinessPreset[1]) / 2;
    const float heavyLimit = (RoofHeavinessPreset[1] + RoofHeavinessPreset[2]) / 2;
    int option = 1;
    if (factor > lightLimit)
        option = 0;
    if (factor < heavyLimit)
        option = 2;
    return option;
}

double StoreysTotalArea(double areaPerStorey, double storeysAbove, double storeysBelow)
{
    return (storeysAbove + storeysBelow) * areaPerStorey;
}

namespace {

float heldValue(double v) { return static_cast<float>(std::round(v * 1000) / 1000); }

}  // namespace

LeakageSolution SolveLeakage(const LeakageMeasurement& first, const LeakageMeasurement& second)
{
    const double q1 = first.airChange, q2 = second.airChange;
    const double d1 = std::fabs(first.outdoor - first.indoor);
    const double d2 = std::fabs(second.outdoor - second.indoor);
    const double s1 = std::sqrt(d1), s2 = std::sqrt(d2);
    constexpr double eps = 0.0001;
    double L0 = 0, k = 0;
    bool solved = true;
    if (d1 < eps && d2 < eps) {
        L0 = (q1 + q2) / 2;
        k = 0;
    } else if (d1 < eps) {
        L0 = q1;
        solved = q1 != 0;
        k = solved ? 100 * (q2 / q1 - 1) / s2 : 0;
    } else if (d2 < eps) {
        L0 = q2;
        solved = q2 != 0;
        k = solved ? 100 * (q1 / q2 - 1) / s1 : 0;
    } else if (std::fabs(d1 - d2) < eps) {
        // Two measurements at one temperature difference say nothing about the growth with it.
        solved = false;
    } else {
        const bool firstLarger = s1 > s2;
        const double f = firstLarger ? s2 / s1 : s1 / s2;
        L0 = firstLarger ? (q2 - q1 * f) / (1 - f) : (q1 - q2 * f) / (1 - f);
        solved = L0 != 0;
        if (solved)
            k = firstLarger ? 100 * (q1 / L0 - 1) / s1 : 100 * (q2 / L0 - 1) / s2;
    }
    const double L20 = L0 * (1 + k * std::sqrt(20.0) / 100);
    if (!solved || !std::isfinite(L0) || !std::isfinite(k) || !std::isfinite(L20))
        return {};
    LeakageSolution s;
    s.solved = true;
    s.realistic = L0 > 0 && k > 0;
    s.L0 = heldValue(L0);
    s.k = heldValue(k);
    s.L20 = heldValue(L20);
    return s;
}

double LeakageAtOutdoor(double L0, double k, double outdoor)
{
    return std::fabs(L0 * (1 + k * std::sqrt(std::fabs(outdoor - 20)) / 100));
}

double LayersUValue(std::span<const WallLayer> layers)
{
    double ua = 0, area = 0;
    for (const WallLayer& l : layers) {
        ua += l.uValue * l.area;
        area += l.area;
    }
    return ua / (1e-16 + area);
}

QString LayersUValueText(std::span<const WallLayer> layers)
{
    return QString::number(LayersUValue(layers), 'f', 2);
}

}  // namespace kr7::envelope
