/*
 * Paints two small pictures: a house section built from storey counts, and the air change plotted
 * against outdoor temperatures from -25 to +25 °C. The setters store their values and call
 * update(), so the drawing happens later in paintEvent, which reads only the stored state. Both
 * pictures compute in their own coordinates and convert each point through Frame, so they stretch
 * with the widget. The leakage curve is worked out once when the leakage is set, not at each
 * repaint.
 */
#include "input/construction/construction_pictures.h"

#include "core/numbers/number_format.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Maps the drawing's own coordinates (x from left to right, y upwards) onto the widget.
struct Frame {
    // The edges of the drawing in its own units. Left and right must differ, and so must top and
    // bottom, because their differences are divisors.
    double left, right, top, bottom;
    QSizeF size;
    QPointF operator()(double x, double y) const
    {
        // y is measured down from the top because widget coordinates grow downwards. With edges
        // -30 and 30 and a width of 600, x = 0 lands at 300.
        return {(x - left) / (right - left) * size.width(), (top - y) / (top - bottom) * size.height()};
    }
};

}  // namespace

HouseSketch::HouseSketch(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
}

// Limits the counts before storing them. At least one storey above ground is kept, so the division
// by above + below in paintEvent cannot be by zero.
void HouseSketch::setHouse(int above, int below, bool attic)
{
    above_ = std::clamp(above, 1, 25);
    below_ = std::clamp(below, 0, 5);
    attic_ = attic;
    update();
}

void HouseSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Frame f{0, 1000, 1000, 0, QSizeF(size())};
    const int a = above_, b = below_;
    // The lowest floor is at 100 with a basement; without one it is at 210, just above the earth,
    // which ends at 200.
    const double y0 = b > 0 ? 100 : 210;
    // A storey is 200 high until the stack would pass 750, then all shrink equally. Three above
    // and one below give 100 + 800, cut to 750, so h = 162.5.
    const double y1 = std::min(y0 + 200.0 * (a + b), 750.0);
    const double h = (y1 - y0) / (a + b);
    const QPen thin(Qt::black, a + b < 11 ? 2 : 1);
    auto line = [&](double x1, double ya, double x2, double yb, const QColor& colour) {
        QPen pen = thin;
        pen.setColor(colour);
        p.setPen(pen);
        p.drawLine(f(x1, ya), f(x2, yb));
    };
    // Takes the lower y first; the corners are swapped in y because the rectangle needs its upper
    // left corner first.
    auto box = [&](double x1, double ya, double x2, double yb, const QColor& colour) {
        p.fillRect(QRectF(f(x1, yb), f(x2, ya)), colour);
    };
    const QColor earth(128, 64, 64), yellow(255, 255, 0), green(0, 255, 0);
    box(0, 0, 1000, 1000, Qt::white);
    if (b > 0) {
        // The earth reaches half a storey below the ground floor, so the top basement storey is
        // half above ground. The white box must follow, as it cuts the house out of the earth.
        box(0, 0, 1000, h * (b - 0.5) + 100, earth);
        box(200, y0, 800, 1000, Qt::white);
        for (int k = 0; k <= b; ++k)
            line(200, y0 + k * h, 800, y0 + k * h, Qt::black);
    } else {
        box(0, 0, 1000, 200, earth);
    }
    line(200, y0, 200, y1, Qt::blue);
    line(800, y0, 800, y1, Qt::blue);
    // Starts at the ground floor, so its red line covers the black one drawn there. The yellow
    // pieces lie on the blue walls and must be drawn after them.
    for (int k = b; k <= a + b - 1; ++k) {
        const double y = y0 + k * h;
        line(200, y, 800, y, Qt::red);
        line(200, y + 0.5 * h, 200, y + 0.8 * h, yellow);
        line(800, y + 0.5 * h, 800, y + 0.8 * h, yellow);
    }
    // With an attic the line at y1 is one more red floor and the ridge rises to 1.9 storeys above
    // it; without one the line is green and the ridge is at 0.75.
    if (attic_) {
        line(100, y1, 300, y1 + 0.5 * h, green);
        line(900, y1, 700, y1 + 0.5 * h, green);
        line(300, y1 + 0.5 * h, 300, y1 + h, yellow);
        line(700, y1 + 0.5 * h, 700, y1 + h, yellow);
        line(400, y1 + h, 600, y1 + h, green);
        line(300, y1 + h, 500, y1 + 1.9 * h, green);
        line(700, y1 + h, 500, y1 + 1.9 * h, green);
        line(200, y1, 800, y1, Qt::red);
    } else {
        line(200, y1, 800, y1, green);
        line(100, y1, 500, y1 + 0.75 * h, green);
        line(900, y1, 500, y1 + 0.75 * h, green);
    }
}

