// Where a point of a result diagram lands. The diagram routines speak in graph units: x from 0 to 100
// across the plotting area (labels may lie outside), y in the diagram's quantity. The screen pictures
// are scaled (0, -200)-(800, 1000) with the plotting area at x 100..700; paper is in centimetres of the
// page. The kind of diagram chooses the y conversion, and on paper the placement chooses the column.
#pragma once

#include <QPointF>

#include <cstdint>

namespace kr7 {

// The drawing state a diagram is drawn under. The caller owns it and hands it to every primitive, so
// two diagrams can be drawn at once.
struct GraphState {
    // -3 natural-draught indoor temperatures, -2 indoor temperatures, -1 temperatures, 0 climate-control
    // system, 1..3 power, 4 flow.
    std::int16_t DiagramKind = -1;
    // The results-window picture drawn on (1 or 2), also the number of the diagram; 0 before the first.
    std::int16_t VarakIndex = 0;
    // Placement on paper: 1 full width, 2 left half, 3 right half; any other value puts every point on
    // the origin of the plotting area.
    float GraphPagePos = 0.0f;
    // The y value of the power diagrams (kinds 1..3) at the bottom of their plotting area.
    std::int16_t Pv_PowerScale = 0;
};

// Screen picture coordinates of a graph point. Kinds below 1 put 0 at 500 and rise 15 units a degree
// (the indoor temperatures, kind -2, put 23 there at twice the scale); kind 4 passes y unchanged into
// the picture's upward frame; kinds 1..3 put 0 at 230 and Pv_PowerScale at 900. A power scale of 0
// gives a non-finite y, which the primitives refuse to draw.
QPointF GraphScreenPoint(const GraphState& state, double x, double y);

// Page coordinates in centimetres of a graph point on paper (before the printer's stretch and
// clamping). A full-width temperature diagram spans x 5..15 cm with 0 at 18.5 cm, 0.2 cm a degree.
QPointF GraphPaperPoint(const GraphState& state, double x, double y);

// The colour a line or box takes on paper: white would vanish there, so it is drawn black.
std::uint32_t PaperColor(std::uint32_t color);

}  // namespace kr7
