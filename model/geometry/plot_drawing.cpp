/*
 * Builds the lists of lines for the plot as plain data, keeping no state between calls. In the
 * grid, the left border and vertical lines come before the bottom border and horizontal lines.
 */
#include "model/geometry/plot_drawing.h"

#include <cmath>

namespace kr7::geometry {

namespace {
long roundHalfEven(double v) { return std::lrint(v); }
}  // namespace

std::vector<PlotLine> GridLines(float x1, float x2, float y1, float y2, float gridDraw, int thick)
{
    std::vector<PlotLine> out;
    if (gridDraw <= 0)
        return out;
    if (thick >= 0)
        out.push_back({x1, y1, x1, y2, true});
    const long g = roundHalfEven(gridDraw);
    // A gridDraw of 0.5 passes the check above yet rounds to 0, and a step of 0 would never end
    // the loop.
    if (g > 0) {
        // n is reloaded before the decrement, so with thick = 5 the first thick grid line is the
        // sixth, then the eleventh.
        int n = thick;
        for (long x = roundHalfEven(x1); x <= roundHalfEven(x2); x += g) {
            out.push_back({float(x), y1, float(x), y2, thick >= 0 && n == 0});
            if (thick >= 0 && n == 0)
                n = thick;
            --n;
        }
    }
    if (thick >= 0)
        out.push_back({x1, y1, x2, y1, true});
    if (g > 0) {
        int n = thick;
        for (long y = roundHalfEven(y1); y <= roundHalfEven(y2); y += g) {
            out.push_back({x1, float(y), x2, float(y), thick >= 0 && n == 0});
            if (thick >= 0 && n == 0)
                n = thick;
            --n;
        }
    }
    return out;
}

// With s = 10 the tip lies at y + 4 and the shaft ends at y - 5.
std::vector<PlotLine> NorthArrow(float x, float y, float s)
{
    return {{x - s / 10, y, x, y + s / 2.5f, false},
            {x + s / 10, y, x, y + s / 2.5f, false},
            {x - s / 10, y, x - s / 20, y, false},
            {x + s / 10, y, x + s / 20, y, false},
            {x - s / 20, y, x - s / 20, y - s / 2, false},
            {x + s / 20, y, x + s / 20, y - s / 2, false},
            {x + s / 20, y - s / 2, x - s / 20, y - s / 2, false}};
}

}  // namespace kr7::geometry
