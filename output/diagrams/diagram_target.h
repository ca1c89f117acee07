// The surface a result diagram is drawn on, in graph units: a picture of the results window or of the
// graph-copy window, the preview page or the printer. The frame and curve routines draw only through the
// primitives of this object, so the same routine draws on every surface, and a test can record what a
// routine drew without any window.
#pragma once

#include "output/charts/graph_coordinates.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {

class PictureBox;
class PrintEngine;
class PrintSurface;

class DiagramTarget {
public:
    // Where the drawing goes: the pen widths differ between them.
    enum class Medium { Screen, Preview, Paper };

    virtual ~DiagramTarget() = default;

    // The diagram kind, the picture or day part drawn (VarakIndex), the placement on paper and the power
    // scale; the caller sets them before the frame and reads back what the frame changed.
    GraphState state;

    virtual Medium medium() const = 0;
    // A line between two graph points; white is drawn black on paper and as asked on the screen.
    virtual void GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color) = 0;
    // A filled box between two graph corners.
    virtual void GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color) = 0;
    // A text placed by its alignment code at a graph point: 0 starts at x, top at y; 1 centred on x, top
    // at y; 2 starts at x, bottom at y; 3 centred, bottom at y; 4 ends at x, top at y; any other at the
    // surface's current position. Written in the current drawing colour; the line then ends.
    virtual void GraphText(std::int16_t code, double x, double y, const QString& text) = 0;
    // A text written downwards, one character below the other, each centred on x.
    virtual void GraphTextVertical(double x, double y, const QString& text) = 0;
    // The height of a line of the text in graph units of the value axis, where the surface knows it
    // (the screen's picture); 0 where it does not, and lines stand at the routine's own steps.
    virtual double textLineHeight(const QString& text) const
    {
        (void)text;
        return 0.0;
    }
    // The drawing colour of the texts.
    virtual void GraphForeColor(std::uint32_t color) = 0;
    virtual void setBold(bool bold) = 0;
    // The pen of the lines drawn next: width in the surface's own units, dotted or solid.
    virtual void setPen(int width, bool dotted) = 0;
};

// Sets the pen before a group of lines. A negative width asks for a dotted line of its absolute width.
// The width is in printer pixels; on the screen and the preview a quarter of it counts, at least 1. On
// the printer and the preview a width below the smallest allowed there is raised, and the raised value
// is written back into the caller's variable.
void LineW(DiagramTarget& target, double& w);

// A picture of the results window (VarakIndex 1 or 2) or of the graph-copy window, scaled as the
// diagram routines expect it: (0, -200)-(800, 1000), or (0, 1100)-(800, -100) for kind 4.
class PictureTarget : public DiagramTarget {
public:
    explicit PictureTarget(PictureBox& picture) : picture_(picture) {}
    Medium medium() const override { return Medium::Screen; }
    void GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void GraphText(std::int16_t code, double x, double y, const QString& text) override;
    void GraphTextVertical(double x, double y, const QString& text) override;
    double textLineHeight(const QString& text) const override;
    void GraphForeColor(std::uint32_t color) override;
    void setBold(bool bold) override;
    void setPen(int width, bool dotted) override;

private:
    PictureBox& picture_;
};

// The printer or the preview page, in centimetres of the page; the placement (GraphPagePos) chooses
// the column of the diagram. On the printer, `fitting` is the print engine whose printer the surface is:
// every point then passes its page fitting (kept inside the printable area and stretched by the
// printer's scale) and every text its span fitting, as the sheet's texts do, so a diagram and the texts
// around it stay together on a printer whose scale is not 1. The preview page is drawn on directly.
class PaperTarget : public DiagramTarget {
public:
    // The print engine fits the paper's spans (not the preview's) and moves the print dialog's bar by a
    // step at every text, on the preview too.
    PaperTarget(PrintSurface& surface, bool preview, PrintEngine* fitting = nullptr)
        : surface_(surface), preview_(preview), fitting_(preview ? nullptr : fitting), progress_(fitting)
    {
    }
    Medium medium() const override { return preview_ ? Medium::Preview : Medium::Paper; }
    void GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void GraphText(std::int16_t code, double x, double y, const QString& text) override;
    void GraphTextVertical(double x, double y, const QString& text) override;
    void GraphForeColor(std::uint32_t color) override;
    void setBold(bool bold) override;
    void setPen(int width, bool dotted) override;

private:
    PrintSurface& surface_;
    bool preview_;
    PrintEngine* fitting_;
    PrintEngine* progress_;
};

// Keeps what a diagram routine drew, in graph units, for tests and for checks without a surface.
class RecordingTarget : public DiagramTarget {
public:
    struct Op {
        enum class Kind { Line, Bar, Text, VerticalText } kind = Kind::Line;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: (x1, y1) the point, x2 the alignment code
        std::uint32_t color = 0;                // Text: the drawing colour
        QString text;
        int width = 1;
        bool dotted = false;
        bool bold = false;
    };
    explicit RecordingTarget(Medium medium = Medium::Screen) : medium_(medium) {}
    Medium medium() const override { return medium_; }
    void GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void GraphText(std::int16_t code, double x, double y, const QString& text) override;
    void GraphTextVertical(double x, double y, const QString& text) override;
    void GraphForeColor(std::uint32_t color) override { foreColor_ = color; }
    void setBold(bool bold) override { bold_ = bold; }
    void setPen(int width, bool dotted) override { width_ = width; dotted_ = dotted; }
    double textLineHeight(const QString&) const override { return lineHeight; }

    std::vector<Op> ops;
    // The height of a text line in graph units the recording answers (0: unknown, as on paper).
    double lineHeight = 0.0;
    int penWidth() const { return width_; }
    bool penDotted() const { return dotted_; }
    // The texts written (by GraphText) in order.
    std::vector<QString> texts() const;
    // The lines drawn in a colour.
    std::vector<Op> lines(std::uint32_t color) const;

private:
    Medium medium_;
    std::uint32_t foreColor_ = 0;
    int width_ = 1;
    bool dotted_ = false;
    bool bold_ = false;
};

}  // namespace kr7
