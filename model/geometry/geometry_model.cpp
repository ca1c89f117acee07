#include "model/geometry/geometry_model.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/plan_geometry.h"
#include "model/envelope/building_values.h"
#include "model/envelope/descriptions.h"
#include "model/envelope/omgivning.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>

namespace kr7::geometry {

namespace {

// The messages of a wall whose description references go round in a circle: of the window values of a
// direction, and of the walls of an outline polygon.
constexpr int TextCircularWallReference = 4097, TextCircularOutlineWall = 4229;
// The message of a point that a body registers twice.
constexpr int TextDuplicateBodyOwner = 6264;
// The warning, and its title, of a point that a line registers twice (a split at one of the line's ends).
constexpr int TextDuplicateLineOwner = 6270, TextDuplicateLineOwnerTitle = 6271;
// The warnings of a line whose two ends are one point, or lie closer than the drawing can tell apart.
constexpr int TextLineIsAPoint = 6265, TextLineSeemsAPoint = 6266;
// The messages of a pair of lines that cannot be split because one of them is a point.
constexpr int TextSplitThisIsAPoint = 6267, TextSplitOtherIsAPoint = 6268, TextSplitLineIsAPoint = 6269;

// Two levels closer than this are one level.
constexpr double kLevelTolerance = 1e-4;

template <typename T>
T& at1(std::vector<T>& v, int i, const char* what)
{
    if (i < 1 || i > static_cast<int>(v.size()))
        throw SubscriptError(QStringLiteral("%1(%2)").arg(QLatin1String(what)).arg(i));
    return v[static_cast<std::size_t>(i - 1)];
}

template <typename T>
const T& at1(const std::vector<T>& v, int i, const char* what)
{
    if (i < 1 || i > static_cast<int>(v.size()))
        throw SubscriptError(QStringLiteral("%1(%2)").arg(QLatin1String(what)).arg(i));
    return v[static_cast<std::size_t>(i - 1)];
}

float matchTolerance(float step)
{
    // A step of 0 would match nothing and so never merge two points: merge on the 0.1 m grid then.
    return (step > 0.0f ? step : 0.1f) / 1.1f;
}

}  // namespace

// ------------------------------------------------------------------ directions

int KR7ToNorm(int direction)
{
    switch (direction) {
    case 4: return 1;
    case 2: return 2;
    case 1: return 3;
    case 3: return 4;
    case 0: return 0;
    case 5: return 5;
    default: return 0;
    }
}

// ------------------------------------------------------------------ points

void PointClass::AddCubeOwner(std::int16_t owner)
{
    // A body listed already is listed again: the caller has told the user.
    if (Owner.size() >= kMaxOwners)
        throw SubscriptError(QStringLiteral("Owner(%1)").arg(Owner.size() + 1));
    Owner.push_back(owner);
}

bool PointClass::AddLineOwner(std::int16_t owner)
{
    if (std::find(LineOwner.begin(), LineOwner.end(), owner) != LineOwner.end())
        return false;
    if (LineOwner.size() >= kMaxOwners)
        throw SubscriptError(QStringLiteral("LineOwner(%1)").arg(LineOwner.size() + 1));
    LineOwner.push_back(owner);
    return true;
}

namespace {

// The owner's only entry is taken away: the point is free when it has no owner of the other kind.
bool TakeTheOnlyOwner(std::vector<std::int16_t>& list, const std::vector<std::int16_t>& other, std::int16_t owner,
                      bool& free)
{
    if (list.size() != 1 || list.front() != owner)
        return false;
    list.clear();
    if (other.empty())
        free = true;
    return true;
}

}  // namespace

bool PointClass::CubeRemove(std::int16_t owner)
{
    if (TakeTheOnlyOwner(Owner, LineOwner, owner, free))
        return true;
    Owner.erase(std::remove(Owner.begin(), Owner.end(), owner), Owner.end());
    return !Owner.empty();
}

bool PointClass::RemoveLineOwner(std::int16_t owner)
{
    if (TakeTheOnlyOwner(LineOwner, Owner, owner, free))
        return true;
    const auto before = LineOwner.size();
    LineOwner.erase(std::remove(LineOwner.begin(), LineOwner.end(), owner), LineOwner.end());
    return LineOwner.size() != before && !LineOwner.empty();
}

// ------------------------------------------------------------------ lines

float LineClass::ExposedArea(int direction, int h) const
{
    if (direction < 1 || direction > 4 || h < 1)
        throw SubscriptError(QStringLiteral("ExposedArea(%1, %2)").arg(direction).arg(h));
    const auto k = static_cast<std::size_t>(h - 1);
    return k < exposed_.size() ? exposed_[k][static_cast<std::size_t>(direction - 1)] : 0.0f;
}

void LineClass::setExposedArea(int direction, int h, float value)
{
    if (direction < 1 || direction > 4 || h < 1)
        throw SubscriptError(QStringLiteral("ExposedArea(%1, %2)").arg(direction).arg(h));
    const auto k = static_cast<std::size_t>(h - 1);
    if (k >= exposed_.size())
        exposed_.resize(k + 1, {0, 0, 0, 0});
    exposed_[k][static_cast<std::size_t>(direction - 1)] = value;
}

float LineClass::Yv(double x, const GeometryModel& m) const
{
    // Beyond an end the line's y is that of the end point holding the x extreme: of a falling line that
    // is its lowest y, not Ymax. A line without an x extent has no such end and answers Ymax or Ymin.
    const bool upright = std::fabs(Xmax - Xmin) < 0.01f;
    if (x >= Xmax)
        return upright ? Ymax : m.Punkt(XmaxP).Y;
    if (x <= Xmin)
        return upright ? Ymin : m.Punkt(XminP).Y;
    if (upright)
        return Ymax;
    const double y1 = m.Punkt(XminP).Y, y2 = m.Punkt(XmaxP).Y;
    return static_cast<float>(y1 + (y2 - y1) * (x - Xmin) / (Xmax - Xmin));
}

float LineClass::Xv(double y, const GeometryModel& m) const
{
    const bool flat = std::fabs(Ymax - Ymin) < 0.01f;
    if (y >= Ymax)
        return flat ? Xmax : m.Punkt(YmaxP).x;
    if (y <= Ymin)
        return flat ? Xmin : m.Punkt(YminP).x;
    if (flat)
        return Xmax;
    const double x1 = m.Punkt(YminP).x, x2 = m.Punkt(YmaxP).x;
    return static_cast<float>(x1 + (x2 - x1) * (y - Ymin) / (Ymax - Ymin));
}

float LineClass::Vinkelfak(int direction) const
{
    const double d = (direction == 1 || direction == 3) ? std::fabs(Xp1 - Xp2) : std::fabs(Yp1 - Yp2);
    return d == 0.0 ? 1.0f : static_cast<float>(Length / d);
}

int LineClass::LineStyle() const
{
    const double dx = std::fabs(Xp1 - Xp2), dy = std::fabs(Yp1 - Yp2);
    if (dx < 0.00001 && dy < 0.00001)
        return -99;
    if (dx < 0.00001)
        return 1;
    if (dy < 0.00001)
        return 2;
    return 0;
}

// ------------------------------------------------------------------ polygons

double Polynomclass::EnclosedArea() const
{
    double s = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % n];
        s += double(a[0]) * b[1] - double(b[0]) * a[1];
    }
    return std::fabs(s) / 2.0;
}

double Polynomclass::Surrounding() const
{
    double s = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n || (n > 2 && i + 1 == n); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % n];
        s += std::hypot(double(a[0]) - b[0], double(a[1]) - b[1]);
    }
    return s;
}

// ------------------------------------------------------------------ the model

GeometryModel::GeometryModel() : results_(std::make_unique<envelope::GraphResultClass>()) {}

GeometryModel::~GeometryModel() = default;
GeometryModel::GeometryModel(GeometryModel&&) noexcept = default;
GeometryModel& GeometryModel::operator=(GeometryModel&&) noexcept = default;

void GeometryModel::Reset()
{
    points_.clear();
    lines_.clear();
    facades_.clear();
    heigth_.assign(1, 0.0f);
    houseCorner_ = {};
    HouseSizeX = HouseSizeY = 0;
    polygons_.clear();
    heigthArea_.clear();
    cubeOrder_.clear();
    outline_.clear();
    sketch_.clear();
    GraphCenterY = 50;
    PunktDistanceXY = 0;
    Katastrof = 0;
}

