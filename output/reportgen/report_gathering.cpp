/*
 * Fills the report's data memory column by column: column 0 from the reference file or the open
 * project, column -1 with the reference values belonging to it, and columns 1 and up from the
 * further files. GatherReportData has each file calculated, wraps the result in a DataContainer of
 * its own and hands it to SetDataMemory, which stores the variables before the equations that read
 * them. A file that fails gets marker texts in its column, and the gathering goes on.
 */
#include "output/reportgen/report_gathering.h"

#include "output/reportgen/data_container.h"
#include "output/reportgen/report_definition.h"
#include "output/reportgen/report_economy.h"
#include "output/reportgen/report_evaluator.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"

namespace kr7 {

namespace {

// Relies on memory mode being on and on the column's variables being stored already, since names
// in the equations are then read from the memory and not from the catalogue.
void fillEquations(ReportDataMemory& memory, int column, const ReportDefinition& def, const DataContainer& catalogue,
                   Prompt& prompt)
{
    ReportEvaluator ev(def, catalogue, memory, prompt, catalogue.sources().locale);
    // A name without an index reads the column being filled.
    ev.PlainColumn = column;
    // Ascending order matters: an equation named inside another is read from its stored column, so
    // those with lower numbers are already there.
    for (int e = 1; e <= def.NrOfEquations; ++e)
        memory.EquationMemory(e, column) = ev.ValueOfDataString(def.Equations(e).EquationText);
}

}  // namespace

// An empty marker means real values. With a marker each variable gets "0000 " and the marker;
// formulas take only the leading number, so a failed column counts as 0 in them while the report
// still shows the marker.
void SetDataMemory(ReportDataMemory& memory, int column, const QString& marker, const ReportDefinition& def,
                   const DataContainer& catalogue, Prompt& prompt)
{
    // Catalogue entries 1 to 7 go into rows -1 to -7, apart from the report's own variables, which
    // start at row 1. Row 0 holds the column's heading and is set by the caller.
    for (int k = 1; k <= 7; ++k) {
        const QString value = catalogue.FormatedValueStatus(k, QString());
        memory.DataMemory(-k, column) = marker.isEmpty() ? value : marker + QLatin1Char(' ') + value;
    }
    for (int v = 1; v <= def.NrOfVariables; ++v) {
        memory.DataMemory(v, column) =
            marker.isEmpty()
                ? catalogue.FormatedValueStatus(def.Variables(v).NrVariable, def.Variables(v).CodeVariable)
                : QStringLiteral("0000 ") + marker;
        // A failed column leaves the units alone, so those from a column that could be read
        // remain.
        if (marker.isEmpty())
            memory.UnitMemory(v) = catalogue.UnitOfStatus(def.Variables(v).NrVariable, def.Variables(v).CodeVariable);
    }
    fillEquations(memory, column, def, catalogue, prompt);
    // Only a column 0 with real values brings its reference column along. For a failed one the
    // caller copies column 0 itself.
    if (column != 0 || !marker.isEmpty())
        return;
    for (int k = 1; k <= 7; ++k)
        memory.DataMemory(-k, -1) = memory.DataMemory(-k, 0);
    for (int v = 1; v <= def.NrOfVariables; ++v) {
        // Entries without a reference value repeat the one of column 0, so column -1 has no gaps
        // for formulas to read as 0.
        const std::optional<float> ref = catalogue.RefOf(def.Variables(v).NrVariable);
        memory.DataMemory(v, -1) = ref ? PlainText(DynamicValue(*ref), catalogue.sources().locale) : memory.DataMemory(v, 0);
    }
    // Evaluated again instead of copied, because the equations must now work on the reference
    // values just stored.
    fillEquations(memory, -1, def, catalogue, prompt);
}

GatherOutcome GatherReportData(const ReportDefinition& def, ReportDataMemory& memory, const DataContainer& present,
                               const ReportProjectCalculator& calculate, Prompt& prompt, const Texts& texts,
                               const std::function<void()>& pendingEvents)
{
    GatherOutcome out;
    // Has to come before any column is filled, or the equations would take present values from the
    // catalogue. It is still on when the function returns.
    memory.MemoryModeOn = 1;

    // Fills a column from a file read on its own; a file that fails is marked and reported.
    const auto fromFile = [&](int column, const QString& path) {
        if (pendingEvents)
            pendingEvents();
        memory.DataMemory(0, column) = path;
        QString error;
        std::optional<ReportProject> p;
        if (calculate)
            p = calculate(path, error);
        // A missing calculator ends here as well, since p then stays empty.
        if (!p || !p->project) {
            ++out.failed;
            prompt.message(texts.Strings(ReferenceFailedText).arg(path) + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
                           Buttons::Ok, Icon::Exclamation);
            SetDataMemory(memory, column, texts.Strings(ReferenceMarkerText), def, present, prompt);
            if (column == 0) {
                // Row 0 is left out because the heading of column -1 is set after this call.
                for (int v = -7; v <= def.NrOfVariables; ++v)
                    if (v != 0)
                        memory.DataMemory(v, -1) = memory.DataMemory(v, 0);
                for (int e = 1; e <= def.NrOfEquations; ++e)
                    memory.EquationMemory(e, -1) = memory.EquationMemory(e, 0);
            }
            return;
        }
        DataContainer own;
        // Starts from the open project's sources so that settings such as the locale and shared
        // prices carry over; what belongs to the project itself is replaced below.
        ReportSources s = present.sources();
        s.project = p->project.get();
        s.YearResult = p->results ? &p->results->CalcResult : nullptr;
        s.res = p->store.get();
        // The file's economy comes from its own records and its own calculation, not the open project's,
        // priced as the open project's is when the central prices are shared.
        const ProjectEconomy economy(*p->project, p->results ? &p->results->CalcResult : nullptr, s.SharedPrices);
        s.CurrentEconomy = &economy.current();
        s.ReferenceEconomy = &economy.reference();
        // The container works through addresses into p and economy, so the column must be filled
        // before this call ends and both are destroyed.
        own.setSources(s);
        SetDataMemory(memory, column, QString(), def, own, prompt);
    };

    if (!def.ReferenceFile.isEmpty()) {
        fromFile(0, def.ReferenceFile);
        memory.DataMemory(0, -1) = def.ReferenceFile;
        out.list << texts.Strings(ReferenceLineText).arg(def.ReferenceFile, memory.DataMemory(1, 0));
    } else {
        SetDataMemory(memory, 0, QString(), def, present, prompt);
        memory.DataMemory(0, 0) = QStringLiteral("Present");
        memory.DataMemory(0, -1) = QStringLiteral("Present eko");
        out.list << texts.Strings(PresentLineText).arg(memory.DataMemory(1, 0));
    }

    int n = def.NrReffile;
    // Beyond the limit the user is told and only the first files are read, which keeps h within
    // the memory's columns.
    if (n >= ReportDataMemory::MaxSimulations) {
        prompt.inform(texts.Strings(TooManyFilesText));
        n = ReportDataMemory::MaxSimulations;
    }
    memory.NrOfRefSimulations = static_cast<std::int16_t>(n);
    for (int h = 1; h <= n; ++h) {
        fromFile(h, def.RefFiles(h));
        // The number is made a text so that one arg call fills both places. With chained calls, a
        // "%2" inside a value would be taken for a place to fill.
        out.list << texts.Strings(SimulationLineText).arg(QString::number(h), memory.DataMemory(1, h));
    }
    return out;
}

}  // namespace kr7
