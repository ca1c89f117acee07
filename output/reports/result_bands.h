// The colour bands shared by the two printed result pages: eighteen result quantities in four bands
// (heating red, electricity green, cooling blue, free heat yellow), each band a filled rectangle across
// the page with its rows printed over it. The rows' cells are white boxes with outlines, so each band
// shows as a coloured frame around and between its cells.
#pragma once

#include "model/results/resultat.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kr7 {

class PrintEngine;

// One row of a band: the quantity and, for a stored result set, its row in the results window's store.
struct ResultBandRow {
    ResultatClass::Quantity quantity;
    std::int16_t storeNumber = 0;
};

// The band kinds, which also pick a cost row's price.
enum class ResultBand { Heating, Electricity, Cooling, FreeHeat };

// One band: its kind, its rectangle (page units) and its rows, the first at row index `firstRow` and
// each next one a row lower.
struct ResultBandLayout {
    ResultBand band;
    double x1, y1, x2, y2;
    double firstRow;
    std::vector<ResultBandRow> rows;
};

// The fill colour of a band as a colour number (blue × 65536 + green × 256 + red).
std::uint32_t ResultBandColour(ResultBand band);

// The four heads of a section, at y, all with the same height: the first head, the day part (1022), the
// night part (1023) and the last column, at x 2, 8, 11 and 14 with the first head 6 wide and the others
// `columnWidth`; bold, 10 point labels, no frame.
void PrintResultHeads(PrintEngine& engine, const QString& first, const QString& last, double y, double height,
                      double columnWidth);

// Draws each band's rectangle and then its rows through `row` (quantity, its store number, the row index,
// its band), band by band in the order given.
void PrintResultBands(PrintEngine& engine, const ResultatClass& result, const std::vector<ResultBandLayout>& bands,
                      const std::function<void(const FysikalClass&, const ResultBandRow&, double, ResultBand)>& row);

}  // namespace kr7