void GeometryModel::CentreOnPoints()
{
    double x = 0, y = 0;
    for (const PointClass& p : points_) {
        x += p.x;
        y += p.Y;
    }
    const double n = double(points_.size());
    GraphCenterX = static_cast<float>(n > 0 ? x / n : 0.0);
    GraphCenterY = static_cast<float>(n > 0 ? y / n : 0.0);
}

PointClass& GeometryModel::Punkt(int i) { return at1(points_, i, "Punkt"); }
const PointClass& GeometryModel::Punkt(int i) const { return at1(points_, i, "Punkt"); }
LineClass& GeometryModel::Streck(int i) { return at1(lines_, i, "Streck"); }
const LineClass& GeometryModel::Streck(int i) const { return at1(lines_, i, "Streck"); }
Fasade& GeometryModel::FasadeAt(int i) { return at1(facades_, i, "Fasade"); }
const Fasade& GeometryModel::FasadeAt(int i) const { return at1(facades_, i, "Fasade"); }

int GeometryModel::AddNewPunktI(float x, float y)
{
    if (points_.empty()) {
        PointClass p;
        p.MyNr = 1;
        p.x = x;
        p.Y = y;
        points_.push_back(p);
        return 1;
    }
    const float tx = matchTolerance(Udx), ty = matchTolerance(Udy);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const PointClass& p = points_[i];
        if (!p.free && std::fabs(p.x - x) < tx && std::fabs(p.Y - y) < ty)
            return static_cast<int>(i + 1);
    }
    std::size_t slot = points_.size();
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (points_[i].free) {
            slot = i;
            break;
        }
    if (slot == points_.size()) {
        if (points_.size() >= std::size_t(INT16_MAX))
            throw OverflowError(QStringLiteral("too many plan points"));
        points_.emplace_back();
        points_.back().MyNr = static_cast<float>(points_.size());
    }
    PointClass& p = points_[slot];
    p.free = false;
    p.x = RoundToStep(x, Udx);
    p.Y = RoundToStep(y, Udy);
    return static_cast<int>(slot + 1);
}

int GeometryModel::AddNewCubePunkt(std::int16_t owner, float x, float y)
{
    const int n = AddNewPunktI(x, y);
    if (ownerPrompt_) {
        const PointClass& p = Punkt(n);
        for (std::int16_t o : p.Owner)
            if (o == owner)
                ownerPrompt_->message(TextOf(texts, TextDuplicateBodyOwner)
                                          .arg(owner)
                                          .arg(static_cast<int>(p.MyNr)));
    }
    Punkt(n).AddCubeOwner(owner);
    return n;
}

int GeometryModel::AddNewLinePunkt(std::int16_t owner, float x, float y)
{
    const int n = AddNewPunktI(x, y);
    RegisterLineOwner(n, owner);
    return n;
}

void GeometryModel::RegisterLineOwner(int point, std::int16_t line)
{
    PointClass& p = Punkt(point);
    if (p.AddLineOwner(line) || !ownerPrompt_)
        return;
    // Cancel is the user's way to stop a splitting that keeps meeting such points.
    const Answer a = ownerPrompt_->message(
        TextOf(texts, TextDuplicateLineOwner).arg(line).arg(static_cast<int>(p.MyNr)), Buttons::RetryCancel,
        Icon::None, TextOf(texts, TextDuplicateLineOwnerTitle));
    if (a == Answer::Cancel)
        Katastrof = 1;
}

int GeometryModel::ExsistPunkt(float x, float y) const
{
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (std::fabs(y - points_[i].Y) < 0.1f && std::fabs(x - points_[i].x) < 0.1f)
            return static_cast<int>(i + 1);
    return 0;
}

int GeometryModel::FasadeAdd(std::int16_t owner, std::int16_t p1, std::int16_t p2)
{
    Fasade f;
    f.MyNr = static_cast<std::int16_t>(facades_.size() + 1);
    f.Owner = owner;
    facades_.push_back(f);
    const int n = f.MyNr;
    const int line = AddStreck(static_cast<std::int16_t>(n), p1, p2);
    if (line > 0)
        FasadeAt(n).Streck.push_back(static_cast<std::int16_t>(line));
    return n;
}

int GeometryModel::AddStreck(std::int16_t owner, std::int16_t p1, std::int16_t p2)
{
    if (p1 == p2)
        return 0;
    if (lines_.size() >= std::size_t(INT16_MAX))
        throw OverflowError(QStringLiteral("too many plan lines"));
    LineClass l;
    l.MyNr = static_cast<std::int16_t>(lines_.size() + 1);
    l.Owner = owner;
    l.P1 = p1;
    l.P2 = p2;
    lines_.push_back(l);
    const int n = l.MyNr;
    RegisterLineOwner(p1, static_cast<std::int16_t>(n));
    RegisterLineOwner(p2, static_cast<std::int16_t>(n));
    SetPrimValues(n);
    return n;
}

void GeometryModel::SetPrimValues(int l)
{
    LineClass& s = Streck(l);
    if (s.P1 == s.P2 && ownerPrompt_)
        ownerPrompt_->message(TextOf(texts, TextLineIsAPoint));
    const PointClass& a = Punkt(s.P1);
    const PointClass& b = Punkt(s.P2);
    s.Xp1 = a.x, s.Yp1 = a.Y, s.Xp2 = b.x, s.Yp2 = b.Y;
    if (s.Xp1 >= s.Xp2)
        s.Xmax = a.x, s.XmaxP = s.P1, s.Xmin = b.x, s.XminP = s.P2;
    else
        s.Xmax = b.x, s.XmaxP = s.P2, s.Xmin = a.x, s.XminP = s.P1;
    if (s.Yp1 >= s.Yp2)
        s.Ymax = a.Y, s.YmaxP = s.P1, s.Ymin = b.Y, s.YminP = s.P2;
    else
        s.Ymax = b.Y, s.YmaxP = s.P2, s.Ymin = a.Y, s.YminP = s.P1;
    s.Xcenter = static_cast<float>((s.Xp1 + s.Xp2) / 2);
    s.Ycenter = static_cast<float>((s.Yp1 + s.Yp2) / 2);
    s.Length = static_cast<float>(std::hypot(s.Xp2 - s.Xp1, s.Yp2 - s.Yp1));
}

void GeometryModel::SplitLineAt(int l, std::int16_t p)
{
    RegisterLineOwner(p, static_cast<std::int16_t>(l));
    SplitLineAfter(l, p);
}

void GeometryModel::SplitLineAtXY(int l, float x, float y)
{
    const int p = AddNewLinePunkt(static_cast<std::int16_t>(l), x, y);
    if (Katastrof == 0)
        SplitLineAfter(l, static_cast<std::int16_t>(p));
}

void GeometryModel::SplitLineAfter(int l, std::int16_t p)
{
    const LineClass old = Streck(l);
    if (p == old.P1 || p == old.P2)
        return;
    const int n = AddStreck(old.Owner, p, old.P2);
    Punkt(old.P2).RemoveLineOwner(static_cast<std::int16_t>(l));
    Streck(l).P2 = p;
    SetPrimValues(l);
    if (old.Owner >= 1 && old.Owner <= FasadeNr()) {
        auto& list = FasadeAt(old.Owner).Streck;
        auto it = std::find(list.begin(), list.end(), static_cast<std::int16_t>(l));
        list.insert(it == list.end() ? list.end() : it + 1, static_cast<std::int16_t>(n));
    }
}

int GeometryModel::LineBody(int l) const
{
    const int f = Streck(l).Owner;
    return f >= 1 && f <= FasadeNr() ? FasadeAt(f).Owner : 0;
}

void GeometryModel::Set_all_point_and_lines(const Bodies& bodies, Prompt* prompt)
{
    points_.clear();
    lines_.clear();
    facades_.clear();
    const NoticesTo notices(ownerPrompt_, prompt);
    for (CubeClass* b : bodies)
        b->SetPunktsAndLines(*this);
}

