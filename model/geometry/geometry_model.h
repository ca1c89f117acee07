// The drawing model of the geometry editor: the plan points, plan lines and facades that the building
// bodies register, the height intervals of the bodies, and the geometry calculation that unites the
// bodies interval by interval and derives the floor areas, the outline, the walls by direction with
// their windows (hiding the walls that the building's own walls cover), the roof, the base and the
// totals, and hands them to the building values. Headless: the editor window only draws the model
// and edits the bodies through it.
//
// Facade directions: the editor counts clockwise from north (1 north, 2 east, 3 south, 4 west); the
// building model's facades are 1 south, 2 east, 3 west, 4 north (NormToKR7 and KR7ToNorm convert).
#pragma once

#include "model/envelope/graph_result.h"
#include "model/geometry/cube_class.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kr7 {
class Prompt;
class Texts;
namespace envelope {
class KR7ArchLists;
class FasadeData;
struct BuildingValues;
struct Omgivning;
}  // namespace envelope
}  // namespace kr7

namespace kr7::geometry {

// The bodies of the building: entry 0 is body 1.
using Bodies = std::vector<CubeClass*>;

int KR7ToNorm(int direction);
using envelope::NormToKR7;

// One plan point with the bodies and lines that use it.
struct PointClass {
    float MyNr = 0;
    float x = 0.0f;
    float Y = 0.0f;
    bool free = false;
    std::vector<std::int16_t> Owner;      // bodies
    std::vector<std::int16_t> LineOwner;  // lines

    // Each owner list holds at most this many entries; one more is a subscript error.
    static constexpr std::size_t kMaxOwners = 999;

    int OwnerNr() const { return static_cast<int>(Owner.size()); }
    int LineOwnerNr() const { return static_cast<int>(LineOwner.size()); }
    // Appends a body owner, also one listed already.
    void AddCubeOwner(std::int16_t owner);
    // Appends a line owner; a line listed already is not listed twice: the answer is then false (the
    // drawing model warns the user).
    bool AddLineOwner(std::int16_t owner);
    // Takes the owner away. When it was the list's only entry the point becomes free if it has no owner
    // of the other kind, and the answer is true. Otherwise every entry of the owner goes, and the answer
    // is true when body owners are left (also when none was removed); for a line owner, when one was
    // removed and line owners are left. Only the first path frees the point.
    bool CubeRemove(std::int16_t owner);
    bool RemoveLineOwner(std::int16_t owner);
};

// One straight wall segment between two plan points, owned by a facade.
struct LineClass {
    std::int16_t MyNr = 0;
    std::int16_t P1 = 0, P2 = 0;
    std::int16_t Owner = 0;  // facade number
    bool free = false;
    std::int16_t Used = 0, UsedSec = 0;
    double Xp1 = 0, Xp2 = 0, Yp1 = 0, Yp2 = 0;
    float Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
    std::int16_t XmaxP = 0, YmaxP = 0, XminP = 0, YminP = 0;
    float Xcenter = 0, Ycenter = 0;
    float Length = 0;

    // The wall length seen unhidden from editor direction (1..4) in height interval h (1-based).
    float ExposedArea(int direction, int h) const;
    void setExposedArea(int direction, int h, float value);
    // y of the line at x and x of the line at y, clamped to the extent.
    float Yv(double x, const GeometryModel& m) const;
    float Xv(double y, const GeometryModel& m) const;
    // The true length over its projection across editor direction d (1..4); 1 for a line seen edge-on.
    float Vinkelfak(int direction) const;
    // 1 vertical, 2 horizontal, 0 sloped, -99 a point.
    int LineStyle() const;
    bool SameAsP(std::int16_t a, std::int16_t b) const { return (P1 == a && P2 == b) || (P1 == b && P2 == a); }
    // True when a or b is one of the line's end points: the two meet there.
    bool ConnectionLineP(std::int16_t a, std::int16_t b) const { return a == P1 || a == P2 || b == P1 || b == P2; }
    // The other end point when p is one of the line's ends, else 0.
    std::int16_t HaveAPoint(std::int16_t p) const { return p == P1 ? P2 : p == P2 ? P1 : 0; }

private:
    std::vector<std::array<float, 4>> exposed_;
};

// The wall of one side of one body: its lines in order.
struct Fasade {
    std::int16_t MyNr = 0;
    std::int16_t Owner = 0;  // body number
    std::int16_t Ref = 1;
    std::int16_t FasadDataPointer = 0;  // the body's side 1..4
    std::vector<std::int16_t> Streck;
    int StreckNr() const { return static_cast<int>(Streck.size()); }
};

// A closed polygon of plan points, traced from marked lines.
class Polynomclass {
public:
    std::vector<std::array<float, 2>> points;  // the corners in order, not repeated at the end
    std::vector<std::int16_t> punkt;           // the plan point numbers of the same corners
    std::vector<std::int16_t> lines;           // the plan lines it was traced from

