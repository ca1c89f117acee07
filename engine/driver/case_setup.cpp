#include "engine/driver/case_setup.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/engine_steps.h"
#include "engine/shading/horizon_run.h"

#include "model/climate/climate_class.h"

namespace kr7 {

void UseCaseSteps(CalcContext& ctx, const ClimateClass& site)
{
    UseEngineSteps(ctx.hooks);
    ctx.climateObject = &site;
    ctx.hooks.PrepareBeforeLoops = [](CalcContext& c, HeatModelRef&) {
        const float latitude = c.climateObject ? c.climateObject->Latitude : 0.0f;
        shading::PrepareHorizons(c.project.BuildingHorizon, c.project.CollectorHorizon, 0, latitude,
                                 c.tables.horizons);
    };
}

}  // namespace kr7
