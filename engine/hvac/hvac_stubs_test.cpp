// Stand-ins for the envelope, indoor-temperature and solar steps that the air-handling steps call, for
// this folder's tests. They are weak: where the real steps are linked in, those are used.
#include "engine/hvac/hvac_external.h"

#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"

#include <cmath>

namespace kr7 {

// The leakage formula: the air-change rate grows with the square root of the temperature difference.
__attribute__((weak)) float GetLeakageLoss(CalcContext& ctx, std::int16_t, double IndoorTemp, double OutdoorTemp)
{
    const auto& b = ctx.project.building;
    const double n = (b.Kr_Leakfakt * std::sqrt(std::fabs(IndoorTemp - OutdoorTemp)) / 100 + 1) * b.Kr_Leaking;
    return float(std::fabs(n * b.Kr_VOLYM / 3600 * 1215.6));
}

// Forced night cooling is off unless the project switches it on.
__attribute__((weak)) bool ActiveNightCoolingOn(CalcContext& ctx, float, std::int16_t)
{
    return ctx.project.hvac.Bl_ForcedNightCool(ctx.USERDAY_I) != 0;
}

__attribute__((weak)) void SetTotalUA(CalcContext&) {}
__attribute__((weak)) void SetClassLossFactors(CalcContext&, std::int16_t, std::int16_t) {}
__attribute__((weak)) float GetVstreck(CalcContext&, int, int, float) { return 0; }

}  // namespace kr7
