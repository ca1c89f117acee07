/*
 * Checks the sheet's layout with three hand-made classes: the title cells, the headings over the
 * day columns, the numbers at the row each class carries, and the extent of the sheet.
 */
#include "results/views/energy_distribution_export.h"

#include "engine/case_balance/case_views.h"
#include "output/office/workbook.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(EnergyDistributionExport, OneRowPerClassColdestFirstUnderTheHeadings)
{
    // A climate whose lowest class is -40 (-20 °C): the case balance numbers its rows from 4 there.
    casebalance::DistributionExport rows;
    // Class c gets row c + 44, so -40 goes to row 4, -39 to row 5 and 10 to row 54. Column 1 holds
    // c / 2 and column k holds k + c.
    for (int c : {-40, -39, 10}) {
        casebalance::DistributionRow& r = rows.rows(c);
        r.written = true;
        r.Row = std::int16_t(c + 40 + 4);
        r.Cells(1) = c / 2.0f;
        for (int k = 2; k <= 49; ++k)
            r.Cells(k) = float(k) + c;
    }
    office::Sheet sheet;
    FillDistributionSheet(sheet, rows, QStringLiteral("Projekt: (ej sparat)"), QStringLiteral("Ändrad: 260504100001"));
    EXPECT_EQ(sheet.text(1, 1), "Projekt: (ej sparat)");
    EXPECT_EQ(sheet.text(1, 2), QString::fromUtf8("Ändrad: 260504100001"));
    EXPECT_EQ(sheet.text(2, 1), QString::fromUtf8("FTemp [°C]"));
    EXPECT_EQ(sheet.text(2, 2), QString::fromUtf8("Transmision South façade [Wh/m²]"));
    EXPECT_EQ(sheet.text(2, 40), QString::fromUtf8("Transmision Total [Wh/m²]"));
    EXPECT_EQ(sheet.text(2, 46), QString::fromUtf8("Avloppsförluster [Wh/m²]"));
    EXPECT_EQ(sheet.text(2, 48), "Duration [h]");
    EXPECT_EQ(sheet.text(2, 49), "Duration [h]");
    // Column 3 is the night half of the first pair, so its heading cell is blank.
    EXPECT_TRUE(sheet.text(2, 3).isEmpty());
    EXPECT_EQ(sheet.text(3, 2), "Dag");
    EXPECT_EQ(sheet.text(3, 49), "Natt");
    EXPECT_EQ(*sheet.number(4, 1), -20);
    EXPECT_EQ(*sheet.number(5, 1), -19.5);
    EXPECT_EQ(*sheet.number(54, 1), 5);
    EXPECT_EQ(*sheet.number(4, 49), 49 - 40);
    // A class the calculation did not reach has no row.
    EXPECT_FALSE(sheet.number(6, 1).has_value());
    // Class 10 sets the last row; rows 6 to 53 have no class here.
    EXPECT_EQ(sheet.lastRow(), 54);
    EXPECT_EQ(sheet.lastColumn(), 49);
}

}  // namespace
}  // namespace kr7
