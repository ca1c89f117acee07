#include "output/diagrams/diagram_target.h"

#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"

#include <cmath>

namespace kr7 {

namespace {

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Half the width for the centred codes, the height for the codes that stand on the point.
QPointF alignmentOffset(std::int16_t code, double width, double height)
{
    const double w = (code == 1 || code == 3) ? width / 2 : 0.0;
    const double h = (code == 2 || code == 3) ? height : 0.0;
    return {w, h};
}

// The vertical texts start from the mirrored height on the screen: kinds below 1 at 500 + 15y.
double verticalStartOnScreen(const GraphState& s, double y)
{
    if (s.DiagramKind < 1)
        return 500.0 + 15.0 * y;
    if (s.DiagramKind == 4)
        return y;
    return 230.0 + 670.0 * y / double(s.Pv_PowerScale);
}

}  // namespace

void LineW(DiagramTarget& target, double& w)
{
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

void PictureTarget::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    const QPointF a = GraphScreenPoint(state, x1, y1);
    const QPointF b = GraphScreenPoint(state, x2, y2);
    if (finite(a) && finite(b))
        picture_.Line(a.x(), a.y(), b.x(), b.y(), PaperColor(color));
}

void PictureTarget::GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    const QPointF a = GraphScreenPoint(state, x1, y1);
    const QPointF b = GraphScreenPoint(state, x2, y2);
    if (finite(a) && finite(b))
        picture_.FilledBox(a.x(), a.y(), b.x(), b.y(), color);
}

void PictureTarget::GraphText(std::int16_t code, double x, double y, const QString& text)
{
    const QPointF p = GraphScreenPoint(state, x, y);
    if (!finite(p))
        return;
    const double sign = picture_.ScaleHeight() < 0 ? -1.0 : 1.0;
    const QPointF o = alignmentOffset(code, picture_.TextWidth(text), sign * picture_.TextHeight(text));
    picture_.CurrentX = p.x() - o.x();
    picture_.CurrentY = p.y() - o.y();
    picture_.Print(text, foreColor_);
}

void PictureTarget::GraphTextVertical(double x, double y, const QString& text)
{
    const double X = GraphScreenPoint(state, x, y).x();
    double Y = verticalStartOnScreen(state, y);
    if (!std::isfinite(X) || !std::isfinite(Y) || text.isEmpty())
        return;
    const double step = picture_.TextHeight(text.left(1));
    for (const QChar c : text) {
        picture_.CurrentX = X - picture_.TextWidth(QString(c)) / 2;
        picture_.CurrentY = Y;
        picture_.Print(QString(c), foreColor_);
        Y += step;
    }
}

void PictureTarget::setBold(bool bold)
{
    picture_.setFontBold(bold);
}

void PictureTarget::setPen(int width, bool dotted)
{
    picture_.setDrawWidth(std::int16_t(width));
    picture_.setDrawStyle(dotted ? 2 : 0);
}

// ---------------------------------------------------------------- paper and preview

void PaperTarget::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    const QPointF a = GraphPaperPoint(state, x1, y1);
    const QPointF b = GraphPaperPoint(state, x2, y2);
    if (finite(a) && finite(b))
        surface_.Line(a.x(), a.y(), b.x(), b.y(), PaperColor(color));
}

void PaperTarget::GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    const QPointF a = GraphPaperPoint(state, x1, y1);
    const QPointF b = GraphPaperPoint(state, x2, y2);
    if (finite(a) && finite(b))
        surface_.FilledBox(a.x(), a.y(), b.x(), b.y(), color);
}

void PaperTarget::GraphText(std::int16_t code, double x, double y, const QString& text)
{
    const QPointF p = GraphPaperPoint(state, x, y);
    if (!finite(p))
        return;
    // On paper code 4 ends the text at the point.
    QPointF o = alignmentOffset(code, surface_.TextWidth(text), surface_.TextHeight(text));
    if (code == 4)
        o = {surface_.TextWidth(text), 0.0};
    surface_.CurrentX = p.x() - o.x();
    surface_.CurrentY = p.y() - o.y();
    surface_.Print(text, false);
}

void PaperTarget::GraphTextVertical(double x, double y, const QString& text)
{
    const QPointF p = GraphPaperPoint(state, x, y);
    if (!finite(p) || text.isEmpty())
        return;
    // The start mirrors the line mapping, as on the screen.
    const double y0 = state.DiagramKind < 1 ? 18.5 + 0.2 * y : 13.5 + 10.0 * y / double(state.Pv_PowerScale);
    double Y = y0;
    const double step = surface_.TextHeight(text.left(1));
    for (const QChar c : text) {
        surface_.CurrentX = p.x() - surface_.TextWidth(QString(c)) / 2;
        surface_.CurrentY = Y;
        surface_.Print(QString(c), false);
        Y += step;
    }
}

void PaperTarget::setBold(bool bold)
{
    surface_.FontBold = bold;
}

void PaperTarget::setPen(int width, bool /*dotted*/)
{
    // The recorded page knows solid lines only; a dotted grid prints as a thin solid line.
    surface_.DrawWidth = std::int16_t(std::max(1, width));
}

// ---------------------------------------------------------------- recording

void RecordingTarget::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    ops.push_back(Op{Op::Kind::Line, x1, y1, x2, y2, color, {}, width_, dotted_, bold_});
}

void RecordingTarget::GraphBar(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    ops.push_back(Op{Op::Kind::Bar, x1, y1, x2, y2, color, {}, width_, dotted_, bold_});
}

void RecordingTarget::GraphText(std::int16_t code, double x, double y, const QString& text)
{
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
