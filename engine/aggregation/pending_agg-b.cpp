// Stand-ins for what another branch of this round builds, so that this branch links. Removed when the
// branches are joined.
#include "engine/aggregation/month_weighting.h"

#include "engine/driver/calc_context.h"

namespace kr7 {

void AddGainPart(CalcContext& ctx, const QString&, float, float, std::int16_t, std::int16_t, std::int16_t,
                 std::int16_t)
{
    ctx.tables.markIncomplete(QStringLiteral("AddGainPart"));
}

}  // namespace kr7
