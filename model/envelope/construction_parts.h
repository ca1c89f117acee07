// The arithmetic of the construction windows of the single parts: the roof's heaviness option, the
// total floor area from the storeys, the air-leakage model from two measurements and the U-value of a
// wall from its layers.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace kr7::envelope {

// The preset roof heaviness factors (a smaller factor is a heavier roof), indexed by the option:
// 0 light, 1 medium, 2 heavy.
inline constexpr float RoofHeavinessPreset[3] = {0.05f, 0.02f, 0.0075f};

// The option a roof heaviness factor shows: light above the midpoint of the light and medium presets,
// heavy below the midpoint of the medium and heavy presets, medium otherwise. The comparison runs in
// single precision, so a factor of exactly 0.035 or 0.01375 is medium.
int RoofHeavinessOption(float factor);

// The total floor area of storeys above and below ground of the same floor area each.
double StoreysTotalArea(double areaPerStorey, double storeysAbove, double storeysBelow);

// Two measurements of the air change (1/h) at an outdoor and an indoor temperature (°C) each.
struct LeakageMeasurement {
    double outdoor = 0;
    double indoor = 0;
    double airChange = 0;
};

// The air-leakage model n(dT) = L0 (1 + k sqrt(dT) / 100) solved for L0 and k from two measurements,
// and the air change at 20 K. The held values are rounded to three decimals; `realistic` tells whether
// the unrounded L0 and k both are above 0. `solved` is false when the measurements admit no solution
// (both taken at the same temperature difference but not both at none, or an air change or L0 of 0 to
// divide by); the values are then 0.
struct LeakageSolution {
    bool solved = false;
    // Not solved because a result lies beyond what a Single holds.
    bool tooLarge = false;
    bool realistic = false;
    float L0 = 0;
    float k = 0;
    float L20 = 0;
};
LeakageSolution SolveLeakage(const LeakageMeasurement& first, const LeakageMeasurement& second);

// The air change at outdoor temperature T with indoors at 20 °C, |L0 (1 + k sqrt|T - 20| / 100)|.
double LeakageAtOutdoor(double L0, double k, double outdoor);

// One layer of a wall: its area (m²) and U-value (W/(m²·°C)).
struct WallLayer {
    QString name;
    double area = 0;
    double uValue = 0;
};
// The area-weighted mean U-value of the layers; 0 without area.
double LayersUValue(std::span<const WallLayer> layers);
// The same as the window shows it, with two decimals in the locale's decimal sign ("0.35", "0,35").
QString LayersUValueText(std::span<const WallLayer> layers, const QLocale& locale);

// One rectangle of the drawn wall section: a row of a layer strip, in drawing units (x 0..100 from the
// left, y 0..100 from the top), with its fill pattern (1 transparent, 2 horizontal lines, 3 vertical
// lines, 4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross) and its colour (blue x 65536
// + green x 256 + red).
struct MSkikt {
    QString Name;
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    float Area = 0, Uvalue = 0, Thickness = 0;
    std::int16_t Style = 0;
    std::int32_t color = 0;
};

// The fill colour of row j (1 black, 2 blue, 3 red, 4 green, 6 yellow, 7 magenta, 8 brown, 9 light
// grey, any other black).
std::int32_t GB(int row);

// The strips of a section of n strips (at most 100): each strip one row, the second three rows. Strip
// i (1-based) has the pattern i + 1 up to strip 6 and i - 6 from strip 7; the patterns repeat in the
// same order after strip 13.
std::vector<std::vector<MSkikt>> WallStrips(int n);

// The strip and row (1-based) of the first rectangle that holds the point, an edge belonging to the
// earlier strip or row; nothing when none does.
std::optional<std::pair<int, int>> WallStripAt(const std::vector<std::vector<MSkikt>>& strips, double x, double y);

}  // namespace kr7::envelope
