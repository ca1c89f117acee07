/*
 * Turns a unit's flows into an ordered list of boxes and lines, with each level a percentage of
 * the flow that the chosen branch takes as its reference. UnitFlowDiagram lays down three
 * background boxes, lets the function for the system kind append its shapes through Drawing, and
 * ends with two axes. Nothing is sorted afterwards, so call order is list order, and a painter
 * that follows the list puts later shapes on top.
 */
#include "model/hvac/unit_flow_diagram.h"

#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7::ahu {

namespace {

// A level of x against the reference r, %; 0 against no reference (a magnitude below 0.000001).
double Level(double x, double r) { return 100 * DivOrZero(x, r).toDouble(); }

// Appends straight to the caller's vector through a reference, so it must not outlive the
// FlowDiagram that owns the shapes.
struct Drawing {
    std::vector<FlowDiagramShape>& out;
    void line(double x1, double y1, double x2, double y2, std::uint32_t c, int w = 2)
    {
        out.push_back({x1, y1, x2, y2, c, w, false});
    }
    void box(double x1, double y1, double x2, double y2, std::uint32_t c, int w = 2)
    {
        out.push_back({x1, y1, x2, y2, c, w, true});
    }
    // Night level n, day level d.
    void step(double n, double d, std::uint32_t c)
    {
        line(0, n, 80, n, c);
        line(80, n, 80, d, c);
        line(80, d, 180, d, c);
        line(180, d, 180, n, c);
        line(180, n, 240, n, c);
    }
};

void Cav(const FlowDiagramInputs& in, Drawing& g)
{
    // The test is against P, while the levels are against Hn: with P = 1, Hn = 2 and F = 1 the
    // night lies at 100 and the day at 50.
    if (in.Hn > in.P) {
        g.step(100, Level(in.F, in.Hn), DiagramBlack);
        return;
    }
    // The low speed against the full flow: both are held in l/s m², whatever unit the low speed is shown in.
    const double low = Level(in.L, in.F);
    if (in.nightfan) {
        if (!in.twoSpeed) {
            g.line(0, 100, 240, 100, DiagramBlack);
        } else if (in.nightLowOnly) {
            g.step(low, 100, DiagramBlack);
        } else {
            g.line(0, 100, 240, 100, DiagramRed);
            g.line(0, low, 240, low, DiagramBlue);
        }
        return;
    }
    const double h = Level(in.Hn, in.F);
    const std::uint32_t c = in.activeNightCooling ? DiagramBlue : DiagramBlack;
    if (in.activeNightCooling) {
        g.line(0, 100, 80, 100, DiagramRed);
        g.line(180, 100, 240, 100, DiagramRed);
    }
    g.line(0, h, 80, h, c);
    g.line(180, h, 240, h, c);
    g.line(80, 100, 80, h, c);
    g.line(180, 100, 180, h, c);
    if (!in.twoSpeed)
        g.line(80, 100, 180, 100, DiagramBlack);
}

void Vav(const FlowDiagramInputs& in, Drawing& g)
{
    const double F = in.F, Hd = in.Hd, Hn = in.Hn;
    // Equal hygiene flows fail this test and take the next branch, where both levels come out at
    // 100.
    if (Hd > F && Hn > F && Hd > Hn) {
        g.step(Level(Hn, Hd), 100, DiagramBlue);
    } else if (Hd > F && Hn > F) {
        g.step(100, Level(Hd, Hn), DiagramBlue);
    } else if (Hd > F) {
        // Hd is the largest flow here. With Hd = 4, F = 2 and Hn = 1, v is 50 and h is 25, and the
        // night boxes fill the span between them.
        const double v = Level(F, Hd), h = Level(Hn, Hd);
        if (in.nightfan) {
            g.box(0, v, 80, h, DiagramGreen);
            g.box(180, v, 240, h, DiagramGreen);
        }
        g.line(0, h, 80, h, DiagramBlue);
        g.line(80, h, 80, 100, DiagramBlue);
        g.line(180, 100, 180, h, DiagramBlue);
        g.line(180, h, 240, h, DiagramBlue);
        g.line(80, 100, 180, 100, DiagramBlack);
        if (in.nightfan) {
            g.line(0, v, 80, v, DiagramBlack);
            g.line(80, v, 80, 100, DiagramBlack);
            g.line(180, 100, 180, v, DiagramBlack);
            g.line(180, v, 240, v, DiagramBlack);
        }
    } else if (Hn > F) {
        // Hn is the reference now: 4 against F = 2 and Hd = 1 puts the day box between 50 and 25.
        const double v = Level(F, Hn), d = Level(Hd, Hn);
        g.box(80, v, 180, d, DiagramGreen);
        g.line(0, 100, 80, 100, DiagramBlack);
        g.line(180, 100, 240, 100, DiagramBlack);
        g.line(80, v, 80, 100, DiagramBlack);
        g.line(80, v, 180, v, DiagramBlack);
        g.line(180, 100, 180, v, DiagramBlack);
        g.line(80, d, 80, 100, DiagramBlue);
        g.line(80, d, 180, d, DiagramBlue);
        g.line(180, 100, 180, d, DiagramBlue);
    } else {
        // Neither hygiene flow exceeds F, so F is the 100 % line. Boxes are added before lines so
        // that they don't cover the edges they share.
        const double d = Level(Hd, F), h = Level(Hn, F);
        g.box(80, 100, 180, d, DiagramGreen);
        if (in.nightfan) {
            g.box(0, 100, 80, h, DiagramGreen);
            g.box(180, 100, 240, h, DiagramGreen);
            g.step(h, d, DiagramBlue);
            g.line(0, 100, 240, 100, DiagramBlack);
        } else {
            g.step(h, 100, DiagramBlack);
            g.line(80, 100, 80, d, DiagramBlue);
            g.line(180, 100, 180, d, DiagramBlue);
            g.line(80, d, 180, d, DiagramBlue);
        }
    }
}

void WaterCooling(const FlowDiagramInputs& in, Drawing& g)
{
    if (in.Hd == in.Hn) {
        g.line(0, 100, 240, 100, DiagramBlack);
        return;
    }
    // The larger flow becomes 100: Hd = 2 and Hn = 1 give a night level of 50.
    const double m = in.Hd < in.Hn ? in.Hn : in.Hd;
    g.step(Level(in.Hn, m), Level(in.Hd, m), DiagramBlack);
}

}  // namespace

FlowDiagram UnitFlowDiagram(const FlowDiagramInputs& in)
{
    FlowDiagram out;
    if (in.P == 0)
        return out;
    out.drawn = true;
    Drawing g{out.shapes};
    g.box(0, 0, 80, 100, DiagramNightGrey, 1);
    g.box(80, 0, 180, 100, DiagramDayGrey, 1);
    g.box(180, 0, 240, 100, DiagramNightGrey, 1);
    switch (in.kind) {
    case 1: Cav(in, g); break;
    case 2: Vav(in, g); break;
    case 3: WaterCooling(in, g); break;
    default: break;
    }
    // The axes lie one unit outside the boxes. The tests strip three leading and two trailing
    // shapes, so a change to this frame must be matched there.
    g.line(0, -1, 240, -1, DiagramBlack, 1);
    g.line(-1, 0, -1, 100, DiagramBlack, 1);
    return out;
}

}  // namespace kr7::ahu