namespace {

// A plan line of the model as the shared splitting routines see it: its values are read afresh at each
// use, since a split changes them.
class ModelLine : public PlanLine {
public:
    ModelLine(GeometryModel& m, int n) : m_(m), n_(n) {}
    std::int16_t MyNr() const override { return static_cast<std::int16_t>(n_); }
    float P1_X() const override { return m_.Punkt(line().P1).x; }
    float P1_Y() const override { return m_.Punkt(line().P1).Y; }
    float P2_X() const override { return m_.Punkt(line().P2).x; }
    float P2_Y() const override { return m_.Punkt(line().P2).Y; }
    float Xmin() const override { return line().Xmin; }
    float Xmax() const override { return line().Xmax; }
    float Ymin() const override { return line().Ymin; }
    float Ymax() const override { return line().Ymax; }
    std::int16_t XminP() const override { return line().XminP; }
    std::int16_t XmaxP() const override { return line().XmaxP; }
    void SplitMeInTwoLineXY(float x, float y) override { m_.SplitLineAtXY(n_, x, y); }
    std::int16_t SplitMeInTwoLineP(std::int16_t point) override
    {
        const int before = m_.StreckNr();
        m_.SplitLineAt(n_, point);
        // Without a split (the point is one of the line's ends) the line itself goes on.
        return static_cast<std::int16_t>(m_.StreckNr() > before ? m_.StreckNr() : n_);
    }

private:
    const LineClass& line() const { return m_.Streck(n_); }
    GeometryModel& m_;
    int n_;
};

// The model as the plan routines see it: its stop flag is the model's.
class ModelEditor : public PlanEditor {
public:
    explicit ModelEditor(GeometryModel& m) : m_(m) {}
    std::int16_t PunktNr() const override { return static_cast<std::int16_t>(m_.PunktNr()); }
    float PunktX(std::int16_t n) const override { return m_.Punkt(n).x; }
    float PunktY(std::int16_t n) const override { return m_.Punkt(n).Y; }
    PlanLine& Streck(std::int16_t n) override
    {
        auto at = lines_.find(n);
        if (at == lines_.end())
            at = lines_.emplace(n, std::make_unique<ModelLine>(m_, n)).first;
        return *at->second;
    }
    std::int16_t Katastrof() const override { return m_.Katastrof; }
    float GraphCenterX() const override { return m_.GraphCenterX; }
    float GraphCenterY() const override { return m_.GraphCenterY; }
    void setGraphCenter(float x, float y) override
    {
        m_.GraphCenterX = x;
        m_.GraphCenterY = y;
    }
    void setPunktDistanceXY(float distance) override { m_.PunktDistanceXY = distance; }

private:
    GeometryModel& m_;
    std::map<std::int16_t, std::unique_ptr<ModelLine>> lines_;
};

}  // namespace

int GeometryModel::LineStyleOf(int line)
{
    const LineClass& l = Streck(line);
    const int style = l.LineStyle();
    if (style == -99 && ownerPrompt_)
        ownerPrompt_->message(TextOf(texts, TextLineSeemsAPoint).arg(l.MyNr));
    return style;
}

int GeometryModel::LineSherPoints(int i, int k)
{
    const LineClass& a = Streck(i);
    const LineClass& b = Streck(k);
    // Lines that meet in an end point have nothing to split.
    if (a.P1 == b.P1 || a.P1 == b.P2 || a.P2 == b.P1 || a.P2 == b.P2)
        return 0;
    const int mine = LineStyleOf(i), other = LineStyleOf(k);
    constexpr int sloped = 0, vertical = 1, horizontal = 2;
    const auto known = [](int style) { return style == sloped || style == vertical || style == horizontal; };
    if (!known(mine) || !known(other)) {
        // A line that is a point: its class is taken again for the message.
        if (ownerPrompt_) {
            if (!known(mine))
                ownerPrompt_->message(TextOf(texts, TextSplitThisIsAPoint).arg(LineStyleOf(i)));
            else if (mine != horizontal)
                ownerPrompt_->message(TextOf(texts, TextSplitOtherIsAPoint).arg(LineStyleOf(k)));
            else
                ownerPrompt_->message(TextOf(texts, TextSplitLineIsAPoint).arg(b.MyNr).arg(LineStyleOf(k)));
        }
        return 0;
    }
    ModelEditor editor(*this);
    PlanLine& me = editor.Streck(static_cast<std::int16_t>(i));
    PlanLine& it = editor.Streck(static_cast<std::int16_t>(k));
    switch (mine * 3 + other) {
    case sloped * 3 + sloped: return SherPointsSloped(me, it, editor);
    case sloped * 3 + vertical: return SherPointsVerticalSloped(it, me);
    case sloped * 3 + horizontal: return SherPointsHorizontalSloped(it, me);
    case vertical * 3 + sloped: return SherPointsVerticalSloped(me, it);
    case vertical * 3 + vertical: return SherPointsVerticalB(it, me);
    case vertical * 3 + horizontal: return SherPointsHorizontalVertical(it, me);
    case horizontal * 3 + sloped: return SherPointsHorizontalSloped(me, it);
    case horizontal * 3 + vertical: return SherPointsHorizontalVertical(me, it);
    default: return SherPointsHorizontalP(it, me, editor);
    }
}

void GeometryModel::SplitAllLines(const Bodies& bodies)
{
    // Every pair of lines is split against each other; after a split the scan starts again from the
    // first pair, as the new pieces may meet lines already passed. A pair can answer that it met
    // without a split (a crossing at both their ends): that starts nothing again, so the scan ends.
    // Each scan moves the pass's own bar by one part in four per body; the bar goes when the pass ends.
    // Stopped by the user (Katastrof), the pass ends at once and the bar keeps its last height.
    const double parts = 4.0 * static_cast<double>(std::max<std::size_t>(1, bodies.size()));
    struct Hide {
        const std::function<void(double)>& bar;
        const std::int16_t& stopped;
        ~Hide()
        {
            if (bar && stopped == 0)
                bar(-1);
        }
    } hide{splitProgress, Katastrof};
    for (int pass = 2; Katastrof == 0; ++pass) {
        if (splitProgress)
            splitProgress(pass / parts);
        bool split = false;
        for (int i = 1; i <= StreckNr() && !split && Katastrof == 0; ++i)
            for (int k = i + 1; k <= StreckNr() && !split && Katastrof == 0; ++k) {
                const int before = StreckNr();
                if (LineSherPoints(i, k) > 0 && StreckNr() > before)
                    split = true;
            }
        if (!split)
            break;
    }
}

// ------------------------------------------------------------------ levels

float GeometryModel::Heigth(int i) const
{
    if (i < 0)
        throw SubscriptError(QStringLiteral("Heigth(%1)").arg(i));
    const auto k = static_cast<std::size_t>(i);
    return k < heigth_.size() ? heigth_[k] : 0.0f;
}

void GeometryModel::CalcHeights(const Bodies& bodies)
{
    std::vector<float> levels;
    for (const CubeClass* b : bodies) {
        levels.push_back(b->BottomLevel());
        levels.push_back(b->TopLevel());
    }
    std::sort(levels.begin(), levels.end());
    heigth_.clear();
    for (float v : levels)
        if (heigth_.empty() || v - heigth_.back() > kLevelTolerance)
            heigth_.push_back(v);
    if (heigth_.empty())
        heigth_.push_back(0.0f);
    const int n = HeigthNr();
    for (CubeClass* b : bodies) {
        std::vector<std::int16_t> refs(static_cast<std::size_t>(std::max(n, 0)), 0);
        for (int o = 1; o <= n; ++o)
            if (b->TopLevel() >= Heigth(o) - kLevelTolerance && b->BottomLevel() <= Heigth(o - 1) + kLevelTolerance)
                refs[static_cast<std::size_t>(o - 1)] = 1;
        b->setHeightRefs(std::move(refs));
    }
}

bool GeometryModel::inInterval(const Bodies& bodies, int body, int h) const
{
    if (body < 1 || body > static_cast<int>(bodies.size()))
        return false;
    return h == 0 || bodies[static_cast<std::size_t>(body - 1)]->HeightRef(h) == 1;
}

// ------------------------------------------------------------------ union and polygons

void GeometryModel::MarkOutline(const Bodies& bodies, const std::vector<int>& members, int h)
{
    auto member = [&](int b) { return std::find(members.begin(), members.end(), b) != members.end() && inInterval(bodies, b, h); };
    for (LineClass& l : lines_) {
        l.Used = 0;
        l.UsedSec = 0;
    }
    for (int i = 1; i <= StreckNr(); ++i) {
        LineClass& l = Streck(i);
        const int o = LineBody(i);
        if (!member(o))
            continue;
        l.Used = 1;
        for (int c : members)
            if (c != o && member(c) && bodies[static_cast<std::size_t>(c - 1)]->InSideMe(l.Xcenter, l.Ycenter)) {
                l.Used = 0;
                break;
            }
    }
    CheckSameIfLine(bodies, member, 1);
}

