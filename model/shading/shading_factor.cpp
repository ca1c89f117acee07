/*
 * Keeps a horizon as a list of obstructing parts and works out how much sky they leave open.
 * RebuildSkyView starts from a clear sky and lets each part take its share out of a table with
 * one-degree cells, azimuth by elevation. The shading factors are held beside it; TempDistrube_SFT
 * spreads their winter and summer values over a distribution supplied by the caller. Part 0 is
 * present from construction on and is not included in NrOfPoint. Save and load must handle the
 * values in the same order, because the section carries no field names.
 */
#include "model/shading/shading_factor.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"

#include <cmath>

namespace kr7 {

namespace {

// The larger and the smaller of two values; on a tie the first.
float maxOf(float a, float b) { return a >= b ? a : b; }
float minOf(float a, float b) { return a <= b ? a : b; }
float clamp(float v, float lo, float hi) { return maxOf(lo, minOf(hi, v)); }

// Cuts towards zero. The callers pass columns of 0 to 360 and elevations of 0 to 90, where that is
// the same as rounding down.
std::int16_t wholePart(float v) { return static_cast<std::int16_t>(std::trunc(v)); }

}  // namespace

// Shifts by whole turns, with both limits inclusive, so 360 stays 360 in the range 0 to 360. The
// range must span a full turn for both limits to hold: with 0 to 180, an angle of 200 goes to -160
// and back to 200.
float NoNegAngle(float angle, float lower, float upper)
{
    while (angle > upper)
        angle -= 360.0f;
    while (angle < lower)
        angle += 360.0f;
    return angle;
}

// A straight line through two points: halfway between 0 and 10, values of 20 and 40 give 30.
// Outside the two points the line is extended, so callers limit the result where it matters.
float LineRegression(double x, double xLow, double xHigh, double yLow, double yHigh)
{
    // Equal x values would divide by zero; a flat line needs no calculation.
    if (std::fabs(xHigh - xLow) < 1e-20 || std::fabs(yHigh - yLow) < 1e-20)
        return static_cast<float>(yLow);
    return static_cast<float>(yLow + (yHigh - yLow) * (x - xLow) / (xHigh - xLow));
}

// ---- ShadingFactorData ----

void ShadingFactorData::CopyOf(const ShadingFactorData& s)
{
    // The columns worked out by SetSky and the reflex limits are not copied. A field added to the
    // part has to be added here, in Save, in load and in sameFields if it is to be kept.
    nr = s.nr;
    Name = s.Name;
    AngleLow = s.AngleLow;
    TopAngleLow = s.TopAngleLow;
    BottomAngleLow = s.BottomAngleLow;
    AngleHigh = s.AngleHigh;
    TopAngleHigh = s.TopAngleHigh;
    BottomAngleHigh = s.BottomAngleHigh;
    OpacTopAngleHigh = s.OpacTopAngleHigh;
    OpacTopAngleLow = s.OpacTopAngleLow;
    OpacBottomAngleHigh = s.OpacBottomAngleHigh;
    OpacBottomAngleLow = s.OpacBottomAngleLow;
}

void ShadingFactorData::Reset(const Texts& texts)
{
    const float reflexStart = ReflexStart, reflexStop = ReflexStop;
    // The defaults are taken from a newly built part, so they are stated in one place, the type
    // itself.
    ShadingFactorData empty;
    CopyOf(empty);
    ReflexStart = reflexStart;
    ReflexStop = reflexStop;
    Name = texts.Strings(shading::PartNameText) + QStringLiteral(" - 0");
}

void ShadingFactorData::Save(BinaryFile& f) const
{
    // The low and high values alternate here, unlike in CopyOf. This order is the file layout, so
    // changing it makes existing files unreadable.
    f.writeInteger(nr);
    f.writeString(Name);
    for (float v : {AngleLow, AngleHigh, TopAngleLow, TopAngleHigh, BottomAngleLow, BottomAngleHigh,
                    OpacBottomAngleLow, OpacBottomAngleHigh, OpacTopAngleLow, OpacTopAngleHigh})
        f.writeSingle(v);
}

// A read that throws halfway leaves this part partly filled; ShadingFactor::load copes with that
// by reading into a copy.
void ShadingFactorData::load(BinaryFile& f)
{
    nr = f.readInteger();
    Name = f.readString();
    for (float* v : {&AngleLow, &AngleHigh, &TopAngleLow, &TopAngleHigh, &BottomAngleLow, &BottomAngleHigh,
                     &OpacBottomAngleLow, &OpacBottomAngleHigh, &OpacTopAngleLow, &OpacTopAngleHigh})
        *v = f.readSingle();
}

// Compares the same twelve fields that CopyOf copies, with exact equality of the floats. Derived
// columns and reflex limits do not make two parts differ.
bool ShadingFactorData::sameFields(const ShadingFactorData& o) const
{
    return nr == o.nr && Name == o.Name && AngleLow == o.AngleLow && TopAngleLow == o.TopAngleLow &&
           BottomAngleLow == o.BottomAngleLow && AngleHigh == o.AngleHigh && TopAngleHigh == o.TopAngleHigh &&
           BottomAngleHigh == o.BottomAngleHigh && OpacTopAngleHigh == o.OpacTopAngleHigh &&
           OpacTopAngleLow == o.OpacTopAngleLow && OpacBottomAngleHigh == o.OpacBottomAngleHigh &&
           OpacBottomAngleLow == o.OpacBottomAngleLow;
}

// Takes this part's obstruction out of the table, column by column. The limited values are written
// back to the part, so later saves and comparisons see them too.
void ShadingFactorData::SetSky(Array<float, 2>& SkyView)
{
    AngleLow = clamp(AngleLow, -180, 180);
    TopAngleLow = clamp(TopAngleLow, 0, 90);
    BottomAngleLow = clamp(BottomAngleLow, 0, 90);
    AngleHigh = clamp(AngleHigh, -180, 180);
    TopAngleHigh = clamp(TopAngleHigh, 0, 90);
    BottomAngleHigh = clamp(BottomAngleHigh, 0, 90);
    OpacTopAngleLow = clamp(OpacTopAngleLow, 0, 1);
    OpacTopAngleHigh = clamp(OpacTopAngleHigh, 0, 1);
    OpacBottomAngleLow = clamp(OpacBottomAngleLow, 0, 1);
    OpacBottomAngleHigh = clamp(OpacBottomAngleHigh, 0, 1);

    // Azimuth -180 to 180 becomes column 0 to 360, so 0 lands on 180. The upper limit has to stay
    // 360 and not wrap to 0, or a full circle would shrink to nothing.
    StartColumn = NoNegAngle(AngleLow + 180.0f, 0, 360);
    StartDegree = wholePart(StartColumn);
    EndColumn = NoNegAngle(AngleHigh + 180.0f, 0, 360);
    EndDegree = wholePart(EndColumn);

    // Both edges fall in one column: 190.25 to 190.75 is drawn once, at 190.5 with width 0.5. The
    // edge steps below would draw that column twice.
    if (StartDegree == EndDegree) {
        SetSkyLine(SkyView, StartDegree, (StartColumn + EndColumn) / 2, EndColumn - StartColumn);
        return;
    }
    int first = StartDegree;
    // With a start at 190.25, column 190 is drawn at 190.625 with width 0.75, and the whole
    // columns begin at 191.
    if (StartDegree < StartColumn) {
        // The part begins inside its first column: the covered piece counts at its middle.
        SetSkyLine(SkyView, StartDegree, (StartColumn + StartDegree + 1) / 2, StartDegree + 1 - StartColumn);
        first = StartDegree + 1;
    }
    int last = EndDegree;
    // With an end at 200.5, column 200 is drawn at 200.25 with width 0.5, and the whole columns
    // stop at 199.
    if (EndDegree < EndColumn) {
        SetSkyLine(SkyView, EndDegree, (EndDegree + EndColumn) / 2, EndColumn - EndDegree);
        last = EndDegree - 1;
    }
    for (int c = first; c <= last; ++c)
        SetSkyLine(SkyView, c, c + 0.5f, 1.0f);
}

// Handles one column c. The outline and opacities are interpolated at position x, and w is the
// covered width of the column, from 0 to 1.
void ShadingFactorData::SetSkyLine(Array<float, 2>& SkyView, int c, float x, float w) const
{
    // The middle of a column can lie beyond EndColumn, where the line is extended. Limiting the
    // elevation again keeps the rows within 0 to 90.
    const float top = clamp(LineRegression(x, StartColumn, EndColumn, TopAngleLow, TopAngleHigh), 0, 90);
    const int topDeg = wholePart(top);
    const float bottom = clamp(LineRegression(x, StartColumn, EndColumn, BottomAngleLow, BottomAngleHigh), 0, 90);
    const int bottomDeg = wholePart(bottom);
    const float opacityTop = LineRegression(x, StartColumn, EndColumn, OpacTopAngleLow, OpacTopAngleHigh);
    const float opacityBottom = LineRegression(x, StartColumn, EndColumn, OpacBottomAngleLow, OpacBottomAngleHigh);
    // An obstruction within one whole degree of elevation takes nothing.
    if (topDeg == bottomDeg)
        return;
    // Parts that overlap add up and do not multiply: two parts of opacity 0.6 over a full cell
    // leave 0, not 0.16. The floor of 0 keeps the cell from going negative.
    auto take = [&](int j, float d) { SkyView(c, j) = maxOf(0, SkyView(c, j) - clamp(d, 0, 1)); };
    int first = bottomDeg;
    // With a bottom at 10.25, the cell of row 10 is covered over 0.75 of its height and the full
    // rows begin at 11.
    if (bottomDeg < bottom) {
        take(bottomDeg, (bottomDeg + 1 - bottom) * w * opacityBottom);
        first = bottomDeg + 1;
    }
    int last = topDeg;
    // With a top at 20.5, row 20 is covered over half its height and the full rows stop at 19.
    if (topDeg < top) {
        take(topDeg, (top - topDeg) * w * opacityTop);
        last = topDeg - 1;
    }
    // Between the edges the opacity runs linearly from bottom to top, taken at the middle of each
    // row.
    for (int j = first; j <= last; ++j)
        take(j, w * LineRegression(j + 0.5, bottom, top, opacityBottom, opacityTop));
}

// ---- ShadingFactor ----

ShadingFactor::ShadingFactor()
{
    parts_.resize(1);
    ZeroShades();
}

ShadingFactorData& ShadingFactor::Part(int i)
{
    // Index 0 is valid and means the base part; anything outside the list throws.
    if (i < 0 || i >= static_cast<int>(parts_.size()))
        throw SubscriptError(QStringLiteral("horizon part %1").arg(i));
    return parts_[static_cast<std::size_t>(i)];
}

const ShadingFactorData& ShadingFactor::Part(int i) const
{
    // Shares the range check of the other overload, which changes nothing itself, so casting the
    // const away is harmless.
    return const_cast<ShadingFactor*>(this)->Part(i);
}

void ShadingFactor::AddPart(const ShadingFactorData& fields)
{
    // The limit is tested before anything changes, so a refused part leaves the horizon as it was.
    if (NrOfPart() >= shading::MaxPartIndex)
        throw SubscriptError(QStringLiteral("horizon part %1").arg(shading::MaxPartIndex + 1));
    ShadingFactorData p;
    p.CopyOf(fields);
    // The part is numbered by the index it is about to get, whatever number the given fields
    // carried.
    p.nr = static_cast<std::int16_t>(parts_.size());
    parts_.push_back(p);
    // NrOfPoint repeats the part count as a float, the form the file stores, and must follow each
    // change of the list.
    NrOfPoint = static_cast<float>(NrOfPart());
}

void ShadingFactor::DelPart(int k)
{
    const int n = NrOfPart();
    // Part 0 cannot be removed, and a number outside the list is ignored without an error.
    if (n <= 0 || k < 1 || k > n)
        return;
    parts_.erase(parts_.begin() + k);
    NrOfPoint = static_cast<float>(NrOfPart());
}

// Despite the name, both tables are filled with 1, not 0.
void ShadingFactor::ZeroShades()
{
    ShadingFactors.fill(1.0f);
    SFT.fill(1.0f);
}

// Returns to a horizon with part 0 alone. DLL, WorkingMode, Decl1, Decl2, Decla and the two
// counters keep their values.
void ShadingFactor::Reset(const Texts& texts)
{
    Lattitude = 0;
    LattitudeDeg = 0;
    EditData = 0;
    Actual = 1;
    parts_.resize(1);
    NrOfPoint = 0;
    auto& p = parts_[0];
    p.Reset(texts);
    // Part 0 goes round the full circle with no height, so it takes nothing from the sky until its
    // top is raised, although it is fully opaque.
    p.AngleLow = -180;
    p.AngleHigh = 180;
    p.TopAngleLow = p.TopAngleHigh = p.BottomAngleLow = p.BottomAngleHigh = 0;
    p.OpacTopAngleHigh = p.OpacTopAngleLow = p.OpacBottomAngleHigh = p.OpacBottomAngleLow = 1;
    // The part's own Reset keeps its reflex limits, so they are set separately here.
    p.ReflexStart = 1;
    p.ReflexStop = 0;
    Name = QString::fromLatin1(shading::ResetName);
    Manual = 0;
    SkyView.fill(1.0f);
    ShadingFactors.fill(1.0f);
    SFT.fill(0.0f);
}

void ShadingFactor::CopyOf(const ShadingFactor& s)
{
    DLL = s.DLL;
    Name = s.Name;
    EditData = s.EditData;
    Manual = s.Manual;
    WorkingMode = s.WorkingMode;
    Actual = s.Actual;
    const int n = s.NrOfPart();
    // One more than the count, for part 0. Parts already in this horizon keep their own reflex
    // limits, since the part copy leaves those out.
    parts_.resize(static_cast<std::size_t>(n) + 1);
    NrOfPoint = static_cast<float>(n);
    for (int i = 0; i <= n; ++i)
        parts_[static_cast<std::size_t>(i)].CopyOf(s.parts_[static_cast<std::size_t>(i)]);
    ShadingFactors = s.ShadingFactors;
    SFT = s.SFT;
    TotalCounter = s.TotalCounter;
    ShadeCounter = s.ShadeCounter;
    SkyView = s.SkyView;
    Lattitude = s.Lattitude;
    LattitudeDeg = s.LattitudeDeg;
    Decl1 = s.Decl1;
    Decl2 = s.Decl2;
    Decla = s.Decla;
}

void ShadingFactor::Save(BinaryFile& f) const
{
    f.writeString(Name);
    f.writeInteger(0);  // the type code of an empty value
    f.writeBoolean(DLL);
    // The count leaves out part 0, yet that part is written too: a count of 2 is followed by three
    // parts.
    f.writeSingle(NrOfPoint);
    for (const auto& p : parts_)
        p.Save(f);
    f.writeInteger(Manual);
    f.writeInteger(WorkingMode);
    f.writeInteger(Actual);
    f.writeInteger(EditData);
    for (int r = 0; r <= 2; ++r)
        for (int d = 0; d <= 5; ++d) {
            for (int p = 0; p <= 2; ++p)
                f.writeSingle(ShadingFactors(r, d, p));
            for (int t = -100; t <= 100; ++t)
                f.writeSingle(SFT(r, d, t));
        }
    for (int r = 0; r <= 2; ++r)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) {
                f.writeSingle(TotalCounter(r, d, p));
                f.writeSingle(ShadeCounter(r, d, p));
            }
    // The sky table is stored in full, 361 x 91 = 32851 values, so a loaded horizon has its view
    // without a rebuild.
    for (int i = 0; i <= 360; ++i)
        for (int j = 0; j <= 90; ++j)
            f.writeSingle(SkyView(i, j));
    f.writeSingle(Lattitude);
    f.writeSingle(LattitudeDeg);
    f.writeSingle(Decl1);
    f.writeSingle(Decl2);
    for (int i = 0; i <= 8; ++i)
        f.writeSingle(Decla(i));
}

