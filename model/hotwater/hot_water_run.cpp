#include "model/hotwater/hot_water_run.h"

#include "core/numbers/number_format.h"

namespace kr7 {

float OutdoorTempAtCumulativeShare(const HotWaterEnvironment& env, float percent)
{
    const auto& cum = env.ClimateCumulativeShare;
    for (int n = -99; n <= 100; ++n) {
        const float a = cum(0, n - 1), b = cum(0, n);
        if (b >= percent && a < percent) {
            const double t = ((n - 1) + (percent - a) / (b - a)) / 2.0;
            return float(TruncForDisplay(t));
        }
    }
    return cum(0, -100) >= percent ? -50.0f : 50.0f;
}

void PrepareHotWaterForRun(HotWater_Class& hotWater, HotWaterEnvironment& env, Prompt& prompt, const Texts& texts)
{
    if (hotWater.SommerTemp == -999)
        hotWater.SommerTemp = OutdoorTempAtCumulativeShare(env, 80);
    if (hotWater.WinterTemp == -999)
        hotWater.WinterTemp = OutdoorTempAtCumulativeShare(env, 20);
    hotWater.PreSet(env, prompt, texts);
}

}  // namespace kr7
