// Diagram kind -1: the building's temperatures by day part over the outdoor classes, as a duration
// diagram: the outdoor temperature, the two balance temperatures, the indoor temperature (red where the
// highest indoor temperature of the class passes the allowed highest), the memory curves of an earlier
// calculation, the band of lowest and highest indoor temperature, the hatching and the operating-mode band.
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

// The colour of the climate-control system's operating mode; nothing for a code outside the table.
std::optional<std::uint32_t> modeColour(float code)
{
    switch (int(code)) {
    case 0: return Black;
    case 1: case 9: return LightGrey;
    case 2: return 0xFFFF00;
    case 3: case 10: return Blue;
    case 4: case 11: return 0x00FF00;
    case 5: case 7: return Red;
    case 6: return Magenta;
    case 8: return 0x00FFFF;
    default: return std::nullopt;
    }
}

void temperatureEndMark(DiagramTarget& t, bool right, double y, std::uint32_t c)
{
    const double x0 = right ? 100 : 0;
    const double x1 = right ? 103 : -3;
    t.GraphLine(x0, y, x1, y + 0.5, c);
    t.GraphLine(x0, y, x1, y - 0.5, c);
}

}  // namespace

void Draw_Build_Temp(DiagramContext& ctx)
{
    DiagramTarget& t = ctx.target;
    const DiagramInputs& in = ctx.in;
    const ProgramSettings& set = ctx.settings;
    CurveRegister& reg = ctx.curves;
    try {
        const int dt = in.USERDAY_I;
        const int dp = t.state.VarakIndex;
        if (dt < 1 || dt > 2 || dp < 0 || dp > 2)
            throw SubscriptError(QStringLiteral("USERDAY_I=%1 Pv_DayPart=%2").arg(dt).arg(dp));
        const int T1 = in.Kv_MinTempClass(dp);
        const int T2 = in.Kv_MaxTempClass(dp);
        // A day part without hours (100 .. -100) has nothing to draw beyond its frame. Any other reversed
        // range still shows its end marks and clears its row, so no curve of an earlier drawing is read out.
        if (T1 < -100 || T2 > 100 || (T1 > T2 && (T1 > 99 || T2 < -99)))
            return;
        const bool bars = ctx.switches.Pl_DrawCurvesAsBars != 0;
        // The frame of this kind labels the plain duration, so the classes stand at their own shares.
        const double s = 0;
        // A quantity of the day parts 1 and 2 in the day part drawn; the whole day weighs the night part's
        // 14 hours against the day part's 10.
        auto byPart = [dp](auto of) -> double {
            if (dp == 0)
                return (14.0 * of(2) + 10.0 * of(1)) / 24.0;
            return of(dp);
        };
        auto x = [&](int T) {
            return DurationX(byPart([&](int p) { return in.Kv_FikPartOfYear(p, T); }), s);
        };
        auto memX = [&](int T) {
            return DurationX(byPart([&](int p) { return in.Lv_DiagPartOfYear(p, T); }), s);
        };
        auto balans = [&](int T) { return byPart([&](int p) { return in.Lv_BalansTemp(dt, p, T); }); };
        auto balans2 = [&](int T) { return byPart([&](int p) { return in.Lv_BalansTempOffset(dt, p, T); }); };
        auto memBalans = [&](int T) { return byPart([&](int p) { return in.Lv_DiagBalansTemp(p, T); }); };
        auto memRoom = [&](int T) { return byPart([&](int p) { return in.Lv_DiagIndoorTemp(p, T); }); };
        // The indoor temperature of the day part; the whole day shows the highest of the class.
        auto indoor = [&](int T) { return double(in.Lv_InDoorTempCase(dt, dp, T)); };
        auto plainMean = [&](int T) { return (in.Lv_BalansTemp(dt, 1, T) + in.Lv_BalansTemp(dt, 2, T)) / 2.0; };
        auto tc = [](int T) { return T / 2.0; };

        // End marks.
        temperatureEndMark(t, false, in.Kv_MinTempFik(dp), Red);
        temperatureEndMark(t, false, dp == 0 ? plainMean(T1) : in.Lv_BalansTemp(dt, dp, T1), DarkGreen);
        temperatureEndMark(t, true, in.Kv_MaxTempFik(dp), Blue);
        temperatureEndMark(t, true, dp == 0 ? plainMean(T2) : in.Lv_BalansTemp(dt, dp, T2), DarkGreen);
        const double rLast = indoor(T2);
        temperatureEndMark(t, true, rLast, Black);
        t.GraphText(1, 95, rLast + 2, PlainText(DynamicValue(std::floor(10 * rLast + 0.5) / 10)));

        const QString degrees = QStringLiteral("°C");
        auto row = [&](int text, std::uint32_t label, std::uint32_t back = 0xFFFFFF) {
            return CurveRow{ctx.texts.Strings(text), degrees, label, back};
        };
        BeginCurveRegister(reg, dp,
                           {CurveRow{ctx.texts.Strings(1216), ctx.texts.Strings(1215), Black, 0xFFFFFF},
                            row(1266, LightGrey, Black), row(1267, LightGrey, Black), row(1268, Black),
                            row(1220, Grey), row(1220, Red), row(1220, Blue), row(1269, Black), row(1271, Red),
                            row(1270, Black)},
                           T2);
        if (T1 > T2)
            return;

        // First pass: memory curves, band, indoor temperature and the operating mode.
        double x0 = 0;
        double r0 = indoor(T1);
        double memRoom0 = memRoom(T1);
        const int above = std::min(T1 + 1, 100);
        double memBalans0 = memBalans(above);
        double xm0 = memX(above);
        const double limit = in.Lv_MaxTillatenTemp(dt, 1);
        for (int T = T1; T <= T2; ++T) {
            const double x1 = x(T);
            SetCurve(reg, dp, 0, T, x1, x1);
            SetCurve(reg, dp, 9, T, tc(T), tc(T));
            if (set.Pl_BalMem != 0) {
                const double m = memBalans(T);
                CurveSegment(t, bars, x0, memBalans0, x1, m, LightGrey);
                SetCurve(reg, dp, 1, T, m, m);
                memBalans0 = m;
            }
            if (set.Pl_RetMem != 0) {
                const double m = memRoom(T);
                CurveSegment(t, bars, x0, memRoom0, x1, m, LightGrey);
                SetCurve(reg, dp, 2, T, m, m);
                memRoom0 = m;
            }
            if (set.Pl_OutMem != 0) {
                const double xm = memX(T);
                const double h = tc(T) + 0.1;
                if (bars) {
                    t.GraphLine(xm0, h - 0.5, xm0, h, LightGrey);
                    t.GraphLine(xm0, h, xm, h, LightGrey);
                } else {
                    t.GraphLine(xm0, h - 0.5, xm, h, LightGrey);
                }
                SetCurve(reg, dp, 3, T, h, tc(T));
                xm0 = xm;
            }
            if (ctx.switches.Pl_ShowMaxMinTemp != 0) {
                t.GraphLine(x1, in.Lv_InDoorTempCase(dt, -1, T), x1, in.Lv_InDoorTempCase(dt, 0, T), LightGrey);
                SetCurve(reg, dp, 4, T, in.Lv_InDoorTempCase(dt, 0, T), in.Lv_InDoorTempCase(dt, 0, T));
            }
            const double r = indoor(T);
            const bool tooWarm = limit < 500 && in.Lv_InDoorTempCase(dt, 0, T) > limit;
            CurveSegment(t, bars, x0, r0, x1, r, tooWarm ? Red : Black);
            SetCurve(reg, dp, tooWarm ? 5 : 6, T, r, r);
            r0 = r;
            if (t.medium() == DiagramTarget::Medium::Screen && ctx.switches.Pl_DebugFlag0 != 0) {
                if (const auto c = modeColour(in.Lv_InDoorTempCase(dt, -2, T)))
                    t.GraphLine(x0, 46, x1, 46, *c);
            }
            x0 = x1;
        }

        // Second pass: hatching, outdoor temperature and the balance temperatures.
        x0 = 0;
        double out0 = tc(T1);
        double b0 = balans(T1);
        double b20 = balans2(T1);
        for (int T = T1; T <= T2; ++T) {
            const double x1 = x(T);
            const double b = balans(T);
            const double b2 = balans2(T);
            if (set.Raster != 0) {
                double w = 1;
                LineW(t, w);
                t.GraphLine(x1, b, x1, tc(T), b > tc(T) ? Red : Blue);
                t.GraphLine(x1, b, x1, b2, Magenta);
                w = 4;
                LineW(t, w);
            }
            CurveSegment(t, bars, x0, out0 + 0.1, x1, tc(T) + 0.1, Grey);
            CurveSegment(t, bars, x0, b20, x1, b2, Red);
            CurveSegment(t, bars, x0, b0, x1, b, Black);
            SetCurve(reg, dp, 7, T, b, b);
            SetCurve(reg, dp, 8, T, b2, b2);
            x0 = x1;
            out0 = tc(T);
            b0 = b;
            b20 = b2;
        }
    } catch (const std::exception& e) {
        ReportCurveError(ctx, 2715, QStringLiteral("Draw_Build_Temp"), e);
    }
}

}  // namespace kr7
