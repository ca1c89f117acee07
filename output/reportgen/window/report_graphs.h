// The graphs of a report: a diagram definition (*.KR7ReportDiagram of the reports folder) filled with the
// report's data memory and drawn by the definition itself on a chart control, as the report-diagram
// editor draws it (its chart type, legend, axes and fonts), for the graph's marker in the document.
//
// Chart data column 0 is the reference object, column 1 its economy reference values and column n + 1
// reference simulation n, each taken from the same column of the data memory (0, -1 and n).
#pragma once

#include <QByteArray>
#include <QImage>

namespace kr7 {

class Graph;
class Legends;
class Prompt;
class Texts;
struct ReportDataMemory;
struct ReportDefinition;

// Hands the chart definition the report's variables, the values of every data column, the column names
// and the choices of a chart text, in the language of `texts`.
void SetReportDataToGraph(Graph& graph, const ReportDefinition& def, const ReportDataMemory& memory,
                          const Texts& texts);

// The filled definition drawn with its own drawing on a chart control of its own, as a picture at the
// chart's own size (the definition's size, 15 twips a pixel). Messages of the drawing go to the prompt.
QImage ReportChartPicture(Graph& graph, Legends& legends, Prompt& prompt, const Texts& texts);

// A picture as PNG bytes.
QByteArray PngBytes(const QImage& image);

}  // namespace kr7
