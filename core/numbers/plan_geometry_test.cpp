/*
 * Checks the trigonometry, the segment geometry and the wall-splitting routines against figures
 * worked out by hand. The wall tests use a small in-memory editor: its lines hold only point
 * numbers and look their coordinates up in the plan, and a split shortens the line and appends the
 * rest to the plan's list. Where a test compares that whole list, the position of each line
 * matters as well as its coordinates, so the order in which the routine made its cuts is pinned
 * too. Point and line numbers start at 1.
 */
#include "core/numbers/plan_geometry.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace kr7;

namespace {

// Declared ahead because the two classes refer to each other; the FakeLine members that read the
// plan are defined further down, where FakePlan is complete.
class FakePlan;

// A wall line between two numbered points of a FakePlan; splitting makes a new line as the editor does.
class FakeLine : public PlanLine {
public:
    FakeLine(FakePlan& plan, std::int16_t nr, std::int16_t p1, std::int16_t p2) : p1_(p1), p2_(p2), plan_(plan), nr_(nr) {}
    std::int16_t MyNr() const override { return nr_; }
    float P1_X() const override;
    float P1_Y() const override;
    float P2_X() const override;
    float P2_Y() const override;
    float Xmin() const override { return std::min(P1_X(), P2_X()); }
    float Xmax() const override { return std::max(P1_X(), P2_X()); }
    float Ymin() const override { return std::min(P1_Y(), P2_Y()); }
    float Ymax() const override { return std::max(P1_Y(), P2_Y()); }
    // For an upright line both x are equal and the test picks p1_ as the left end. XmaxP uses the
    // same comparison, so the two still name different ends.
    std::int16_t XminP() const override { return P1_X() <= P2_X() ? p1_ : p2_; }
    std::int16_t XmaxP() const override { return P1_X() <= P2_X() ? p2_ : p1_; }
    void SplitMeInTwoLineXY(float x, float y) override;
    std::int16_t SplitMeInTwoLineP(std::int16_t point) override;

    std::int16_t p1_;
    std::int16_t p2_;

private:
    // The plan owns its lines, so this reference stays valid for as long as the line exists.
    FakePlan& plan_;
    std::int16_t nr_;
};

class FakePlan : public PlanEditor {
public:
    std::vector<std::pair<float, float>> points{{0, 0}};  // point 0 unused
    // Held by pointer so that the FakeLine references the tests keep stay valid when a split
    // appends a line and the vector reallocates.
    std::vector<std::unique_ptr<FakeLine>> lines;         // line n at n - 1
    // The distance starts at -1, a value no real distance can have.
    float centerX = 0, centerY = 0, distance = -1;
    std::int16_t katastrof = 0;

    std::int16_t addPoint(float x, float y)
    {
        points.emplace_back(x, y);
        return static_cast<std::int16_t>(points.size() - 1);
    }
    FakeLine& addLine(float x1, float y1, float x2, float y2)
    {
        // Makes two new points even where one with the same coordinates exists, so lines that
        // touch in a test still have different point numbers.
        const std::int16_t a = addPoint(x1, y1);
        const std::int16_t b = addPoint(x2, y2);
        return addLineP(a, b);
    }
    FakeLine& addLineP(std::int16_t a, std::int16_t b)
    {
        lines.push_back(std::make_unique<FakeLine>(*this, static_cast<std::int16_t>(lines.size() + 1), a, b));
        return *lines.back();
    }
    // Every line as "(x1,y1)-(x2,y2)".
    std::vector<std::string> describe() const
    {
        std::vector<std::string> out;
        for (const auto& l : lines)
            out.push_back(QStringLiteral("(%1,%2)-(%3,%4)").arg(l->P1_X()).arg(l->P1_Y()).arg(l->P2_X()).arg(l->P2_Y()).toStdString());
        return out;
    }

