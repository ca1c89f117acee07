// The air-handling inputs as the case heat balance uses them during a run. A stage that changes one of
// them (a unit without fans has no heat recovery and no lower supply limit; a cooling factor near 0
// counts as 0.01) changes the run's value; the project keeps what the user entered. Later stages of the
// run read the run's value through these functions.
#pragma once

#include "engine/case_balance/case_tables.h"

#include <QString>

#include <cstdint>

namespace kr7 {

struct CalcContext;

namespace casebalance {

// Heat capacity of air, J/(m³·K): a flow of l/s per m² and a difference of K carry flow × K × AirHeat /
// 1000 W per m² of floor.
constexpr double AirHeat = 1215.6;

// The run's own values of the current day type, taken from the project on first use in the run.
CaseRunInputs& RunInputs(CalcContext& ctx);
float& Kr_LowLimit(CalcContext& ctx);
float& Kr_CoolFactor(CalcContext& ctx);
float& Kr_HVACLoss(CalcContext& ctx, int row, int column);
// The run's heat-exchanger efficiency of the current day type, %.
float& Kr_Verkningsgrad(CalcContext& ctx);

// Inputs the project keeps under the names of its windows.
float Kr_HXData(const CalcContext& ctx, int item);     // heat-recovery data, flat (point - 1) + 2 × item
// 1 when the recovery always runs fully (the unit's switch is on), else 0. A new project starts the
// switch at -99, which means that nobody set it: that is off.
float Kr_HXFullUse(const CalcContext& ctx);
float Kr_SFPCurve(const CalcContext& ctx, int item);  // fan part-load curve: kind, low SFP, low flow

// A number as the case messages write it: a blank before a number that is not negative.
QString StrNumber(double value);
// Rounded down (toward minus infinity) to three decimals, as the class export keeps its values.
float RoundDown3(float value);

}  // namespace casebalance
}  // namespace kr7
