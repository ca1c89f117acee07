#include "output/charts/graph_primitives.h"

#include "core/base/errors.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"

#include <cmath>

namespace kr7 {

namespace {

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The base point of a vertical text: without the indoor-temperature shift, so an axis title stands at
// the same height on every target.
QPointF verticalScreenPoint(const GraphState& s, double x, double y)
{
    const double X = 100.0 + 6.0 * x;
    if (s.DiagramKind < 1)
        return {X, 500.0 - 15.0 * y};
    return {X, 230.0 + 670.0 * y / double(s.Pv_PowerScale)};
}

QPointF verticalPaperPoint(GraphState s, double x, double y)
{
    if (s.DiagramKind == -2)
        s.DiagramKind = -1;
    return GraphPaperPoint(s, x, y);
}

// Where a text of width w and height h starts for an alignment code; false for a code that prints at
// the current position.
bool alignedStart(std::int16_t code, double X, double Y, double w, double h, double& left, double& top)
{
    switch (code) {
    case 0: left = X; top = Y; return true;
    case 1: left = X - w / 2; top = Y; return true;
    case 2: left = X; top = Y - h; return true;
    case 3: left = X - w / 2; top = Y - h; return true;
    case 4: left = X - w; top = Y; return true;
    default: return false;
    }
}

// The height of a text line on a picture, signed as the picture's y axis runs: a picture scaled upward
// (the flow diagram) has its next line below at a smaller y.
double lineStep(const PictureBox& picture, const QString& text)
{
    const double h = picture.TextHeight(text);
    return picture.ScaleHeight() < 0 ? -h : h;
}

// Prints a text on a picture and ends the line, as every target does.
void printLine(PictureBox& picture, const QString& text)
{
    const double step = lineStep(picture, text);
    picture.Print(text, picture.ForeColor);
    picture.CurrentX = picture.ScaleLeft();
    picture.CurrentY += step;
}

std::uint32_t colourNumber(double colour)
{
    // A colour given as any number is taken as a whole colour number.
    const double rounded = std::nearbyint(colour);
    return (std::isfinite(rounded) && rounded >= 0 && rounded <= 0xFFFFFFFF) ? std::uint32_t(rounded) : 0u;
}

}  // namespace

namespace graph_target {

void Line(PictureBox& picture, const GraphState& s, bool bar, double x1, double y1, double x2, double y2,
          std::uint32_t colour)
{
    const QPointF a = GraphScreenPoint(s, x1, y1);
    const QPointF b = GraphScreenPoint(s, x2, y2);
    if (!finite(a) || !finite(b))
        return;
    if (bar)
        picture.FilledBox(a.x(), a.y(), b.x(), b.y(), colour);
    else
        picture.Line(a.x(), a.y(), b.x(), b.y(), colour);
}

void Text(PictureBox& picture, const GraphState& s, std::int16_t alignment, double x, double y, const QString& text)
{
    const QPointF p = GraphScreenPoint(s, x, y);
    if (!finite(p))
        return;
    double left = 0, top = 0;
    if (alignedStart(alignment, p.x(), p.y(), picture.TextWidth(text), lineStep(picture, text), left, top)) {
        picture.CurrentX = left;
        picture.CurrentY = top;
    }
    printLine(picture, text);
}

void TextVertical(PictureBox& picture, const GraphState& s, double x, double y, const QString& text)
{
    const QPointF base = verticalScreenPoint(s, x, y);
    if (!finite(base) || text.isEmpty())
        return;
    const double h1 = picture.TextHeight(text.left(1));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString c = text.mid(i, 1);
        picture.CurrentX = base.x() - picture.TextWidth(c) / 2;
        picture.CurrentY = base.y() + double(i) * h1;
        printLine(picture, c);
    }
}

void Line(PrintSurface& surface, PrintEngine* fitting, const GraphState& s, bool bar, double x1, double y1, double x2,
          double y2, std::uint32_t colour)
{
    QPointF a = GraphPaperPoint(s, x1, y1);
    QPointF b = GraphPaperPoint(s, x2, y2);
    if (!finite(a) || !finite(b))
        return;
    if (fitting) {
        double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
        a = QPointF(fitting->PageX(ax), fitting->PageY(ay));
        b = QPointF(fitting->PageX(bx), fitting->PageY(by));
    }
    const std::uint32_t c = PaperColor(colour);
    if (bar)
        surface.FilledBox(a.x(), a.y(), b.x(), b.y(), c);
    else
        surface.Line(a.x(), a.y(), b.x(), b.y(), c);
}

void Text(PrintSurface& surface, PrintEngine* fitting, const GraphState& s, std::int16_t alignment, double x, double y,
          const QString& text)
{
    const QPointF p = GraphPaperPoint(s, x, y);
    if (!finite(p))
        return;
    if (!fitting) {
        double left = 0, top = 0;
        if (alignedStart(alignment, p.x(), p.y(), surface.TextWidth(text), surface.TextHeight(text), left, top)) {
            surface.CurrentX = left;
            surface.CurrentY = top;
        }
        surface.Print(text);
        return;
    }
    const PrinterProp& prints = fitting->prints();
    const double w = surface.TextWidth(text) / double(prints.Scale_X1);
    const double h = surface.TextHeight(text) / double(prints.Scale_Y1);
    double left = 0, top = 0;
    if (alignedStart(alignment, p.x(), p.y(), w, h, left, top)) {
        double x1 = left, x2 = left + w;
        // Codes 0, 1 and 4 hang the text from y, 2 and 3 stand it on y.
        const bool hangs = alignment == 0 || alignment == 1 || alignment == 4;
        double y1 = hangs ? p.y() : p.y() - h;
        double y2 = hangs ? p.y() - h : p.y();
        fitting->PrintSetX(x1, x2);
        fitting->PrintSetY(y1, y2);
    }
    // A span that does not fit leaves the position where it was; the text is printed there.
    surface.Print(text);
}

// A vertical title on paper steps down 0.8 of a line per letter: at half a line the letters of a
// title stood over each other and could not be read; 0.8 keeps a capital clear of the letter above.
constexpr double VerticalLetterStep = 0.8;

void TextVertical(PrintSurface& surface, PrintEngine* fitting, const GraphState& s, double x, double y,
                  const QString& text)
{
    const QPointF base = verticalPaperPoint(s, x, y);
    if (!finite(base) || text.isEmpty())
        return;
    if (!fitting) {
        const double h = surface.TextHeight(text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString c = text.mid(i, 1);
            surface.CurrentX = base.x() - surface.TextWidth(c) / 2;
            surface.CurrentY = base.y() + double(i + 1) * h * VerticalLetterStep;
            surface.Print(c);
        }
        return;
    }
    const PrinterProp& prints = fitting->prints();
    const double sx = prints.Scale_X1;
    const double sy = prints.Scale_Y1;
    {
        double x1 = base.x(), x2 = base.x() + surface.TextWidth(text) / sx;
        double y1 = base.y(), y2 = base.y() - surface.TextHeight(text) / sy;
        fitting->PrintSetX(x1, x2);
        fitting->PrintSetY(y1, y2);
    }
    const double h = surface.TextHeight(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString c = text.mid(i, 1);
        const double wi = surface.TextWidth(c);
        double x1 = base.x() - wi / 2, x2 = base.x() - wi / 2 + wi / sx;
        const bool okX = fitting->PrintSetX(x1, x2);
        double y1 = base.y() + double(i + 1) * h * VerticalLetterStep, y2 = y1 - surface.TextHeight(c) / sy;
        const bool okY = fitting->PrintSetY(y1, y2);
        if (okX && okY)
            surface.Print(c);
    }
}

}  // namespace graph_target

