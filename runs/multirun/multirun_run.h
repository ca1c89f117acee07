// The multi-run: each run column of the input sheet read into a copy of the open project and calculated
// on its own, side by side in the case pool, and its results made into the cells of the chosen output
// sheets. The open project is only read: after the run it is what it was before.
#pragma once

#include "runs/multirun/multirun_sheet.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>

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
};

// The input sheet's cell of (row, column); an empty QVariant for an empty cell.
using InputCell = std::function<QVariant(int row, int column)>;

std::vector<ColumnOutcome> RunColumns(const ProjectModel& open, const CaseShared& shared, const RunRequest& request,
                                      const InputCell& cell, const Texts& texts, int threads = 0,
                                      const std::atomic<bool>* cancel = nullptr,
                                      const std::function<void(int percent)>& progress = {});

}  // namespace multirun
}  // namespace kr7
