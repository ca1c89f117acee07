// The operating-schedule report: the day schedules of one day type, each as a block of a title line with
// its name and its two averages, a drawing of the curve and one row per interval of the day: the fan
// schedule when it has 18 or more change points (a shorter one is printed by the climate-control system
// report), then every internal-load schedule (lighting, persons, machines) by room type and period. The
// report runs over as many pages as it needs; the page count walks the same layout without printing.
#pragma once

#include <cstdint>

namespace kr7 {

class PrintEngine;
class Prompt;
class ShemaGrupp;
struct ProjectLoads;
struct SheetHeaderSource;

struct ScheduleReportSource {
    const ShemaGrupp* GS = nullptr;
    const ProjectLoads* loads = nullptr;   // Ll_Max_rumstyper, LI_Different_in_Year
    std::int16_t USERDAY_I = 1;
};

// How much the report holds: block units and lines. The report is refused above 6.1 block units or 100
// lines.
struct ShemaxEstimate {
    double blocks = 0;
    double lines = 0;
    bool refused() const { return blocks > 6.1 || lines > 100; }
};
// The estimate of the day type's schedules. Errors go to the caller.
ShemaxEstimate ShemaxContent(const ScheduleReportSource& source);

// Prints the report on the current page of the started job and leaves its last page open; the two
// arguments receive the estimate. A refused report shows text 2628 and leaves the sheet header alone on
// the page. Any error is shown ("PRINTOUT SHEMAX") and ends the report.
void PrintoutShemax(PrintEngine& engine, const SheetHeaderSource& header, const ScheduleReportSource& source,
                    double& blocks, double& lines);
// Block units plus lines of the estimate: above 0 exactly when there is a schedule to count. An error
// ends the sum where it is, silently.
float ShemaxPageCount(const ScheduleReportSource& source);
// The pages the report takes (1 when it is refused); the arguments receive the estimate. An error is
// shown ("PRINTOUT SHEMAX") and gives 0.
int ShemaxPageLines(Prompt& prompt, const ScheduleReportSource& source, double& blocks, double& lines);

}  // namespace kr7
