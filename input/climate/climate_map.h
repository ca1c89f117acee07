// A map in degrees: a picture whose user scale has the longitude (east positive) across and the latitude
// up, north at the top, as the site windows give it by its upper-left and lower-right corners. It draws
// the country outlines, optionally a zone colouring inside them, and places as small filled circles with a
// black rim; a press or a move over it reports the point in degrees.
#pragma once

#include "model/climate/map_outlines.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace kr7 {

class ClimateMap : public QWidget {
public:
    struct Dot {
        double longitude = 0;  // east positive
        double latitude = 0;
        double radius = 0.2;   // in degrees of longitude
        QColor fill;
        QColor outline = Qt::black;
    };

    explicit ClimateMap(QWidget* parent = nullptr);

    // The user scale: (west, north) upper left, (east, south) lower right.
    void setScale(double west, double north, double east, double south);
    double west() const { return west_; }
    double north() const { return north_; }
    double east() const { return east_; }
    double south() const { return south_; }

    void setOutlines(std::vector<MapOutline> outlines);
    // Colours the inside of the outlines by a function of the point (longitude, latitude); an empty
    // function leaves it plain.
    void setAreaColour(std::function<QColor(double, double)> colour);
    QColor landColour = QColor(236, 232, 214);

    void clearDots();
    void addDot(const Dot& dot);
    const std::vector<Dot>& dots() const { return dots_; }

    // Pixel position of a point in degrees, and back.
    QPointF toWidget(double longitude, double latitude) const;
    QPointF toDegrees(const QPointF& pixel) const;

    std::function<void(double longitude, double latitude)> pressed;
    std::function<void(double longitude, double latitude)> moved;
    std::function<void()> left;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeArea();

    double west_ = 0, north_ = 1, east_ = 1, south_ = 0;
    std::vector<MapOutline> outlines_;
    std::function<QColor(double, double)> areaColour_;
    QImage area_;  // the land, coloured, at the widget's size
    std::vector<Dot> dots_;
};

}  // namespace kr7
