// The figures of the energy distribution window: how the year's heat losses of the last calculation
// divide among walls, windows, doors, ground slab, roof, air leakage, ventilation and drain losses, in per
// cent of the losses or as energies per m² of floor, by day part, for one day-type slot. Headless: the
// window shows what these functions give.
//
// Value rows (the window's label indices 0..30): the summary rows 0 walls, 1 windows and doors, 2 ground
// slab, 3 roof, 4 whole envelope, 5 air leakage, 6 ventilation, 29 drain losses; the detailed rows 13 walls
// with 14..17 south, east, west, north, 12 windows with 18..21, 23 doors with 24..27, 11 ground slab,
// 22 roof construction, 28 roof windows, 10 roof, 9 whole envelope, 8 air leakage, 7 ventilation, 30 drain
// losses. Series are numbered from 1: drain losses first, the envelope last.
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kr7 {

class ResultatClass;

struct DistributionOptions {
    int TypeData = 1;        // slot: 0 both day types, 1 and 2 one each
    bool vent = true;        // ventilation counted
    bool absolute = false;   // energies in Wh/m² instead of per cent
    bool detail = false;     // the detailed table
    bool dayParts = false;   // day, night and total columns
    bool printed = false;    // the printed pages: their shares are of the losses the page shows
};

// A value as the table shows it: "46 *" in Wh/m² (at least two digits), else "0", "12.3%" above 0.1,
// "0.10%" up to 0.1.
QString ResV(double value, bool absolute, const QLocale& locale = QLocale::system());

struct DistributionFigures {
    // Columns shown: day (1), night (2) and total (0) with the day parts, else the total only.
    std::vector<int> dayParts;
    // The label texts by column (0 day, 1 night, 2 total) and row 0..30; "*" for a row not filled.
    std::array<std::array<QString, 31>, 3> texts;
    // The same values as numbers (0 for every row when the basis is 0); empty for a row not filled.
    std::array<std::array<std::optional<double>, 31>, 3> values;
    // The chart: one category per column, series 1..seriesCount (index 0 unused); empty when the basis is 0.
    int seriesCount = 0;
    std::vector<std::vector<std::optional<double>>> series;  // [category][series]
    // The small chart of the summary: transmission, ventilation (when counted), air leakage, drain losses.
    std::vector<double> groups;
    int leakageCell = 0;  // 1-based position of the air leakage in groups
};

// The series of a row in the current layout (0 for a row without a series).
int DistributionSeries(int row, bool detail, bool vent);

DistributionFigures DistributionOf(const ResultatClass& result, const DistributionOptions& options,
                                   const QLocale& locale = QLocale::system());

// The table of the window as it shows it, for the clipboard text: the name labels and the value labels
// by their indices 0..30, the column heads of the detailed table and its four group headings.
struct DistributionTableTexts {
    std::array<QString, 31> Benamning, Dagvarde, Nattvarde, Totvarde;
    QString DagValueL2, NattValueL2, TotValueL2;
    std::array<QString, 4> ub1;
    bool absolute = false;  // the values are energies in Wh/m² rather than shares
};

// The name that stands beside value row i: the east and west rows of the detailed table show the name
// label of the other row of their pair.
QString DistributionRowName(const DistributionTableTexts& t, int row);
// One line of the text: name TAB day TAB night TAB total TAB unit CR LF (MyText1), or name TAB total TAB
// unit CR LF (MyText2). The unit names what the values are: "[%]", or "[Wh/m²]" for energies.
QString MyText1(const DistributionTableTexts& t, int row);
QString MyText2(const DistributionTableTexts& t, int row);
// The whole table as tab-separated text with CR LF line ends: copytext1 (summary with day parts),
// copytext11 (summary, total only), copytext2 (detailed with day parts) or copytext21 (detailed, total
// only), chosen by the two options.
QString DistributionText(const DistributionTableTexts& t, bool detail, bool dayParts);

}  // namespace kr7