    std::int16_t PunktNr() const override { return static_cast<std::int16_t>(points.size() - 1); }
    float PunktX(std::int16_t n) const override { return points.at(static_cast<std::size_t>(n)).first; }
    float PunktY(std::int16_t n) const override { return points.at(static_cast<std::size_t>(n)).second; }
    PlanLine& Streck(std::int16_t n) override { return *lines.at(static_cast<std::size_t>(n - 1)); }
    std::int16_t Katastrof() const override { return katastrof; }
    float GraphCenterX() const override { return centerX; }
    float GraphCenterY() const override { return centerY; }
    void setGraphCenter(float x, float y) override { centerX = x; centerY = y; }
    void setPunktDistanceXY(float d) override { distance = d; }
};

float FakeLine::P1_X() const { return plan_.PunktX(p1_); }
float FakeLine::P1_Y() const { return plan_.PunktY(p1_); }
float FakeLine::P2_X() const { return plan_.PunktX(p2_); }
float FakeLine::P2_Y() const { return plan_.PunktY(p2_); }

void FakeLine::SplitMeInTwoLineXY(float x, float y)
{
    // Adds a point on each call, so two walls cut at one crossing end in two points with equal
    // coordinates. A cut at the line's own end would leave a piece of zero length, which the
    // expected lists and line counts would show.
    SplitMeInTwoLineP(plan_.addPoint(x, y));
}

std::int16_t FakeLine::SplitMeInTwoLineP(std::int16_t point)
{
    // Compares point numbers, not coordinates. At one of its own ends the line stays as it is, and
    // 0 stands for no new line.
    if (point == p1_ || point == p2_)
        return 0;
    // The old end must be saved before p2_ is overwritten, as the new line runs from the split
    // point to it.
    const std::int16_t oldEnd = p2_;
    p2_ = point;
    return plan_.addLineP(point, oldEnd).MyNr();
}

}  // namespace

TEST(Trig, DegreesWithTheProgramsPi)
{
    EXPECT_NEAR(Radianer(180), 3.1416, 1e-12);
    EXPECT_NEAR(Grader(3.1416), 180, 1e-12);
    EXPECT_NEAR(Cosinus(90), -0.0000037, 2e-7);
    // The small remainder is part of the contract: a switch to the exact pi would move this value
    // and the results computed from it.
    EXPECT_NE(Cosinus(90), 0.0f);
    EXPECT_NEAR(Sinus(30), 0.5, 1e-4);
    // The formula uses atan and no pi constant, so this result agrees with the exact arcsine.
    EXPECT_NEAR(ArcSin(0.5), 0.5235988, 1e-6);
    // 1 - x * x is 0 here, so the division fails; for 1.5 it is -1.25 and the square root fails
    // instead.
    EXPECT_THROW(ArcSin(1), DivisionByZeroError);
    EXPECT_THROW(ArcSin(-1), DivisionByZeroError);
    EXPECT_THROW(ArcSin(1.5), RuntimeError);
}

TEST(Trig, LineAngleAndDistance)
{
    // The arguments are x1, x2, y1, y2, so this line runs from (0, 0) to (-1, 0), straight left.
    EXPECT_DOUBLE_EQ(LineAngle(0, -1, 0, 0), 3.1416);
    EXPECT_DOUBLE_EQ(LineAngle(0, 0, 0, -5), -1.5708);
    // Two coinciding points have no direction; the result is the upward right angle, not an error.
    EXPECT_DOUBLE_EQ(LineAngle(0, 0, 0, 0), 1.5708);
    // Down to the left the angle is negative, about -2.356, so the results run from -pi to pi and
    // not from 0 to 2 pi.
    EXPECT_NEAR(LineAngle(0, -1, 0, -1), std::atan(1.0) - 3.1416, 1e-12);
    EXPECT_NEAR(LineAngle(0, 1, 0, 1), std::atan(1.0), 1e-12);
    EXPECT_FLOAT_EQ(Distance2D(0, 0, 3, 4), 5.0f);
}

