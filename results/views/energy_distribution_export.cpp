/*
 * Lays the rows of an export calculation out on one worksheet: the title cells, two heading rows
 * and then the numbers, each class at the row number it carries itself.
 */
#include "results/views/energy_distribution_export.h"

#include "engine/case_balance/case_views.h"
#include "output/office/workbook.h"

namespace kr7 {

void FillDistributionSheet(office::Sheet& sheet, const casebalance::DistributionExport& rows, const QString& projectCell,
                           const QString& stampCell)
{
    sheet.setText(1, 1, projectCell);
    sheet.setText(1, 2, stampCell);
    static const char* const headings[] = {
        "Transmision South fa\u00e7ade", "Transmision East fa\u00e7ade", "Transmision West fa\u00e7ade",
        "Transmision North fa\u00e7ade", "Transmision All Fa\u00e7ade", "Transmision South windows",
        "Transmision East windows", "Transmision West windows", "Transmision North windows",
        "Transmision All windows", "Transmision South doors", "Transmision East doors", "Transmision West doors",
        "Transmision North doors", "Transmision All doors", "Transmision Ground slab",
        "Transmision Roof construction", "Transmision Roof windows", "Transmision Roof total", "Transmision Total",
        "Leakage", "Ventilation", "Avloppsf\u00f6rluster"};
    const QString perM2 = QString::fromUtf8(" [Wh/m\u00b2]");
    sheet.setText(2, 1, QString::fromUtf8("FTemp [\u00b0C]"));
    int column = 2;
    // Each heading stands over the day column of its pair and the night column's cell stays blank:
    // 23 headings from column 2 in steps of 2 end at column 46, just before the two hours columns.
    for (const char* h : headings) {
        sheet.setText(2, column, QString::fromUtf8(h) + perM2);
        column += 2;
    }
    sheet.setText(2, 48, QStringLiteral("Duration [h]"));
    sheet.setText(2, 49, QStringLiteral("Duration [h]"));
    // At k = 24 the pair is columns 48 and 49, so the hours are marked as day and night too.
    for (int k = 1; k <= 24; ++k) {
        sheet.setText(3, 2 * k, QStringLiteral("Dag"));
        sheet.setText(3, 2 * k + 1, QStringLiteral("Natt"));
    }
    for (int c = rows.rows.lbound(); c <= rows.rows.ubound(); ++c) {
        const casebalance::DistributionRow& row = rows.rows(c);
        // Unwritten classes give no row, and a row number below 4 would overwrite the headings.
        if (!row.written || row.Row < 4)
            continue;
        for (int k = 1; k <= 49; ++k)
            sheet.setNumber(row.Row, k, double(row.Cells(k)));
    }
    sheet.setColumnWidth(1, 12);
}

}  // namespace kr7
