// The supply side of a case after the cooling coil: heat recovery with its frost rules, the heating coil,
// the room-heat peak with the reheat coil, and water-borne comfort cooling.
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/result_booking.h"

#include "engine/aggregation/month_weighting.h"
#include "engine/case_balance/unit_inputs.h"
#include "engine/driver/calc_context.h"

#include "model/heatproduction/floor_units.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"

#include <QStringLiteral>

namespace kr7::casebalance {

namespace {

// Adds power × weight to the running result's energy of quantity q in day part d.
// The frost rule for a too cold exhaust air: 95 % of the percentage, rounded. Rounding alone stops at
// 10 % (9.5 rounds back to 10), which would leave the exhaust below its limit for ever; the percentage
// then falls by one point, so the rule ends at 0 at the latest. False when it cannot fall further.
bool lowerByFrostRule(std::int16_t& pct)
{
    std::int16_t next = CInt(pct * 0.95);
    if (next == pct && pct > 0)
        next = static_cast<std::int16_t>(pct - 1);
    if (next == pct)
        return false;
    pct = next;
    return true;
}

}  // namespace

void SupplyHeatRecovery(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const ProjectModel& p = ctx.project;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    auto& cb = T.caseBalance;
    CaseState& st = cb.state;

    const float& t1 = T.Lv_SupplyTemp1(u, d, t);
    float& t2 = T.Lv_SupplyTemp2(u, d, t);
    float& t3 = T.Lv_SupplyTemp3(u, d, t);
    const float& t4 = T.Lv_ExhaustTemp1(u, d, t);
    float& t5 = T.Lv_ExhaustTemp2(u, d, t);
    float& t6 = T.Lv_ExhaustTemp3(u, d, t);
    float& supplyAir = T.Lv_SupplyAirTemp(u, d, t);
    float& rise = cb.Lv_HXRise(d, t);
    float& power = cb.Lv_HXRise(-d, t);
    float& eff = T.Lv_RecoveryEff(d - 1, t);
    std::int16_t& pct = T.Lv_VerkningsgradClass(u, t);
    CaseCoilPower& coil = T.Lv_CoilPower(d, t);
    // The supply-air control's temperature of the case, before this stage limits the recovery to it.
    const float ctrl = supplyAir;

    rise = 0;
    power = 0;
    T.hvac.Lv_CoilInTemp(u, d, t) = t1;
    st.DeltaT = t4 - t1;

    if (!(st.DeltaT > 0 && pct > 0)) {
        t2 = t1;
        t3 = supplyAir - cc.SupplyRise2(d);
        t5 = t4;
        eff = 0;
        coil.HeatHX = 0;
        return;
    }

    const float nominal = CSng(T.Kr_Verkningsgrad(u) / 100.0);
    const bool fullUse = Kr_HXFullUse(ctx) != 0;
    const bool limited = HXData(p, u, 9) == 1.0f || HXFlag(p, u, 3) == 1.0f;
    const bool present = HXFlag(p, u, 0) > 0;
    const bool reduceLow = HXFlag(p, u, 2) == 1.0f;
    const bool exhaustLimit = p.hvac.Kr_VerkningsgradLimit(u) == 1.0f;
    std::int16_t& reduced = cc.EfficiencyReduced(t);
    auto reduceOnce = [&] {
        pct = CInt((1 - HXData(p, u, 5) / 100.0) * pct);
        reduced = 1;
    };

    for (;;) {
        rise = CSng(double(pct) / 100 * st.DeltaT);
        t2 = t1 + rise;
        t6 = t5 - rise;

        bool restart = false;
        if (fullUse || t3 >= t2) {
            bool atControl = false;
            if (limited) {
                if (t3 > ctrl && !fullUse) {
                    const double wanted = double(t3) - t1;
                    const double got = double(ctrl) - t1;
                    if (wanted == 0)
                        throw DivisionByZeroError(QStringLiteral("SupplyHeatRecovery"));
                    rise = CSng(got);
                    eff = CSng(got / wanted * T.Kr_Verkningsgrad(u) / 100);
                    supplyAir = ctrl;
                    t3 = ctrl - cc.SupplyRise3(d);
                    t2 = t3 - cc.SupplyRise2(d);
                    atControl = true;
                } else {
                    rise = t3 - t1;
                }
            }
            if (!atControl)
                eff = nominal;
        } else {
            if (limited) {
                if (t3 > ctrl) {
                    rise = ctrl - t1;
                    eff = CSng(double(rise) / st.DeltaT);
                    t3 = ctrl - cc.SupplyRise3(d);
                    t2 = t3 - cc.SupplyRise2(d);
                    supplyAir = ctrl;
                } else {
                    rise = t2 - t1;
                    eff = nominal;
                }
            } else {
                rise = t3 - t1;
                eff = CSng(double(rise) / st.DeltaT);
                t2 = t3;
            }
            t6 = t5 - rise;
            if (present) {
                if (HXFlag(p, u, 0) == 1.0f && reduceLow && t5 < HXData(p, u, 4) && reduced == 0) {
                    reduceOnce();
                    restart = true;
                } else if (exhaustLimit && t6 < HXData(p, u, 6)) {
                    restart = lowerByFrostRule(pct);
                }
            }
        }
        if (restart)
            continue;

        power = CSng(T.Lv_AirFlowCase(u, d, t) * double(rise) * AirHeatPerLitre);
        t5 = t4 - rise + cc.ExhaustRise2(d);
        t6 = t5 + cc.ExhaustRise3(d);
        coil.HeatHX = power;
        cc.Recovered(d) = power;

        if (present) {
            if (reduceLow && t6 < HXData(p, u, 4) && reduced == 0) {
                reduceOnce();
                continue;
            }
            if (exhaustLimit && t6 < HXData(p, u, 6) && lowerByFrostRule(pct))
                continue;
        }
        break;
    }

    bookCase(ctx, ctx.results.CalcResult.HeatHX(), ResultUnit<"HeatHX">(), coil.HeatHX, T.Kv_UseHours(d, t), t, d);
}

void HeatingCoil(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const auto& h = ctx.project.hvac;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;

    T.Lv_ExhaustTemp3(u, d, t) = T.Lv_ExhaustTemp2(u, d, t) + cc.ExhaustRise3(d);

    const double flow = T.Lv_AirFlowCase(u, d, t);
    // The run's low limit: the air path drops it for the systems that have no supply unit, which then
    // have no coil to keep it.
    const float lowLimit = Kr_LowLimit(ctx);
    // The low limit holds the air ahead of the exchanger: the preheat lifts the intake air to it.
    const float intake = UnitIntakeTemp(ctx, d, t);
    const float surround = cc.SurroundTemp(d);
    float& heat = T.Lv_CoilPower(d, t).HeatBatt;
    const int system = h.Kr_Systemval(u);

    if (system < 1 || system > 3) {
        heat = 0;
        if (lowLimit > surround)
            heat = CSng((double(lowLimit) - surround) * flow * AirHeatPerLitre);
    } else if (HXFlag(ctx.project, u, 3) == 1.0f) {
        // Without heating after the recovery the coil only keeps the low limit, measured from outdoors.
        T.Lv_SupplyTemp3(u, d, t) = T.Lv_SupplyTemp2(u, d, t);
        heat = 0;
        if (lowLimit > intake)
            heat = CSng((double(lowLimit) - surround) * flow * AirHeatPerLitre);
    } else {
        const double coil = MaxSingle(double(T.Lv_SupplyTemp3(u, d, t)) - T.Lv_SupplyTemp2(u, d, t), 0);
        heat = CSng(coil * flow * AirHeatPerLitre);
        if (lowLimit > intake)
            heat = CSng(heat + (double(lowLimit) - intake) * flow * AirHeatPerLitre);
    }

    bookCase(ctx, ctx.results.CalcResult.HeatBatt(), ResultUnit<"HeatBatt">(), heat, T.Kv_UseHours(d, t), t, d);
    cc.HeatDemandKW(d, 2) = CSng(floor_units::buildingKW(heat, ctx.project.building.Kr_Totalyta));
}

void RoomPeakAndReheat(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    CaseState& st = T.caseBalance.state;
    ResultatClass& R = ctx.results.CalcResult;

    st.BalanceDiff(d) = T.Lv_BalansTemp(u, d - 1, t) - cc.Tout;
    if (st.BalanceDiff(d) > 0) {
        const float P = CSng(double(st.BalanceDiff(d)) * T.Lv_LossFactor(d - 1, t));
        recordPeak(ctx, ClassMonths(ctx, t), R.BuildingHeat(), ResultUnit<"BuildingHeat">(), P, t, d, 0);
    }

    const float reheatTemp = T.caseBalance.Lv_ReheatTemp(u, d, t);
    const float supply = T.Lv_SupplyAirTemp(u, d, t);
    CaseCoilPower& coil = T.Lv_CoilPower(d, t);
    double Pr = 0;
    if (reheatTemp > supply) {
        Pr = (double(reheatTemp) - supply) * T.Lv_AirFlowCase(u, d, t) * AirHeatPerLitre;
        if (Pr < 0)
            Pr = 0;
        // Reheat only while the room is at most 1 K above its lowest allowed temperature.
        if (CSng(T.Lv_InDoorTemp_Min(u, t, d) + 1.0) >= T.Lv_InDoorTempCase(u, d, t)) {
            const float w = T.Kv_UseHours(d, t);
            AddGainPart(ctx, ResultUnit<"SecHeat">(), CSng(Pr), w, t, d, 0, 0);
            addEnergy(R.SecHeat(), d, Pr * w);
            cc.HeatDemandKW(d, 1) = CSng(floor_units::buildingKW(Pr, ctx.project.building.Kr_Totalyta));
            coil.SecHeat = CSng(Pr);
        } else {
            Pr = 0;
        }
    }
    if (Pr == 0) {
        cc.HeatDemandKW(d, 1) = 0;
        coil.SecHeat = 0;
    }
    cc.ReheatPower = CSng(Pr);
}

void ComfortCooling(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const auto& h = ctx.project.hvac;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    ResultatClass& R = ctx.results.CalcResult;

    cc.MachCool = 0;
    cc.FreeCool = 0;
    const bool acts = h.Kr_Systemval(u) == 3 && h.Bl_AC(u) != 0 &&
                      (d == 1 || (h.Bl_ACnight(u) != 0 && h.Kr_NightFan(u) != 0));
    if (!acts)
        return;

    const float coolNeed = CSng((double(cc.Tout) - T.Lv_BalansTemp(u, d - 1, t)) * T.Lv_LossFactor(d - 1, t));
    const float ventCool = CSng((double(T.Lv_InDoorTempCase(u, d, t)) - T.Lv_SupplyAirTemp(u, d, t)) *
                                T.Lv_AirFlowCase(u, d, t) * AirHeatPerLitre);
    if (ventCool >= coolNeed)
        return;

    const float w = T.Kv_UseHours(d, t);
    const float factor = RunCoolFactor(ctx.project, u);
    const bool district = factor == 1.0f;
    if (h.Bl_FreeCool(u) == 1 && cc.SurroundTemp(d) <= h.Kr_FreeCoolTemp(u)) {
        cc.FreeCool = coolNeed - ventCool;
        const float booked = district ? cc.FreeCool : CSng(BoughtCooling(cc.FreeCool, factor));
        bookCase(ctx, R.CoolMachWaterFree(), ResultUnit<"CoolMachWaterFree">(), booked, w, t, d);
        return;
    }

    cc.MachCool = coolNeed - ventCool;
    // A factor of 0.01 or below stands for no cold production: no machine electricity is booked (as the
    // cooling coil and the peak powers do), the cooling itself is.
    if (district) {
        bookCase(ctx, R.CoolMachWaterDi(), ResultUnit<"CoolMachWaterDi">(), cc.MachCool, w, t, d);
    } else if (factor > 0.01f) {
        // An electric chiller: the machine's electricity takes the place of purchased cooling.
        AddGainPart(ctx, ResultUnit<"CoolMachWaterEl">(), CSng(double(cc.MachCool) / factor), w, t, d, 0, 0);
        R.CoolMachWaterDi()->setEne(d, 0);
        addEnergy(R.CoolMachWaterEl(), d, double(cc.MachCool) * w / factor);
        // The machines' class grid, which the solar cells' limit reads as their electricity, holds what
        // they draw for this class's own need.
        R.CoolMachWaterEl()->AddEnergy(d, t, CSng(double(cc.MachCool) / factor));
    }
    bookCase(ctx, R.CoolMachWater(), ResultUnit<"CoolMachWater">(), cc.MachCool, w, t, d);
    T.caseBalance.Lv_CaseCoolPower(d, t)[3] = coolNeed - ventCool;
}

}  // namespace kr7::casebalance
