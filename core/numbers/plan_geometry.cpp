/*
 * Does the plane geometry of a drawing made of points and lines. The first half works on plain
 * coordinates: angles, distances, triangle areas, and SegmentsCross, which has LineKind sort both
 * segments into level, upright or sloped and then picks the formula for that pair. The SherPoints
 * functions work on PlanLine objects and split them where they meet; each handles one pairing of
 * directions, which the caller must have sorted out beforehand. Crossings they compute on sloped
 * lines are rounded to a step of 0.1, and 0.05 is their usual distance for calling two positions
 * the same.
 */
#include "core/numbers/plan_geometry.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace kr7 {

double Radianer(double degrees)
{
    return degrees * TrigPi / 180.0;
}

double Grader(double radians)
{
    return radians * 180.0 / TrigPi;
}

float Cosinus(double degrees)
{
    return static_cast<float>(std::cos(Radianer(degrees)));
}

float Sinus(double degrees)
{
    return static_cast<float>(std::sin(Radianer(degrees)));
}

// Uses arcsin x = atan(x / sqrt(1 - x * x)): 0.5 gives a root of 0.8660, a quotient of 0.5774 and
// 0.5236 radians. Beyond 1 or -1 error 5 is raised; at exactly 1 or -1 the root is 0 and
// DivisionByZeroError is raised.
float ArcSin(double x)
{
    const double rest = 1.0 - x * x;
    if (rest < 0.0)
        throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("ArcSin"));
    const double root = std::sqrt(rest);
    if (root == 0.0)
        throw DivisionByZeroError(QStringLiteral("ArcSin"));
    return static_cast<float>(std::atan(x / root));
}

// Takes both x first, then both y, unlike Distance2D. The result is the direction from point 1 to
// point 2 in radians; atan covers only the right half-plane, so a leftward line is turned by
// TrigPi: (0,0) to (-1,1) gives -0.785, then 2.356. Equal points give TrigHalfPi.
double LineAngle(double x1, double x2, double y1, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) < 1e-10)
        return dy >= 0 ? TrigHalfPi : -TrigHalfPi;
    const double a = std::atan(dy / dx);
    if (dx > 0)
        return a;
    return dy >= 0 ? a + TrigPi : a - TrigPi;
}

float Distance2D(double x1, double y1, double x2, double y2)
{
    return static_cast<float>(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)));
}

double TriangleAreaOfCoords(float x1, float y1, float x2, float y2, float x3, float y3)
{
    const auto d = [](float a, float b) { return std::fabs(static_cast<double>(a) - b); };
    // The six cases compare exactly: the side parallel to an axis is the base, and the third
    // point's offset from it is the height. They also ensure that the slope m further down is
    // neither 0 nor a division by 0.
    if (y1 == y2)
        return d(y1, y3) * d(x1, x2) / 2.0;
    if (y1 == y3)
        return d(y1, y2) * d(x1, x3) / 2.0;
    if (y2 == y3)
        return d(y1, y2) * d(x2, x3) / 2.0;
    if (x1 == x2)
        return d(y1, y2) * d(x1, x3) / 2.0;
    if (x1 == x3)
        return d(y1, y3) * d(x1, x2) / 2.0;
    if (x2 == x3)
        return d(y2, y3) * d(x2, x1) / 2.0;
    if (d(x1, x2) < 0.0001)
        return d(y1, y2) < 0.0001 ? 0.0 : d(x3, x1) * d(y1, y2) / 2.0;
    // Base from point 1 to point 2, height from point 3 to the foot of its perpendicular.
    const double m = (static_cast<double>(y1) - y2) / (static_cast<double>(x1) - x2);
    // The foot is where the side's line y = m(x - x2) + y2 meets the perpendicular y = y3 - (x -
    // x3)/m. For (0,0), (4,2), (1,3): m is 0.5, the foot (2,1), the base 4.472, the height 2.236
    // and the area 5.
    const double xf = (x3 / m + m * x2 + y3 - y2) / (1.0 / m + m);
    const double yf = m * (xf - x2) + y2;
    const double base = std::sqrt((static_cast<double>(x1) - x2) * (x1 - x2) + (static_cast<double>(y1) - y2) * (y1 - y2));
    const double height = std::sqrt((x3 - xf) * (x3 - xf) + (y3 - yf) * (y3 - yf));
    return base * height / 2.0;
}

