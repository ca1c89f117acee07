// The printed pages of the energy distribution: how the heat losses of the last calculation share out
// over transmission (by building part, and on the detailed page by direction), air leakage, ventilation
// and waste water, in per cent of the whole-day losses, as a table of swatches and shares with a stacked
// share bar, and on the summary page a pie of the loss groups. The body stands from y 5 below the sheet
// header that the caller printed.
#pragma once

#include "output/charts/bar_chart.h"
#include "output/charts/pie_chart.h"

#include <QLocale>
#include <QString>

namespace kr7 {

class PrintEngine;
class ResultatClass;
class Texts;
struct DistributionFigures;
struct EnergyDistributionPrint;

namespace print_forms {

// A share as the pages print it: "0" for exactly 0, whole per cent from 10 on ("10%"), one decimal
// above 0.1 ("0.5%", "10.0%" for 9.96), else two decimals ("0.10%", negative shares too).
QString ResV(double value, const QLocale& locale = QLocale::system());

}  // namespace print_forms

struct EnergyDistributionPrint {
    bool detail = false;    // the detailed page, else the summary page
    bool vent = true;       // ventilation counted among the losses
    bool dayParts = false;  // day and night columns beside the whole day
    int TypeData = 1;       // 0 both day types, 1 workdays, 2 holidays
};

namespace print_forms {

// The stacked share bar of a page: one bar per column shown, the parts bottom up from the waste water,
// each part in its page's colour and pattern.
charts::BarChartSpec DistributionBars(const DistributionFigures& f, const EnergyDistributionPrint& how,
                                      const Texts& texts);
// The pie of the summary page: transmission, ventilation (0 when not counted), air leakage and waste water
// of the whole day, in per cent of the page's whole.
charts::PieChartSpec DistributionPie(const DistributionFigures& f, const EnergyDistributionPrint& how);

}  // namespace print_forms

// The title of the page's sheet header.
int EnergyDistributionTitle(bool detail);

// Draws the page body on the current print target; it starts no page and ends no document. A result
// without any loss prints every share as 0.
void PrintEnergyDistributionPage(PrintEngine& engine, const ResultatClass& result, const EnergyDistributionPrint& how,
                                 const Texts& texts, const QLocale& locale = QLocale::system());

}  // namespace kr7