int GeometryModel::ConnectLine(int line, int notThisLine) const
{
    // The highest-numbered line of the same body that meets this one at an end, other than notThisLine.
    const int body = LineBody(line);
    if (body == 0)
        return -1;
    const LineClass& me = Streck(line);
    int answer = -1;
    for (int i = 1; i <= StreckNr(); ++i) {
        if (i == notThisLine || i == line || LineBody(i) != body)
            continue;
        const LineClass& l = Streck(i);
        if (l.P1 == me.P1 || l.P1 == me.P2 || l.P2 == me.P1 || l.P2 == me.P2)
            answer = i;
    }
    return answer;
}

namespace {
// The stand-in for a neighbour that does not exist: no points, at the origin.
const LineClass NoLine{};
}  // namespace

GeometryModel::Connections GeometryModel::SetAllConnections(int line, int other) const
{
    Connections c;
    const std::int16_t p1 = Streck(line).P1;
    auto lineOr = [&](int i) -> const LineClass& { return i >= 1 ? Streck(i) : NoLine; };
    // The two neighbours of a line, the one at this line's P1 first: both pairs are told apart by this
    // line's P1, so that slot 1 of the lists pairs the neighbours at the same end.
    auto neighbours = [&](int of, int& atP1, int& atP2) {
        const int n1 = ConnectLine(of, 0);
        const int n2 = n1 >= 1 ? ConnectLine(of, n1) : -1;
        const bool first = lineOr(n1).HaveAPoint(p1) > 0;
        atP1 = first ? n1 : n2;
        atP2 = first ? n2 : n1;
    };
    neighbours(line, c.myConP1, c.myConP2);
    neighbours(other, c.otConP1, c.otConP2);
    return c;
}

int GeometryModel::SetAllConnectionsOnaLine(std::vector<int>& a1, std::vector<int>& a2, std::vector<int>& b1,
                                            std::vector<int>& b2, std::int16_t p, int startA, int startB) const
{
    constexpr int lastSlot = 256;
    auto coincide = [&](int a, int b) { return a >= 1 && b >= 1 && Streck(a).SameAsP(Streck(b).P1, Streck(b).P2); };
    int k = 1;
    int prevA = startA, prevB = startB;
    while (k < lastSlot && coincide(a1[std::size_t(k)], b1[std::size_t(k)])) {
        // The next line of each outline, away from the line it was reached from.
        const int nextA = ConnectLine(a1[std::size_t(k)], prevA);
        const int nextB = ConnectLine(b1[std::size_t(k)], prevB);
        prevA = a1[std::size_t(k)];
        prevB = b1[std::size_t(k)];
        a1[std::size_t(k + 1)] = nextA;
        b1[std::size_t(k + 1)] = nextB;
        a2[std::size_t(k + 1)] = a2[std::size_t(k)];
        b2[std::size_t(k + 1)] = b2[std::size_t(k)];
        if (nextA >= 1 && Streck(nextA).HaveAPoint(p) > 0)
            return k;  // the run went all the way round
        ++k;
    }
    return k;
}

int GeometryModel::TypeOfSameLines(const Bodies& bodies, int line, int other) const
{
    std::vector<int> myP1(257, -1), myP2(257, -1), otP1(257, -1), otP2(257, -1);
    const Connections c = SetAllConnections(line, other);
    myP1[1] = c.myConP1, myP2[1] = c.myConP2, otP1[1] = c.otConP1, otP2[1] = c.otConP2;
    const LineClass& me = Streck(line);
    const int r1 = SetAllConnectionsOnaLine(myP1, myP2, otP1, otP2, me.P1, line, other);
    const int r2 = SetAllConnectionsOnaLine(myP2, myP1, otP2, otP1, me.P2, line, other);
    if (r1 + r2 > 2)
        return 2;
    const int body = LineBody(line);
    if (body < 1 || body > static_cast<int>(bodies.size()))
        return 1;
    const CubeClass& b = *bodies[static_cast<std::size_t>(body - 1)];
    // A neighbour that does not exist goes into no body (its stand-in lies at the origin, which a body
    // may well cover).
    auto inside = [&](int l) { return l >= 1 && b.InSideMe(Streck(l).Xcenter, Streck(l).Ycenter); };
    return inside(otP1[std::size_t(r1)]) || inside(otP2[std::size_t(r2)]) ? 0 : 1;
}

void GeometryModel::CheckSameIfLine(const Bodies& bodies, const std::function<bool(int)>& member, int usedVal)
{
    // Two lines of different bodies on the same stretch. The run of such pairs along the two outlines
    // tells which wall stays: a run that goes all the way round (the same footprint) takes the lines of
    // the body with the smaller number; an open run takes the lines of the body whose outline goes on
    // into the other body (it stands on the other's edge), and when neither goes into the other (the
    // bodies only touch) it takes both.
    const std::int16_t newVal = usedVal == 0 ? 1 : 0;
    auto same = [&](int a, int b) {
        return a > 0 && b > 0 && Streck(a).SameAsP(Streck(b).P1, Streck(b).P2);
    };
    auto insideBody = [&](int body, int line) {
        if (line < 1 || body < 1 || body > static_cast<int>(bodies.size()) || LineBody(line) == body)
            return false;
        const LineClass& l = Streck(line);
        return bodies[static_cast<std::size_t>(body - 1)]->InSideMe(l.Xcenter, l.Ycenter);
    };
    auto counts = [&](int line) { return member(LineBody(line)) && Streck(line).Used == usedVal; };
    bool restart = true;
    int rounds = 0;
    while (restart && rounds++ <= StreckNr()) {
        restart = false;
        for (int i = 1; i <= StreckNr() && !restart; ++i) {
            if (!counts(i))
                continue;
            const int oi = LineBody(i);
            for (int j = i + 1; j <= StreckNr(); ++j) {
                const int oj = LineBody(j);
                if (oj == oi || !counts(j) || !same(i, j))
                    continue;
                std::vector<int> ra{i}, rb{j};
                int a1 = ConnectLine(i, 0), a2 = ConnectLine(i, a1);
                int b1 = ConnectLine(j, 0), b2 = ConnectLine(j, b1);
                bool closed = false;
                // Each step takes one more pair; a run holds at most every line once.
                while (static_cast<int>(ra.size()) <= StreckNr()) {
                    int* a = same(a1, b1) || same(a1, b2) ? &a1 : same(a2, b1) || same(a2, b2) ? &a2 : nullptr;
                    if (!a)
                        break;
                    int* b = same(*a, b1) ? &b1 : &b2;
                    ra.push_back(*a);
                    rb.push_back(*b);
                    *a = ConnectLine(*a, ra[ra.size() - 2]);
                    *b = ConnectLine(*b, rb[rb.size() - 2]);
                    if (a1 == a2 || b1 == b2) {
                        closed = true;
                        break;
                    }
                }
                auto mark = [&](const std::vector<int>& run) {
                    for (int k : run)
                        Streck(k).Used = newVal;
                };
                if (closed) {
                    mark(oi > oj ? rb : ra);
                    restart = true;
                    break;
                }
                if (insideBody(oj, a1) || insideBody(oj, a2)) {
                    mark(ra);
                } else if (insideBody(oi, b1) || insideBody(oi, b2)) {
                    mark(rb);
                } else {
                    mark(ra);
                    mark(rb);
                }
            }
        }
    }
}

bool GeometryModel::InsideCube(const Bodies& bodies, int line, int body) const
{
    if (body < 1 || body > static_cast<int>(bodies.size()))
        return false;
    const LineClass& l = Streck(line);
    return bodies[static_cast<std::size_t>(body - 1)]->InSideMe(l.Xcenter, l.Ycenter);
}

