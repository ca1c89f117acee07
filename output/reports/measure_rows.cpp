/*
 * Turns measure descriptions into rows that fit the page width and prints them one below another
 * over as many pages as needed. PrintMeasureDescriptions draws the first header and then passes
 * the next free row from measure to measure, so that they share pages. NicePrintRows has
 * MeasureRows cut the text, measured with the target's current font, and starts a new page with
 * its header whenever one is full.
 */
#include "output/reports/measure_rows.h"

#include "core/base/errors.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "economy/measure_descriptions.h"
#include "model/totalanalysis/total_analys.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"

namespace kr7 {

namespace {

// Counts the dashed first row too, so 3000 rows of text fit and the next one throws.
constexpr int MostRows = 3001;
// The title of every page of the report.
constexpr int ReportTitleText = 2560;

}  // namespace

// Begins with a row of 56 dashes, then cuts lines that are too wide without regard to words. The
// cut moves back five characters at a time: if 90 of 103 characters fit, it tries 103, 98, 93 and
// 88, and the remaining 15 make the next row.
QStringList MeasureRows(const QString& description, const std::function<double(const QString&)>& width,
                        double maxWidth)
{
    QStringList rows{QString(56, QLatin1Char('-'))};
    const auto add = [&rows](const QString& row) {
        if (rows.size() >= MostRows)
            throw SubscriptError(QStringLiteral("rows"));
        rows << row;
    };
    QStringList lines = description.split(QChar(10));
    lines.removeLast();  // what follows the last line feed
    for (QString line : lines) {
        if (width(line) <= maxWidth) {
            add(line);
            continue;
        }
        while (!line.isEmpty()) {
            qsizetype k = line.size();
            QString piece = line;
            while (width(piece) > maxWidth) {
                k -= 5;
                // An empty piece would leave the line as it is and the outer loop without an end,
                // so a width too small for the last few characters is an error.
                if (k <= 0)
                    throw SubscriptError(QStringLiteral("row width"));
                piece = line.left(k);
            }
            add(piece);
            line = line.mid(k);
        }
    }
    return rows;
}

int NicePrintRows(PrintEngine& engine, const SheetHeaderSource& header, TotalAnalysÅtgärdClass& m,
                  const MeasureDescriptionContext& context, double maxWidth, int firstRow, int rowsPerPage)
{
    PrintSurface& target = engine.target();
    // The widths below are measured with this font, so bold left over from earlier drawing has to
    // go first.
    target.FontBold = false;
    // Brings text widths to the unit of maxWidth; a scale of 0 counts as 1 to avoid dividing by
    // zero.
    const double sx = engine.prints().Scale_X1 == 0.0f ? 1.0 : double(engine.prints().Scale_X1);
    const QStringList rows = MeasureRows(
        NicePrint(m, context), [&engine, sx](const QString& t) { return engine.target().TextWidth(t) / sx; }, maxWidth);
    int r = firstRow;
    for (int i = 0; i < rows.size(); ++i) {
        PrintSurface& s = engine.target();
        // Row 0 is the dashes, so row 1 is the first of the description.
        s.FontBold = i == 1;
        double x = 2, y = r * 0.4 + 1;
        s.CurrentX = engine.PageX(x);
        s.CurrentY = engine.PageY(y);
        s.Print(rows[i]);
        s.FontBold = false;
        ++r;
        // The page changes as soon as its last row is used, so the returned row is free on the
        // current page. A text that ends exactly there leaves a new page with only its header, and
        // 1 is returned.
        if (r > rowsPerPage) {
            NewMeasurePage(engine, header);
            r = 1;
        }
    }
    return r;
}

double MeasureRowsWidth()
{
    // A4 is 21 cm wide; the rows start at 2 cm and keep the page margin free on the right.
    return 21.0 - PageMarginCm - 2.0;
}

void NewMeasurePage(PrintEngine& engine, const SheetHeaderSource& header)
{
    if (engine.KeepAllPages)
        engine.printer().NewPage();
    else
        engine.printer().EndDoc();
    MeasurePageHeader(engine, header);
}

void MeasurePageHeader(PrintEngine& engine, const SheetHeaderSource& header)
{
    PrintBlanketHeader(engine, header, engine.settings().Language().Strings(ReportTitleText), std::int16_t{0});
}

int PrintMeasureDescriptions(PrintEngine& engine, const SheetHeaderSource& header, TotalAnalysClass& analysis,
                             const MeasureDescriptionContext& context)
{
    MeasurePageHeader(engine, header);
    int row = 1;
    // Slots count from 1. The second bound keeps a larger count of measures inside the slots, and
    // empty slots are passed over.
    for (int m = 1; m <= analysis.AntalÅtgärder && m < TotalAnalysMeasureSlots::Count; ++m)
        if (TotalAnalysÅtgärdClass* measure = analysis.Åtgärder.at(m))
            row = NicePrintRows(engine, header, *measure, context, MeasureRowsWidth(), row, MeasureRowsPerPage);
    return row;
}

}  // namespace kr7
