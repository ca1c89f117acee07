// The set-up of a call of the case heat balance (design flow, result sets, fan schedule, stores, heat
// production, hot-water powers), the start of each class and the completion of its flows.
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/case_setup.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/case_start.h"
#include "engine/driver/run_tables.h"
#include "engine/driver/solar_factor.h"
#include "engine/shading/horizon_run.h"
#include "engine/hvac/air_flow_control.h"
#include "engine/hvac/hvac_run.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kr7::casebalance {

void SetupDesignFlow(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    CaseBalanceTables& cb = ctx.tables.caseBalance;
    const int U = ctx.USERDAY_I;
    const ProjectHvac& h = ctx.project.hvac;

    cb.Lv_KlimatMark(1) = 100;
    cb.Lv_KlimatMark(2) = 100;
    for (int i : {0, 1, 3, 4, 6, 7})
        cb.Lv_AverageSums(i) = 0;
    cc.FanRise(1) = 0;
    cc.FanRise(2) = 0;

    const std::int16_t S = h.Kr_Systemval(U);
    float Dim = hvac::SupplyAirFlowDim(ctx);
    if (S == 2 && ctx.keep.Pl_FlowScale == 1) {
        Dim = Dim * ctx.keep.Pv_FlowScale;
        if (Dim > 1e12f)
            Dim = 1e12f;
        if (Dim < 1e-12f)
            Dim = 1e-12f;
        hvac::setSupplyAirFlowDim(ctx, Dim);
    } else if (S == 3) {
        // The design mode stores the design case of the water-cooled system; its value is not used here.
        const int k = CInt(2 * double(hvac::OutTempMax(ctx, 1)));
        (void)hvac::CalcAirFlow(ctx, 0, hvac::SupplyAirTemp(ctx, 1, k), hvac::OutTempPeak(ctx, 1), k, 1);
        Dim = hvac::SupplyAirFlowDim(ctx);
    }
    if (Dim < h.Kr_HygienFlow(U, 1))
        Dim = h.Kr_HygienFlow(U, 1);
    if (Dim <= 0 && S >= 0 && S <= 5)
        Dim = 0.001f;
    hvac::setSupplyAirFlowDim(ctx, Dim);

    cc.NotCovered = 0;
    ctx.results.CalcResult.SetNew();
    for (int m = 0; m <= 12; ++m)
        ctx.results.MonthResults(U, m).SetNew();
    // The clearing of a new result leaves the inward ventilation alone, and the cases add to it: without
    // this every run, and every project opened after another, would carry the inward ventilation of the
    // runs before it.
    const auto clearInwardVentilation = [](const ResultatClass& r) {
        FysikalClass& inward = *r.Vent(2);
        for (int i = 0; i <= 2; ++i) {
            inward.setEne(i, 0.0);
            inward.setEff(i, 0.0);
            inward.setKostEne(i, 0.0);
        }
    };
    clearInwardVentilation(ctx.results.CalcResult);
    for (int m = 0; m <= 12; ++m)
        clearInwardVentilation(ctx.results.MonthResults(U, m));
    cc.nivo = 12;
}

