// The air-flow routine of the ventilation system. In its case mode it decides, for one case (current day
// type, class FtempI, day part Dag_), how the supply-air flow is controlled and returns the full-flow share
// of the case; in its design mode (Mode 0) it gives the design flow. It also holds the driver's steps
// that call it.
#pragma once

#include <cstdint>
#include <optional>

namespace kr7 {

struct CalcContext;

namespace hvac {

// Mode 0: the design flow (l/s per m²); any other Mode: the full-flow share of the case, from 0 up
// (normally 0..1), with the rule in Lv_FlowCaseCode(FtempI) and, for most rules, the case flow in
// Lv_CaseFlow(Dag_, FtempI). An error shows its message, marks the run incomplete and gives nothing.
std::optional<float> CalcAirFlow(CalcContext& ctx, int Mode, float SupplyTemp, float OutdoorTemp, int FtempI, int Dag_);

// The share of the design flow the unit needs on average in the day part to keep the room at LimitTemp
// (0..1); writes the case flow Lv_CaseFlow(Dag_, FtempI). VavFlag selects variable-flow behaviour. Errors
// pass to the caller.
double CalcFullFlowShare(CalcContext& ctx, int Dag_, int FtempI, float LimitTemp, bool VavFlag, float OutdoorTemp);

// The driver's steps: the design flow at the start of each pass (its value unused), the flow of day part
// 1 or 2 (their larger is the run's design flow need), and the design flow by system type.
void CalcAirFlowStep(CalcContext& ctx);
float DayPartAirFlow(CalcContext& ctx, std::int16_t dayPart);
void SetDesignFlowStep(CalcContext& ctx);

}  // namespace hvac
}  // namespace kr7
