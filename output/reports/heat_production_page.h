// The printed heat-production results page: for every production unit the heat it produced, the fuel it
// bought and the fuel's cost, split into radiators, ventilation, hot water and total, each section under
// its head with a totals row, and below them the heat-production chart down to the foot of the page. The
// page body starts at y 4.5 below the sheet header that the caller printed; a body that does not fit
// goes on on a new page under the same header.
#pragma once

#include "model/results/heat_production_figures.h"
#include "output/charts/bar_chart.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

namespace kr7 {

class PrintEngine;
class Texts;

struct HeatProductionSection {
    struct Row {
        QString name;
        std::array<QString, 4> values;  // radiators, ventilation, hot water, total
    };
    QString heading;
    QList<Row> rows;  // one per unit when the model has two or more units, else none
    Row sum;          // the totals row; with a single unit, that unit's row
};

struct HeatProductionPage {
    std::array<QString, 4> columnHeads;
    // The produced heat, the bought fuel and the fuel cost.
    std::array<HeatProductionSection, 3> sections;
    bool shortfall = false;  // the units did not cover the demand: the warning in every section head
    QString shortfallText;
};

// The page's figures from the whole-building figures of the units (kWh, the unit's fuel measure, kr). The
// bought fuel adds up only where every unit outside the library's reserved measure counts in one measure:
// its totals row then carries that measure, otherwise it is blank.
HeatProductionPage HeatProductionPageOf(const figures::HeatProductionInput& in, const Texts& texts,
                                        const QLocale& locale = QLocale::system());

// Whether the page prints its chart: always, unless the caller asks to leave it out for a model of one
// unit of heater type 1.
bool HeatProductionChartShown(bool leaveOutForSingleHeater, int unitNr, int heaterTypeOfUnit1);

// Starts a further page with the sheet header; false when none can be begun (the preview has one page),
// and what did not fit is then left out.
using NextPage = std::function<bool()>;

// Draws the page body from y 4.5 on the current print target; `chart` null leaves the chart out. It
// starts a page only where the body goes past the foot and ends no document.
void PrintHeatProductionPage(PrintEngine& engine, const HeatProductionPage& page, const charts::BarChartSpec* chart,
                             const NextPage& nextPage);

}  // namespace kr7