    // The area its corners enclose, by the signed sum of its sides; never negative.
    double EnclosedArea() const;
    double Surrounding() const;
};

// The colour (0xRRGGBB) after `rgb` in the cycle of the polygons drawn while the areas are measured:
// black, red, blue, green, light grey, brown, cyan, light green and back to black. A colour outside the
// cycle stays as it is.
std::int32_t NextPolynomColor(std::int32_t rgb);

// A polygon drawn on the plot while its area was measured, in its colour (0xRRGGBB).
struct DrawnPolygon {
    std::vector<std::array<float, 2>> points;
    std::int32_t colour = 0;
    bool operator==(const DrawnPolygon&) const = default;
};

// The sums of one height interval's walls.
struct WallSums {
    double area = 0, uval = 0, heavy = 0, leak1 = 0, leak2 = 0;
};

class GeometryModel {
public:
    GeometryModel();
    ~GeometryModel();
    GeometryModel(const GeometryModel&) = delete;
    GeometryModel& operator=(const GeometryModel&) = delete;
    GeometryModel(GeometryModel&&) noexcept;
    GeometryModel& operator=(GeometryModel&&) noexcept;

    // The drawing steps (metres) to which computed coordinates are rounded.
    float Udx = 0.1f;
    float Udy = 0.1f;
    // 1 once the user has stopped the splitting of the walls at the warning about a line registered twice
    // at a point; the lines stay as far as they were split. Cleared when a calculation starts.
    std::int16_t Katastrof = 0;
    // Language texts of the calculation's messages (null: empty texts).
    const Texts* texts = nullptr;
    // Told the share of the calculation done (0 to 1) after each of its steps, so that a window can
    // show the progress; may be empty.
    std::function<void(double)> progress;
    // The splitting pass's own bar: at the start of each scan its height as a share of the full bar
    // (scan number over four times the body count; it may pass 1), and -1 when the pass ends.
    std::function<void(double)> splitProgress;

    // The rotation centre of the plan (metres) and the distance of the last point measured from it.
    float GraphCenterX = 0;
    float GraphCenterY = 0;
    float PunktDistanceXY = 0;
    // The rotation centre becomes the mean of the plan points (0, 0 without points); every redraw of
    // the plan sets it.
    void CentreOnPoints();

    // Clears the drawing model: points, lines, facades and everything derived from them. The drawing
    // steps stay as they are, so a geometry read into an open editor still merges its points. The
    // rotation centre's y becomes 50 and the distance 0; its x stays.
    void Reset();

    // Points 1..PunktNr, lines 1..StreckNr, facades 1..FasadeNr; another number raises SubscriptError.
    int PunktNr() const { return static_cast<int>(points_.size()); }
    int StreckNr() const { return static_cast<int>(lines_.size()); }
    int FasadeNr() const { return static_cast<int>(facades_.size()); }
    PointClass& Punkt(int i);
    const PointClass& Punkt(int i) const;
    LineClass& Streck(int i);
    const LineClass& Streck(int i) const;
    Fasade& FasadeAt(int i);
    const Fasade& FasadeAt(int i) const;

