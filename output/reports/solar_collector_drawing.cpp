/*
 * Each view saves the painter, lets begin() clear the target and set the user square, and draws
 * lines between arc points and their mirror images through the centre. The caller's angle is
 * normalised first, so points and direction names come from the same value. restore() returns the
 * caller's transform, pen and hints.
 */
#include "output/reports/solar_collector_drawing.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

namespace kr7 {

namespace {

const QColor Light(192, 192, 255);

// Clears the target and sets up the -2..2 user square, y downward or upward.
void begin(QPainter& painter, const QRectF& target, bool yUp)
{
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    // A 120 by 60 target gives scales of 30 and 15, so x = 2 lands 60 right of the centre.
    t.scale(target.width() / 4, (yUp ? -1 : 1) * target.height() / 4);
    painter.setTransform(t);
}

void line(QPainter& painter, const QColor& colour, QPointF a, QPointF b)
{
    QPen pen(colour);
    pen.setWidthF(4);
    // A cosmetic pen ignores the scale; otherwise a width of 4 would span the whole user square.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(a, b);
}

// P(i), i = -10..10.
struct Arc {
    std::array<CollectorPoint, 21> points;
    QPointF operator()(int i) const
    {
        const CollectorPoint& p = points[std::size_t(i + 10)];
        return {p.x, p.y};
    }
};

}  // namespace

CollectorDirectionNames DrawOrientationDiagram(QPainter& painter, const QRectF& target, float& phi, const Texts& texts)
{
    painter.save();
    begin(painter, target, false);
    NormaliseCollectorAngle(phi);
    const Arc P{CollectorArcPoints(phi)};
    const QColor black(Qt::black);
    line(painter, black, P(0), -P(0));      // the collector's axis
    line(painter, black, P(10), -P(-10));   // the far edge
    line(painter, Light, P(1), P(10));      // the sides
    line(painter, Light, -P(-1), -P(-10));
    const QPointF M1 = (P(10) - P(-10)) / 2;
    const QPointF M2 = (P(1) - P(-1)) / 2;
    line(painter, Light, M1, M2);
    // M1 + 5v is P(10) and M1 - 5v is -P(-10), so m = 1..4 and the middle line cut the far edge
    // into ten equal parts.
    const QPointF u = (P(1) - M2) / 5;
    const QPointF v = (P(10) - M1) / 5;
    for (int m = 1; m <= 4; ++m) {
        line(painter, Light, m * u, M1 + m * v);
        line(painter, Light, -m * u, M1 - m * v);
    }
    painter.restore();
    return CollectorDirections(phi, texts);
}

void DrawInclinationDiagram(QPainter& painter, const QRectF& target, float& phi)
{
    painter.save();
    begin(painter, target, true);
    NormaliseCollectorAngle(phi);
    const Arc P{CollectorArcPoints(phi)};
    line(painter, Qt::black, P(0), -P(0));
    for (int i : {1, 4, 7, 10})
        line(painter, Light, P(i), -P(-i));
    painter.restore();
}

}  // namespace kr7