TEST(Plan, TriangleArea)
{
    EXPECT_DOUBLE_EQ(TriangleAreaOfCoords(0, 0, 4, 0, 0, 3), 6);
    // Twice the area is 4 * 3 - 1 * 1 = 11.
    EXPECT_NEAR(TriangleAreaOfCoords(0, 0, 4, 1, 1, 3), 5.5, 1e-6);
    // The base from (1, 1) to (1.00001, 5) is about 4 long and the third point lies 2 to its
    // right, giving 4; its slope is about 400000, hence the wider tolerance.
    EXPECT_NEAR(TriangleAreaOfCoords(1, 1, 1.00001f, 5, 3, 2), 4.0, 1e-3) << "nearly upright base";
    EXPECT_DOUBLE_EQ(TriangleAreaOfCoords(2, 0, 5, 1, 2, 3), 4.5) << "rule 5: x1 = x3";
    FakePlan plan;
    const auto a = plan.addPoint(0, 0), b = plan.addPoint(4, 1), c = plan.addPoint(1, 3);
    EXPECT_NEAR(TriangleAreaOfPoints(plan, a, b, c), 5.5, 1e-6);
}

TEST(Plan, PointAngleFromCenter)
{
    FakePlan plan;
    plan.setGraphCenter(10, 10);
    // The centre is (10, 10). An offset of 0.05 counts as none: (10.05, 8) must give a distance of
    // 2 within 0.0001, while the full root would be about 2.0006.
    const struct { float x, y; double angle, distance; } cases[] = {
        {13, 13, std::atan(1.0), 4.2426}, {10.05f, 8, -1.5708, 2}, {10.05f, 10.05f, 0, 0}, {10, 14, 1.5708, 4},
        {7, 10.05f, 3.1416, 3},           {5, 10, 3.1416, 5},      {7, 13, 3.1416 - std::atan(1.0), 4.2426},
        {7, 7, std::atan(1.0) - 3.1416, 4.2426},                  {13, 7, -std::atan(1.0), 4.2426},
    };
    for (const auto& c : cases) {
        const auto n = plan.addPoint(c.x, c.y);
        EXPECT_NEAR(PointAngleFromCenter(plan, n), c.angle, 1e-6) << c.x << "," << c.y;
        EXPECT_NEAR(plan.distance, c.distance, 1e-4) << c.x << "," << c.y;
    }
}

TEST(Plan, SetGraphCenter)
{
    FakePlan plan;
    // The unused point 0 does not count, so a new plan has nothing to average in either mode.
    EXPECT_THROW(SetGraphCenter(plan, 1, {}), OverflowError);
    EXPECT_THROW(SetGraphCenter(plan, 0, {}), OverflowError);
    plan.addPoint(0, 0);
    plan.addPoint(4, 2);
    SetGraphCenter(plan, 2, {});
    EXPECT_FLOAT_EQ(plan.centerX, 2);
    EXPECT_FLOAT_EQ(plan.centerY, 1);
    // Mode 0 ignores the two points already in the plan and averages the bodies: (10 + 20) / 2 =
    // 15 and (20 + 40) / 2 = 30.
    SetGraphCenter(plan, 0, {{10, 20}, {20, 40}});
    EXPECT_FLOAT_EQ(plan.centerX, 15);
    EXPECT_FLOAT_EQ(plan.centerY, 30);
    EXPECT_THROW(SetGraphCenter(plan, 4, {{1, 1}}), OverflowError);
    EXPECT_FLOAT_EQ(plan.centerX, 15) << "a failed call leaves the centre";
}