    // The number of the point at (x, y): an unfree point closer than the steps / 1.1 in both
    // coordinates, else a free slot or a new point, placed on the steps (the very first point keeps
    // its coordinates).
    int AddNewPunktI(float x, float y);
    int AddNewCubePunkt(std::int16_t owner, float x, float y);
    int AddNewLinePunkt(std::int16_t owner, float x, float y);
    // The first point within 0.1 m in both coordinates, 0 when none.
    int ExsistPunkt(float x, float y) const;
    // A new facade of body owner with one line from p1 to p2; its number.
    int FasadeAdd(std::int16_t owner, std::int16_t p1, std::int16_t p2);
    // A new line of facade owner from p1 to p2 (0 when p1 = p2); its number.
    int AddStreck(std::int16_t owner, std::int16_t p1, std::int16_t p2);
    // Splits line l at point p: p gets the line as a line owner (warned about when it has it already),
    // then SplitLineAfter.
    void SplitLineAt(int l, std::int16_t p);
    // Splits line l at the point at (x, y), found or made with the line as its owner (warned about when
    // that point has the line already, one of its own ends); the split follows unless the user stopped
    // the splitting at the warning.
    void SplitLineAtXY(int l, float x, float y);
    // The line ends at p and a new line of the same facade runs on to its old end. Nothing when p is one
    // of its ends.
    void SplitLineAfter(int l, std::int16_t p);
    // The body of line l (the owner of its facade).
    int LineBody(int l) const;
    // Recomputes the derived values of line l from its points.
    void SetPrimValues(int l);

    // Empties the lists and lets every body register its points and lines.
    // A body that registers one point twice (its own points merge on the grid) is reported through
    // prompt, when one is given.
    void Set_all_point_and_lines(const Bodies& bodies, Prompt* prompt = nullptr);
    // Where the drawing's own warnings go outside a rebuild or a calculation (null: nowhere).
    void setNoticePrompt(Prompt* prompt) { ownerPrompt_ = prompt; }
    // Splits every line at the crossings with, and the end points on it of, the other lines, so that
    // walls that meet or overlap share their end points.
    void SplitAllLines(const Bodies& bodies);
    // Splits lines i and k against each other at their crossing and at the end points of each that lie
    // on the other; above 0 when they met. Lines that share an end point are left as they are.
    int LineSherPoints(int i, int k);
    // The direction class of line i (LineClass::LineStyle), with the drawing's warning when it is a point.
    int LineStyleOf(int i);

    // Height levels (ascending) and intervals 1..HeigthNr from Heigth(i - 1) to Heigth(i).
    int HeigthNr() const { return static_cast<int>(heigth_.size()) - 1; }
    float Heigth(int i) const;
    float Heigth_interval(int i) const { return Heigth(i) - Heigth(i - 1); }
    // Builds the levels from every body's base and top and each body's interval flags.
    void CalcHeights(const Bodies& bodies);

    // The plan extent: (1, 1) smallest x, (1, 2) smallest y, (2, 1) largest x, (2, 2) largest y.
    float HouseCorner(int i, int j) const { return houseCorner_[static_cast<std::size_t>((i - 1) * 2 + (j - 1))]; }
    float HouseSizeX = 0, HouseSizeY = 0;

