/*
 * Forwards three single-value lookups to the run tables held by the context, two in the
 * aggregation tables and one in the free-heat table. Values and indices pass through unchanged,
 * without a range check here.
 */
#include "engine/aggregation/aggregation_reads.h"

#include "engine/driver/calc_context.h"

namespace kr7 {

float ClassElUse(const CalcContext& ctx, std::int16_t dayType, std::int16_t dayPart, std::int16_t cls)
{
    return ctx.tables.aggregation.Kr_ClassElUse(dayType, dayPart, cls);
}

float ClassElUsePart(const CalcContext& ctx, std::int16_t dayType, std::int16_t dayPart, int use, std::int16_t cls)
{
    return ctx.tables.aggregation.Kr_ClassElUseParts(dayType, dayPart, use, cls);
}

float FreeHeatYear(const CalcContext& ctx, std::int16_t dayType, std::int16_t entry, std::int16_t dayPart)
{
    return ctx.tables.freeHeat.Kr_FreeHeatYear(dayType, entry, dayPart);
}

}  // namespace kr7
