#include "engine/case_balance/class_end.h"

#include "engine/aggregation/free_heat.h"
#include "engine/aggregation/month_weighting.h"
#include "model/climate/climate_class.h"
#include "model/climate/hour_sun.h"
#include "engine/driver/solar_cell_sun.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/hvac_run.h"
#include "model/heatproduction/floor_units.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"

#include <algorithm>
#include <cmath>

namespace kr7::casebalance {

namespace {

constexpr std::int16_t SolarCellUnit = 14;

// The units of the heat production that the closing and the diagram go through: at most 25.
int UnitCount(const Primärenergi& model) { return static_cast<int>(MinSingle(model.UnitNr, 25)); }

}  // namespace

void BookSolarCells(CaseCall& cc, const SolarCellClass& in)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const std::int16_t c = in.cls;
    const int n = cc.PrimEnergi.UnitNr;
    FysikalClass& solCell = *ctx.results.CalcResult.SolCellPart();
    // The class's share of each month's hours: the building's electricity of the class falls in the months
    // by them, as the month results book it.
    const std::array<float, 13> hourShares = ClassMonthShares(ctx, c);
    // The same shares as parts of the class's year: the months of the building's use are fitted to its
    // year, so a month holds this part of the class's use.
    std::array<double, 13> useShares{};
    {
        double sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += hourShares[std::size_t(m)];
        for (int m = 1; m <= 12; ++m)
            useShares[std::size_t(m)] = sum > 0 ? hourShares[std::size_t(m)] / sum : 0.0;
    }
    const float floorArea = ctx.project.building.Kr_Totalyta;
    const double latitude = ctx.climateObject ? ctx.climateObject->Latitude : 0.0;
    // The units' electricity of the class by day part and month (Wh/m² of floor), and the hours it falls on.
    double classEnergy[3] = {0, 0, 0};
    double sunHours[3] = {0, 0, 0};
    bool hourSun = false;
    std::array<std::array<double, 13>, 3> monthEnergy{};
    // What is left of the building's electricity of the class in each day part and month for the cells
    // held to its use: each unit covers only what the units before it left in that month, so that two
    // arrays together never cover a month beyond what the building uses then.
    std::array<std::array<double, 13>, 3> monthLeft{};
    bool monthLeftKnown = false;
    for (int i = 1; i <= n; ++i) {
        const auto unit = cc.PrimEnergi.Unit(i);
        if (!unit || unit->Heater_Nr != SolarCellUnit)
            continue;
        cb.Lv_SolarCellFound = 1;
        const bool limited = unit->NoLimitSolarCell == 0;
        // The climate's sun on the cells' tilt and direction.
        const std::pair<float, float> plane{unit->InclinationWork, unit->DirectionWork};
        auto found = cb.Lv_CellSun.find(plane);
        if (found == cb.Lv_CellSun.end()) {
            CaseBalanceTables::CellSurfaceSun s;
            s.hours = SolarSurfaceSunOf(*unit, ctx.climate.Kv_HourSun, t.Kv_MinTempClass(0), t.Kv_MaxTempClass(0));
            s.clearSkySun = ClearSkySunByMonth(latitude, plane.first, plane.second);
            found = cb.Lv_CellSun.emplace(plane, std::move(s)).first;
        }
        const CaseBalanceTables::CellSurfaceSun& sun = found->second;
        // What the cells make in each day part and month, Wh/m² of floor (month 0 the year).
        std::array<std::array<double, 13>, 3> made{};
        if (sun.hours) {
            // The class's own hours give its sun, in the months it fell in.
            const SolarClassCatch caught = SolarCatchOfClass(*unit, *sun.hours, c, cc.heatTables);
            for (int p = 1; p <= 2; ++p)
                for (int m = 0; m <= 12; ++m)
                    made[std::size_t(p)][std::size_t(m)] = caught[std::size_t(p)][std::size_t(m)] / floorArea;
            hourSun = true;
            for (int p = 1; p <= 2; ++p)
                sunHours[p] = sun.hours->hours(p, c);
        } else {
            // The unit's production of the class over the year, per m² of floor, split between the day
            // parts by the class's solar weights; the months take it by the class's hours in each and
            // by a clear sky's sun on the cells then, so that a cold class's March has more of it than
            // its December.
            const float G = (t.climateStep.Kv_FikHours(1, c) + t.climateStep.Kv_FikHours(2, c)) *
                            unit->SolarProdFast(c, cc.heatTables) / floorArea;
            float S = in.W1 + in.W2;
            if (S == 0)
                S = 1;
            double weight[13] = {0};
            double weights = 0;
            for (int m = 1; m <= 12; ++m) {
                weight[m] = double(hourShares[std::size_t(m)]) * sun.clearSkySun[std::size_t(m)];
                weights += weight[m];
            }
            for (int p = 1; p <= 2; ++p) {
                const double share = double(G) * (p == 1 ? in.W1 : in.W2) / S;
                made[std::size_t(p)][0] = share;
                for (int m = 1; m <= 12; ++m)
                    made[std::size_t(p)][std::size_t(m)] =
                        weights > 0 ? share * weight[m] / weights : share * hourShares[std::size_t(m)];
            }
        }
        // Held to the building's own use, the cells cover in each month at most what the building uses of
        // the class's electricity there, and over the year at most its whole use of the class; the rest
        // is not the building's.
        float energy[3] = {0, 0, 0};
        std::array<std::array<double, 13>, 3> used{};
        for (int p = 1; p <= 2; ++p) {
            const auto P = std::size_t(p);
            double sum = 0;
            if (!monthLeftKnown) {
                for (int q = 1; q <= 2; ++q) {
                    const double all =
                        SolarCellDemandOf(ctx.results.CalcResult, cc.PrimEnergi, in, 1, std::int16_t(q)).left();
                    for (int m = 1; m <= 12; ++m)
                        monthLeft[std::size_t(q)][std::size_t(m)] = all * useShares[std::size_t(m)];
                }
                monthLeftKnown = true;
            }
            if (limited) {
                const double demand =
                    SolarCellDemandOf(ctx.results.CalcResult, cc.PrimEnergi, in, std::int16_t(i), std::int16_t(p)).left();
                for (int m = 1; m <= 12; ++m) {
                    const double month = std::max(0.0, monthLeft[P][std::size_t(m)]);
                    used[P][std::size_t(m)] = std::min(made[P][std::size_t(m)], month);
                    sum += used[P][std::size_t(m)];
                }
                if (sum > demand) {
                    for (int m = 1; m <= 12; ++m)
                        used[P][std::size_t(m)] *= demand / sum;
                    sum = demand;
                }
            } else {
                for (int m = 1; m <= 12; ++m) {
                    used[P][std::size_t(m)] = made[P][std::size_t(m)];
                    sum += used[P][std::size_t(m)];
                }
            }
            for (int m = 1; m <= 12; ++m)
                monthLeft[P][std::size_t(m)] -= used[P][std::size_t(m)];
            energy[p] = float(sum);
        }
        const float E1 = energy[1];
        const float E2 = energy[2];
        const float E = E1 + E2;
        solCell.setEne(1, solCell.Ene(1) + E1);
        solCell.setEne(2, solCell.Ene(2) + E2);
        cb.Lv_SolarCellByClass(c) += E;
        unit->SolCellEnergy(0, c) = E;
        unit->SolCellEnergy(1, c) = E1;
        unit->SolCellEnergy(2, c) = E2;
        for (int p = 1; p <= 2; ++p) {
            classEnergy[p] += energy[p];
            for (int m = 1; m <= 12; ++m)
                monthEnergy[std::size_t(p)][std::size_t(m)] += used[std::size_t(p)][std::size_t(m)];
        }
    }
    // The class's steps for the regulation check, which credits the cells against the property
    // electricity used at the same time by its own counting: by day part and month what the cells gave
    // the building and what the building used, and each use's electricity of the class.
    if (SolarCellSteps* steps = ctx.results.CalcResult.solarCellSteps()) {
        for (int p = 1; p <= 2; ++p) {
            const SolarCellDemand demand =
                SolarCellDemandOf(ctx.results.CalcResult, cc.PrimEnergi, in, 1, std::int16_t(p));
            SolarCellStep& step = steps->at(ctx.USERDAY_I, p, c);
            const double total = demand.total();
            for (int m = 1; m <= 12; ++m) {
                step.cells[std::size_t(m)] = float(monthEnergy[std::size_t(p)][std::size_t(m)]);
                step.building[std::size_t(m)] = float(total * useShares[std::size_t(m)]);
            }
            for (int k = 0; k < SolarCellUseCount; ++k)
                step.uses[std::size_t(k)] = float(demand.uses[std::size_t(k)]);
        }
    }
    // The power of a day part: its electricity over the class's hours in it (W/m² of floor), the largest
    // over the classes, of the year and of each month the electricity falls in. The hours are those the
    // sun was summed over: where a climate's hours give the sun, the class's own hours of the hour file.
    for (std::int16_t p = 1; p <= 2; ++p) {
        const double hours = hourSun ? sunHours[p] : double(t.climateStep.Kv_FikHours(p, c));
        const float power = hours > 0 ? float(classEnergy[p] / hours) : 0.0f;
        if (power > 0)
            solCell.SetMax(power, p);
        for (int m = 1; m <= 12; ++m) {
            const double e = monthEnergy[std::size_t(p)][std::size_t(m)];
            if (e == 0)
                continue;
            FysikalClass& month = *ctx.results.MonthResults(ctx.USERDAY_I, m).SolCellPart();
            month.AddSimp(float(e), p);
            if (power > 0)
                month.SetMax(power, p);
        }
    }
}

