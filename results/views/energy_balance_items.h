// The building's heat balance as the energy balance windows show it: 21 items, nine bringing heat in
// (radiators, supply-air heating coil, sun, persons, fans, equipment, lighting and the hot water, once as
// heat that stays and once as heat that leaves with the drained water) and twelve taking it out (cooling,
// transmission by building part, ventilation, leakage, drain losses, storage). The yearly window shows
// them by day part, the monthly window month by month; the daily window plots the seventeen balance parts
// of the case tables for each day of the year. Everything here is a plain function of the last
// calculation's results, so that the windows only show what these give.
//
// Energies are kWh per m² of floor area (the result sets' Wh/m² divided by 1000), in single precision;
// heat supplied to the building is positive, heat leaving it negative.
#pragma once

#include "core/base/array.h"

#include <QString>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kr7 {

class ResultatClass;
class MonthResultGrid;
class Texts;

namespace balance {

// Number of items (chart series 1..21) of the yearly and monthly windows, and the rows of their table:
// row 0 the heading, rows 1..23 top to bottom, of which 10 and 23 are the two sum rows.
inline constexpr int ItemCount = 21;
inline constexpr int TableRows = 24;
inline constexpr int HeatInRow = 10;
inline constexpr int HeatOutRow = 23;

// One item: its chart series, its label, the label array of its table row (Rad<n>) and the row's place
// on the window, and how its series and its swatch are drawn. Colours are numbers with red in the lowest
// byte.
struct BalanceItem {
    int series;
    const char* label;
    int labelArray;      // n of Rad<n> and of its swatch Shape<n>
    int tableRow;        // 1..22, never 10
    std::uint32_t color;
    int brushStyle;      // 1 solid, 2 hatched by brushIndex
    int brushIndex;
    int boxFillStyle;    // swatch: 1 plain, 4 upward diagonals, 5 downward diagonals
    int labelText;       // language text of the label
};

// The 21 items in the order of the table, top to bottom.
const std::array<BalanceItem, ItemCount>& BalanceItems();
// The item of chart series s (1..21); null outside.
const BalanceItem* ItemOfSeries(int series);
// The label array (Rad<n>) of a table row 0..23; a row outside gives that of row 1. The two sum rows are
// Rad18 (row 10) and Rad19 (row 23), the heading Rad0.
int LabelArrayOfRow(int row);
// The swatch (Shape<n>) of a table row, or nothing for the heading row 0; the sum rows and any row
// outside 0..22 give that of row 1.
std::optional<int> SwatchOfRow(int row);

// The captions of the two sum rows.
QString HeatInCaption(const Texts* texts = nullptr);
QString HeatOutCaption(const Texts* texts = nullptr);
// The item's label in the loaded language (the Swedish label without texts).
QString ItemLabel(const BalanceItem& item, const Texts* texts);

// The red, green and blue parts of a colour number (red in the lowest byte).
struct Rgb {
    int r = 0, g = 0, b = 0;
};
Rgb Colorit(std::uint32_t value);

// The values of the items by column: value(column, series 1..21), and the two sum rows of each column.
struct BalanceColumns {
    QStringList columns;                          // "Dag", "Natt", "Totalt" or "Jan" .. "Dec"
    std::vector<std::array<float, ItemCount + 1>> values;  // [column][series]; series 0 unused
    std::vector<float> heatIn;                    // "Värme till byggnaden"
    std::vector<float> heatOut;                   // "Värme från byggnaden"
    float value(int column, int series) const { return values[std::size_t(column)][std::size_t(series)]; }
};

// The year of the last calculation by day part: columns "Dag" (day part 1), "Natt" (2), "Totalt" (0).
// heatBalance is the percentage of the hot water's heat that stays in the building. A column without
// transmission leaves the hot-water heat out of the transmission items (their factor is 1).
BalanceColumns YearBalance(const ResultatClass& year, float heatBalance);

// The months January to December of the day type (1 working days, 2 weekends and holidays), whole days.
// A month without a result set in the grid reads as an empty one.
BalanceColumns MonthBalance(const MonthResultGrid& months, int dayType, float heatBalance);

// ---- The daily window ----

// The 19 series of the daily chart: the balance parts 1..17, the storage and the imbalance, named in the
// loaded language.
inline constexpr int DaySeriesCount = 19;
QString DaySeriesLabel(int series, const Texts& texts);  // 1..19
// How each daily series is drawn.
struct DaySeriesStyle {
    int brushStyle;
    int brushIndex;
    std::uint32_t fillColor;
    std::uint32_t patternColor;
};
DaySeriesStyle DaySeriesStyleOf(int series);  // 1..19

// The outdoor-temperature class of a temperature: twice the temperature in °C, rounded halves to even;
// nothing when the class falls outside -100..100 (or the temperature is no number).
std::optional<int> OutdoorClass(double temperature);

// What the daily balance reads of the last calculation.
struct DayBalanceInputs {
    // (part of the day 0..2, balance part 0..25, class -100..101), W/m²
    const Array<float, 3>* balanceByTemp = nullptr;
    // the climate's hours of each class (part 1 and 2, class), column 1 of the climate step's table
    std::function<float(int part, int cls)> climateHours;
    // the hours of each class (part of the day 0..2, class) that the calculation used
    const Array<float, 2>* useHours = nullptr;
    // the daytime mean outdoor temperature of a day 0..370, °C; -999 without daily temperatures
    std::function<float(int day)> dayTemperature;
    float Kr_Totalyta = 0;
};

// The chart of the daily window: one row per day 1..365 with the 19 series, in W/m² (unit 0) or kW of
// the whole building (unit 1). A day whose temperature gives no class has all its series 0.
struct DayBalance {
    std::vector<std::array<float, DaySeriesCount + 1>> days;  // [day 1..365 at 0..364][series]; 0 unused
    std::vector<bool> known;                                  // the day has a class
};
DayBalance DailyBalance(const DayBalanceInputs& in, int period, int unit);

// The table of the daily window: the year's balance of each part in each part of the day, headed by a
// chosen day.
struct DayTable {
    // [column 0 "Totalt" (part 0), 1 "Dag" (part 1), 2 "Natt" (part 2)][row 1..18], formatted
    std::array<std::array<QString, 19>, 3> parts;
    std::array<QString, 3> imbalance;  // row 19: the sum of the series 1..17 of the chart's last day
    std::array<QString, 3> hours;      // row 21: the climate hours of the chosen day's class
    // The caption of row 21: the frequency in hours, per year, at the class of the chosen day (empty for a
    // day without a class).
    QString hoursCaption;
    QString headLine;
};
// The mean power of balance part n in part of the day p (0 the whole day, whose hours are the day part's
// and the night part's together) over the year's hours: each class weighs by the hours it had in the
// calculation, so the mean times the hours is the part's energy. The sum of those hours goes into `hours`;
// a part of the day without hours has no mean (0).
double HourWeightedMean(const Array<float, 3>& balanceByTemp, const Array<float, 2>& useHours, int p, int n,
                        double* hours = nullptr);

// Rows 1..18 summarise the year over the classes that had hours in the calculation: unit 0 each part's
// mean power in W/m² ("0.00"), unit 1 its energy in Wh/m² ("0"). Row 19 is the sum of the series 1..17
// of day 365 of the chart drawn for period and unit ("0.00"), row 21 the climate's hours at the class of
// the chosen day (1..365). What a table cannot be given shows "-", never a failure. dayText is the day
// box's text as typed, which the caption carries in the loaded language.
DayTable DailyTable(const DayBalanceInputs& in, int period, int unit, int day, const QString& dayText,
                    const QLocale& locale, const Texts& texts);

}  // namespace balance
}  // namespace kr7
