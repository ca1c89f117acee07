// A picture for schedule drawings: a widget with a user coordinate system set by two corners, into
// which a schedule draws lines, filled boxes and texts with QPainter. What is drawn stays until the
// picture is cleared or resized.
#pragma once

#include "model/schedules/schedule_picture.h"

#include <QImage>
#include <QWidget>

namespace kr7 {

class SchedulePictureWidget : public QWidget, public SchedulePicture {
    Q_OBJECT
public:
    explicit SchedulePictureWidget(QWidget* parent = nullptr);

    void Cls() override;
    void Scale(double x1, double y1, double x2, double y2) override;
    void setDrawWidth(int width) override { width_ = width < 1 ? 1 : width; }
    void Line(double x1, double y1, double x2, double y2, std::uint32_t rgb) override;
    void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t rgb) override;
    void Print(double x, double y, const QString& text) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void setEnabled(bool enabled) override { QWidget::setEnabled(enabled); }
    void beep() override;

    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return width2_; }
    double ScaleHeight() const { return height2_; }
    // User coordinates to widget pixels and back.
    QPointF toPixels(double x, double y) const;
    // The colour (0xRRGGBB) at a user point, for checks.
    std::uint32_t colourAt(double x, double y) const;
    const QImage& image() const { return image_; }
    // Counts what was drawn since the last Cls (for checks): lines and texts.
    int lineCount() const { return lines_; }
    const QStringList& texts() const { return texts_; }

signals:
    void mousePressed(Qt::MouseButton button, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ensureImage();

    QImage image_;
    double left_ = 0, top_ = 0, width2_ = 1, height2_ = 1;
    int width_ = 1;
    int lines_ = 0;
    QStringList texts_;
};

}  // namespace kr7
