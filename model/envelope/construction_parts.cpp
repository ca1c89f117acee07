/*
 * Works out roof heaviness, storey area, air leakage and layered-wall figures, and lays out a wall
 * section as coloured rectangles that can be hit-tested. The functions share no state, so the
 * caller carries results onward: L0 and k from SolveLeakage feed LeakageAtOutdoor, and the strips
 * from WallStrips go to WallStripAt. Leakage measurements without a solution give a default result
 * instead of an exception.
 */
#include "model/envelope/construction_parts.h"

#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7::envelope {

int RoofHeavinessOption(float factor)
{
    const float lightLimit = (RoofHeavinessPreset[0] + RoofHeavinessPreset[1]) / 2;
    const float heavyLimit = (RoofHeavinessPreset[1] + RoofHeavinessPreset[2]) / 2;
    // The first limit is the larger, so at most one test below holds and their order does not
    // matter. NaN passes neither and stays medium.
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
        // Without a temperature difference the growth term vanishes: this air change is L0 itself,
        // and the other measurement alone gives k.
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
        // Scaling the air change at the larger difference by the ratio of the roots and
        // subtracting it cancels the growth term. Dividing by the larger root keeps f below 1, so
        // 1 - f is not 0. For 0.34 at 12 K and 0.38 at 32 K, f is 0.612, L0 is (0.34 - 0.38 x
        // 0.612) / 0.388 = 0.277 and k is 6.59.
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
    // Measurements that give more than a Single holds have no solution to hand over.
    if (!std::isfinite(s.L0) || !std::isfinite(s.k) || !std::isfinite(s.L20)) {
        LeakageSolution none;
        none.tooLarge = true;
        return none;
    }
    return s;
}

double LeakageAtOutdoor(double L0, double k, double outdoor)
{
    // The inner absolute value makes 32 and 8 degrees outdoors equal; the outer one keeps the
    // result from going negative under a strongly negative k.
    return std::fabs(L0 * (1 + k * std::sqrt(std::fabs(outdoor - 20)) / 100));
}

double LayersUValue(std::span<const WallLayer> layers)
{
    double ua = 0, area = 0;
    for (const WallLayer& l : layers) {
        ua += l.uValue * l.area;
        area += l.area;
    }
    // The tiny addend turns 0 / 0 into 0 for an empty list or layers without area.
    return ua / (1e-16 + area);
}

QString LayersUValueText(std::span<const WallLayer> layers, const QLocale& locale)
{
    return Format(LayersUValue(layers), QStringLiteral("0.00"), locale);
}

std::int32_t GB(int row)
{
    auto rgb = [](int r, int g, int b) { return std::int32_t(b * 65536 + g * 256 + r); };
    switch (row) {
    case 2: return rgb(0, 0, 255);
    case 3: return rgb(255, 0, 0);
    case 4: return rgb(0, 255, 0);
    case 6: return rgb(255, 255, 0);
    case 7: return rgb(255, 0, 255);
    case 8: return rgb(128, 64, 64);
    case 9: return rgb(192, 192, 192);
    default: return 0;
    }
}

std::vector<std::vector<MSkikt>> WallStrips(int n)
{
    n = std::clamp(n, 0, 100);
    std::vector<std::vector<MSkikt>> strips(n);
    for (int i = 1; i <= n; ++i) {
        const int rows = i == 2 ? 3 : 1;
        for (int j = 1; j <= rows; ++j) {
            MSkikt r;
            // A strip's right edge and the next one's left edge come from the same expression, so
            // no gap opens between them for WallStripAt.
            r.Xmin = float(100.0 * (i - 1) / n);
            r.Xmax = float(100.0 * i / n);
            r.Ymin = float(100.0 * (j - 1) / rows);
            r.Ymax = float(100.0 * j / rows);
            r.Style = std::int16_t(i % 7 + 1);
            r.color = GB(j);
            strips[i - 1].push_back(r);
        }
    }
    return strips;
}

std::optional<std::pair<int, int>> WallStripAt(const std::vector<std::vector<MSkikt>>& strips, double x, double y)
{
    for (std::size_t i = 0; i < strips.size(); ++i)
        for (std::size_t j = 0; j < strips[i].size(); ++j) {
            const MSkikt& r = strips[i][j];
            if (r.Xmin <= x && x <= r.Xmax && r.Ymin <= y && y <= r.Ymax)
                return std::pair{int(i + 1), int(j + 1)};
        }
    return std::nullopt;
}

}  // namespace kr7::envelope