// Outside the segment's x range the answer is a marker, -1 in mode 1 and 1e25 otherwise, which the
// caller must tell from a height. Both ends of the range count as inside.
float SegmentYAtX(float x, float x1, float y1, float x2, float y2, std::int16_t mode)
{
    if (x < std::min(x1, x2) || x > std::max(x1, x2))
        return mode == 1 ? -1.0f : 1e25f;
    if (std::fabs(static_cast<double>(y1) - y2) < 0.01)
        return y1;
    if (std::fabs(static_cast<double>(x1) - x2) < 0.01)
        return MaxSingle(y1, y2);
    return static_cast<float>(y2 + (static_cast<double>(x) - x2) * (static_cast<double>(y1) - y2)
                                       / (static_cast<double>(x1) - x2));
}

bool IsBetween(double x, double a, double b)
{
    return (a < x && x < b) || (b < x && x < a);
}

void OrderPair(double a, double b, double& larger, double& smaller)
{
    if (a > b) {
        larger = a;
        smaller = b;
    } else {
        larger = b;
        smaller = a;
    }
}

// k is the change of x per unit of y, the inverse of the usual slope, and 0 unless the segment is
// sloped: (0,0) to (4,2) gives k = 2. Level is tested first, so a segment shorter than 0.001 both
// ways counts as level.
void LineKind(double x1, double y1, double x2, double y2, double& dy, double& dx, std::int16_t& kind, double& k)
{
    dy = y1 - y2;
    dx = x1 - x2;
    k = 0.0;
    if (std::fabs(dy) < 0.001) {
        kind = SegmentLevel;
    } else if (std::fabs(dx) < 0.001) {
        kind = SegmentUpright;
    } else {
        kind = SegmentSloped;
        k = dx / dy;
    }
}

namespace {

bool strictlyInside(double v, double a, double b)
{
    return std::min(a, b) < v && v < std::max(a, b);
}

bool within(double v, double low, double high)
{
    return low <= v && v <= high;
}

}  // namespace

// Returns 0 for no crossing and otherwise a code: 1 for an overlap on one line, 8 for two sloped
// segments, 2 or 4 for the mixed pairs. An upright segment followed by a sloped one gives 4, the
// swapped order 2.
std::int16_t SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    if (std::max(x1, x2) < std::min(x3, x4) || std::max(x3, x4) < std::min(x1, x2)
        || std::max(y1, y2) < std::min(y3, y4) || std::max(y3, y4) < std::min(y1, y2))
        return 0;
    double dy1, dx1, k1, dy2, dx2, k2;
    std::int16_t kind1, kind2;
    LineKind(x1, y1, x2, y2, dy1, dx1, kind1, k1);
    LineKind(x3, y3, x4, y4, dy2, dx2, kind2, k2);

    // The same tolerance that made the segments level or upright decides whether two of them lie on one line.
    constexpr double sameLine = 0.001;
    if (kind1 == SegmentLevel && kind2 == SegmentLevel)
        return std::fabs(y1 - y3) < sameLine && std::max(x1, x2) > std::min(x3, x4) && std::min(x1, x2) < std::max(x3, x4)
            ? 1 : 0;
    if (kind1 == SegmentUpright && kind2 == SegmentUpright)
        return std::fabs(x1 - x3) < sameLine && strictlyInside(std::max(y3, y4), y1, y2) ? 1 : 0;
    if (kind1 == SegmentLevel && kind2 == SegmentUpright)
        return strictlyInside(y1, y3, y4) && strictlyInside(x3, x1, x2) ? 2 : 0;
    if (kind1 == SegmentUpright && kind2 == SegmentLevel)
        return strictlyInside(y3, y1, y2) && strictlyInside(x1, x3, x4) ? 2 : 0;
    if (kind1 == SegmentSloped && kind2 == SegmentUpright) {
        const double y = y2 + (x3 - x2) / k1;
        return strictlyInside(y, y1, y2) && strictlyInside(y, y3, y4) ? 2 : 0;
    }
    if (kind1 == SegmentLevel && kind2 == SegmentSloped) {
        if (!strictlyInside(y1, y3, y4))
            return 0;
        const double x = x4 + k2 * (y1 - y4);
        return strictlyInside(x, x1, x2) ? 4 : 0;
    }
    if (kind1 == SegmentSloped && kind2 == SegmentLevel) {
        const double x = x2 + k1 * (y3 - y2);
        return strictlyInside(x, x1, x2) ? 4 : 0;
    }
    if (kind1 == SegmentUpright && kind2 == SegmentSloped) {
        const double y = y4 + (x1 - x4) / k2;
        return strictlyInside(y, y1, y2) ? 4 : 0;
    }
    // Both sloped.
    if (std::fabs(k1 - k2) < 0.01)
        return 0;
    // Comes from setting x2 + k1(y - y2) equal to x4 + k2(y - y4); the parallel check keeps the
    // divisor away from 0. (0,0)-(4,4) and (0,4)-(4,0) have k 1 and -1 and meet at (2,2).
    const double y = (x4 - x2 + k1 * y2 - k2 * y4) / (k1 - k2);
    const double x = x2 + k1 * (y - y2);
    return strictlyInside(x, x1, x2) && strictlyInside(x, x3, x4) && strictlyInside(y, y1, y2)
            && strictlyInside(y, y3, y4)
        ? 8 : 0;
}

