/*
 * Turns a list of values into angles by each one's share of their positive sum and paints the
 * slices with QPainter. The picture function prepares a white image and runs the same painting
 * over it.
 */
#include "output/charts/pie_chart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kr7::charts {

void PaintPieChart(const PieChartSpec& spec, QPainter& p, const QRectF& area)
{
    double whole = 0;
    for (double v : spec.values)
        whole += std::max(0.0, v);
    const double side = std::min(area.width(), area.height()) - 4;
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    if (!(whole > 0)) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box);
        p.restore();
        return;
    }
    double angle = spec.startAngle;
    for (std::size_t i = 0; i < spec.values.size(); ++i) {
        // Negative spans run clockwise in drawPie, which counts in sixteenths of a degree. Values
        // 1 and 3 from angle 90 give spans -90 and -270, passed as -1440 and -4320.
        const double span = -std::max(0.0, spec.values[i]) / whole * 360.0;
        const Fill f = i < spec.fills.size() ? spec.fills[i] : Fill{};
        p.setBrush(f.solid ? QBrush(f.fillColor) : FillBrush(f));
        p.drawPie(box, int(std::lround(angle * 16)), int(std::lround(span * 16)));
        angle += span;
    }
    p.restore();
}

QImage PieChartImage(const PieChartSpec& spec, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintPieChart(spec, p, QRectF(image.rect()));
    return image;
}

}  // namespace kr7::charts
