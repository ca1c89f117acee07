// Diagram kind 1, the building's balance duration diagram (the balance curve with its stacked parts, the
// room temperature, the raster and the memory curves), and kind 4, the air flow and the heat-recovery
// efficiency.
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

namespace kr7 {

using namespace dc;

// Draws the end marks, starts the register, then walks the classes T1..T2 once, joining each class
// to the one before and entering its points in the register. When T1 lies above T2 the walk does
// nothing.
void DrawBuilding(DiagramContext& ctx)
{
    DiagramTarget& t = ctx.target;
    const DiagramInputs& in = ctx.in;
    const ProgramSettings& set = ctx.settings;
    CurveRegister& reg = ctx.curves;
    try {
        const int dt = in.USERDAY_I;
        const int dp = t.state.VarakIndex;
        const double N = t.state.Pv_PowerScale;
        const int T1 = in.Kv_MinTempClass(dp);
        const int T2 = in.Kv_MaxTempClass(dp);
        const bool bars = ctx.switches.Pl_DrawCurvesAsBars != 0;
        const double s = set.Pv_Enlarge;
        // The balance less set 0 of the power parts, sign kept; the curve in the loop draws its
        // magnitude.
        auto b = [&](int T) { return double(in.Lv_BalansB(dt, dp, T)) - in.Lv_PowerSet(dt, 0, dp, T); };
        auto r = [&](int T) { return double(in.Lv_InDoorTempCase(dt, dp, T)); };
        // Puts a temperature on the power axis: 15 °C stands at 0.3 N and every 7.5 degrees add
        // 0.1 N, so 22.5 °C gives 0.4 N. The room curves use it negated, so they run on the other
        // side of zero.
        auto h = [&](double temp) { return N * (0.3 + (temp - 15) / 75); };
        auto part = [&](int k, int T) { return double(in.Lv_PowerSet(dt, k, dp, T)); };

        // End marks and the room temperature of the last class.
        const double d = N / 200;
        // Each mark is a wedge reaching 3 units outside the 0..100 duration axis. Its opening
        // follows the scale: with N = 200 the legs spread 1 to either side.
        double y = b(T1);
        t.GraphLine(0, y, -3, y + d, Black);
        t.GraphLine(0, y, -3, y - d, Black);
        y = -b(T2);
        t.GraphLine(100, y, 103, y + d, Black);
        t.GraphLine(100, y, 103, y - d, Black);
        y = -h(r(T2));
        t.GraphLine(100, y, 103, y + d, Silver);
        t.GraphLine(100, y, 103, y - d, Silver);
        // The label sits N/15 beyond the room mark, as 5 degrees are 5/75 of N, and shows the
        // temperature rounded to a tenth: 21.46 becomes 21.5.
        t.GraphText(1, 95, -h(r(T2) + 5), PlainText(DynamicValue(std::floor(r(T2) * 10 + 0.5) / 10)));

        // The balance and its parts are heat power per m² of floor, as the value axis is labelled.
        const QString energy = QStringLiteral("W/m²");
        const QString degrees = QStringLiteral("°C");
        const QString& str1215 = ctx.texts.Strings(1215);
        auto name = [&](int n) { return ctx.texts.Strings(n); };
        // The SetCurve calls below address these rows by position, 0 to 8, so moving a row here
        // means renumbering there.
        BeginCurveRegister(reg, dp,
                           {CurveRow{name(1216), str1215, Black, White}, CurveRow{name(1266), degrees, LightGrey, Black},
                            CurveRow{name(1267), degrees, LightGrey, Black}, CurveRow{name(1268), degrees, Black, White},
                            CurveRow{name(989), energy, Black, White},
                            CurveRow{name(879), energy, std::uint32_t(set.LineColor(2, 0)), White},
                            CurveRow{name(6480), energy, std::uint32_t(set.LineColor(2, 1)), White},
                            CurveRow{name(881), energy, std::uint32_t(set.LineColor(2, 2)), White},
                            CurveRow{name(1220), degrees, Blue, White}},
                           T2);

        // The first segment starts at the axis with the values of T1, so balance, room temperature
        // and parts run level up to the first class's position.
        double x0 = 0;
        double b0 = std::abs(b(T1));
        double r0 = -h(r(T1));
        double s1 = part(1, T1), s2 = s1 + part(2, T1), s3 = s2 + part(3, T1);
        double m1 = 0, m2 = 0, m3 = 0;
        for (int T = T1; T <= T2; ++T) {
            const double x = DurationX(in.Kv_FikPartOfYear(dp, T), s);
            SetCurve(reg, dp, 0, T, x, x);
            const double bT = std::abs(b(T));
            if (set.Partdesk(1) != 0) {
                const double n1 = part(1, T), n2 = n1 + part(2, T), n3 = n2 + part(3, T);
                t.GraphLine(x0, s1, x, n1, std::uint32_t(set.LineColor(2, 0)));
                t.GraphLine(x0, s2, x, n2, std::uint32_t(set.LineColor(2, 1)));
                t.GraphLine(x0, s3, x, n3, std::uint32_t(set.LineColor(2, 2)));
                SetCurve(reg, dp, 5, T, n1, n1);
                // The part lines are cumulative, but the register also gets the part's own value:
                // parts 10, 4 and 6 are drawn at 10, 14 and 20 and entered with 10, 4 and 6.
                SetCurve(reg, dp, 6, T, n2, part(2, T));
                SetCurve(reg, dp, 7, T, n3, part(3, T));
                s1 = n1;
                s2 = n2;
                s3 = n3;
            }
            if (set.Pl_RetMem != 0) {
                const double m = -h(in.Lv_DiagIndoorTemp(dp, T));
                CurveSegment(t, bars, x0, m2, x, m, LightGrey);
                SetCurve(reg, dp, 2, T, m, in.Lv_DiagIndoorTemp(dp, T));
                m2 = m;
            }
            if (set.Pl_BalMem != 0) {
                const double m = in.Lv_DiagBalansB(dp, T);
                CurveSegment(t, bars, x0, m1, x, m, LightGrey);
                SetCurve(reg, dp, 1, T, m, m);
                m1 = m;
            }
            if (set.Pl_OutMem != 0) {
                const double m = in.Lv_DiagPower(dp, T);
                CurveSegment(t, bars, x0, m3, x, m, LightGrey);
                SetCurve(reg, dp, 3, T, m, m);
                m3 = m;
            }
            // Classes are half degrees, so T = -20 is -10 °C. The hatching is red where outdoors
            // is colder than the balance temperature, blue where it is warmer, and absent where
            // they are equal.
            const double outdoor = T / 2.0;
            const double balance = in.Lv_BalansTemp(dt, dp, T);
            if (set.Raster != 0 && outdoor != balance) {
                double w = 1;
                LineW(t, w);
                t.GraphLine(x, bT, x, 0, outdoor < balance ? Red : Blue);
                // Width 4 must be set again before the curves, which would otherwise come out as
                // thin as the hatching.
                w = 4;
                LineW(t, w);
            }
            CurveSegment(t, bars, x0, b0, x, bT, Black);
            const double rT = -h(r(T));
            CurveSegment(t, bars, x0, r0, x, rT, Black);
            SetCurve(reg, dp, 4, T, bT, bT);
            SetCurve(reg, dp, 8, T, rT, r(T));
            x0 = x;
            b0 = bT;
            r0 = rT;
        }
    } catch (const std::exception& e) {
        ReportCurveError(ctx, 587, QStringLiteral("DrawBuilding"), e);
    }
}

// Walks the classes like DrawBuilding, but enters nothing in the curve register.
void Draw_Klimat_FTemp(DiagramContext& ctx)
{
    DiagramTarget& t = ctx.target;
    const DiagramInputs& in = ctx.in;
    try {
        const int dt = in.USERDAY_I;
        const int dp = t.state.VarakIndex;
        const int T1 = in.Kv_MinTempClass(dp);
        const int T2 = in.Kv_MaxTempClass(dp);
        // The classes follow the start of the duration axis, as the frame's labels do.
        const double s = ctx.settings.Pv_Enlarge;
        // With a dimensioned supply flow of 0 the curve is a constant 1, unscaled.
        auto f = [&](int T) {
            return in.Kr_SupplyAirFlow_Dim(dt) != 0 ? ctx.scales.Pv_FlowScale * double(in.Lv_AirFlowCase(dt, dp, T)) : 1.0;
        };
        // The factor 1000 brings the efficiency onto the flow's value axis: 0.75 is drawn at 750.
        // It depends on day part and class, not on the user day.
        auto e = [&](int T) { return 1000.0 * in.Lv_RecoveryEff(dp, T); };
        double x0 = 0;
        double f0 = f(T1);
        double e0 = e(T1);
        for (int T = T1; T <= T2; ++T) {
            const double x = DurationX(in.Kv_FikPartOfYear(dp, T), s);
            t.GraphLine(x0, f0, x, f(T), DarkGreen);
            t.GraphLine(x0, e0, x, e(T), Blue);
            x0 = x;
            f0 = f(T);
            e0 = e(T);
        }
    } catch (const std::exception& e) {
        ReportCurveError(ctx, 2715, QStringLiteral("Draw_Klimat_FTemp"), e);
    }
}

}  // namespace kr7
