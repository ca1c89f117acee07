// The air-handling unit in one case and day part: the fans' heat, the temperatures along the supply and
// exhaust paths, and the cooling coil with the cooling recovery of the heat exchanger.
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/case_parts.h"
#include "engine/case_balance/case_setup.h"
#include "engine/case_balance/unit_inputs.h"

#include "engine/aggregation/month_weighting.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/fan_part_load.h"
#include "engine/hvac/hvac_run.h"

#include "model/climate/climate_class.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7::casebalance {

namespace {

// The path temperatures of the current case (U, +Dag_, FtempI).
struct Path {
    float& ST1;
    float& ST2;
    float& ST3;
    float& SAT;
    float EAT;
    float& ET1;
    float& ET2;
    float& ET3;
};

Path path(CaseCall& cc)
{
    RunTables& t = cc.ctx.tables;
    const int U = cc.ctx.USERDAY_I;
    const int d = cc.Dag_;
    const int c = cc.FtempI;
    return Path{t.Lv_SupplyTemp1(U, d, c),  t.Lv_SupplyTemp2(U, d, c),  t.Lv_SupplyTemp3(U, d, c),
                t.Lv_SupplyAirTemp(U, d, c), t.Lv_InDoorTempCase(U, d, c), t.Lv_ExhaustTemp1(U, d, c),
                t.Lv_ExhaustTemp2(U, d, c),  t.Lv_ExhaustTemp3(U, d, c)};
}

float caseFlow(const CaseCall& cc) { return cc.ctx.tables.Lv_AirFlowCase(cc.ctx.USERDAY_I, cc.Dag_, cc.FtempI); }

void zeroRises(CaseCall& cc, int d)
{
    cc.SupplyRise1(d) = 0;
    cc.SupplyRise2(d) = 0;
    cc.SupplyRise3(d) = 0;
    cc.ExhaustRise1(d) = 0;
    cc.ExhaustRise2(d) = 0;
    cc.ExhaustRise3(d) = 0;
}

// A negative flow share is told (the calculation goes on), written as the user's regional setting
// writes a number.
void reportNegativeShare(CaseCall& cc)
{
    const float share = cc.ctx.tables.hvac.Lv_CalcFlow(cc.Dag_, cc.FtempI);
    if (share < 0)
        cc.ctx.prompt.message(PlainText(DynamicValue(share), cc.ctx.locale), Buttons::Ok, Icon::Information,
                              cc.ctx.texts.Strings(1321));
}

// Books a cooling power of the case into the month results and the running result set.
void bookCooling(CaseCall& cc, const NamedUnit& unit, float power, float weight, FysikalClass& quantity)
{
    AddGainPart(cc.ctx, unit, power, weight, cc.FtempI, cc.Dag_, 0, 0);
    quantity.setEne(cc.Dag_, quantity.Ene(cc.Dag_) + weight * power);
}

}  // namespace

void FanHeat(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    const int U = ctx.USERDAY_I;
    const int d = cc.Dag_;
    const float flow = caseFlow(cc);
    const float Dim = hvac::SupplyAirFlowDim(ctx);
    const float Fantal = ctx.project.hvac.Kr_Fantal(U);
    float& eq = ctx.tables.caseBalance.state.FanFlowEq(d);
    cc.Recovered(d) = 0;
    cc.CoilMoisture(d) = 0;
    // A unit without fans (fan power 0) draws no fan power at any flow: every use of the flow
    // equivalent multiplies it by the fan power, and the part-load curves divide by it.
    if (flow >= 0.01f && !cc.NoVentilation && Dim >= 0.01f && Fantal != 0) {
        eq = hvac::GetControlledValue(ctx, Kr_SFPCurve(ctx, 0), flow, Dim, Fantal, cc.SfpZeroFlow);
        const float kind = Kr_SFPCurve(ctx, 0);
        if (kind == 4 || kind == 5) {
            if (eq > 10 * Dim)
                eq = Dim * Kr_SFPCurve(ctx, 1) / Fantal;
        } else if (eq > Dim) {
            eq = Dim;
        }
    } else {
        eq = 0;
    }
}