void ClassEnd(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const std::int16_t c = cc.FtempI;
    const std::int16_t u = ctx.USERDAY_I;

    // Whole-day values of the hot-water items: the night part weighs 14 hours, the day part 10.
    for (int item = 20; item <= 22; ++item)
        cb.Lv_BalanceByTemp(0, item, c) = static_cast<float>(
            (double(cb.Lv_BalanceByTemp(2, item, c)) * 14 + double(cb.Lv_BalanceByTemp(1, item, c)) * 10) / 24);

    // The solar weights and the building's electricity are read only when a solar-cell unit needs them.
    bool solarCells = false;
    for (int i = 1; i <= cc.PrimEnergi.UnitNr && !solarCells; ++i) {
        const auto unit = cc.PrimEnergi.Unit(i);
        solarCells = unit && unit->Heater_Nr == SolarCellUnit;
    }
    if (solarCells) {
        SolarCellClass in = SolarCellClassOf(ctx, c);
        // The fans' electricity of the class, as the case booked it.
        for (std::int16_t d = 1; d <= 2; ++d)
            in.fans[std::size_t(d)] = t.Kv_UseHours(d, c) * cc.FanPower(d);
        BookSolarCells(cc, in);
    }

    for (int kind = 1; kind <= 3; ++kind)
        for (int d = 1; d <= 2; ++d) {
            cb.Lv_HeatDemandTable(u, d, kind, c) = cc.HeatDemandKW(d, kind);
            cb.Lv_HeatEnergyTable(u, d, kind, c) = cc.HeatDemandEnergy(d, kind);
        }

    // The heat production works per m² of floor; the demand of the case balance is kW for the building.
    const float area = ctx.project.building.Kr_Totalyta;
    for (int d = 1; d <= 2; ++d)
        for (int kind = 1; kind <= 3; ++kind)
            cc.HandOverPower(d, kind) = static_cast<float>(floor_units::wPerM2(cc.HeatDemandKW(d, kind), area));
    const double factor = t.Pl_DetailMode != 0
                              ? NumValue(ctx.results.Multi.Fact, ctx.prompt, ctx.texts, ctx.locale).toDouble()
                              : 1.0;
    float rest = 0;
    // The units' powers of this case: a unit the split does not reach (not in use, or after the demand
    // was met) delivers and buys nothing here, whatever an earlier pass or day type left.
    Array<float, 4>& production = cc.heatTables.UnitClassProduction(c);
    production.fill(0.0f);
    cc.PrimEnergi.AddEnergy(cc.HandOverPower, cc.HeatDemandEnergy, c, rest, cb.Lv_SolarFastSum, 0, 0, 0,
                            static_cast<float>(factor), cc.heatTables);
    Array<float, 4>& generated = cb.Kvi_HeatGenW(u);
    for (int unit = 1; unit <= 25; ++unit)
        for (int use = 1; use <= 3; ++use)
            for (int d = 1; d <= 2; ++d) {
                generated(unit, use, d, c) = production(unit, use, 1, d);
                generated(unit, use + 3, d, c) = production(unit, use, 2, d);
            }
    cc.Unmet = static_cast<float>(floor_units::buildingKW(rest, area));
    cc.PrimEnergi.Set_MaxElectricalPower();
    if (std::fabs(cc.Unmet) > 0.00001f)
        cc.NotCovered = 1;
}

