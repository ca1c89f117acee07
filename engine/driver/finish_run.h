// The end of a full run after the year balance: the summary table of the key figures (with the previous
// run's beside them), the hot-water waste, the heat production's combined table, the primary energy and
// regulation figures in the year result, and the results window told about the new figures.
#pragma once

#include "engine/driver/calc_context.h"

namespace kr7 {

// Rows of the summary table: 0 the run marker, 1..13 the year figures of TotalHeat, CoolTotal, ElTotal,
// AuxPart, LightPart, ExtraEl, PersonPart, SolarPart, CoolDistrict, SolCellPart, HeatRad, HeatBatt and
// HotWater, 16..20 the primary energy of radiators, ventilation, hot water, in total and of the solar
// collectors, 21 the regulation figure. Values 0 (row 0: 1; row 1: the cooling factor), 2 the largest
// power and 4 the energy of this run; 1, 3 and 5 the same of the run before.
void FinishFullRun(CalcContext& ctx, HeatModelRef& heat);

}  // namespace kr7
