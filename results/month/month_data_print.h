// The print page of the monthly table (window "MonthDataPrint"): a page of its own that carries the sheet
// made for one print request, prints it while it loads and closes itself a moment later. Its own "Skriv
// ut" prints the table once more, right under the sheet header, without the chosen options.
#pragma once

#include "results/month/month_table_print.h"
#include "output/reports/sheet_header.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTimer;

namespace kr7 {

class PrintEngine;
class Texts;

class MonthDataPrint : public QWidget {
    Q_OBJECT
public:
    // The page closes (and is deleted) this long after its loading ended.
    static constexpr int CloseAfterMs = 100;

    MonthDataPrint(PrintEngine& engine, std::function<SheetHeaderSource()> header, const Texts& texts,
                   MonthTablePrintout printout, QWidget* parent = nullptr);

    // Loading: prints the sheet with the options and the table, then starts the timer that closes the page.
    void load();
    // The page's own print button: no printer gives text 2762; otherwise the table alone under the header.
    void Print_Click();

    const MonthTablePrintout& printout() const { return printout_; }

private:
    void build();

    PrintEngine& engine_;
    std::function<SheetHeaderSource()> header_;
    const Texts& texts_;
    MonthTablePrintout printout_;
    QTimer* timer_ = nullptr;
};

}  // namespace kr7
