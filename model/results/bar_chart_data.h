// The figures behind the results window's energy and power bar charts: one bar per shown result set
// (slots 1..StaplesPropNrOfCol of the store), stacked from the kinds of use. The same figures feed the
// screen chart, the copy and print charts and the tab-separated copy of the figures.
//
// Detailed bars (StaplesPropShowInternalElec 1) have seven series: cooling electricity, remaining
// electricity (mainly fans), lighting, auxiliary electricity, extra electricity, heating, bought cooling.
// Summary bars have three: electricity, heating, bought cooling. A cooling factor of exactly 1 means
// district cooling (the cooling is bought as cooling), any other non-zero factor cooling machines of
// that factor (their electricity is cooling / factor), 0 no cooling electricity.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kr7 {

class ProgramSettings;
class ResultSetStore;
class Texts;

struct BarChartMatrix {
    bool energy = true;          // energy chart (else power)
    bool detailed = true;        // seven series (else three)
    QStringList seriesLabels;    // one per series
    QStringList rowLabels;       // one per result set: its name, "x" when it has none
    std::vector<bool> rowNamed;  // the set has a name (an unnamed bar is drawn without a label)
    std::vector<std::vector<double>> values;  // [set][series], in the unit chosen, costs when asked
    // Keep the bought-cooling series: some set has bought cooling, or the settings ask for it.
    bool showCool = true;
    std::int32_t unitIndex = 0;  // the unit index the values are in
    bool costs = false;          // the values are costs
};

struct BarChartSource {
    const ResultSetStore& store;
    const ProgramSettings& settings;
    const Texts& texts;
    float totalArea;  // the project's floor area, for whole-building units
};

// The energy and power charts' figures in unit sortNr (an index of EnergySortValue / PowerSortValue);
// with costs shown the values are whole-building kWh (kW) times the prices, whatever sortNr says.
BarChartMatrix EnergyBars(const BarChartSource& source, std::int32_t sortNr);
BarChartMatrix PowerBars(const BarChartSource& source, std::int32_t sortNr);

// Rounds down to six decimals (the largest multiple of 0.000001 not above the value).
double FloorSixDecimals(double value);

// The figure tables of the copied figures: energy rows 1..6 and power rows 8..13 (row 0 "Energy", 7
// "Power"), the solar cells' energy row 14, values of sets 1..N by row, and the unit text of each block. Without prices the values are
// in the chosen units (StaplesPropESort, StaplesPropPSort); with prices they are costs per m² or for
// the whole building, as the chosen unit is.
struct FigureTables {
    // The row of the solar cells' electricity, taken off (negative): the energy rows' electricity is the
    // building's own use, and with this row it adds up to the electricity the building buys.
    static constexpr int SolarCellsRow = 14;
    QStringList rowNames;                     // 0..14
    QStringList setNames;                     // sets 1..N, in order
    std::vector<std::vector<double>> values;  // [set 0..N-1][row 0..14]
    QString energyUnit;
    QString powerUnit;
    bool solarCells = false;                  // a shown set has solar cells
};
FigureTables CopyFigureTables(const BarChartSource& source, const QString& yearWord);

// The text of all figures of the shown result sets that "Copy figures" puts on the clipboard: eight
// sections, each a heading line, a line of the sets' names (each after a tab) and one line per row (the
// caption, a tab and the value of each set, a tab and the unit). Sections 1 and 2 are the energy and
// power rows of the figure tables (the solar cells' row under the energy rows while a shown set has
// cells); sections 3 to 8 the stored rows 0 to 17 of the detail table (whole day, day part and night
// part of the energy and the power, in the chosen units), with a line of text 7081 before row 16, the
// net needs, and in the energy sections the cells' stored row, taken off, above the electricity total
// while a shown set has cells. Values are written with up to seven significant digits in the locale, without
// grouping. Fields are separated by a tab and every line ends with a line feed.
QString FiguresCopyText(const BarChartSource& source, const QString& yearWord, const QLocale& locale);

}  // namespace kr7
