// The chart of the multi-alternative comparison as a table: one stacked bar per alternative in use,
// its parts chosen by ShowGraph (1: the present value of all running costs under the investment; 2: the
// present values of heat, electricity, cooling and maintenance and the investment; 3: the yearly costs
// of the four and the investment), with the bar and series labels and each series' fill colour. The
// chart layer draws it on the window and on the print page.
#pragma once

#include "economy/multi_calkyl.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kr7 {

class Texts;

struct MultiChartSeries {
    QString name;
    std::vector<double> values;  // one per bar
    std::int32_t colour = 0;     // RGB Long &HBBGGRR
};

struct MultiChartTable {
    QStringList bars;
    std::vector<MultiChartSeries> series;
    // What the values are in: the currency for present values, the currency a year for the yearly
    // costs (the investment stacked on them stays in the currency).
    QString valueUnit;
};

// Red, green and blue of an RGB Long (&HBBGGRR).
struct RgbParts {
    std::int16_t red = 0, green = 0, blue = 0;
};
RgbParts Colorit(std::int32_t colour);

// The table of the chart; no series for a ShowGraph outside 1..3.
MultiChartTable MultiChart(const MultiCalkyl& m, const Texts& texts, const QString& investmentLabel);

}  // namespace kr7