void SetupFanSchedule(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    HvacTables& hv = ctx.tables.hvac;
    CaseBalanceTables& cb = ctx.tables.caseBalance;
    const int U = ctx.USERDAY_I;
    const ProjectHvac& h = ctx.project.hvac;
    const std::int16_t S = h.Kr_Systemval(U);
    const float Dim = hvac::SupplyAirFlowDim(ctx);

    hv.Lv_FanDayShare(1) = 1;
    hv.Lv_FanDayShare(2) = 1;
    // The run's copy of the fan schedule takes the levels: the project's schedule stays as the user made it.
    Shema* schedule = nullptr;
    switch (hvac::FanSchedule(ctx, schedule)) {
    case hvac::FanScheduleState::None:
        break;
    case hvac::FanScheduleState::Missing:
        if (cb.Lv_FanMsgCount < 2)
            ctx.prompt.message(ctx.texts.Strings(8020));
        if (cb.Lv_FanMsgCount == INT16_MAX)
            throw OverflowError();
        ++cb.Lv_FanMsgCount;
        break;
    case hvac::FanScheduleState::Present:
        if (S == 3) {
            const float hi = MaxSingle(h.Kr_HygienFlow(U, 1), h.Kr_HygienFlow(U, 2));
            const float lo = MinSingle(h.Kr_HygienFlow(U, 1), h.Kr_HygienFlow(U, 2));
            schedule->VagHel = hi;
            schedule->VagHygNatt = lo;
            schedule->VagHygDag = lo;
            schedule->MaxEVärdeAuto = 0;
            schedule->CalcAverFan();
        } else {
            // Both hygiene levels of the schedule take the night hygiene flow.
            schedule->VagHel = Dim;
            schedule->VagHygNatt = h.Kr_HygienFlow(U, 2);
            schedule->VagHygDag = h.Kr_HygienFlow(U, 2);
            schedule->MaxEVärdeAuto = 0;
            schedule->CalcAverFan();
            hv.Lv_FanDayShare(1) = schedule->Avg(1) / Dim;
            hv.Lv_FanDayShare(2) = schedule->Avg(2) / Dim;
        }
        break;
    }

    cc.SfpZeroFlow = h.Kr_SFP_ZeroFlow(U) * Dim / 100;
    ctx.tables.dayCourse.Pv_ClassValueText(3) = ctx.texts.Strings(1309);
    ctx.tables.dayCourse.Pv_ClassValueText(4) = ctx.texts.Strings(1310);
    cc.NoVentilation = Dim == 0 && h.Kr_HygienFlow(U, 1) == 0 && h.Kr_HygienFlow(U, 2) == 0;
}

void FillHeatClassTables(CalcContext& ctx, HeatClassTables& heat)
{
    // The cases are per m² of floor; the units' power limits are the building's kW.
    heat.FloorArea = ctx.project.building.Kr_Totalyta;
    const RunTables& t = ctx.tables;
    const ClimateStepTables& k = t.climateStep;
    for (int p = 0; p <= 2; ++p) {
        for (int c = -100; c <= 100; ++c) {
            heat.ClassPartTime(p, c) = t.Kv_UseHours(p, c);
            heat.ClimateClassPartTime(p, c) = k.Kv_FikHours(p, c);
            heat.ClassPartTemperature(p, c) = p == 0 ? 0.0f : k.Kv_MeanOutTemp(p, c);
        }
    }
    // The month shares are copied whole where both tables have the shape of the copied range.
    const std::array<Bounds, 3> shares{Bounds{0, 2}, Bounds{0, 12}, Bounds{-100, 101}};
    const auto shaped = [&shares](const Array<float, 3>& a) {
        return a.bounds(1) == shares[0] && a.bounds(2) == shares[1] && a.bounds(3) == shares[2];
    };
    if (shaped(heat.ClassMonthShare) && shaped(k.Kv_MonthShare))
        std::copy(k.Kv_MonthShare.begin(), k.Kv_MonthShare.end(), heat.ClassMonthShare.begin());
    else
        for (int p = 0; p <= 2; ++p)
            for (int m = 0; m <= 12; ++m)
                for (int c = -100; c <= 101; ++c)
                    heat.ClassMonthShare(p, m, c) = k.Kv_MonthShare(p, m, c);
    for (int row = 0; row <= 10; ++row)
        for (int m = 0; m <= 12; ++m)
            heat.MonthOperatingShare(row, m) = t.MonthDistrub_Factors(row, m);
    heat.MonthCutOffSwitch = ctx.project.kr.MonthDistrub_Control(1) == 1 ? 1 : 0;

    // The sun of this run: the collectors see the radiation of the run's own climate through the same
    // lookup as the windows, and their horizons blend winter and summer at the run's reference
    // temperatures.
    heat.GetVstreck = VstreckFunction(ctx);
    const ClimateStepTables* step = &ctx.tables.climateStep;
    heat.InterpolateTwoPoints = [step](float T, float lowValue, float highValue) {
        return shading::InterpolateTwoPoints(T, lowValue, highValue, step->Kv_Temp20(1), step->Kv_Temp80(1));
    };
    const shading::HorizonRunTables& horizons = ctx.tables.horizons;
    const auto view = [&horizons](const ShadingFactor& horizon) {
        HorizonView v;
        if (!horizons.current)
            return v;  // no horizon has been prepared for this run
        v.Actual = horizon.Actual;
        v.ShadingFactors = [factors = &horizon.ShadingFactors](int type, int direction, int period) {
            return (*factors)(type, direction, period);
        };
        return v;
    };
    heat.BuildingHorizon = view(horizons.building);
    heat.CollectorHorizon = view(horizons.collector);
}

