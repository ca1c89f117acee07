// The printed comparison of alternatives: below the sheet header, the table of the alternatives in use
// (27 cells a column, A to E, with the row headings and the unit column after the last column) and the
// stacked-bar chart one centimetre below it. The cells print the texts the window shows; the table is laid
// out in twips from (1.6, 5) cm and drawn directly on the page, shrunk to the page's width where five
// alternatives would run past its edge.
#pragma once

#include "economy/multi_chart.h"
#include "output/charts/bar_chart.h"

#include <QString>

#include <array>
#include <vector>

namespace kr7 {

class PrintEngine;
struct SheetHeaderSource;
class Texts;

// The rows of the table, top to bottom.
enum class MultiPrintRow {
    Descript, energivh, EnergyCostH, EnergiprisökningH, kostnadh, energivE, EnergyCostE, EnergiprisökningE, kostnadE,
    energivC, EnergyCostC, EnergiprisökningC, kostnadC, EnergiprisökningF, kostnadt, summakostnad, Kalkylränta,
    Kalkylperiod, nuvärde, InvestCost, NuvärdeTotalt, Destcsk, RefkostnadDrift, RefkostnadNuDrift, RefkostnadInvest,
    Refkostnad, PayOff,
};
inline constexpr int MultiPrintRows = 27;

// The name of the window's cell of each row (the window's control of that name).
const char* MultiPrintCellName(MultiPrintRow row);

struct MultiPrintPage {
    // The texts of the columns in use, one array per alternative (1 to 5).
    std::vector<std::array<QString, MultiPrintRows>> columns;
    // The unit text of each row (empty: none), as the window shows it.
    std::array<QString, MultiPrintRows> units;
    // The chart; none when `chart` is empty.
    charts::BarChartSpec chart;
    bool hasChart = false;
};

// The chart layer's bars of the comparison's chart table: stacked, each series in its colour with a black
// edge. Bars of equal names stay apart.
charts::BarChartSpec MultiChartSpec(const MultiChartTable& table);

// The table's size in twips for `columns` alternatives: the unit column stands after the last column and
// one alternative leaves out the comparison block.
double MultiPrintTableWidth(int columns);
double MultiPrintTableHeight(int columns);

// Draws the table with its top left corner at (left, top) cm, shrunk by `scale`; it starts no page.
void PrintMultiAlternativeTable(PrintEngine& engine, const Texts& texts, const MultiPrintPage& page, double left,
                                double top, double scale = 1.0);

// The whole print: starts the job, prints the sheet header (text 740 with the project block), the table at
// (1.6, 5) cm and the chart below it, and ends the document.
void PrintMultiAlternativePage(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                               const MultiPrintPage& page);

}  // namespace kr7
