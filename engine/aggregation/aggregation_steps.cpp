/*
 * Connects the month and year balance to the run of the day types. The day-type steps take their
 * day type from ctx.USERDAY_I, and type 1 must come before type 2 because both add into one year
 * cell. The year balance follows once the day types have left their results in the context.
 */
#include "engine/aggregation/aggregation_steps.h"

#include "engine/aggregation/month_balance.h"
#include "engine/aggregation/month_fit.h"
#include "engine/aggregation/part_of_year.h"
#include "engine/aggregation/year_balance.h"
#include "engine/aggregation/year_balance_parts.h"
#include "engine/driver/calc_context.h"
#include "engine/driver/day_type_results.h"

#include "model/results/calc_results.h"

namespace kr7 {

// Lv_CoilPower has no day-type index, so its values must be copied here before the next day type
// fills it again.
void KeepClassPowers(CalcContext& ctx)
{
    const std::int16_t d = ctx.USERDAY_I;
    RunTables& t = ctx.tables;
    auto& heat = t.aggregation.Kr_ClassHeatPower;
    auto& cool = t.aggregation.Kr_ClassCoolPower;
    const CaseBalanceTables& cb = t.caseBalance;
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c) {
            const CaseCoilPower& coil = t.Lv_CoilPower(p, c);
            heat(d, 0, p, c) = coil.HeatHX;
            heat(d, 1, p, c) = coil.HeatBatt;
            heat(d, 2, p, c) = coil.SecHeat;
            heat(d, 3, p, c) = coil.BuildingHeat;
            cool(d, 0, p, c) = cb.Lv_CoolBattCase(d, p, c);
            cool(d, 1, p, c) = cb.Lv_WaterCoolCase(d, p, c);
        }
}

void AggregationDayTypeEnd(CalcContext& ctx)
{
    KeepClassPowers(ctx);
    // Before the week's combination takes this day type's year result, so both day types are counted
    // by their own days.
    ApplyPartOfYear(ctx, ctx.keep.partOfYear);
}

void AggregationMonthGrid(CalcContext& ctx)
{
    const std::int16_t d = ctx.USERDAY_I;
    MonthResultGrid& grid = ctx.results.MonthResults;
    // With the holiday calculated too, each day type counts by its days of the week.
    const bool twoDayTypes = ctx.tables.Pl_DetailMode != 0;
    // Without this a new run would add onto the last run's figures; clearing on day type 2 would
    // lose the weekday's share.
    if (d == 1)
        grid(1, 0).Zero();
    for (std::int16_t m = 1; m <= 12; ++m) {
        CalcMonthBalance(ctx, d, m);
        ResultatClass& month = grid(d, m);
        // Scaled in place before the sum, so month and year cell agree: 7 on a weekday and 14 on a
        // holiday become 5 and 4, and 9 is added to the year.
        if (d == 2)
            month.MultiplyEnergy(2.0f / 7.0f);
        else if (twoDayTypes)
            month.MultiplyEnergy(5.0f / 7.0f);
        grid(1, 0).AddOne(month);
    }
    HotWaterWasteByMonth(ctx);
}

void AggregationYearBalance(CalcContext& ctx)
{
    CalcEnergyBalance(ctx);
    YearBalanceParts(ctx);
    // Last, because the fit takes the year's figures as its target.
    FitMonthsToYear(ctx);
}

}  // namespace kr7
