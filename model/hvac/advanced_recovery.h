// The advanced heat recovery of one day type as the air-handling unit window holds it while its advanced
// window edits it: the table of the recovery (two values a row, ten rows), its ten switches, the lowest
// exhaust-air temperature switch, the spare switch and full capacity. The rows: 1 the outdoor
// temperatures T1, T2 of a varying efficiency, 2 the efficiencies at them (%), 3 the exhaust-air
// temperature below which the efficiency is reduced and the reduction (%), 4 the lowest allowed
// exhaust-air temperature and the efficiency (%), 5..10 the UA (W/°C) of the six duct-wall losses
// (supply duct to outdoor air, ground, a fixed temperature; exhaust duct the same), with in the second
// value of row 5 the duct-wall switch and of rows 7 and 10 the fixed temperatures.
#pragma once

#include "core/base/array.h"
#include "model/project/project_model.h"

namespace kr7 {

struct AdvancedRecovery {
    Array<float, 2> data{{0, 1}, {1, 10}};   // Kr_VerkningsgradVariabel(d, m, k)
    Array<float, 1> settings{{1, 10}};       // Kr_VerkningsgradVariUse(d, k)
    float limit = 0;                          // Kr_VerkningsgradLimit(d)
    Integer vari = 0;                         // Kr_VerkningsgradFull(d)
    float fullUse = 0;                        // Kr_InAirProtected(d)
};

AdvancedRecovery AdvancedRecoveryOf(const ProjectHvac& hvac, int day);
// Stores all of it but the advanced switch itself (element 1 of the switches), which the unit window's
// own check box holds.
void StoreAdvancedRecovery(ProjectHvac& hvac, int day, const AdvancedRecovery& r);

// The temperature drop (K) of the air in a duct of wall UA (W/°C) at a flow of `flow` l/s per m² of the
// floor area `area` (m²), between the duct air and its surroundings; 0 without a flow. Air carries
// 1215.6 J/(m³·°C).
double DuctLossDrop(double ua, double area, double flow, double ductTemp, double surroundingTemp);

}  // namespace kr7
