// The print of the material table editor's working list: one line per material with its row number
// and name, its kind, its conductivity or resistance and its typical thickness, 70 lines a page under
// the sheet header.
#pragma once

#include "model/envelope/material_table.h"
#include "output/reports/sheet_header.h"

#include <QLocale>

#include <functional>

namespace kr7 {

class PrintEngine;
class Texts;

inline constexpr int MaterialLinesPerPage = 70;

// Prints the rows as one job; `aborted` is asked after every line (the user's stop), and a stopped
// print ends the job with the lines drawn so far. The caller has started the job (InitPrint).
void PrintMaterialList(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                       const std::vector<envelope::MaterialRow>& rows, const std::function<bool()>& aborted);

// The texts of columns 2..4 of a row's line.
struct MaterialLineTexts {
    QString kind, value, thickness;
};
MaterialLineTexts MaterialLine(const envelope::MaterialRow& row, const Texts& texts,
                               const QLocale& locale = QLocale::system());

}  // namespace kr7