HotWaterPowers HotWaterDayNightKW(float ford, float yearEnergy, float area)
{
    // The year's energy spread evenly over the hours, the day share in the 10 day hours and the rest in
    // the 14 night hours; Single arithmetic from left to right.
    HotWaterPowers p;
    p.day = ford / 100.0f * 24.0f / 10.0f * yearEnergy * area / 8760.0f;
    p.night = (100.0f - ford) / 100.0f * 24.0f / 14.0f * yearEnergy * area / 8760.0f;
    return p;
}

void SetupStores(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    CaseBalanceTables& cb = ctx.tables.caseBalance;
    const int U = ctx.USERDAY_I;
    ResultatClass& result = ctx.results.CalcResult;

    for (int c = -100; c <= 101; ++c) {
        for (int d = 1; d <= 2; ++d) {
            cb.Lv_CaseCoolPower(d, c)[2] = 0;
            cb.Lv_CaseCoolPower(d, c)[3] = 0;
            cb.Lv_HeatCoilPower(d, c) = 0;
            cb.Lv_CoolCoilPower(d, c) = 0;
        }
        cc.EfficiencyReduced(c) = 0;
    }
    // The class runs fastest in the balance table: rows 1..25 of a part lie as one block when the table
    // holds just the classes cleared.
    auto& balance = cb.Lv_BalanceByTemp;
    for (int p = 0; p <= 2; ++p) {
        if (balance.bounds(3) == Bounds{-100, 101}) {
            std::fill(&balance(p, 1, -100), &balance(p, 25, 101) + 1, 0.0f);
            continue;
        }
        for (int i = 1; i <= 25; ++i)
            for (int c = -100; c <= 101; ++c)
                balance(p, i, c) = 0;
    }
    for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b)
            for (int hour = 1; hour <= 24; ++hour)
                cc.trans.TransTable(a, b, hour) = 0;
    for (int m = 1; m <= 12; ++m)
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 3; ++j)
                cb.Lv_MonthMeans(i, j, m) = 0;

    result.SolCellPart()->setEne(1, 0);
    result.SolCellPart()->setEne(2, 0);

    Primärenergi& model = cc.PrimEnergi;
    // What the solar cells do step by step starts anew with every pass, as their energy does; the steps
    // are made here, before the class loop writes them.
    constexpr std::int16_t solarCellUnit = 14;
    bool solarCells = false;
    for (int unit = 1; unit <= model.UnitNr && !solarCells; ++unit) {
        const auto u = model.Unit(unit);
        solarCells = u && u->Heater_Nr == solarCellUnit;
    }
    if (solarCells)
        result.makeSolarCellSteps().clear();
    else if (SolarCellSteps* steps = result.solarCellSteps())
        steps->clear();
    if (U == 1) {
        model.ClearEnergy();
        // A plain unit buys its heat as delivered heat / (efficiency x energy content): with either at 0
        // it would buy without limit. Say which unit, and let the run report itself incomplete.
        for (int unit = 1; unit <= MinSingle(model.UnitNr, Primärenergi::MaxUnits); ++unit) {
            const auto u = model.Unit(unit);
            if (u && (u->Heater_TypeNr == 0 || u->Heater_TypeNr == 1) && std::fabs(u->Efficiency * u->Energy) < 1e-7f)
                ctx.tables.markIncomplete(ctx.texts.Strings(8021).replace(
                    QStringLiteral("%1"), u->UseDispName != 0 && !u->DispName.isEmpty() ? u->DispName : u->Name));
        }
    } else {
        // The holiday starts from the energies the weekday left (steps 0..3; step 4 is not kept).
        const int n = static_cast<int>(MinSingle(model.UnitNr, 25));
        for (int unit = 1; unit <= n; ++unit)
            for (int i = 0; i <= 2; ++i)
                for (int j = 0; j <= 3; ++j)
                    for (int k = 0; k <= 3; ++k)
                        model.setEnergy(i, j, k, unit, cb.Lv_UnitEnergyCopy(i, j, k, unit));
    }
    cb.Lv_SolarFastSum = 0;
    cc.HeaterType = 0;
    result.HeatBatt()->setEne(1, 0);
    result.HeatBatt()->setEne(2, 0);

    const HotWaterPowers hw = HotWaterDayNightKW(ctx.project.QVV.ford, ctx.project.QVV.Ene(0),
                                                 ctx.project.building.Kr_Totalyta);
    cc.HotWaterDayKW = hw.day;
    cc.HotWaterNightKW = hw.night;

    result.BuildingHeat()->setEne(1, 0);
    result.BuildingHeat()->setEne(2, 0);
    result.SecHeat()->setEne(1, 0);
    result.SecHeat()->setEne(2, 0);
    result.CoolMachWaterEl()->ZeroEnergy();
    result.CoolMachEl()->ZeroEnergy();

    const int first = ctx.tables.Kv_MinTempClass(0);
    if (first < -100 || first > 100)
        throw SubscriptError();
    FillHeatClassTables(ctx, cc.heatTables);
}

