// The drawing surface of the climate diagrams: a widget that keeps what is drawn on it (lines, polylines,
// filled boxes and texts) in a user coordinate system and paints it scaled to its size, so a diagram
// stays sharp when the window is resized. The items can be read back, which the tests do.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

namespace kr7 {

class CurvePicture : public QWidget {
public:
    struct Item {
        enum Kind { Line, Polyline, Box, Text } kind = Line;
        std::vector<QPointF> points;  // user coordinates; a box: two corners; a text: its top left corner
        QColor color;
        QString text;
    };

    explicit CurvePicture(QWidget* parent = nullptr);

    void Cls();
    // (x1, y1) the upper left and (x2, y2) the lower right corner in user units.
    void Scale(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void Polyline(std::vector<QPointF> points, const QColor& color);
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& color);
    void Text(double x, double y, const QString& text);

    const std::vector<Item>& items() const { return items_; }
    double scaleTop() const { return y1_; }
    double scaleBottom() const { return y2_; }

    QSize sizeHint() const override { return {420, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF toPixels(const QPointF& p) const;

    std::vector<Item> items_;
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace kr7
