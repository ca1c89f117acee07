#include "output/reports/geometry_description_print.h"

#include "output/print/print_engine.h"

namespace kr7 {

void PrintGeometryDescription(PrintEngine& engine, const SheetHeaderSource& header,
                              const std::vector<geometry::DescriptionPage>& pages)
{
    bool first = true;
    for (const geometry::DescriptionPage& page : pages) {
        if (!first)
            engine.printer().NewPage();
        first = false;
        PrintBlanketHeader(engine, header, page.title, std::int16_t{1}, QString());
        for (int i = 1; i <= page.lines.size(); ++i) {
            const QString& line = page.lines[i - 1];
            if (line.isEmpty())
                continue;
            double x = 3, y = 7 + 0.4 * i;
            PrintSurface& target = engine.target();
            target.CurrentX = engine.PageX(x);
            target.CurrentY = engine.PageY(y);
            target.Print(line);
        }
    }
}

}  // namespace kr7
