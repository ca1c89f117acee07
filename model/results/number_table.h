// The number table of the results window, without the window: its rows (caption, result quantity, price
// kind, group), the texts of one row's day, night and whole-day cells for the latest result or a stored
// result set, in the energy or the power view, in the chosen unit or as a cost, and the headings.
//
// Rows: 0..21, 36, 37, 38 and 40. A row's three cells always show index 1 (day part), 2 (night part)
// and 0 (whole day) of its quantity, in that order. Row 21 is the building-regulation row: the
// regulation edition, the requirement and the building's specific energy use of the latest result.
#pragma once

#include "model/results/resultat.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

class ProgramSettings;
class Prompt;
class Texts;

namespace figures {

// Which price a row's figures take when costs are shown.
enum class CostKind : std::int16_t {
    None = 0,         // not a bought energy (primary energy, free heat, the regulation row): no price
    Heat = 1,
    Electricity = 2,
    Cooling = 3,
};

enum class RowGroup { Heating, Electricity, Cooling, SolarCollector, SolarCells, FreeHeat, DistrictCooling,
                      PrimaryEnergy, Regulation };

struct NumberTableRow {
    std::int16_t row;
    int textNumber;  // language text of the caption
    ResultatClass::Quantity quantity;
    CostKind costKind;
    RowGroup group;
};

// The rows in table order (0..21, 36, 37, 38, 40).
const std::array<NumberTableRow, 26>& NumberTableRows();
// The row of that number, or nullptr for a number the table does not have (22..35, 39, 41, ...).
const NumberTableRow* FindNumberTableRow(int row);
// The order in which the table is filled: 0..15, 40, 36, 37, 38, 16..21.
const std::array<std::int16_t, 26>& NumberTableFillOrder();

// The quantity of a row in the given result set, and its price kind in *costKind; nothing (and
// *costKind unchanged) for a row the table does not have.
FysikalPtr GetObject(const ResultatClass& latest, int row, CostKind* costKind = nullptr);

// The raw values a result-set store keeps of one quantity: kinds 1..3 the maximum power of the day
// part, the night part and the whole day, kinds 4..6 the energy of the same three (index = kind - 1).
std::array<float, 6> StoredRowValues(const FysikalClass& quantity);

// What a row's texts are made from.
struct NumberTableSource {
    const ProgramSettings* settings = nullptr;
    // The latest result, which the regulation row always shows.
    const ResultatClass* latest = nullptr;
    // The project's total floor area in m² (Kr_Totalyta).
    float totalArea = 600;
    // The heat-production model's maximum powers (day part 0..2, kind 0..3: total, radiators,
    // ventilation, hot water), which the power view of rows 16..19 shows for the latest result.
    std::function<float(int dayPart, int kind)> maxPowerTot;
    // A stored result set's raw value (row 0..50, set 0..25, kind 1..6); null: no store.
    std::function<float(int row, int set, int kind)> storedValue;
    // The value as a text with the given decimals, half up, the locale's decimal sign.
    std::function<QString(int decimals, double value)> numberText;
    QLocale locale = QLocale::system();
    // The language of the table's messages (a view the table does not know).
    const Texts* texts = nullptr;
};

struct RowTexts {
    QString day, night, total;
    // The regulation row only: whether the building meets the requirement.
    std::optional<bool> requirementMet;
};

// Builds the rows of one table; keeps what the explanation texts of the rows read afterwards.
class NumberTableBuilder {
public:
    explicit NumberTableBuilder(NumberTableSource source) : source_(std::move(source)) {}

    // The three texts of a table row. column -1: the latest result (quantity: the row's quantity of
    // it); 0..25: stored result set. A view setting the table does not know is reported through the
    // prompt (when given) and shows the power view. Raises SubscriptError for a column or row out of
    // range and OverflowError for a figure beyond a 32-bit float.
    RowTexts set_2_rad(int column, int row, const FysikalClass* quantity, Prompt* prompt = nullptr);
    // The net-need row 0 (cooling) or 1 (heating): no costs, whole numbers.
    RowTexts set_2_rad_netto(int column, int row, const FysikalClass* quantity);

    // The state the last set_2_rad left: the row's price kind, the factors and the energy and power units.
    CostKind RowCostKind = CostKind::None;
    float RowEnergyFactor = 1;
    float RowPowerFactor = 1;
    std::int16_t RowEnergySort = 1;
    std::int16_t RowPowerSort = 0;

private:
    bool energyView(bool forNetNeed) const;
    NumberTableSource source_;
};

// The explanation text of one figure of the table under the pointer (column 0 whole day, 1 day part, 2
// night part): the figure with three decimals and the unit of the shown values. It uses the energy and
// power units of the rows the builder built (state); a table row's cost is at its own price, a net-need
// row's at the price of the row built last. slot:
// the stored result set shown when several sets are shown, its raw values taken in W/m² as stored;
// nothing for the latest result, whose rows 0..15, 36, 37, 40 and the net-need rows 46 (cooling) and 47
// (heating) have a figure. Nothing for a row without one (the box then shows no text on white) or a
// column outside 0..2. Raises OverflowError for a figure beyond a 32-bit float.
std::optional<QString> FullText(const NumberTableSource& source, const NumberTableBuilder& state, int column, int row,
                                std::optional<int> slot, const QString& unitText);

// The explanation of a table row's "?" button: the language texts that follow one another, each on a line
// of its own (one or two texts).
QList<int> RowHelpTexts(int row);
// The same for the net-need rows (0 and 2 cooling, 1 and 3 heating).
QList<int> NetNeedHelpTexts(int index);

// The power rows of the table as text for the results text file: the project and its state, the power
// heading, the column headings, rows 5..11 then 0..4 with the day, night and whole-day maximum power of the latest
// result, and the energy heading. Fields are separated by a tab and every line ends with a carriage
// return alone. With a cost currency chosen (EnergyCostSort) every power is priced by its row's kind.
// Each row is named as the window's table names it (caption); without one, by its row's own text.
QString OUT_Text(const NumberTableSource& source, const Texts& texts, const QString& project, const QString& state,
                 const std::function<QString(int row)>& caption = {});

// The heading of the energy (mode1 1) or power table: language text, " [", unit, "]"; tableHeading
// chooses the table's own heading (costs only when the cost table is on too). GetSortText gives the unit
// part alone.
QString HeadWithSort(const ProgramSettings& settings, const Texts& texts, int mode1, int mode2);
QString GetSortText(const ProgramSettings& settings, int mode1, int mode2);

}  // namespace figures
}  // namespace kr7
