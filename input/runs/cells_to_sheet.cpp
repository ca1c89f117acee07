#include "input/runs/cells_to_sheet.h"

#include "output/office/workbook.h"

namespace kr7 {

void WriteCells(office::Sheet& sheet, const multirun::Cells& cells)
{
    for (const multirun::Cell& c : cells) {
        const QVariant& v = c.value;
        if (!v.isValid())
            sheet.clear(c.row, c.column);
        else if (v.typeId() == QMetaType::QString)
            sheet.setText(c.row, c.column, v.toString());
        else if (v.typeId() == QMetaType::Bool)
            sheet.setLogical(c.row, c.column, v.toBool());
        else
            sheet.setNumber(c.row, c.column, v.toDouble());
        if (c.bold)
            sheet.setBold(c.row, c.column);
        if (!c.numberFormat.isEmpty())
            sheet.setNumberFormat(c.row, c.column, c.numberFormat);
    }
}

}  // namespace kr7
