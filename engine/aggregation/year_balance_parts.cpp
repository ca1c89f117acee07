/*
 * Runs the closing steps in a fixed order, all on the results and tables of the one context.
 */
#include "engine/aggregation/year_balance_parts.h"

#include "engine/aggregation/balance_closing.h"
#include "engine/aggregation/class_balance_fit.h"
#include "engine/aggregation/transmission_by_part.h"
#include "engine/driver/calc_context.h"
#include "engine/driver/envelope_results.h"
#include "model/results/calc_results.h"

namespace kr7 {

void YearBalanceParts(CalcContext& ctx)
{
    CalcTransmissionParts(ctx);
    CalcBalanceParts(ctx);
    FitClassBalanceParts(ctx);
    BalanceTransmissionGroups(ctx.results.CalcResult);
    // Comes last because it scales to the group totals it finds; changing a total afterwards would
    // part them again.
    CalcTransmissionByPart(ctx, ctx.results.CalcResult);
    for (int m = 0; m <= 12; ++m)
        CalcTransmissionByPart(ctx, ctx.results.MonthResults(1, m));
}

}  // namespace kr7