void GeometryModel::SetInOrOutOnAllLines(const Bodies& bodies, int a, int b)
{
    // The lines that bound the overlap of bodies a and b: each body's lines inside the other, and a
    // line of one that lies on a line of the other where the outlines part (kind 1). Partners are
    // sought from the line's own number upwards, so of two coincident lines only the lower-numbered
    // one is marked here; the run rule below settles the rest.
    for (LineClass& l : lines_) {
        l.Used = 0;
        l.UsedSec = 0;
    }
    for (int i = 1; i <= StreckNr(); ++i) {
        const int o = LineBody(i);
        if (o != a && o != b)
            continue;
        const int other = o == a ? b : a;
        if (InsideCube(bodies, i, other)) {
            Streck(i).Used = 1;
            continue;
        }
        for (int j = i; j <= StreckNr(); ++j) {
            if (LineBody(j) != other || !Streck(i).SameAsP(Streck(j).P1, Streck(j).P2))
                continue;
            // The kind is always asked of the line of body a, with the line of body b as argument; a
            // partner of another kind leaves the search going.
            if ((o == a ? TypeOfSameLines(bodies, i, j) : TypeOfSameLines(bodies, j, i)) == 1) {
                Streck(i).Used = 1;
                break;
            }
        }
    }
    CheckSameIfLine(bodies, [&](int body) { return body == a || body == b; }, 0);
}

void GeometryModel::SetInOrOutOnAllLinesNext(const Bodies& bodies, const std::vector<int>& earlier, int added)
{
    // The overlap of a further body with the earlier ones. The lines of earlier overlaps keep their
    // UsedSec mark, so that an area already taken off is not taken off again.
    for (int i = 1; i <= StreckNr(); ++i) {
        LineClass& l = Streck(i);
        l.Used = 0;
        const int o = LineBody(i);
        if (l.UsedSec != 0)
            continue;
        if (std::find(earlier.begin(), earlier.end(), o) != earlier.end()) {
            if (InsideCube(bodies, i, added))
                l.Used = 1;
        } else if (o == added) {
            for (int k : earlier)
                if (InsideCube(bodies, i, k)) {
                    l.Used = 1;
                    break;
                }
        }
    }
    CheckSameIfLine(
        bodies,
        [&](int body) { return body == added || std::find(earlier.begin(), earlier.end(), body) != earlier.end(); },
        0);
}

std::int32_t NextPolynomColor(std::int32_t rgb)
{
    static constexpr std::int32_t cycle[] = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00,
                                             0xC0C0C0, 0x804040, 0x00FFFF, 0xC0FFC0};
    constexpr int n = static_cast<int>(std::size(cycle));
    for (int i = 0; i < n; ++i)
        if (cycle[i] == rgb)
            return cycle[(i + 1) % n];
    return rgb;
}

void GeometryModel::DrawPolynom(const Polynomclass& polygon)
{
    PolynomColor = NextPolynomColor(PolynomColor);
    drawn_.push_back(DrawnPolygon{polygon.points, PolynomColor});
}

bool GeometryModel::LineIsInLine(Polynomclass& polygon)
{
    std::vector<std::int16_t>& p = polygon.punkt;
    const std::size_t n = p.size();
    for (std::size_t b = 1; b + 1 <= n; ++b) {
        // Corner b of the list 1..n is p[b - 1]; the corner before the first is the last.
        const PointClass& A = Punkt(b == 1 ? p[n - 1] : p[b - 2]);
        const PointClass& B = Punkt(p[b - 1]);
        const PointClass& C = Punkt(p[b]);
        if (SegmentsCross(A.x, A.Y, B.x, B.Y, B.x, B.Y, C.x, C.Y) != 1)
            continue;
        std::vector<std::int16_t> reduced;
        reduced.reserve(n - 1);
        reduced.push_back(p[n - 1]);
        reduced.insert(reduced.end(), p.begin(), p.begin() + std::ptrdiff_t(b - 1));
        reduced.insert(reduced.end(), p.begin() + std::ptrdiff_t(b), p.end() - 1);
        p = std::move(reduced);
        polygon.points.clear();
        for (std::int16_t k : p)
            polygon.points.push_back({Punkt(k).x, Punkt(k).Y});
        return true;
    }
    return false;
}

double GeometryModel::CalcAreaForPolygon(Polynomclass& polygon)
{
    const std::size_t n = polygon.punkt.size();
    if (n < 3)
        return 0;
    if (n == 3) {
        const ModelEditor editor(*this);
        return TriangleAreaOfPoints(editor, polygon.punkt[0], polygon.punkt[1], polygon.punkt[2]);
    }
    if (LineIsInLine(polygon)) {
        DrawPolynom(polygon);
        return CalcAreaForPolygon(polygon);
    }
    // The rest by the signed sum of the sides: cutting off, one by one, the corner farthest from the
    // centre whose diagonal meets no side takes, for some concave shapes, a triangle that lies outside
    // the polygon (a 4 x 5 block with a 1 x 5 column on one end then measures 40 m² where it covers 25).
    return polygon.EnclosedArea();
}

double GeometryModel::CalcAreaNextCube(const Bodies& bodies, const std::vector<int>& earlier, int added)
{
    // A body's own area is its side lengths, as the building values give them; the area it shares with
    // the earlier bodies is that of the polygons its overlap marks close.
    const CubeClass& body = *bodies[static_cast<std::size_t>(added - 1)];
    const double own = double(body.XL) * body.YL;
    if (earlier.empty())
        return own;
    if (earlier.size() == 1)
        SetInOrOutOnAllLines(bodies, earlier.front(), added);
    else
        SetInOrOutOnAllLinesNext(bodies, earlier, added);
    CreatePolygons(bodies, 0);
    double shared = 0;
    for (Polynomclass& poly : polygons_)
        shared += CalcAreaForPolygon(poly);
    return own - shared;
}

double GeometryModel::CalcAreaForTwoCube(const Bodies& bodies, int first, int second)
{
    const CubeClass& body = *bodies[static_cast<std::size_t>(first - 1)];
    return double(body.XL) * body.YL + CalcAreaNextCube(bodies, {first}, second);
}

void GeometryModel::CreatePolygons(const Bodies& bodies, int h)
{
    polygons_.clear();
    auto open = [&](int k) { return Streck(k).Used > 0 && Streck(k).UsedSec == 0; };
    for (int start = 1; start <= StreckNr(); ++start) {
        if (!open(start))
            continue;
        Polynomclass poly;
        const std::int16_t first = Streck(start).P1;
        int cur = start;
        std::int16_t from = first;
        for (;;) {
            LineClass& l = Streck(cur);
            l.UsedSec = 1;
            l.Used = static_cast<std::int16_t>(l.Used - 1);
            poly.lines.push_back(static_cast<std::int16_t>(cur));
            poly.points.push_back({Punkt(from).x, Punkt(from).Y});
            poly.punkt.push_back(from);
            const std::int16_t end = l.P1 == from ? l.P2 : l.P1;
            if (end == first)
                break;
            // The outline runs the way the bodies' sides run; a marked line that only meets the end the
            // other way round carries the walk on as well.
            int next = 0;
            for (int k = 1; k <= StreckNr() && next == 0; ++k)
                if (open(k) && Streck(k).P1 == end)
                    next = k;
            for (int k = 1; k <= StreckNr() && next == 0; ++k)
                if (open(k) && Streck(k).P2 == end)
                    next = k;
            if (next == 0) {
                poly.points.push_back({Punkt(end).x, Punkt(end).Y});
                poly.punkt.push_back(end);
                // A walk that stops short of its start is closed by a line of the interval that joins its
                // two ends, when there is one; the point list stays open.
                for (int k = 1; k <= StreckNr(); ++k)
                    if (inInterval(bodies, LineBody(k), h) && Streck(k).SameAsP(end, first)
                        && std::find(poly.lines.begin(), poly.lines.end(), k) == poly.lines.end()) {
                        poly.lines.push_back(static_cast<std::int16_t>(k));
                        break;
                    }
                break;
            }
            from = end;
            cur = next;
        }
        polygons_.push_back(std::move(poly));
    }
}

const Polynomclass& GeometryModel::Polynom(int i) const { return at1(polygons_, i, "Polynom"); }

// ------------------------------------------------------------------ hidden walls

