// The multi-run workbook as plain cells: the input sheet "Input data" (one row per model input, one
// column per run), the reading of one run column into a project, and the run's results in the output
// sheets "Output Day", "Output Night" and "Output Total". Both sides find an input by its fixed row;
// the labels in column A are for the user. The windows read and write the workbook file.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace kr7 {

class Primärenergi;
class ProjectModel;
class ResultSetStore;
class Texts;

namespace multirun {

inline const QString InputSheet = QStringLiteral("Input data");
inline const QString OutputDaySheet = QStringLiteral("Output Day");
inline const QString OutputNightSheet = QStringLiteral("Output Night");
inline const QString OutputTotalSheet = QStringLiteral("Output Total");
// What a workbook made here holds in its heat-file row (124): no file of its own, the project's own heat
// production.
inline const QString HeatFilePlaceholder = QStringLiteral("FILE");
// The heat file a run column's row 124 names, as a path: relative names are taken from the workbook's
// folder. Empty where the row names no file (empty, blank or the placeholder in any case): the column
// then runs on the project's own heat production and nothing is missing.
QString NamedHeatFile(const QString& entry, const QString& workbookPath);

// One cell to write: a number (double), a text (QString), a logical (bool) or empty (invalid QVariant).
struct Cell {
    int row = 0;
    int column = 0;
    QVariant value;
    bool bold = false;
    QString numberFormat;
};
using Cells = std::vector<Cell>;

// Column letters to number: one letter A = 1 .. Z = 26; longer texts count only their first and last
// letter ((first - 64) × 26 + last - 64: AA 27, ZZ 702, ABZ 52). Lower case counts as upper case. 0 for
// an empty text or one that gives no column.
int ColNr(const QString& letters);
// Column number to letters (A for 1, AA for 27, ZZ for 702).
QString ColText(int column);

// The input sheet of the project with the current day type's values in column B (rows 1 to 125 of
// columns A to C). The room-type block holds the highest room type; a project without room types leaves
// those rows out.
Cells InputSheetCells(const ProjectModel& project, int dayType, const Texts& texts);
// The header A1:C2 that the create command writes into the last output sheet too.
Cells HeaderCells(const Texts& texts);

// Reads one run column into the project. cell gives the value of a row of that column (an empty
// QVariant for an empty cell). A cell that does not convert to its row's type stops the read and names
// sheet and cell in `error`; the column is then not to be calculated. The room-type block is read back
// into the room type that row 108 names, which keeps its count: the block holds the values of the
// highest room type, so a column as the create command wrote it calculates the project as it is. A count
// that is not a whole number from 0 to 100 names no room type and is refused the same way
// (`badRoomCount`).
struct ColumnRead {
    QString error;
    bool badRoomCount = false;
    QString heatFile;  // row 124
    bool ok() const { return error.isEmpty(); }
};
ColumnRead ReadColumn(ProjectModel& project, int dayType, const QString& letters,
                      const std::function<QVariant(int row)>& cell);

// The units of the output sheets: the results window's power and energy unit indexes and texts.
struct OutputUnits {
    int powerSort = 0;
    int energySort = 1;
    QString powerText = QStringLiteral("W/m²");
    QString energyText = QStringLiteral("kWh/m²");
    float totalArea = 0;
};

// The sheet of an output kind: 1 "Output Day", 2 "Output Night", 3 "Output Total".
QString OutputSheetName(int kind);
// The run's column c of an output sheet: rows 1 to 55 cleared, the labels of column A, the powers and
// energies of stored result set 1 in the chosen units and the heat-production sums of every unit.
Cells OutputColumnCells(int kind, int column, const ResultSetStore& store, const Primärenergi& heat,
                        const OutputUnits& units, const Texts& texts);

// The first of the default sheet names of English and Swedish installations ("Sheet1".."Sheet5",
// "Blad1".."Blad5") that the workbook holds, else "UF".
QString SelectSheet(const QStringList& sheetNames);

// The sheets the create command makes sure of: for each of "Input data", "Output Total", "Output Day"
// and "Output Night" that the workbook lacks, the default-named sheet that takes its name (renamed), or
// a new sheet of that name when there is none. The day and night sheets each add a sheet of the default
// kind first, so a workbook that had default-named sheets to spare keeps one. `names` are the workbook's
// sheets in order.
struct SheetPlan {
    QList<std::pair<QString, QString>> renames;  // (old, new)
    QStringList added;
};
SheetPlan PlanTemplateSheets(const QStringList& names);

}  // namespace multirun
}  // namespace kr7
