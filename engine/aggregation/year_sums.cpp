/*
 * Fills the year slot (month 0) and the month totals of the result grid for the day type in
 * USERDAY_I. Hot water is derived from the use profile and spread over the months first, because
 * the heat totals read it from there. A set of year energies then comes from CalcResult, while
 * electricity, heat and cooling are totalled month by month and accumulated into the year slot.
 */
#include "engine/aggregation/year_sums.h"

#include "engine/aggregation/balance_common.h"
#include "engine/driver/calc_context.h"

#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/hotwater/hot_water_sizing.h"

#include <initializer_list>

namespace kr7 {

void SplitHotWaterByMonth(CalcContext& ctx)
{
    const ProjectModel& project = ctx.project;
    const int d = ctx.USERDAY_I;
    const QVV_Class& QVV = project.QVV;
    FysikalClass& Y = *ctx.results.MonthResults(d, 0).HotWater();
    // The design power in force: typed, or on Auto the sizing chain's for this floor area.
    const float area = project.building.Kr_Totalyta;
    const float P1 = HotWaterDesignPower(QVV, area, 1), P2 = HotWaterDesignPower(QVV, area, 2);
    Y.setEff(1, P1);
    Y.setEff(2, P2);
    // The larger of the two powers, not their sum: 3 and 2 give 3.
    Y.setEff(0, MaxSingle(P1, P2));
    const float E = QVV.Ene(0);
    const float q = QVV.ford;
    // The factor 10 is 1000 / 100, kWh to Wh and percent to share: E = 20 and q = 40 give 8000
    // here and 12000 for part 2.
    Y.setEne(1, E * q * 10);
    Y.setEne(2, (100 - q) * E * 10);
    Y.setEne(0, E * 1000);

    const auto& days = project.kr.DaysOnMonth;
    const auto& share = ctx.tables.MonthDistrub_Factors;
    float S = 0;
    for (int i = 1; i <= 12; ++i)
        S += share(5, i) * days(0, i);
    // The factors are not part of S, so the months add up to the year figure only if the factors
    // average 1 under the same weights.
    const bool monthFactors = project.kr.DistSTAR_Aktiv != 0;
    for (int j = 1; j <= 12; ++j) {
        const float F = monthFactors ? project.kr.HotWaterMonthFactors(j) : 1.0f;
        FysikalClass& M = *ctx.results.MonthResults(d, j).HotWater();
        for (int k = 1; k <= 2; ++k)
            M.setEne(k, S != 0 ? Y.Ene(k) * F * days(0, j) * share(5, j) / S : Y.Ene(k) * F * days(0, j) / 365);
        M.setEne(0, M.Ene(1) + M.Ene(2));
    }
}

void SumYearResults(CalcContext& ctx)
{
    SplitHotWaterByMonth(ctx);
    const int d = ctx.USERDAY_I;
    const ResultatClass& R = ctx.results.CalcResult;
    ResultatClass& Y = ctx.results.MonthResults(d, 0);
    using Q = ResultatClass::Quantity;
    // HotWater is left out because the split has already set it from the use profile.
    static constexpr Q copied[] = {
        Q::HeatBatt, Q::HeatRad, Q::ElTotal, Q::CoolBatt, Q::CoolMachWater, Q::CoolMachEl, Q::CoolMachWaterEl,
        Q::ExtraEl, Q::LightPart, Q::FanPart, Q::PersonPart, Q::AuxPart, Q::SolarPart, Q::SecHeat, Q::HeatWaterWaist,
    };
    const bool cells = HasSolarCells(ctx.project.heatProduction);
    for (int k = 0; k <= 2; ++k) {
        for (Q q : copied)
            Y.quantity(q)->setEne(k, R.quantity(q)->Ene(k));
        FysikalClass& yearEl = *Y.ElTotal();
        FysikalClass& yearHeat = *Y.TotalHeat();
        FysikalClass& yearCool = *Y.CoolTotal();
        // The month loop accumulates in place, so a value left by the copy or an earlier call must
        // not enter the sums.
        yearEl.setEne(k, 0);
        yearHeat.setEne(k, 0);
        yearCool.setEne(k, 0);
        for (int m = 1; m <= 12; ++m) {
            const ResultatClass& G = ctx.results.MonthResults(d, m);
            // Index 0 is summed from the parts' own index 0, not from 1 and 2, so the parts must
            // already hold it.
            float el = 0;
            for (Q q : {Q::LightPart, Q::CoolMachEl, Q::CoolMachWaterEl, Q::FanPart, Q::ExtraEl, Q::AuxPart})
                el += G.quantity(q)->Ene(k);
            // Less the month's solar-cell electricity, as the year's total is less the year's.
            if (cells)
                el -= G.SolCellPart()->Ene(k);
            G.ElTotal()->setEne(k, el);
            yearEl.setEne(k, yearEl.Ene(k) + G.ElTotal()->Ene(k));
            const float heat = G.HeatBatt()->Ene(k) + G.HeatRad()->Ene(k) + G.HotWater()->Ene(k);
            G.TotalHeat()->setEne(k, heat);
            yearHeat.setEne(k, yearHeat.Ene(k) + G.TotalHeat()->Ene(k));
            const float cool = G.CoolBatt()->Ene(k) + G.CoolMachWater()->Ene(k);
            G.CoolTotal()->setEne(k, cool);
            yearCool.setEne(k, yearCool.Ene(k) + G.CoolTotal()->Ene(k));
        }
    }
}

}  // namespace kr7
