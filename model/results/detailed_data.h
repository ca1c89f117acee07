// The display selections, column headers and value tables of the monthly results table and its print
// layout. The value table holds the results of the current day type by row kind (as in
// MonthValueToShow_Class) and column (0 the year, 1..12 the months).
#pragma once

#include "core/base/array.h"
#include "model/results/month_values.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

// The language texts of the column headers: the months' table (the year, then January to December) and
// the year table's day-type groups (total, workdays, holidays, each whole day, day-time, night-time).
inline constexpr std::array<int, 13> MonthHeaderTexts = {9813, 9814, 9815, 9816, 9817, 9818, 9819,
                                                         9820, 9821, 9822, 9823, 9824, 9825};
inline constexpr std::array<int, 9> YearHeaderTexts = {9813, 6643, 6644, 6645, 6646, 6647, 6648, 6649, 6650};
// The year column's heading in both tables: "Total", like the day-part columns "Total Dag" and "Total Natt"
// (text 9813 is the word "Totalt" of the operating-days row).
inline constexpr int TotalHeaderText = 616;

class Prompt;
class Texts;

// A label of the table's window, as the table sets it.
class ResultLabel {
public:
    virtual ~ResultLabel() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setFontSize(int points) = 0;
};

class DetailedData_Class {
public:
    DetailedData_Class();

    std::int16_t DayPart = 0;    // 0 whole day, 1 day-time, 2 night-time
    std::int16_t Sort = 0;       // 0 kWh, 1 MWh, 2 Wh/m2
    std::int16_t Types = 0;      // 0 energy, 1 power
    std::int16_t TableType = 0;  // 0 month table, 1 year table

    // Calculation step of the primary-energy rows (the step-2 energies, as the month-value snapshot
    // shows them: the year, and the months fitted to it).
    static constexpr std::int16_t PrimaryEnergyStep = 2;

    float Value(std::int16_t Row, std::int16_t Column) const { return values_(Row, Column); }
    // The number written in the text cell; TypeMismatchError when the cell holds no number.
    float Text(std::int16_t Row, std::int16_t Column) const;
    float ET(std::int16_t Row, std::int16_t Column) const { return et_(Row, Column); }
    void setET(std::int16_t Row, std::int16_t Column, float value) { et_(Row, Column) = value; }

    // LabelType "Header" writes the column header, "Value" the text cell [Row][Column]; any other type
    // shows a message and leaves the label alone.
    void SetLabel(ResultLabel& LabelItem, const QString& LabelType, std::int16_t Row, std::int16_t Column,
                  Prompt& prompt) const;
    void EtZero();
    // Fills the value table for day part DP: the year column, the months, then the texts of the rows.
    void SetValue(const ResultTableSources& sources, std::int16_t DP, int decimals = 0);
    // Renders one row of the value table as text with the given number of decimals.
    void SetRowValue(std::int16_t Row, std::int16_t DP, int decimals = 0);
    void SetTotalColumn(const ResultTableSources& sources, std::int16_t Column, std::int16_t DP);
    void SetColumn(const ResultTableSources& sources, std::int16_t Column, std::int16_t DP);

    // The caption of a column header for the current table type: the language's text of the month or
    // the day-type group when language texts are given, the Swedish caption otherwise, and "Unknown" for
    // a column the table type has not.
    QString headerCaption(int Column) const;
    // The language of the header captions (nothing: the built-in Swedish captions).
    void setHeaderTexts(const Texts* texts) { headerTexts_ = texts; }

private:
    void fillColumn(const ResultTableSources& sources, std::int16_t Column, std::int16_t DP, bool solarFirst);

    Array<float, 2> values_;
    Array<QString, 2> texts_;
    Array<float, 2> et_;
    const Texts* headerTexts_ = nullptr;
};

}  // namespace kr7
