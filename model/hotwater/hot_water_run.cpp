#include "model/hotwater/hot_water_run.h"

#include "core/numbers/number_format.h"

#include <algorithm>

namespace kr7 {

float OutdoorTempAtCumulativeShare(const HotWaterEnvironment& env, float percent)
{
    const auto& cum = env.ClimateCumulativeShare;
    const int lo = std::max<int>(env.ClimateLowestClass, -100);
    const int hi = std::min<int>(env.ClimateHighestClass, 100);
    // The classes beyond the climate's hold the 100 % of their preset, not hours: the search stays
    // within the climate's own classes.
    for (int k = lo; k <= hi; ++k) {
        const float C = cum(0, k);
        if (C > percent) {
            const float P = k > -100 ? cum(0, k - 1) : 0.0f;
            const float t = float(k / 2.0 - ((C - percent) / (C - P)) / 2.0);
            return float(TruncForDisplay(t));
        }
    }
    return -999.0f;
}

void SetHotWaterSurroundings(HotWaterEnvironment& env, const Array<float, 3>* indoor)
{
    // The engine starts a zone at 20 °C; a table never calculated holds 0.
    auto zone = [indoor](int d, int part, int c) {
        const float t = indoor ? (*indoor)(d, part, c) : 0.0f;
        return t != 0 ? t : 20.0f;
    };
    for (int c = -100; c <= 100; ++c) {
        for (int d = 1; d <= 2; ++d) {
            env.IndoorTempByClass(d, 3, c) = zone(d, 1, c);
            env.IndoorTempByClass(d, 4, c) = zone(d, 2, c);
        }
        for (int part = 0; part <= 2; ++part)
            env.UnheatedTempByClass(c, part) = c / 2.0f;
    }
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