Array<float, 2> ElectricityTariff(const CalcContext& ctx)
{
    // The project keeps the six prices in one row, the day part running fastest.
    Array<float, 2> tariff{{1, 2}, {1, 3}};
    for (int season = 1; season <= 3; ++season)
        for (int d = 1; d <= 2; ++d)
            tariff(d, season) = ctx.project.kr.ElPriceTable((d - 1) + 2 * (season - 1));
    return tariff;
}

void KeepUnitEnergies(CaseCall& cc)
{
    RunTables& t = cc.ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const int n = UnitCount(cc.PrimEnergi);
    for (int unit = 1; unit <= n; ++unit)
        for (int p = 0; p <= 2; ++p)
            for (int q = 0; q <= 3; ++q)
                for (int r = 0; r <= 3; ++r)
                    cb.Lv_UnitEnergyCopy(p, q, r, unit) = cc.PrimEnergi.Energy(p, q, r, unit);
    // The delivered powers of the day part by use, for every class of the day type: the second day type
    // starts each class from them.
    const int low = hvac::OutTempMinClass(cc.ctx, 0), high = hvac::OutTempMaxClass(cc.ctx, 0);
    for (int unit = 1; unit <= n; ++unit)
        for (int c = low; c <= high; ++c)
            for (int use = 1; use <= 3; ++use)
                t.Lv_UnitCaseStart(unit, c, 2 * (use - 1)) = cc.heatTables.UnitClassBalance(c)(1, use, 0, unit);
}

