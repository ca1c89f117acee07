// Stand-ins for the stages and services that other parts of the engine bring; deleted when they come.
#include "engine/aggregation/month_weighting.h"
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_parts.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/fan_part_load.h"

namespace kr7 {

namespace {
// Records a call to a stage without a real body: the run is marked incomplete under the given name
// and control returns to the caller, so the remaining stages still execute.
void absent(CalcContext& ctx, const char* name)
{
    // QLatin1String reads the name as Latin-1 up to its terminating null, so callers pass plain
    // literals; "HeatingCoil" gives "not yet in the program: HeatingCoil".
    ctx.tables.markIncomplete(QStringLiteral("not yet in the program: ") + QLatin1String(name));
}
}  // namespace

namespace casebalance {
// The stage bodies leave the case call and the result tables as they found them, so a later reader
// meets whatever values were there before.
void SupplyHeatRecovery(CaseCall& cc) { absent(cc.ctx, "SupplyHeatRecovery"); }
void HeatingCoil(CaseCall& cc) { absent(cc.ctx, "HeatingCoil"); }
void RoomPeakAndReheat(CaseCall& cc) { absent(cc.ctx, "RoomPeakAndReheat"); }
void ComfortCooling(CaseCall& cc) { absent(cc.ctx, "ComfortCooling"); }
void FanAndGainPowers(CaseCall& cc) { absent(cc.ctx, "FanAndGainPowers"); }
void RoomNeed(CaseCall& cc) { absent(cc.ctx, "RoomNeed"); }
void ExhaustHeatAndEnvelope(CaseCall& cc) { absent(cc.ctx, "ExhaustHeatAndEnvelope"); }
void BalanceTableByTemp(CaseCall& cc) { absent(cc.ctx, "BalanceTableByTemp"); }
void ClassTransmissionResults(CaseCall& cc) { absent(cc.ctx, "ClassTransmissionResults"); }
void GainPartsAndCoilPeaks(CaseCall& cc) { absent(cc.ctx, "GainPartsAndCoilPeaks"); }
void PeakPowersAndCoolingSplit(CaseCall& cc) { absent(cc.ctx, "PeakPowersAndCoolingSplit"); }
void HeatDemandAndMonthSums(CaseCall& cc) { absent(cc.ctx, "HeatDemandAndMonthSums"); }
void FlowSumsAndPathTemps(CaseCall& cc) { absent(cc.ctx, "FlowSumsAndPathTemps"); }
void ClassEnd(CaseCall& cc) { absent(cc.ctx, "ClassEnd"); }
void CloseDayType(CaseCall& cc) { absent(cc.ctx, "CloseDayType"); }
void HeatProductionDiagram(CaseCall& cc) { absent(cc.ctx, "HeatProductionDiagram"); }

// Both duct rises are 0 for any input and, unlike the stages, leave no mark on the run.
float SupplyDuctRise(const CalcContext&, float, float, float) { return 0; }
float ExhaustDuctRise(const CalcContext&, float, float, float) { return 0; }
// The float reference is never written, so the caller's variable keeps its earlier value.
void CalcReheatTemp(CalcContext& ctx, float&, std::int16_t, std::int16_t, float, float) { absent(ctx, "CalcReheatTemp"); }
}  // namespace casebalance

namespace hvac {
// Returns 0 whatever the arguments, which a caller cannot tell from a computed 0.
float GetControlledValue(const CalcContext&, float, float, float, float, float) { return 0; }
}  // namespace hvac

void AddGainPart(CalcContext& ctx, const QString&, float, float, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
    // Nothing is added to the months; each call only marks the run.
    absent(ctx, "AddGainPart");
}

}  // namespace kr7