void ClassStart(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    CaseStartValues& v = cc.start;
    v.hotWaterDay = cc.HotWaterDayKW;
    v.hotWaterNight = cc.HotWaterNightKW;
    PrepareCase(ctx, &cc.PrimEnergi, cc.FtempI, v);
    cc.HeatDemandKW(1, 1) = v.work(1, 1);
    cc.HeatDemandKW(2, 1) = v.work(2, 1);
    cc.SurroundTemp(1) = v.outdoorTemps(1);
    cc.SurroundTemp(2) = v.outdoorTemps(2);
    cc.LeakageLoss(1) = v.leakage(1);
    cc.LeakageLoss(2) = v.leakage(2);
    cc.HotWaterDayKW = v.hotWaterDay;
    cc.HotWaterNightKW = v.hotWaterNight;
    cc.Tout = v.outdoorTemp;
    cc.StepPower = v.lift;
}

void FlowCompletion(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    const int U = ctx.USERDAY_I;
    const int c = cc.FtempI;
    for (int d = 1; d <= 2; ++d)
        if (t.Lv_AirFlowCase(U, d, c) <= 0.01f)
            t.caseBalance.Lv_ReheatTemp(U, d, c) = hvac::RoomSetTemp(ctx, c, d);
    // The class export counts its columns from 1.
    t.dayCourse.Pv_ClassValueText(30) = ctx.texts.Strings(1318);
    t.Pv_ClassValue(c, 30) = RoundDown3(t.Lv_SupplyAirTemp(U, 1, c));
    t.dayCourse.Pv_ClassValueText(31) = ctx.texts.Strings(1319);
    t.Pv_ClassValue(c, 31) = RoundDown3(t.Lv_AirFlowCase(U, 1, c));
    t.dayCourse.Pv_ClassValueText(32) = ctx.texts.Strings(1320);
    t.Pv_ClassValue(c, 32) = RoundDown3(t.Lv_AirFlowCase(U, 2, c));
}

}  // namespace kr7::casebalance
