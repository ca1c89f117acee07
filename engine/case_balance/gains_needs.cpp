// The middle of a case: the free gains, the room's heating or cooling need, the heat that leaves with the
// exhaust air and through the envelope, the balance table by outdoor temperature and, after the night
// part, the class's transmission results.
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/result_booking.h"

#include "engine/aggregation/month_weighting.h"
#include "engine/case_balance/unit_inputs.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/leakage_loss.h"

#include "model/heatproduction/floor_units.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

#include <QStringLiteral>

namespace kr7::casebalance {

void FanAndGainPowers(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    const ResultatClass& R = ctx.results.CalcResult;
    const auto& load = T.Lv_PowerSet;
    // The season of the class chooses between the two load levels: the second at or below 20, the
    // first at or above 70.
    const double L = T.climateStep.Kv_FikPartOfYear(d, t);
    auto level = [&](double second, double first) { return InterpolateClamped(L, 20, 70, second, first); };

    cc.FanPower(d) = CSng(double(T.caseBalance.state.FanFlowEq(d)) * ctx.project.hvac.Kr_Fantal(u));
    cc.LightPower(d) = CSng(level(R.user(1, 2)->Ene(d), R.user(1, 1)->Ene(d)));
    if (T.caseBalance.Kv_DirectLoads == 1) {
        cc.PersonPower(d) = load(u, 2, d, t);
        cc.SolarPower(d) = load(u, 4, d, t);
    } else {
        const double Fs = level(R.user(2, 2)->Eff(d), R.user(2, 1)->Eff(d));
        const double Fx = level(R.Exch(2, 2)->Eff(d), R.Exch(2, 1)->Eff(d));
        const double scale = Fx > 0 ? load(u, 2, d, t) / Fx : 1.0;
        cc.PersonPower(d) = CSng(scale * Fs);
        if (d == 1) {
            const double G = double(load(u, 4, 1, t)) - load(u, 4, 2, t);
            const double shift = T.caseBalance.Lv_SolarShift;
            cc.SolarPower(2) = CSng(load(u, 4, 2, t) - G * shift);
            cc.SolarPower(1) = CSng(load(u, 4, 1, t) + G * shift);
        }
    }
    cc.AuxPower(d) = CSng(level(R.user(3, 2)->Ene(d), R.user(3, 1)->Ene(d)));
}

void RoomNeed(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    ResultatClass& R = ctx.results.CalcResult;
    const auto& base = ctx.project.building.Kr_Base;

    const float Tb = T.Lv_BalansTemp(u, d - 1, t);
    const double F = T.Lv_LossFactor(d - 1, t);
    const float room = T.Lv_InDoorTemp_Min(u, t, d);
    const float w = T.Kv_UseHours(d, t);
    const float Tout = cc.Tout;
    float& heat = T.Lv_CoilPower(d, t).BuildingHeat;

    bool booked = false;
    if (Tout > room) {
        const double Q1 = (double(Tout) - room) * F;
        // The slab's U-value times its area couples the room to the adjacent space, W/K for the
        // building; per m² of floor, as the outdoor term is, so the branch does not depend on the
        // building's size.
        const double Q2 = (double(T.Lv_GroundSideTemp(0, d, t)) - room) * base(2) * base(0) /
                          ctx.project.building.Kr_Totalyta;
        if (Q2 < Q1) {
            // Warmer outdoors than the room: no room heat; the cooling need goes to the year result only.
            heat = 0;
            if (Tb - Tout < 0)
                addEnergy(R.CoolCh(), d, (double(Tb) - Tout) * F * w);
            booked = true;
        }
    }
    if (!booked) {
        if (Tb - Tout >= 0) {
            heat = CSng((double(Tb) - Tout) * F);
            bookCase(ctx, R.BuildingHeat(), ResultUnit<"BuildingHeat">(), heat, w, t, d);
        } else {
            heat = 0;
            bookCase(ctx, R.CoolCh(), ResultUnit<"CoolCh">(), CSng((double(Tb) - Tout) * F), w, t, d);
        }
    }
    R.HeatRad()->setEne(d, double(R.BuildingHeat()->Ene(d)) + R.SecHeat()->Ene(d));
    cc.HeatDemandKW(d, 1) = CSng(floor_units::buildingKW(heat, ctx.project.building.Kr_Totalyta) + cc.HeatDemandKW(d, 1));
}

float UnitIntakeTemp(const CalcContext& ctx, std::int16_t dayPart, std::int16_t cls)
{
    const std::int16_t S = ctx.project.hvac.Kr_Systemval(ctx.USERDAY_I);
    // A unit with supply and exhaust fans draws its air through the intake (which may temper it); the
    // others let the outdoor air in as it is.
    if (S >= 1 && S <= 3)
        return ctx.tables.Lv_IntakeAirTemp(ctx.USERDAY_I, dayPart, cls);
    return hvac::OutdoorTemp(ctx, dayPart, cls);
}

double VentilationLoss(const CaseCall& cc, std::int16_t d, std::int16_t t)
{
    const CalcContext& ctx = cc.ctx;
    const RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const double flow = T.Lv_AirFlowCase(u, d, t);
    // The air leaves at the extract temperature and comes in at the temperature the unit draws it at.
    double carried = (double(T.Lv_InDoorTempCase(u, d, t)) - UnitIntakeTemp(ctx, d, t)) * flow * AirHeatPerLitre;
    // The fans' electricity is booked whole as their gain. Only the share the fan heat gives the supply
    // air (the supply rises of the unit) reaches the rooms; the rest leaves the building with the
    // ventilation. The air leaving the unit carries only the part of it that the fans' rises give the
    // exhaust air (an exhaust-air unit's rise does not reach it at all once the cooling side has settled
    // the case): measured from that air, the rest of the fans' heat would be a gain that leaves nowhere,
    // and the balance's closing would hand it to the walls, windows, roof and leakage, which then lose
    // more with every watt of fan power (the school with 1.0, 2.5 and 4.0 W per l/s: walls 1.04, 1.10
    // and 1.15 times their U-value, area and temperature difference).
    carried += cc.FanPower(d);
    const std::int16_t S = ctx.project.hvac.Kr_Systemval(u);
    if (S >= 1 && S <= 3) {
        carried -= (double(cc.SupplyRise1(d)) + cc.SupplyRise2(d) + cc.SupplyRise3(d)) * flow * AirHeatPerLitre;
        // The heat the exchanger gives back never leaves the building. (The driver's temperature after
        // the exchanger would count the case's own recovery twice.)
        carried -= cc.Recovered(d);
        // The moisture of the outdoor air that the cooling coil condenses came in with the air: the
        // coil's power books it as cooling, the air brings it as heat.
        carried -= cc.CoilMoisture(d);
    }
    return carried;
}

void ExhaustHeatAndEnvelope(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t u = ctx.USERDAY_I;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    auto& vent = cc.trans.VentLoss;
    const float extract = T.Lv_InDoorTempCase(u, d, t);

    double carried = VentilationLoss(cc, d, t);
    if (carried > 0) {
        vent(1, d) = CSng(carried);
        vent(2, d) = 0;
    } else {
        vent(1, d) = 0;
        vent(2, d) = CSng(-carried);
    }

    // Windows, doors and leakage lie between the rooms and the outdoor air of the day part, whatever
    // temperature the unit draws its air at.
    const float outdoor = hvac::OutdoorTemp(ctx, d, t);
    const float leak = GetLeakageLoss(ctx, d, extract, outdoor);
    EnvelopeTransmission(ctx, cc.trans, d, t, extract - outdoor, extract - cc.Tout, leak);
}

void BalanceTableByTemp(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t d = cc.Dag_;
    const std::int16_t t = cc.FtempI;
    auto& B = T.caseBalance.Lv_BalanceByTemp;
    const CaseCoilPower& coil = T.Lv_CoilPower(d, t);
    const auto& tt = cc.trans.TransTable;
    const auto& leak = cc.trans.LeakTable;
    const auto& vent = cc.trans.VentLoss;
    auto net = [&](int part) { return tt(2, d, part) - tt(1, d, part); };

    // Gains positive, losses negative; item 18 closes the balance.
    const float items[18] = {
        0,
        coil.BuildingHeat + coil.SecHeat,
        coil.HeatBatt,
        cc.SolarPower(d),
        cc.PersonPower(d),
        cc.FanPower(d),
        cc.AuxPower(d),
        cc.LightPower(d),
        -T.caseBalance.Lv_CaseCoolPower(d, t)[2],
        -cc.MachCool,
        -cc.FreeCool,
        net(6),
        net(11),
        net(16),
        net(24),
        net(1),
        vent(2, d) - vent(1, d),
        leak(2, d) - leak(1, d),
    };
    double sum = 0;
    for (int i = 1; i <= 17; ++i) {
        B(d, i, t) = items[i];
        sum += items[i];
    }
    B(d, 18, t) = CSng(-sum);
    cc.BalanceRest(d) = CSng(sum);

    // The hot-water system's heat: the share that heats the building and the rest.
    const double HB = T.HotWater.HeatBalance;
    const double hotWater = T.hotWaterPower.Lv_HotWaterPower(d, 0, t);
    B(d, 20, t) = CSng((100 - HB) * hotWater / 100);
    B(d, 21, t) = CSng(HB * hotWater / 100);
    B(d, 22, t) = -B(d, 20, t);

    if (d == 2) {
        for (int i = 1; i <= 18; ++i)
            B(0, i, t) = CSng((double(B(2, i, t)) * 14 + double(B(1, i, t)) * 10) / 24);
    }
}

void ClassTransmissionResults(CaseCall& cc)
{
    if (cc.Dag_ != 2)
        return;
    CalcContext& ctx = cc.ctx;
    RunTables& T = ctx.tables;
    const std::int16_t t = cc.FtempI;
    ResultatClass& R = ctx.results.CalcResult;
    const auto& tt = cc.trans.TransTable;

    // Over a hundred quantities per class: the months and their hours are worked out once per day part
    // and name, not once per quantity.
    const NamedUnit& transmission = ResultUnit<"Transmission">();
    const NamedUnit& leakage = ResultUnit<"OfriVent">();
    const NamedUnit& vent = ResultUnit<"Vent">();
    for (std::int16_t dd = 1; dd <= 2; ++dd) {
        const float w = T.Kv_UseHours(dd, t);
        // A spread depends on its quantity only through the month operating column.
        const MonthSpread transmissionMonths = GainSpread(ctx, transmission, w, t, dd);
        const auto spreadOf = [&](const NamedUnit& unit) {
            return unit.monthColumn == transmission.monthColumn ? transmissionMonths : GainSpread(ctx, unit, w, t, dd);
        };
        const MonthSpread leakageMonths = spreadOf(leakage);
        const MonthSpread ventMonths = spreadOf(vent);
        for (std::int16_t j = 1; j <= 2; ++j) {
            float losses[25];
            for (std::int16_t part = 0; part <= 24; ++part)
                losses[part] = tt(j, dd, part);
            AddGainParts(ctx, transmissionMonths, transmission, losses, 25, dd, j, 0);
            for (std::int16_t part = 0; part <= 24; ++part)
                addEnergy(R.Transmission(j, part), dd, double(losses[part]) * w);
            AddGainPart(ctx, leakageMonths, leakage, cc.trans.LeakTable(j, dd), dd, j, 0);
            addEnergy(R.OfriVent(j), dd, double(w) * cc.trans.LeakTable(j, dd));
            AddGainPart(ctx, ventMonths, vent, cc.trans.VentLoss(j, dd), dd, j, 0);
            addEnergy(R.Vent(j), dd, double(w) * cc.trans.VentLoss(j, dd));
        }
    }
    if (ctx.keep.Kv_ExportCases != 0)
        WriteDistributionRow(ctx, t, cc.trans);
}

}  // namespace kr7::casebalance