    // Marks (Used = 1) the lines on the outline of the union of the given bodies (body numbers) in
    // interval h, or of all of them when h is 0.
    void MarkOutline(const Bodies& bodies, const std::vector<int>& members, int h);
    // The highest-numbered line of the same body connected to line `line`, other than notThisLine; -1
    // when there is none.
    int ConnectLine(int line, int notThisLine) const;
    // The neighbours within their bodies of line `line` and of line `other`: for each, the one at the
    // end that lies on line's P1 first, then the one at its other end; -1 where there is none.
    struct Connections {
        int myConP1 = -1, myConP2 = -1, otConP1 = -1, otConP2 = -1;
    };
    Connections SetAllConnections(int line, int other) const;
    // Walks on from the pair of neighbours in slot 1 of the lists (slots 1..256) while the two outlines
    // coincide line by line, filling the next slots; the first slot whose pair differs, or the last one
    // reached when the walk along a1 comes round to point p.
    int SetAllConnectionsOnaLine(std::vector<int>& a1, std::vector<int>& a2, std::vector<int>& b1,
                                 std::vector<int>& b2, std::int16_t p, int startA, int startB) const;
    // The kind of a pair of lines of two bodies with the same two end points: 2 when the outlines go on
    // together past either end; otherwise 0 when the other body's outline goes on into line's body at
    // the end of the shared stretch, else 1.
    int TypeOfSameLines(const Bodies& bodies, int line, int other) const;
    // Resolves coincident lines of different member bodies among the lines whose Used is usedVal: the
    // lines that leave get the other value (see the definition).
    void CheckSameIfLine(const Bodies& bodies, const std::function<bool(int)>& member, int usedVal);
    // Whether the midpoint of a line lies inside a body.
    bool InsideCube(const Bodies& bodies, int line, int body) const;
    // The overlap marks of two bodies: Used = 1 on the lines that bound their overlap.
    void SetInOrOutOnAllLines(const Bodies& bodies, int a, int b);
    // The overlap marks of a further body with the earlier ones, leaving out the lines of earlier overlaps.
    void SetInOrOutOnAllLinesNext(const Bodies& bodies, const std::vector<int>& earlier, int added);
    // The floor area of the union of two bodies: their plan areas (side lengths) less the area they share.
    double CalcAreaForTwoCube(const Bodies& bodies, int first, int second);
    // The area body `added` adds to the union of the bodies `earlier`: its plan area less the area it
    // shares with them.
    double CalcAreaNextCube(const Bodies& bodies, const std::vector<int>& earlier, int added);
    // Traces the marked lines into closed polygons, each from the first marked line not yet taken; a
    // walk that stops short of its start takes the line of interval h (0: any) that joins its two ends.
    void CreatePolygons(const Bodies& bodies, int h);
    int PolynomNr() const { return static_cast<int>(polygons_.size()); }
    const Polynomclass& Polynom(int i) const;
    // The colour of the next polygon drawn steps on from this one; each interval's measuring starts at red.
    std::int32_t PolynomColor = 0xFF0000;
    // Draws a polygon in the next colour: it is kept for the plot with the polygons drawn before it in this
    // calculation.
    void DrawPolynom(const Polynomclass& polygon);
    // The area of a traced polygon, which it uses up: none with fewer than three corners, the triangle of
    // its three corners' points, and for more corners the area after every corner whose two sides lie on
    // one another has been taken out (the polygon is drawn after each), by the sum of its sides.
    double CalcAreaForPolygon(Polynomclass& polygon);
    // Takes out the first corner b (1 to n - 1, the list closed round) whose sides from its two
    // neighbours lie on one another; the former last corner then comes first. False when none does.
    bool LineIsInLine(Polynomclass& polygon);
    const std::vector<DrawnPolygon>& DrawnPolygons() const { return drawn_; }

    // The hidden-wall projection: ExposedArea(direction, h) of every line.
    void CalcProjcting(const Bodies& bodies, int direction, int h);

    // The whole calculation. False when there is no body. Results holds the building's values.
    bool Calc(const Bodies& bodies, envelope::KR7ArchLists& lists, Prompt& prompt);
    envelope::GraphResultClass& Results() { return *results_; }
    envelope::GraphResultClass& HeigthResult(int h);
    // Floor area of interval h: column 0 the whole interval, 1.. the parts of the bodies in order.
    const std::vector<double>& HeigthArea(int h) const;
    // Bodies of interval h in processing order (tallest first).
    const std::vector<int>& CubeOrder(int h) const;
    // Outline segments (x1, y1, x2, y2) of interval h of the last calculation.
    const std::vector<std::array<float, 4>>& OutlineSegments(int h) const;
    // The 3-D sketch: segments in the oblique projection x' = x + y / 5, y' = z + y / 5.
    const std::vector<std::array<float, 4>>& SketchSegments() const { return sketch_; }

    // The shares of the plan directions: north and south walls sx, east and west sy.
    void FacadeShares(float& sx, float& sy) const;
    // After Calc: the wall area spread over the four facades by the plan's proportions (the values the
    // geometry-values dialog shows); builds the sketch as well.
    void PrepareHandOver(const Bodies& bodies);
    // The revised values the dialog gave back: written into the building values (the orientation
    // angle, the separate doors and the internal shading go back to 0).
    envelope::GraphResultClass& Rev();
    bool hasRev() const { return rev_ != nullptr; }
    void HandOver(envelope::BuildingValues& building, envelope::Omgivning& omgivning) const;

