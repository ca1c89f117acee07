#include "engine/driver/engine_steps.h"

#include "engine/aggregation/aggregation_steps.h"
#include "engine/aggregation/class_el_use.h"
#include "engine/aggregation/year_sums.h"
#include "engine/aggregation/free_heat.h"
#include "engine/case_balance/case_call.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/day_type_results.h"
#include "engine/driver/day_type_start.h"
#include "engine/driver/envelope_loss.h"
#include "engine/driver/finish_run.h"
#include "engine/driver/indoor_active_cool.h"
#include "engine/driver/indoor_airing.h"
#include "engine/driver/indoor_power_set.h"
#include "engine/driver/indoor_pre_temp.h"
#include "engine/driver/solar_gains.h"
#include "engine/driver/solar_sun_factors.h"
#include "engine/driver/week_mean.h"
#include "engine/hvac/air_flow_control.h"

#include "model/heatproduction/primar_energi.h"

namespace kr7 {

void UseEngineSteps(DriverHooks& h)
{
    h.CalcSunFactors = [](CalcContext& ctx) { CalcSunFactors(ctx); };
    h.DayTypeStart = DayTypeStart;
    h.SetEnvelopeAreas = SetEnvelopeAreas;
    h.SetTotalUA = SetTotalUA;
    h.CalcLeakageGain = CalcLeakageGain;
    h.CalcFikClimate = CalcFikClimate;
    h.DesignSupplyAirFlow = DesignSupplyAirFlow;
    h.Sol4 = Sol4;
    h.PresetClassTemps = PresetClassTemps;
    h.Dd_PowerSet = Dd_PowerSet;
    h.CalcGainUtilisation = CalcFreeHeatGains;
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
    // Before each run of the case heat balance: the building's own electricity by class and the supply
    // air after the heat exchanger at the indoor temperatures the day type has settled.
    h.ClearStepValues = [](CalcContext& ctx) {
        CalcClassElUse(ctx);
        SetTempAfterHX(ctx);
    };
    // End of a day type: the part of the year rescaled and the case powers kept, then the week mean of
    // the weekday and the holiday; after the day type has joined the week's result, the copies for the
    // result views and the month grid.
    h.DayTypeWeights = [](CalcContext& ctx) {
        AggregationDayTypeEnd(ctx);
        DayTypeWeights(ctx);
    };
    h.DayTypeCopies = [](CalcContext& ctx) {
        DayTypeCaseCopies(ctx);
        AggregationMonthGrid(ctx);
    };
    h.SumYearResults = SumYearResults;
    h.YearBalance = AggregationYearBalance;
    h.FinishFullRun = FinishFullRun;
}

}  // namespace kr7
