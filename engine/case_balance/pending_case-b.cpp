// Stand-ins for the routines of other parts of the engine that the case stages call, so this branch links
// until those parts arrive.
#include "engine/aggregation/hot_water_heat.h"
#include "engine/aggregation/month_weighting.h"
#include "engine/case_balance/case_parts.h"
#include "engine/driver/calc_context.h"

namespace kr7 {

void AddGainPart(CalcContext&, const QString&, float, float, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
}

void SetMonthMax(CalcContext&, const QString&, float, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
}

void CalcMonthCost(CalcContext&, const QString&, float, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
}

float GetHotWaterHeat(CalcContext& ctx, std::int16_t, std::int16_t, float)
{
    ctx.tables.markIncomplete(QStringLiteral("GetHotWaterHeat"));
    return 0;
}

namespace casebalance {

void EnvelopeTransmission(const CalcContext&, CaseTransmission&, std::int16_t, std::int16_t, float, float, float)
{
}

void WriteDistributionRow(CalcContext& ctx, std::int16_t, const CaseTransmission&)
{
    ctx.tables.markIncomplete(QStringLiteral("WriteDistributionRow"));
}

}  // namespace casebalance
}  // namespace kr7