void GeometryModel::CalcProjcting(const Bodies& bodies, int direction, int h)
{
    const float hx = HouseCorner(2, 1), hy = HouseCorner(2, 2);
    const bool alongX = direction == 1 || direction == 3;
    auto extent = [&](const LineClass& l, float& lo, float& hi) {
        lo = alongX ? l.Xmin : l.Ymin;
        hi = alongX ? l.Xmax : l.Ymax;
    };
    auto depthOf = [&](double x, double y) -> double {
        switch (direction) {
        case 1: return y;
        case 2: return x;
        case 3: return hy - y;
        default: return hx - x;
        }
    };
    auto depthMax = [&](const LineClass& l) {
        switch (direction) {
        case 1: return double(l.Ymax);
        case 2: return double(l.Xmax);
        case 3: return double(hy) - l.Ymin;
        default: return double(hx) - l.Xmin;
        }
    };
    auto depthMin = [&](const LineClass& l) {
        switch (direction) {
        case 1: return double(l.Ymin);
        case 2: return double(l.Xmin);
        case 3: return double(hy) - l.Ymax;
        default: return double(hx) - l.Xmax;
        }
    };
    auto depthAt = [&](const LineClass& l, double p) {
        return alongX ? depthOf(p, l.Yv(p, *this)) : depthOf(l.Xv(p, *this), p);
    };
    // The stretch of m that t hides: -1 all of it, 1 a part, 0 nothing.
    auto getShading = [&](const LineClass& m, const LineClass& t, float& s1, float& s2) {
        s1 = s2 = 0;
        float mmin, mmax, tmin, tmax;
        extent(m, mmin, mmax);
        extent(t, tmin, tmax);
        if (depthMax(t) < depthMin(m))
            return 0;
        if (tmin >= mmax || tmax <= mmin)
            return 0;
        if (!(depthAt(t, mmax) > depthMax(m)) && !(depthAt(t, mmin) > depthMin(m)))
            return 0;
        s2 = tmax >= mmax ? mmax : tmax;
        s1 = tmin <= mmin ? mmin : tmin;
        return (tmax >= mmax && tmin <= mmin) ? -1 : 1;
    };

    for (LineClass& l : lines_)
        l.Used = 0;
    std::vector<std::pair<float, float>> visible;
    for (int j = 1; j <= StreckNr(); ++j) {
        LineClass& m = Streck(j);
        visible.clear();
        if (inInterval(bodies, LineBody(j), h)) {
            float lo, hi;
            extent(m, lo, hi);
            visible.emplace_back(lo, hi);
            if (std::fabs(hi - lo) >= 0.001f) {
                for (int f = 1; f <= StreckNr() && !visible.empty(); ++f) {
                    if (f == j || !inInterval(bodies, LineBody(f), h))
                        continue;
                    LineClass& t = Streck(f);
                    if (m.Used == 1) {
                        visible.clear();
                        break;
                    }
                    // Of two lines on the same stretch the one taken first keeps its length.
                    if (m.SameAsP(t.P1, t.P2))
                        t.Used = 1;
                    float s1, s2;
                    const int code = getShading(m, t, s1, s2);
                    if (code == -1) {
                        visible.clear();
                    } else if (code == 1 && s2 - s1 > 0.001f) {
                        std::vector<std::pair<float, float>> left;
                        for (const auto& [a, b] : visible) {
                            if (s2 <= a || s1 >= b) {
                                left.emplace_back(a, b);
                                continue;
                            }
                            if (a < s1)
                                left.emplace_back(a, s1);
                            if (s2 < b)
                                left.emplace_back(s2, b);
                        }
                        visible.swap(left);
                    }
                }
            }
        }
        double sum = 0;
        for (const auto& [a, b] : visible)
            sum += b - a;
        m.setExposedArea(direction, h, static_cast<float>(sum));
    }
}

// ------------------------------------------------------------------ the calculation

float IndoorHeavyOfClass(int heavyness)
{
    switch (heavyness) {
    case 0: return 2000000.0f;
    case 1: return 500000.0f;
    case 2: return 100000.0f;
    default: return 0.0f;
    }
}

void SetForKR7_Hor(envelope::GraphResultClass& re, const CubeClass& body, envelope::KR7ArchLists& lists,
                   float baseArea, float heightValue)
{
    const int baseNr = std::max(1, body.WallFasadNr(5));
    envelope::FasadeData& base = lists.FasadeDataAt(baseNr);
    re.BaseArea = base.FormFactor * baseArea;
    re.BaseUval = base.AverageUValue(baseArea);
    re.BaseTemp = base.Temp;
    re.FloorArea = baseArea;
    // The body's floors spread evenly over its own height.
    re.NrFloor = body.OwnHeight() > 0.0f ? static_cast<float>(body.NrFloor) * heightValue / body.OwnHeight() : 0.0f;
    re.UserArea = re.NrFloor * baseArea;
    re.Volume = baseArea * heightValue;
    if (body.heavyness >= 0 && body.heavyness <= 2)
        re.IndoorHeavy = IndoorHeavyOfClass(body.heavyness);
}

envelope::GraphResultClass& GeometryModel::HeigthResult(int h)
{
    if (h < 1)
        throw SubscriptError(QStringLiteral("HeigthResult(%1)").arg(h));
    while (static_cast<int>(heigthResult_.size()) < h)
        heigthResult_.push_back(std::make_unique<envelope::GraphResultClass>());
    return *heigthResult_[static_cast<std::size_t>(h - 1)];
}

const std::vector<double>& GeometryModel::HeigthArea(int h) const { return at1(heigthArea_, h, "HeigthArea"); }
const std::vector<int>& GeometryModel::CubeOrder(int h) const { return at1(cubeOrder_, h, "CubeOrder"); }
const std::vector<std::array<float, 4>>& GeometryModel::OutlineSegments(int h) const
{
    return at1(outline_, h, "OutlineSegments");
}

envelope::FasadeData* GeometryModel::wallDescription(const Bodies& bodies, envelope::KR7ArchLists& lists, int line,
                                                     Prompt& prompt, int circleText, bool* circular)
{
    const int f = Streck(line).Owner;
    if (f < 1 || f > FasadeNr())
        return nullptr;
    const Fasade& fa = FasadeAt(f);
    if (fa.Owner < 1 || fa.Owner > static_cast<int>(bodies.size()))
        return nullptr;
    const int nr = bodies[static_cast<std::size_t>(fa.Owner - 1)]->WallFasadNr(fa.FasadDataPointer);
    if (nr == 0) {
        if (circular)
            *circular = true;
        if (circleText != 0)
            prompt.message((texts ? texts->Strings(circleText) : QString()) + QLatin1Char(' ')
                           + QString::number(fa.Owner));
        return nullptr;
    }
    return &lists.FasadeDataAt(nr);
}

void GeometryModel::calcArea(const Bodies& bodies, envelope::KR7ArchLists& lists, int h)
{
    std::vector<int> order;
    for (int b = 1; b <= static_cast<int>(bodies.size()); ++b)
        if (inInterval(bodies, b, h))
            order.push_back(b);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return bodies[static_cast<std::size_t>(a - 1)]->TopLevel() > bodies[static_cast<std::size_t>(b - 1)]->TopLevel();
    });
    cubeOrder_[static_cast<std::size_t>(h - 1)] = order;
    std::vector<double>& area = heigthArea_[static_cast<std::size_t>(h - 1)];
    area.assign(order.size() + 1, 0.0);
    envelope::GraphResultClass& result = HeigthResult(h);
    result.Clear();
    const float dz = Heigth_interval(h);
    double united = 0;
    std::vector<int> earlier;
    envelope::GraphResultClass part;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const CubeClass& body = *bodies[static_cast<std::size_t>(order[k] - 1)];
        area[k + 1] = CalcAreaNextCube(bodies, earlier, order[k]);
        united += area[k + 1];
        earlier.push_back(order[k]);
        part.Clear();
        SetForKR7_Hor(part, body, lists, static_cast<float>(area[k + 1]), dz);
        heavySum_ += double(part.IndoorHeavy) * part.Volume;
        volumeSum_ += part.Volume;
        if (order.size() == 1)
            result.CopyFrom(part);
        else
            result.AddResult(part);
    }
    area[0] = united;
    if (order.size() > 1)
        result.CalcAverageMe_Hor();
}

