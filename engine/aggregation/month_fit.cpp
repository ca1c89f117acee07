#include "engine/aggregation/month_fit.h"

#include "engine/aggregation/balance_common.h"
#include "engine/driver/calc_context.h"
#include "engine/driver/day_type_results.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <cmath>

namespace kr7 {

void FitMonthsToYear(CalcContext& ctx)
{
    using Q = ResultatClass::Quantity;
    const ResultatClass& year = ctx.results.CalcResult;
    MonthResultGrid& grid = ctx.results.MonthResults;
    const bool holiday = ctx.tables.Pl_DetailMode != 0;
    const auto fit = [&](Q q) {
        for (int part = 0; part <= 2; ++part) {
            // The months as they are shown: the weekday's, with the holiday's added.
            double sum = 0;
            for (int m = 1; m <= 12; ++m) {
                sum += grid(1, m).quantity(q)->Ene(part);
                if (holiday)
                    sum += grid(2, m).quantity(q)->Ene(part);
            }
            const double Y = year.quantity(q)->Ene(part);
            if (!(std::fabs(sum - Y) > 0.001))
                continue;
            const bool proportional = std::fabs(sum) > 0.00001;
            double fitted = 0;
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= (holiday ? 2 : 1); ++d) {
                    FysikalClass& month = *grid(d, m).quantity(q);
                    if (proportional)
                        month.setEne(part, month.Ene(part) * (Y / sum));
                    else if (d == 1)
                        month.setEne(part, month.Ene(part) + Y / 12);
                    fitted += month.Ene(part);
                }
            }
            grid(1, 0).quantity(q)->setEne(part, fitted);
        }
    };
    for (int i = 0; i < ResultatClass::SingleCount; ++i) {
        const Q q = static_cast<Q>(i);
        // The primary energy is a figure of the year; the hot water's heat that does not reach the
        // building is the year's only at the run's end, and a month's follows from its hot water below.
        if (q == Q::PrimEnergy_Radiator || q == Q::PrimEnergy_Ventilation || q == Q::PrimEnergy_Hotwater ||
            q == Q::PrimEnergy_Total || q == Q::PrimEnergy_SolarCollector || q == Q::BBR ||
            q == Q::HeatWaterWaist || q == Q::ElTotal)
            continue;
        fit(q);
    }
    // A month's electricity total is its fitted parts less its fitted solar cells, as the year's is the
    // year's parts less the year's cells: fitted on its own it would take the year's total by its own
    // month shape, and the month's parts would no longer add up to it. Fitted to the year after that, it
    // is left as it is once its months add up to the year's total. Months without any electricity of
    // their parts keep the total they have.
    const bool cells = HasSolarCells(ctx.project.heatProduction);
    static constexpr Q elParts[] = {Q::LightPart, Q::CoolMachEl, Q::CoolMachWaterEl, Q::FanPart, Q::ExtraEl, Q::AuxPart};
    for (int part = 0; part <= 2; ++part) {
        bool held = false;
        for (int m = 1; m <= 12 && !held; ++m)
            for (int d = 1; d <= (holiday ? 2 : 1); ++d)
                for (Q q : elParts)
                    held = held || grid(d, m).quantity(q)->Ene(part) != 0;
        if (!held)
            continue;
        double total = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= (holiday ? 2 : 1); ++d) {
                const ResultatClass& month = grid(d, m);
                double el = cells ? -double(month.SolCellPart()->Ene(part)) : 0.0;
                for (Q q : elParts)
                    el += month.quantity(q)->Ene(part);
                month.ElTotal()->setEne(part, el);
                total += month.ElTotal()->Ene(part);
            }
        grid(1, 0).ElTotal()->setEne(part, total);
    }
    fit(Q::ElTotal);
    for (std::int16_t d = 1; d <= (holiday ? 2 : 1); ++d)
        HotWaterWasteByMonth(ctx, d);
}

}  // namespace kr7
