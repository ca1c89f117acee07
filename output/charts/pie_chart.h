// The program's pie charts: shares drawn as slices in their fills, the first slice starting at a given
// angle and the slices following clockwise, into any paint device (a window, a printed page, a picture).
#pragma once

#include "output/charts/bar_chart.h"

#include <QImage>
#include <QSize>

#include <vector>

class QPainter;
class QRectF;

namespace kr7::charts {

struct PieChartSpec {
    std::vector<double> values;  // negative values count as 0
    std::vector<Fill> fills;     // one per value
    // Where the first slice starts: degrees counter-clockwise from three o'clock.
    double startAngle = 0.0;
};

// Paints the pie as the largest circle centred in the rectangle; with nothing to share (no positive
// value) only the circle's outline.
void PaintPieChart(const PieChartSpec& spec, QPainter& painter, const QRectF& target);
// The pie as a picture of that size in pixels, on a white background.
QImage PieChartImage(const PieChartSpec& spec, const QSize& size);

}  // namespace kr7::charts
