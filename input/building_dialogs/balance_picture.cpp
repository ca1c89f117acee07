/*
 * Paints a balance drawing, handed in as lines and labels, stretched from the drawing's own
 * coordinates to the widget's size. setDrawing stores the drawing and asks for a repaint;
 * paintEvent works from that stored copy, first the lines before passLines, then the labels, and
 * last the remaining lines, which therefore lie on top.
 */
#include "input/building_dialogs/balance_picture.h"

#include "core/ui/picture_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace kr7 {

using namespace envelope;

BalancePicture::BalancePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    // With this attribute Qt does not clear the background, so paintEvent must cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BalancePicture::setDrawing(AttachedSpaceBalance drawing)
{
    drawing_ = std::move(drawing);
    update();
}

void BalancePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Before the first drawing, and under every drawing, the picture is white.
    painter.fillRect(rect(), colorFromNumber(BalanceWhite));
    painter.setRenderHint(QPainter::Antialiasing);
    // Separate scales per axis fill a non-square widget by stretching the picture.
    const double sx = width() / (BalanceRight - BalanceLeft);
    const double sy = height() / (BalanceBottom - BalanceTop);
    auto at = [&](double x, double y) { return QPointF((x - BalanceLeft) * sx, (y - BalanceTop) * sy); };
    const QColor foreground = palette().color(QPalette::WindowText);
    auto paintLines = [&](std::size_t from, std::size_t to) {
        for (std::size_t n = from; n < to; ++n) {
            const BalanceLine& l = drawing_.lines[n];
            QPen pen(l.colour == BalanceForeground ? foreground : colorFromNumber(std::uint32_t(l.colour)));
            pen.setWidthF(l.width);
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
        }
    };
    paintLines(0, drawing_.passLines);
    painter.setPen(foreground);
    const QFontMetricsF metrics(font());
    // drawText takes the baseline; adding the ascent makes label.y the top of the text.
    for (const BalanceLabel& label : drawing_.labels)
        painter.drawText(at(label.x, label.y) + QPointF(0, metrics.ascent()), label.text);
    paintLines(drawing_.passLines, drawing_.lines.size());
}

}  // namespace kr7
