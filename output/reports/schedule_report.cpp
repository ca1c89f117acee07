/*
 * Estimates, counts and prints the schedules of one day type. The estimate is made first and can
 * refuse the report; otherwise walkLayout moves a y position down the pages and calls optional
 * steps for titles, rows and new pages. ShemaxPageLines walks with no steps and only takes the
 * number of pages, while PrintoutShemax fills in the steps with drawing code, so count and print
 * follow the same positions. fanSchedule and forEachLoad supply the schedules to both the estimate
 * and the walk.
 */
#include "output/reports/schedule_report.h"

#include "output/print/print_engine.h"
#include "output/reports/print_field.h"
#include "output/reports/schedule_drawing.h"
#include "output/reports/sheet_header.h"
#include "output/reports/system_report.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <cmath>
#include <exception>
#include <functional>

namespace kr7 {

namespace {

QString scheduleErrorText(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// Compared with the y of the line about to be printed: a line at exactly 25 still stays on the
// page.
constexpr double PageBreakY = 25;

// The count is stored as a floating-point number. In the default rounding mode a half goes to the
// even neighbour, so 2.5 gives 2 room types and 3.5 gives 4.
int roomTypeCount(const ProjectLoads& loads)
{
    return int(std::lrint(std::nearbyint(double(loads.Ll_Max_rumstyper))));
}

// One load schedule of the report, in the order of the report.
struct LoadBlock {
    int room, kind, period;
    // Borrowed from the schedule set, which must not drop it while the block is in use.
    const Shema* schedule;
};

// The day type's fan schedule is stored as kind 0, period 1, room type 1.
const Shema* fanSchedule(const ScheduleReportSource& source)
{
    return StoredShema(*source.GS, source.USERDAY_I, 0, 1, 1);
}

// Calls `f` for every existing load schedule: room type outermost, then kind, period innermost.
void forEachLoad(const ScheduleReportSource& source, const std::function<void(const LoadBlock&)>& f)
{
    // Combinations without a schedule are skipped, and a count of 0 gives no calls at all.
    const int rooms = roomTypeCount(*source.loads);
    for (int r = 1; r <= rooms; ++r)
        for (int k = 1; k <= 3; ++k)
            for (int p = 1; p <= 2; ++p)
                if (const Shema* s = StoredShema(*source.GS, source.USERDAY_I, k, p, r))
                    f({r, k, p, s});
}

// What the layout walk does at each step: nothing while counting, drawing while printing.
struct LayoutSteps {
    // Each step may be left empty; walkLayout tests it before the call.
    std::function<void(const Shema& fans, double y)> fanTitle;
    std::function<void(const Shema& fans, int interval, double y)> fanRow;
    std::function<void(const LoadBlock& block, double y)> loadTitle;
    std::function<void(const LoadBlock& block, int interval, double y)> loadRow;
    std::function<void()> newPage;
};

// The vertical layout of the report; returns the number of pages.
int walkLayout(const ScheduleReportSource& source, const LayoutSteps& steps)
{
    // A report without schedules still takes one page, the one with the sheet header.
    int pages = 1;
    double y = 6;
    const auto breakPage = [&] {
        // Called after y has moved and before the line is drawn, so the line that would pass the
        // limit becomes the first one on the new page, at y 6.
        if (y > PageBreakY) {
            ++pages;
            if (steps.newPage)
                steps.newPage();
            y = 6;
        }
    };
    // The limit of 18 has to match the one in addContent, which counts a shorter schedule
    // differently.
    if (const Shema* fans = fanSchedule(source); fans && fans->Ntal >= 18) {
        if (steps.fanTitle)
            steps.fanTitle(*fans, y);
        // These rows need no page break: an estimate that is not refused allows the fans at most
        // 57 points, as 1 + 51 / 10 is 6.1, and their 58 rows end at y 23.4.
        for (int i = 1; i <= fans->Ntal + 1; ++i) {
            y += 0.3;
            if (steps.fanRow)
                steps.fanRow(*fans, i, y);
        }
        if (y < 9.5)
            y = 9.5;
    }
    y += 0.2;
    forEachLoad(source, [&](const LoadBlock& block) {
        y += 0.3;
        breakPage();
        if (steps.loadTitle)
            steps.loadTitle(block, y);
        // The drawing starts 0.5 below the title and is 3.5 high, so the block needs 4 even when
        // its rows are few. With 3 points the rows end 1.2 below the title and the drawing
        // decides.
        const double bottom = y + 4;
        for (int i = 1; i <= block.schedule->Ntal + 1; ++i) {
            y += 0.3;
            breakPage();
            if (steps.loadRow)
                steps.loadRow(block, i, y);
        }
        if (y < bottom)
            y = bottom;
    });
    return pages;
}

// The start text of interval i: "00:00" for the first, else the end of the interval before.
QString intervalStart(const Shema& s, int i)
{
    return i == 1 ? QStringLiteral("00:00") : ScheduleClock(s.Mat(i - 1, 0));
}

}  // namespace

namespace {

// Adds the day type's schedules to the estimate; what was added stays when a schedule cannot be read.
void addContent(const ScheduleReportSource& source, ShemaxEstimate& e)
{
    if (const Shema* fans = fanSchedule(source)) {
        // A short fan schedule adds one block unit but no lines.
        if (fans->Ntal < 18) {
            e.blocks += 1;
        } else {
            // Every point above six adds a tenth of a block: 18 points give 1 + 12 / 10 = 2.2. The
            // lines are the Ntal + 1 rows and the title, 20 here.
            e.blocks += 1 + (fans->Ntal - 6) / 10.0;
            e.lines += fans->Ntal + 2;
        }
    }
    forEachLoad(source, [&](const LoadBlock& b) {
        e.blocks += b.schedule->Ntal < 7 ? 1 : 1 + (b.schedule->Ntal - 6) / 10.0;
        e.lines += b.schedule->Ntal + 2;
    });
}

}  // namespace

ShemaxEstimate ShemaxContent(const ScheduleReportSource& source)
{
    ShemaxEstimate e;
    addContent(source, e);
    return e;
}

float ShemaxPageCount(const ScheduleReportSource& source)
{
    ShemaxEstimate e;
    try {
        // Calls addContent directly and not ShemaxContent, because the sum reached before an
        // exception has to survive in e.
        addContent(source, e);
    } catch (const std::exception&) {
    }
    return float(e.blocks + e.lines);
}

int ShemaxPageLines(Prompt& prompt, const ScheduleReportSource& source, double& blocks, double& lines)
{
    // Cleared first, so that the caller gets zeros when the estimate itself fails.
    blocks = 0;
    lines = 0;
    try {
        const ShemaxEstimate e = ShemaxContent(source);
        blocks = e.blocks;
        lines = e.lines;
        // The estimate is handed out before this test, so the caller sees the numbers of a refused
        // report too.
        if (e.refused())
            return 1;
        return walkLayout(source, {});
    } catch (const std::exception& e) {
        prompt.message(QStringLiteral("Error:") + scheduleErrorText(e), Buttons::Ok, Icon::None,
                       QStringLiteral("PRINTOUT SHEMAX"));
        return 0;
    }
}

void PrintoutShemax(PrintEngine& engine, const SheetHeaderSource& header, const ScheduleReportSource& source,
                    double& blocks, double& lines)
{
    blocks = 0;
    lines = 0;
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    try {
        engine.ProgressStepCount = 0;
        // The sheet header is printed before the estimate, so a refused report still has its
        // titled page.
        PrintBlanketHeader(engine, header, T(886), std::int16_t{1});
        const ShemaxEstimate e = ShemaxContent(source);
        blocks = e.blocks;
        lines = e.lines;
        if (e.refused()) {
            engine.prompt().message(T(2628), Buttons::Ok, Icon::None, QString());
            return;
        }
        FieldStyle style;
        style.LabelSize = 8;
        style.ValueSize = 8;
        // The whole line goes in as the field's label, with an empty value.
        const auto line = [&](const QString& text, double x, double y, double width) {
            PrintField(engine, text, QString(), x, y, width, 0.6, style);
        };
        const QString pattern = QStringLiteral(".00");
        const auto avg = [&](const Shema& s, int k) { return Format(s.Avg(k), pattern); };
        const QString perM2 = QStringLiteral(" [W/m²]");
        const ShemaGrupp& GS = *source.GS;
        const int d = source.USERDAY_I;
        // With a single room type its number would tell the reader nothing, so the titles leave it
        // out.
        const bool oneRoom = source.loads->Ll_Max_rumstyper == 1.0f;

        LayoutSteps steps;
        steps.fanTitle = [&](const Shema& fans, double y) {
            line(T(2297) + QStringLiteral(" : ") + fans.Namn + T(2630) + avg(fans, 1) + T(2631) + avg(fans, 2), 1.5, y,
                 17);
            // The fan title always stands at y 6, so the fixed 6.5 is the same half unit below the
            // title as for the loads.
            PrintShemaCurve(engine, GS, d, 0, 1, 1, 1.6, 6.5, 5, 3.5);
        };
        // A fan state other than off, half and full speed repeats the state of the row before.
        QString state;
        // The state lives outside the step because it has to last from row to row. Values 1, 0.75
        // and 0 print full speed, full speed again and off; clearing it at row 1 leaves the text
        // empty if the first value is none of the three.
        steps.fanRow = [&](const Shema& fans, int i, double y) {
            const float v = fans.Mat(i - 1, 1);
            if (i == 1)
                state.clear();
            if (v == 0.0f)
                state = T(909);
            else if (v == 0.5f)
                state = T(2229);
            else if (v == 1.0f)
                state = T(2228);
            line(T(2364) + intervalStart(fans, i) + T(305) + ScheduleClock(fans.Mat(i, 0)) + T(2621) + state, 7, y, 12);
        };
        steps.loadTitle = [&](const LoadBlock& b, double y) {
            const QString room = oneRoom ? QString() : T(2632) + Format(double(b.room), QStringLiteral("0"));
            QString period;
            // The period is named only where this kind and room type have different schedules over
            // the year.
            if (source.loads->LI_Different_in_Year(d, b.kind, b.room) != 0)
                period = T(b.period == 1 ? 2636 : 2637);
            // Texts 2633 to 2635 name the kinds 1 to 3.
            line(T(886) + QLatin1Char(' ') + room + T(2632 + b.kind) + period + QStringLiteral(" : ") + b.schedule->Namn +
                     T(2630) + avg(*b.schedule, 1) + perM2 + T(2631) + avg(*b.schedule, 2) + perM2,
                 1.5, y, 17);
            PrintShemaCurve(engine, GS, d, b.kind, b.period, b.room, 1.6, y + 0.5, 5, 3.5);
        };
        steps.loadRow = [&](const LoadBlock& b, int i, double y) {
            const Shema& s = *b.schedule;
            // Row i runs from point i - 1 to point i and holds the value set at point i - 1.
            line(T(2254) + QLatin1Char(' ') + intervalStart(s, i) + T(305) + ScheduleClock(s.Mat(i, 0)) + T(2640) +
                     Format(s.Mat(i - 1, 1), pattern) + perM2,
                 7, y, 12);
        };
        // The printer has to turn the page before the sheet header is drawn, or the header would
        // land on the page just filled.
        steps.newPage = [&] {
            if (!engine.prints().preview)
                engine.printer().NewPage();
            PrintBlanketHeader(engine, header, T(886), std::int16_t{1});
        };
        walkLayout(source, steps);
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + scheduleErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT SHEMAX"));
    }
}

}  // namespace kr7
