// The building bodies of the geometry editor (CubeClass) and the storey levels of the drawn building
// (LevelClass). A body is a rectangle in plan turned by Angle about its centre (Xo, Yo), with a base
// level, a height, a number of floors, a heaviness class and the facade-description references of its
// six surfaces (0 roof, 1..4 the sides, 5 the base). The drawing model (geometry_model.h) derives its
// points, lines and facades from the bodies.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <algorithm>
#include <vector>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::geometry {

class GeometryModel;

// The thirteen values a body exchanges with its property window's working copy.
struct CubeData {
    QString Name;
    std::int16_t FasadDataRef[6] = {0, 0, 0, 0, 0, 0};
    float Height = 0, Baselevel = 0, UndergroundLevel = 0, Xo = 0, Yo = 0, XL = 0, YL = 0, Angle = 0;
    std::int16_t NrFloor = 0, heavyness = 0;
    float HeavynessValue = 0;
    bool operator==(const CubeData&) const = default;
};

// The first facade (1..4) whose "as facade n" references do not reach a facade description within
// four steps; 0 when all four do. A reference 0 leads to the roof slot, as any number does to its slot.
int FacadeCircleFault(const CubeData& d);

// Where a body lies off the plot (Single arithmetic, 0.1 m tolerance), tested in the order x low,
// x high, y low, y high.
enum class PlotFault { None, BelowZero, BeyondWidth, BeyondLength };
PlotFault CheckOnPlot(const CubeData& d, float lotWidth, float lotLength);

// Hit codes of the handle test of a selected body.
enum HitCode : std::int16_t {
    HitNothing = 0,
    HitInner = -1,
    HitCentre = 5,
    HitSide1 = 11,  // 10 + s: the mid handle of side s
    HitSide4 = 14,
    HitRing = 25
};

class CubeClass {
public:
    CubeClass();

    std::int16_t TypeOfFigure = 0;
    std::int16_t MyNr = 0;
    QString Name = QStringLiteral("Byggnadskropp 1");
    float Xo = 10.0f, Yo = 10.0f;
    float XL = 10.0f, YL = 10.0f;
    // Half the diagonal: the radius of the rotation ring; set by CalcCorners.
    float Radie = 0.0f;
    float RotateFrom = 0.0f;
    std::int16_t RotateFromAct = 0;
    std::int16_t LineRefNr = 0;
    std::int16_t free = 0;
    std::int16_t CenterPunkt = 0;
    float Angle = 0.0f;
    float GroundLevel = 0.0f;
    float Height = 10.0f;
    float Baselevel = 0.0f;
    std::int16_t NrFloor = 3;
    std::int16_t heavyness = 1;
    float HeavynessValue = 0.0f;
    float UndergroundLevel = 0.0f;
    float MaxX = 0.0f, MaxY = 0.0f, MinX = 0.0f, MinY = 0.0f;
    // The handle tolerance in plan metres; the editor sets it when it draws the body as selected.
    float HandleRadius = 0.0f;
    // The handle radius of a plot of lotWidth x lotLength metres drawn on a picture of the given outer
    // height and width in twips: 50 twips on the screen whatever the zoom.
    static float HandleRadiusOf(float lotWidth, float lotLength, double pictureHeightTwips, double pictureWidthTwips);

    // 0 roof, 1..4 sides, 5 base; 1..4 means "as side n", n >= 5 facade description n - 4.
    std::int16_t& FasadDataRef(int i) { return fasadDataRef_(i); }
    std::int16_t FasadDataRef(int i) const { return fasadDataRef_(i); }
    // Point numbers of the corners and the side mid points (1..4) and the facade of side s (1..4).
    std::int16_t Corner(int i) const { return corner_(i); }
    std::int16_t MittPunkt(int i) const { return mitt_(i); }
    std::int16_t LineRef(int i) const { return lineRef_(i); }
    // Corner i (1..4) and mid point i of the last registration, in plan metres.
    float CornerXAt(int i) const { return cornerX_(i); }
    float CornerYAt(int i) const { return cornerY_(i); }
    float MittX(int i) const { return mittX_(i); }
    float MittY(int i) const { return mittY_(i); }
    // The place of the centre's point in the drawing (the centre handle) at the last registration.
    float CentreX() const { return centreX_; }
    float CentreY() const { return centreY_; }

    // The base and the top of the body: Height is the level of its top (its total height above the
    // ground), as the body record files it; a top below the base counts as the base (no height).
    float BottomLevel() const { return Baselevel; }
    float TopLevel() const { return std::max(Baselevel, Height); }
    // The body's own height, from its base to its top.
    float OwnHeight() const { return TopLevel() - Baselevel; }

    // 1 when the body occupies height interval i of the last geometry calculation (1-based).
    std::int16_t HeightRef(int i) const;
    void setHeightRefs(std::vector<std::int16_t> refs) { heightRef_ = std::move(refs); }

