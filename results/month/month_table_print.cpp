/*
 * Prints the monthly table as one sheet from texts that are already finished, so nothing is
 * calculated here. PrintMonthTable runs the job and handles its failure, while drawSheet places
 * header, options and table from the top down, each part starting where the one before ended.
 */
#include "results/month/month_table_print.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/printer_prop.h"
#include "output/print/print_engine.h"
#include "output/print/print_view.h"
#include "output/reports/print_do_events.h"
#include "output/reports/sheet_header.h"

#include <algorithm>

namespace kr7 {

namespace {

constexpr double RowHeight = 0.42;
constexpr double TitleWidth = 3.6;
constexpr double FontSize = 7;

// A colour number of the program from an RGB value (red in the low byte).
std::uint32_t colourNumber(QRgb rgb)
{
    // QRgb has red in the high byte, so red and blue change places and alpha is dropped: red 255,
    // green 128, blue 0 gives 255 + 128 × 256 = 33023.
    return std::uint32_t(qRed(rgb)) | (std::uint32_t(qGreen(rgb)) << 8) | (std::uint32_t(qBlue(rgb)) << 16);
}

void drawSheet(PrintEngine& engine, const SheetHeaderSource& header, const MonthTablePrintout& t)
{
    PrintBlanketHeader(engine, header, t.title, 1, QString());
    // The options, one line each.
    double y = MonthTableChoicesTop;
    for (const auto& [frame, chosen] : t.choices) {
        engine.PrintTextLine(frame + QStringLiteral(": ") + chosen, 3.6, y, 12, RowHeight, 9, false, false, 1, 0);
        y += 0.5;
    }
    // The table: a title column and the figure columns sharing the rest of the width.
    const std::size_t columns = std::max<std::size_t>(1, t.heads.size());
    // 14.2 cm are shared: about 1.09 cm each for 13 columns, 1.58 cm for 9.
    const double columnWidth = (MonthTableWidth - TitleWidth) / double(columns);
    // Five option lines end at 7.5, which keeps the table at 8.0; a sixth moves it down to 8.5.
    const double top = t.choices.empty() ? MonthTableAloneTop : std::max(MonthTableTop, y + 0.5);
    PrintSurface& surface = engine.target();
    const PrinterProp& p = engine.prints();
    // FilledBox gets positions already multiplied by the scale, PrintTextLine gets plain
    // centimetres. A scale of 0 counts as 1, or the box would shrink to nothing.
    const double sx = p.Scale_X1 == 0.0f ? 1.0 : double(p.Scale_X1);
    const double sy = p.Scale_Y1 == 0.0f ? 1.0 : double(p.Scale_Y1);
    engine.PrintTextLine(t.corner, MonthTableLeft, top, TitleWidth, RowHeight, FontSize, true, false, 1, 0);
    for (std::size_t c = 0; c < t.heads.size(); ++c)
        engine.PrintTextLine(t.heads[c], MonthTableLeft + TitleWidth + columnWidth * double(c), top, columnWidth,
                             RowHeight, t.headPoints, true, false, 1, 0);
    double rowTop = top + RowHeight + 0.05;
    for (const MonthTablePrintout::Row& row : t.rows) {
        // The box comes before the row's texts, which would otherwise be painted over.
        surface.FilledBox(MonthTableLeft * sx, rowTop * sy, (MonthTableLeft + MonthTableWidth) * sx,
                          (rowTop + RowHeight) * sy, colourNumber(row.colour));
        engine.PrintTextLine(row.title, MonthTableLeft, rowTop, TitleWidth, RowHeight, FontSize, false, false, 1, 0);
        for (std::size_t c = 0; c < row.cells.size() && c < columns; ++c)
            engine.PrintTextLine(row.cells[c], MonthTableLeft + TitleWidth + columnWidth * double(c), rowTop,
                                 columnWidth, RowHeight, FontSize, false, false, 1, 0);
        rowTop += RowHeight + 0.04;
    }
}

}  // namespace

void PrintMonthTable(PrintEngine& engine, const SheetHeaderSource& header, const MonthTablePrintout& printout,
                     bool letEventsRun)
{
    // A reference to the engine's own settings, so a scale corrected below stays corrected after
    // the print.
    PrinterProp& p = engine.prints();
    // Progress on the print dialog's panel while the job runs, as every print shows it.
    const WindowPrintProgress progress(engine);
    if (p.Scale_X1 == 0.0f)
        p.Scale_X1 = 1.0f;
    if (p.Scale_Y1 == 0.0f)
        p.Scale_Y1 = 1.0f;
    if (letEventsRun)
        PrintDoEvents();
    try {
        engine.InitPrint();
        drawSheet(engine, header, printout);
        engine.printer().EndDoc();
    } catch (const RuntimeError& e) {
        // The unfinished job is dropped before the message, which may wait for the user.
        engine.printer().KillDoc();
        engine.prompt().message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
}

}  // namespace kr7