double TriangleAreaOfPoints(const PlanEditor& editor, std::int16_t p1, std::int16_t p2, std::int16_t p3)
{
    return TriangleAreaOfCoords(editor.PunktX(p1), editor.PunktY(p1), editor.PunktX(p2), editor.PunktY(p2),
                                editor.PunktX(p3), editor.PunktY(p3));
}

// Besides returning the angle it stores the distance in the editor, also the 0 for a point at the
// centre. The centre is read from the editor, so it must have been set before.
double PointAngleFromCenter(PlanEditor& editor, std::int16_t n)
{
    const double dx = static_cast<double>(editor.PunktX(n)) - editor.GraphCenterX();
    const double dy = static_cast<double>(editor.PunktY(n)) - editor.GraphCenterY();
    double angle = 0.0;
    double distance = 0.0;
    if (std::fabs(dx) < 0.1 && std::fabs(dy) < 0.1) {
        angle = 0.0;
        distance = 0.0;
    } else if (std::fabs(dx) < 0.1) {
        angle = dy > 0 ? TrigHalfPi : -TrigHalfPi;
        distance = dy > 0 ? dy : -dy;
    } else if (std::fabs(dy) < 0.1) {
        angle = dx > 0 ? 0.0 : TrigPi;
        distance = dx > 0 ? dx : -dx;
    } else {
        // The angle is found in the first quadrant and then moved by the signs: dx -3 and dy 4
        // give 0.927, so the result is TrigPi - 0.927 = 2.214, with a distance of 5.
        const double a = std::atan(std::fabs(dy) / std::fabs(dx));
        if (dx > 0)
            angle = dy > 0 ? a : -a;
        else
            angle = dy > 0 ? TrigPi - a : a - TrigPi;
        distance = std::sqrt(dx * dx + dy * dy);
    }
    editor.setPunktDistanceXY(static_cast<float>(distance));
    return angle;
}

void SetGraphCenter(PlanEditor& editor, std::int16_t mode, const std::vector<std::pair<float, float>>& bodyOrigins)
{
    double sumX = 0.0;
    double sumY = 0.0;
    int count = 0;
    if (mode == 0) {
        for (const auto& [x, y] : bodyOrigins) {
            sumX += x;
            sumY += y;
            ++count;
        }
    } else if (mode >= 1 && mode <= 3) {
        for (std::int16_t i = 1; i <= editor.PunktNr(); ++i) {
            sumX += editor.PunktX(i);
            sumY += editor.PunktY(i);
            ++count;
        }
    }
    // Covers an empty list, a drawing without points and a mode outside 0 to 3; the division would
    // otherwise be 0 by 0 and store a centre that is no number.
    if (count == 0)
        throw OverflowError(QStringLiteral("SetGraphCenter: nothing to take the centre of"));
    editor.setGraphCenter(static_cast<float>(sumX / count), static_cast<float>(sumY / count));
}

