/*
 * Computes how the plot fills its room and which part shows, and shifts bodies when the plot
 * shrinks. FillModeLayout must succeed first, since FillModeRange reads its direction and Max, and
 * MiniMap takes its HBK.
 */
#include "model/geometry/plot_fit.h"

#include "model/geometry/cube_class.h"

#include <algorithm>
#include <cmath>

namespace kr7::geometry {

bool FillModeLayout(double roomWidth, double roomHeight, float lotWidth, float lotLength, FillLayout& out)
{
    // The negated comparisons also turn away NaN; out is then left untouched.
    if (!(roomWidth > 0) || !(roomHeight > 0) || !(lotWidth > 0) || !(lotLength > 0))
        return false;
    const double r = roomHeight / roomWidth;
    out.HBK = lotLength / lotWidth;
    // k compares the plot's shape with the room's: 100 by 62 in 10000 by 7000 gives 0.62 / 0.7 =
    // 0.886, so 11.4 m of the width do not fit.
    const double k = out.HBK / r;
    if (k > 1) {
        out.ScrollDirectionX = 0;
        out.ScrollValue = static_cast<float>((1 - 1 / k) * lotLength);
    } else {
        out.ScrollDirectionX = 1;
        out.ScrollValue = static_cast<float>((1 - k) * lotWidth);
    }
    out.Max = static_cast<int>(std::lrint(out.ScrollValue));
    return true;
}

PlotRange FillModeRange(const FillLayout& layout, float lotWidth, float lotLength, int value)
{
    const double W = lotWidth, L = lotLength, V = value, M = layout.Max;
    PlotRange r{};
    if (layout.ScrollDirectionX == 0) {
        // Y2 is the far visible edge; at value = Max it equals L. The margin is 2 % of Y2, so it
        // grows while scrolling.
        const double Y2 = L - M + V;
        r = {-0.02 * W, 1.02 * W, V - 0.02 * Y2, 1.02 * Y2, 0, W, V, Y2};
    } else {
        const double X2 = W - M + V;
        r = {V - 0.02 * X2, 1.02 * X2, -0.02 * L, 1.02 * L, V, X2, 0, L};
    }
    return r;
}

MiniMapSize MiniMap(double h, float HBK)
{
    if (HBK > 1)
        return {h / HBK, h};
    return {h, h * HBK};
}

bool MoveInsidePlot(CubeClass& body, float lotWidth, float lotLength)
{
    // The body's largest x and y: those of its corners where it stands now.
    float cx[4], cy[4];
    // Taking the corners at the current Angle makes a turned body count by its real reach.
    body.CalcCorners(cx, cy, body.Xo, body.Yo, body.XL, body.YL, body.Angle, 0, 0);
    const float maxX = *std::max_element(cx, cx + 4);
    const float maxY = *std::max_element(cy, cy + 4);
    bool moved = false;
    if (maxX > lotWidth) {
        body.Xo = lotWidth - body.XL;
        moved = true;
    }
    if (maxY > lotLength) {
        body.Yo = lotLength - body.YL;
        moved = true;
    }
    return moved;
}

}  // namespace kr7::geometry