void AverageFlowsOfDayType(CaseBalanceTables& cb, int u)
{
    auto& sums = cb.Lv_FlowSums;
    auto& flows = cb.Lv_AverageFlows;
    auto& before = cb.Lv_FlowWeightsBefore;
    for (int k = 0; k <= 5; ++k) {
        // The weights of the day parts that this day type added: the sums keep the weights of both
        // day types together.
        double weight[3] = {0.0, 0.0, 0.0};
        for (int d = 1; d <= 2; ++d) {
            weight[d] = double(sums(k, d, 0)) - double(before(k, d));
            before(k, d) = sums(k, d, 0);
        }
        for (int d = 1; d <= 2; ++d)
            flows(k, d, u) = static_cast<float>(weight[d] > 1e-10 ? sums(k, d, u) / weight[d] : sums(k, d, u));
        const double whole = weight[1] + weight[2];
        flows(k, 0, u) = whole > 1e-10 ? static_cast<float>((double(sums(k, 1, u)) + sums(k, 2, u)) / whole) : 0.0f;
        for (int d = 0; d <= 2; ++d) {
            if (u == 1) {
                // A week of one day type: its days are all alike until a holiday is calculated.
                flows(k, d, 2) = flows(k, d, 1);
                flows(k, d, 0) = flows(k, d, 1);
            } else {
                flows(k, d, 0) = static_cast<float>(5.0 / 7.0 * flows(k, d, 1) + 2.0 / 7.0 * flows(k, d, 2));
            }
        }
    }
}

