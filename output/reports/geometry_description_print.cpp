#include "output/reports/geometry_description_print.h"

#include "core/settings/printer_prop.h"
#include "output/print/print_engine.h"

namespace kr7 {

namespace {

// The lines of one page, line i (from 1) at top + step × i, x from `left`.
void printLines(PrintEngine& engine, const QStringList& lines, double left, double top, double step, double fontSize)
{
    for (int i = 1; i <= lines.size(); ++i) {
        const QString& line = lines[i - 1];
        if (line.isEmpty())
            continue;
        double x = left, y = top + step * i;
        PrintSurface& target = engine.target();
        if (fontSize > 0)
            target.FontSize = engine.prints().preview ? fontSize * 0.6 : fontSize;
        target.CurrentX = engine.PageX(x);
        target.CurrentY = engine.PageY(y);
        target.Print(line);
    }
}

}  // namespace

void PrintGeometryDescription(PrintEngine& engine, const SheetHeaderSource& header,
                              const std::vector<geometry::DescriptionPage>& pages)
{
    bool first = true;
    for (const geometry::DescriptionPage& page : pages) {
        if (!first)
            engine.printer().NewPage();
        first = false;
        PrintBlanketHeader(engine, header, page.title, std::int16_t{1}, page.second.value_or(QString()));
        printLines(engine, page.lines, 3, 7, 0.4, 0);
    }
}

void PrintGraphicInputListing(PrintEngine& engine, const SheetHeaderSource& header,
                              const std::vector<geometry::DescriptionPage>& pages)
{
    // The lines are 8 pt, the smallest size that reads on paper: seventy of them still stand apart at the
    // listing's step.
    constexpr double ListingFont = ReadableFontSize;
    for (const geometry::DescriptionPage& page : pages) {
        PrintBlanketHeader(engine, header, page.title, std::int16_t{1}, page.second);
        printLines(engine, page.lines, 1.6, ListingTop - ListingStep, ListingStep, ListingFont);
        if (engine.prints().preview)
            return;
        if (engine.KeepAllPages)
            engine.printer().NewPage();
        else
            engine.printer().EndDoc();
    }
}

}  // namespace kr7