// Neither line may be level, since both slopes divide by the difference in y.
std::int16_t SherPointsSloped(PlanLine& a, PlanLine& b, const PlanEditor& editor)
{
    if (a.Ymax() < b.Ymin() || b.Ymax() < a.Ymin())
        return 0;
    if (a.Xmax() < b.Xmin() || b.Xmax() < a.Xmin())
        return 0;
    const double kA = (static_cast<double>(a.P2_X()) - a.P1_X()) / (static_cast<double>(a.P2_Y()) - a.P1_Y());
    const double kB = (static_cast<double>(b.P2_X()) - b.P1_X()) / (static_cast<double>(b.P2_Y()) - b.P1_Y());

    if (std::fabs(kA - kB) < 0.01) {
        // Both offsets are taken with kB, so that they differ by the horizontal distance between
        // the lines and not by the small difference of slopes, which would grow far from y = 0.
        const double cB = b.P2_X() - kB * b.P2_Y();
        const double cA = a.P2_X() - kB * a.P2_Y();
        if (std::fabs(cB - cA) >= 0.01)
            return 0;
        // On one line: each end strictly inside the other's box splits the other there; boxes are read afresh.
        const auto splitAtInside = [](PlanLine& target, float x, float y) {
            if (target.Xmin() < x && x < target.Xmax() && target.Ymin() < y && y < target.Ymax())
                target.SplitMeInTwoLineXY(x, y);
        };
        const float a2x = a.P2_X(), a2y = a.P2_Y(), a1x = a.P1_X(), a1y = a.P1_Y();
        splitAtInside(b, a2x, a2y);
        splitAtInside(b, a1x, a1y);
        const float b2x = b.P2_X(), b2y = b.P2_Y(), b1x = b.P1_X(), b1y = b.P1_Y();
        splitAtInside(a, b2x, b2y);
        splitAtInside(a, b1x, b1y);
        return 1;
    }

    const double yc = (b.P2_X() - a.P2_X() + kA * a.P2_Y() - kB * b.P2_Y()) / (kA - kB);
    const double xc = kA * (yc - a.P2_Y()) + a.P2_X();
    const float y = RoundToStep(static_cast<float>(yc), 0.1f);
    const float x = RoundToStep(static_cast<float>(xc), 0.1f);
    if (!within(x, a.Xmin(), a.Xmax()) || !within(x, b.Xmin(), b.Xmax()))
        return 0;
    a.SplitMeInTwoLineXY(x, y);
    b.SplitMeInTwoLineXY(x, y);
    // Both splits have been made by now; a non-zero Katastrof() turns the answer to 0 but does not
    // undo them.
    return editor.Katastrof() == 0 ? 1 : 0;
}

// v must be upright, as the x of its first end stands for the whole line, and s must not be, as
// its dx is the divisor. Lines that meet give 1 even if neither is split.
std::int16_t SherPointsVerticalSloped(PlanLine& v, PlanLine& s)
{
    const float vx = v.P1_X();
    if (v.Ymax() < s.Ymin() || s.Ymax() < v.Ymin() || !within(vx, s.Xmin(), s.Xmax()))
        return 0;
    const double yc = s.P1_Y()
        + (static_cast<double>(vx) - s.P1_X()) * (static_cast<double>(s.P2_Y()) - s.P1_Y())
            / (static_cast<double>(s.P2_X()) - s.P1_X());
    const float y = RoundToStep(static_cast<float>(yc), 0.1f);
    if (!within(y, v.Ymin(), v.Ymax()))
        return 0;
    // A crossing within 0.05 of an end counts as that end, so no sliver is cut off. Both decisions
    // are taken before either line changes.
    const bool splitV = std::fabs(y - v.P1_Y()) > 0.05 && std::fabs(y - v.P2_Y()) > 0.05;
    const bool splitS = std::fabs(vx - s.P1_X()) > 0.05 && std::fabs(vx - s.P2_X()) > 0.05;
    if (splitV)
        v.SplitMeInTwoLineXY(vx, y);
    if (splitS)
        s.SplitMeInTwoLineXY(vx, y);
    return 1;
}

std::int16_t SherPointsHorizontalSloped(PlanLine& h, PlanLine& s)
{
    if (std::fabs(static_cast<double>(s.P1_Y()) - s.P2_Y()) <= 0.00001)
        return 0;
    const float hy = h.P1_Y();
    if (h.Xmax() < s.Xmin() || s.Xmax() < h.Xmin() || !within(hy, s.Ymin(), s.Ymax()))
        return 0;
    const double xc = s.P1_X()
        + (static_cast<double>(hy) - s.P1_Y()) * (static_cast<double>(s.P2_X()) - s.P1_X())
            / (static_cast<double>(s.P2_Y()) - s.P1_Y());
    const float x = RoundToStep(static_cast<float>(xc), 0.1f);
    if (!within(x, h.Xmin(), h.Xmax()))
        return 0;
    const bool splitH = std::fabs(x - h.P1_X()) > 0.05 && std::fabs(x - h.P2_X()) > 0.05;
    const bool splitS = std::fabs(hy - s.P1_Y()) > 0.05 && std::fabs(hy - s.P2_Y()) > 0.05;
    if (splitH)
        h.SplitMeInTwoLineXY(x, hy);
    if (splitS)
        s.SplitMeInTwoLineXY(x, hy);
    return 1;
}

