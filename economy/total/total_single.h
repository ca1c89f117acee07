// The single-measure analysis: every measure alone on the building, then one combination built
// greedily, stage by stage: the most profitable run of a stage is added to the building for good and
// every measure not yet added is run on top of it. The runs of a stage are calculated side by side.
#pragma once

#include "economy/total/total_run.h"

namespace kr7 {

// Runs the analysis; the runs' tables are filled by run number (0 the building as it is). The stage
// buildings come back in `steps` (stage 1 the building as it is, stage k with k - 1 measures added).
TotalRunOutcome Analys(TotalAnalysClass& a, const TotalRunInputs& in);

// The energies of one run as the single-measure analysis counts them, as the stepwise analysis counts a
// case (kWh a year): the building's electricity and what its heat production buys of it, less what its
// solar cells make; the heat its heat production buys; bought cooling.
CaseEnergies SingleRunEnergies(const ProjectModel& project, const CalcResultSets& results, const Primärenergi& heat);

}  // namespace kr7
