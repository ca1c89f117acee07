// Gathering the values of a report: the template variables and equations of every project that takes part,
// as formatted texts in the data memory, one column per project. The reference object is the open project
// as it stands, or a project file; the reference simulations are project files. Each file is read and
// calculated by the caller's routine into objects of its own, so the open project is never unloaded,
// replaced or recalculated, and a file that fails leaves its column marked and is reported.
#pragma once

#include "output/reportgen/report_data_memory.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kr7 {

class DataContainer;
class Primärenergi;
class Prompt;
class ProjectModel;
class ResultSetStore;
class Texts;
struct CalcResultSets;
struct ReportDefinition;
struct ReportSources;

// A project file as read and calculated for a report.
struct ReportProject {
    std::shared_ptr<ProjectModel> project;
    std::shared_ptr<CalcResultSets> results;
    std::shared_ptr<Primärenergi> heat;     // the heat production of its calculation
    std::shared_ptr<ResultSetStore> store;  // the result sets the file keeps
    int runs = 0;                           // the calculation driver's runs of the file
};
// Reads and calculates one project file; nothing when it cannot, with the reason in `error`.
using ReportProjectCalculator = std::function<std::optional<ReportProject>(const QString& path, QString& error)>;

// The language texts of the gathering.
inline constexpr int ReferenceFailedText = 7211;   // "The project file %1 could not be calculated for the report"
inline constexpr int ReferenceMarkerText = 7212;   // the mark of a column whose file failed
// The lines of the load list: the reference file (%1) with its first value (%2), the open project as the
// reference with its first value, and simulation %1 with its first value %2; and the message on a
// definition of more files than the memory holds.
inline constexpr int ReferenceLineText = 4548, PresentLineText = 4549, SimulationLineText = 4550,
                     TooManyFilesText = 4551;

// Fills one column of the data memory and the equation memory from the catalogue's present values. A
// marker fills it with the marker instead: the identity rows get marker + " " + value, the variable rows
// "0000 " + marker. Column 0 fills column -1 too: the economy reference values where an entry has one,
// else the values of column 0.
void SetDataMemory(ReportDataMemory& memory, int column, const QString& marker, const ReportDefinition& def,
                   const DataContainer& catalogue, Prompt& prompt);

struct GatherOutcome {
    QStringList list;    // one line per project read, as the window's load list shows them
    int failed = 0;      // files that could not be calculated
};

// Reads the reference object and the reference simulations into the memory. `present` is the catalogue
// over the open project; each file gets a catalogue of its own with `sourcesOf` of what it gave.
// pendingEvents, when given, runs between the files.
GatherOutcome GatherReportData(const ReportDefinition& def, ReportDataMemory& memory, const DataContainer& present,
                               const ReportProjectCalculator& calculate, Prompt& prompt, const Texts& texts,
                               const std::function<void()>& pendingEvents = {});

}  // namespace kr7
