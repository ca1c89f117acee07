// The figure table of the combined-run results window: 16 result quantities, each a power row and an
// energy row with its day-part, night-part and whole-day figures, in three bands (heat, electricity,
// cooling), and the solar cells' energy taken off above the electricity total while the result has
// cells; and the two outputs of the table, the clipboard text and the spreadsheet, which take the texts
// exactly as the window shows them.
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
    int group;       // 0 always shown, 1 air-handling unit, 2 water-borne cooling, 3 solar cells
};

// The group of the solar cells' row. The electricity total is net of what the cells make: their energy
// row shows it taken off (negative), while the result has cells, so that the band adds up to the total.
// Their power row is never shown: the total's largest power is the parts' own, the cells' not taken off.
inline constexpr int SolarCellsGroup = 3;

// The 17 rows top to bottom (both halves use the order).
const std::array<FigureRow, 17>& FigureRows();
// The order in which the refresh writes the quantities.
const std::array<ResultatClass::Quantity, 17>& FigureRefreshOrder();

// Whether the rows of a group are shown for a system type (0 none, 1 CAV, 2 VAV, 3 water-borne cooling,
// 4 exhaust air, 5 natural draught); nothing for another type (the rows keep their state).
std::optional<bool> FigureGroupShown(int group, int systemType);

// The texts of one row as shown: title, day, night and whole day. A row of the solar cells that the
// window does not show (the result has none) is left out of the outputs.
struct ShownRow {
    QString title, day, night, total;
    bool shown = true;
};
// The texts of row index i.
using RowTexts = std::function<ShownRow(int index)>;

// The clipboard text: 37 lines ending in CR LF (38 with the solar cells' row), fields separated by tabs,
// energy rows then power rows in the export order of the table.
QString CombinedRunClipboardText(const Texts& texts, double changeStamp, const RowTexts& row);
// The spreadsheet: rows 1..19 the energies (1..20 with the solar cells' row), 22..39 the powers.
office::Workbook CombinedRunWorkbook(const Texts& texts, double changeStamp, const RowTexts& row);

// Shows or hides the controls of figure row `rad` of a figure window: its title, help button and figures.
void ShowFigureRow(QWidget& window, int rad, bool visible);
// Shows the solar cells' energy row while `result` has cells, and never their power row.
void ShowSolarCellRows(QWidget& window, const ResultatClass* result);
// Whether row index `rad` is one of the solar cells' rows.
bool IsSolarCellRow(int rad);

class DayNightTable;
// The title of a row: the quantity's short name; the solar cells' row is named as the number table names
// them (the result keeps no name of the cells in the user's language).
QString FigureRowTitle(const FigureRow& row, const ResultatClass* result, const Texts& texts);
// Writes the day, night and whole-day figures of `row` from `result` into the table (ShowDayNightTotal),
// the solar cells' taken off.
void ShowFigureRowValues(DayNightTable& table, const FigureRow& row, const ResultatClass& result, std::int16_t powerDigits,
                         std::int16_t energyDigits, std::int16_t mode, float totalArea);

// The export order: the n-th energy row index and the n-th power row index, n = 1..17.
const std::array<std::array<int, 2>, 17>& ExportRows();

}  // namespace kr7
