/*
 * Works out the plan outline of a rectangular building body, registers it in the geometry model,
 * answers pointer and position queries about it, and files it. SetPunktsAndLines comes before
 * those queries, because they read the corners, handles and extents it stores. Wall references are
 * followed from side to side until one names a facade description. LevelClass collects the bottoms
 * and tops of the bodies as sorted levels and then marks which body fills which band between two
 * neighbouring levels.
 */
#include "model/geometry/cube_class.h"

#include "core/numbers/arithmetic.h"
#include "core/numbers/plan_geometry.h"
#include "model/geometry/geometry_model.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "model/envelope/keyed_record.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <variant>

namespace kr7::geometry {

namespace {
// The editor's angle arithmetic takes pi as 3.1416: the corners of a turned body fall on the drawing
// steps as they always have.
constexpr double EditorPi = 3.1416;
// The levels of the building are kept as Integers.
constexpr float MaxLevel = 32767.0f;
}  // namespace

CubeClass::CubeClass()
{
    // The roof on description 1 and the base on description 2; sides 1 and 2 on descriptions 3 and 4
    // (a wall reference above 4 names description reference - 4), side 3 as side 1 and side 4 as side 2.
    const std::int16_t refs[6] = {1, 7, 8, 1, 2, 2};
    for (int i = 0; i <= 5; ++i)
        fasadDataRef_(i) = refs[i];
}

// Counts from 1: an index below that throws, while one past the stored entries gives 0.
std::int16_t CubeClass::HeightRef(int i) const
{
    if (i < 1)
        throw SubscriptError(QStringLiteral("HeightRef(%1)").arg(i));
    const auto k = static_cast<std::size_t>(i - 1);
    return k < heightRef_.size() ? heightRef_[k] : 0;
}

// The radius grows with the plot metres shown per unit of picture, so handles keep about the same
// size on screen. A plot of 100 by 62 in a picture whose sides add up to 8100 gives 50 * 162 /
// 8100 = 1 m.
float CubeClass::HandleRadiusOf(float lotWidth, float lotLength, double pictureHeightTwips, double pictureWidthTwips)
{
    const double picture = pictureHeightTwips + pictureWidthTwips;
    // Written as a negation so that a sum that is not a number also gives 0.
    if (!(picture > 0))
        return 0.0f;
    return static_cast<float>(50.0 * (double(lotWidth) + lotLength) / picture);
}

// Each corner lies half a diagonal from the centre, at the body's angle plus or minus the
// diagonal's own angle beta. The corners run clockwise from the upper left of an unturned body: 10
// by 10 m about (10, 10) gives (5, 15), (15, 15), (15, 5), (5, 5).
void CubeClass::CalcCorners(float cx[4], float cy[4], float xo, float yo, float xl, float yl, float angle,
                            float udx, float udy)
{
    const double a = angle * EditorPi / 180.0;
    const double r = std::sqrt(double(xl) * xl + double(yl) * yl) / 2.0;
    // A side effect: InFigControl takes the reach of the rotation ring from Radie. The drag
    // preview therefore calls this on a scratch body.
    Radie = static_cast<float>(r);
    const double beta = yl == 0.0f ? 0.0 : std::atan(double(xl) / yl);
    const double s1 = r * std::sin(a + beta), c1 = r * std::cos(a + beta);
    const double s2 = r * std::sin(a - beta), c2 = r * std::cos(a - beta);
    // Corners 3 and 4 are corners 1 and 2 mirrored through the centre.
    const double px[4] = {xo + s2, xo + s1, xo - s2, xo - s1};
    const double py[4] = {yo + c2, yo + c1, yo - c2, yo - c1};
    for (int i = 0; i < 4; ++i) {
        // Each coordinate is rounded by itself, so a turned body is a true rectangle only to
        // within the drawing step.
        cx[i] = RoundToStep(static_cast<float>(px[i]), udx);
        cy[i] = RoundToStep(static_cast<float>(py[i]), udy);
    }
}

// The mid points run the other way round from the corners: for 10 by 10 m about (10, 10) they are
// (10, 15), (5, 10), (10, 5), (15, 10), that is top, left, bottom, right. InFigControl translates
// this order into side numbers.
void CubeClass::CalcMittPoints(float cx[4], float cy[4], float xo, float yo, float xl, float yl, float angle,
                               float udx, float udy)
{
    const double b = angle * EditorPi / 180.0;
    const double c = (angle - 90.0) * EditorPi / 180.0;
    const double u = std::cos(c) * xl / 2, v = std::sin(c) * xl / 2;
    const double w = std::cos(b) * yl / 2, z = std::sin(b) * yl / 2;
    const double px[4] = {xo + z, xo + v, xo - z, xo - v};
    const double py[4] = {yo + w, yo + u, yo - w, yo - u};
    for (int i = 0; i < 4; ++i) {
        cx[i] = RoundToStep(static_cast<float>(px[i]), udx);
        cy[i] = RoundToStep(static_cast<float>(py[i]), udy);
    }
}

// MyNr must be set before the call, since points and facades are registered under it. Call it
// again after a change of place, size or angle, because nothing else here refreshes the stored
// corners and extents.
void CubeClass::SetPunktsAndLines(GeometryModel& m)
{
    float cx[4], cy[4];
    CalcMittPoints(cx, cy, Xo, Yo, XL, YL, Angle, m.Udx, m.Udy);
    for (int i = 1; i <= 4; ++i) {
        mittX_(i) = cx[i - 1];
        mittY_(i) = cy[i - 1];
        mitt_(i) = static_cast<std::int16_t>(m.AddNewCubePunkt(MyNr, cx[i - 1], cy[i - 1]));
    }
    // Reuses cx and cy, so the mid points must have been stored by now.
    CalcCorners(cx, cy, Xo, Yo, XL, YL, Angle, m.Udx, m.Udy);
    CenterPunkt = static_cast<std::int16_t>(m.AddNewCubePunkt(MyNr, Xo, Yo));
    // The centre handle is the centre's point: on the drawing steps, where a centre typed off them is drawn.
    centreX_ = m.Punkt(CenterPunkt).x;
    centreY_ = m.Punkt(CenterPunkt).Y;
    for (int i = 1; i <= 4; ++i) {
        cornerX_(i) = cx[i - 1];
        cornerY_(i) = cy[i - 1];
        corner_(i) = static_cast<std::int16_t>(m.AddNewCubePunkt(MyNr, cx[i - 1], cy[i - 1]));
    }
    // The extents come from the points as the model holds them, read after the last point has been
    // added.
    const PointClass &p1 = m.Punkt(corner_(1)), &p2 = m.Punkt(corner_(2)), &p3 = m.Punkt(corner_(3)),
                     &p4 = m.Punkt(corner_(4));
    MaxX = MaxPointCoord(1, p1, p2, p3, p4);
    MaxY = MaxPointCoord(2, p1, p2, p3, p4);
    MinX = MinPointCoord(1, p1, p2, p3, p4);
    MinY = MinPointCoord(2, p1, p2, p3, p4);
    for (int s = 1; s <= 4; ++s) {
        // s % 4 + 1 gives 2, 3, 4, 1, so side 4 runs from corner 4 back to corner 1 and closes the
        // outline.
        lineRef_(s) = static_cast<std::int16_t>(m.FasadeAdd(MyNr, corner_(s), corner_(s % 4 + 1)));
        m.FasadeAt(lineRef_(s)).FasadDataPointer = static_cast<std::int16_t>(s);
    }
    LineRefNr = 4;
}

// The upright box sorts out most points cheaply; the side test then decides for a turned body.
// Points on the outline count as outside.
bool CubeClass::InSideMe(double x, double y) const
{
    if (!(MinX < x && x < MaxX && MinY < y && y < MaxY))
        return false;
    // The corners run clockwise: a point inside lies right of every side, by more than a hair.
    constexpr double eps = 1e-4;
    for (int s = 1; s <= 4; ++s) {
        const int t = s % 4 + 1;
        const double ex = cornerX_(t) - cornerX_(s), ey = cornerY_(t) - cornerY_(s);
        const double len = std::hypot(ex, ey);
        // A side without length has no direction to test against, and dividing by it would fail;
        // such a body contains nothing.
        if (len < 1e-9)
            return false;
        // The signed distance from the side, negative on its right. For the side (5, 15) to (15,
        // 15) and the point (10, 10) it is 10 * -5 / 10 = -5.
        const double cross = (ex * (y - cornerY_(s)) - ey * (x - cornerX_(s))) / len;
        if (cross > -eps)
            return false;
    }
    return true;
}

// The upper edge of the body at x. Beside the body the result is -1, below the plot's edge at 0,
// so it loses when the highest of several bodies is sought.
float CubeClass::MaxY_forMyX(float x) const
{
    if (x < MinX || x > MaxX)
        return -1.0f;
    // An unturned body has a level upper edge, so its extent is the answer for any x within it.
    if (Angle == 0)
        return MaxY;
    float y = SegmentYAtX(x, cornerX_(1), cornerY_(1), cornerX_(2), cornerY_(2), 1);
    for (int s = 2; s <= 4; ++s) {
        const int t = s % 4 + 1;
        y = MaxSingle(y, SegmentYAtX(x, cornerX_(s), cornerY_(s), cornerX_(t), cornerY_(t), 1));
    }
    return y;
}

// The counterpart of MaxY_forMyX; beside the body the huge value loses when the lowest is sought.
float CubeClass::MinY_forMyX(float x) const
{
    if (x < MinX || x > MaxX)
        return 1e25f;
    if (Angle == 0)
        return MinY;
    float y = SegmentYAtX(x, cornerX_(1), cornerY_(1), cornerX_(2), cornerY_(2), 0);
    for (int s = 2; s <= 4; ++s) {
        const int t = s % 4 + 1;
        y = MinSingle(y, SegmentYAtX(x, cornerX_(s), cornerY_(s), cornerX_(t), cornerY_(t), 0));
    }
    return y;
}

// Mode 0 asks whether the pointer is at this body and returns its number or 0; mode 1 asks which
// part is hit and returns a hit code. Other modes give 0.
std::int16_t CubeClass::InFigControl(int mode, float x, float y)
{
    const float r = HandleRadius;
    // The box is widened by the handle radius because the side handles reach beyond the outline.
    if (mode == 0)
        return (MinX - r <= x && x <= MaxX + r && MinY - r <= y && y <= MaxY + r) ? MyNr : std::int16_t(0);
    if (mode != 1)
        return 0;
    auto dist = [&](float px, float py) { return std::hypot(double(x) - px, double(y) - py); };
    // The order of the tests decides where areas overlap: the handles come before the inner area
    // and the ring, which would otherwise swallow them.
    if (dist(centreX_, centreY_) < r)
        return HitCentre;
    // Mid point 1 lies on side 1, 4 on side 2, 3 on side 3 and 2 on side 4.
    const int sideOfMitt[4] = {1, 4, 3, 2};
    // Visits sides 1 to 4 in turn and returns 11 to 14, the codes the side drag expects; mid point
    // 4 gives 10 + 2 = 12.
    for (int k : {1, 4, 3, 2})
        if (dist(mittX_(k), mittY_(k)) < r)
            return static_cast<std::int16_t>(10 + sideOfMitt[k - 1]);
    if (MinX + r < x && x < MaxX - r && MinY + r < y && y < MaxY - r)
        return HitInner;
    // The direction from the centre to the pointer (the shared routine takes the start point first).
    RotateFrom = static_cast<float>(LineAngle(Xo, x, Yo, y));
    // Set even when the result is HitNothing: the pointer has only to miss the handles and the
    // inner area.
    RotateFromAct = 1;
    // Radie is half the diagonal, so the corners lie within the ring's reach.
    return dist(centreX_, centreY_) < Radie + r ? HitRing : HitNothing;
}

// The description a reference names directly, or 0. Reference 8 means description 8 for slots 0
// and 5 but description 4 for a side; a side's reference of 1 to 4 points to another side and
// gives 0.
int NamedDescription(int slot, int ref)
{
    if (slot == 0 || slot == 5)
        return ref >= 1 ? ref : 0;
    return ref > 4 ? ref - 4 : 0;
}

// Closes the gap in the numbering. With description 3 deleted, a side's 8 (description 4) becomes
// 7, while a 2 that points to side 2 stays. A reference to the deleted description itself is left
// unchanged.
std::int16_t ReferenceAfterDeletion(int slot, std::int16_t ref, int deleted)
{
    return NamedDescription(slot, ref) > deleted ? static_cast<std::int16_t>(ref - 1) : ref;
}

int CubeClass::WallFasadNr(int i) const
{
    // The roof and the base name their description directly; so do files written by earlier versions.
    if (i == 0 || i == 5)
        return fasadDataRef_(i) >= 1 ? fasadDataRef_(i) : 0;
    int j = fasadDataRef_(i);
    // The step limit ends a circle of sides, which then gives 0. With the constructor's references
    // side 4 holds 2, side 2 holds 8, and the result is 4.
    for (int step = 0; step < 4 && j >= 1 && j <= 4; ++step)
        j = fasadDataRef_(j);
    return j > 4 ? j - 4 : 0;
}

// Mode 0 copies the body into d, mode 1 copies d into the body, and one list serves both
// directions. Corners, handles and extents are not carried over, so SetPunktsAndLines has to
// follow a mode 1 call that changes the shape.
void CubeClass::SetData(int mode, CubeData& d)
{
    auto swap = [mode](auto& mine, auto& theirs) {
        if (mode == 0)
            theirs = mine;
        else if (mode == 1)
            mine = theirs;
    };
    swap(Name, d.Name);
    for (int i = 0; i <= 5; ++i)
        swap(fasadDataRef_(i), d.FasadDataRef[i]);
    swap(Height, d.Height);
    swap(Baselevel, d.Baselevel);
    swap(UndergroundLevel, d.UndergroundLevel);
    swap(Xo, d.Xo);
    swap(Yo, d.Yo);
    swap(XL, d.XL);
    swap(YL, d.YL);
    swap(Angle, d.Angle);
    swap(NrFloor, d.NrFloor);
    swap(heavyness, d.heavyness);
    swap(HeavynessValue, d.HeavynessValue);
}

bool CubeClass::SameAsMe(const CubeData& d) const
{
    CubeData mine;
    // SetData may write to its body, so a const body is compared through a copy.
    CubeClass copy(*this);
    copy.SetData(0, mine);
    return mine == d;
}

// Returns the first side whose references never arrive at a description, or 0. If side 1 refers to
// 2 and side 2 to 1, the walk is still among the sides after four steps, and the result is 1.
int FacadeCircleFault(const CubeData& d)
{
    for (int i = 1; i <= 4; ++i) {
        int r = d.FasadDataRef[i];
        for (int step = 0; step < 4 && r >= 0 && r <= 4; ++step)
            r = d.FasadDataRef[r];
        if (r >= 0 && r <= 4)
            return i;
    }
    return 0;
}

// Reports the first fault found, across the width before the length. On a plot 100 m wide, a 10 m
// body centred at 95.05 ends at 100.05 and passes within the 0.1 m tolerance; centred at 95.2 it
// gives BeyondWidth.
PlotFault CheckOnPlot(const CubeData& d, float lotWidth, float lotLength)
{
    const float half = 2.0f, tol = 0.1f;
    if (d.Xo - d.XL / half < -tol)
        return PlotFault::BelowZero;
    if (d.Xo + d.XL / half > lotWidth + tol)
        return PlotFault::BeyondWidth;
    if (d.Yo - d.YL / half < -tol)
        return PlotFault::BelowZero;
    if (d.Yo + d.YL / half > lotLength + tol)
        return PlotFault::BeyondLength;
    return PlotFault::None;
}

// MyNr and the registered points are not copied: the target needs its own number and its own
// SetPunktsAndLines.
void CubeClass::CopyTo(CubeClass& t, const QString& copyPrefix) const
{
    t.Name = copyPrefix + Name;
    t.Angle = Angle;
    t.Baselevel = Baselevel;
    t.GroundLevel = GroundLevel;
    t.heavyness = heavyness;
    t.HeavynessValue = HeavynessValue;
    t.free = free;
    t.Height = Height;
    t.NrFloor = NrFloor;
    t.TypeOfFigure = TypeOfFigure;
    t.UndergroundLevel = UndergroundLevel;
    t.XL = XL;
    t.YL = YL;
    // Shifted by a metre both ways so that the copy does not lie exactly on its source.
    t.Xo = Xo + 1.0f;
    t.Yo = Yo + 1.0f;
    for (int i = 0; i <= 5; ++i)
        t.fasadDataRef_(i) = fasadDataRef_(i);
}

void CubeClass::Checkcube(float resolution)
{
    // Down to the step, in the single precision the values are kept in: 2.3 stays 2.3 and a value read
    // again is not moved a step further each time.
    auto down = [](float v, float step) {
        // As a Single, 2.3 / 0.1 rounds to 23; in double precision it stays just below, and the
        // floor would make it 2.2.
        return static_cast<float>(std::floor(static_cast<float>(v / step))) * step;
    };
    const float step = resolution != 0.0f ? resolution : 0.001f;
    // Without a resolution the values go down to thousandths: 2.3456 becomes 2.345.
    for (float* v : {&Height, &Xo, &Yo, &XL, &YL, &Baselevel, &UndergroundLevel})
        *v = resolution != 0.0f ? down(*v, step) : static_cast<float>(std::floor(static_cast<float>(*v * 1000.0f))) / 1000.0f;
    // The angle goes down to tenths of a degree whatever the resolution: 12.37 becomes 12.3.
    Angle = static_cast<float>(std::floor(static_cast<float>(Angle * 10.0f))) / 10.0f;
}

using envelope::KeyField;

std::int16_t CubeClass::FileWork(BinaryFile& f, const QString& direction, Prompt& prompt, const Texts* texts)
{
    // One table serves saving and loading. The keys are what stands in the files, and some differ
    // from the member names, such as BaseLevel; a renamed key would no longer be recognised in
    // files already saved.
    const std::vector<KeyField> fields = {
        {"Name", &Name},
        {"Height", &Height},
        {"Xo", &Xo},
        {"Yo", &Yo},
        {"XL", &XL},
        {"YL", &YL},
        {"LineRefNr", &LineRefNr},
        {"Angle", &Angle},
        {"RotateFromAct", &RotateFromAct},
        {"BaseLevel", &Baselevel},
        {"NrFloor", &NrFloor},
        {"UndergroundLevel", &UndergroundLevel},
        {"Heavyness", &heavyness},
        {"HeavynessValue", &HeavynessValue}};
    const QString multi = QStringLiteral("Multi-Steps,FasadDataRef");
    if (direction.toLower() == QLatin1String("save")) {
        const QString id = QString::number(MyNr);
        f.writeCodedString(id);
        f.writeCodedString(QStringLiteral("Cube filer ") + id);
        f.writeInteger(500);
        envelope::writeKeyFields(f, fields);
        f.writeCodedString(multi);
        // The first and last index precede the values, and the reader takes from them how many
        // numbers follow.
        f.writeInteger(0);
        f.writeInteger(5);
        for (int i = 0; i <= 5; ++i)
            f.writeInteger(fasadDataRef_(i));
        f.writeCodedString(QStringLiteral("BPEnd") + id);
        return 0;
    }

    const QString id = f.readCodedString();
    bool ok = false;
    const int nr = id.trimmed().toInt(&ok);
    // Checked before the number is narrowed to 16 bits, where a larger one would silently turn
    // into another body's number.
    if (!ok || nr < -32768 || nr > 32767)
        throw TypeMismatchError(QStringLiteral("body record id \"%1\"").arg(id));
    MyNr = static_cast<std::int16_t>(nr);
    f.readCodedString();
    const std::int16_t count = f.readInteger();
    // Built from the id text as read, not from the parsed number, so it matches the tag that was
    // written with the same text.
    const QString endTag = QStringLiteral("BPEnd") + id;
    const QStringList known = envelope::keysOf(fields, {endTag, multi});
    auto badEnd = [&] {
        prompt.message(TextOf(texts, TextFileEndsEarly));
    };
    // A measure that is no number, or a level beyond what the levels of the building hold (whole
    // metres as Integers), is damage: the section is not taken.
    auto refuseDamagedMeasure = [&](const QString& key) {
        for (const auto& field : fields) {
            const auto* value = std::get_if<float*>(&field.target);
            if (!value || key != QLatin1String(field.key))
                continue;
            const bool level = *value == &Height || *value == &Baselevel || *value == &UndergroundLevel;
            // The test for a finite number is needed by itself, since a comparison with a NaN is
            // false and would let it pass as a level.
            if (!std::isfinite(**value) || (level && std::fabs(**value) > MaxLevel))
                throw OverflowError(QStringLiteral("body %1: %2 = %3").arg(id, key).arg(double(**value)));
        }
    };
    // The number only has to be non-negative; it does not limit the loop, which runs to the end
    // tag.
    if (count < 0) {
        badEnd();
        return 0;
    }
    try {
        for (;;) {
            if (f.atEnd()) {
                badEnd();
                return 0;
            }
            const QString key = f.readCodedString();
            if (key == endTag)
                return 0;
            bool done = envelope::readKeyFieldValue(f, key, fields);
            if (done)
                refuseDamagedMeasure(key);
            if (!done && key == multi) {
                const int first = f.readInteger();
                const int last = f.readInteger();
                for (int i = first; i <= last; ++i)
                    fasadDataRef_(i) = f.readInteger();
                done = true;
            }
            if (!done) {
                prompt.message(TextOf(texts, TextUnknownRecordSkipped));
                // Moves on to the next key this record knows, so one foreign entry does not cost
                // the rest of the body.
                envelope::skipToKnownKey(f, known);
            }
        }
    } catch (const FileError& e) {
        if (e.kind() != FileError::InputPastEndOfFile)
            throw;
        badEnd();
    }
    return 0;
}

namespace {
constexpr int TextBodyWithoutHeight = 6259;
constexpr int TextBodyWithNegativeHeight = 6260;
constexpr int TextLevelNotCreated = 6261;
}  // namespace

float LevelClass::Level(int i) const
{
    if (i < 1 || i > LevelNr())
        throw SubscriptError(QStringLiteral("Level(%1)").arg(i));
    return levels_[static_cast<std::size_t>(i - 1)];
}

// b is the place in the list given to Create, not the body's MyNr, and h is the band from level h
// to level h + 1. Anything outside the table, or asked before Create has filled it, is false.
bool LevelClass::Exist(int b, int h) const
{
    if (b < 1 || h < 1)
        throw SubscriptError(QStringLiteral("Exist(%1, %2)").arg(b).arg(h));
    const auto bi = static_cast<std::size_t>(b - 1), hi = static_cast<std::size_t>(h - 1);
    return bi < exist_.size() && hi < exist_[bi].size() && exist_[bi][hi];
}

void LevelClass::insert(float value)
{
    // The level as stored; a value that rounds onto a level already listed adds nothing, so that no
    // band of zero height appears.
    // The readers refuse a level that is no number or beyond the Integers; none reaches here.
    if (!std::isfinite(value))
        return;
    const auto v = static_cast<std::int16_t>(std::nearbyint(std::clamp(value, -MaxLevel, MaxLevel)));
    // Inserting at the lower bound keeps the levels ascending, which Create needs to treat
    // neighbours as a band.
    const auto at = std::lower_bound(levels_.begin(), levels_.end(), v);
    if (at == levels_.end() || *at != v)
        levels_.insert(at, v);
}

// A body without height draws a message but is still taken; one whose top lies below its ground is
// refused before any level is added.
bool LevelClass::AddHeight(float ground, float top, Prompt* prompt, const Texts* texts)
{
    if (ground == top && prompt)
        prompt->message(TextOf(texts, TextBodyWithoutHeight));
    if (ground > top) {
        if (prompt)
            prompt->message(TextOf(texts, TextBodyWithNegativeHeight));
        return false;
    }
    insert(ground);
    insert(top);
    aktuell_ = false;
    return true;
}

// Needs the complete list of levels. Bodies from 0 to 10 and from 0 to 4 give levels 0, 4, 10: the
// first fills both bands, the second only the lower.
void LevelClass::Create(const std::vector<const CubeClass*>& cubes)
{
    exist_.assign(cubes.size(), std::vector<bool>(levels_.size(), false));
    for (std::size_t b = 0; b < cubes.size(); ++b) {
        const float ground = cubes[b]->GroundLevel;
        const float top = cubes[b]->GroundLevel + cubes[b]->Height;
        // Written as h + 1 < size because size - 1 would wrap round for an empty list.
        for (std::size_t h = 0; h + 1 < levels_.size(); ++h)
            exist_[b][h] = ground <= levels_[h] && top >= levels_[h + 1];
    }
    aktuell_ = true;
}

void LevelClass::SetAll(const std::vector<const CubeClass*>& cubes, Prompt* prompt, const Texts* texts)
{
    // Made afresh: a body taken away since takes its levels with it.
    Reset();
    for (std::size_t b = 0; b < cubes.size(); ++b) {
        const CubeClass& c = *cubes[b];
        // The first refused body ends the work: Create is not reached, and Exist answers false for
        // every body.
        if (!AddHeight(c.GroundLevel, c.GroundLevel + c.Height, prompt, texts)) {
            if (prompt)
                prompt->message(TextOf(texts, TextLevelNotCreated) + QLatin1Char(' ') + QString::number(c.MyNr));
            return;
        }
    }
    Create(cubes);
}

void LevelClass::Reset()
{
    levels_.clear();
    exist_.clear();
}

}  // namespace kr7::geometry
