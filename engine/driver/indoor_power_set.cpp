/*
 * Fills the internal-heat table of the current day type and works out a solar gain figure for
 * walls and roof. Both public functions read the run tables and project through the shared
 * context, and neither lets a standard exception out: a failure is shown to the user and the run
 * is marked incomplete. Results written before a failure stay in place, so callers have to look at
 * the run's state and not wait for an exception.
 */
#include "engine/driver/indoor_power_set.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_services.h"
#include "engine/driver/indoor_texts.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

namespace kr7 {

namespace {

// Hot-water energy of a part (kWh per m² and year) as a mean power over the part (W/m²): 10 hours a day
// over 365 days for the day part, 14 for the night part.
constexpr double PartPowerFactor[3] = {0.0, 1.0 / 3.65, 1.0 / 5.11};

void ShowStepError(CalcContext& ctx, const QString& description, const QString& routine, int reasonText)
{
    clearFloatingPointFaults();
    ctx.prompt.message(description, Buttons::Ok, Icon::Question, routine + QStringLiteral(" in Global"));
    ctx.tables.markIncomplete(ctx.texts.Strings(reasonText));
}

}  // namespace

// Row 0 of Lv_PowerSet is the total of rows 1 to 3 plus any hot-water heat. It is assigned afresh
// for each class before the hot water is added, so running the step again does not add up. Rows 1
// to 3 never contain the hot-water part.
void Dd_PowerSet(CalcContext& ctx)
{
    try {
        FloatingPointStage fp;
        RunTables& t = ctx.tables;
        const ResultatClass& result = ctx.results.CalcResult;
        const std::int16_t d = ctx.USERDAY_I;
        const HotWater_Class& hotWater = t.HotWater;
        const QVV_Class& qvv = ctx.project.QVV;
        auto exch = [&](std::int16_t k, std::int16_t side, std::int16_t p) { return result.Exch(k, side)->Eff(p); };
        // HeatBalance is a percentage. With 20 % of 36.5 kWh/m² in the day part, 7.3 kWh/m²
        // remain, and 7.3 / 3.65 gives 2 W/m².
        auto hotWaterHeat = [&](std::int16_t p) {
            return static_cast<float>(hotWater.HeatBalance * qvv.Ene(p) / 100 * PartPowerFactor[p]);
        };
        for (std::int16_t p = 1; p <= 2; ++p) {
            // The cold side first, so that class 0 keeps the warm side's values.
            for (std::int16_t side : {std::int16_t(2), std::int16_t(1)}) {
                const int from = side == 2 ? -100 : 0;
                const int to = side == 2 ? 0 : 100;
                for (int c = from; c <= to; ++c) {
                    t.Lv_PowerSet(d, 3, p, c) = exch(3, side, p);
                    t.Lv_PowerSet(d, 1, p, c) = exch(1, side, p);
                    t.Lv_PowerSet(d, 2, p, c) = exch(2, side, p);
                    t.Lv_PowerSet(d, 0, p, c) =
                        t.Lv_PowerSet(d, 1, p, c) + t.Lv_PowerSet(d, 3, p, c) + t.Lv_PowerSet(d, 2, p, c);
                    if (hotWater.HeatBalance > 0)
                        t.Lv_PowerSet(d, 0, p, c) = hotWaterHeat(p) + t.Lv_PowerSet(d, 0, p, c);
                }
            }
            // Slots 4 and 5 hold the warm side's day and night totals, slots 7 and 8 the cold
            // side's.
            t.Lv_PowerSetSum(p + 3) = exch(1, 1, p) + exch(3, 1, p) + exch(2, 1, p);
            t.Lv_PowerSetSum(p + 6) = exch(1, 2, p) + exch(3, 2, p) + exch(2, 2, p);
            if (hotWater.HeatBalance > 0) {
                t.Lv_PowerSetSum(p + 3) += hotWaterHeat(p);
                t.Lv_PowerSetSum(p + 6) += hotWaterHeat(p);
            }
            // Checked once per day part, after its values are stored: a fault in the night part
            // leaves the day part filled.
            fp.check();
        }
    } catch (const RuntimeError& e) {
        ShowStepError(ctx, e.description(), QStringLiteral("Dd_PowerSet"), IndoorText::PowerSetIncomplete);
    } catch (const std::exception& e) {
        ShowStepError(ctx, QString::fromUtf8(e.what()), QStringLiteral("Dd_PowerSet"), IndoorText::PowerSetIncomplete);
    }
}

// After an error the terms summed so far are returned, not zero.
float Dd_Sunheat(CalcContext& ctx, float T)
{
    float sum = 0;
    try {
        const RunTables& t = ctx.tables;
        const auto& b = ctx.project.building;
        const ProjectBuilding& kr = ctx.project.kr;
        // For example, gains of 12 and 11, factor 0.5, 40 m² of wall, 100 m² of floor and a UA of
        // 46 give 23 · 20 / 100 / 46 = 0.1. The check comes before the return, so a faulty term
        // never reaches the sum.
        auto term = [&](std::int16_t direction, float area, float factor, float ua) {
            FloatingPointStage fp;
            const float diffuse = GetVstreck(ctx, direction, 2, T);
            const float direct = GetVstreck(ctx, direction, 1, T);
            const float v = (diffuse + direct) * (factor * area) / b.Kr_Totalyta / ua;
            fp.check();
            return v;
        };
        // Directions count from 1 but the wall tables from 0. The test on UA also keeps the
        // division from meeting zero.
        for (std::int16_t dir = 1; dir <= 4; ++dir)
            if (t.Lv_PartUA(dir - 1) > 0)
                sum += term(dir, b.Kr_Wall(dir - 1, 0), kr.Kr_Wallsunheat, t.Lv_PartUA(dir - 1));
        // The roof is direction 0, yet its UA sits at index 4, after the four walls.
        if (t.Lv_PartUA(4) > 0)
            sum += term(0, b.Kr_Roof(0), kr.Kr_Roofsunheat, t.Lv_PartUA(4));
    } catch (const RuntimeError& e) {
        ShowStepError(ctx, e.description(), QStringLiteral("Dd_Sunheat"), IndoorText::SunheatIncomplete);
    } catch (const std::exception& e) {
        ShowStepError(ctx, QString::fromUtf8(e.what()), QStringLiteral("Dd_Sunheat"), IndoorText::SunheatIncomplete);
    }
    return sum;
}

}  // namespace kr7
