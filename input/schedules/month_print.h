// The print button of the monthly operating-times window: one document with the monthly page, drawn
// on the program's print engine and handed on by its EndDoc (to the preview window of the program).
#pragma once

#include "input/schedules/month_cut_offs.h"
#include "output/reports/month_cut_offs_page.h"
#include "output/reports/sheet_header.h"

#include <functional>

namespace kr7 {

class PrintEngine;

class MonthPrint : public MonthPrintHooks {
public:
    // `header` gives, at the time of each print, what the sheet header reads of the project.
    MonthPrint(PrintEngine& engine, std::function<SheetHeaderSource()> header);

    // The printer table always holds the built-in PDF entry besides the installed printers.
    bool printerInstalled() const override;
    // Progress shown, the print dialog disabled while the job runs, InitPrint, the page from the
    // window's values, and the end of the document.
    void PrintMonthCutOffs(const MonthCutOffsTexts& window, const MonthDistrubTables& stored) override;

    MonthCutOffsPage& page() { return page_; }

private:
    PrintEngine& engine_;
    std::function<SheetHeaderSource()> header_;
    MonthCutOffsPage page_;
};

}  // namespace kr7