GraphDrawing::GraphDrawing(GraphStateRefs state, PrinterProp& prints, ScreenPicture screen, PrintEngine* paper)
    : state_(state), prints_(prints), screen_(std::move(screen)), paper_(paper)
{
}

GraphDrawing::Target GraphDrawing::target() const
{
    if (prints_.ActivePrint == 0)
        return Target::Screen;
    return prints_.preview ? Target::Preview : Target::Printer;
}

PrintSurface& GraphDrawing::paperSurface(Target t) const
{
    if (t == Target::Preview)
        return paper_->prePrintForm().Page;
    return paper_->printer();
}

PrintEngine* GraphDrawing::fitting(Target t) const
{
    return t == Target::Printer ? paper_ : nullptr;
}

void GraphDrawing::requireScale(const GraphState& s) const
{
    if (s.DiagramKind >= 1 && s.Pv_PowerScale == 0 && !(s.DiagramKind == 4 && target() == Target::Screen))
        throw DivisionByZeroError();
}

void GraphDrawing::lineOrBar(bool bar, double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    try {
        if (state_.VarakIndex == 0 && !bar)
            state_.VarakIndex = 1;
        // The screen picture is looked up on paper too: a drawing whose picture is missing draws nothing.
        PictureBox& picture = screen_();
        const GraphState s = state_.value();
        const Target t = target();
        if (t == Target::Screen)
            graph_target::Line(picture, s, bar, x1, y1, x2, y2, colour);
        else if (paper_)
            graph_target::Line(paperSurface(t), fitting(t), s, bar, x1, y1, x2, y2, colour);
    } catch (const std::exception&) {
        // A line or box that cannot be drawn is left out; the diagram goes on.
    }
}

