// A picture the hot-water diagrams draw into: a widget with its own image and user coordinates that
// offers the drawing primitives of the diagrams. Its context menu copies the picture.
#pragma once

#include "model/hotwater/hot_water_canvas.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

namespace kr7 {

class HotWaterPicture : public QWidget, public HotWaterCanvas {
    Q_OBJECT
public:
    explicit HotWaterPicture(QWidget* parent = nullptr);

    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    void Cls() override;
    void Scale(double x1, double y1, double x2, double y2) override;
    void setDrawWidth(int width) override { width_ = width < 1 ? 1 : width; }
    void setFont(const QString& name, double size) override;
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void FilledCircle(double x, double y, double r, std::uint32_t color) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Print(double x, double y, const QString& text) override;

    const QImage& image() const { return image_; }
    // Called after the picture took a new size, so that its owner draws the diagram anew at that size.
    std::function<void()> resized;
    // The colour number at a user point.
    std::uint32_t Point(double x, double y) const;
    void copyToClipboard() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointF toPixels(double x, double y) const;
    void ensureImage();

    QImage image_;
    QFont font_;
    double left_ = 0, top_ = 0, width_u_ = 1, height_u_ = 1;
    int width_ = 1;
};

}  // namespace kr7
