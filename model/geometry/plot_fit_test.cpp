/*
 * Checks the fill layout, the visible range, the mini-map size and the shifting of bodies against
 * figures worked out by hand. Layout results are passed on to the range and mini-map functions, as
 * those depend on them, while the body cases set up a fresh CubeClass each time.
 */
#include "model/geometry/plot_fit.h"

#include "model/geometry/cube_class.h"

#include <gtest/gtest.h>

namespace kr7::geometry {
namespace {

// One plot is flatter than the room and one is taller, so both branches run. For 50 by 100, HBK is
// 2 and k is 2 / 0.7 = 2.857, which leaves (1 - 0.35) * 100 = 65 m to scroll along y.
TEST(PlotFit, FillModeScrollsAlongTheExtentThatDoesNotFit)
{
    struct Case {
        float width, length;
        int direction;
        float scrollValue;
        int max;
        double miniWidth, miniHeight;
    };
    // A room of 10000 by 7000.
    const Case cases[] = {{100, 62, 1, 11.4286f, 11, 375, 232.5}, {50, 100, 0, 65, 65, 187.5, 375}};
    for (const Case& c : cases) {
        FillLayout l;
        // ASSERT rather than EXPECT, because the checks below would read default values if the
        // layout failed.
        ASSERT_TRUE(FillModeLayout(10000, 7000, c.width, c.length, l));
        EXPECT_EQ(l.ScrollDirectionX, c.direction) << c.width;
        EXPECT_NEAR(l.ScrollValue, c.scrollValue, 1e-3) << c.width;
        EXPECT_EQ(l.Max, c.max) << c.width;
        // The longer side takes the full 375: 375 * 0.62 = 232.5 high for the wide plot, 375 / 2 =
        // 187.5 wide for the long one.
        const MiniMapSize m = MiniMap(375, l.HBK);
        EXPECT_NEAR(m.width, c.miniWidth, 1e-3) << c.width;
        EXPECT_NEAR(m.height, c.miniHeight, 1e-3) << c.width;
    }
}

TEST(PlotFit, TheVisiblePartFollowsTheScrollBar)
{
    FillLayout l;
    ASSERT_TRUE(FillModeLayout(10000, 7000, 100, 62, l));
    // Max is 11, so 100 - 11 = 89 m show at value 0, and the margin of 0.02 * 89 = 1.78 gives
    // -1.78 and 90.78.
    const PlotRange at0 = FillModeRange(l, 100, 62, 0);
    EXPECT_NEAR(at0.left, -1.78, 1e-9);
    EXPECT_NEAR(at0.right, 90.78, 1e-9);
    EXPECT_EQ(at0.visibleX1, 0);
    EXPECT_EQ(at0.visibleX2, 89);
    EXPECT_EQ(at0.visibleY2, 62);
    const PlotRange at3 = FillModeRange(l, 100, 62, 3);
    EXPECT_EQ(at3.visibleX1, 3);
    EXPECT_EQ(at3.visibleX2, 92);

    // Reusing l is fine, since a successful layout overwrites all of its fields.
    ASSERT_TRUE(FillModeLayout(10000, 7000, 50, 100, l));
    // 65 is the end of the scroll bar, so the view must reach the plot's far edge at 100.
    const PlotRange y = FillModeRange(l, 50, 100, 65);
    EXPECT_EQ(y.visibleY1, 65);
    EXPECT_EQ(y.visibleY2, 100);
    EXPECT_NEAR(y.top, 102, 1e-9);
    EXPECT_NEAR(y.left, -1, 1e-9);
}

TEST(PlotFit, NoLayoutWithoutARoomOrAPlot)
{
    FillLayout l;
    // Each tuple spoils one input, with a zero or a negative size, and leaves the others valid.
    for (const auto& [w, h, pw, pl] : {std::tuple{0.0, 7000.0, 100.0f, 62.0f}, std::tuple{10000.0, -5.0, 100.0f, 62.0f},
                                       std::tuple{10000.0, 7000.0, 0.0f, 62.0f}, std::tuple{10000.0, 7000.0, 100.0f, 0.0f}})
        EXPECT_FALSE(FillModeLayout(w, h, pw, pl, l));
}

TEST(PlotFit, BodiesOutsideTheSmallerPlotAreMovedBackInside)
{
    struct Case {
        float xo, yo, xl, yl, angle;
        bool moves;
        float xo2, yo2;
    };
    // A plot of 50 by 30; Xo and Yo are the body's centre. Beyond the east edge Xo = 50 - XL, beyond the
    // north edge Yo = 30 - YL; an edge touched, or the west and south edges, move nothing; a body longer
    // than the plot that reaches beyond it gets a negative Xo.
    const Case cases[] = {{10, 10, 10, 10, 0, false, 10, 10}, {70, 10, 10, 10, 0, true, 40, 10},
                          {46, 10, 10, 10, 0, true, 40, 10},  {10, 40, 10, 6, 0, true, 10, 24},
                          {-3, -2, 10, 10, 0, false, -3, -2}, {10, 10, 80, 10, 0, false, 10, 10},
                          {40, 10, 60, 10, 0, true, -10, 10}, {48, 15, 10, 10, 90, true, 40, 15},
                          {70, 40, 10, 10, 0, true, 40, 20}};
    for (const Case& c : cases) {
        CubeClass b;
        b.Xo = c.xo, b.Yo = c.yo, b.XL = c.xl, b.YL = c.yl, b.Angle = c.angle;
        // The body at 46 reaches 51 and moves, while the one 80 long at 10 reaches exactly 50 and
        // stays. Turned by 90 degrees, the square at 48 still reaches 53.
        EXPECT_EQ(MoveInsidePlot(b, 50, 30), c.moves) << c.xo << "," << c.yo;
        EXPECT_NEAR(b.Xo, c.xo2, 1e-4) << c.xo << "," << c.yo;
        EXPECT_NEAR(b.Yo, c.yo2, 1e-4) << c.xo << "," << c.yo;
    }
}

}  // namespace
}  // namespace kr7::geometry