TEST(Plan, SegmentYAtXBetweenOrder)
{
    // Half way along the edge: 1 + (3 - 1) * 5 / 10 = 2.
    EXPECT_FLOAT_EQ(SegmentYAtX(5, 0, 1, 10, 3, 0), 2);
    EXPECT_FLOAT_EQ(SegmentYAtX(11, 0, 1, 10, 3, 1), -1);
    EXPECT_FLOAT_EQ(SegmentYAtX(11, 0, 1, 10, 3, 0), 1e25f);
    EXPECT_FLOAT_EQ(SegmentYAtX(5, 5, 1, 5.001f, 3, 0), 3) << "upright edge: the larger y";
    EXPECT_FLOAT_EQ(SegmentYAtX(10, 0, 1, 10, 3, 0), 3) << "the ends count as inside";
    EXPECT_TRUE(IsBetween(5, 10, 0));
    EXPECT_FALSE(IsBetween(10, 10, 0));
    double hi = 0, lo = 0;
    OrderPair(3, 3, hi, lo);
    EXPECT_EQ(hi, 3);
    OrderPair(1, 7, hi, lo);
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(lo, 1);
}

TEST(Plan, SegmentsCross)
{
    EXPECT_EQ(SegmentsCross(0, 0, 10, 0, 5, -1, 5, 1), 2);
    EXPECT_EQ(SegmentsCross(5, -1, 5, 1, 0, 0, 10, 0), 2);
    EXPECT_EQ(SegmentsCross(0, 0, 10, 10, 0, 10, 10, 0), 8);
    EXPECT_EQ(SegmentsCross(0, 0, 1, 1, 5, 5, 6, 7), 0) << "disjoint boxes";
    EXPECT_EQ(SegmentsCross(0, 0, 10, 0, 5, 0, 15, 0), 1) << "two level segments on one line";
    EXPECT_EQ(SegmentsCross(0, 0, 10, 0, 10, 0, 15, 0), 0) << "end to end";
    EXPECT_EQ(SegmentsCross(0, 0, 0, 10, 0, -5, 0, 5), 1) << "two upright on one line";
    EXPECT_EQ(SegmentsCross(0, 0, 10, 0, 0, -5, 10, 5), 4) << "level and sloped";
    EXPECT_EQ(SegmentsCross(0, -5, 10, 5, 0, 0, 10, 0), 4) << "sloped and level";
    // For a sloped and an upright segment the code depends on the order: 2 with the sloped one
    // first, 4 with the upright one first.
    EXPECT_EQ(SegmentsCross(0, -5, 10, 5, 5, -10, 5, 10), 2) << "sloped and upright";
    EXPECT_EQ(SegmentsCross(5, -10, 5, 10, 0, -5, 10, 5), 4) << "upright and sloped";
    // The bounding boxes overlap here, so the 0 has to come from the equal slopes.
    EXPECT_EQ(SegmentsCross(0, 0, 10, 10, 0, 1, 10, 11), 0) << "parallel sloped";
    double dy, dx, k;
    std::int16_t kind;
    // dy = 0 - 2 = -2 and dx = 0 - 4 = -4, so k = -4 / -2 = 2, the run per unit of rise.
    LineKind(0, 0, 4, 2, dy, dx, kind, k);
    EXPECT_EQ(kind, SegmentSloped);
    EXPECT_DOUBLE_EQ(k, 2);
}

TEST(WallSplit, VerticalAndSlopedBothSplitAtTheCrossing)
{
    FakePlan plan;
    FakeLine& v = plan.addLine(5, 0, 5, 10);
    FakeLine& s = plan.addLine(0, 2, 10, 4);
    EXPECT_EQ(SherPointsVerticalSloped(v, s), 1);
    EXPECT_EQ(plan.describe(), (std::vector<std::string>{"(5,0)-(5,3)", "(0,2)-(5,3)", "(5,3)-(5,10)", "(5,3)-(10,4)"}));
    // Meeting at the vertical's end: only the sloped one is split.
    FakePlan end;
    FakeLine& v2 = end.addLine(5, 3, 5, 10);
    FakeLine& s2 = end.addLine(0, 2, 10, 4);
    EXPECT_EQ(SherPointsVerticalSloped(v2, s2), 1);
    // Three lines and not four: a cut of the vertical at its own end would have added a piece of
    // zero length.
    EXPECT_EQ(end.lines.size(), 3u);
    FakePlan apart;
    FakeLine& v3 = apart.addLine(5, 5, 5, 10);
    FakeLine& s3 = apart.addLine(0, 2, 10, 4);
    EXPECT_EQ(SherPointsVerticalSloped(v3, s3), 0);
}

