// The regulation check at the end of a full calculation: the check of the project's regulation settings
// and the 2016-edition energies, on the run's own results and heat model. The project's settings are
// read, never written; the checked record and the energies go to the program's records beside them.
#pragma once

#include "engine/driver/envelope_results.h"

#include <array>

namespace kr7 {

struct CalcContext;
struct RunTables;
class ProjectModel;
struct ProjectSections;
class Primärenergi;

// The installed electric heating power of a booked heat-production model, kW of the building of
// floorArea m²: the sum over the production units that heat with electricity (their fuel is
// electricity, heat pumps among them; solar cells produce and count not) of each one's largest bought
// power. Units heating with district heat, oil or wood count not, whatever their power.
float ElectricHeatingPower(const Primärenergi& heat, float floorArea);

// The outdoor-air flow of a finished run at the design winter outdoor temperature, l/s per m² of
// floor: the larger of the two day-part flows of working days in the class of that temperature (the
// coldest class of the run's climate). 0 before a run.
float DesignWinterAirFlow(const RunTables& tables);

// The four mean outdoor-air flows the check chooses from, l/s per m² of floor: the week's mean flow of
// the whole day over the heating period (0), while heat must actively be supplied (1), at heating need
// (2), and the user's own mean flow of the specific-energy window (3).
std::array<float, 4> RegulationAirFlows(const RunTables& tables, const ProjectModel& project);

// Checks the finished run of ctx into sections.CheckedBBR and sections.CurrentBBR24 and gives the
// figures of the result set's BBR quantity: the check's specific energy, edition and limit. A run the
// check cannot judge (no floor area) gives the unchecked figures (edition 0) and leaves both records;
// where the 2016-form energies cannot be had the user is told why, through the run's prompt.
Bbr24Figures RunRegulationCheck(CalcContext& ctx, const Primärenergi& heat, ProjectSections& sections);

}  // namespace kr7
