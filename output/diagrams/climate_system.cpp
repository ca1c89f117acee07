// Diagram kind 0: how the climate-control system works over the outdoor classes of a day part. At the top
// the air-flow band (40..45), with the flow of each class coloured by its flow-control state and the
// heat-recovery efficiency; below it the air temperatures along the unit, the mean indoor temperature
// and, in step style, the band of lowest and highest indoor temperature as stripes. On request one
// sub-area between two of the temperatures is marked by a comb of vertical lines.
#include "output/diagrams/diagram_parts.h"
#include "output/diagrams/diagram_target.h"
#include "output/diagrams/result_diagrams.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "model/results/curve_identification.h"

#include <cmath>
#include <optional>

namespace kr7 {

using namespace dc;

namespace {

// Legend line (language text) of the heat-recovery efficiency in the air-flow band.
constexpr int LegendEfficiency = 7567;

constexpr std::uint32_t Olive = 0xC0C0;
constexpr std::uint32_t Brown = 0x40C0;
constexpr std::uint32_t Cyan = 0xFFFF00;
constexpr std::uint32_t LightBlue = 0xFFE0E0;
constexpr std::uint32_t LightPink = 0xE0E0FF;

// The colour of a flow-control state; nothing for a state outside -1..6.
std::optional<std::uint32_t> flowStateColour(int state)
{
    // An empty result makes the caller leave out the flow line of that class, while its level
    // still becomes the start of the next one.
    switch (state) {
    case -1: return Black;
    case 0: return LightGrey;
    case 1: return Blue;
    case 2: return Red;
    case 3: return Green;
    case 4: return Magenta;
    // Red and green both full, which is yellow in this byte order.
    case 5: return 0xFFFF;
    case 6: return Cyan;
    default: return std::nullopt;
    }
}

// The values of one class that the curves and the sub-areas read.
struct SystemClass {
    // Temperatures in °C. The indoor mean is in, with lo and hi as the edges of the striped band;
    // the others are the outdoor air and points along the air path. The drawing loop keeps the
    // previous class's set, since a segment needs both ends.
    double out, in, lo, hi, rec, duct, sup, exd, exr, cin, reh, intake;
};

SystemClass systemClass(const DiagramInputs& in, int U, int dp, int k)
{
    SystemClass c{};
    c.out = in.Kv_MeanOutTemp(dp, k);
    c.in = in.Lv_InDoorTempCase(U, dp, k);
    // The day-part index doubles as a selector in this table: -1 holds the lowest and 0 the
    // highest indoor temperature, so lo and hi do not depend on dp.
    c.lo = in.Lv_InDoorTempCase(U, -1, k);
    c.hi = in.Lv_InDoorTempCase(U, 0, k);
    // The supply path's own points: after the heat exchanger, and after the coils where the supply duct
    // begins. The point before the exchanger is the intake air, which the outdoor curve already shows.
    c.rec = in.Lv_SupplyTemp2(U, dp, k);
    c.duct = in.Lv_SupplyTemp3(U, dp, k);
    c.sup = in.Lv_SupplyAirTemp(U, dp, k);
    c.exd = in.Lv_ExhaustTemp1(U, dp, k);
    c.exr = in.Lv_ExhaustTemp2(U, dp, k);
    c.cin = in.Lv_CoilInTemp(U, dp, k);
    c.reh = in.Lv_ReheatTemp(U, dp, k);
    c.intake = in.Lv_IntakeAirTemp(U, dp, k);
    return c;
}

// The lines of one sub-area at the class's x.
void subAreaLines(DiagramTarget& t, const DiagramInputs& in, int U, int k, double x, const SystemClass& v,
                  int subArea, bool treating)
{
    // The caller passes one class at a time, and the vertical lines of neighbouring classes form
    // the comb. Red is used where the air is warmed. A number outside 0 to 4 draws nothing.
    const bool coolRegen = in.Kr_CoolRegen(U) != 0;
    auto vertical = [&](double y1, double y2, std::uint32_t c) { t.GraphLine(x, y1, x, y2, c); };
    switch (subArea) {
    case 0:
        if (treating && v.rec > v.out)
            vertical(v.rec, v.out, Red);
        // With cooling recovery the exchanger can also lower the temperature, which needs indoor
        // air cooler than the outdoor air. The red case above is then excluded, as rec cannot lie
        // on both sides of out.
        if (treating && coolRegen && v.rec < v.out && v.in < v.out)
            vertical(v.rec, v.out, Blue);
        break;
    case 1:
        if (treating && v.sup > v.rec)
            vertical(v.sup, v.rec, Red);
        break;
    case 2:
        if (v.out <= v.sup)
            break;
        if (coolRegen) {
            if (v.out < v.in) {
                if (treating)
                    vertical(v.sup, v.cin, Blue);
            } else if (treating) {
                // The efficiency is in percent and gives the temperature behind the exchanger.
                // With 22 °C indoors, 30 °C outdoors and 80 %, after is 22 + 0.2 * 8 = 23.6; one
                // line runs from the supply temperature to 23.6, another from 30 to the coil
                // inlet.
                const double p = in.Lv_VerkningsgradClass(U, k);
                const double after = v.in + (1 - p / 100) * (v.out - v.in);
                vertical(v.sup, after, Blue);
                vertical(v.out, v.cin, Blue);
            }
        } else if (treating) {
            vertical(v.sup, v.cin, Blue);
        }
        break;
    case 3:
        if (treating && v.reh > v.sup)
            vertical(v.reh, v.sup, Red);
        break;
    case 4:
        // Unlike the other cases this one does not ask for treating, so system 4 gets its lines
        // too.
        vertical(v.reh, v.in, Blue);
        break;
    default:
        break;
    }
}

// The stripes of the indoor band between the interval's edges: 0.8 °C stripes with a 0.2 °C gap at
// every whole degree, from `from` up to `to`.
void stripes(DiagramTarget& t, double x0, double x1, double from, double to, std::uint32_t colour)
{
    // Rounding down with floor keeps whole degrees right below zero. From 20.3 to 22.5 the loop
    // draws 20.3 to 20.9 at n = 20, 21.1 to 21.9 at n = 21 and 22.1 to 22.5 at n = 22; 19 and 23
    // match no branch.
    for (int n = int(std::floor(from)) - 1; n <= int(std::floor(to)) + 1; ++n) {
        // The degree holding the upper edge is tested first, since it may hold the lower edge as
        // well: from 21.3 to 21.6 gives one bar between these two.
        if (n <= to && to < n + 1)
            t.GraphBar(x0, n + 0.1 < from ? from : n + 0.1, x1, to, colour);
        else if (n + 1 <= to && n > from)
            t.GraphBar(x0, n + 0.1, x1, n + 0.9, colour);
        else if (n + 1 <= to && n <= from && n + 1 > from)
            t.GraphBar(x0, from, x1, n + 0.9, colour);
    }
}

}  // namespace

// Walks the classes upwards, drawing from the previous class's values to the current ones and
// recording the points in the curve register. The day part comes from the target's state, the day
// type from the inputs. A std::exception ends in a message and does not reach the caller.
void DrawKlimatTemp(DiagramContext& ctx, std::int16_t subArea)
{
    DiagramTarget& t = ctx.target;
    const DiagramInputs& in = ctx.in;
    CurveRegister& reg = ctx.curves;
    try {
        const int U = in.USERDAY_I;
        const int dp = t.state.VarakIndex;
        // Both serve as table indexes from here on, so they are checked before anything is drawn.
        if (U < 1 || U > 2 || dp < 1 || dp > 2)
            throw SubscriptError(QStringLiteral("USERDAY_I=%1 Pv_DayPart=%2").arg(U).arg(dp));
        const int k1 = in.Kv_MinTempClass(dp);
        const int k2 = in.Kv_MaxTempClass(dp);
        // Classes are half degrees: a lowest temperature of -12.3 gives floor(-24.6) = -25, where
        // a cast alone would give -24. This class supplies the start values of the flow and of
        // several temperatures.
        const int c0 = int(std::floor(2 * in.Kv_MinTempFik(dp)));
        const int system = in.Kr_Systemval(U);
        // System 4 has a flow band but no treated-air curves; a system outside 1 to 4 has neither.
        const bool flowSystem = system >= 1 && system <= 4;
        const bool treating = system >= 1 && system <= 3;
        const double dim = in.Kr_SupplyAirFlow_Dim(U);
        const bool bars = ctx.switches.Pl_DrawCurvesAsBars != 0;
        const bool ducts = in.ductCurves(U) == 1;

        // End marks and the fixed lines.
        auto mark = [&](double x0, double x1, double y, std::uint32_t c) {
            t.GraphLine(x0, y, x1, y + 0.3, c);
            t.GraphLine(x0, y, x1, y - 0.3, c);
        };
        mark(0, -3, in.Kv_MeanOutTemp(dp, k1), Blue);
        mark(100, 103, in.Lv_CoilInTemp(U, dp, k2), Brown);
        mark(100, 103, in.Kv_MeanOutTemp(dp, k2), Red);
        const double m = in.Lv_MinTillatenTemp(U, 1);
        t.GraphLine(in.Lv_KlimatMark(dp), m - 5, in.Lv_KlimatMark(dp), m + 5, Red);
        t.GraphLine(0, 40, 0, 45, Red);
        t.GraphLine(100, 40, 100, 45, Red);
        t.GraphLine(0, 40, 100, 40, Red);
        t.GraphLine(0, 45, 100, 45, Red);
        for (int e = 4; e <= 7; ++e)
            t.GraphLine(in.Lv_DiagramMarks(e), 40, in.Lv_DiagramMarks(e), 45, Red);
        if (flowSystem) {
            // Cut in the stored single's own precision: a typed 0.35 is held a hair under 0.35, and the
            // product in double would cut it to 0.34.
            const float stored = in.Kr_SupplyAirFlow_Dim(U);
            // Flows below 0.2 keep five decimals, others two, and both are cut, not rounded: 0.125
            // stays 0.125 while 1.237 becomes 1.23.
            const double d = stored < 0.2f ? std::floor(stored * 100000.0f) / 100000.0 : std::floor(stored * 100.0f) / 100.0;
            t.GraphText(1, 50, 38, ctx.texts.Strings(2717) + PlainText(DynamicValue(d)) + QStringLiteral(" l/s·m²"));
        }

        auto name = [&](int n) { return ctx.texts.Strings(n); };
        const QString degrees = QStringLiteral("°C");
        // The place of a row is its curve number, which the SetCurve calls below repeat as bare
        // numbers: 0 is the x of the class, 1 the flow, 2 to 4 the indoor temperatures, 14 the
        // efficiency. Moving a row means renumbering those calls. This must run before the loop,
        // as it clears the picture's points.
        BeginCurveRegister(reg, dp,
                           {CurveRow{name(1216), name(1215), Black, White}, CurveRow{name(1217), QStringLiteral("l/s,m2"), Black, White},
                            CurveRow{name(1218), degrees, Black, White}, CurveRow{name(1219), degrees, Black, White},
                            CurveRow{name(1220), degrees, Grey, White}, CurveRow{name(1221), degrees, Black, White},
                            CurveRow{name(1222), degrees, Olive, White}, CurveRow{name(1223), degrees, Olive, White},
                            CurveRow{name(1224), degrees, Blue, White}, CurveRow{name(1225), degrees, Blue, White},
                            CurveRow{name(1226), degrees, Red, White}, CurveRow{name(1231), degrees, Grey, White},
                            CurveRow{name(1232), degrees, DarkGreen, White}, CurveRow{name(1234), degrees, Magenta, White},
                            CurveRow{name(1236), QStringLiteral("%"), Cyan, White},
                            CurveRow{QStringLiteral("ReheatTemp - 0.2"), degrees, Black, White}},
                           k2);

        // Start values.
        auto level = [&](double flow) { return dim != 0 ? std::max(40.0, 40 + 5 * flow / dim) : 40.0; };
        double x = 0;
        double a = flowSystem && dim != 0 ? 40 + 5 * in.Lv_AirFlowCase(U, 1, c0) / dim : 40;
        SystemClass prev = systemClass(in, U, dp, c0);
        const SystemClass first = systemClass(in, U, dp, k1);
        // These three start from the first drawn class instead, so their first segment is level:
        // at k1 both ends hold the same value.
        prev.out = first.out;
        prev.exr = first.exr;
        prev.intake = first.intake;
        double r = 40;

        // Left of lower the space under the flow curve gets red lines, right of upper blue ones,
        // and between the two it stays empty.
        const double lower = dp == 1 ? in.Lv_DiagramMarks(4) : in.Lv_DiagramMarks(6);
        const double upper = dp == 1 ? in.Lv_DiagramMarks(5) : in.Lv_DiagramMarks(7);
        for (int k = k1; k <= k2; ++k) {
            const double flow = in.Lv_AirFlowCase(U, dp, k);
            const SystemClass v = systemClass(in, U, dp, k);
            // The right edge of the last class is the left edge of this one, so x, a and r are
            // saved before they are replaced.
            const double xp = x;
            x = in.Kv_FikPartOfYear(dp, k);
            SetCurve(reg, dp, 0, k, x, x);
            const double ap = a;
            // The design flow reaches the top of the band: with a design flow of 1.4, a flow of
            // 0.7 lands at 42.5. Negative flows and a design flow of zero stay on the floor at 40.
            a = level(flow);
            if (system != 0 && flow > 0)
                subAreaLines(t, in, U, k, x, v, subArea, treating);
            SetCurve(reg, dp, 1, k, a, flow);
            const std::optional<std::uint32_t> stateColour = flowStateColour(int(in.Lv_FlowCaseCode(k)));
            auto bandLines = [&] {
                if (x < lower)
                    t.GraphLine(x, a, x, 40, Red);
                if (x > upper)
                    t.GraphLine(x, a, x, 40, Blue);
            };
            auto step = [&](double y0, double y1, std::uint32_t c) { CurveSegment(t, true, xp, y0, x, y1, c); };
            auto slope = [&](double y0, double y1, std::uint32_t c) { t.GraphLine(xp, y0, x, y1, c); };
            // Step style fills the indoor band and draws vertical jumps; the other style joins the
            // class values by sloped lines and has no band.
            if (flowSystem && bars) {
                if (stateColour) {
                    // In state 0 the jump to the new level is drawn in white, so it vanishes on a
                    // white ground and leaves the light grey level line.
                    const bool idle = int(in.Lv_FlowCaseCode(k)) == 0;
                    t.GraphLine(xp, ap, xp, a, idle ? White : *stateColour);
                    t.GraphLine(xp, a, x, a, *stateColour);
                }
                bandLines();
                // The indoor band: light blue below the mean, light pink above it.
                if (v.in - v.lo > 0.001) {
                    SetCurve(reg, dp, 2, k, v.lo, v.lo);
                    if (treating)
                        stripes(t, xp, x, v.lo, v.in, LightBlue);
                } else if (treating) {
                    t.GraphBar(xp, v.in, x, v.lo, LightBlue);
                    SetCurve(reg, dp, 2, k, v.lo, v.lo);
                }
                if (v.hi - v.in > 0.001) {
                    SetCurve(reg, dp, 3, k, v.hi, v.hi);
                    stripes(t, xp, x, v.in, v.hi, LightPink);
                } else {
                    t.GraphBar(xp, v.in, x, v.hi, LightPink);
                    SetCurve(reg, dp, 3, k, v.hi, v.hi);
                }
                // Drawn after the stripes, which could otherwise cover the mean line at their
                // shared edge.
                t.GraphLine(xp, v.in, x, v.in, Grey);
                SetCurve(reg, dp, 4, k, v.in, v.in);
                step(prev.out, v.out, Black);
                if (ducts && treating) {
                    t.GraphLine(xp, prev.duct, x, prev.duct, DarkGreen);
                    t.GraphLine(xp, prev.exd, x, prev.exd, DarkGreen);
                }
                if (ducts) {
                    SetCurve(reg, dp, 6, k, prev.duct, prev.duct);
                    SetCurve(reg, dp, 7, k, prev.exd, prev.exd);
                }
                if (treating) {
                    step(prev.sup, v.sup, Blue);
                    SetCurve(reg, dp, 8, k, v.sup, v.sup);
                    step(prev.rec, v.rec, Blue);
                    SetCurve(reg, dp, 9, k, v.rec, v.rec);
                    // Same temperature as the blue line above, lowered by 0.2 so that the two stay
                    // apart. The register takes the shifted height but the true value: 17.0 is
                    // placed at 16.8 and shown as 17.0.
                    step(prev.rec - 0.2, v.rec - 0.2, Red);
                    SetCurve(reg, dp, 10, k, v.rec - 0.2, v.rec);
                    step(prev.cin, v.cin, Grey);
                    SetCurve(reg, dp, 11, k, v.cin, v.cin);
                    step(prev.reh + 0.2, v.reh + 0.2, DarkGreen);
                    SetCurve(reg, dp, 12, k, v.reh + 0.2, v.reh);
                }
            } else if (flowSystem) {
                if (stateColour)
                    t.GraphLine(xp, ap, x, a, *stateColour);
                bandLines();
                slope(prev.in, v.in, Grey);
                SetCurve(reg, dp, 4, k, v.in, v.in);
                slope(prev.out, v.out, Black);
                SetCurve(reg, dp, 5, k, v.out, v.out);
                if (treating) {
                    slope(prev.sup, v.sup, Blue);
                    SetCurve(reg, dp, 8, k, v.sup, v.sup);
                    // In this style the temperature behind the exchanger appears just as the
                    // lowered red line, and curve 9 keeps NoPoint.
                    slope(prev.rec - 0.2, v.rec - 0.2, Red);
                    SetCurve(reg, dp, 10, k, v.rec - 0.2, v.rec);
                    slope(prev.exr, v.exr, Magenta);
                    SetCurve(reg, dp, 13, k, v.exr, v.exr);
                    slope(prev.cin, v.cin, Grey);
                    SetCurve(reg, dp, 11, k, v.cin, v.cin);
                    slope(prev.reh + 0.2, v.reh + 0.2, DarkGreen);
                    SetCurve(reg, dp, 12, k, v.reh + 0.2, v.reh);
                }
            }
            // The heat-recovery efficiency in the flow band.
            const double rp = r;
            // The efficiency is a fraction here: 0.6 is drawn at 43, three fifths up the band, and
            // recorded as 60 %. Its line is stepped in both styles.
            const double eff = in.Lv_RecoveryEff(dp, k);
            r = 40 + 5 * eff;
            if (treating) {
                t.GraphLine(xp, rp, xp, r, Cyan);
                t.GraphLine(xp, r, x, r, Cyan);
                SetCurve(reg, dp, 14, k, r, 100 * eff);
            }
            slope(prev.intake, v.intake, Black);
            if (ducts) {
                if (treating) {
                    slope(prev.duct, v.duct, Olive);
                    slope(prev.exd, v.exd, Olive);
                }
                // Recorded for an untreated system too, although its lines are left out.
                SetCurve(reg, dp, 6, k, v.duct, v.duct);
                SetCurve(reg, dp, 7, k, v.exd, v.exd);
            }
            // Must stay last in the pass, as the segments above still need the previous class.
            prev = v;
        }
        t.GraphText(1, 50, -20, ctx.texts.Strings(2719));
        if (treating) {
            t.GraphText(1, 50, -17.5, ctx.texts.Strings(LegendEfficiency));
            t.GraphText(1, 50, -25, ctx.texts.Strings(2721));
            t.GraphText(1, 50, -27.5, ctx.texts.Strings(2722));
            t.GraphText(1, 50, -22.5, ctx.texts.Strings(2720));
        }
    } catch (const std::exception& e) {
        ReportCurveError(ctx, 2715, QStringLiteral("Draw_Klimat_FTemp"), e);
    }
}

}  // namespace kr7