void GeometryModel::calcSurrounding(const Bodies& bodies, envelope::KR7ArchLists& lists, int h, Prompt& prompt)
{
    std::vector<int> members;
    for (int b = 1; b <= static_cast<int>(bodies.size()); ++b)
        members.push_back(b);
    MarkOutline(bodies, members, h);
    CreatePolygons(bodies, h);
    auto& segments = outline_[static_cast<std::size_t>(h - 1)];
    segments.clear();
    const float dz = Heigth_interval(h);
    WallSums sums;
    for (const Polynomclass& poly : polygons_) {
        // A wall whose references go round without reaching a description is told once for its polygon;
        // the polygon's walls that have a description still count.
        bool told = false;
        for (std::int16_t ln : poly.lines) {
            const LineClass& l = Streck(ln);
            segments.push_back({static_cast<float>(l.Xp1), static_cast<float>(l.Yp1), static_cast<float>(l.Xp2),
                                static_cast<float>(l.Yp2)});
            bool circular = false;
            envelope::FasadeData* d = wallDescription(bodies, lists, ln, prompt, told ? 0 : TextCircularOutlineWall, &circular);
            told = told || circular;
            if (!d)
                continue;
            const float a = l.Length * dz;
            if (a <= 0)
                continue;
            sums.area += a;
            sums.uval += double(a) * d->AverageUValue(a);
            sums.heavy += double(a) * d->AverageHeavyness(a);
            sums.leak1 += double(a) * d->AverageLeakage(a, 0);
            sums.leak2 += double(a) * d->AverageLeakage(a, 1);
        }
    }
    envelope::GraphResultClass& r = HeigthResult(h);
    r.WallArea = static_cast<float>(sums.area);
    if (sums.area > 0.05) {
        r.WallLeakage1 = static_cast<float>(sums.leak1 / sums.area);
        r.WallLeakage2 = static_cast<float>(sums.leak2 / sums.area);
        r.WallHeavy = static_cast<float>(sums.heavy / sums.area);
        r.WallUval = static_cast<float>(sums.uval / sums.area);
        // The outline polygons give no further mean U-value of their walls, nor one of their windows: both
        // totals stay 0.
        r.WallUvalF = 0;
        r.WallUvalW = 0;
    }
}

bool GeometryModel::calcFasadeFace(const Bodies& bodies, envelope::KR7ArchLists& lists, int direction, int h,
                                   Prompt& prompt)
{
    double glass = 0, windows = 0, uval = 0, solar = 0, shade = 0, indCur = 0, glassPart = 0;
    double prop[6] = {0, 0, 0, 0, 0, 0};
    const float dz = Heigth_interval(h);
    envelope::WallSimple_Class& f = HeigthResult(h).Fasade(NormToKR7(direction));
    for (int i = 1; i <= StreckNr(); ++i) {
        const LineClass& l = Streck(i);
        // A wall whose references run round without reaching a description stops this direction: its
        // window values stay at 0.
        bool circular = false;
        envelope::FasadeData* d = wallDescription(bodies, lists, i, prompt, TextCircularWallReference, &circular);
        if (circular) {
            f.SolarArea = 0;
            return false;
        }
        if (!inInterval(bodies, LineBody(i), h))
            continue;
        const float a = dz * l.ExposedArea(direction, h);
        if (a <= 0 || !d)
            continue;
        glass += d->GlasAreaEffective(a);
        const double w = d->GW_Area / l.Vinkelfak(direction);
        windows += w;
        uval += w * d->G_WUval;
        solar += w * d->G_SolarFactor;
        shade += w * d->G_Shades;
        indCur += w * d->G_IndCur;
        glassPart += w * d->G_GlasPart;
        for (int k = 0; k <= 5; ++k)
            prop[k] += w * d->G_ShadesProp(k);
    }
    if (windows > 0) {
        uval /= windows, solar /= windows, shade /= windows, indCur /= windows, glassPart /= windows;
        for (double& p : prop)
            p /= windows;
    } else {
        uval = solar = shade = glassPart = 0;
    }
    f.SolarArea = static_cast<float>(glass);
    f.WindowArea = static_cast<float>(windows);
    f.WindowUval = static_cast<float>(uval);
    f.WindowShade = static_cast<float>(shade);
    f.WindowIndCur = static_cast<float>(indCur);
    for (int k = 0; k <= 5; ++k)
        f.WindowShadeProp(k) = static_cast<float>(prop[k]);
    f.WindowProp = static_cast<float>(glassPart);
    f.WindowSolarfactor = static_cast<float>(solar);
    return true;
}

void GeometryModel::calcAreaBase(const Bodies& bodies, envelope::KR7ArchLists& lists)
{
    // The base: every body adds the part of its plan that no lower body covers, the lowest bodies first.
    // A body standing on another adds nothing there; one beside it, also on a higher level, adds its
    // whole plan.
    results_->ZeroBase();
    std::vector<int> order;
    for (int b = 1; b <= static_cast<int>(bodies.size()); ++b)
        order.push_back(b);
    const auto body = [&bodies](int b) -> const CubeClass& { return *bodies[static_cast<std::size_t>(b - 1)]; };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return body(a).BottomLevel() < body(b).BottomLevel(); });
    std::vector<int> earlier;
    for (int b : order) {
        std::vector<int> below;
        for (int e : earlier)
            if (body(e).TopLevel() >= body(b).BottomLevel())
                below.push_back(e);
        const double part = CalcAreaNextCube(bodies, below, b);
        earlier.push_back(b);
        lists.FasadeDataAt(std::max(1, body(b).WallFasadNr(5))).AddBaseData(*results_, static_cast<float>(part));
    }
}

void GeometryModel::calcAreaRoof(const Bodies& bodies, envelope::KR7ArchLists& lists)
{
    // The roofs seen from above: the tallest bodies first, each with the area it adds.
    std::vector<int> order;
    for (int b = 1; b <= static_cast<int>(bodies.size()); ++b)
        order.push_back(b);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return bodies[static_cast<std::size_t>(a - 1)]->TopLevel() > bodies[static_cast<std::size_t>(b - 1)]->TopLevel();
    });
    results_->ZeroRoof();
    std::vector<int> earlier;
    for (int b : order) {
        const CubeClass& body = *bodies[static_cast<std::size_t>(b - 1)];
        const double part = CalcAreaNextCube(bodies, earlier, b);
        earlier.push_back(b);
        lists.FasadeDataAt(std::max(1, body.WallFasadNr(0))).AddRoofData(*results_, static_cast<float>(part));
    }
}

bool GeometryModel::Calc(const Bodies& bodies, envelope::KR7ArchLists& lists, Prompt& prompt)
{
    Katastrof = 0;
    drawn_.clear();
    if (bodies.empty())
        return false;
    auto done = [this](double share) {
        if (progress)
            progress(share);
    };
    done(0.1);
    // The drawing's own warnings (a point registered twice, a line that is a point) go to the user
    // throughout the calculation.
    const NoticesTo notices(ownerPrompt_, &prompt);
    CalcHeights(bodies);
    Set_all_point_and_lines(bodies, &prompt);
    SplitAllLines(bodies);
    houseCorner_ = {10000, 10000, -10000, -10000};
    for (const LineClass& l : lines_) {
        houseCorner_[0] = std::min(houseCorner_[0], l.Xmin);
        houseCorner_[1] = std::min(houseCorner_[1], l.Ymin);
        houseCorner_[2] = std::max(houseCorner_[2], l.Xmax);
        houseCorner_[3] = std::max(houseCorner_[3], l.Ymax);
    }
    if (lines_.empty())
        houseCorner_ = {};
    HouseSizeX = HouseCorner(2, 1) - HouseCorner(1, 1);
    HouseSizeY = HouseCorner(2, 2) - HouseCorner(1, 2);

    results_->Clear();
    const int n = HeigthNr();
    heigthArea_.assign(static_cast<std::size_t>(n), {});
    cubeOrder_.assign(static_cast<std::size_t>(n), {});
    outline_.assign(static_cast<std::size_t>(n), {});
    heavySum_ = volumeSum_ = 0;
    for (int t = 1; t <= n; ++t) {
        done(0.7 * t / n);
        PolynomColor = 0xFF0000;
        calcArea(bodies, lists, t);
        calcSurrounding(bodies, lists, t, prompt);
        for (int k = 1; k <= 4; ++k) {
            CalcProjcting(bodies, k, t);
            calcFasadeFace(bodies, lists, k, t, prompt);
        }
        results_->AddResult(HeigthResult(t));
    }
    done(0.8);
    PolynomColor = 0xFF0000;
    calcAreaBase(bodies, lists);
    done(0.9);
    PolynomColor = 0xFF0000;
    calcAreaRoof(bodies, lists);
    done(1.0);
    results_->CalcAverageMe();

    envelope::GraphResultClass& r = *results_;
    if (n == 1) {
        envelope::GraphResultClass& one = HeigthResult(1);
        r.NrFloor = one.NrFloor;
        r.FloorArea = one.FloorArea;
        r.CalcArea *= one.FloorArea;
        r.Volume = one.Volume;
        r.UserArea = one.UserArea;
    } else {
        double user = 0, volume = 0;
        for (int t = 1; t <= n; ++t) {
            user += HeigthResult(t).UserArea;
            volume += HeigthResult(t).Volume;
        }
        r.UserArea = static_cast<float>(user);
        r.Volume = static_cast<float>(volume);
        r.FloorArea = HeigthResult(1).FloorArea;
        // Without a floor in the lowest interval (its only body has no height) the building has no
        // storey count: nothing may be handed over, as a building of no floor area would be.
        if (r.FloorArea == 0)
            throw DivisionByZeroError(QStringLiteral("the lowest height interval has no floor area"));
        r.NrFloor = r.UserArea / r.FloorArea;
    }
    // The indoor heat capacity of the building: the bodies' classes weighted by their volumes.
    r.IndoorHeavy = volumeSum_ > 0 ? static_cast<float>(heavySum_ / volumeSum_) : 0.0f;
    return true;
}