    // The results log of the building values the hand-over fills: "KR7ARCH_LOG_RES_" + order + ".TXT"
    // in folder, written completely or not at all. False with the reason when it cannot be written.
    static bool PrintResults(const QString& folder, const QString& order, const envelope::BuildingValues& building,
                             const envelope::Omgivning& omgivning, QString* error = nullptr);
    static QStringList ResultsLogLines(const envelope::BuildingValues& building, const envelope::Omgivning& omgivning);

    // Turns every body by degrees about the centre of the plan's points (positive: counter-clockwise
    // for the centres, the bodies' own angles fall by the same amount), then rebuilds the lists, telling
    // prompt (when given) of a body that now registers one of its points twice.
    void TurnBuilding(const Bodies& bodies, float degrees, Prompt* prompt = nullptr);
    static void Turn_MyCube(CubeClass& body, float xmitt, float ymitt, float degrees);

private:
    void calcArea(const Bodies& bodies, envelope::KR7ArchLists& lists, int h);
    void calcSurrounding(const Bodies& bodies, envelope::KR7ArchLists& lists, int h, Prompt& prompt);
    bool calcFasadeFace(const Bodies& bodies, envelope::KR7ArchLists& lists, int direction, int h, Prompt& prompt);
    void calcAreaBase(const Bodies& bodies, envelope::KR7ArchLists& lists);
    void calcAreaRoof(const Bodies& bodies, envelope::KR7ArchLists& lists);
    void setPointForDrawing(const Bodies& bodies);
    // The description of a line's wall; null when there is none, `circular` set when the body's wall
    // references run round without reaching one, which is then told with language text circleText (0: not
    // told) and the body's number.
    envelope::FasadeData* wallDescription(const Bodies& bodies, envelope::KR7ArchLists& lists, int line,
                                          Prompt& prompt, int circleText, bool* circular = nullptr);
    bool inInterval(const Bodies& bodies, int body, int h) const;

    std::vector<PointClass> points_;
    std::vector<LineClass> lines_;
    std::vector<Fasade> facades_;
    std::vector<float> heigth_{0.0f};
    std::array<float, 4> houseCorner_{};
    std::vector<Polynomclass> polygons_;
    std::vector<DrawnPolygon> drawn_;
    std::unique_ptr<envelope::GraphResultClass> results_;
    std::unique_ptr<envelope::GraphResultClass> rev_;
    std::vector<std::unique_ptr<envelope::GraphResultClass>> heigthResult_;
    std::vector<std::vector<double>> heigthArea_;
    std::vector<std::vector<int>> cubeOrder_;
    std::vector<std::vector<std::array<float, 4>>> outline_;
    std::vector<std::array<float, 4>> sketch_;
    // Where the drawing's own warnings go (a body registered twice at a point, a line that is a point)
    // while the bodies register or the drawing is worked out; null: nowhere.
    Prompt* ownerPrompt_ = nullptr;
    // Registers line as a line owner of point; a line listed there already gets the Retry/Cancel
    // warning, whose Cancel stops the splitting (Katastrof).
    void RegisterLineOwner(int point, std::int16_t line);
    // Sets the warnings' prompt for a scope (a null prompt keeps the one already set) and puts the
    // earlier one back at its end.
    struct NoticesTo {
        NoticesTo(Prompt*& slot, Prompt* prompt) : slot_(slot), before_(slot) { if (prompt) slot_ = prompt; }
        ~NoticesTo() { slot_ = before_; }
        NoticesTo(const NoticesTo&) = delete;
        NoticesTo& operator=(const NoticesTo&) = delete;
    private:
        Prompt*& slot_;
        Prompt* before_;
    };
    double heavySum_ = 0, volumeSum_ = 0;
};

// The former name of the drawing model.
using GraphMenuModel = GeometryModel;

// The horizontal values of one body's part of one height interval: floor and base area, floors,
// user area, volume and indoor heat capacity by the body's heaviness class.
void SetForKR7_Hor(envelope::GraphResultClass& result, const CubeClass& body, envelope::KR7ArchLists& lists,
                   float baseArea, float heightValue);
// The indoor heat capacity of a heaviness class (0 heavy, 1 medium, 2 light).
float IndoorHeavyOfClass(int heavyness);

}  // namespace kr7::geometry
