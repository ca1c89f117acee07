// One run of an export selection written into cells: the project-identity rows, then the chosen result
// groups in the chosen order, each with its title and column-header rows and one row per chosen item.
// The cells go to a sink, which is a worksheet or the preview grid of the export window; numbers stay
// numbers (the sink decides how a number is shown), texts are texts.
#pragma once

#include "output/excel/excel_results.h"

#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace kr7 {

class Prompt;
class ResultatClass;
class Texts;
struct BBR24_Class;
namespace office {
class Sheet;
}

// The value of one cell: a text, or a number shown with a fixed number of decimals.
struct ExcelCell {
    bool isNumber = false;
    double number = 0;
    int decimals = 0;
    QString text;

    static ExcelCell Text(QString t) { return {false, 0, 0, std::move(t)}; }
    static ExcelCell Number(double v, int decimals) { return {true, v, decimals, {}}; }
};

// Where the cells of a run go, by sheet row and column (counted from 1).
class ExcelCells {
public:
    virtual ~ExcelCells() = default;
    virtual void write(int row, int column, const ExcelCell& cell) = 0;
};

// Cells of a worksheet: numbers as number cells with their number of decimals as the cell's format.
class SheetCells : public ExcelCells {
public:
    explicit SheetCells(office::Sheet& sheet) : sheet_(sheet) {}
    void write(int row, int column, const ExcelCell& cell) override;

private:
    office::Sheet& sheet_;
};

// The preview grid: each cell's text as the user's locale shows it.
class GridCells : public ExcelCells {
public:
    void write(int row, int column, const ExcelCell& cell) override;
    QString text(int row, int column) const;
    const std::map<std::pair<int, int>, QString>& cells() const { return cells_; }
    void clear() { cells_.clear(); }

private:
    std::map<std::pair<int, int>, QString> cells_;
};

// What a run reads: the results of the latest calculation and the project, never a calculation of its own.
struct ExcelExportSources {
    const Texts* texts = nullptr;
    const ResultatClass* result = nullptr;  // CurrentResult
    // The combined energy table of the heat-production model (unit selector, consumer, period, energy
    // kind), Wh per m² of floor like every energy of that model; empty gives 0.
    std::function<float(int, int, int, int)> combined;
    float totalArea = 0;                    // Kr_Totalyta, m²
    QString projectPath;                    // CurrentProjectPath, empty when the project has no file
    double changeStamp = 0;                 // ProjectChangeStamp
    const BBR24_Class* bbr = nullptr;       // the regulation figures of the latest calculation
    std::function<double()> averageU;       // Um with thermal bridges, W/m²,°C (CalcBridgeUA)
    // Called once per group written, with the groups written and the groups of the run.
    std::function<void(int, int)> progress;
};

// The columns of a run that starts in logical column StartColumn, and the rows of any run.
int CountCols(const ExcelResults_Class& selection, int StartColumn);
int CountRows(const ExcelResults_Class& selection);

// Writes one run from logical row StartRad and column StartColumn and moves NextFreeColumn on to the
// column after it. A Cancel at one of the selection's error questions stops the run after the current
// group with "EXPORT AVBRÖTS!". The first run's description and unit columns belong to StartColumn 1.
void Export(ExcelResults_Class& selection, const ExcelExportSources& sources, ExcelCells& cells, Prompt& prompt,
            int StartRad, int StartColumn);

}  // namespace kr7
