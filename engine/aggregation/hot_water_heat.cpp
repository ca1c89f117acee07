#include "engine/aggregation/hot_water_heat.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/hot_water_power.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include "core/base/errors.h"

namespace kr7 {

namespace {

// The hot-water heat table of the detailed model keeps its quantities 0..5 of the day parts 0..2 in one
// column index: quantity + 6 × day part. Quantity 3 is the sum of the use and the two losses.
constexpr int ClassHeatTotal = 3;
constexpr int ClassHeatColumnsPerDayPart = 6;

// Row of the hot-water operating shares among the month operating shares.
constexpr int HotWaterRow = 5;

}  // namespace

float GetHotWaterHeat(CalcContext& ctx, std::int16_t dayPart, std::int16_t cls, float partPowerKW)
{
    if (dayPart < 0 || dayPart > 2)
        throw SubscriptError(QStringLiteral("GetHotWaterHeat: day part %1").arg(dayPart));
    const RunTables& t = ctx.tables;
    const ProjectBuilding& kr = ctx.project.kr;
    const bool monthTimes = kr.MonthDistrub_Control(1) == 1;
    // The year's real distribution is fitted to the months' mean temperatures, which only a climate with
    // hours by month has: without them the hot-water step spreads the year evenly, and so does this.
    const bool realYear = kr.DistSTAR_Aktiv != 0 && ctx.climate.Kv_MonthDataOk == 1;
    const float hours = dayPart == 1 ? 10.0f : 14.0f;
    const float G = GetPiecewiseValue(t.hotWaterPower, cls);

    // The share of the class's hours that falls in months in which hot water is used.
    auto monthShare = [&](auto term) {
        float s = 0;
        for (int m = 1; m <= 12; ++m)
            s += t.climateStep.Kv_MonthShare(0, m, cls) * t.MonthDistrub_Factors(HotWaterRow, m) * term();
        return s;
    };

    float value;
    if (t.HotWater.Menu == 0) {
        const float even = hours * partPowerKW;
        if (!monthTimes) {
            value = even;
            if (realYear)
                value *= G;
        } else {
            // With month operating times the months without hot water take their share of the class's
            // hours away, whether the use follows the real distribution over the year or an even one.
            const float S = monthShare([] { return 1.0f; });
            value = S * even;
            if (realYear)
                value *= G;
        }
    } else if (monthTimes) {
        const float classHeat =
            ctx.tables.hotWaterEnv.HotWaterClassTable(ctx.USERDAY_I, ClassHeatTotal + ClassHeatColumnsPerDayPart * dayPart, cls);
        value = monthShare([&] { return classHeat; });
        if (realYear)
            value *= G;
    } else {
        value = hours * partPowerKW;
        if (realYear)
            value *= G;
    }
    return value;
}

}  // namespace kr7
