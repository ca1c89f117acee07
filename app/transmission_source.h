// What the transmission calculator reads of the last calculation when the energy distribution window
// opens it: the run's class tables, the building's conductances and the leakage of the project.
#pragma once

#include "input/uvalue/trans_form.h"

#include <memory>

namespace kr7 {

struct CalcContext;
struct RunTables;
class ProjectModel;

// The calculator's source from the run's tables; `leakage` is a context on the same project that the
// leakage is read through (it reads the project only). A table the run did not fill reads as the
// calculator's own defaults.
TransFormSource TransmissionSourceOfRun(const RunTables& run, const ProjectModel& project,
                                        std::shared_ptr<const CalcContext> leakage, int dayType);

}  // namespace kr7