    // The corners of the rectangle given by the arguments, in ring order from corner 1 (top left when
    // not turned), each rounded to the steps udx, udy; sets Radie.
    void CalcCorners(float cx[4], float cy[4], float xo, float yo, float xl, float yl, float angle, float udx,
                     float udy);
    // The side mid points MittPunkt 1..4 (on sides 1, 4, 3, 2) the same way.
    static void CalcMittPoints(float cx[4], float cy[4], float xo, float yo, float xl, float yl, float angle,
                               float udx, float udy);

    // Registers the centre, the corners and the mid points in the drawing model (merging with points
    // already there) and the four sides as facades of one line each; updates the plan extent.
    void SetPunktsAndLines(GeometryModel& model);
    // The point lies strictly inside the turned rectangle.
    bool InSideMe(double x, double y) const;
    // The highest and the lowest y of the body's outline at x: outside MinX..MaxX -1 and 1e25; the
    // extent's MaxY and MinY while the body is not turned; otherwise the highest (lowest) of its four
    // sides at x, from the corners of its last registration.
    float MaxY_forMyX(float x) const;
    float MinY_forMyX(float x) const;
    // Mode 0: MyNr when the point lies in the extent widened by the handle radius, else 0. Mode 1: the
    // hit code of the handles (HitCode); any other mode 0.
    std::int16_t InFigControl(int mode, float x, float y);
    // The facade description number of surface i (0..5): the roof (0) and the base (5) name theirs
    // directly; a side's reference above 4 names description reference - 4, and 1..4 stand for the
    // reference of that side, followed at most four steps; 0 when they go round in a circle.
    int WallFasadNr(int i) const;
    // Mode 0 copies the body's values into data, mode 1 data into the body.
    void SetData(int mode, CubeData& data);
    bool SameAsMe(const CubeData& data) const;
    // Copies this body into target (the name prefixed, the centre moved 1 m east and north).
    void CopyTo(CubeClass& target, const QString& copyPrefix) const;

    // With a resolution other than 0 moves the position, the sizes, the height and the base and
    // underground levels down to whole multiples of it; with 0 down to thousandths. The angle goes down
    // to tenths of a degree either way.
    void Checkcube(float resolution);
    // Writes ("save", any case) or reads the body's keyed record, ending with "BPEnd" and its id.
    // `texts` gives the damage messages of a load (none: empty messages).
    std::int16_t FileWork(BinaryFile& file, const QString& direction, Prompt& prompt, const Texts* texts = nullptr);

private:
    Array<std::int16_t, 1> fasadDataRef_{{0, 5}};
    Array<std::int16_t, 1> corner_{{1, 4}};
    Array<std::int16_t, 1> mitt_{{1, 4}};
    Array<std::int16_t, 1> lineRef_{{1, 4}};
    Array<float, 1> cornerX_{{1, 4}}, cornerY_{{1, 4}}, mittX_{{1, 4}}, mittY_{{1, 4}};
    float centreX_ = 0.0f, centreY_ = 0.0f;
    std::vector<std::int16_t> heightRef_;
};

// The description that surface slot (0..5) names with its own reference ref; 0 when the reference
// stands for another side.
int NamedDescription(int slot, int ref);
// The reference of surface slot once description deleted has gone from the list: references to the
// later descriptions move down with them.
std::int16_t ReferenceAfterDeletion(int slot, std::int16_t ref, int deleted);

// The storey levels of the drawn building: the bases and tops of the bodies in whole metres, lowest
// first, and which body spans the band from each level to the next.
class LevelClass {
public:
    int LevelNr() const { return static_cast<int>(levels_.size()); }
    // True when Exist has been worked out for the levels as they stand.
    bool Aktuell() const { return aktuell_; }
    // Level i (1..LevelNr), metres.
    float Level(int i) const;
    // Body b (1-based, in the order the levels were made from) spans the band from level h to h + 1.
    bool Exist(int b, int h) const;
    // Adds a body's base and top (metres, stored as whole metres with halves to the even one). A body
    // without height is reported and added; one whose top is below its base is reported and changes
    // nothing (false).
    bool AddHeight(float ground, float top, Prompt* prompt = nullptr, const Texts* texts = nullptr);
    void Create(const std::vector<const CubeClass*>& cubes);
    // The levels of all bodies in number order and what each spans; a body refused by AddHeight is
    // reported and ends the list there, without the spans.
    void SetAll(const std::vector<const CubeClass*>& cubes, Prompt* prompt = nullptr, const Texts* texts = nullptr);
    void Reset();

private:
    void insert(float value);
    std::vector<std::int16_t> levels_;
    std::vector<std::vector<bool>> exist_;
    bool aktuell_ = false;
};

}  // namespace kr7::geometry
