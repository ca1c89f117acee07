#include "core/ui/picture_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kr7 {

QColor colorFromNumber(std::uint32_t n)
{
    return QColor(int(n & 0xff), int((n >> 8) & 0xff), int((n >> 16) & 0xff));
}

std::uint32_t numberFromColor(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), font_(QStringLiteral("MS Sans Serif"), 8)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives the picture the focus, so that the Edit menu's Copy takes the picture.
    setFocusPolicy(Qt::ClickFocus);
    resize(200, 150);
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    Scale(0, 0, width(), height());
}

void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
    if (scaleWidth_ == 0.0)
        scaleWidth_ = 1.0;
    if (scaleHeight_ == 0.0)
        scaleHeight_ = 1.0;
}

void PictureBox::ensureImage() const
{
    if (image_.size() != size() && !size().isEmpty()) {
        image_ = QImage(size(), QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
}

const QImage& PictureBox::picture() const
{
    ensureImage();
    return image_;
}

QPointF PictureBox::toPixels(double x, double y) const
{
    ensureImage();
    return {(x - scaleLeft_) * image_.width() / scaleWidth_, (y - scaleTop_) * image_.height() / scaleHeight_};
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    ensureImage();
    QPainter p(&image_);
    p.setPen(QPen(colorFromNumber(color), drawWidth_, drawStyle_ == 2 ? Qt::DotLine : Qt::SolidLine));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Circle(double x, double y, double radius, std::uint32_t color, bool filled)
{
    ensureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colorFromNumber(color), drawWidth_, drawStyle_ == 2 ? Qt::DotLine : Qt::SolidLine));
    if (filled)
        p.setBrush(colorFromNumber(color));
    // The radius counts in horizontal units, so the circle stays round whatever the scale's aspect.
    const double r = std::abs(radius / scaleWidth_ * image_.width());
    p.drawEllipse(toPixels(x, y), r, r);
    CurrentX = x;
    CurrentY = y;
    update();
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    ensureImage();
    QPainter p(&image_);
    p.fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), colorFromNumber(color));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    Line(x1, y1, x2, y1, color);
    Line(x2, y1, x2, y2, color);
    Line(x2, y2, x1, y2, color);
    Line(x1, y2, x1, y1, color);
    CurrentX = x2;
    CurrentY = y2;
}

void PictureBox::Cls()
{
    ensureImage();
    image_.fill(colorFromNumber(BackColor));
    printed_.clear();
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    update();
}

double PictureBox::TextWidth(const QString& text) const
{
    ensureImage();
    const double pixels = QFontMetricsF(font_, &image_).horizontalAdvance(text);
    return pixels * scaleWidth_ / (image_.width() > 0 ? image_.width() : 1);
}

double PictureBox::TextHeight(const QString& text) const
{
    ensureImage();
    // The height of the font's line; a text of several lines takes that many.
    const double pixels = QFontMetricsF(font_, &image_).height() * double(std::max<qsizetype>(1, text.count(u'\n') + 1));
    return pixels * std::abs(scaleHeight_) / (image_.height() > 0 ? image_.height() : 1);
}

void PictureBox::Print(const QString& text, std::uint32_t color)
{
    ensureImage();
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(colorFromNumber(color));
    const QPointF at = toPixels(CurrentX, CurrentY);
    const QFontMetricsF metrics(font_, &image_);
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    printed_ << text;
    CurrentX += TextWidth(text);
    update();
}

std::uint32_t PictureBox::Point(double x, double y) const
{
    const QPoint p = toPixels(x, y).toPoint();
    if (!image_.rect().contains(p))
        return 0xffffffffu;
    return numberFromColor(image_.pixelColor(p));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    ensureImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    if (!size().isEmpty() && image_.size() != size()) {
        const QImage last = image_;
        image_ = QImage(size(), QImage::Format_RGB32);
        image_.fill(Qt::white);
        if (redraw) {
            redraw();
        } else if (!last.isNull()) {
            QPainter p(&image_);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(image_.rect(), last);
        }
    }
    QWidget::resizeEvent(event);
}

}  // namespace kr7
