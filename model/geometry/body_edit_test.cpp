#include "model/geometry/body_edit.h"

#include "model/geometry/cube_class.h"
#include "model/geometry/geometry_model.h"
#include "model/geometry/plot_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kr7::geometry {
namespace {

TEST(BodyEdit, TruncSnapsToTheGrid)
{
    EXPECT_FLOAT_EQ(Trunc(2.25f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(Trunc(2.2501f, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(Trunc(3.5f, 0.0f), 3.0f);
}

TEST(BodyEdit, AngleSectors)
{
    // An angle of many turns by its remainder: 1e12 (999 999 995 904) leaves 144, -1e12 -144 = 216.
    const std::pair<float, int> cases[] = {{0, 1},    {45, 2},   {-100, 4},  {400, 1},   {135, 3},
                                           {314.9f, 4}, {-405, 1}, {-720, 1}, {1e12f, 3}, {-1e12f, 3}};
    for (auto [angle, sector] : cases) {
        BodyEdit e;
        e.PickedAngle = angle;
        e.CalcAngleMode();
        EXPECT_EQ(e.AngleSector, sector) << angle;
    }
}

struct Picked {
    explicit Picked(float angle)
    {
        body.MyNr = 1;
        body.Angle = angle;
        body.SetPunktsAndLines(model);
    }
    void press(float x, float y)
    {
        edit.DownX = x, edit.DownY = y;
        edit.PickUpCube(body, model, x, y);
    }
    CubeClass body;
    GeometryModel model;
    BodyEdit edit;
};

TEST(BodyEdit, SideDragsFollowTheTurnedSides)
{
    // Turned 90 degrees, side 2 faces south and side 1 east.
    Picked p(90);
    p.press(10, 5);
    p.edit.ModCube(p.body, 12, 10, 3, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(p.edit.PickedXL, 12);
    p.press(15, 10);
    p.edit.ModCube(p.body, 11, 16, 10, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(p.edit.PickedYL, 11);
    // Dragged past the opposite side the length stays at 0.2 m.
    Picked q(0);
    q.press(10, 15);
    q.edit.ModCube(q.body, 11, 10, -20, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(q.edit.PickedYL, 0.2f);
    EXPECT_FLOAT_EQ(q.edit.DrawY(1), -20);  // the preview side follows the pointer
}

// The preview starts from the places of the body's points in the drawing: a centre typed off the drawing
// steps is registered on them, and a side drag moves the preview's centre by half the drag from there.
TEST(BodyEdit, ThePreviewStartsFromTheBodysPointsInTheDrawing)
{
    CubeClass body;
    body.MyNr = 1;
    body.Xo = 10.04f;
    GeometryModel model;
    model.AddNewPunktI(0, 0);  // the drawing's first point keeps its place; the body's go on the steps
    body.SetPunktsAndLines(model);
    BodyEdit edit;
    edit.DownX = 15, edit.DownY = 10;
    edit.PickUpCube(body, model, 15, 10);
    EXPECT_FLOAT_EQ(edit.DrawX(0), 10.0f);
    EXPECT_FLOAT_EQ(edit.DrawX(2), 15.0f);
    edit.ModCube(body, 12, 15.6f, 10, 0.1f, 0.1f);
    EXPECT_NEAR(edit.PickedXL, 10.6f, 1e-5);
    EXPECT_NEAR(edit.DrawX(0), 10.3f, 1e-5);
    EXPECT_NEAR(edit.DrawX(2), 15.6f, 1e-5);
    EXPECT_NEAR(edit.DrawX(3), 15.6f, 1e-5);
    EXPECT_NEAR(edit.DrawX(1), 5.0f, 1e-5);  // the other side stays
    edit.Commit(body, 0.1f, 0.1f);
    EXPECT_NEAR(body.Xo, 10.3f, 1e-5);
    EXPECT_NEAR(body.XL, 10.6f, 1e-5);
}

TEST(BodyEdit, RotationTurnsByWholeDegrees)
{
    // From a start direction, a turn and the change of the angle; across the left of the centre the
    // pointer's direction passes from 180 to -180 degrees, and the angle takes a further 360.
    struct Case {
        double start, turn;
        float expected;
    };
    for (auto [start, turn, expected] : {Case{20, 30.7, 30.0f}, Case{20, -0.2, -1.0f}, Case{170, 20.5, -340.0f}}) {
        Picked p(10);
        const double r = 8;
        auto at = [&](double deg) {  // clockwise degrees from east about the centre (10, 10)
            const double a = -deg * std::numbers::pi / 180;
            return std::pair<float, float>(float(10 + r * std::cos(a)), float(10 + r * std::sin(a)));
        };
        auto [x0, y0] = at(start);
        p.press(x0, y0);
        p.edit.ModCube(p.body, HitRing, x0, y0, 0.1f, 0.1f);
        auto [x1, y1] = at(start + turn);
        p.edit.ModCube(p.body, HitRing, x1, y1, 0.1f, 0.1f);
        EXPECT_FLOAT_EQ(p.edit.PickedAngle, 10 + expected) << turn;
    }
}

TEST(BodyEdit, MoveAndCommitOnTheDrawingSteps)
{
    Picked p(0);
    p.press(10, 10);
    p.edit.ModCube(p.body, HitCentre, 12.345f, 7.86f, 0.1f, 0.1f);
    p.edit.Commit(p.body, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(p.body.Xo, 12.3f);
    EXPECT_FLOAT_EQ(p.body.Yo, 7.9f);
    EXPECT_FLOAT_EQ(p.body.XL, 10);
}

TEST(PlotDrawing, GridLinesAndBorder)
{
    const auto lines = GridLines(0, 100, 0, 62, 5, 4);
    std::vector<float> thickX;
    int vertical = 0;
    for (const PlotLine& l : lines)
        if (l.x1 == l.x2 && l.y1 == 0 && l.y2 == 62) {
            ++vertical;
            if (l.thick)
                thickX.push_back(l.x1);
        }
    EXPECT_EQ(vertical, 22);  // the border and 21 grid lines
    EXPECT_EQ(thickX, (std::vector<float>{0, 20, 40, 60, 80, 100}));
    for (const PlotLine& l : GridLines(0, 100, 0, 62, 5, -1))
        EXPECT_FALSE(l.thick);
    EXPECT_TRUE(GridLines(0, 100, 0, 62, 0, 4).empty());
    // A spacing below half a metre rounds to nothing: no grid lines, and no endless loop.
    EXPECT_EQ(GridLines(0, 100, 0, 62, 0.3f, 4).size(), 2u);
    EXPECT_EQ(GridLines(0, 100, 0, 10, 2.5f, -1).size(), 51u + 6u);  // 2.5 is drawn as 2
}

TEST(PlotDrawing, NorthArrowOfAHundredMetrePlot)
{
    const auto arrow = NorthArrow(10, 55.8f, 10);
    ASSERT_EQ(arrow.size(), 7u);
    EXPECT_FLOAT_EQ(arrow[0].y2, 59.8f);
    EXPECT_FLOAT_EQ(arrow[4].y2, 50.8f);
}

}  // namespace
}  // namespace kr7::geometry
