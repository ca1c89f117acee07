// The drawing surface the hot-water diagrams draw on: a picture with a user coordinate system, lines,
// filled boxes, filled circles and text at a position. Colours are colour numbers (blue × 65536 +
// green × 256 + red). A window provides it over a real picture; tests record the calls.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class HotWaterCanvas {
public:
    virtual ~HotWaterCanvas() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void Cls() = 0;
    // (x1, y1) is the upper left corner, (x2, y2) the lower right.
    virtual void Scale(double x1, double y1, double x2, double y2) = 0;
    virtual void setDrawWidth(int width) = 0;
    virtual void setFont(const QString& name, double size) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, std::uint32_t color) = 0;
    virtual void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color) = 0;
    // A circle of radius r (x units) filled with its colour.
    virtual void FilledCircle(double x, double y, double r, std::uint32_t color) = 0;
    // Text width in x units; text height in y units, negative when y grows upward.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    // Writes the text with its top left corner at (x, y), in black.
    virtual void Print(double x, double y, const QString& text) = 0;
};

// Colour numbers of the diagrams.
inline constexpr std::uint32_t RGBColor(int r, int g, int b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

}  // namespace kr7