void GraphDrawing::GraphLine(double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    lineOrBar(false, x1, y1, x2, y2, colour);
}

void GraphDrawing::GraphBar(double x1, double y1, double x2, double y2, double colour)
{
    lineOrBar(true, x1, y1, x2, y2, colourNumber(colour));
}

void GraphDrawing::GraphText(std::int16_t alignment, double x, double y, const QString& text)
{
    if (paper_)
        paper_->PrintProgressStep();
    PictureBox& picture = screen_();
    const GraphState s = state_.value();
    requireScale(s);
    const Target t = target();
    if (t == Target::Screen)
        graph_target::Text(picture, s, alignment, x, y, text);
    else if (paper_)
        graph_target::Text(paperSurface(t), fitting(t), s, alignment, x, y, text);
}

void GraphDrawing::GraphTextVertical(std::int16_t, double x, double y, const QString& text)
{
    PictureBox& picture = screen_();
    const GraphState s = state_.value();
    requireScale(s);
    const Target t = target();
    if (t == Target::Screen)
        graph_target::TextVertical(picture, s, x, y, text);
    else if (paper_)
        graph_target::TextVertical(paperSurface(t), fitting(t), s, x, y, text);
}

void GraphDrawing::GraphForeColor(double colour)
{
    const std::uint32_t c = colourNumber(colour);
    const Target t = target();
    if (t == Target::Screen)
        screen_().ForeColor = c;
    else if (paper_)
        paperSurface(t).ForeColor = c;
}

}  // namespace kr7

namespace kr7 {

std::shared_ptr<GraphDrawing> InstallResultGraphDrawing(MainModule& module, PrintEngine& engine)
{
    MainModule* m = &module;
    auto screen = [m]() -> PictureBox& {
        if (m->settings && m->settings->VarakPropType != 0) {
            PictureBox* copy = m->diagrams.copyGraphPicture ? m->diagrams.copyGraphPicture() : nullptr;
            if (!copy)
                throw SubscriptError();
            return *copy;
        }
        if (!m->res)
            throw SubscriptError();
        return m->res->Varak(m->state.VarakIndex);
    };
    auto drawing = std::make_shared<GraphDrawing>(
        GraphStateRefs{module.state.DiagramKind, module.state.VarakIndex, engine.GraphPagePos, module.state.Pv_PowerScale},
        engine.prints(), screen, &engine);
    module.diagrams.GraphLine = [drawing](double x1, double y1, double x2, double y2, std::uint32_t colour) {
        drawing->GraphLine(x1, y1, x2, y2, colour);
    };
    module.diagrams.GraphText = [drawing](std::int16_t alignment, double x, double y, const QString& text) {
        drawing->GraphText(alignment, x, y, text);
    };
    return drawing;
}

}  // namespace kr7
