// The climate-control system report: one page that documents the system of one day type (its kind, air
// flows and switches, supply-air temperatures, fan power, heat recovery, cooling, active night cooling,
// window airing, indoor temperature limits and the fan operating schedule with its drawing), closed by
// detail sentences when the project uses the special supply-air temperature, the outdoor-controlled air
// flow or detailed heat-recovery data. The lines sit on the row grid of the table rows (row r at
// y 6.7 + 0.6 r).
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class PrintEngine;
class ProjectModel;
class ShemaGrupp;
struct SheetHeaderSource;

// What the report reads: the open project, its schedule set, the day type to print and the figures that
// are not project values.
struct SystemReportSource {
    const ProjectModel* project = nullptr;
    const ShemaGrupp* GS = nullptr;
    // The day type printed: 1 weekday, 2 holiday.
    std::int16_t USERDAY_I = 1;
    // The project separates weekdays and holidays anywhere (gains, system, hot water): the title names
    // the day type.
    bool Bl_DayTypeSplit = false;
};

// The system kind's name text and mask: 1 CAV (2577, 1), 2 VAV (896, 2), 3 water-borne cooling (2460, 4),
// 4 exhaust air (2436, 8), 5 natural draught (3990, 8); any other kind no name and mask 0.
struct SystemKind {
    int nameText = 0;
    int mask = 0;
};
SystemKind SystemKindOf(int Kr_Systemval);

// The minimum supply-air flow of the day type in l/s per m², as the design-flow step of the calculation
// sets it: the CAV system's low flow, the VAV system's minimum flow (a share of the design flow when the
// project gives it in per cent); 0 for the other kinds.
float MinFlowCurrent(const ProjectModel& project, int USERDAY_I);

// A number as the report's sentences write it: a leading blank when not negative, a point as decimal
// sign whatever the locale, no trailing zeros, at most seven significant digits.
QString SentenceNumber(float value);

// A time of day from its minute count, rounded to the whole minute (halves to the even minute): "07:30",
// and "24:00" for 1440.
QString ScheduleClock(float minutes);

// Prints the report of source.USERDAY_I on the current page under its sheet header; it neither starts
// nor ends the job. When detail sentences follow and would run past the foot of the page they go on a
// second page under the same header. Any error is shown ("PRINTOUT SYSTEM") and ends the report where
// it is.
void PrintoutSystem(PrintEngine& engine, const SheetHeaderSource& header, const SystemReportSource& source);

// The detail sentences from row `row` on (the row advances with the lines). Errors go to the caller.
void PrintoutSystemDetails(PrintEngine& engine, const SystemReportSource& source, float& row);
// How many rows the detail sentences advance (0 when none applies).
float SystemDetailRows(const SystemReportSource& source);

}  // namespace kr7
