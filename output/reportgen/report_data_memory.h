// The data memory of a report: the formatted value texts of the template variables and equations, one
// column per project that takes part (0 the reference object, -1 its economy reference values, 1..31 the
// reference simulations). Row 0 is a column's label; rows -1..-7 the project's identity texts 1..7.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

struct ReportDataMemory {
    static constexpr int FirstRow = -10, LastRow = 999;
    static constexpr int FirstColumn = -5, LastColumn = 32;
    static constexpr int MaxSimulations = 31;

    Array<QString, 2> DataMemory{{FirstRow, LastRow}, {FirstColumn, LastColumn}};
    Array<QString, 2> EquationMemory{{FirstRow, LastRow}, {FirstColumn, LastColumn}};
    // The unit of each template variable's values (the same in every column), for the value axis of
    // the report's charts.
    Array<QString, 1> UnitMemory{{FirstRow, LastRow}};
    std::int16_t NrOfRefSimulations = 0;
    // Set from the first gathering on: names in expressions then read the texts kept here.
    std::int16_t MemoryModeOn = 0;

    static bool hasColumn(int column) { return column >= FirstColumn && column <= LastColumn; }
};

}  // namespace kr7