void FanRises(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const int U = ctx.USERDAY_I;
    const int d = cc.Dag_;
    const int c = cc.FtempI;
    const std::int16_t S = ctx.project.hvac.Kr_Systemval(U);
    const float flow = caseFlow(cc);
    const float Fantal = ctx.project.hvac.Kr_Fantal(U);
    const float eq = cb.state.FanFlowEq(d);
    const auto L = [&](int row, int column) { return double(Kr_HVACLoss(ctx, row, column)); };
    float& rise = cc.FanRise(d);
    float& roomHeat = cb.Lv_FanMotorRoomHeat(d, c);

    if (S >= 1 && S <= 3) {
        const float eta = static_cast<float>((L(4, 2) * L(4, 1) + L(3, 2) * L(3, 1)) / 20000);
        rise = static_cast<float>(double(eq) / flow / AirHeat * 1000 * eta * Fantal);
        cb.Lv_FanTempRise(d, c) = rise;
        roomHeat = 0;
        cc.SupplyRise1(d) = static_cast<float>(L(1, 1) * rise / 100);
        cc.SupplyRise2(d) = static_cast<float>(L(1, 2) * rise / 100);
        cc.SupplyRise3(d) = 0;
        if (L(3, 4) != 0) {
            cc.SupplyFanLoss(d) = static_cast<float>((1 - L(3, 2) / 100) * rise / 2);
            if (L(3, 4) == 1)
                roomHeat = static_cast<float>((1 - L(3, 1) / 100) * rise / 2);
        } else {
            cc.SupplyFanLoss(d) = static_cast<float>((1 - L(3, 2) * L(3, 1) / 10000) * rise / 2);
        }
        if (L(3, 3) == 0)
            cc.SupplyRise1(d) += cc.SupplyFanLoss(d);
        else
            cc.SupplyRise3(d) += cc.SupplyFanLoss(d);
        const bool ducts = Kr_HXData(ctx, 9) == 1;
        // The duct-wall routines give the drop of a duct that loses heat: it lowers the air's temperature
        // along the path. (Adding it as a rise made a supply duct through the cold need less heating.) The
        // supply duct always sees the day part's supply temperature.
        if (ducts)
            cc.SupplyRise3(d) -= SupplyDuctRise(ctx, flow, cc.SurroundTemp(d), t.Lv_SupplyAirTemp(U, 1, c));
        cc.ExhaustRise1(d) = static_cast<float>(L(2, 1) * rise / 100);
        cc.ExhaustRise2(d) = static_cast<float>(L(2, 2) * rise / 100);
        cc.ExhaustRise3(d) = static_cast<float>(L(2, 3) * rise / 100);
        if (L(4, 4) != 0) {
            cc.ExhaustFanLoss(d) = static_cast<float>((1 - L(4, 2) / 100) * rise / 2);
            if (L(4, 4) == 1)
                roomHeat = static_cast<float>(roomHeat + (1 - L(4, 1) / 100) * rise / 2);
        } else {
            cc.ExhaustFanLoss(d) = static_cast<float>((1 - L(4, 2) * L(4, 1) / 10000) * rise / 2);
        }
        if (L(4, 3) == 0)
            cc.ExhaustRise3(d) += cc.ExhaustFanLoss(d);
        else
            cc.ExhaustRise1(d) += cc.ExhaustFanLoss(d);
        if (ducts)
            cc.ExhaustRise1(d) -= ExhaustDuctRise(ctx, flow, cc.SurroundTemp(d), t.Lv_InDoorTempCase(U, d, c));
        return;
    }

    if (S == 4) {
        if (cc.HeaterType == 0) {
            rise = 0;
        } else {
            // The exhaust fan's efficiency product counts twice.
            rise = static_cast<float>(double(eq) / flow / AirHeat * 1000 * (L(4, 2) * L(4, 1) / 10000) * Fantal);
            rise = static_cast<float>(L(4, 2) * L(4, 1) * rise / 10000);
        }
        cb.Lv_FanTempRise(d, c) = rise;
        roomHeat = 0;
        cc.SupplyRise1(d) = 0;
        cc.SupplyRise2(d) = 0;
        cc.SupplyRise3(d) = 0;
        cc.ExhaustRise1(d) = static_cast<float>(L(2, 1) * rise / 100);
        cc.ExhaustRise2(d) = static_cast<float>(L(2, 2) * rise / 100);
        cc.ExhaustRise3(d) = static_cast<float>(L(2, 3) * rise / 100);
        if (L(4, 4) != 0) {
            cc.ExhaustFanLoss(d) = static_cast<float>((1 - L(4, 2) / 100) * rise);
            if (L(4, 4) == 1)
                roomHeat = static_cast<float>((1 - L(4, 1) / 100) * rise);
        } else {
            cc.ExhaustFanLoss(d) = static_cast<float>((1 - L(4, 2) * L(4, 1) / 10000) * rise);
        }
        cc.ExhaustRise1(d) += cc.ExhaustFanLoss(d);
        if (flow > 1e-20f)
            cc.ExhaustRise3(d) = static_cast<float>(Fantal / flow / AirHeat * 1000);
        return;
    }

    // No fans: the rise of the last case with fans stays.
    zeroRises(cc, d);
    cb.Lv_FanTempRise(d, c) = 0;
    roomHeat = 0;
}