TEST(WallSplit, HorizontalAndSloped)
{
    FakePlan plan;
    FakeLine& h = plan.addLine(0, 3, 10, 3);
    // It rises by 1 per unit of x from (2, 0), so it reaches y = 3 at x = 5.
    FakeLine& s = plan.addLine(2, 0, 8, 6);
    EXPECT_EQ(SherPointsHorizontalSloped(h, s), 1);
    EXPECT_EQ(plan.describe(), (std::vector<std::string>{"(0,3)-(5,3)", "(2,0)-(5,3)", "(5,3)-(10,3)", "(5,3)-(8,6)"}));
}

TEST(WallSplit, HorizontalAndVertical)
{
    FakePlan plan;
    FakeLine& h = plan.addLine(0, 3, 10, 3);
    FakeLine& v = plan.addLine(4, 0, 4, 8);
    EXPECT_EQ(SherPointsHorizontalVertical(h, v), 1);
    EXPECT_EQ(plan.lines.size(), 4u);
    FakePlan tee;  // the vertical ends on the horizontal: only the horizontal is split
    FakeLine& h2 = tee.addLine(0, 3, 10, 3);
    FakeLine& v2 = tee.addLine(4, 3, 4, 8);
    EXPECT_EQ(SherPointsHorizontalVertical(h2, v2), 1);
    EXPECT_EQ(tee.describe(), (std::vector<std::string>{"(0,3)-(4,3)", "(4,3)-(4,8)", "(4,3)-(10,3)"}));
    FakePlan corner;
    FakeLine& h3 = corner.addLine(0, 3, 4, 3);
    FakeLine& v3 = corner.addLine(4, 3, 4, 8);
    // Both lines already end at (4, 3), so there is nothing to cut and the pair counts as not
    // handled.
    EXPECT_EQ(SherPointsHorizontalVertical(h3, v3), 0);
}

TEST(WallSplit, SlopedPair)
{
    FakePlan plan;
    FakeLine& a = plan.addLine(0, 0, 10, 10);
    FakeLine& b = plan.addLine(0, 10, 10, 0);
    EXPECT_EQ(SherPointsSloped(a, b, plan), 1);
    EXPECT_EQ(plan.describe(), (std::vector<std::string>{"(0,0)-(5,5)", "(0,10)-(5,5)", "(5,5)-(10,10)", "(5,5)-(10,0)"}));
    plan.katastrof = 1;
    FakePlan failed;
    // The same crossing pair as above, but with the editor reporting a failed operation the result
    // must be 0.
    failed.katastrof = 1;
    FakeLine& c = failed.addLine(0, 0, 10, 10);
    FakeLine& d = failed.addLine(0, 10, 10, 0);
    EXPECT_EQ(SherPointsSloped(c, d, failed), 0);

    // On one line, overlapping from 4 to 10: each is split at the other's inner end.
    FakePlan same;
    FakeLine& e = same.addLine(0, 0, 10, 10);
    FakeLine& f = same.addLine(4, 4, 14, 14);
    EXPECT_EQ(SherPointsSloped(e, f, same), 1);
    EXPECT_EQ(same.describe(), (std::vector<std::string>{"(0,0)-(4,4)", "(4,4)-(10,10)", "(10,10)-(14,14)", "(4,4)-(10,10)"}));
    FakePlan parallel;
    FakeLine& g = parallel.addLine(0, 0, 10, 10);
    FakeLine& h = parallel.addLine(0, 1, 10, 11);
    EXPECT_EQ(SherPointsSloped(g, h, parallel), 0);
}

