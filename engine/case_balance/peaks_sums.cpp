// The end of a case: gain parts and coil peaks, peak powers with the split of the cooling between
// purchased cooling and a chiller's electricity, the class's heat demand and month sums, and the flow sums
// and air-path temperatures the next pass reads.
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/result_booking.h"

#include "engine/aggregation/hot_water_heat.h"
#include "engine/aggregation/month_weighting.h"
#include "engine/case_balance/unit_inputs.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/hvac_run.h"

#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"

#include <QStringLiteral>

namespace kr7::casebalance {

void GainPartsAndCoilPeaks(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    ResultatClass& R = ctx.results.CalcResult;
    auto& cb = T.caseBalance;
    const float w = T.Kv_UseHours(d, t);
    const MonthSpread months = ClassMonths(ctx, t);

    struct Gain {
        const FysikalPtr& quantity;
        const NamedUnit& unit;
        float power;
    };
    const Gain gains[] = {
        {R.FanPart(), ResultUnit<"FanPart">(), cc.FanPower(d)},
        {R.LightPart(), ResultUnit<"LightPart">(), cc.LightPower(d)},
        {R.PersonPart(), ResultUnit<"PersonPart">(), cc.PersonPower(d)},
        {R.AuxPart(), ResultUnit<"AuxPart">(), cc.AuxPower(d)},
        {R.SolarPart(), ResultUnit<"SolarPart">(), cc.SolarPower(d)},
    };
    for (const Gain& g : gains)
        addEnergy(g.quantity, d, double(w) * g.power);
    // A class that does not occur in the day part adds nothing to the months.
    if (w > 0.000001f) {
        for (const Gain& g : gains)
            AddGainPart(ctx, g.unit, g.power, w, t, d, 0, 0);
    }

    const double flow = T.Lv_AirFlowCase(u, d, t);
    const float supply = T.Lv_SupplyAirTemp(u, d, t);
    const float point2 = T.Lv_SupplyTemp2(u, d, t);

    float& battCase = cb.Lv_HeatBattCase(u, d, t);
    battCase = CSng((double(supply) - point2) * flow * AirHeatPerLitre);
    recordPeak(ctx, months, R.HeatBatt(), ResultUnit<"HeatBatt">(), battCase, t, d, 0);
    if (battCase < 0)
        battCase = 0;

    float& hxCase = cb.Lv_HeatHXCase(u, d, t);
    hxCase = CSng((double(point2) - T.Lv_SupplyTemp1(u, d, t)) * flow * AirHeatPerLitre);
    recordPeak(ctx, months, R.HeatHX(), ResultUnit<"HeatHX">(), hxCase, t, d, 0);

    float& secCase = cb.Lv_SecHeatCase(u, d, t);
    secCase = CSng((double(cb.Lv_ReheatTemp(u, d, t)) - supply) * flow * AirHeatPerLitre);
    recordPeak(ctx, months, R.SecHeat(), ResultUnit<"SecHeat">(), secCase, t, d, 0);

    cb.Lv_CoolHXPower(u, d, t) = 0;
    cb.Lv_CoolBattCase(u, d, t) = 0;
    cb.Lv_WaterCoolCase(u, d, t) = 0;
}

void PeakPowersAndCoolingSplit(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const auto& h = ctx.project.hvac;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    ResultatClass& R = ctx.results.CalcResult;
    auto& cb = T.caseBalance;
    CaseState& st = cb.state;

    // Hourly transmission peaks: the first row of the call's hourly powers into the grid row of kind 2.
    const NamedUnit& transmission = ResultUnit<"Transmission">();
    const MonthSpread months = ClassMonths(ctx, t);
    for (std::int16_t hour = 0; hour <= 24; ++hour) {
        const float power = cc.HourTransmission(1, d, hour);
        SetMonthMax(ctx, months, transmission, power, d, 2, hour);
        R.Transmission(2, hour)->InitMax(d, t, power);
    }

    const float Pfan = CSng(double(st.FanFlowEq(d)) * h.Kr_Fantal(u));
    SetMonthMax(ctx, months, ResultUnit<"FanPart">(), Pfan, d, 0, 0);

    const float B = CSng((double(T.Lv_BalansTemp(u, d - 1, t)) - cc.Tout) * T.Lv_LossFactor(d - 1, t));
    if (R.CoolCh()->Eff(d) > B)
        R.CoolCh()->setEff(d, B);
    R.FanPart()->InitMax(d, t, Pfan, 0);

    T.hvac.Lv_RoomCoolNeed = -B < 0 ? 0.0f : -B;
    if (T.hvac.Lv_RoomCoolNeedMax < T.hvac.Lv_RoomCoolNeed)
        T.hvac.Lv_RoomCoolNeedMax = T.hvac.Lv_RoomCoolNeed;

    const float supply = T.Lv_SupplyAirTemp(u, d, t);
    const float extract = T.Lv_InDoorTempCase(u, d, t);
    const float S = cc.SurroundTemp(d);
    const double flow = T.Lv_AirFlowCase(u, d, t);
    const float factor = RunCoolFactor(ctx.project, u);
    const bool district = factor == 1.0f;
    const bool ac = h.Bl_AC(u) != 0;

    st.DeltaT = T.hvac.Lv_CoilInTemp(u, d, t) - supply;
    if (st.DeltaT > 0) {
        if (S > extract && h.Kr_CoolRegen(u) != 0) {
            float& hx = cb.Lv_CoolHXPower(u, d, t);
            hx = CSng((double(S) - extract) * T.Lv_VerkningsgradClass(u, t) / 100 * flow * AirHeatPerLitre);
            recordPeak(ctx, months, R.CoolHX(), ResultUnit<"CoolHX">(), hx, t, d);
            st.DeltaT = CSng(st.DeltaT - (double(S) - extract) * T.Kr_Verkningsgrad(u) / 100);
            if (hx < 0)
                hx = 0;
        }
        const float Pc = CSng(flow * st.DeltaT * AirHeatPerLitre);
        if (ac) {
            if (factor > 0.01f) {
                if (district) {
                    recordPeak(ctx, months, R.CoolMachDi(), ResultUnit<"CoolMachDi">(), Pc, t, d);
                } else {
                    const float E = CSng(double(Pc) / factor);
                    // The class grid takes what the machines draw for the coil's own load (the coil stage).
                    recordPeak(ctx, months, R.CoolMachEl(), ResultUnit<"CoolMachEl">(), E, t, d, 0);
                }
                recordPeak(ctx, months, R.CoolMach(), ResultUnit<"CoolMach">(), Pc, t, d);
            }
            // The cost of the cooling power is priced at the day part's second tariff column.
            const float price = ElTaxa(ctx.project, d, 2);
            const FysikalPtr& priced = district ? R.CoolMachDi() : R.CoolMachEl();
            CalcMonthCost(ctx, district ? ResultUnit<"CoolMachDi">() : ResultUnit<"CoolMachEl">(), price, t, d, 0, 0);
            priced->setKostEff(d, double(priced->Eff(d)) * price);
            cb.Lv_CoolBattCase(u, d, t) = Pc < 0 ? 0.0f : Pc;
            recordPeak(ctx, months, R.CoolBatt(), ResultUnit<"CoolBatt">(), Pc, t, d);
        }
    }

    const bool system3 = h.Kr_Systemval(u) == 3;
    if (system3 && ac && (d == 1 || h.Bl_ACnight(u) != 0) && CSng(double(supply) - h.Kr_FreeCoolTemp(u)) < S &&
        factor > 0.01f) {
        // Water-borne cooling: what the room needs beyond what the hygiene flow removes.
        const double V = (double(extract) - supply) * h.Kr_HygienFlow(u, d) * AirHeatPerLitre;
        const float W = CSng(-double(R.CoolCh()->Eff(d)) - V);
        if (district) {
            recordPeak(ctx, months, R.CoolMachWaterDi(), ResultUnit<"CoolMachWaterDi">(), W, t, d, 0);
        } else {
            const float E = CSng(double(W) / factor);
            // The class grid takes what the machines draw for the class's own need (comfort cooling).
            recordPeak(ctx, months, R.CoolMachWaterEl(), ResultUnit<"CoolMachWaterEl">(), E, t, d, 0);
        }
        cb.Lv_WaterCoolCase(u, d, t) = W < 0 ? 0.0f : W;
        recordPeak(ctx, months, R.CoolMachWater(), ResultUnit<"CoolMachWater">(), W, t, d, 0);
    }

    if (h.Bl_ACnight(u) == 0 && system3 && d == 2) {
        for (const FysikalPtr* q : {&R.CoolMach(), &R.CoolMachEl(), &R.CoolMachDi(), &R.CoolMachWater(),
                                    &R.CoolMachWaterEl(), &R.CoolMachWaterDi()})
            (*q)->setEff(2, 0);
    }
}

void HeatDemandAndMonthSums(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    auto& cb = T.caseBalance;

    const float hotWaterKW = d == 1 ? cc.HotWaterDayKW : cc.HotWaterNightKW;
    cc.HeatDemandKW(d, 3) = hotWaterKW;
    cc.HeatDemandEnergy(d, 3) = GetHotWaterHeat(ctx, d, t, hotWaterKW);

    cb.Lv_HotWaterKW(d, t) = cc.HeatDemandKW(d, 3);
    cb.Lv_RoomHeatKW(d, t) = cc.HeatDemandKW(d, 1);
    if (cc.HeatDemandKW(d, 1) < 0) {
        // Said for every case that has it, in the stage's own fixed words whatever the language; the run
        // goes on with the negative value.
        ctx.prompt.message(QStringLiteral("Negative radiator energy"));
    }
    cb.Lv_CoilHeatKW(d, t) = cc.HeatDemandKW(d, 2);

    // Classes outside the climate's range take the values of its edge classes.
    const std::int16_t low = T.Kv_MinTempClass(0);
    const std::int16_t high = T.Kv_MaxTempClass(0);
    auto copyTo = [&](int k) {
        cb.Lv_HotWaterKW(d, k) = cb.Lv_HotWaterKW(d, t);
        cb.Lv_RoomHeatKW(d, k) = cb.Lv_RoomHeatKW(d, t);
        cb.Lv_CoilHeatKW(d, k) = cb.Lv_CoilHeatKW(d, t);
    };
    if (t == low)
        for (int k = -100; k < t; ++k)
            copyTo(k);
    if (t == high)
        for (int k = t + 1; k <= 100; ++k)
            copyTo(k);

    const float extract = T.Lv_InDoorTempCase(u, d, t);
    const float S = cc.SurroundTemp(d);
    auto& M = cb.Lv_MonthMeans;
    for (int month = 1; month <= 12; ++month) {
        const double m = T.climateStep.Kv_MonthShare(0, month, t);
        M(d, 0, month) = CSng(M(d, 0, month) + m);
        M(d, 1, month) = CSng(M(d, 1, month) + extract * m);
        M(d, 2, month) = CSng(M(d, 2, month) + cc.Tout * m);
        M(d, 3, month) = CSng(M(d, 3, month) + S * m);
    }
}

void FlowSumsAndPathTemps(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    auto& cb = T.caseBalance;
    auto& avg = cb.Lv_AverageSums;
    auto& sums = cb.Lv_FlowSums;

    const double F = T.Lv_AirFlowCase(u, d, t);
    const double w = T.Kv_UseHours(d, t);
    auto add = [&](int first, int kind) {
        avg(first) = CSng(avg(first) + F * w);
        avg(first + 1) = CSng(avg(first + 1) + w);
        sums(kind, d, u) = CSng(sums(kind, d, u) + F * w);
        sums(kind, d, 0) = CSng(sums(kind, d, 0) + w);
    };
    // The heating period is where the outdoor air of the day part is below 10 °C. SurroundTemp(d) is
    // not that: a system that treats the air first has replaced it with the air after its heat
    // exchanger, mostly above 10 °C, which would leave the period without a case.
    if (hvac::OutdoorTemp(ctx, d, t) < 10)
        add(0, 1);
    if (T.Lv_BalansTemp(u, d - 1, t) > cc.Tout)
        add(3, 2);
    if (T.Lv_InDoorTemp_Min(u, t, d) > cc.Tout)
        add(6, 3);
    sums(0, d, u) = CSng(sums(0, d, u) + F * w);
    sums(0, d, 0) = CSng(sums(0, d, 0) + w);

    const Array<float, 3>* points[7] = {&T.Lv_SupplyTemp1,   &T.Lv_SupplyTemp2,  &T.Lv_SupplyTemp3,
                                        &T.Lv_SupplyAirTemp, &T.Lv_ExhaustTemp1, &T.Lv_ExhaustTemp2,
                                        &T.Lv_ExhaustTemp3};
    for (int p = 1; p <= 7; ++p)
        T.Lv_AirPathTemps(u, p, d, t) = (*points[p - 1])(u, d, t);
}

}  // namespace kr7::casebalance