void ShadingFactor::load(BinaryFile& f)
{
    // Read into a copy: the horizon changes only when the whole section was there.
    ShadingFactor next = *this;
    next.Name = f.readString();
    const std::int16_t kind = f.readInteger();
    // Only an empty value (0, or the null value 1) has no bytes of its own; anything else is not a
    // horizon section.
    if (kind != 0 && kind != 1)
        throw FileError(FileError::BadFileMode, QStringLiteral("horizon section"));
    next.DLL = f.readBoolean();
    const float count = f.readSingle();
    // The count is checked before it sizes the list. NaN would pass both comparisons, hence the
    // separate test. The margin of a half allows for rounding, so -0.3 still means 0 parts.
    if (!std::isfinite(count) || count < -0.5f || count > shading::MaxPartIndex + 0.5f)
        throw SubscriptError(QStringLiteral("horizon part count %1").arg(count));
    const int n = CInt(count);
    next.NrOfPoint = static_cast<float>(n);
    // Reflex limits are not in the section: a part index that already existed keeps the ones it
    // had.
    next.parts_.resize(static_cast<std::size_t>(n) + 1);
    for (auto& p : next.parts_)
        p.load(f);
    next.Manual = f.readInteger();
    next.WorkingMode = f.readInteger();
    next.Actual = f.readInteger();
    next.EditData = f.readInteger();
    for (int r = 0; r <= 2; ++r)
        for (int d = 0; d <= 5; ++d) {
            for (int p = 0; p <= 2; ++p)
                next.ShadingFactors(r, d, p) = f.readSingle();
            for (int t = -100; t <= 100; ++t)
                next.SFT(r, d, t) = f.readSingle();
        }
    for (int r = 0; r <= 2; ++r)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) {
                next.TotalCounter(r, d, p) = f.readSingle();
                next.ShadeCounter(r, d, p) = f.readSingle();
            }
    for (int i = 0; i <= 360; ++i)
        for (int j = 0; j <= 90; ++j)
            next.SkyView(i, j) = f.readSingle();
    next.Lattitude = f.readSingle();
    next.LattitudeDeg = f.readSingle();
    next.Decl1 = f.readSingle();
    next.Decl2 = f.readSingle();
    for (int i = 0; i <= 8; ++i)
        next.Decla(i) = f.readSingle();
    *this = std::move(next);
}

