// The driver's own steps at the start of a day type: the diagram copies and the cleared per-class
// working tables, the attached space's UA, the leakage loss of every class and the design supply-air
// flow of the day type.
#pragma once

namespace kr7 {

struct CalcContext;

// Diagram copies (when the caller's switches in RunKeep ask for them), the active-cooling flows and the
// air-handling diagnostic values of every class cleared, and Lv_PartUA(7), the UA toward the attached
// space.
void DayTypeStart(CalcContext& ctx);

// The air-leakage loss of every class of the current day type at the lowest permitted indoor
// temperature of the day part (RunTables envelopeLoss.Lv_LeakLoss value 0); the loss-factor step
// replaces it with the loss at the class's own indoor temperature.
void CalcLeakageGain(CalcContext& ctx);

// The design supply-air flow of the current day type: the flow the design case needs, and the run's
// design and largest flows by the system type and the user's choice of design flow. Writes the run's
// copies (RunTables hvac), never the project.
void DesignSupplyAirFlow(CalcContext& ctx);

}  // namespace kr7

namespace kr7 {

// The temperature of the supply air after the heat exchanger for each class of the current day type
// (RunTables hvac.Lv_TempAfterHX, day part 1..2 and 0 their mean): the intake air warmed by the class's
// recovery efficiency toward the room's extract air when that is warmer, else the intake air itself.
// Run once the indoor temperatures of the day type are settled, before the case heat balance.
void SetTempAfterHX(CalcContext& ctx);

}  // namespace kr7
