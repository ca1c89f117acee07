/*
 * Carries out the drawing calls of the diagrams on a screen picture, on a paper or preview
 * surface, or in a recorder that keeps them as a list. Coordinates stay in graph units until the
 * shared graph primitives place them with the target's state. Pen, bold and text colour last until
 * changed, so they must be set before the call they should affect, whereas lines and bars bring
 * their own colour. LineW turns one line width into a pen for the medium in use.
 */
#include "output/diagrams/diagram_target.h"

#include "output/charts/graph_coordinates.h"
#include "output/charts/graph_primitives.h"

#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"

#include <cmath>

namespace kr7 {

void LineW(DiagramTarget& target, double& w)
{
    // A negative w asks for a dotted pen, and its size gives the width. Preview and screen use a
    // quarter of it: 10 gives width 10 on paper and 2 on the others. For paper and preview the
    // limited value goes back into the caller's variable, so -2 becomes -4 in a preview; on the
    // screen w is left alone and just the pen is held at 1 or more.
    switch (target.medium()) {
    case DiagramTarget::Medium::Paper:
        if (w < 0) {
            if (w > -1)
                w = -1;
            target.setPen(int(std::floor(-w)), true);
        } else {
            if (w < 1)
                w = 1;
            target.setPen(int(std::floor(w)), false);
        }
        break;
    case DiagramTarget::Medium::Preview:
        if (w < 0) {
            if (w > -4)
                w = -4;
            target.setPen(int(std::floor(-w / 4)), true);
        } else {
            if (w < 4)
                w = 4;
            target.setPen(int(std::floor(w / 4)), false);
        }
        break;
    case DiagramTarget::Medium::Screen:
        if (w < 0)
            target.setPen(std::max(int(std::floor(-w / 4)), 1), true);
        else
            target.setPen(std::max(int(std::floor(w / 4)), 1), false);
        break;
    }
}

// ---------------------------------------------------------------- screen pictures

// The pictures and the paper draw through the same placement as the graph primitives of the results
// window, so a frame drawn here and a tick drawn there meet.

void PictureTarget::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    // The flag before the coordinates separates a line from the bar of GraphBar.
    graph_target::Line(picture_, state, false, x1, y1, x2, y2, color);
}

void PictureTarget::GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    graph_target::Line(picture_, state, true, x1, y1, x2, y2, color);
}

void PictureTarget::GraphText(std::int16_t code, double x, double y, const QString& text)
{
    graph_target::Text(picture_, state, code, x, y, text);
}

void PictureTarget::GraphTextVertical(double x, double y, const QString& text)
{
    graph_target::TextVertical(picture_, state, x, y, text);
}

double PictureTarget::textLineHeight(const QString& text) const
{
    // The picture's line height over the picture's length of one graph unit up the value axis.
    const QPointF a = GraphScreenPoint(state, 0, 0);
    const QPointF b = GraphScreenPoint(state, 0, 1);
    const double unit = std::abs(b.y() - a.y());
    // Without a usable scale the height is 0, which avoids dividing by zero. A text 12 high at 4
    // per graph unit gives 3.
    if (!std::isfinite(unit) || unit <= 0)
        return 0.0;
    return picture_.TextHeight(text) / unit;
}

void PictureTarget::GraphForeColor(std::uint32_t color)
{
    picture_.ForeColor = color;
}

void PictureTarget::setBold(bool bold)
{
    picture_.setFontBold(bold);
}

void PictureTarget::setPen(int width, bool dotted)
{
    picture_.setDrawWidth(std::int16_t(width));
    // Style 2 is dotted and 0 solid, on paper as well.
    picture_.setDrawStyle(dotted ? 2 : 0);
}

// ---------------------------------------------------------------- paper and preview

void PaperTarget::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    graph_target::Line(surface_, fitting_, state, false, x1, y1, x2, y2, color);
}

void PaperTarget::GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    graph_target::Line(surface_, fitting_, state, true, x1, y1, x2, y2, color);
}

void PaperTarget::GraphText(std::int16_t code, double x, double y, const QString& text)
{
    // The progress display may be absent. Vertical texts do not advance it, so its steps follow
    // the GraphText calls.
    if (progress_)
        progress_->PrintProgressStep();
    graph_target::Text(surface_, fitting_, state, code, x, y, text);
}

void PaperTarget::GraphTextVertical(double x, double y, const QString& text)
{
    graph_target::TextVertical(surface_, fitting_, state, x, y, text);
}

void PaperTarget::GraphForeColor(std::uint32_t color)
{
    surface_.ForeColor = color;
}

void PaperTarget::setBold(bool bold)
{
    surface_.FontBold = bold;
}

void PaperTarget::setPen(int width, bool dotted)
{
    surface_.DrawWidth = std::int16_t(std::max(1, width));
    surface_.DrawStyle = dotted ? 2 : 0;
}

// ---------------------------------------------------------------- recording

void RecordingTarget::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    // Pen and bold settings are stored with the call, so a later change leaves earlier entries as
    // they were.
    ops.push_back(Op{Op::Kind::Line, x1, y1, x2, y2, color, {}, width_, dotted_, bold_});
}

void RecordingTarget::GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    ops.push_back(Op{Op::Kind::Bar, x1, y1, x2, y2, color, {}, width_, dotted_, bold_});
}

void RecordingTarget::GraphText(std::int16_t code, double x, double y, const QString& text)
{
    // A text has no second corner, so the third number holds the code instead.
    ops.push_back(Op{Op::Kind::Text, x, y, double(code), 0, foreColor_, text, width_, dotted_, bold_});
}

void RecordingTarget::GraphTextVertical(double x, double y, const QString& text)
{
    ops.push_back(Op{Op::Kind::VerticalText, x, y, 0, 0, foreColor_, text, width_, dotted_, bold_});
}

std::vector<QString> RecordingTarget::texts() const
{
    std::vector<QString> out;
    for (const Op& op : ops) {
        // Vertical texts are left out; the others keep their drawing order.
        if (op.kind == Op::Kind::Text)
            out.push_back(op.text);
    }
    return out;
}

std::vector<RecordingTarget::Op> RecordingTarget::lines(std::uint32_t color) const
{
    std::vector<Op> out;
    for (const Op& op : ops) {
        if (op.kind == Op::Kind::Line && op.color == color)
            out.push_back(op);
    }
    return out;
}

}  // namespace kr7
