#include "input/climate/climate_sketch.h"

#include "core/base/texts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {
constexpr double Pi = 3.14159265358979;
}

ClimateSketch::ClimateSketch(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("ClimateSketch"));
    setMinimumSize(120, 160);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void ClimateSketch::setMeanShown(bool shown)
{
    meanShown_ = shown;
    update();
}

void ClimateSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const double top = fm.height() + 4;
    const double bottom = height() - fm.height() - 6;
    const double left = 6;
    const double right = width() - 6;
    const double curveRight = left + (right - left) * 0.62;
    const double h = bottom - top;
    // Levels as shares of the height from the top: the highest temperature, the three warm design
    // temperatures, the mean, the two cold ones and the lowest.
    const double warm[4] = {0.0, 0.08, 0.13, 0.19};
    const double cold[3] = {0.84, 0.9, 1.0};
    const double mean = 0.5;

    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawRect(QRectF(left, top, curveRight - left, h));
    // A year of hourly values: a slow yearly swing with a quicker daily one, warmest in the middle.
    QPainterPath curve;
    const int n = 240;
    for (int i = 0; i <= n; ++i) {
        const double x = double(i) / n;
        const double year = -std::cos(2 * Pi * x);
        const double day = 0.28 * std::sin(2 * Pi * 18 * x) * (0.6 + 0.4 * std::fabs(year));
        const double v = std::clamp(0.5 - 0.42 * (year + day) / 1.28, 0.0, 1.0);
        const QPointF pt(left + x * (curveRight - left), top + v * h);
        if (i == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.drawPath(curve);

    // The levels, each drawn out towards its row.
    p.setPen(QPen(Qt::black, 1));
    for (double l : warm)
        p.drawLine(QPointF(left, top + l * h), QPointF(right, top + l * h));
    for (double l : cold)
        p.drawLine(QPointF(left, top + l * h), QPointF(right, top + l * h));
    p.setPen(Qt::black);
    p.drawText(QPointF(left, top - 4), texts_.Strings(9496));
    if (meanShown_) {
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        p.drawLine(QPointF(left, top + mean * h), QPointF(right, top + mean * h));
        p.setPen(QColor(200, 0, 0));
        p.drawText(QPointF(curveRight + 4, top + mean * h - 3), texts_.Strings(497));
    }
}

}  // namespace kr7
