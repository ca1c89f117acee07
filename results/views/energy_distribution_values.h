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
};

// A value as the table shows it: "46 *" in Wh/m² (at least two digits), else "0", "12.3%" above 0.1,
// "0.10%" up to 0.1.
QString ResV(double value, bool absolute, const QLocale& locale = QLocale::system());

struct DistributionFigures {
    // Columns shown: day (1), night (2) and total (0) with the day parts, else the total only.
    std::vector<int> dayParts;
    // The label texts by column (0 day, 1 night, 2 total) and row 0..30; "*" for a row not filled.
    std::array<std::array<QString, 31>, 3> texts;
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

}  // namespace kr7
