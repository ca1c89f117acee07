// What the last calculation left for the energy supply editor's tests of a unit on the building: the
// class demand of the three heat consumers, the class hours and the class tables of the heat
// production.
#pragma once

#include "model/heatproduction/heat_pump_on_building.h"

namespace kr7 {

struct RunTables;

// The demand of a run: its weekday, or, when the run calculated a holiday as well, the two day types
// weighted 5 to 2 as the results weigh them. Classes outside the run's range hold the values of its
// edge classes. A run that has not been made gives no demand.
BuildingClassDemand BuildingDemandOf(const RunTables& t);

}  // namespace kr7
