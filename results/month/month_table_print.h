// The printed monthly table, the sheet "Månadsdata": the sheet header, the options the table was made
// for, and the table with its headings, row titles, group colours and figures, fitted to the page width.
// It prints the texts the window shows, so paper and screen agree.
#pragma once

#include <QString>
#include <QRgb>

#include <vector>

namespace kr7 {

class PrintEngine;
struct SheetHeaderSource;

struct MonthTablePrintout {
    QString title;
    // The chosen options: the frame's caption and the chosen button's caption.
    std::vector<std::pair<QString, QString>> choices;
    QString corner;              // the table heading (quantity and unit)
    std::vector<QString> heads;  // the column headings shown
    double headPoints = 7;       // their font size
    struct Row {
        QString title;
        QRgb colour = 0xFFFFFF;
        std::vector<QString> cells;  // one per heading
    };
    std::vector<Row> rows;
};

// Page positions in centimetres of the page coordinate system.
inline constexpr double MonthTableChoicesTop = 5.0;
inline constexpr double MonthTableTop = 8.0;
// The table printed without the options stands right under the sheet header.
inline constexpr double MonthTableAloneTop = 5.0;
inline constexpr double MonthTableLeft = 1.6;
inline constexpr double MonthTableWidth = 17.8;

// Starts a job, prints the sheet and ends the document (to the printer or the preview, as the print
// settings say). A failure is shown and nothing half-done is sent. A printout without options has its
// table right under the header. `letEventsRun` lets the pending window events run once before the job.
void PrintMonthTable(PrintEngine& engine, const SheetHeaderSource& header, const MonthTablePrintout& printout,
                     bool letEventsRun = false);

}  // namespace kr7