// The crossing is read straight from the two lines, without rounding. Unlike in the two functions
// above, 1 means that a line was split; a shared corner gives 0.
std::int16_t SherPointsHorizontalVertical(PlanLine& h, PlanLine& v)
{
    const float x = v.P1_X();
    const float y = h.P1_Y();
    if (!within(y, v.Ymin(), v.Ymax()) || !within(x, h.Xmin(), h.Xmax()))
        return 0;
    const auto awayFromEnds = [x, y](const PlanLine& line) {
        const auto away = [x, y](float ex, float ey) { return std::fabs(x - ex) >= 0.05 || std::fabs(y - ey) >= 0.05; };
        return away(line.P1_X(), line.P1_Y()) && away(line.P2_X(), line.P2_Y());
    };
    const bool splitH = awayFromEnds(h);
    const bool splitV = awayFromEnds(v);
    if (splitH)
        h.SplitMeInTwoLineXY(x, y);
    if (splitV) {
        v.SplitMeInTwoLineXY(x, y);
        return 1;
    }
    return splitH ? 1 : 0;
}

// Makes at most one split: the line that reaches lower is split at the other's bottom, so with a
// from 0 to 10 and b from 4 to 15, a is split at 4. Lines that only touch end to end are left
// alone.
std::int16_t SherPointsVerticalB(PlanLine& a, PlanLine& b)
{
    const float ax = a.P1_X();
    if (std::fabs(static_cast<double>(ax) - b.P1_X()) >= 0.05)
        return 0;
    if (std::fabs(static_cast<double>(a.Ymax()) - b.Ymin()) < 0.05 || std::fabs(static_cast<double>(b.Ymax()) - a.Ymin()) < 0.05)
        return 0;
    if (std::fabs(static_cast<double>(a.P1_Y()) - b.P1_Y()) < 0.05 || std::fabs(static_cast<double>(a.P2_Y()) - b.P2_Y()) < 0.05)
        return 0;
    if (!(a.Ymax() > b.Ymin() && b.Ymax() > a.Ymin()))
        return 0;
    const float aBottom = a.Ymin();
    const float bBottom = b.Ymin();
    if (aBottom > bBottom)
        b.SplitMeInTwoLineXY(ax, aBottom);
    else
        a.SplitMeInTwoLineXY(ax, bBottom);
    return 1;
}

std::int16_t SherPointsHorizontalP(PlanLine& a, PlanLine& b, PlanEditor& editor)
{
    if (std::fabs(static_cast<double>(a.P1_Y()) - b.P1_Y()) >= 0.05)
        return 0;
    PlanLine& r = b.Xmax() > a.Xmax() ? b : a;
    PlanLine& l = &r == &b ? a : b;
    // Read before r is split, since the second step compares with r's old left end.
    const float rLeft = r.Xmin();
    const std::int16_t rLeftPoint = r.XminP();
    const float lLeft = l.Xmin();
    const std::int16_t lLeftPoint = l.XminP();
    if (!(l.Xmax() > rLeft))
        return 0;
    // r is first split at l's right end, by point number instead of coordinates. With r from 0 to
    // 10 and l from 3 to 7 this gives 0 to 7 and 7 to 10, and the loop then splits the former at
    // 3.
    const std::int16_t made = r.SplitMeInTwoLineP(l.XmaxP());
    if (lLeft > rLeft) {
        // L lies within R: the piece of R that still reaches past L's left end is split there. Which of the two
        // pieces that is depends on the direction R was drawn in, so both are looked at.
        PlanLine& other = editor.Streck(made);
        for (PlanLine* piece : {&other, &r}) {
            if (piece->Xmin() < lLeft && lLeft < piece->Xmax()) {
                piece->SplitMeInTwoLineP(lLeftPoint);
                break;
            }
        }
    } else if (lLeft < rLeft) {
        // The two overlap in part: L reaches past R's left end and is split there as well, so that the shared
        // stretch becomes a line of its own in both.
        if (l.Xmin() < rLeft && rLeft < l.Xmax())
            l.SplitMeInTwoLineP(rLeftPoint);
    }
    return 1;
}

}  // namespace kr7
