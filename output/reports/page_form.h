// A page body laid out in twips (1440 to the inch) from the top-left corner of a panel that stands at a
// given place on the page: the forms of the heat-production, energy-distribution and ventilation-loss
// pages are designed so. Every call converts the twips once to page units and draws on the current print
// target, so the preview page shows what the paper gets.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace kr7 {

class PrintEngine;

// Colour numbers of the print surface: blue × 65536 + green × 256 + red.
constexpr std::uint32_t PageColour(int red, int green, int blue)
{
    return std::uint32_t(blue) * 65536u + std::uint32_t(green) * 256u + std::uint32_t(red);
}

class PageForm {
public:
    static constexpr double TwipsPerCm = 1440.0 / 2.54;
    static double cm(double twips) { return twips / TwipsPerCm; }

    enum class Align { Left, Centre, Right };
    // How a swatch is hatched over its fill.
    enum class Hatch { None, Horizontal, Vertical, Diagonal, Cross };

    // The panel's top-left corner at (left, top) in page units; `scale` shrinks or widens the panel.
    PageForm(PrintEngine& engine, double left, double top, double scale = 1.0);

    // A length and a place of the panel in page units.
    double length(double twips) const { return cm(twips) * scale_; }
    double x(double twips) const { return left_ + length(twips); }
    double y(double twips) const { return top_ + length(twips); }

    // A text in the box (l, t, w, h twips): vertically centred, broken into two lines where it is too
    // wide and the box is high enough for two, shrunk a point at a time until it fits the width, smaller
    // in the preview as every printed text is.
    void text(const QString& text, double l, double t, double w, double h = 255, double size = 8, bool bold = false,
              Align align = Align::Left, std::uint32_t colour = 0);
    // A text broken at blanks into lines that fit the width, from the top of the box down; lines below
    // the box's bottom are left out.
    void wrappedText(const QString& text, double l, double t, double w, double h, double size = 8, bool bold = false);
    // A filled box, an outlined box and a line.
    void fill(double l, double t, double w, double h, std::uint32_t colour);
    void frame(double l, double t, double w, double h, std::uint32_t colour = 0, int width = 1);
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour = 0, int width = 1);
    // A filled swatch with its hatch lines and a black outline.
    void swatch(double l, double t, double w, double h, std::uint32_t fillColour, Hatch hatch = Hatch::None,
                std::uint32_t hatchColour = 0);
    // A frame with its caption over its top edge.
    void group(const QString& caption, double l, double t, double w, double h);
    // A check box with its caption; a disabled one is drawn grey.
    void checkBox(bool ticked, const QString& caption, double l, double t, double w, double h = 255,
                  bool enabled = true);
    // An option button with its caption.
    void optionButton(bool selected, const QString& caption, double l, double t, double w, double h = 255);
    // A picture stretched over the box, into preview image slot `slot` when previewing.
    void picture(const QImage& image, double l, double t, double w, double h, std::int16_t slot);

private:
    PrintEngine& engine_;
    double left_;
    double top_;
    double scale_;
};

}  // namespace kr7
