// The energy distribution workbook: the heat lost through each building part, by air leakage, by the
// ventilation and with the drained hot water, in Wh per m² of floor, for every outdoor-temperature class
// of the climate and the day and the night part, as a calculation made for the export leaves them.
#pragma once

#include <QString>

namespace kr7 {

namespace casebalance {
struct DistributionExport;
}
namespace office {
class Sheet;
}

// Fills the sheet: A1 and B1 the title cells as given (project and change stamp), row 2 the headings, row
// 3 "Dag" and "Natt" under each pair, then one row per class the calculation reached, coldest first from
// row 4 (column 1 the class temperature, columns 2..47 day and night pairs, 48 and 49 the hours).
void FillDistributionSheet(office::Sheet& sheet, const casebalance::DistributionExport& rows, const QString& projectCell,
                           const QString& stampCell);

}  // namespace kr7
