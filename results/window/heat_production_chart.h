// The heat-production chart of the results window's energy-supply view: one bar per production unit in
// use, split into the heat for radiators, ventilation and domestic hot water, showing the unit's produced
// heat (kind 1), bought fuel (2) or fuel cost (3) of the latest calculation, read from the heat-production
// model (not from the kept result sets).
#pragma once

#include "output/charts/bar_chart.h"

#include <cstdint>

namespace kr7 {

class Primärenergi;
class ProgramSettings;
class Texts;

// The chart of kind 1..3 for the floor area in m²; kind 0 gives the part names and the units without
// values.
charts::BarChartSpec HeatProductionChart(const Primärenergi& heat, std::int32_t kind, bool autoscale, float area,
                                         const ProgramSettings& settings, const Texts& texts);

}  // namespace kr7
