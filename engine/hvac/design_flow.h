// The design supply-air flow of the air-handling unit: the flow that holds the room at its highest
// allowed temperature at the hottest class, the fan-schedule shares of the day parts, the proposal the
// air-handling windows show while the user edits, and the design flow of each system type.
#pragma once

#include <cstdint>
#include <optional>

namespace kr7 {

struct CalcContext;
class ProjectModel;

namespace hvac {

// The largest internal gain per m² over the classes of the climate for the current day type.
float FindPeakGain(CalcContext& ctx);

// The supply-air flow per m² that keeps the room at its highest allowed temperature of case (c, d) with
// air supplied at SupplyTemp and the internal gain Gain (W/m²); never negative.
float GetFlowForIndoorTemp(CalcContext& ctx, double SupplyTemp, int FtempI, int Dag_, double Gain);

// The design mode of the air-flow calculation: the design flow F, with the design figures, the fan
// shares and averages of the day type set in the run's tables (the run's copy of the fan schedule takes
// the new levels). Errors pass to the caller.
float CalcDesignAirFlow(CalcContext& ctx, float SupplyTemp, float OutdoorTemp, int FtempI, int Dag_);

// The design flow the air-handling windows propose, with the highest allowed indoor temperature as the
// user typed it (Tmax); only the fan shares change. Nothing after an error (the run is then marked
// incomplete). The second form takes Tmax from the project's highest allowed day temperature.
std::optional<float> CalcAirFlowForm(CalcContext& ctx, float SupplyTemp, int FtempI, int Dag_, float Tmax);
std::optional<float> CalcAirFlowForm(CalcContext& ctx, float SupplyTemp, int FtempI, int Dag_);

// Fixes the design flow and the low-speed flow of the current day type by system type, from the design
// flow found by the design mode (the run's values; the project keeps the user's).
void SetDesignFlow(CalcContext& ctx, float& DesignFlow);

// The low-speed flow of day type U, l/s per m² of floor, that the design flow `designFlow` (l/s per m²)
// gives: 0 without a system, the CAV unit's minimum flow, the VAV unit's minimum as a share of the design
// flow or as typed; none for the other system types, whose low speed the design flow leaves as it was.
std::optional<float> LowSpeedFlow(const ProjectModel& project, int U, float designFlow);

}  // namespace hvac
}  // namespace kr7
