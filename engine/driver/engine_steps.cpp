#include "engine/driver/engine_steps.h"

#include "engine/case_balance/case_call.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/envelope_loss.h"
#include "engine/driver/indoor_active_cool.h"
#include "engine/driver/indoor_airing.h"
#include "engine/driver/indoor_power_set.h"
#include "engine/driver/indoor_pre_temp.h"
#include "engine/driver/solar_gains.h"
#include "engine/driver/solar_sun_factors.h"
#include "engine/hvac/air_flow_control.h"

#include "model/heatproduction/primar_energi.h"

namespace kr7 {

void UseEngineSteps(DriverHooks& h)
{
    h.CalcSunFactors = [](CalcContext& ctx) { CalcSunFactors(ctx); };
    h.SetEnvelopeAreas = SetEnvelopeAreas;
    h.SetTotalUA = SetTotalUA;
    h.CalcFikClimate = CalcFikClimate;
    h.Sol4 = Sol4;
    h.PresetClassTemps = PresetClassTemps;
    h.Dd_PowerSet = Dd_PowerSet;
    h.CalcAirFlow = hvac::CalcAirFlowStep;
    h.PreTemp = PreTemp;
    h.DayPartAirFlow = hvac::DayPartAirFlow;
    h.SetDesignFlow = hvac::SetDesignFlowStep;
    h.ActivCool = ActivCool;
    h.Df_MainFlowCalc = [](CalcContext& ctx, HeatModelRef& heat) {
        // A run without a heat-production model balances its cases against an empty one of its own.
        if (!heat)
            heat = std::make_shared<Primärenergi>();
        Df_MainFlowCalc(ctx, *heat, ctx.tables.caseBalance.heatTables);
    };
    h.CalcAiringIndoorTemp = CalcAiringIndoorTemp;
}

}  // namespace kr7
