/*
 * Turns a stored day schedule into lines on the print target. StoredShema finds the schedule, and
 * ShemaCurveX and ShemaCurveY map minutes and values into the box, leaving a margin for the ticks.
 * PrintShemaCurve sends the axes, ticks and curve through the same two mappings, so they stay
 * aligned whatever the size of the box.
 */
#include "output/reports/schedule_drawing.h"

#include "output/print/print_engine.h"

#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

namespace kr7 {

const Shema* StoredShema(const ShemaGrupp& GS, int USERDAY_I, int kind, int period, int room)
{
    const std::int16_t slot = GS.ExistShema(USERDAY_I, kind, period, room);
    if (slot <= 0)
        return nullptr;
    // The set keeps ownership, so the pointer is good only while the set holds this schedule.
    return GS.slotShema(USERDAY_I, slot).get();
}

float ShemaCurveX(PrintEngine& engine, double t, double x, double width)
{
    // With x 1.6 and width 5, minute 0 lies at about 2.03 and minute 1440 at about 6.38.
    double page = x + width / 11.5 + (t / 1440.0) * width / 1.15;
    return engine.PageX(page);
}

float ShemaCurveY(PrintEngine& engine, double v, double y, double height, double max)
{
    const double share = max == 0.0 ? 0.0 : v / max;
    double page = y + height - height / 11.5 - share * height / 1.15;
    return engine.PageY(page);
}

void PrintShemaCurve(PrintEngine& engine, const ShemaGrupp& GS, int USERDAY_I, int kind, int period, int room,
                     double x, double y, double width, double height)
{
    // Stands in when nothing is stored; it has to outlive the reference s below.
    const Shema empty;
    const Shema* stored = StoredShema(GS, USERDAY_I, kind, period, room);
    const Shema& s = stored ? *stored : empty;
    PrintSurface& target = engine.target();
    const auto X = [&](double t) { return double(ShemaCurveX(engine, t, x, width)); };
    const double max = s.MaxEVärde;
    const auto Y = [&](double v) { return double(ShemaCurveY(engine, v, y, height, max)); };

    target.DrawWidth = 1;
    double left = x, top = y, right = x + width, bottom = y + height;
    const double l = engine.PageX(left), t = engine.PageY(top), r = engine.PageX(right), b = engine.PageY(bottom);
    target.Box(l, t, r, b, 0);
    for (const double minute : {480.0, 1080.0, 1440.0})
        target.Line(X(minute), Y(0), X(minute), Y(max), 0);

    // The frame and the three hour lines are drawn thin before this; axes, ticks and curve are
    // thick.
    target.DrawWidth = 8;
    target.Line(X(0), Y(0), X(0), Y(max), 0);
    target.Line(X(0), Y(0), X(1440), Y(0), 0);
    // Negative values map below the time axis, so these ticks hang down from it.
    for (int h = 0; h <= 24; ++h)
        target.Line(X(60.0 * h), Y(0), X(60.0 * h), Y(-max / 100.0), 0);
    for (int h = 0; h <= 24; h += 3)
        target.Line(X(60.0 * h), Y(0), X(60.0 * h), Y(-max / 33.0), 0);

    // Minute -20 lies left of the value axis, which makes the tick stick out of the plot.
    const auto valueTick = [&](double v) { target.Line(X(0), Y(v), X(-20), Y(v), 0); };
    if (kind == 0) {
        valueTick(0);
        valueTick(max);
        const Shema* fans = StoredShema(GS, USERDAY_I, 0, 1, 1);
        if (fans && fans->UppEVärde == 50.0f)
            valueTick(max / 2);
    } else {
        // Six ticks from 0 to the scale maximum; a maximum of 0 leaves them all on the axis.
        const float step = float(max) / 5.0f;
        for (int i = 0; i <= 5; ++i)
            valueTick(double(float(i) * step));
    }

    // Ntal change points make Ntal + 1 intervals, hence the <=. Each interval is a level line at
    // its own value, followed by a riser to the next value; the last one has no riser.
    for (int i = 0; i <= s.Ntal; ++i) {
        target.Line(X(s.Mat(i, 0)), Y(s.Mat(i, 1)), X(s.Mat(i + 1, 0)), Y(s.Mat(i, 1)), 0);
        if (i < s.Ntal)
            target.Line(X(s.Mat(i + 1, 0)), Y(s.Mat(i, 1)), X(s.Mat(i + 1, 0)), Y(s.Mat(i + 1, 1)), 0);
    }
}

}  // namespace kr7
