// The drawing surface of the air-treatment diagrams: a picture with a user coordinate system whose y may
// grow upwards, lines, filled boxes and filled dots in colour numbers, texts at a current position, and
// mouse clicks reported in user coordinates. The diagram is drawn anew through `redraw` whenever the
// picture changes size, so a drawing always fills the picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace kr7 {

class AirDiagram : public QWidget {
public:
    explicit AirDiagram(QWidget* parent = nullptr);

    // Draws the whole diagram; called on every resize and by the owner's redraw.
    std::function<void()> redraw;
    // A click at a point in user coordinates.
    std::function<void(double x, double y)> clicked;

    // Clears the picture to white.
    void Cls();
    // (x1, y1) is the upper left corner, (x2, y2) the lower right; y grows upwards when y1 > y2.
    void Scale(double x1, double y1, double x2, double y2);
    // Colours are colour numbers (blue × 65536 + green × 256 + red).
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color = 0);
    void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color);
    // A filled circle of radius r in x units.
    void FilledCircle(double x, double y, double r, std::uint32_t color);
    // A text with its top left corner at the current position, which moves to its end.
    void Print(const QString& text, std::uint32_t color = 0);
    double CurrentX = 0.0;
    double CurrentY = 0.0;

    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(const QPointF& pixel) const;
    const QImage& picture() const { return image_; }
    // The colour number at a user point; 0xffffffff outside the picture.
    std::uint32_t Point(double x, double y) const;

    QSize sizeHint() const override { return {440, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QFont font_;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

}  // namespace kr7
