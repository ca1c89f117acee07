// What the geometry editor draws on its plot besides the bodies, in plan metres: the grid with its
// thick lines and border, and the north arrow.
#pragma once

#include <vector>

namespace kr7::geometry {

struct PlotLine {
    float x1, y1, x2, y2;
    bool thick;
};

// The grid over x1..x2, y1..y2: lines every gridDraw metres (rounded to whole metres, halves to even),
// every thick-th line thick counted from the first (none thick when thick < 0), and thick border lines
// at the left and the bottom edge when thick >= 0. A spacing that rounds to 0 draws no grid lines.
std::vector<PlotLine> GridLines(float x1, float x2, float y1, float y2, float gridDraw, int thick);
// The seven lines of a north arrow of size s with its base centre at (x, y).
std::vector<PlotLine> NorthArrow(float x, float y, float s);

}  // namespace kr7::geometry
