#include "output/reports/energy_distribution_page.h"

#include "output/print/print_engine.h"

#include <algorithm>

namespace kr7 {

void PrintEnergyDistributionPage(PrintEngine& engine, const SheetHeaderSource& header, const EnergyDistributionPage& page)
{
    PrintBlanketHeader(engine, header, page.title, std::int16_t{1}, QString());
    // The table: the heading, the column heads, then a line of 0.45 cm per row.
    double y = 5;
    engine.PrintTextLine(page.heading, 1.6, y, 18, 0.5, 10, true, false, 1, 0);
    y += 0.7;
    const double nameLeft = 1.6, nameWidth = 8.4, columnWidth = 2.4;
    const double totalLeft = page.dayParts ? nameLeft + nameWidth + 2 * columnWidth : nameLeft + nameWidth;
    if (page.dayParts) {
        engine.PrintTextLine(page.headDay, nameLeft + nameWidth, y, columnWidth, 0.45, 8, true, false, 1, 0);
        engine.PrintTextLine(page.headNight, nameLeft + nameWidth + columnWidth, y, columnWidth, 0.45, 8, true, false, 1, 0);
    }
    engine.PrintTextLine(page.headTotal, totalLeft, y, columnWidth, 0.45, 8, true, false, 1, 0);
    y += 0.5;
    for (const EnergyDistributionPage::Line& line : page.lines) {
        engine.PrintTextLine(line.name, nameLeft, y, nameWidth, 0.45, 8, line.heading, false, 1, 0);
        if (!line.heading) {
            if (page.dayParts) {
                engine.PrintTextLine(line.day, nameLeft + nameWidth, y, columnWidth, 0.45, 8, false, false, 1, 0);
                engine.PrintTextLine(line.night, nameLeft + nameWidth + columnWidth, y, columnWidth, 0.45, 8, false, false,
                                     1, 0);
            }
            engine.PrintTextLine(line.total, totalLeft, y, columnWidth, 0.45, 8, false, false, 1, 0);
        }
        y += 0.45;
    }
    // The charts below the table, the bars at the left and the small chart beside them.
    std::int16_t slot = 1;
    const auto put = [&engine, &slot](const QImage& image, double left, double top, double w, double h) {
        if (image.isNull())
            return;
        double l = left, t = top, width = w, height = h;
        std::int16_t s = slot++;
        engine.PrintPicture(image, w, h, l, t, s, width, height);
    };
    const double chartTop = std::max(y + 0.5, 15.0);
    const double chartHeight = std::min(9.0, 28.0 - chartTop);
    put(page.chart, 1.6, chartTop, page.groups.isNull() ? 18.0 : 12.0, chartHeight);
    put(page.groups, 14.0, chartTop, 5.6, std::min(chartHeight, 5.6));
}

}  // namespace kr7
