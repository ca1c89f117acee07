// The material list: the material library as the material table editor holds it, one line per material
// with its name, its kind, its conductivity or resistance and its typical thickness, under the short
// sheet header (title row with date and time). A list longer than a page goes on over further pages,
// MaterialLinesPerPage lines each.
#pragma once

#include "model/envelope/material.h"
#include "model/envelope/material_table.h"
#include "output/reports/sheet_header.h"

#include <QLocale>

#include <functional>

namespace kr7 {

class PrintEngine;
class Texts;

inline constexpr int MaterialLinesPerPage = 70;
// The top of a page's first line and the step between lines: 70 lines end above the page's foot.
inline constexpr double MaterialFirstLineY = 3;
inline constexpr double MaterialLineStep = 0.35;
// The page line ("Sida n") above the headings, the headings, and the left edges of the four columns
// (row number and name, kind, lambda or resistance, thickness).
inline constexpr double MaterialPageLineY = 2;
inline constexpr double MaterialHeadingY = 2.5;
inline constexpr double MaterialColumnX[4] = {2, 10, 13, 16};

// Prints the rows as one job and ends it; `aborted` is asked after every line (the user's stop), and a
// stopped print ends the job with the lines drawn so far. The caller has started the job (InitPrint).
// Any error is shown ("PRINTOUT UVALUE") and leaves the job open for the caller.
void PrintMaterialList(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                       const std::vector<envelope::MaterialRow>& rows, const std::function<bool()>& aborted);

// The material library of the layer U-value calculator on one page, as one print job: the short sheet
// header (title row with date and time, text 681), the headings 683..686 at y 4 and one row per material
// index from -1 up to NrOfMaterial (read once) at y 5 + 0.35 i: its name, its kind as a whole number, its
// lambda and its thickness as plain decimal text (seven significant digits, the locale's decimal sign).
// A row below the printable height is not printed; the list never goes on to a second page. The job
// ends with a new page and its end. `value` is the caller's number, which changes nothing. Any error is
// shown ("Error:" and its description, title "PRINTOUT UVALUE") and leaves the job open for the caller.
void PrintoutUValue(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                    envelope::Material& library, int value, const QLocale& locale = QLocale::system());

// The texts of columns 2..4 of a row's line.
struct MaterialLineTexts {
    QString kind, value, thickness;
};
MaterialLineTexts MaterialLine(const envelope::MaterialRow& row, const Texts& texts,
                               const QLocale& locale = QLocale::system());

}  // namespace kr7