void CloseDayType(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    RunTables& t = ctx.tables;
    CaseBalanceTables& cb = t.caseBalance;
    const std::int16_t u = ctx.USERDAY_I;
    ResultatClass& result = ctx.results.CalcResult;

    if (ctx.climate.Kv_MonthDataOk == 1)
        MonthMeanTemps(ctx);
    for (int i : {0, 3, 6})
        cb.Lv_AverageSums(i) = static_cast<float>(cb.Lv_AverageSums(i) / (double(cb.Lv_AverageSums(i + 1)) + 1e-10));
    AverageFlowsOfDayType(cb, u);

    cc.PrimEnergi.SumEnergy();
    cc.PrimEnergi.OkCalc = cc.NotCovered != 1;
    if (cc.NotCovered == 1)
        ctx.prompt.message(ctx.texts.Strings(7478), Buttons::Ok);

    HeatProductionDiagram(cc);
    if (ctx.hooks.BBR_Calc)
        ctx.hooks.BBR_Calc();

    FysikalClass& solCell = *result.SolCellPart();
    solCell.setEne(0, solCell.Ene(1) + solCell.Ene(2));
    // The cells' largest power of each day part is the largest of their classes, as the run found it.
    for (int p = 1; p <= 2; ++p)
        solCell.setMaxeff(p, solCell.Eff(p));
    result.Sum1(ElectricityTariff(ctx));

    // The coil sums of the classes become hours of the year.
    const auto& scale = t.climateStep.Kv_FikYearFactor;
    for (int d = 1; d <= 2; ++d) {
        cb.Lv_HeatCoilPower(d, 101) = cb.Lv_HeatCoilPower(d, 101) * scale(d);
        cb.Lv_CoolCoilPower(d, 101) = cb.Lv_CoolCoilPower(d, 101) * scale(d);
    }
    // The hour corrections of the day parts: against the climate's own hours and against the fictitious
    // hours of the classes.
    result.Sum2(ctx.project.hvac.Kr_Systemval(u), t.climateStep.Kv_RealYearFactor, scale);

    for (int month = 1; month <= 12; ++month) {
        ResultatClass& monthResult = ctx.results.MonthResults(u, month);
        monthResult.SetSumEne_Transmission();
        monthResult.SetSumSolar();
    }
    result.SetSumEne_Transmission();
    result.SetSumSolar();

    if (FreeHeatLimitBites(ctx, ctx.project.kr.Kr_FreeSolarHeat) ||
        FreeHeatLimitBites(ctx, ctx.project.kr.Kr_FreePersonalHeat))
        ApplyFreeHeatLimits(ctx);
    SetGainParts(ctx);

    if (u == 1)
        KeepUnitEnergies(cc);

    BillTariffUnits(cc);
}

void BillTariffUnits(CaseCall& cc)
{
    const CalcContext& ctx = cc.ctx;
    const HeatClassTables& heat = cc.heatTables;
    // The heat production keeps its powers per m² of floor; a tariff bills the building's kW.
    const float area = ctx.project.building.Kr_Totalyta;
    const int n = UnitCount(cc.PrimEnergi);
    TariffPassData pass;
    pass.TwoDayTypes = ctx.tables.Pv_LastDayType == 2;
    for (int t = -100; t <= 100; ++t)
        for (int p = 1; p <= 2; ++p) {
            pass.Hours(p, t) = heat.ClimateClassPartTime(p, t);
            for (int m = 1; m <= 12; ++m)
                pass.MonthShare(m, t) = heat.ClassMonthShare(0, m, t);
        }
    for (int unit = 1; unit <= n; ++unit) {
        const auto p = cc.PrimEnergi.Unit(unit);
        if (!p || p->Price().TaxeSystem != 1)
            continue;
        for (int t = -100; t <= 100; ++t)
            for (int part = 1; part <= 2; ++part) {
                float sum = 0.0f;
                for (int use = 1; use <= 3; ++use)
                    sum += heat.UnitClassBalance(t)(part, use, 2, unit);
                pass.PartPower(part, t) = static_cast<float>(floor_units::buildingKW(sum, area));
            }
        p->Price().Taxa().Calc(pass, ctx.USERDAY_I);
    }
}

}  // namespace kr7::casebalance