TEST(WallSplit, TwoVerticals)
{
    FakePlan plan;
    FakeLine& first = plan.addLine(5, 0, 5, 10);
    FakeLine& second = plan.addLine(5, 4, 5, 14);
    // The line that starts lower is cut at 4, where the other starts, and the other stays whole.
    // The swapped call below must cut the same line, so the argument order does not matter.
    EXPECT_EQ(SherPointsVerticalB(second, first), 1);
    EXPECT_EQ(plan.describe(), (std::vector<std::string>{"(5,0)-(5,4)", "(5,4)-(5,14)", "(5,4)-(5,10)"}));
    FakePlan swapped;
    FakeLine& f2 = swapped.addLine(5, 0, 5, 10);
    FakeLine& s2 = swapped.addLine(5, 4, 5, 14);
    EXPECT_EQ(SherPointsVerticalB(f2, s2), 1);
    EXPECT_EQ(swapped.describe()[0], "(5,0)-(5,4)");
    FakePlan endToEnd;
    FakeLine& a = endToEnd.addLine(5, 0, 5, 10);
    FakeLine& b = endToEnd.addLine(5, 10, 5, 14);
    EXPECT_EQ(SherPointsVerticalB(a, b), 0);
}

TEST(WallSplit, TwoHorizontalsContained)
{
    // L (3..6) lies within R (0..10); R drawn left to right: the piece keeping R's left end holds L's left end.
    FakePlan plan;
    FakeLine& r = plan.addLine(0, 2, 10, 2);
    FakeLine& l = plan.addLine(3, 2, 6, 2);
    EXPECT_EQ(SherPointsHorizontalP(l, r, plan), 1);
    EXPECT_EQ(plan.describe(),
              (std::vector<std::string>{"(0,2)-(3,2)", "(3,2)-(6,2)", "(6,2)-(10,2)", "(3,2)-(6,2)"}));
    // R drawn right to left: the new line holds L's left end.
    FakePlan back;
    FakeLine& r2 = back.addLine(10, 2, 0, 2);
    FakeLine& l2 = back.addLine(3, 2, 6, 2);
    EXPECT_EQ(SherPointsHorizontalP(r2, l2, back), 1);
    EXPECT_EQ(back.describe(),
              (std::vector<std::string>{"(10,2)-(6,2)", "(3,2)-(6,2)", "(6,2)-(3,2)", "(3,2)-(0,2)"}));
}

TEST(WallSplit, TwoHorizontalsPartlyOverlapping)
{
    FakePlan plan;
    FakeLine& a = plan.addLine(0, 2, 6, 2);
    FakeLine& b = plan.addLine(3, 2, 10, 2);
    EXPECT_EQ(SherPointsHorizontalP(a, b, plan), 1);
    // The second line is cut at 6 before the first is cut at 3, so 3 to 6 appears once from each
    // wall.
    EXPECT_EQ(plan.describe(),
              (std::vector<std::string>{"(0,2)-(3,2)", "(3,2)-(6,2)", "(6,2)-(10,2)", "(3,2)-(6,2)"}));
    FakePlan apart;
    FakeLine& c = apart.addLine(0, 2, 3, 2);
    FakeLine& d = apart.addLine(3, 2, 10, 2);
    EXPECT_EQ(SherPointsHorizontalP(c, d, apart), 0);
    FakePlan levels;
    FakeLine& e = levels.addLine(0, 2, 6, 2);
    // A height difference of 0.1 is enough to keep two overlapping levels apart.
    FakeLine& f = levels.addLine(3, 2.1f, 10, 2.1f);
    EXPECT_EQ(SherPointsHorizontalP(e, f, levels), 0);
}
