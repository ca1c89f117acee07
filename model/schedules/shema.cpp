/*
 * Implements a day schedule as a step function: lookup, averages, axis scaling, copying and
 * drawing. Apart from the copies, these methods walk the point table up to the end point or the
 * last change point, and rely on ascending times with the end point at 1440. DrawShema ties them
 * together: SetMax settles the axis top, draw_axlar sets the scale from it, the averages are
 * refreshed, and draw_kurva paints on the prepared surface.
 */
#include "model/schedules/shema.h"

#include "model/schedules/schedule_picture.h"

#include <cmath>

namespace kr7 {

Shema::Shema()
{
    mvarMat_(0, 0) = 0;
    mvarMat_(0, 1) = 1.0f;
    mvarMat_(1, 0) = 1440;
    mvarMat_(1, 1) = 1.0f;
}

// A change takes effect at its own minute: with a point at 480, valueAt(480) gives the new value.
// The loop stops at the first later point, so unsorted times would give wrong values. The end
// point is not looked at, even at t = 1440.
float Shema::valueAt(float t) const
{
    float v = Mat(0, 1);
    for (int i = 1; i <= Ntal; ++i) {
        if (Mat(i, 0) <= t)
            v = Mat(i, 1);
        else
            break;
    }
    return v;
}

namespace {

// Widens the range to take in v. It works from the start values -9999 and 9999, which the first
// ordinary value replaces.
void raise(float& maxV, float& minV, float v)
{
    if (v > maxV)
        maxV = v;
    if (v < minV)
        minV = v;
}

}  // namespace

// Sums value times minutes in three passes that share the index i: night to 480, day to 1080,
// night to 1440. Each pass ends with the piece up to its boundary, and the next starts there with
// the value still holding. For 0, then 1 from 480, then 0 from 1080, the day sum is 1 * 600 and
// the night sum 0, giving averages 1 and 0.
void Shema::CalcAver()
{
    for (int k = 0; k <= 2; ++k) {
        max(k) = -9999;
        min(k) = 9999;
    }
    try {
        if (Ntal == 0) {
            Avg(1) = Mat(0, 1);
            Avg(2) = Mat(0, 1);
            return;
        }
        Avg(1) = 0;
        Avg(2) = 0;
        Mat(-1, 1) = Mat(0, 1);
        int i = 1;
        float t0 = 0;
        // Night, first stretch.
        while (i <= Ntal + 1 && Mat(i, 0) < DayStart) {
            const float v = Mat(i - 1, 1);
            raise(max(2), min(2), v);
            Avg(2) += v * (Mat(i, 0) - t0);
            t0 = Mat(i, 0);
            ++i;
        }
        if (i == 1) {
            raise(max(2), min(2), Mat(0, 1));
            Avg(2) = Mat(0, 1) * DayStart;
        } else {
            const float v = Mat(i - 1, 1);
            raise(max(2), min(2), v);
            Avg(2) += v * (DayStart - t0);
        }
        // Day part.
        t0 = DayStart;
        while (i <= Ntal + 1 && Mat(i, 0) < DayEnd) {
            const float v = Mat(i - 1, 1);
            // A change exactly at 480 gives a piece of zero length. Its value belongs to the night
            // before and must not enter the day extremes.
            if (Mat(i, 0) > DayStart)
                raise(max(1), min(1), v);
            Avg(1) += v * (Mat(i, 0) - t0);
            t0 = Mat(i, 0);
            ++i;
        }
        if (i == 1) {
            raise(max(1), min(1), Mat(0, 1));
            Avg(1) = Mat(0, 1) * 600;
        } else {
            const float v = Mat(i - 1, 1);
            raise(max(1), min(1), v);
            Avg(1) += v * (DayEnd - t0);
        }
        // Night, second stretch, to the end point.
        t0 = DayEnd;
        while (i <= Ntal + 1) {
            const float v = Mat(i - 1, 1);
            // The same holds at 1080: the day value ending there must not count as a night
            // extreme.
            if (Mat(i, 0) > DayEnd)
                raise(max(2), min(2), v);
            Avg(2) += v * (Mat(i, 0) - t0);
            t0 = Mat(i, 0);
            ++i;
        }
        Avg(1) = Avg(1) / 600;
        // The night is 480 minutes before the day part and 360 after it, 840 together.
        Avg(2) = Avg(2) / 840;
        max(0) = max(1) > max(2) ? max(1) : max(2);
        min(0) = min(1) < min(2) ? min(1) : min(2);
    } catch (const RuntimeError&) {
        // A broken point table ends the averages quietly with what was computed so far.
    }
}

// Makes the same three passes as CalcAver, but sums the weight of each fan state instead of the
// value, and leaves max and min alone. With state 0 until 600 and state 1 until 1080, the day
// average is (120 * VagHygDag + 480 * VagHel) / 600.
void Shema::CalcAverFan()
{
    // Exact comparison works because 1, 0.5 and 0 have exact float forms. Any other value weighs
    // nothing.
    auto weight = [this](float v, bool day) -> float {
        if (v == 1.0f)
            return VagHel;
        if (v == 0.5f)
            return VagHalv;
        if (v == 0.0f)
            return day ? VagHygDag : VagHygNatt;
        return 0.0f;
    };
    try {
        if (Ntal == 0) {
            Avg(1) = VagHel;
            Avg(2) = VagHel;
            return;
        }
        Avg(1) = 0;
        Avg(2) = 0;
        Mat(-1, 1) = Mat(0, 1);
        int i = 1;
        float t0 = 0;
        while (i <= Ntal + 1 && Mat(i, 0) < DayStart) {
            Avg(2) += weight(Mat(i - 1, 1), false) * (Mat(i, 0) - t0);
            t0 = Mat(i, 0);
            ++i;
        }
        if (i == 1)
            Avg(2) = weight(Mat(0, 1), false) * DayStart;
        else
            Avg(2) += weight(Mat(i - 1, 1), false) * (DayStart - t0);
        t0 = DayStart;
        while (i <= Ntal + 1 && Mat(i, 0) < DayEnd) {
            Avg(1) += weight(Mat(i - 1, 1), true) * (Mat(i, 0) - t0);
            t0 = Mat(i, 0);
            ++i;
        }
        if (i == 1)
            Avg(1) = weight(Mat(0, 1), true) * 600;
        else
            Avg(1) += weight(Mat(i - 1, 1), true) * (DayEnd - t0);
        t0 = DayEnd;
        while (i <= Ntal + 1) {
            Avg(2) += weight(Mat(i - 1, 1), false) * (Mat(i, 0) - t0);
            t0 = Mat(i, 0);
            ++i;
        }
        Avg(1) = Avg(1) / 600;
        Avg(2) = Avg(2) / 840;
    } catch (const RuntimeError&) {
        // As CalcAver: quiet end.
    }
}

// Rounds the largest value up to a readable axis top: 30 gives p = 10 and r = 3, so the top is 50;
// 130 gives 200; 70 passes the step 5 and gives 100. Without a positive value the top stays 0 and
// ScaleVärde keeps its old value.
void Shema::SetMax()
{
    if (MaxEVärdeAuto != 1)
        return;
    MaxEVärde = 0;
    for (int i = 0; i <= Ntal + 1; ++i)
        if (Mat(i, 1) > MaxEVärde)
            MaxEVärde = Mat(i, 1);
    const double m = MaxEVärde;
    if (!(m > 0))
        return;
    double p = std::pow(10.0, std::floor(std::log10(m)));
    double r = m / p;
    // Guard against log10 rounding just below a power of ten.
    if (r >= 10) {
        p *= 10;
        r = m / p;
    } else if (r < 1 && r > 0.999999) {
        r = 1;
    }
    if (r <= 1)
        ScaleVärde = 1;
    else if (r <= 2)
        ScaleVärde = 2;
    else if (r <= 5)
        ScaleVärde = 5;
    else {
        ScaleVärde = 1;
        p *= 10;
    }
    MaxEVärde = static_cast<float>(p * ScaleVärde);
}

// The copy owns its points, so editing it leaves this schedule alone. Exist and the points outside
// 0..Ntal + 1 keep the values of a fresh schedule.
ShemaRef Shema::Tilldela_shema() const
{
    auto copy = std::make_shared<Shema>();
    copy->Avg(1) = Avg(1);
    copy->Avg(2) = Avg(2);
    copy->Ntal = Ntal;
    for (int i = 0; i <= Ntal + 1; ++i) {
        copy->Mat(i, 0) = Mat(i, 0);
        copy->Mat(i, 1) = Mat(i, 1);
    }
    copy->MaxEVärde = MaxEVärde;
    copy->MaxEVärdeAuto = MaxEVärdeAuto;
    copy->MaxTVärde = MaxTVärde;
    copy->MinEVärde = MinEVärde;
    copy->MinTVärde = MinTVärde;
    copy->Namn = Namn;
    copy->OneStep = OneStep;
    copy->Satt = Satt;
    copy->TwoStep = TwoStep;
    copy->UppEVärde = UppEVärde;
    copy->UppTVärde = UppTVärde;
    copy->VagHygDag = VagHygDag;
    copy->VagHygNatt = VagHygNatt;
    copy->VagHel = VagHel;
    copy->VagHalv = VagHalv;
    copy->Vag = Vag;
    return copy;
}

void Shema::CopyOf(const Shema& source)
{
    Namn = source.Namn;
    Avg(1) = source.Avg(1);
    Avg(2) = source.Avg(2);
    MaxEVärde = source.MaxEVärde;
    MaxEVärdeAuto = source.MaxEVärdeAuto;
    // Ntal has to be taken over before the loop below, which uses it as its bound.
    Ntal = source.Ntal;
    UppEVärde = source.UppEVärde;
    UppTVärde = source.UppTVärde;
    for (int i = 0; i <= Ntal + 1; ++i) {
        Mat(i, 0) = source.Mat(i, 0);
        Mat(i, 1) = source.Mat(i, 1);
    }
    VagHygDag = source.VagHygDag;
    VagHygNatt = source.VagHygNatt;
    VagHel = source.VagHel;
    VagHalv = source.VagHalv;
    Vag = source.Vag;
}

// ---- drawing -------------------------------------------------------------------------------------

namespace {
constexpr std::uint32_t NightColour = 0xC0C0C0;
constexpr std::uint32_t DayColour = 0xE0E0E0;
constexpr std::uint32_t HighlightColour = 0xFFFF00;
constexpr std::uint32_t GridColour = 0x808080;
constexpr std::uint32_t AreaColour = 0x00FF00;
constexpr std::uint32_t Black = 0x000000;
}  // namespace

void Shema::DrawShema(int st, SchedulePicture& plats, int Mode, int /*a*/)
{
    SetMax();
    draw_axlar(st, plats);
    if (Vag)
        CalcAverFan();
    else
        CalcAver();
    draw_kurva(Mode, QString(), plats);
}

void Shema::draw_axlar(int /*st*/, SchedulePicture& plats)
{
    plats.Cls();
    double h;
    // A top of about 0 would give a scale without height, so a small fixed one stands in.
    if (std::fabs(MaxEVärde) < 0.001) {
        plats.Scale(0, 0.001, 1440, 0);
        h = 0.000999;
    } else {
        plats.Scale(0, MaxEVärde, 1440, 0);
        h = 0.999 * MaxEVärde;
    }
    plats.setDrawWidth(1);
    // The limits 480 and 1080 repeat DayStart and DayEnd and must follow them if the day part
    // changes.
    plats.FilledBox(0, 0, 480, h, NightColour);
    plats.FilledBox(480, 0, 1080, h, DayColour);
    plats.FilledBox(1080, 0, 1440, h, NightColour);
    plats.Line(0, 0, 1440, 0, Black);
    plats.Line(0, 0, 0, h, Black);
}

void Shema::draw_kurva(int Mode, const QString& /*mönster*/, SchedulePicture& plats)
{
    try {
        plats.setDrawWidth(1);
        if (Mode == 1)
            plats.FilledBox(0, 0, 1440, MaxEVärde, HighlightColour);
        if (ScaleVärde == 1 || ScaleVärde == 5) {
            for (int k = 1; k <= 9; ++k)
                plats.Line(0, k * 0.1 * MaxEVärde, 1440, k * 0.1 * MaxEVärde, GridColour);
        } else if (ScaleVärde == 2) {
            for (int k = 1; k <= 7; ++k)
                plats.Line(0, k * 0.125 * MaxEVärde, 1440, k * 0.125 * MaxEVärde, GridColour);
        }
        // The area is painted after the grid and before the curve, so the outline stays on top.
        for (int k = 0; k <= Ntal; ++k)
            plats.FilledBox(Mat(k, 0), 0, Mat(k + 1, 0), Mat(k, 1), AreaColour);
        plats.setDrawWidth(2);
        for (int k = 0; k <= Ntal; ++k)
            plats.Line(Mat(k, 0), Mat(k, 1), Mat(k + 1, 0), Mat(k, 1), Black);
        for (int k = 1; k <= Ntal; ++k)
            plats.Line(Mat(k, 0), Mat(k - 1, 1), Mat(k, 0), Mat(k, 1), Black);
        plats.setEnabled(true);
    } catch (const std::exception&) {
        plats.beep();
    }
}

}  // namespace kr7
