// Stand-ins for the functions of the energy-balance aggregation that the class end and the closing call,
// until that part of the engine is in place. They do nothing but mark the run incomplete.
#include "engine/aggregation/free_heat.h"
#include "engine/case_balance/aggregation_reads.h"
#include "engine/driver/calc_context.h"

namespace kr7 {

float ClassElUse(const CalcContext& ctx, std::int16_t, std::int16_t, std::int16_t)
{
    ctx.tables.markIncomplete(QStringLiteral("ClassElUse"));
    return 0;
}

float FreeHeatYear(const CalcContext& ctx, std::int16_t, std::int16_t, std::int16_t)
{
    ctx.tables.markIncomplete(QStringLiteral("FreeHeatYear"));
    return 0;
}

void ApplyFreeHeatLimits(CalcContext& ctx) { ctx.tables.markIncomplete(QStringLiteral("ApplyFreeHeatLimits")); }

float GetClassSolarGain(CalcContext& ctx, std::int16_t, std::int16_t)
{
    ctx.tables.markIncomplete(QStringLiteral("GetClassSolarGain"));
    return 0;
}

}  // namespace kr7
