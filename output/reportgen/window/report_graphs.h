// The graphs of a report: a diagram definition (*.KR7ReportDiagram of the reports folder) filled with the
// report's data memory and drawn as a bar chart picture for the graph's marker in the document.
//
// Chart data column 0 is the reference object, column 1 its economy reference values and column n + 1
// reference simulation n, each taken from the same column of the data memory (0, -1 and n).
#pragma once

#include "output/charts/bar_chart.h"

#include <QByteArray>
#include <QSize>

namespace kr7 {

class Graph;
class Texts;
struct ReportDataMemory;
struct ReportDefinition;

// Hands the chart definition the report's variables, the values of every data column, the column names
// and the choices of a chart text, in the language of `texts`.
void SetReportDataToGraph(Graph& graph, const ReportDefinition& def, const ReportDataMemory& memory,
                          const Texts& texts);

// The bar chart the filled definition asks for: one bar per file of the definition, one series per
// variable series, with the series' own colours where it has them.
charts::BarChartSpec ReportChartSpec(Graph& graph);

// The chart as a PNG picture of that size.
QByteArray ReportChartPng(Graph& graph, QSize size);

}  // namespace kr7
