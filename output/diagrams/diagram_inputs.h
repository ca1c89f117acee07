// The diagrams' copy of what the last calculation left and of the project values they read.
#pragma once

#include "output/diagrams/result_diagrams.h"

namespace kr7 {

class ProjectModel;
struct RunKeep;
struct RunTables;

// Copies the calculation's tables into the diagrams' inputs. The calculation counts its day parts 0 and
// 1 in some tables (the balance temperatures, the heat-recovery efficiency); the inputs count 1 and 2.
// Nothing of the run or the project is changed.
// The memory curves come from what outlives a run (keep).
DiagramInputs DiagramInputsFrom(const RunTables& run, const RunKeep& keep, const ProjectModel& project,
                                std::int16_t dayType, const QString& climateName);

}  // namespace kr7
