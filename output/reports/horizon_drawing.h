// The drawing of a horizon: the sky diagram (the sky-view map over direction and elevation, the horizon
// bar, ticks and grid, and the sun paths of nine declinations) and the small factor boxes (winter,
// whole-year and summer factor as one curve), painted with QPainter into any target: a window or a
// printed page.
#pragma once

#include <QFont>

#include "model/shading/shading_factor.h"

#include <QRectF>

#include <cstdint>
#include <optional>

class QPainter;

namespace kr7 {

// Colour number (red + 256 green + 65536 blue) of a sky-view value: white 1, yellow above, black 0,
// red below, grey between.
std::uint32_t GColor(double InputValue);
std::int32_t SetColor(double RED, double BLUE, double GREEN);
// A nine-band colour scale over eight ascending levels.
std::uint32_t GetColor(double a, const float (&levels)[8]);

// The first sky-view cell (column 0..359, row 0..89) that the fine map cannot show: a value outside
// -0.01..1.
struct SkyCell {
    int column;
    int row;
    float value;
};
std::optional<SkyCell> BadSkyViewCell(const ShadingFactor& h);

// Draws the sky diagram into target (fine map when coarse is false). Cells within -0.01..1 are drawn
// clamped to 0..1; the horizon's own table is not changed.
void DrawSkyDiagram(QPainter& painter, const QRectF& target, const ShadingFactor& h, bool coarse, bool drawMap);
// The font of the figures drawn into a printed page's pictures of `pixelsPerCm`: `base` at 8 points on
// paper, the smallest print of the program's pages, so that the figures read as the page's texts do.
QFont PrintedPictureFont(const QFont& base, double pixelsPerCm);
// Draws one factor box: grid and the curve winter - year - summer.
void DrawFactorBox(QPainter& painter, const QRectF& target, float winter, float year, float summer);

}  // namespace kr7
