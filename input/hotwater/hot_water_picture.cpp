/*
 * Draws diagrams into an off-screen image that paintEvent merely copies to the widget. Scale sets
 * the user coordinates, toPixels turns them into pixels for the primitives, and each primitive
 * ends with update() to request a repaint. A resize first renews the image and then calls resized,
 * so the owner draws at the new size.
 */
#include "input/hotwater/hot_water_picture.h"

#include "core/ui/picture_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>

namespace kr7 {

HotWaterPicture::HotWaterPicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(120, 80);
    font_.setFamily(QStringLiteral("Arial"));
    font_.setPointSizeF(8);
    ensureImage();
}

// The image is never smaller than 120 by 80: a widget of 100 by 60 still gets 120 by 80. On a
// change of size the old drawing is kept unscaled at the top left, with white around it.
void HotWaterPicture::ensureImage()
{
    const QSize size = QWidget::size().expandedTo(QSize(120, 80));
    if (image_.size() != size) {
        QImage next(size, QImage::Format_RGB32);
        next.fill(Qt::white);
        if (!image_.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, image_);
        }
        image_ = next;
    }
}

void HotWaterPicture::Cls()
{
    ensureImage();
    image_.fill(Qt::white);
    update();
}

// The extents keep their sign, so y1 > y2 makes y grow upwards. With Scale(0, 100, 10, 0) on a 200
// by 100 image, the point (5, 75) lands on pixel (100, 25). A zero extent becomes 1 because
// toPixels divides by it.
void HotWaterPicture::Scale(double x1, double y1, double x2, double y2)
{
    left_ = x1;
    top_ = y1;
    width_u_ = x2 - x1;
    height_u_ = y2 - y1;
    if (width_u_ == 0)
        width_u_ = 1;
    if (height_u_ == 0)
        height_u_ = 1;
}

void HotWaterPicture::setFont(const QString& name, double size)
{
    font_.setFamily(name);
    font_.setPointSizeF(size);
}

QPointF HotWaterPicture::toPixels(double x, double y) const
{
    return {(x - left_) / width_u_ * image_.width(), (y - top_) / height_u_ * image_.height()};
}

void HotWaterPicture::Line(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    QPainter p(&image_);
    p.setPen(QPen(colorFromNumber(color), width_));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    update();
}

void HotWaterPicture::FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    QPainter p(&image_);
    // The corners may come in any order or under a reversed axis; normalized() makes width and
    // height positive.
    p.fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), colorFromNumber(color));
    update();
}

void HotWaterPicture::FilledCircle(double x, double y, double r, std::uint32_t color)
{
    QPainter p(&image_);
    p.setPen(colorFromNumber(color));
    p.setBrush(colorFromNumber(color));
    // The radius follows the x scale alone, which keeps the circle round when the axes differ; abs
    // covers a reversed x axis.
    const double rp = std::abs(r / width_u_ * image_.width());
    p.drawEllipse(toPixels(x, y), rp, rp);
    update();
}

double HotWaterPicture::TextWidth(const QString& text) const
{
    return QFontMetricsF(font_).horizontalAdvance(text) / image_.width() * width_u_;
}

// Inverse of the toPixels scaling, so the result is negative when y grows upwards, and adding it
// to y still moves down one line.
double HotWaterPicture::TextHeight(const QString&) const
{
    return QFontMetricsF(font_).height() / image_.height() * height_u_;
}

void HotWaterPicture::Print(double x, double y, const QString& text)
{
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(Qt::black);
    const QPointF at = toPixels(x, y);
    // drawText places the baseline, while y means the top of the text, hence the added ascent.
    p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font_).ascent()), text);
    update();
}

std::uint32_t HotWaterPicture::Point(double x, double y) const
{
    const QPoint at = toPixels(x, y).toPoint();
    // The right and bottom ends of the scale map one pixel past the image, so they too return
    // 0xFFFFFFFF.
    if (!image_.rect().contains(at))
        return 0xFFFFFFFFu;
    return numberFromColor(image_.pixelColor(at));
}

void HotWaterPicture::copyToClipboard() const
{
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setImage(image_);
}

void HotWaterPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void HotWaterPicture::resizeEvent(QResizeEvent* event)
{
    ensureImage();
    // What was drawn belongs to the old size: the diagram is drawn again over the whole picture.
    if (resized && event->oldSize() != event->size())
        resized();
}

void HotWaterPicture::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Kopiera"), this, [this] { copyToClipboard(); });
    menu.exec(event->globalPos());
}

}  // namespace kr7
