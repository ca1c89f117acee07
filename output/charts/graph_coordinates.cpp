#include "output/charts/graph_coordinates.h"

namespace kr7 {

namespace {

// The indoor-temperature diagram's shift: 23 °C sits where the others have 0, at twice their scale.
struct Shift {
    double d;
    double m;
};

Shift shiftOf(std::int16_t kind)
{
    return kind == -2 ? Shift{-23.0, 2.0} : Shift{0.0, 1.0};
}

// Column scale and offset on paper by the placement.
struct Placement {
    double sx, xo, yo, sy;
};

Placement placementOf(float pos)
{
    if (pos == 1.0f)
        return {1.0, 0.0, 0.0, 1.0};
    if (pos == 2.0f)
        return {0.5, 0.0, 0.0, 1.0};
    if (pos == 3.0f)
        return {0.5, 8.0, 0.0, 1.0};
    return {0.0, 0.0, 0.0, 0.0};
}

}  // namespace

QPointF GraphScreenPoint(const GraphState& state, double x, double y)
{
    const double X = 100.0 + 6.0 * x;
    if (state.DiagramKind < 1) {
        const Shift s = shiftOf(state.DiagramKind);
        return {X, 500.0 - 15.0 * s.m * (y + s.d)};
    }
    if (state.DiagramKind == 4)
        return {X, y};
    return {X, 230.0 + 670.0 * y / double(state.Pv_PowerScale)};
}

QPointF GraphPaperPoint(const GraphState& state, double x, double y)
{
    const Placement p = placementOf(state.GraphPagePos);
    const double X = 5.0 + p.xo + 0.1 * p.sx * x;
    if (state.DiagramKind < 1) {
        const Shift s = shiftOf(state.DiagramKind);
        return {X, 18.5 + p.yo - 0.2 * p.sy * s.m * (y + s.d)};
    }
    // Kind 4 is never printed; it takes the power form.
    return {X, 13.5 + p.yo + 10.0 * p.sy * y / double(state.Pv_PowerScale)};
}

std::uint32_t PaperColor(std::uint32_t color)
{
    return color == 0xFFFFFFu ? 0u : color;
}

}  // namespace kr7