void ShadingFactor::RebuildSkyView(const std::function<void(float)>& progress)
{
    // Starting from a clear sky keeps repeated rebuilds from taking the same parts out twice.
    SkyView.fill(1.0f);
    if (progress)
        progress(1);
    for (auto& p : parts_)
        p.SetSky(SkyView);
    if (progress) {
        progress(2);
        progress(3);
    }
    // The counts were gathered under the previous view, so they start again from zero.
    TotalCounter.fill(0.0f);
    ShadeCounter.fill(0.0f);
}

// Fills SFT for steps -100 to 100 from the cumulative share of the distribution: winter factors at
// the low end, summer factors at the high end. When it returns false, SFT is unchanged.
bool ShadingFactor::TempDistrube_SFT(const Array<float, 2>& K)
{
    Array<double, 1> c({-100, 100});
    double sum = 0;
    for (int t = -100; t <= 100; ++t) {
        // The running sum is rounded at each step, so small contributions can vanish: 10 plus 0.4
        // stays 10.
        sum = CLng(sum + K(1, t) + K(2, t));
        c(t) = sum;
    }
    const double total = sum;
    // No distribution yet (no calculation has run): nothing to spread by.
    if (total == 0)
        return false;
    for (int t = -100; t <= 100; ++t) {
        const float f = static_cast<float>(c(t) / total);
        for (int r = 0; r <= 2; ++r)
            for (int d = 0; d <= 5; ++d) {
                const float winter = ShadingFactors(r, d, 2), summer = ShadingFactors(r, d, 1);
                // Up to a share of 0.2 the winter value holds, from 0.8 the summer value, with a
                // linear change between them so there is no jump. With winter 0.8 and summer 0.4,
                // a share of 0.35 gives w = 0.25 and 0.75 x 0.8 + 0.25 x 0.4 = 0.7.
                if (f <= 0.2f) {
                    SFT(r, d, t) = winter;
                } else if (f < 0.8f) {
                    const float w = static_cast<float>((f - 0.2f) / 0.6);
                    SFT(r, d, t) = (1 - w) * winter + w * summer;
                } else {
                    SFT(r, d, t) = summer;
                }
            }
    }
    return true;
}

