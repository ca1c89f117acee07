/*
 * Drawing calls paint straight into an off-screen image and then ask for an update; paintEvent
 * only copies that image to the widget. User coordinates are turned into pixels at the moment of
 * each call, so Scale must come before the drawing that relies on it and does not move what is
 * already painted. Clearing or resizing discards the pixels but keeps the scale and the current
 * position.
 */
#include "input/air_treatment/air_diagram.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace kr7 {

namespace {

// The lowest byte is red, so 255 gives pure red and 65280 pure green.
QColor colour(std::uint32_t n) { return QColor(int(n & 0xff), int((n >> 8) & 0xff), int((n >> 16) & 0xff)); }

}  // namespace

AirDiagram::AirDiagram(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Graf"));
    setMinimumSize(300, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    font_.setPointSizeF(8);
    image_ = QImage(sizeHint(), QImage::Format_RGB32);
    image_.fill(Qt::white);
}

void AirDiagram::Cls()
{
    if (image_.size() != size() && width() > 0 && height() > 0)
        image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    update();
}

void AirDiagram::Scale(double x1, double y1, double x2, double y2)
{
    left_ = x1;
    top_ = y1;
    // The extents keep their sign, which is what flips an axis: with Scale(0, 100, 50, 0) height_
    // is -100, and on a picture 400 pixels high y = 25 lands on row (25 - 100) * 400 / -100 = 300.
    // A zero extent becomes 1 because toPixels divides by it.
    width_ = x2 - x1 != 0 ? x2 - x1 : 1;
    height_ = y2 - y1 != 0 ? y2 - y1 : 1;
}

QPointF AirDiagram::toPixels(double x, double y) const
{
    return {(x - left_) * image_.width() / width_, (y - top_) * image_.height() / height_};
}

QPointF AirDiagram::fromPixels(const QPointF& pixel) const
{
    const double w = image_.width() > 0 ? image_.width() : 1;
    const double h = image_.height() > 0 ? image_.height() : 1;
    return {left_ + pixel.x() / w * width_, top_ + pixel.y() / h * height_};
}

void AirDiagram::Line(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    QPainter p(&image_);
    p.setPen(colour(color));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void AirDiagram::FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    QPainter p(&image_);
    // With a flipped axis the corners can arrive in reverse order, giving a negative width or
    // height, hence the normalizing.
    p.fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), colour(color));
    update();
}

void AirDiagram::FilledCircle(double x, double y, double r, std::uint32_t color)
{
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(color));
    // The x scale serves both axes, so the dot stays round even when the y scale differs.
    const double radius = std::abs(r * image_.width() / width_);
    p.drawEllipse(toPixels(x, y), radius, radius);
    update();
}

void AirDiagram::Print(const QString& text, std::uint32_t color)
{
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(colour(color));
    const QFontMetricsF metrics(font_, &image_);
    const QPointF at = toPixels(CurrentX, CurrentY);
    // drawText places the baseline, so the ascent is added to put the top of the text at the
    // current position.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    CurrentX += metrics.horizontalAdvance(text) * width_ / (image_.width() > 0 ? image_.width() : 1);
    update();
}

std::uint32_t AirDiagram::Point(double x, double y) const
{
    const QPoint p = toPixels(x, y).toPoint();
    // The right and lower edges of the scale already count as outside: x2 maps to column width(),
    // one past the last.
    if (!image_.rect().contains(p))
        return 0xffffffffu;
    const QColor c = image_.pixelColor(p);
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

void AirDiagram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void AirDiagram::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At least one pixel is kept, since a painter cannot work on an empty image.
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(Qt::white);
    if (redraw)
        redraw();
}

void AirDiagram::mousePressEvent(QMouseEvent* event)
{
    if (clicked) {
        const QPointF p = fromPixels(event->position());
        clicked(p.x(), p.y());
    }
    QWidget::mousePressEvent(event);
}

}  // namespace kr7
