/*
 * Reads the climate's curve at a shifted temperature, scales it by 0.086, and then either damps it
 * for storage between days or lets the solar-load switch set it to zero. The plain lookups let
 * index errors through. The trapping lookup turns them into a message and a factor of 0, and the
 * run's lookup also marks the run incomplete.
 */
#include "engine/driver/solar_factor.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/solar_tables.h"

#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <QString>

namespace kr7 {

namespace {

float curveValue(const SolarCurveInputs& in, int direction, int kind, float t)
{
    const auto curve = [&](int parameter) { return in.Kv_SolarCurves(in.Pv_WindowRefl, kind, direction, parameter); };
    // Half the shift moves the curve: at t = 21 with a shift of 4 it is read at 19.
    const double x = double(t) - double(in.Kv_TempDiff0) / 2;
    float f;
    // The comparisons are strict, so exactly at either limit the polynomial still applies.
    if (x < curve(-4)) {
        f = curve(-3);
    } else if (x > curve(-2)) {
        f = curve(-1);
    } else {
        const double a0 = curve(0), a1 = curve(1), a2 = curve(2), a3 = curve(3), a4 = curve(4);
        f = float(a0 + a1 * x + a2 * x * x + a3 * x * x * x + a4 * x * x * x * x);
    }
    return f;
}

}  // namespace

float SolarCurveAt(const SolarCurveInputs& in, int direction, int kind, float t)
{
    return float(curveValue(in, direction, kind, t) * 0.086);
}

float SolarFactorAt(const SolarCurveInputs& in, int direction, int kind, float t)
{
    const float f = curveValue(in, direction, kind, t);
    const float m = in.Pv_SolLagringFac(in.Pv_StorageClass, direction);
    // Storage is decided per direction: within one storage class a direction at 0.0001 or below
    // takes the undamped path.
    if (m > 0.0001f) {
        // The damping follows the outdoor temperature itself, not the shifted one.
        const double dt = double(t) - double(in.Kv_SolTempRange0);
        // With m = 4, ten degrees to either side of the middle gives 1 - 100 * 4 / 1000 = 0.6.
        const float damping = float(1 - dt * dt * m / 1000);
        // The run scales the damped curve so that the year keeps its sun.
        const double keep = in.Kv_SolStorageKeep ? double((*in.Kv_SolStorageKeep)(kind, direction)) : 1.0;
        return float(f * 0.086 * damping * keep);
    }
    // The curve has already been read here, so a bad index raises even with the sun switched off.
    if (in.SolarLoadOn == 0)
        return 0;
    return float(f * 0.086);
}

float GetVstreck(const SolarCurveInputs& in, int direction, int kind, float t, Prompt& prompt, const Texts& texts,
                 bool* shown)
{
    try {
        return SolarFactorAt(in, direction, kind, t);
    } catch (const RuntimeError& e) {
        // Without a flag, every failure is shown.
        if (!shown || !*shown) {
            if (shown)
                *shown = true;
            const QString text = e.message() + QLatin1Char('\n') + texts.Strings(1743) + QString::number(kind) +
                                 QLatin1Char('\n') + QStringLiteral("vstreck=") + QString::number(direction);
            // Every answer would give the same factor, so the message asks nothing.
            prompt.message(text, Buttons::Ok, Icon::Exclamation, texts.Strings(1745));
        }
        return 0;
    }
}

// The result refers into ctx, which must outlive it.
SolarCurveInputs SolarCurveInputsOf(const CalcContext& ctx)
{
    const auto& step = ctx.tables.climateStep;
    return SolarCurveInputs{ctx.climate.Kv_SolarCurves,   ctx.climate.Kv_ClimateAdjust(0),
                            ctx.project.kv.Kv_VstreckTyp, ctx.project.kr.Pv_SolLagringFac,
                            step.Pv_StorageClass,         step.Kv_SolTempRange(0),
                            ctx.project.kr.SOLBELASTNING,  &step.Kv_SolStorageKeep};
}

float GetVstreck(CalcContext& ctx, int direction, int kind, float t)
{
    try {
        return SolarFactorAt(SolarCurveInputsOf(ctx), direction, kind, t);
    } catch (const RuntimeError&) {
        ctx.tables.markIncomplete(ctx.texts.Strings(9312));
        // The same inputs fail again here; this second lookup is made for its message, which the
        // run's flag limits to one.
        return GetVstreck(SolarCurveInputsOf(ctx), direction, kind, t, ctx.prompt, ctx.texts,
                          &ctx.tables.solar.errorShown);
    }
}

std::function<float(int, int, float)> VstreckFunction(CalcContext& ctx)
{
    // ctx is held by reference, so the function must not outlive it.
    return [&ctx](int direction, int kind, float t) { return GetVstreck(ctx, direction, kind, t); };
}

}  // namespace kr7