ShadingFactor::ManualFactors ShadingFactor::manualFactors() const
{
    ManualFactors m;
    // Columns 0 and 1 are winter, 2 and 3 summer, and within each pair the first index runs 2,
    // then 1. SetFactor has to use the same mapping, or a read followed by a write would swap
    // factors.
    for (int i = 0; i <= 4; ++i) {
        m.value[i][0] = ShadingFactors(2, i, 2);
        m.value[i][1] = ShadingFactors(1, i, 2);
        m.value[i][2] = ShadingFactors(2, i, 1);
        m.value[i][3] = ShadingFactors(1, i, 1);
    }
    return m;
}

// Writes back what manualFactors reads and leaves the other cells alone. SFT does not follow until
// TempDistrube_SFT is run.
void ShadingFactor::SetFactor(const ManualFactors& m)
{
    for (int i = 0; i <= 4; ++i) {
        ShadingFactors(2, i, 2) = m.value[i][0];
        ShadingFactors(1, i, 2) = m.value[i][1];
        ShadingFactors(2, i, 1) = m.value[i][2];
        ShadingFactors(1, i, 1) = m.value[i][3];
    }
}

bool ShadingFactor::operator==(const ShadingFactor& o) const
{
    // Equal sizes have to be established first, because the loop indexes both lists by the length
    // of this one.
    if (parts_.size() != o.parts_.size())
        return false;
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (!parts_[i].sameFields(o.parts_[i]))
            return false;
    return DLL == o.DLL && NrOfPoint == o.NrOfPoint && WorkingMode == o.WorkingMode && EditData == o.EditData &&
           Actual == o.Actual && Manual == o.Manual && Name == o.Name && Decl1 == o.Decl1 && Decl2 == o.Decl2 &&
           LattitudeDeg == o.LattitudeDeg && Lattitude == o.Lattitude && ShadingFactors == o.ShadingFactors &&
           SFT == o.SFT && SkyView == o.SkyView && TotalCounter == o.TotalCounter &&
           ShadeCounter == o.ShadeCounter && Decla == o.Decla;
}

}  // namespace kr7
