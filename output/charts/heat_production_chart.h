// The heat-production model's figures as the results window and the printed heat-production page show
// them, and the heat-production chart: one bar per production unit in use, split into the heat for
// radiators, ventilation and domestic hot water, showing the unit's produced heat (kind 1), bought fuel
// (2) or fuel cost (3) of the latest calculation, read from the heat-production model (not from the kept
// result sets).
#pragma once

#include "model/results/heat_production_figures.h"
#include "output/charts/bar_chart.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class Primärenergi;
class ProgramSettings;
class Texts;

// An energy of the heat-production model, kept per m² of floor in Wh/m², as the whole building's kWh for
// the floor area in m² (a bought fuel, kept in thousandths of its measure per m², becomes the measure).
float WholeBuildingEnergy(float perM2, float area);

// What the panel's figures are made from: every unit of the model in priority order, as whole-building
// figures for the floor area in m².
figures::HeatProductionInput HeatProductionInputOf(const Primärenergi& heat, bool perM2, float area, bool co2Shown);

// The unit of the values of the chart of kind 1..3: "kWh", the bought fuel's one measure (none when the
// units in use count their fuel in different measures) or "kr"; none for another kind.
QString HeatProductionChartUnit(const Primärenergi& heat, std::int32_t kind);

// The chart of kind 1..3 for the floor area in m²; kind 0 gives the part names and the units without
// values.
charts::BarChartSpec HeatProductionChart(const Primärenergi& heat, std::int32_t kind, bool autoscale, float area,
                                         const ProgramSettings& settings, const Texts& texts);

}  // namespace kr7
