/*
 * Lays out the coloured sections of the results pages: one function prints a section's four column
 * heads, the other fills each band's rectangle and passes its rows to a callback. What a row looks
 * like is left to that callback, which gets the quantity, the row's layout entry, the running row
 * index and the band.
 */
#include "output/reports/result_bands.h"

#include "output/print/print_engine.h"
#include "output/reports/print_field.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/results/fysikal.h"

namespace kr7 {

std::uint32_t ResultBandColour(ResultBand band)
{
    switch (band) {
    case ResultBand::Heating: return 0x0000FF;      // RGB 255, 0, 0
    case ResultBand::Electricity: return 0x00FF00;  // RGB 0, 255, 0
    case ResultBand::Cooling: return 0xFF0000;      // RGB 0, 0, 255
    case ResultBand::FreeHeat: return 0x00FFFF;     // RGB 255, 255, 0
    }
    return 0;
}

void PrintResultHeads(PrintEngine& engine, const QString& first, const QString& last, double y, double height,
                      double columnWidth)
{
    const Texts& texts = engine.settings().Language();
    FieldStyle head;
    head.LabelSize = 10;
    head.ValueSize = 12;
    head.LabelBold = true;
    head.ValueBold = true;
    PrintField(engine, first, QString(), 2, y, 6, height, head);
    // The value heads start at 8, 11 and 14, the left edges of the value boxes in result_rows.cpp,
    // so the two must move together.
    PrintField(engine, texts.Strings(1022), QString(), 8, y, columnWidth, height, head);
    PrintField(engine, texts.Strings(1023), QString(), 11, y, columnWidth, height, head);
    PrintField(engine, last, QString(), 14, y, columnWidth, height, head);
}

void PrintResultBands(PrintEngine& engine, const ResultatClass& result, const std::vector<ResultBandLayout>& bands,
                      const std::function<void(const FysikalClass&, const ResultBandRow&, double, ResultBand)>& row)
{
    for (const ResultBandLayout& b : bands) {
        double x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
        // Corners through the page conversion, as every other point of the page.
        const double dx1 = engine.PageX(x1), dy1 = engine.PageY(y1);
        const double dx2 = engine.PageX(x2), dy2 = engine.PageY(y2);
        // The fill must come before the rows, or it would cover their cells.
        engine.target().FilledBox(dx1, dy1, dx2, dy2, ResultBandColour(b.band));
        // The index may be fractional: a band starting at 5.5 numbers its rows 5.5, 6.5, 7.5.
        double index = b.firstRow;
        for (const ResultBandRow& r : b.rows) {
            row(*result.quantity(r.quantity), r, index, b.band);
            index += 1;
        }
    }
}

}  // namespace kr7
