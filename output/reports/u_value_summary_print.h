// The printed U-value summary of the building construction window: the sheet header titled
// "Sammanställning av Uvärden" and the summary table as a picture 1.6 cm from the left and 5 cm from the
// top of the sheet.
#pragma once

#include "output/reports/sheet_header.h"

#include <QImage>
#include <QStringList>

#include <vector>

namespace kr7 {

class PrintEngine;

// The summary as the window shows it: the column headings, and per row its label followed by one text
// per column (empty where the window shows nothing).
struct UValueSummaryTable {
    QStringList columnHeads;
    std::vector<QStringList> rows;
};

// The table drawn as a picture, at 80 pixels a centimetre; its size in centimetres in widthCm, heightCm.
QImage UValueSummaryPicture(const UValueSummaryTable& table, double& widthCm, double& heightCm);

// Draws the page on the current print target (InitPrint done by the caller, who ends the document).
void PrintUValueSummary(PrintEngine& engine, const SheetHeaderSource& header, const UValueSummaryTable& table);

}  // namespace kr7