LeakagePicture::LeakagePicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 150);
}

// Turns the air change at a 20 K difference into growth. L0 = 0.5 and L20 = 0.7 give 0.4 / 4.472 *
// 100, about 8.94. An L0 of 0.0001 or less in size is replaced in the division only; the curve
// still gets the real one.
void LeakagePicture::setLeakage(double L0, double L20, const QString& unit)
{
    // The growth as the curve takes it, % per square root of K.
    setLeakageGrowth(L0, (L20 / (std::fabs(L0) > 0.0001 ? L0 : 0.0001) - 1) / std::sqrt(20.0) * 100, unit);
}

void LeakagePicture::setLeakageGrowth(double L0, double growth, const QString& unit)
{
    curve_ = envelope::LeakageCurveOfGrowth(L0, growth);
    L0_ = L0;
    growth_ = growth;
    unit_ = unit;
    update();
}

void LeakagePicture::setMeasurementView(bool on)
{
    measurementView_ = on;
    update();
}

// Depends on the distance from 20 °C only, so 15 and 25 °C give the same value, and 20 °C gives L0
// without its sign.
double LeakagePicture::airChange(double outdoor) const
{
    return std::fabs(L0_ * (1 + growth_ * std::sqrt(std::fabs(outdoor - 20)) / 100));
}

void LeakagePicture::paintEvent(QPaintEvent*)
{
    if (!curve_.drawable)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double max = curve_.max, min = curve_.min, r = max - min;
    // Leaves 5 degrees at each side and 5 % of the value range above and below the curve.
    const Frame f{-30, 30, max + 0.05 * r, min - 0.05 * r, QSizeF(size())};
    p.fillRect(QRectF(f(-29, max + 0.04 * r), f(29, min - 0.04 * r)), Qt::white);
    const QColor grey(192, 192, 192);
    p.setPen(grey);
    const double mid = (min + max) / 2;
    for (double y : {max, mid, min})
        p.drawLine(f(-25, y), f(25, y));
    p.drawLine(f(0, max), f(0, min));
    p.drawLine(f(-25, min), f(-25, min + 0.04 * r));
    p.drawLine(f(25, min), f(25, min + 0.04 * r));
    p.setPen(Qt::black);
    const QFontMetricsF metrics(p.font());
    // Each text hangs from its point; one that would run out of the picture is moved back in.
    auto text = [&](double x, double y, const QString& t) {
        QPointF at = f(x, y);
        // The inner max keeps the upper limit from falling below 0 when the widget is lower than a
        // line of text, as clamp needs ordered limits.
        at.setY(std::clamp(at.y(), 0.0, std::max(0.0, height() - metrics.height())));
        p.drawText(at + QPointF(0, metrics.ascent()), t);
    };
    text(-27, min + 0.2 * r, QStringLiteral("-25°C"));
    text(20, min + 0.2 * r, QStringLiteral("+25°C"));
    for (double y : {min, mid, max})
        text(-5, y + 0.06 * r, kr7::FormatByMagnitude(y) + QLatin1Char(' ') + unit_);
    if (measurementView_) {
        // Steps of 0.1 degree follow the sharp bend at 20 °C, where the square root starts from
        // zero; i = 1 runs from -25 to -24.9.
        for (int i = 1; i <= 500; ++i) {
            const double T = -25 + 0.1 * i;
            p.drawLine(f(T - 0.1, airChange(T - 0.1)), f(T, airChange(T)));
        }
        p.setPen(grey);
        p.drawLine(f(-25, L0_), f(25, L0_));
        p.setPen(Qt::black);
        text(-20, L0_ + 0.06 * r, kr7::FormatByMagnitude(L0_) + QLatin1Char(' ') + unit_);
    } else {
        // The stored curve has one value per degree, with -25 °C at index 0 and +25 °C at index
        // 50, so the first piece joins indexes 0 and 1.
        for (int T = -24; T <= 25; ++T)
            p.drawLine(f(T - 1, curve_.value[T - 1 + 25]), f(T, curve_.value[T + 25]));
    }
    // Drawn last to lie on top of the curve: a full-height line at the mark's temperature, crossed
    // by one 4 degrees wide at its air change.
    for (const Mark& m : marks_) {
        p.setPen(m.colour);
        p.drawLine(f(m.outdoor, min), f(m.outdoor, max));
        p.drawLine(f(m.outdoor - 2, m.airChange), f(m.outdoor + 2, m.airChange));
    }
}

// Replaces the earlier marks; an empty list removes them.
void LeakagePicture::setMarks(std::vector<Mark> marks)
{
    marks_ = std::move(marks);
    update();
}

}  // namespace kr7
