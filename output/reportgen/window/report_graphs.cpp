/*
 * Fills a chart definition from the report's data memory, draws it as an image and turns images
 * into PNG bytes. SetReportDataToGraph has to run before ReportChartPicture, which draws whatever
 * the Graph holds by then. Chart and data memory number their columns differently, and
 * memoryColumn translates between the two.
 */
#include "output/reportgen/window/report_graphs.h"

#include "output/charts/chart_control.h"
#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/reportgen/report_data_memory.h"
#include "output/reportgen/report_definition.h"

#include "core/base/texts.h"

#include <QBuffer>
#include <QImage>

namespace kr7 {

namespace {

constexpr int ReferenceFileText = 4552, ReferenceEconomyText = 4553, EconomyReferenceOfText = 4554,
              UseTextBelowText = 4555, FileNameText = 4556;

// The data-memory column of a chart column: 0 the reference object, 1 its economy reference values,
// c >= 2 reference simulation c - 1.
int memoryColumn(int chartColumn) { return chartColumn == 0 ? 0 : chartColumn == 1 ? -1 : chartColumn - 1; }

}  // namespace

void SetReportDataToGraph(Graph& graph, const ReportDefinition& def, const ReportDataMemory& memory,
                          const Texts& texts)
{
    const int n = std::min<int>(memory.NrOfRefSimulations, def.NrReffile);
    // The chart holds 99 variables and 100 data columns; a report with more hands over the first ones.
    const int variables = std::min<int>(def.NrOfVariables, 99);
    // With three simulations this is 4, and chart columns 0 to 4 take memory columns 0, -1, 1, 2
    // and 3. The limit of 99 leaves room for 98 simulations, the same limit as in the file list
    // below.
    const int columns = std::min(n + 1, 99);
    for (int v = 1; v <= variables; ++v) {
        graph.SetVariablelistData(v, def.Variables(v).TemplateVariableName);
        graph.SetNameVariable(v, def.Variables(v).VariableCatalogueName);
        graph.SetUnitVariable(v, memory.UnitMemory(v));
        for (int c = 0; c <= columns; ++c) {
            graph.SetVariableValue(v, c, memory.DataMemory(v, memoryColumn(c)));
            // Simulation columns start at 2 while the second number in this text starts at 0,
            // hence c - 2.
            if (c >= 2)
                graph.SetFileData(v, c, QStringLiteral("FileInfoText(%1,%2)").arg(v).arg(c - 2));
        }
    }
    for (int r = -7; r <= -1; ++r)
        for (int c = 0; c <= columns; ++c)
            graph.SetVariableValue(r, c, memory.DataMemory(r, memoryColumn(c)));
    // Option 1 names the reference with fixed texts; otherwise both reference columns carry the
    // file's name.
    if (def.RefFileOption == 1) {
        graph.SetFilelistData(0, texts.Strings(ReferenceFileText));
        graph.SetFilelistData(1, texts.Strings(ReferenceEconomyText));
    } else {
        graph.SetFilelistData(0, def.ReferenceFile);
        graph.SetFilelistData(1, texts.Strings(EconomyReferenceOfText).arg(def.ReferenceFile));
    }
    for (int i = 1; i <= std::min(n, 98); ++i)
        graph.SetFilelistData(i + 1, def.RefFiles(i));
    graph.SetFileParameterData(0, texts.Strings(UseTextBelowText));
    graph.SetFileParameterData(1, texts.Strings(FileNameText));
    for (int i = 1; i <= 7; ++i)
        graph.SetFileParameterData(i + 1, memory.DataMemory(i, 0));
}

QImage ReportChartPicture(Graph& graph, Legends& legends, Prompt& prompt, const Texts& texts)
{
    charts::ChartControl chart;
    graph.DrawGraph(chart, legends, prompt, texts);
    return chart.picture();
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray png;
    // The buffer writes straight into png; a null image saves nothing and leaves the array empty.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace kr7
