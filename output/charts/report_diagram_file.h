// The report-diagram file: the chart definition's keyed lines followed by the legend list's, split sign
// "¤", one line each with CR LF, in the 8-bit code page of the program's text files.
#pragma once

#include <QString>

namespace kr7 {

class FileReader;
class Graph;
class Legends;

// The split sign of report diagrams.
QString ReportDiagramSplit();

// Writes both records in place of the file; false (with the reason) when it could not be written (a
// definition whose counts lie outside their slots included), and then the old file stays as it was.
bool WriteReportDiagram(const QString& path, const Graph& graph, const Legends& legends, QString* error = nullptr);
// Reads the file into the reader, then the definition and the legend list from it. A line that is no number
// where one must be, or a count outside its slots, raises its error (a RuntimeError) for the caller to
// tell, and then the definition and the legend list are as they were.
void ReadReportDiagram(const QString& path, FileReader& reader, Graph& graph, Legends& legends);

}  // namespace kr7
