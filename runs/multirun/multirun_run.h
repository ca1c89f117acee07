// The multi-run: each run column of the input sheet read into a copy of the open project and calculated
// on its own, side by side in the case pool, and its results made into the cells of the chosen output
// sheets. The open project is only read here; the window's caller then reads the last column into it
// and calculates it, each column's run leaving for the next what a run leaves (AdoptedColumns).
#pragma once

#include "runs/multirun/multirun_sheet.h"

#include "engine/driver/run_tables.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace kr7 {

struct CaseShared;

namespace multirun {

struct RunRequest {
    int first = 2;                           // column numbers, B = 2
    int last = 2;
    std::array<bool, 4> sheets{};            // by output kind 1 Day, 2 Night, 3 Total
    OutputUnits units;
    int dayType = 1;
};

struct ColumnOutcome {
    int column = 0;
    QString letters;
    QString readError;        // the cell that did not convert; the column was not calculated
    bool badRoomCount = false;  // that cell is the room-type count, which is no whole number from 0 to 100
    QString heatFile;         // row 124 as read
    bool calculated = false;
    QString runError;         // why the calculation did not complete
    std::map<int, Cells> output;  // by output kind
    // What the column's run left for the run after it (the previous run's key figures, the diagrams'
    // memory curves); empty when it did not calculate.
    std::shared_ptr<const RunKeep> keep;
};

// The columns whose end the open project takes after a run: the last column read (`last`, null when
// none was), and the column calculated before it (`before`, null when none was), whose run the last
// column's run follows.
struct AdoptedColumns {
    const ColumnOutcome* last = nullptr;
    const ColumnOutcome* before = nullptr;
};
AdoptedColumns ColumnsToAdopt(const std::vector<ColumnOutcome>& outcomes);

// The input sheet's cell of (row, column); an empty QVariant for an empty cell.
using InputCell = std::function<QVariant(int row, int column)>;

std::vector<ColumnOutcome> RunColumns(const ProjectModel& open, const CaseShared& shared, const RunRequest& request,
                                      const InputCell& cell, const Texts& texts, int threads = 0,
                                      const std::atomic<bool>* cancel = nullptr,
                                      const std::function<void(int percent)>& progress = {});

}  // namespace multirun
}  // namespace kr7
