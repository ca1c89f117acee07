#include "engine/hvac/supply_air_calc.h"

#include "engine/driver/indoor_step_error.h"
#include "engine/hvac/active_night_cooling.h"
#include "engine/hvac/class_table_value.h"
#include "engine/hvac/day_course_texts.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/room_temp.h"

#include "model/project/project_model.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7::hvac {

namespace {

// The climate-control system has no input yet that lets the supply-air curve of a water-borne cooling
// system span the climate's extremes, so the curve always runs between the two outdoor temperatures
// the user gave.
constexpr bool SupplyCurveSpansClimate = false;

float checked(float v)
{
    if (!std::isfinite(v))
        throw OverflowError();
    return v;
}

void supplyAir(CalcContext& ctx, int c)
{
    const ProjectHvac& h = ctx.project.hvac;
    const AktivNattKylaRecord& a = ctx.project.AktivNattKyla;
    RunTables& t = ctx.tables;
    const ClimateStepTables& k = t.climateStep;
    const int d = ctx.USERDAY_I;
    const float T = float(c) / 2.0f;
    const auto supply = [&](int p) -> float& { return t.Lv_SupplyAirTemp(d, p, c); };

    const float TinDay = t.Lv_IntakeAirTemp(d, 1, c);
    const std::int16_t system = h.Kr_Systemval(d);
    float Tlow = h.Kr_UteTempMin_inblås(d);
    float Thigh = h.Kr_UteTempMax_inblås(d);
    if (system == 3 && SupplyCurveSpansClimate) {
        Tlow = k.Kv_MinTempReal(0);
        Thigh = k.Kv_MaxTempReal(0);
    }

    // An exhaust-air system or natural ventilation supplies the intake air as it is.
    if (system >= 4) {
        supply(1) = t.Lv_IntakeAirTemp(d, 1, c);
        supply(2) = t.Lv_IntakeAirTemp(d, 2, c);
        return;
    }

    const float low = h.Kr_SupplyAirTemp_low(d);
    const float high = h.Kr_SupplyAirTemp_high(d);
    // The supply fan warms the air by 1 K in the day part; the test itself adds the 1 K to the outdoor
    // temperature of both parts.
    supply(1) = k.Kv_MeanOutTemp(1, c) + 1.0f >= low ? t.Lv_IntakeAirTemp(d, 1, c) + 1.0f : low;
    supply(2) = k.Kv_MeanOutTemp(2, c) + 1.0f >= low ? t.Lv_IntakeAirTemp(d, 2, c) : low;

    // The outdoor-compensated curve (-999 in the high temperature: no curve).
    if (high > -50) {
        if (h.Bl_AC(d) != 0)
            supply(1) = float(InterpolateClamped(k.Kv_MeanOutTemp(1, c), Tlow, Thigh, high, low));
        if ((h.Bl_AC(d) & h.Bl_ACnight(d)) != 0)
            supply(2) = float(InterpolateClamped(k.Kv_MeanOutTemp(2, c), Tlow, Thigh, high, low));
    }

    // Active night cooling supplies the intake air with the fan's rise, inside its own limits.
    if (ActiveNightCoolingOn(ctx, T, 0)) {
        float N = t.Lv_IntakeAirTemp(d, 2, c) + 1.0f;
        const bool cooling = a.UseCoolingset == 1.0f;
        if (N < low && a.MinInAirTempSet == 1)
            N = low;
        else if (N < a.MinInAirTemp && a.MinInAirTempSet == 0)
            N = a.MinInAirTemp;
        else if (N > high && high > -50 && cooling && a.MaxInAirTempSet == 1)
            N = high;
        else if (N > a.MaxInAirTemp && cooling && a.MaxInAirTempSet == 0)
            N = a.MaxInAirTemp;
        supply(2) = N;
    }

    // Never warmer than the room the air enters; positions -1 and -2 keep the values before the cap.
    const float I1 = GetClassTableValue(ctx, 1, c);
    const float I2 = GetClassTableValue(ctx, 2, c);
    supply(-1) = supply(1);
    supply(-2) = supply(2);
    if (supply(1) > I1)
        supply(1) = I1;
    if (supply(2) > I2)
        supply(2) = I2;

    DayCourseTables& dc = t.dayCourse;
    for (int p = 1; p <= 2; ++p) {
        const float lower = t.Lv_InDoorTemp_Min(d, c, p);
        float v = float(GetMinFlowTemp(ctx, p, c, lower, TinDay));
        if (SupplyAirFlowDim(ctx) != 0 && system != 0 && v > supply(p))
            v = float(GetPassiveTempLimited(ctx, p, c, TinDay));
        dc.Lv_FanValueClass(p, c) = checked(v);
    }
    dc.Lv_SupplyTempPart(d, 1, c) = checked(supply(1));
    dc.Lv_SupplyTempPart(d, 2, c) = checked(supply(2));
}

}  // namespace

void SupplyAirCalc(CalcContext& ctx, std::int16_t cls)
{
    try {
        supplyAir(ctx, cls);
    } catch (const std::exception& e) {
        // The class keeps what was written before the error; the run goes on, but is reported as
        // incomplete since the class's supply air is not what it should be.
        ctx.prompt.message(ctx.texts.Strings(DayCourseText::SupplyAirError) + QStringLiteral(" : ") + StepErrorText(e) +
                               QStringLiteral("\n  Step = "),
                           Buttons::Ok, Icon::Exclamation, QStringLiteral("Module:GLOBAL-SupplyAirCalc"));
        ctx.tables.markIncomplete(ctx.texts.Strings(DayCourseText::SupplyAirIncomplete));
    }
}

}  // namespace kr7::hvac
