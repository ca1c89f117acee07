/*
 * Checks the screen and paper conversions and the paper colour rule against results worked out by
 * hand. Both point tests walk a table, build a drawing state from each row and compare x and y
 * separately within 1e-9.
 */
#include "output/charts/graph_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

struct Case {
    std::int16_t kind;
    std::int16_t scale;
    float pos;
    double x, y;
    double X, Y;
};

TEST(GraphScreenPoint, KindChoosesTheVerticalConversion)
{
    // Kind -2 at y 44 gives 500 - 15 * 2 * (44 - 23) = -130; kind 1 at y -12 under scale 40 gives
    // 230 - 201 = 29.
    const Case cases[] = {
        {-1, 0, 0, 0, 0, 100, 500},   {-1, 0, 0, 100, 20, 700, 200}, {-1, 0, 0, 50, -20, 400, 800},
        {-2, 0, 0, 0, 23, 100, 500},  {-2, 0, 0, 0, 24, 100, 470},   {-2, 0, 0, 0, 44, 100, -130},
        {1, 40, 0, 0, 0, 100, 230},   {1, 40, 0, 0, 40, 100, 900},   {1, 40, 0, 0, -12, 100, 29},
        {4, 0, 0, 10, 733, 160, 733}, {0, 0, 0, 98, 0, 688, 500},    {-3, 0, 0, -10, 10, 40, 350},
    };
    for (const Case& c : cases) {
        // GraphState takes the power scale last, although it stands second in a row.
        const GraphState s{c.kind, 1, c.pos, c.scale};
        const QPointF p = GraphScreenPoint(s, c.x, c.y);
        EXPECT_NEAR(p.x(), c.X, 1e-9) << c.kind << " " << c.x;
        EXPECT_NEAR(p.y(), c.Y, 1e-9) << c.kind << " " << c.y;
    }
    // A power diagram without a scale has no place for its points.
    EXPECT_FALSE(std::isfinite(GraphScreenPoint(GraphState{1, 1, 1.0f, 0}, 0, 5).y()));
}

TEST(GraphPaperPoint, PlacementChoosesTheColumn)
{
    // Kind -1 in the right half at (100, 10) gives x 5 + 8 + 5 = 18 and y 18.5 - 2 = 16.5.
    // Position 2.5 matches no placement, so zero factors leave (5, 13.5).
    const Case cases[] = {
        {-1, 0, 1.0f, 0, 0, 5, 18.5},    {-1, 0, 1.0f, 100, 10, 15, 16.5}, {-2, 0, 1.0f, 0, 23, 5, 18.5},
        {-2, 0, 1.0f, 0, 24, 5, 18.1},   {-1, 0, 2.0f, 100, 0, 10, 18.5},  {-1, 0, 3.0f, 0, 0, 13, 18.5},
        {-1, 0, 3.0f, 100, 10, 18, 16.5}, {1, 40, 1.0f, 50, 40, 10, 23.5}, {1, 40, 3.0f, 0, 0, 13, 13.5},
        {0, 0, 1.0f, 98, 0, 14.8, 18.5},  {-1, 0, 0.0f, 80, 30, 5, 18.5},  {1, 40, 2.5f, 80, 30, 5, 13.5},
    };
    for (const Case& c : cases) {
        const GraphState s{c.kind, 1, c.pos, c.scale};
        const QPointF p = GraphPaperPoint(s, c.x, c.y);
        EXPECT_NEAR(p.x(), c.X, 1e-9) << c.kind << " " << c.pos << " " << c.x;
        EXPECT_NEAR(p.y(), c.Y, 1e-9) << c.kind << " " << c.pos << " " << c.y;
    }
}

TEST(PaperColor, WhiteBecomesBlack)
{
    EXPECT_EQ(PaperColor(0xFFFFFFu), 0u);
    EXPECT_EQ(PaperColor(255u), 255u);
    EXPECT_EQ(PaperColor(0xFEFFFFu), 0xFEFFFFu);
}

}  // namespace
}  // namespace kr7
