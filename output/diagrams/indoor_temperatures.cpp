// Diagram kinds -2 and -3: the indoor temperatures of a day part as a duration diagram (mean, lowest,
// highest and sorted hourly indoor temperature and the outdoor temperature, each by its option), and for
// a building ventilated by natural draught the air changes of the draught against the lower band.
#include "output/diagrams/diagram_parts.h"
#include "output/diagrams/diagram_target.h"
#include "output/diagrams/result_diagrams.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "engine/driver/run_tables.h"
#include "model/results/curve_identification.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

using namespace dc;

namespace {

// Options of the indoor diagram, by the number of their check box.
// The caption of the right-edge number: "mean of the warmest class".
constexpr int WarmestClassMeanText = 4836;

enum IndoorOption { WarmestSeason = 0, MeanCurve = 1, LowestCurve = 3, HighestCurve = 5, SortedCurve = 7, OutdoorCurve = 9 };

void drawIndoor(DiagramContext& ctx, bool naturalDraught)
{
    DiagramTarget& t = ctx.target;
    const DiagramInputs& in = ctx.in;
    const ProgramSettings& set = ctx.settings;
    CurveRegister& reg = ctx.curves;
    const int U = in.USERDAY_I;
    const int dp = t.state.VarakIndex;
    const int k1 = in.Kv_MinTempClass(dp);
    const int k2 = in.Kv_MaxTempClass(dp);
    const bool bars = ctx.switches.Pl_DrawCurvesAsBars != 0;
    auto on = [&](int option) { return set.DiagOption_m2(option) != 0; };
    auto colour = [&](int curve) { return std::uint32_t(set.LineColor(3, curve)); };
    auto mean = [&](int k) { return double(in.Lv_InDoorTempCase(U, dp, k)); };
    auto sorted = [&](int k) { return double(in.Lv_InDoorTempFreq(U, -dp, k)); };

    // Right-edge marks: the outdoor temperature's end and the warmest class's mean indoor temperature.
    const double tout = in.Kv_MaxTempFik(dp);
    // This mark and the memory curve are of the white that every target draws as black: black here, so
    // that they show on the screen's white ground too.
    t.GraphLine(100, tout, 103, tout + 0.5, Black);
    t.GraphLine(100, tout, 103, tout - 0.5, Black);
    const double tin = mean(k2);
    t.GraphLine(100, tin, 103, tin + 0.5, Black);
    t.GraphLine(100, tin, 103, tin - 0.5, Black);
    t.GraphText(1, 95, tin + 2, PlainText(DynamicValue(std::floor(10 * tin + 0.5) / 10)));
    // The number is the warmest class's mean, not the highest hour's temperature the extremes show: a
    // caption above it says so.
    {
        const QString caption = ctx.texts.Strings(WarmestClassMeanText);
        t.GraphText(4, 99, tin + 2 + std::max(1.0, t.textLineHeight(caption)), caption);
    }

    if (!naturalDraught) {
        const QString degrees = QStringLiteral("°C");
        auto name = [&](int n) { return ctx.texts.Strings(n); };
        BeginCurveRegister(reg, dp,
                           {CurveRow{name(1216), name(1215), Black, White}, CurveRow{name(1267), degrees, White, Black},
                            CurveRow{name(2714), degrees, colour(4), White}, CurveRow{name(2712), degrees, colour(1), White},
                            CurveRow{name(2713), degrees, colour(2), White}, CurveRow{name(2710), degrees, colour(3), White},
                            CurveRow{name(2711), degrees, colour(0), White}},
                           k2);
    }

    // The curves are kept by day part 1 and 2 only: another day part (the whole day) ends here, after
    // the marks at the right edge.
    if (U < 1 || U > 2 || dp < 1 || dp > 2)
        throw SubscriptError(QStringLiteral("USERDAY_I=%1 Pv_DayPart=%2").arg(U).arg(dp));
    double x = 0;
    double meanNow = in.Lv_InDoorTempCase(U, 0, int(std::floor(2 * in.Kv_MinTempReal(dp))));
    double mem0 = in.Lv_DiagIndoorTemp(dp, std::min(k1 + 1, 100));
    double out0 = 0;
    double meanPrev = meanNow;
    // The print dialog's diagram pages (printer and preview alike) mark their job with ActivePrint -1 and
    // leave the memory curve out; every other surface shows it.
    const bool memory = set.Pl_RetMem != 0 && set.prints().ActivePrint != -1;
    RunKeep* kept = ctx.memory;
    for (int k = k1; k <= k2; ++k) {
        const double xPrev = x;
        x = in.Kv_FikPartOfYear(dp, k);
        if (on(WarmestSeason))
            x = std::max(0.0, 2 * x - 100);
        if (!naturalDraught)
            SetCurve(reg, dp, 0, k, x, x);
        if (memory) {
            const double m = in.Lv_DiagIndoorTemp(dp, k);
            CurveSegment(t, bars, xPrev, mem0, x, m, Black);
            mem0 = m;
            // Shown once, the stored temperature gives way to the one just drawn.
            if (kept)
                kept->Lv_DiagIndoorTemp(dp, k) = float(mean(k));
            if (!naturalDraught)
                SetCurve(reg, dp, 1, k, m, m);
        }
        meanPrev = meanNow;
        meanNow = mean(k);
        const double highest0 = in.Lv_InDoorTempCase(U, 0, k - 1);
        const double lowest0 = in.Lv_InDoorTempCase(U, -1, k - 1);
        const double sorted0 = sorted(k - 1) - 0.1;
        const double outNow = in.Kv_MeanOutTemp(dp, k);
        auto curve = [&](int row, double y0, double y1, double value, std::uint32_t c) {
            CurveSegment(t, bars, xPrev, y0, x, y1, c);
            if (!naturalDraught)
                SetCurve(reg, dp, row, k, y1, value);
        };
        if (bars || !naturalDraught) {
            if (on(OutdoorCurve) && outNow > 10)
                curve(2, out0, outNow, outNow, colour(4));
            if (on(LowestCurve))
                curve(3, lowest0, in.Lv_InDoorTempCase(U, -1, k), in.Lv_InDoorTempCase(U, -1, k), colour(1));
            if (on(HighestCurve))
                curve(4, highest0, in.Lv_InDoorTempCase(U, 0, k), in.Lv_InDoorTempCase(U, 0, k), colour(2));
            if (on(SortedCurve))
                curve(5, sorted0, sorted(k) - 0.1, sorted(k), colour(3));
            // The natural-draught diagram always shows its mean curve.
            if (on(MeanCurve) || naturalDraught)
                curve(6, meanPrev, meanNow, meanNow, colour(0));
        } else {
            // Sloped lines of the natural-draught diagram: the outdoor temperature red above 10 °C, the
            // mean and the air changes.
            if (k > k1)
                t.GraphLine(xPrev, out0, x, outNow, out0 > 10 ? Red : LightGrey);
            t.GraphLine(xPrev, meanPrev, x, meanNow, colour(0));
            if (ctx.switches.Pl_AdvancedInput != 0) {
                auto a = [&](int c) { return AirChangeRate(in, c) / ctx.scales.Pv_AirChangeScale * 30 - 30; };
                t.GraphLine(xPrev, a(k - 1), x, a(k), 65280);
            }
        }
        out0 = outNow;
    }

    // Outside the classes drawn the memory curves hold the temperatures of the coldest and the warmest
    // class, at the ends of the duration axis.
    if (kept) {
        const int low = std::clamp(k1, -100, 100);
        const int top = std::clamp(int(std::floor(2 * tout)), -100, 100);
        auto fill = [&](int from, int to, int at, float share) {
            for (int c = from; c <= to; ++c) {
                kept->Lv_DiagIndoorTemp(dp, c) = float(mean(at));
                kept->Lv_DiagBalansTemp(dp, c) = in.Lv_BalansTemp(U, dp, at);
                kept->Lv_DiagPartOfYear(dp, c) = share;
            }
        };
        fill(-100, low, low, 0);
        fill(top, 100, top, 100);
    }

    if (!naturalDraught) {
        // The legend of the curves shown, with a tick at each curve's end.
        struct Entry { int option; int curve; int text; double tick; };
        const Entry entries[] = {
            {SortedCurve, 3, 2710, sorted(k2) - 0.1},
            {MeanCurve, 0, 2711, meanPrev},
            {LowestCurve, 1, 2712, in.Lv_InDoorTempCase(U, -1, k2)},
            {HighestCurve, 2, 2713, in.Lv_InDoorTempCase(U, 0, k2) - 0.1},
            {OutdoorCurve, 4, 2714, in.Kv_MeanOutTemp(dp, k2)},
        };
        // One line a degree below the other under the titles.
        double y = 43;
        for (const Entry& e : entries) {
            if (!on(e.option))
                continue;
            const QString text = ctx.texts.Strings(e.text);
            t.GraphForeColor(colour(e.curve));
            t.GraphText(1, 50, y, text);
            t.GraphLine(105, e.tick, 100, e.tick, colour(e.curve));
            y -= 1;
        }
    }
    t.GraphForeColor(Black);
}

}  // namespace

void DrawIndoorTemp(DiagramContext& ctx)
{
    try {
        drawIndoor(ctx, false);
    } catch (const std::exception& e) {
        ReportCurveError(ctx, 2715, QStringLiteral("DrawIndoorTemp"), e);
    }
}

void DrawIndoorTempSpec(DiagramContext& ctx)
{
    try {
        drawIndoor(ctx, true);
    } catch (const std::exception& e) {
        ReportCurveError(ctx, 2715, QStringLiteral("DrawIndoorTempSpec"), e);
    }
}

}  // namespace kr7
