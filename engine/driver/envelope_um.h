// The building's average heat-transfer coefficient Um with thermal bridges, W/(m²·K): the heat loss of
// the whole envelope per kelvin divided by the envelope area. The regulation check, the passive-house
// criteria, the results window and the spreadsheet transfer read it.
#pragma once

namespace kr7 {

class ProjectModel;
class Prompt;

namespace envelope {
struct BuildingEditValues;
}

// Um from the roof, the four facades (with their windows and doors) and the ground slab of the project
// and the thermal-bridge sums of its average-U-value record, or -1 when the envelope has no area. The
// bridge sums are recomputed on a copy of the record, so the project is not changed; edit holds the
// construction windows' working copies, which the record reads when it was set to work from them.
double CalcBridgeUA(const ProjectModel& project, Prompt& prompt, const envelope::BuildingEditValues& edit);
double CalcBridgeUA(const ProjectModel& project, Prompt& prompt);
// The same; partOverfull tells whether a part's windows, doors and area bridges exceed its gross area
// (its net area then enters with its sign).
double CalcBridgeUA(const ProjectModel& project, Prompt& prompt, bool& partOverfull);

}  // namespace kr7
