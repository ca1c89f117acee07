// The figure table of the combined-run results window: 16 result quantities, each a power row and an
// energy row with its day-part, night-part and whole-day figures, in three bands (heat, electricity,
// cooling); and the two outputs of the table, the clipboard text and the spreadsheet, which take the
// texts exactly as the window shows them.
#pragma once

#include "model/results/resultat.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace kr7 {

class Texts;
namespace office {
class Workbook;
}

struct FigureRow {
    ResultatClass::Quantity quantity;
    int powerRow;
    int energyRow;
    int band;        // 0 heat, 1 electricity, 2 cooling
    int group;       // 0 always shown, 1 air-handling unit, 2 water-borne cooling
};

// The 16 rows top to bottom (both halves use the order).
const std::array<FigureRow, 16>& FigureRows();
// The order in which the refresh writes the quantities.
const std::array<ResultatClass::Quantity, 16>& FigureRefreshOrder();

// Whether the rows of a group are shown for a system type (0 none, 1 CAV, 2 VAV, 3 water-borne cooling,
// 4 exhaust air, 5 natural draught); nothing for another type (the rows keep their state).
std::optional<bool> FigureGroupShown(int group, int systemType);

// The texts of one row as shown: title, day, night and whole day.
struct ShownRow {
    QString title, day, night, total;
};
// The texts of row index i.
using RowTexts = std::function<ShownRow(int index)>;

// The clipboard text: 37 lines ending in CR LF, fields separated by tabs, energy rows then power rows in
// the export order of the table.
QString CombinedRunClipboardText(const Texts& texts, double changeStamp, const RowTexts& row);
// The spreadsheet: rows 1..19 the energies, 22..39 the powers.
office::Workbook CombinedRunWorkbook(const Texts& texts, double changeStamp, const RowTexts& row);

// Shows or hides the controls of figure row `rad` of a figure window: its title, help button and figures.
void ShowFigureRow(QWidget& window, int rad, bool visible);

// The export order: the n-th energy row index and the n-th power row index, n = 1..16.
const std::array<std::array<int, 2>, 16>& ExportRows();

}  // namespace kr7
