#include "output/charts/report_diagram_file.h"

#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"

#include "core/base/errors.h"
#include "core/files/file_reader.h"
#include "core/files/safe_write.h"

namespace kr7 {

QString ReportDiagramSplit()
{
    return QString(QChar(0x00A4));
}

bool WriteReportDiagram(const QString& path, const Graph& graph, const Legends& legends, QString* error)
{
    // Both records are made before anything is written: a record that cannot be made leaves the file,
    // and its reason goes to the caller like any other reason the file was not written.
    QStringList lines;
    try {
        lines = graph.Save(ReportDiagramSplit());
        lines << legends.Save(ReportDiagramSplit());
    } catch (const RuntimeError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return WriteFileSafely(path, bytes, error);
}

void ReadReportDiagram(const QString& path, FileReader& reader, Graph& graph, Legends& legends)
{
    reader.load(path);
    // Both records are read before either is taken: a damaged file leaves the definition and the
    // legends as they were.
    Graph readGraph(graph);
    Legends readLegends(legends);
    readGraph.load(ReportDiagramSplit(), reader);
    readLegends.load(ReportDiagramSplit(), reader);
    graph = std::move(readGraph);
    legends = std::move(readLegends);
}

}  // namespace kr7
