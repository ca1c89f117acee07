/*
 * Draws a map in two layers and reports mouse positions in degrees. The slow layer, land with its
 * colouring and outlines, is kept in area_; changes of scale, outlines, colouring or size empty
 * it, and the next paint builds it again. Dots are drawn afresh at each paint, so changing them
 * leaves area_ alone. toWidget() and toDegrees() are inverse linear conversions that drawing and
 * mouse handling share.
 */
#include "input/climate/climate_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kr7 {

ClimateMap::ClimateMap(QWidget* parent) : QWidget(parent)
{
    // Without tracking Qt reports moves only while a button is held down.
    setMouseTracking(true);
    // Tells Qt not to clear the background first, which requires paintEvent() to cover the whole
    // widget; area_ does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(220, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ClimateMap::setScale(double west, double north, double east, double south)
{
    // A span of zero would make toWidget() divide by zero, so such a scale is ignored and the old
    // one stays.
    if (west == east || north == south)
        return;
    west_ = west;
    north_ = north;
    east_ = east;
    south_ = south;
    area_ = QImage();
    update();
}

void ClimateMap::setOutlines(std::vector<MapOutline> outlines)
{
    outlines_ = std::move(outlines);
    area_ = QImage();
    update();
}

void ClimateMap::setAreaColour(std::function<QColor(double, double)> colour)
{
    areaColour_ = std::move(colour);
    area_ = QImage();
    update();
}

void ClimateMap::clearDots()
{
    dots_.clear();
    update();
}

void ClimateMap::addDot(const Dot& dot)
{
    dots_.push_back(dot);
    update();
}

// With the initial scale (0 to 1 both ways, north at 1) and a widget of 220 by 300, the point
// (0.5, 0.25) lands at x = 110 and y = (0.25 - 1) / (0 - 1) * 300 = 225.
QPointF ClimateMap::toWidget(double longitude, double latitude) const
{
    return {(longitude - west_) / (east_ - west_) * width(), (latitude - north_) / (south_ - north_) * height()};
}

QPointF ClimateMap::toDegrees(const QPointF& pixel) const
{
    // The lower limit of 1 avoids dividing by zero while the widget has no size.
    return {west_ + pixel.x() / std::max(1, width()) * (east_ - west_),
            north_ + pixel.y() / std::max(1, height()) * (south_ - north_)};
}

void ClimateMap::makeArea()
{
    area_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    area_.fill(QColor(214, 230, 244));  // the sea
    QPainterPath land;
    for (const MapOutline& o : outlines_) {
        QPolygonF ring;
        for (const QPointF& p : o.points)
            ring << toWidget(p.x(), p.y());
        land.addPolygon(ring);
        land.closeSubpath();
    }
    // Where two rings of the same direction overlap the land stays filled; the default odd-even
    // rule would leave a hole there.
    land.setFillRule(Qt::WindingFill);
    {
        // The block ends this painter before the pixels are edited and before the second painter
        // opens on the same image, as an image takes one painter at a time.
        QPainter p(&area_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(landColour);
        p.drawPath(land);
    }
    if (areaColour_) {
        // Every land pixel takes the colour of its point.
        const QRgb landRgb = landColour.rgb();
        for (int y = 0; y < area_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(area_.scanLine(y));
            for (int x = 0; x < area_.width(); ++x) {
                // Land is recognised by its exact colour, so the sea and the blended pixels along
                // the smoothed coast are skipped. This relies on the land colour differing from
                // the sea colour.
                if ((line[x] & 0xFFFFFF) != (landRgb & 0xFFFFFF))
                    continue;
                // Half a pixel is added to ask for the colour at the pixel's centre.
                const QPointF d = toDegrees(QPointF(x + 0.5, y + 0.5));
                line[x] = areaColour_(d.x(), d.y()).rgb();
            }
        }
    }
    // The outlines come after the colouring, which therefore cannot paint over them.
    QPainter p(&area_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);
}

void ClimateMap::paintEvent(QPaintEvent*)
{
    if (area_.size() != size())
        makeArea();
    QPainter p(this);
    p.drawImage(0, 0, area_);
    p.setRenderHint(QPainter::Antialiasing);
    // Radii are scaled by longitude in both directions, which keeps dots round. A radius of 0.2 on
    // a map 220 pixels wide and 1 degree across gives 44 pixels.
    const double pixelsPerDegree = width() / std::abs(east_ - west_);
    for (const Dot& d : dots_) {
        const double r = d.radius * pixelsPerDegree;
        p.setPen(QPen(d.outline, 1));
        p.setBrush(d.fill);
        p.drawEllipse(toWidget(d.longitude, d.latitude), r, r);
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel frame is drawn one pixel beyond the rectangle's width and height, so it is
    // shrunk to keep the right and lower edges inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClimateMap::mousePressEvent(QMouseEvent* event)
{
    const QPointF d = toDegrees(event->position());
    // Calling an empty std::function throws, so a map without a listener has to be checked for
    // here.
    if (pressed)
        pressed(d.x(), d.y());
}

void ClimateMap::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF d = toDegrees(event->position());
    if (moved)
        moved(d.x(), d.y());
}

void ClimateMap::leaveEvent(QEvent*)
{
    if (left)
        left();
}

void ClimateMap::resizeEvent(QResizeEvent*)
{
    area_ = QImage();
}

}  // namespace kr7
