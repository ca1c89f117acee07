// How the geometry editor fits its plot into the room the window gives it: filling the room with one
// extent of the plot and scrolling along the other (with a mini-map of the plot), and keeping the
// building bodies on the plot when its size changes.
#pragma once

namespace kr7::geometry {

class CubeClass;

// Fill mode for a room of roomWidth by roomHeight (any unit) and a plot lotWidth by lotLength metres.
struct FillLayout {
    int ScrollDirectionX = 0;  // 0: the view scrolls along y; 1: along x
    float ScrollValue = 0;     // metres of the plot along the scroll direction that do not fit
    int Max = 0;               // the scroll bar's maximum: ScrollValue rounded (halves to even)
    float HBK = 1;             // lotLength / lotWidth
};
// Nothing usable (false) when the room or the plot has no size.
bool FillModeLayout(double roomWidth, double roomHeight, float lotWidth, float lotLength, FillLayout& out);

// The part of the plot the fill mode shows with the scroll bar at `value`, in plot metres; the axis that
// does not scroll keeps a margin of 2 % of its extent on both sides, as the plain view does.
struct PlotRange {
    double left, right, bottom, top;
    // The visible part of the plot itself (without the margins), for the mini-map's box.
    double visibleX1, visibleX2, visibleY1, visibleY2;
};
PlotRange FillModeRange(const FillLayout& layout, float lotWidth, float lotLength, int value);

// The mini-map's size for buttons of height h: as tall as a button when the plot is longer than wide,
// as wide otherwise.
struct MiniMapSize {
    double width, height;
};
MiniMapSize MiniMap(double h, float HBK);

// A body reaching beyond the east or the north edge of the plot 0..lotWidth, 0..lotLength (its largest
// corner x or y strictly greater) gets Xo = lotWidth - XL, or Yo = lotLength - YL; a body that only
// touches an edge, or lies below the west or south edge, stays. True when it was moved.
bool MoveInsidePlot(CubeClass& body, float lotWidth, float lotLength);

}  // namespace kr7::geometry
