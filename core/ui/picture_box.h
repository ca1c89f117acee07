// A picture box: a widget with its own drawing surface and a user coordinate system (Scale), into
// which the diagram and legend routines draw lines, boxes and texts. What is drawn stays until the
// picture is cleared or resized.
#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <cstdint>

namespace kr7 {

// A colour number of the program (blue × 65536 + green × 256 + red) as a Qt colour, and back.
QColor colorFromNumber(std::uint32_t number);
std::uint32_t numberFromColor(const QColor& color);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Draws the picture again after its size changed. Without it the last drawing is stretched to the
    // new size, so that a resize never leaves the picture blank.
    std::function<void()> redraw;

    // The user coordinate system: (x1, y1) is the upper left corner, (x2, y2) the lower right.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

    // Drawing in user coordinates; colours are colour numbers.
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color);
    void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color);
    void Box(double x1, double y1, double x2, double y2, std::uint32_t color);
    // A circle by its centre and its radius in horizontal user units, outlined or filled.
    void Circle(double x, double y, double radius, std::uint32_t color, bool filled = false);
    // Clears the picture to its back colour.
    void Cls();
    std::uint32_t BackColor = 0xFFFFFF;

    std::int16_t DrawWidth() const { return drawWidth_; }
    void setDrawWidth(std::int16_t width) { drawWidth_ = width < 1 ? std::int16_t(1) : width; }
    // The style of the lines drawn next: 0 solid, 2 dotted.
    std::int16_t DrawStyle() const { return drawStyle_; }
    void setDrawStyle(std::int16_t style) { drawStyle_ = style; }

    QString FontName() const { return font_.family(); }
    void setFontName(const QString& name) { font_.setFamily(name); }
    bool FontBold() const { return font_.bold(); }
    void setFontBold(bool bold) { font_.setBold(bold); }
    bool FontItalic() const { return font_.italic(); }
    void setFontItalic(bool italic) { font_.setItalic(italic); }
    double FontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points) { font_.setPointSizeF(points); }
    // The width of a text and the height of its lines in the current font, in user units.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Writes a text in the current font with its top left corner at the current position, which then
    // moves to the end of the text.
    void Print(const QString& text, std::uint32_t color = 0);
    // The texts printed since the picture was last cleared, in their order (what a reader of the
    // picture sees, for the language checks of the windows that hold one).
    const QStringList& printedTexts() const { return printed_; }

    double CurrentX = 0.0;
    double CurrentY = 0.0;
    // The colour number of the texts that the diagram routines print next.
    std::uint32_t ForeColor = 0;

    // What has been drawn.
    const QImage& picture() const;
    // The colour number at a user point (for checks).
    std::uint32_t Point(double x, double y) const;

    // User coordinates to pixels of the picture.
    QPointF toPixels(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage() const;

    mutable QImage image_;
    QStringList printed_;
    QFont font_;
    double scaleLeft_ = 0.0;
    double scaleTop_ = 0.0;
    double scaleWidth_ = 1.0;
    double scaleHeight_ = 1.0;
    std::int16_t drawWidth_ = 1;
    std::int16_t drawStyle_ = 0;
};

}  // namespace kr7
