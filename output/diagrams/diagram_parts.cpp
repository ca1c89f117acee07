/*
 * Turns class results into positions, line segments and register entries for the curve routines. A
 * routine first clears the register for its picture, then draws its segments and records the
 * points class by class; an exception that ends it is turned into text and shown. No state is kept
 * here between calls.
 */
#include "output/diagrams/diagram_parts.h"

#include "output/diagrams/diagram_target.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "model/results/curve_identification.h"

namespace kr7 {

QString ErrorDescription(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->message();
    return QString::fromLocal8Bit(e.what());
}

double AirChangeRate(const DiagramInputs& in, int tempClass)
{
    if (in.Kr_VOLYM == 0)
        throw DivisionByZeroError(QStringLiteral("Kr_VOLYM"));
    // A loss of 40.52 W/K in 240 m³ gives 0.5 changes per hour; 3600 turns seconds into hours.
    return double(in.Lv_NaturalDraughtLoss(tempClass)) * 3600.0 / (1215.6 * double(in.Kr_VOLYM));
}

double DurationX(double share, double s)
{
    if (s <= 0)
        return share;
    if (share < s)
        return 0;
    // A start of 100 fails only at the first class that reaches the whole period; above 100 no share
    // reaches the start and every class sits at the left edge.
    if (s == 100)
        throw DivisionByZeroError(QStringLiteral("Pv_AxisStart"));
    // With the axis starting at 20, a share of 60 becomes 40 * 100 / 80 = 50, and 100 stays 100.
    return (share - s) * 100.0 / (100.0 - s);
}

void CurveSegment(DiagramTarget& t, bool bars, double x0, double y0, double x1, double y1, std::uint32_t color)
{
    if (bars) {
        t.GraphLine(x0, y0, x0, y1, color);
        t.GraphLine(x0, y1, x1, y1, color);
    } else {
        t.GraphLine(x0, y0, x1, y1, color);
    }
}

void BeginCurveRegister(CurveRegister& r, int p, const std::vector<CurveRow>& rows, int highestClass)
{
    for (std::size_t i = 0; i < rows.size() && i < 26; ++i) {
        r.CurveName[i] = rows[i].name;
        r.CurveUnit[i] = rows[i].unit;
        r.CurveColor[i] = rows[i].label;
        r.CurveColor[i + 26] = rows[i].back;
    }
    // Row 0 is the x axis and does not count as a curve.
    r.CurveCount = std::int16_t(rows.size() - 1);
    for (int c = -100; c <= 100; ++c) {
        r.CurvePlotValue(p, 0, c) = 0;
        for (int s = 1; s <= r.CurveCount; ++s)
            r.CurvePlotValue(p, s, c) = CurveRegister::NoPoint;
    }
    // A highest class of 60 puts classes 59 to 100 at the right edge; the drawing loop later
    // overwrites those it visits. The lower limit keeps the index inside the table.
    for (int c = std::max(-100, highestClass - 1); c <= 100; ++c)
        r.CurvePlotValue(p, 0, c) = 100;
}

void SetCurve(CurveRegister& r, int p, int s, int k, double y, double value)
{
    r.CurvePlotValue(p, s, k) = float(y);
    r.CurveShownValue(p, s, k) = float(value);
}

void ReportCurveError(DiagramContext& ctx, int textNumber, const QString& routine, const std::exception& e)
{
    // The callback is optional and runs before the message appears.
    if (ctx.pointerToDefault)
        ctx.pointerToDefault();
    ctx.prompt.message(ctx.texts.Strings(textNumber) + QStringLiteral("\n") + ErrorDescription(e), Buttons::Ok,
                       Icon::Exclamation, QStringLiteral("ResultDiagrams - ") + routine);
}

}  // namespace kr7