void AirPathTemps(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const int U = ctx.USERDAY_I;
    const int d = cc.Dag_;
    const int c = cc.FtempI;
    const std::int16_t S = ctx.project.hvac.Kr_Systemval(U);
    const float afterHX = t.hvac.Lv_TempAfterHX(U, d, c);
    Path p = path(cc);

    if (S >= 1 && S <= 3) {
        // The supply path starts with the air the unit draws in: its own heat exchanger (the recovery
        // stage) warms it once. The driver's temperature after the exchanger already holds a recovery
        // at the class's full efficiency; starting from it would recover the same heat twice.
        const float intake = UnitIntakeTemp(ctx, static_cast<std::int16_t>(d), static_cast<std::int16_t>(c));
        if (p.SAT > p.EAT)
            p.SAT = p.EAT;
        const float flow = caseFlow(cc);
        if (flow <= 1e-6f) {
            cc.FanRise(d) = 0;
            cb.Lv_FanTempRise(d, c) = 0;
            cb.Lv_FanMotorRoomHeat(d, c) = 0;
            zeroRises(cc, d);
            cc.SupplyFanLoss(d) = 0;
            cc.ExhaustFanLoss(d) = 0;
            p.ST1 = p.ST2 = p.ST3 = intake;
            p.ET1 = p.ET2 = p.ET3 = p.EAT;
            return;
        }
        // The coil power the previous pass needed to bring the coil inlet to the supply temperature.
        const float diff = p.SAT - t.hvac.Lv_CoilInTemp(U, d, c);
        const float weight = t.Kv_UseHours(d, c);
        auto& coil = diff > 0 ? cb.Lv_HeatCoilPower : cb.Lv_CoolCoilPower;
        coil(d, c) = static_cast<float>(double(std::fabs(diff)) * flow * AirHeat / 1000);
        coil(d, 101) += weight * coil(d, c);
        reportNegativeShare(cc);
        FanRises(cc);
        const ProjectHvac& h = ctx.project.hvac;
        p.ST1 = MaxSingle(intake, Kr_LowLimit(ctx)) + cc.SupplyRise1(d);
        p.ST2 = p.ST1 + cc.SupplyRise2(d);
        if (h.Kr_SupplyAirTemp_high(U) < -50 && t.Lv_AboveBalance(d - 1, c) == 0) {
            // Point 1 already holds the first supply rise: it is compared with the lower limit as it is.
            if (p.ST1 > h.Kr_SupplyAirTemp_low(U))
                p.ST3 = -1000;
            else
                p.ST3 = h.Kr_SupplyAirTemp_low(U) - cc.SupplyRise3(d);
        } else {
            p.ST3 = p.SAT - cc.SupplyRise3(d);
        }
        p.ET1 = p.EAT + cc.ExhaustRise1(d);
        p.ET2 = p.ET1 + cc.ExhaustRise2(d);
        p.ET3 = p.ET2 + cc.ExhaustRise3(d);
        return;
    }

    reportNegativeShare(cc);
    FanRises(cc);
    Kr_LowLimit(ctx) = -99;
    p.ST1 = afterHX;
    if (S == 4) {
        p.ST2 = p.ST3 = p.SAT = hvac::OutdoorTemp(ctx, d, c);
        p.ET1 = p.EAT + cc.ExhaustRise1(d);
        p.ET2 = p.ET1 + cc.ExhaustRise2(d);
        p.ET3 = p.ET2 + cc.ExhaustRise3(d);
    } else {
        p.ST2 = p.ST3 = p.ST1;
        p.ET1 = p.ET2 = p.ET3 = p.EAT;
    }
}

