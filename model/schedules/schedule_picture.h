// A drawing surface for schedules: user coordinates set by two corners, lines and filled boxes in a
// colour, a line width and texts. The windows give it a picture widget drawn with QPainter; tests give
// it a recorder. Colours are 0xRRGGBB.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class SchedulePicture {
public:
    virtual ~SchedulePicture() = default;
    virtual void Cls() = 0;
    // User scale: (x1, y1) is the top left corner, (x2, y2) the bottom right one.
    virtual void Scale(double x1, double y1, double x2, double y2) = 0;
    virtual void setDrawWidth(int width) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, std::uint32_t rgb) = 0;
    virtual void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t rgb) = 0;
    // Prints a text with its top left corner at (x, y).
    virtual void Print(double /*x*/, double /*y*/, const QString& /*text*/) {}
    // Text extent in user units.
    virtual double TextWidth(const QString& /*text*/) const { return 0; }
    virtual double TextHeight(const QString& /*text*/) const { return 0; }
    virtual void setEnabled(bool /*enabled*/) {}
    virtual void beep() {}
};

}  // namespace kr7
