// The printed page of the energy distribution: the sheet header with the page's title, a heading that
// names the day types shown, the table as the window shows it and the window's two charts below it.
#pragma once

#include "output/reports/sheet_header.h"

#include <QImage>
#include <QString>

#include <vector>

namespace kr7 {

class PrintEngine;

struct EnergyDistributionPage {
    QString title;    // the page's title in the header
    QString heading;  // the day types shown
    struct Line {
        QString name, day, night, total;
        bool heading = false;  // a group heading: the name alone
    };
    bool dayParts = false;  // day and night columns beside the total
    QString headDay, headNight, headTotal;
    std::vector<Line> lines;
    QImage chart;   // the stacked bars
    QImage groups;  // the small chart of the loss groups; none on the detailed page
};

// Draws the page on the current print target (InitPrint done by the caller); it starts no job and ends
// no document.
void PrintEnergyDistributionPage(PrintEngine& engine, const SheetHeaderSource& header, const EnergyDistributionPage& page);

}  // namespace kr7
