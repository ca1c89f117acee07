/*
 * Stores drawing calls as items in user coordinates and replays them in paintEvent, in the order
 * they were added, so later items cover earlier ones. Positions become pixels only while painting,
 * through toPixels, which means a new scale or widget size also applies to items already stored. A
 * caller normally clears, sets the scale, then adds grid, curves and texts.
 */
#include "input/climate_data/curve_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kr7 {

CurvePicture::CurvePicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(260, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The scale stays as it was; a caller wanting another range must set it too.
void CurvePicture::Cls()
{
    items_.clear();
    update();
}

void CurvePicture::Scale(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    update();
}

void CurvePicture::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    items_.push_back({Item::Line, {QPointF(x1, y1), QPointF(x2, y2)}, color, {}});
    update();
}

void CurvePicture::Polyline(std::vector<QPointF> points, const QColor& color)
{
    items_.push_back({Item::Polyline, std::move(points), color, {}});
    update();
}

void CurvePicture::FilledBox(double x1, double y1, double x2, double y2, const QColor& color)
{
    items_.push_back({Item::Box, {QPointF(x1, y1), QPointF(x2, y2)}, color, {}});
    update();
}

void CurvePicture::Text(double x, double y, const QString& text)
{
    items_.push_back({Item::Text, {QPointF(x, y)}, Qt::black, text});
    update();
}

// A y1 above y2 makes h negative, so values grow upwards: with y from 44 to -69, 44 lands on pixel
// 0 and -69 on height(). A range of zero extent maps to 0 instead of dividing by zero.
QPointF CurvePicture::toPixels(const QPointF& p) const
{
    const double w = x2_ - x1_;
    const double h = y2_ - y1_;
    const double x = w != 0 ? (p.x() - x1_) / w * width() : 0;
    const double y = h != 0 ? (p.y() - y1_) / h * height() : 0;
    return {x, y};
}

void CurvePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (const Item& item : items_) {
        switch (item.kind) {
        case Item::Box:
            // normalized() is needed because either corner may come first after scaling.
            painter.fillRect(QRectF(toPixels(item.points[0]), toPixels(item.points[1])).normalized(), item.color);
            break;
        case Item::Line:
            painter.setPen(item.color);
            painter.drawLine(toPixels(item.points[0]), toPixels(item.points[1]));
            break;
        case Item::Polyline: {
            painter.setPen(QPen(item.color, 2));
            QPainterPath path;
            // The first point opens the path; an empty list leaves it empty.
            for (std::size_t i = 0; i < item.points.size(); ++i)
                i == 0 ? path.moveTo(toPixels(item.points[i])) : path.lineTo(toPixels(item.points[i]));
            painter.drawPath(path);
            break;
        }
        case Item::Text: {
            painter.setPen(item.color);
            QPointF at = toPixels(item.points[0]);
            // A label at the edge moves inside rather than being cut.
            const QSizeF size(painter.fontMetrics().horizontalAdvance(item.text) + 2, painter.fontMetrics().height());
            // The inner max keeps the upper bound from falling below 0 when the text is wider than
            // the widget, which std::clamp does not allow.
            at.setX(std::clamp(at.x(), 0.0, std::max(0.0, width() - size.width())));
            at.setY(std::clamp(at.y(), 0.0, std::max(0.0, height() - size.height())));
            painter.drawText(QRectF(at, size), Qt::AlignLeft | Qt::AlignTop, item.text);
            break;
        }
        }
    }
}

}  // namespace kr7
