// The air flows of a class by the climate-control system type: no system, constant and variable air
// volume (0..2), water-borne cooling, exhaust air and natural ventilation (3..5).
#include "engine/case_balance/case_call.h"
#include "model/hvac/special_inair.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/case_parts.h"
#include "engine/case_balance/case_setup.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_supply_air.h"
#include "engine/hvac/air_flow_control.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/unit_flows.h"

#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

namespace kr7::casebalance {

namespace {

// No window sets the night-flow source of forced night cooling: the night flow of a constant-volume
// unit under forced night cooling comes from the air-flow control.
constexpr std::int16_t Bl_ActiveNightCoolMode = 0;

float caseFlowShare(CalcContext& ctx, float supplyTemp, float surround, int c, int d)
{
    // An air-flow error has been shown and marks the run incomplete; the case goes on without flow.
    return hvac::CalcAirFlow(ctx, 1, supplyTemp, surround, c, d).value_or(0.0f);
}

void reheat(CaseCall& cc, int d, float flow, float surround)
{
    CalcReheatTemp(cc.ctx, cc.Tout, cc.FtempI, static_cast<std::int16_t>(d), flow, surround);
}

float forcedNightCoolOn(const CalcContext& ctx)
{
    const int U = ctx.USERDAY_I;
    return ctx.tables.Kr_ForcedNightCool_ON_Set(U) ? ctx.tables.Kr_ForcedNightCool_ON(U)
                                                   : ctx.project.hvac.Kr_ForcedNightCool_ON(U);
}

// Outdoor air enters untreated: supply-air, second path point and reheat temperatures are those around
// the unit; then the reheat step of both day parts.
void untreatedSupply(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    const int U = ctx.USERDAY_I;
    const int c = cc.FtempI;
    for (int d = 1; d <= 2; ++d) {
        t.Lv_SupplyAirTemp(U, d, c) = cc.SurroundTemp(d);
        t.Lv_SupplyAirTemp(U, -d, c) = t.Lv_SupplyAirTemp(U, d, c);
        t.Lv_SupplyTemp2(U, d, c) = t.Lv_SupplyAirTemp(U, d, c);
        t.caseBalance.Lv_ReheatTemp(U, d, c) = t.Lv_SupplyAirTemp(U, d, c);
    }
    t.hvac.Lv_CalcFlow(1, c) = 1;
    t.hvac.Lv_CalcFlow(2, c) = 1;
    for (int d = 1; d <= 2; ++d)
        reheat(cc, d, t.Lv_AirFlowCase(U, d, c), cc.SurroundTemp(d));
}

void flowScale(CalcContext& ctx, int c)
{
    if (ctx.keep.Pl_FlowScale != 1)
        return;
    for (int d = 1; d <= 2; ++d)
        ctx.tables.Lv_AirFlowCase(ctx.USERDAY_I, d, c) *= ctx.keep.Pv_FlowScale;
}

// The diagnostic message of the units without supply fan, in the highest class of the debug mode.
void diagnostic(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    const int c = cc.FtempI;
    if (c != hvac::OutTempMaxClass(ctx, 0) || ctx.Ps_DebugWord != ctx.texts.Strings(1202))
        return;
    const QString nl(QLatin1Char('\n'));
    const QString text = ctx.texts.Strings(1311) + StrNumber(1) + nl + ctx.texts.Strings(1312) +
                         StrNumber(RoundDown3(cc.StepPower)) + nl + ctx.texts.Strings(1313) +
                         StrNumber(0) + nl + ctx.texts.Strings(1289) + StrNumber(cc.Tout) + nl +
                         QStringLiteral("Lv_BalansTemp(USERDAY_I,Dag_, FtempI)=") +
                         StrNumber(hvac::BalansTemp(ctx, 1, c));
    ctx.prompt.message(text);
}

}  // namespace

void CaseAirFlowsCavVav(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    HvacTables& hv = t.hvac;
    const int U = ctx.USERDAY_I;
    const int c = cc.FtempI;
    const ProjectHvac& h = ctx.project.hvac;
    const std::int16_t S = h.Kr_Systemval(U);
    const float Dim = hvac::SupplyAirFlowDim(ctx);
    auto& flow = t.Lv_AirFlowCase;

    if (S == 0) {
        hv.Lv_CalcFlow(1, c) = 0;
        hv.Lv_CalcFlow(2, c) = 0;
        flow(U, 1, c) = 0;
        flow(U, 2, c) = 0;
        cc.SurroundTemp(1) = hvac::OutdoorTemp(ctx, 1, c);
        cc.SurroundTemp(2) = hvac::OutdoorTemp(ctx, 2, c);
        return;
    }

    if (S == 1) {
        const auto fullFlowNight = [&] {
            return float(hvac::CalcFullFlowShare(ctx, 2, c, hvac::RoomSetTemp(ctx, c, 2), false, cc.SurroundTemp(2)) *
                         Dim);
        };
        flow(U, 1, c) = float(hvac::GetCavFlow(ctx, 1, cc.Tout, true));
        if (hvac::NightCooling(ctx, cc.Tout) && Bl_ActiveNightCoolMode == 0)
            flow(U, 2, c) = fullFlowNight();
        else
            flow(U, 2, c) = float(hvac::GetCavFlow(ctx, 2, cc.Tout, true));
        flowScale(ctx, c);
        for (int d = 1; d <= 2; ++d)
            hv.Lv_CalcFlow(d, c) = hv.Lv_FanDayShare(d) == 0 || Dim == 0 ? 0.0f : flow(U, d, c) / Dim;
        cc.nivo = 122;
        CalcSupplyAirTemps(ctx, static_cast<std::int16_t>(c), cc.SurroundTemp, cc.FanRise);
        hv.Lv_CaseFlow(1, c) = flow(U, 1, c);
        hv.Lv_CaseFlow(2, c) = flow(U, 2, c);
        if (Dim <= 0.001f)
            t.caseBalance.Lv_ReheatTemp(U, 1, c) = hvac::RoomSetTemp(ctx, c, 1);
        else
            reheat(cc, 1, flow(U, 1, c), cc.SurroundTemp(1));
        if (hvac::NightCooling(ctx, cc.Tout)) {
            // Now with the supply temperatures the unit step settled.
            if (Bl_ActiveNightCoolMode != 0)
                flow(U, 2, c) = hv.Lv_CalcFlow(2, c) * Dim;
            else
                flow(U, 2, c) = fullFlowNight();
        }
        if (Dim <= 0.001f)
            t.caseBalance.Lv_ReheatTemp(U, 2, c) = hvac::RoomSetTemp(ctx, c, 2);
        else
            reheat(cc, 2, flow(U, 2, c), cc.SurroundTemp(2));
        cc.nivo = 13;
        return;
    }

    // S = 2, variable air volume. The design flow was scaled for a parametric study in the set-up.
    auto& share = hv.Lv_FanDayShare;
    hv.Lv_CalcFlow(1, c) = caseFlowShare(ctx, hvac::SupplyAirTemp(ctx, 1, c), cc.SurroundTemp(1), c, 1);
    if (static_cast<float>(Dim * share(1)) != 0) {
        const float x = h.Kr_HygienFlow(U, 1) / Dim;
        if (hv.Lv_CalcFlow(1, c) < x)
            hv.Lv_CalcFlow(1, c) = x;
    } else {
        hv.Lv_CalcFlow(1, c) = 0;
    }
    hv.Lv_CalcFlow(2, c) = caseFlowShare(ctx, hvac::SupplyAirTemp(ctx, 2, c), cc.SurroundTemp(2), c, 2);
    if (static_cast<float>(Dim * share(2)) != 0) {
        // The night limit divides by the night fan share too, the day limit does not.
        const float y = h.Kr_HygienFlow(U, 2) / static_cast<float>(Dim * share(2));
        if (y > hv.Lv_CalcFlow(2, c))
            hv.Lv_CalcFlow(2, c) = y;
    } else {
        hv.Lv_CalcFlow(2, c) = 0;
    }
    if (hvac::ExtractAirTemp(ctx, 1, c) > hvac::InDoorTempMax(ctx, c, 1))
        hv.Lv_CalcFlow(1, c) = 1;
    const float design = t.Kr_SupplyAirFlow_Need(U);
    const auto& hours = t.caseBalance.Lv_FlowModeHours;
    if (Dim > design && hours(1, c, 0) < 10)
        flow(U, 1, c) = (hours(1, c, 1) * design + hours(1, c, 0) * Dim) * share(1) / 10;
    else
        flow(U, 1, c) = hv.Lv_CalcFlow(1, c) * Dim;
    if (hours(2, c, 0) < 14 && Dim > design)
        flow(U, 2, c) = (hours(2, c, 1) * design + hours(2, c, 0) * Dim) * share(2) / 14;
    else
        flow(U, 2, c) = hv.Lv_CalcFlow(2, c) * Dim;
    reheat(cc, 1, flow(U, 1, c), hv.Lv_TempAfterHX(U, 1, c));
    reheat(cc, 2, flow(U, 2, c), hv.Lv_TempAfterHX(U, 2, c));
}

void CaseAirFlowsOther(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    HvacTables& hv = t.hvac;
    const int U = ctx.USERDAY_I;
    const int c = cc.FtempI;
    const ProjectHvac& h = ctx.project.hvac;
    const std::int16_t S = h.Kr_Systemval(U);
    const float Dim = hvac::SupplyAirFlowDim(ctx);
    auto& flow = t.Lv_AirFlowCase;

    if (S == 3) {
        CalcSupplyAirTemps(ctx, static_cast<std::int16_t>(c), cc.SurroundTemp, cc.FanRise);
        const float lowLimit = Kr_LowLimit(ctx);
        cc.SurroundTemp(1) = MaxSingle(lowLimit, hv.Lv_TempAfterHX(U, 1, c));
        cc.SurroundTemp(2) = MaxSingle(lowLimit, hv.Lv_TempAfterHX(U, 2, c));
        hv.Lv_CalcFlow(1, c) = caseFlowShare(ctx, hvac::SupplyAirTemp(ctx, 1, c), cc.SurroundTemp(1), c, 1);
        if (h.Kr_NightFan(U) != 0) {
            if (forcedNightCoolOn(ctx) > cc.Tout || h.Kr_ForcedNightCool_OFF(U) < cc.SurroundTemp(2))
                hv.Lv_CalcFlow(2, c) = caseFlowShare(ctx, hvac::SupplyAirTemp(ctx, 2, c), cc.SurroundTemp(2), c, 2);
            else
                hv.Lv_CalcFlow(2, c) = 1;  // forced night cooling at full flow
        } else {
            hv.Lv_CalcFlow(2, c) = hv.Lv_FanAverage(U, 2) / Dim;
        }
        for (int d = 1; d <= 2; ++d)
            if (hv.Lv_FanAverage(U, d) / Dim > hv.Lv_CalcFlow(d, c))
                hv.Lv_CalcFlow(d, c) = hv.Lv_FanAverage(U, d) / Dim;
        if (hvac::ExtractAirTemp(ctx, 1, c) > hvac::InDoorTempMax(ctx, c, 1))
            hv.Lv_CalcFlow(1, c) = 1;
        for (int d = 1; d <= 2; ++d)
            flow(U, d, c) = hv.Lv_CalcFlow(d, c) * Dim;
        hv.Lv_CalcFlow(1, c) = 1;
        hv.Lv_CalcFlow(2, c) = 1;
        const bool schedule = ctx.GS.ExistShema(U, 0, 1, 1) != 0;
        const double A = schedule ? hv.Lv_FanAverage(U, 1) : h.Kr_HygienFlow(U, 1);
        const double B = schedule ? hv.Lv_FanAverage(U, 2) : h.Kr_HygienFlow(U, 2);
        flow(U, 1, c) = float(hvac::GetCompensatedFlow(ctx, 1, cc.Tout, A, B));
        flow(U, 2, c) = float(hvac::GetCompensatedFlow(ctx, 2, cc.Tout, A, B));
        // The water cooling, not the air, takes the room's cooling: the unit runs its ventilation flows,
        // and the reheat coil lifts those. The supply temperature that holds the room depends on the
        // flow it is worked out for; found with the cooling flows above, it would be too low for the
        // smaller ventilation flow, and the rooms would lack the reheat the case then books.
        for (int d = 1; d <= 2; ++d)
            reheat(cc, d, flow(U, d, c), cc.SurroundTemp(d));
        return;
    }

    if (S == 4 || S == 5) {
        const bool compensated = S == 4 && h.Kr_SpecialInairI(U, ahu::OutdoorFlowSwitch) == 1;
        if (compensated) {
            // The hygiene flow at the upper outdoor temperature, the minimum flow at the lower one.
            const int k = CInt(2 * double(cc.Tout));
            for (int d = 1; d <= 2; ++d)
                flow(U, d, c) = float(InterpolateEitherOrder(hvac::OutdoorTemp(ctx, d, k), h.Kr_SpecialInairV(U, 5),
                                                             h.Kr_SpecialInairV(U, 4), h.Kr_HygienFlow(U, d),
                                                             h.Kr_MinFlow(U, 0)) *
                                      hv.Lv_FanDayShare(d));
        } else {
            flow(U, 1, c) = h.Kr_HygienFlow(U, 1);
            flow(U, 2, c) = h.Kr_HygienFlow(U, 2);
        }
        flowScale(ctx, c);
        untreatedSupply(cc);
        // No supply fan (and for natural ventilation no exhaust fan either), no heat recovery.
        Kr_HVACLoss(ctx, 3, 1) = 100;
        Kr_HVACLoss(ctx, 3, 2) = 100;
        Kr_HVACLoss(ctx, 3, 3) = 1;
        Kr_Verkningsgrad(ctx) = 0;
        if (S == 5) {
            Kr_HVACLoss(ctx, 4, 1) = 100;
            Kr_HVACLoss(ctx, 4, 2) = 100;
            Kr_HVACLoss(ctx, 4, 3) = 1;
        }
        cc.nivo = S == 4 ? 142 : 1425;
        diagnostic(cc);
        cc.nivo = S == 4 ? 14 : 145;
        return;
    }

    ctx.prompt.message(ctx.texts.Strings(1315) + QLatin1Char('\n') + ctx.texts.Strings(1316), Buttons::Ok,
                       Icon::Question, ctx.texts.Strings(1317));
    ctx.tables.markIncomplete(ctx.texts.Strings(1315));
    cc.ended = true;
}

}  // namespace kr7::casebalance