void CoolingCoil(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const ProjectHvac& h = ctx.project.hvac;
    const int U = ctx.USERDAY_I;
    const int d = cc.Dag_;
    const int c = cc.FtempI;
    Path p = path(cc);

    cc.ToHeatingSide = p.ST1 <= p.ST3;
    if (cc.ToHeatingSide)
        return;

    const float flow = caseFlow(cc);
    const float weight = t.Kv_UseHours(d, c);
    const float SR1 = cc.SupplyRise1(d), SR2 = cc.SupplyRise2(d), SR3 = cc.SupplyRise3(d);
    const float ER2 = cc.ExhaustRise2(d);
    const float verk = Kr_Verkningsgrad(ctx);
    const bool regen = h.Kr_CoolRegen(U) != 0;
    const float fullUse = Kr_HXFullUse(ctx);
    float& coilIn = t.hvac.Lv_CoilInTemp(U, d, c);
    float& deltaT = cb.state.DeltaT;
    float& coolUp = cb.Lv_HXCoolRise(d, c);
    float& coolDown = cb.Lv_HXCoolRise(-d, c);
    float& eff = t.Lv_RecoveryEff(d - 1, c);
    CaseCoolPower& record = cb.Lv_CaseCoolPower(d, c);
    // A cooling factor near 0 counts as 0.01 for the rest of the run.
    const auto coolFactor = [&]() -> float {
        float& cf = Kr_CoolFactor(ctx);
        if (std::fabs(cf) < 0.001f)
            cf = 0.01f;
        return cf;
    };
    // The recovery limited to the coil set point.
    const auto limitToSetPoint = [&] {
        if (p.ST3 <= p.ST2 || fullUse != 0) {
            eff = verk / 100;
        } else {
            coolUp = p.ST1 - p.ST3 + SR2;
            record[0] = coolUp;
            eff = coolUp / deltaT;
            p.ST2 = MaxSingle(p.ST3, p.ST1 + SR2);
        }
    };
    cb.Lv_HXRise(d, c) = 0;
    cb.Lv_HXRise(-d, c) = 0;

    if (h.Kr_SupplyAirTemp_high(U) > -50) {
        p.ST3 = p.SAT - SR3;
        const float f = ctx.climateObject ? ctx.climateObject->Fuktkompensering : 0.0f;
        coilIn = (p.ST1 - p.ST3) * f + p.ST1;
        deltaT = coilIn + SR1 + SR2 - p.ET1 + ER2;
        const float diff = p.ST1 + SR1 + SR2 - p.ET1 + ER2;
        const float cf = coolFactor();
        if (diff > 0 && regen && t.Lv_VerkningsgradClass(U, c) >= 1) {
            coolUp = diff * verk / 100;
            record[0] = coolUp;
            p.ST2 = coilIn - coolUp + SR1;
            limitToSetPoint();
            coolDown = static_cast<float>(BoughtCooling(double(flow) * coolUp * AirHeat / 1000, cf));
            p.ET2 = p.ET1 + coolUp;
        } else {
            coolUp = 0;
            coolDown = 0;
            p.ST2 = coilIn + SR1 + SR2;
            eff = 0;
            p.ET2 = p.ET1;
        }
        p.ET3 = p.ET2 + SR3;
        deltaT = p.ST2 - p.ST3;
        float load = 0;
        if (deltaT > 0 && h.Bl_AC(U) != 0 && (d == 1 || h.Bl_ACnight(U) != 0)) {
            load = static_cast<float>(double(flow) * deltaT * AirHeat / 1000);
            record[1] = load;
            cc.CoilMoisture(d) = std::min(load, static_cast<float>(double(flow) * (coilIn - p.ST1) * AirHeat / 1000));
        }
        cc.CoolCoilLoad(d) = load;
        ResultatClass& result = ctx.results.CalcResult;
        if (cf > 0.01f) {
            if (std::fabs(cf - 1) < 0.001f)
                bookCooling(cc, ResultUnit<"CoolMachDi">(), load, weight, *result.CoolMachDi());
            else {
                bookCooling(cc, ResultUnit<"CoolMachEl">(), load / cf, weight, *result.CoolMachEl());
                // The machines' class grid, which the solar cells' limit reads as their electricity, holds
                // what they draw for this load: the fans' heat the coil takes away included, and nothing
                // in a night part without night cooling.
                result.CoolMachEl()->AddEnergy(std::int16_t(d), std::int16_t(c), load / cf);
            }
        }
        cb.Lv_CoolBattPower(d, c) = load;
        record[2] = load;
        bookCooling(cc, ResultUnit<"CoolBatt">(), load, weight, *result.CoolBatt());
        t.Lv_CoilPower(d, c).SecHeat = 0;
        cb.state.BalanceDiff(d) = 0;
        bookCooling(cc, ResultUnit<"CoolHX">(), coolDown, weight, *result.CoolHX());
    } else {
        coilIn = p.ST1;
        deltaT = p.ET1 - (p.ST1 + SR2 + ER2);
        bool recover = false;
        if (deltaT > 0) {
            if (fullUse == 1) {
                cc.ToHeatingSide = true;
                return;
            }
        } else {
            // The efficiency of the class nearest the outdoor temperature decides.
            recover = t.Lv_VerkningsgradClass(U, CInt(double(cc.Tout))) >= 1 && regen;
        }
        if (!recover) {
            p.ST2 = p.ST1 + SR2;
            p.ST3 = p.ST2;
            p.SAT = p.ST3 + SR3;
            coolUp = 0;
            coolDown = 0;
            p.ET2 = p.ET1;
            p.ET3 = p.ET2;
            eff = 0;
        } else {
            coolUp = t.Lv_VerkningsgradClass(U, c) / 100.0f * deltaT;
            record[0] = coolUp;
            p.ST2 = MaxSingle(p.ST1 - coolUp, p.ST1 + SR2);
            limitToSetPoint();
            // The same floor for the cooling factor as with an upper supply temperature: a factor of 0
            // must not end the calculation.
            coolDown = static_cast<float>(BoughtCooling(double(flow) * coolUp * AirHeat / 1000, coolFactor()));
            p.ST3 = p.ST2;
            p.SAT = p.ST3 + SR2;
            p.ET2 = p.ET1 + coolUp;
        }
    }
    // The cold the exchanger gave the supply air, as heat moved (negative).
    cc.Recovered(d) = static_cast<float>(-double(flow) * coolUp * AirHeat / 1000);
    // The heating coil does not run in a case this stage settles: the class hands the heat production
    // no coil heat of its own. (Left alone, the demand of the last class whose coil ran would be handed
    // over again by every warmer class.)
    cc.HeatDemandKW(d, 2) = 0;
    t.Lv_CoilPower(1, c).BuildingHeat = 0;
    t.Lv_CoilPower(2, c).BuildingHeat = 0;
}

}  // namespace kr7::casebalance
