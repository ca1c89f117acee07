// Trigonometry in degrees and the plane geometry of the building plan.
//
// Every routine here uses pi = 3.1416 and a right angle of 1.5708, not the exact values: the solar,
// heat-production and plan routines that call them were tuned with these figures, and results computed from
// angles therefore differ slightly from exact trigonometry (Cosinus(90) is about -0.0000037).
//
// The geometry editor owns the points and lines of the plan; the routines read them and ask lines to split
// themselves through the PlanLine and PlanEditor interfaces, which the editor implements.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kr7 {

constexpr double TrigPi = 3.1416;
constexpr double TrigHalfPi = 1.5708;

double Radianer(double degrees);
double Grader(double radians);
float Cosinus(double degrees);
float Sinus(double degrees);
// atan(x / sqrt(1 - x * x)): DivisionByZeroError for 1 and -1, the invalid-argument error (5) beyond them.
float ArcSin(double x);
// Direction of the line from (x1, y1) to (x2, y2); note the argument order.
double LineAngle(double x1, double x2, double y1, double y2);
float Distance2D(double x1, double y1, double x2, double y2);
double TriangleAreaOfCoords(float x1, float y1, float x2, float y2, float x3, float y3);

// The y of the edge from (x1, y1) to (x2, y2) at x; outside the edge's x range -1 for mode 1, else 1e25.
float SegmentYAtX(float x, float x1, float y1, float x2, float y2, std::int16_t mode);
// x strictly between a and b, in either order.
bool IsBetween(double x, double a, double b);
// larger = a and smaller = b when a > b, else larger = b and smaller = a.
void OrderPair(double a, double b, double& larger, double& smaller);

// Segment kinds of LineKind.
enum SegmentKind : std::int16_t { SegmentSloped = 0, SegmentLevel = 1, SegmentUpright = -1 };
// dy = y1 - y2, dx = x1 - x2; kind level when |dy| < 0.001, else upright when |dx| < 0.001, else sloped with
// the inverse slope k = dx / dy (k is 0 for the other kinds).
void LineKind(double x1, double y1, double x2, double y2, double& dy, double& dx, std::int16_t& kind, double& k);
// How segment 1 (x1, y1)-(x2, y2) and segment 2 (x3, y3)-(x4, y4) meet: 0 apart, 1 lying on one another, 2 a
// level or sloped one crossing an upright one, 4 a sloped one crossing a level one (or an upright one crossing
// a sloped one), 8 two sloped ones crossing.
std::int16_t SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// A wall line of the plan editor. Its coordinates are read afresh at each use, as a split changes them.
class PlanLine {
public:
    virtual ~PlanLine() = default;
    virtual std::int16_t MyNr() const = 0;
    virtual float P1_X() const = 0;
    virtual float P1_Y() const = 0;
    virtual float P2_X() const = 0;
    virtual float P2_Y() const = 0;
    virtual float Xmin() const = 0;
    virtual float Xmax() const = 0;
    virtual float Ymin() const = 0;
    virtual float Ymax() const = 0;
    // Point numbers of the left and right ends.
    virtual std::int16_t XminP() const = 0;
    virtual std::int16_t XmaxP() const = 0;
    // Splits the line at a new or existing point at (x, y): the line keeps its first end and ends there, a new
    // line runs on to the old second end.
    virtual void SplitMeInTwoLineXY(float x, float y) = 0;
    // The same at an existing point; gives the number of the new line.
    virtual std::int16_t SplitMeInTwoLineP(std::int16_t point) = 0;
};

// What the routines need of the plan editor.
class PlanEditor {
public:
    virtual ~PlanEditor() = default;
    virtual std::int16_t PunktNr() const = 0;
    virtual float PunktX(std::int16_t n) const = 0;
    virtual float PunktY(std::int16_t n) const = 0;
    virtual PlanLine& Streck(std::int16_t n) = 0;
    // Non-zero after a line operation that failed.
    virtual std::int16_t Katastrof() const = 0;
    // The rotation centre and the distance of the last point measured from it.
    virtual float GraphCenterX() const = 0;
    virtual float GraphCenterY() const = 0;
    virtual void setGraphCenter(float x, float y) = 0;
    virtual void setPunktDistanceXY(float distance) = 0;
};

double TriangleAreaOfPoints(const PlanEditor& editor, std::int16_t p1, std::int16_t p2, std::int16_t p3);
// Polar angle of point n about the rotation centre; the distance goes to the editor's PunktDistanceXY.
double PointAngleFromCenter(PlanEditor& editor, std::int16_t n);
// Mode 0: the centre becomes the mean of the building bodies' origins (Xo, Yo); modes 1 to 3: the mean of
// the editor's points. With nothing to average, or another mode, OverflowError (0 / 0) and the centre stays.
void SetGraphCenter(PlanEditor& editor, std::int16_t mode, const std::vector<std::pair<float, float>>& bodyOrigins);

// Splitting two wall lines where they meet or overlap, so that every wall piece between two junctions becomes a
// line of its own. Each gives 1 when the pair was handled, else 0; the lines go in the order the editor's
// LineSherPoints passes them.
std::int16_t SherPointsSloped(PlanLine& a, PlanLine& b, const PlanEditor& editor);
std::int16_t SherPointsVerticalSloped(PlanLine& vertical, PlanLine& sloped);
std::int16_t SherPointsHorizontalSloped(PlanLine& horizontal, PlanLine& sloped);
std::int16_t SherPointsHorizontalVertical(PlanLine& horizontal, PlanLine& vertical);
std::int16_t SherPointsVerticalB(PlanLine& a, PlanLine& b);
std::int16_t SherPointsHorizontalP(PlanLine& a, PlanLine& b, PlanEditor& editor);

}  // namespace kr7
