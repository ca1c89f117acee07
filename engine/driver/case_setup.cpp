#include "engine/driver/case_setup.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/engine_steps.h"
#include "engine/shading/horizon_run.h"

#include "core/base/fpcheck.h"
#include "core/base/texts.h"

#include "model/climate/climate_class.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"

#include <vector>

namespace kr7 {

namespace {
// "Beräkning av horisontskuggning" and "... för solfångare": what is being computed before the loops.
constexpr int BuildingHorizonCaption = 9469;
constexpr int CollectorHorizonCaption = 3751;
}  // namespace

void UseCaseSteps(CalcContext& ctx, const ClimateClass& site)
{
    UseEngineSteps(ctx.hooks);
    ctx.climateObject = &site;
    ctx.hooks.PrepareBeforeLoops = [](CalcContext& c, HeatModelRef& heat) {
        const float latitude = c.climateObject ? c.climateObject->Latitude : 0.0f;
        // The collectors' own horizon is computed for the site only when a unit of the run looks at it;
        // otherwise the units see the building's horizon or none.
        std::vector<std::int16_t> useHorizon;
        if (heat)
            for (int k = 1; k <= heat->UnitNr && k <= Primärenergi::MaxUnits; ++k)
                if (const auto unit = heat->Unit(k))
                    useHorizon.push_back(unit->UseHorisont);
        const std::int16_t collectorState = shading::CollectorHorizonState(useHorizon, c.project.CollectorHorizon);
        // While a horizon is computed for the site, which takes a while, the user is told which one.
        bool told = false;
        const auto starting = [&c, &told](bool collector) {
            if (!c.hooks.HorizonProgress)
                return;
            const FloatingPointPause windowWork;
            c.hooks.HorizonProgress(collector ? c.texts.Strings(CollectorHorizonCaption)
                                              : c.texts.Strings(BuildingHorizonCaption));
            told = true;
        };
        shading::ShadingRun run;
        run.SetAct = [&c](float pos) {
            if (!c.hooks.HorizonStep)
                return;
            const FloatingPointPause windowWork;
            c.hooks.HorizonStep(pos);
        };
        shading::PrepareHorizons(c.project.BuildingHorizon, c.project.CollectorHorizon, collectorState, latitude,
                                 c.tables.horizons, run, starting);
        if (told) {
            const FloatingPointPause windowWork;
            c.hooks.HorizonProgress(QString());
        }
    };
}

}  // namespace kr7