// ------------------------------------------------------------------ hand-over

void GeometryModel::FacadeShares(float& sx, float& sy) const
{
    if (HouseSizeX + HouseSizeY != 0) {
        sx = HouseSizeX / (HouseSizeX + HouseSizeY);
        sy = HouseSizeY / (HouseSizeY + HouseSizeX);
    } else {
        sx = sy = 0.5f;
    }
}

void GeometryModel::PrepareHandOver(const Bodies& bodies)
{
    float sx = 0, sy = 0;
    FacadeShares(sx, sy);
    const envelope::GraphResultClass source = *results_;
    results_->SplitFasade(sx, sy, source);
    // The revised values are left as they are: they hold what the user accepted at the last calculation,
    // and the geometry-values dialog fills them anew only on its OK.
    setPointForDrawing(bodies);
}

envelope::GraphResultClass& GeometryModel::Rev()
{
    if (!rev_)
        rev_ = std::make_unique<envelope::GraphResultClass>();
    return *rev_;
}

void GeometryModel::HandOver(envelope::BuildingValues& building, envelope::Omgivning& omgivning) const
{
    if (rev_)
        rev_->SetKR7_Data(building, omgivning);
}

QStringList GeometryModel::ResultsLogLines(const envelope::BuildingValues& b, const envelope::Omgivning& o)
{
    const QLocale locale = QLocale::system();
    auto num = [&](double v) {
        QString t = QString::number(v, 'g', 7);
        return t.replace(QLatin1Char('.'), locale.decimalPoint());
    };
    QStringList lines;
    for (int i = 0; i <= 2; ++i) {
        lines << QStringLiteral("Bl_Wall(%1) = ").arg(i) + num(b.Bl_Wall(i));
        for (int j = 0; j <= 3; ++j)
            lines << QStringLiteral("Kr_Wall(%1,%2)  = ").arg(j).arg(i) + num(b.Kr_Wall(j, i));
    }
    for (int j = 0; j <= 3; ++j) {
        lines << QStringLiteral("Bl_Window(%1) = ").arg(j) + num(b.Bl_Window(j));
        lines << QStringLiteral("Bl_Avskuggning(%1) = ").arg(j) + num(b.Bl_Avskuggning(j));
        for (int k = 0; k <= 3; ++k)
            lines << QStringLiteral("Kr_Window(%1,%2)  = ").arg(k).arg(j) + num(b.Kr_Window(k, j));
    }
    for (int k = 0; k <= 3; ++k)
        lines << QStringLiteral("Kr_Roof(%1) = ").arg(k) + num(b.Kr_Roof(k));
    for (int l = 0; l <= 3; ++l)
        lines << QStringLiteral("Kr_Floor(%1) = ").arg(l) + num(b.Kr_Floor(l));
    for (int m = 0; m <= 3; ++m)
        lines << QStringLiteral("Kr_base(%1) = ").arg(m) + num(b.Kr_Base(m));
    lines << QStringLiteral("Kr_Totalyta = ") + num(b.Kr_Totalyta);
    lines << QStringLiteral("Kr_VOLYM  = ") + num(b.Kr_VOLYM);
    lines << QStringLiteral("Omgivning.ByggnadsVinkel  = ") + num(o.ByggnadsVinkel);
    lines << QStringLiteral("Kr_Leaking  = ") + num(b.Kr_Leaking);
    lines << QStringLiteral("Kr_Leakfakt = ") + num(b.Kr_Leakfakt);
    lines << QStringLiteral("Lv_MaxStoreEffekt = ") + num(b.Lv_MaxStoreEffekt);
    lines << QStringLiteral("Lv_InternalShade = ") + num(b.Lv_InternalShade);
    for (int a = 0; a <= 3; ++a) {
        lines << QStringLiteral("Kr_PortArea(%1) = ").arg(a) + num(b.Kr_PortArea(a));
        lines << QStringLiteral("Kr_PortUVal(%1) = ").arg(a) + num(b.Kr_PortUVal(a));
        lines << QStringLiteral("Kr_PortFlag(%1) = ").arg(a) + num(b.Kr_PortFlag(a));
    }
    return lines;
}

bool GeometryModel::PrintResults(const QString& folder, const QString& order, const envelope::BuildingValues& b,
                                 const envelope::Omgivning& o, QString* error)
{
    QDir().mkpath(folder);
    QByteArray bytes;
    for (const QString& line : ResultsLogLines(b, o))
        bytes += (line + QLatin1Char('\n')).toLocal8Bit();
    return WriteFileSafely(QDir(folder).filePath(QStringLiteral("KR7ARCH_LOG_RES_") + order + QStringLiteral(".TXT")),
                           bytes, error);
}

// ------------------------------------------------------------------ sketch and turning

void GeometryModel::setPointForDrawing(const Bodies& bodies)
{
    sketch_.clear();
    auto add = [&](double x1, double y1, double x2, double y2) {
        sketch_.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)});
    };
    for (int a = HeigthNr(); a >= 1; --a)
        for (int i = 1; i <= StreckNr(); ++i) {
            if (!inInterval(bodies, LineBody(i), a))
                continue;
            const LineClass& l = Streck(i);
            add(l.Xp1 + l.Yp1 / 5, Heigth(a) + l.Yp1 / 5, l.Xp2 + l.Yp2 / 5, Heigth(a) + l.Yp2 / 5);
            add(l.Xp1 + l.Yp1 / 5, Heigth(a) + l.Yp1 / 5, l.Xp1 + l.Yp1 / 5, Heigth(a - 1) + l.Yp1 / 5);
        }
    for (const LineClass& l : lines_)
        add(l.Xp1 + l.Yp1 / 5, l.Yp1 / 5, l.Xp2 + l.Yp2 / 5, l.Yp2 / 5);
}

void GeometryModel::Turn_MyCube(CubeClass& body, float xmitt, float ymitt, float degrees)
{
    const double xo = body.Xo, yo = body.Yo;
    const double r = std::hypot(xo - xmitt, yo - ymitt);
    body.Angle -= degrees;
    if (r <= 0)
        return;
    double a = std::acos(std::clamp((xo - xmitt) / r, -1.0, 1.0));
    if (yo < ymitt)
        a = -a;
    // The editor's angles take pi as 3.1416 (a body's corners are worked out so as well); the arc
    // cosine above is the exact one, so that a point just off the x axis keeps its place on the circle.
    constexpr double editorPi = 3.1416;
    double g = a + degrees * editorPi / 180.0;
    while (g > editorPi)
        g -= 2 * editorPi;
    while (g < -editorPi)
        g += 2 * editorPi;
    body.Xo = static_cast<float>(r * std::cos(g) + xmitt);
    body.Yo = static_cast<float>(r * std::sin(g) + ymitt);
}

void GeometryModel::TurnBuilding(const Bodies& bodies, float degrees, Prompt* prompt)
{
    float maxX = -10000, maxY = -10000, minX = 10000, minY = 10000;
    for (const PointClass& p : points_) {
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.Y);
        minX = std::min(minX, p.x), minY = std::min(minY, p.Y);
    }
    const float xm = points_.empty() ? 0.0f : (maxX + minX) / 2;
    const float ym = points_.empty() ? 0.0f : (maxY + minY) / 2;
    for (CubeClass* b : bodies)
        Turn_MyCube(*b, xm, ym, degrees);
    Set_all_point_and_lines(bodies, prompt);
}

}  // namespace kr7::geometry
