// The heat production distribution workbook: the window's table as it shows it, a summary of the year
// and the months by production unit and consumer, and a list of every value of the window's store.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kr7 {

class HeatValueStore;
namespace office {
class Sheet;
}

// What the window shows, as the export reads it: the nine value cells of each row (row 0 the year, 1..12
// the months; a hidden cell empty), the unit cell of each row, the column heads and the splits chosen.
struct HeatDistributionTable {
    bool weekSplit = false, daySplit = false;
    std::array<std::array<QString, 9>, 13> values;  // TableValue_1_1, _1_2, _1_3, _2_1, ... _3_3
    std::array<QString, 13> unit;
    std::array<QString, 3> weekHeads;                 // TableHead_1(0..2)
    std::array<std::array<QString, 3>, 3> dayHeads;   // [group](TableHead_21, _22, _23)
};

struct HeatDistributionExportChoice {
    int unit = 0;      // 0 all units, 1..N one
    int consumer = 0;  // 0 all consumers, 1..3 one
    bool split = false;  // the calculation had workdays and weekends apart
    QStringList unitNames;  // units 1..N
};

// Fills the sheet (A1 and B1 the title cells as given) and writes the year sums of the units and the
// all-units sums back into the store, as the export leaves them; a second export gives the same sheet.
void FillHeatDistributionSheet(office::Sheet& sheet, const HeatDistributionTable& table, HeatValueStore& values,
                               const HeatDistributionExportChoice& choice, const QString& projectCell,
                               const QString& stampCell);

}  // namespace kr7
