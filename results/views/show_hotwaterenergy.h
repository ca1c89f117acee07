// The hot-water energy table: a passive grid of labels that shows figures of the hot-water model broken
// down by season group (winter, summer, whole year), week part (workday, weekend, average) and day part
// (daytime, night-time, whole day), for up to ten rows of quantities. It computes nothing: its caller
// colours it, clears it, writes the group captions, row headings, units and cells, and shows it modally.
//
// Indices as callers pass them (those of the hot-water model):
//   YearData 0 whole year, 1 winter, 2 summer; WeekData 0 average, 1 workday, 2 weekend;
//   DayData 0 whole day, 1 daytime, 2 night-time.
// On screen index 1 comes first, index 2 second and index 0 last in each dimension, so the value
// columns run Data_1 (winter, workday, daytime) to Data_27 (whole year, average, whole day).
//
// Controls (objectName): SuperHead_0..2, Head_0..38, Descrp_0..9, Sort_0..9 and the cells Data_<n>_<row>
// for the value column n = 1..27 and row 0..9.
#pragma once

#include "core/base/array.h"
#include "core/numbers/dynamic_value.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <cstdint>

class QLabel;

namespace kr7 {

class Prompt;
class Texts;

class ShowHotwaterenergy : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 10;
    static constexpr int ValueColumns = 27;
    static constexpr int Heads = 39;

    // Numbers are shown with the decimal sign of `locale`; index and row faults are reported via `prompt`.
    explicit ShowHotwaterenergy(Prompt& prompt, const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);

    // The cell of a season group, week part and day part in a row. A season, week or day index outside
    // 0..2 or a row outside 0..9 is reported and gives no cell.
    QLabel* GetObject(std::int16_t YearData, std::int16_t WeekData, std::int16_t DayData, std::int16_t row);
    // Writes one cell and makes it visible. A value whose text is longer than 5 characters is shown
    // rounded: "0.00" below 1, "0.0" below 10, "0" below 1000, else in scientific form ("1.2E03").
    // Colour 1 gives the cell its group's normal colours, 2 its emphasis colours; other colours leave them.
    void SetData(std::int16_t YearData, std::int16_t WeekData, std::int16_t DayData, std::int16_t row,
                 std::int16_t colour, const DynamicValue& value);
    // The row heading and the unit of a row: made visible with the text; colour 1 normal, 2 emphasis,
    // other colours leave them. A row outside 0..9 is reported and nothing changes.
    void SetHead(std::int16_t row, std::int16_t colour, const QString& text);
    void SetSort(std::int16_t row, std::int16_t colour, const QString& text);
    // Empties the group captions and hides every row heading, unit and cell; the column headings stay.
    void ClearRows();
    // The colour scheme: group colours for the headings and cells, emphasis on rows 2, 5 and 8.
    void Color3D();

    // The free caption over a season group (index as YearData); null outside 0..2.
    QLabel* SuperHead(int index) const;

    // The caption and the column headings in the program's language (the design texts are Swedish).
    void translate(const Texts& texts);

private:
    void Form_Initialize();
    void build();
    // The value column 1..27 of a season group, week part and day part (indices 0..2, unchecked).
    int valueColumn(int YearData, int WeekData, int DayData) const;
    int position(int index) const;
    bool checkRow(std::int16_t row);

    Prompt& prompt_;
    QLocale locale_;
    Array<std::int16_t, 1> ColumnOrder{{0, 2}};
    Array<std::int32_t, 1> ColorTable{{0, 11}};

    QLabel* superHead_[3] = {};
    QLabel* head_[Heads] = {};
    QLabel* descrp_[Rows] = {};
    QLabel* sort_[Rows] = {};
    QLabel* data_[ValueColumns + 1][Rows] = {};  // [column 1..27][row]; column 0 unused
};

}  // namespace kr7
