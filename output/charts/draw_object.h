// One drawing interface for a diagram routine over two kinds of surface: a picture on a window (Draw 1)
// or the printer's output target (the preview page or paper, any other Draw). On the printer the object
// turns the y axis upward itself: a y value is placed at MaxY + MinY - y, the limits of the last scaling,
// so that a diagram drawn with y growing upward reads the same on the picture and on paper.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace kr7 {

class PictureBox;
class PrintEngine;
class PrintSurface;

class DrawO {
public:
    // The picture drawn on while Draw is 1.
    PictureBox* DrawArea = nullptr;
    // The print engine whose output target is drawn on otherwise.
    PrintEngine* Printer = nullptr;
    QImage mPicture;
    std::uint32_t myBackColor = 0xFFFFFF;
    float MaxY = 0.0f;
    float MinY = 0.0f;
    std::int16_t Draw = 0;

    // The font is always the drawing area's.
    QFont Font() const;
    void setFont(const QFont& font);
    const QImage& Picture() const { return mPicture; }
    void setPicture(const QImage& picture) { mPicture = picture; }

    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const;
    void setCurrentY(double y);
    void setForeColor(std::uint32_t color);
    void setBackColor(std::uint32_t color);
    // Line width; the printer's pixels are finer, so it draws four times as wide in them.
    void setDrawWidth(std::int16_t width);
    void setFontTransparent(bool transparent);

    void Cls();
    // The area gets exactly the scale (x1, y1)-(x2, y2); the printer a margin of one unit on every side,
    // with the y limits kept for the inversion.
    void ScaleIt(double x1, double y1, double x2, double y2);
    // A text in bold, then the line ends.
    void PrintItF(const QString& text);
    // A text in a colour, then the line ends.
    void PrintIt(const QString& text, std::uint32_t color);
    // Kind "B" an outlined box, "BF" a filled box, anything else a line.
    void LineIt(double x1, double y1, double x2, double y2, std::uint32_t color, const QString& kind);
    // Kind "B" or empty an outlined circle, "BF" a filled one, anything else nothing.
    void CircleIt(double x, double y, double radius, std::uint32_t color, const QString& kind);
    // On the printer: the picture far outside the page, with a marker text after it.
    void PrintPicture(const QImage& picture);
    // On the printer: the page ends; the document stays open.
    void EndIt();
    float Invers(double y) const;
    // A picture box on the printed or preview page at (x, y) in page units, w wide and h high; w 0: its
    // own width, h 0: keeping its aspect (both written back). On paper the box is cleared to its back
    // colour afterwards. Errors are shown by the print engine, never thrown.
    void PrintPictureBox(PictureBox& box, double& x, double& y, std::int16_t& slot, double& w, double& h);
    // Text sizes as whole numbers (halves to even); the height always positive. While the print settings
    // preview, the preview page measures.
    std::int32_t TextWidth(const QString& text) const;
    std::int32_t TextHeight(const QString& text) const;
    // A text on a white box, on the area or the printer.
    void PrintItW(const QString& text);
    // A text on a box of myBackColor on the given picture, in its own coordinates.
    void PrintItWO(const QString& text, PictureBox& target);
    void PrintItWO(const QString& text, PrintSurface& target);

private:
    bool onArea() const { return Draw == 1; }
    PrintSurface& surface() const;
    bool previewing() const;
    std::uint32_t foreColor_ = 0;
    bool transparent_ = true;
};

}  // namespace kr7
