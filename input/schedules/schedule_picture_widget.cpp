/*
 * Draws in user coordinates into an off-screen image, which painting the widget merely copies, so
 * a drawing survives repaints. Scale sets the mapping used by later drawing, text measuring and
 * mouse clicks; what is already drawn does not move. A change of size replaces the image with a
 * white one, so the schedule must then be drawn again.
 */
#include "input/schedules/schedule_picture_widget.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace kr7 {

SchedulePictureWidget::SchedulePictureWidget(QWidget* parent) : QWidget(parent)
{
    resize(100, 60);
    // A hidden widget gets its resize event only when shown, so the image is made here and its
    // size checked again before drawing.
    ensureImage();
}

void SchedulePictureWidget::ensureImage()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
}

void SchedulePictureWidget::Cls()
{
    ensureImage();
    image_.fill(Qt::white);
    lines_ = 0;
    texts_.clear();
    update();
}

void SchedulePictureWidget::Scale(double x1, double y1, double x2, double y2)
{
    left_ = x1;
    top_ = y1;
    width2_ = x2 - x1;
    // With y1 above y2 the height is negative and y grows upwards: from 110 to -10 it is -120, and
    // y = 50 lands at (50 - 110) / -120, halfway down. A zero extent is replaced because toPixels
    // divides by it.
    height2_ = y2 - y1;
    if (width2_ == 0)
        width2_ = 1;
    if (height2_ == 0)
        height2_ = -1;
}

QPointF SchedulePictureWidget::toPixels(double x, double y) const
{
    return QPointF((x - left_) / width2_ * image_.width(), (y - top_) / height2_ * image_.height());
}

static QColor colourOf(std::uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void SchedulePictureWidget::Line(double x1, double y1, double x2, double y2, std::uint32_t rgb)
{
    ensureImage();
    QPainter p(&image_);
    p.setPen(QPen(colourOf(rgb), width_));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    ++lines_;
    update();
}

void SchedulePictureWidget::FilledBox(double x1, double y1, double x2, double y2, std::uint32_t rgb)
{
    ensureImage();
    QPainter p(&image_);
    // A negative scale can swap the corners; normalized() restores a positive size.
    p.fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), colourOf(rgb));
    update();
}

void SchedulePictureWidget::Print(double x, double y, const QString& text)
{
    ensureImage();
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    QPointF at = toPixels(x, y);
    // The text hangs from its place; in a picture lower than the text needs there, it is moved up so that
    // it shows whole rather than cut off at the picture's bottom edge.
    at.setY(std::max(0.0, std::min(at.y(), double(image_.height() - fontMetrics().height()))));
    p.drawText(QPointF(at.x(), at.y() + fontMetrics().ascent()), text);
    texts_.append(text);
    update();
}

double SchedulePictureWidget::TextWidth(const QString& text) const
{
    // 30 pixels of text in an image 300 pixels wide that spans 24 units measure 2.4 units.
    return fontMetrics().horizontalAdvance(text) * std::abs(width2_) / std::max(1, image_.width());
}

double SchedulePictureWidget::TextHeight(const QString&) const
{
    return fontMetrics().height() * std::abs(height2_) / std::max(1, image_.height());
}

std::uint32_t SchedulePictureWidget::colourAt(double x, double y) const
{
    const QPoint at = toPixels(x, y).toPoint();
    // The result for a point outside cannot be mistaken for a colour, which has its top byte
    // masked off.
    if (!image_.rect().contains(at))
        return 0xFFFFFFFF;
    return image_.pixel(at) & 0xFFFFFF;
}

void SchedulePictureWidget::beep() { QApplication::beep(); }

void SchedulePictureWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void SchedulePictureWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

void SchedulePictureWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // The inverse of toPixels.
    const double x = left_ + pos.x() / std::max(1, width()) * width2_;
    const double y = top_ + pos.y() / std::max(1, height()) * height2_;
    emit mousePressed(event->button(), x, y);
}

}  // namespace kr7
