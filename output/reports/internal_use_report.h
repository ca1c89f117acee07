// The internal-use pages: for each room type of a range a block with, for lighting, persons and
// machines, the internal load per m², the simultaneity factor for energy and their product in four
// columns (summer and winter, each by day and by night), then the sums by kind over the range and a
// total row. The report puts up to four room types on a page under its sheet header.
#pragma once

#include <cstdint>

namespace kr7 {

class PrintEngine;
struct ProjectLoads;
struct SheetHeaderSource;

// The table of room types first..last (at most four) for day type USERDAY_I on the current page, below
// the sheet header the caller printed. Any error is shown ("PRINTOUT INTERNALUSE 98") and ends the table.
void PrintoutInternalUse98(PrintEngine& engine, const ProjectLoads& loads, std::int16_t USERDAY_I, int first,
                           int last);

// The pages of the report (the number of room types over four, rounded up; at least 1).
int InternalUsePageCount(const ProjectLoads& loads);

// The whole report for day type USERDAY_I: one page per four room types, each under its own header
// (the day type in the title when `workdayWeekendSplit`), with a page break between pages on paper; the
// caller ends the last page. An error of its own is shown ("PRINTOUT INTERNALUSE").
void PrintoutInternalUse(PrintEngine& engine, const SheetHeaderSource& header, const ProjectLoads& loads,
                         std::int16_t USERDAY_I, bool workdayWeekendSplit);

}  // namespace kr7
