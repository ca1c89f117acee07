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

// Prints a text on a picture and ends the line, as every target does.
void printLine(PictureBox& picture, const QString& text)
{
    const double lineHeight = picture.TextHeight(text);
    picture.Print(text, picture.ForeColor);
    picture.CurrentX = picture.ScaleLeft();
    picture.CurrentY += lineHeight;
}

}  // namespace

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
        if (t == Target::Screen) {
            const QPointF a = GraphScreenPoint(s, x1, y1);
            const QPointF b = GraphScreenPoint(s, x2, y2);
            if (!std::isfinite(a.y()) || !std::isfinite(b.y()))
                return;
            if (bar)
                picture.FilledBox(a.x(), a.y(), b.x(), b.y(), colour);
            else
                picture.Line(a.x(), a.y(), b.x(), b.y(), colour);
            return;
        }
        if (!paper_)
            return;
        QPointF a = GraphPaperPoint(s, x1, y1);
        QPointF b = GraphPaperPoint(s, x2, y2);
        if (!std::isfinite(a.y()) || !std::isfinite(b.y()))
            return;
        const std::uint32_t c = PaperColor(colour);
        PrintSurface* surface = nullptr;
        if (t == Target::Preview) {
            surface = &paper_->prePrintForm().Page;
        } else {
            double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
            a = QPointF(paper_->PageX(ax), paper_->PageY(ay));
            b = QPointF(paper_->PageX(bx), paper_->PageY(by));
            surface = &paper_->printer();
        }
        if (bar)
            surface->FilledBox(a.x(), a.y(), b.x(), b.y(), c);
        else
            surface->Line(a.x(), a.y(), b.x(), b.y(), c);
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
    // A colour given as any number is taken as a whole colour number.
    const double rounded = std::nearbyint(colour);
    const std::uint32_t c = (std::isfinite(rounded) && rounded >= 0 && rounded <= 0xFFFFFFFF) ? std::uint32_t(rounded) : 0u;
    lineOrBar(true, x1, y1, x2, y2, c);
}

void GraphDrawing::GraphText(std::int16_t alignment, double x, double y, const QString& text)
{
    if (paper_)
        paper_->PrintProgressStep();
    PictureBox& picture = screen_();
    const GraphState s = state_.value();
    requireScale(s);
    const Target t = target();
    if (t == Target::Screen) {
        const QPointF p = GraphScreenPoint(s, x, y);
        double left = 0, top = 0;
        if (alignedStart(alignment, p.x(), p.y(), picture.TextWidth(text), picture.TextHeight(text), left, top)) {
            picture.CurrentX = left;
            picture.CurrentY = top;
        }
        printLine(picture, text);
        return;
    }
    if (!paper_)
        return;
    const QPointF p = GraphPaperPoint(s, x, y);
    if (t == Target::Preview) {
        PreviewPage& page = paper_->prePrintForm().Page;
        double left = 0, top = 0;
        if (alignedStart(alignment, p.x(), p.y(), page.TextWidth(text), page.TextHeight(text), left, top)) {
            page.CurrentX = left;
            page.CurrentY = top;
        }
        page.Print(text);
        return;
    }
    Printer& printer = paper_->printer();
    const double w = printer.TextWidth(text) / double(prints_.Scale_X1);
    const double h = printer.TextHeight(text) / double(prints_.Scale_Y1);
    double left = 0, top = 0;
    if (alignedStart(alignment, p.x(), p.y(), w, h, left, top)) {
        double x1 = left, x2 = left + w;
        // Codes 0, 1 and 4 hang the text from y, 2 and 3 stand it on y.
        const bool hangs = alignment == 0 || alignment == 1 || alignment == 4;
        double y1 = hangs ? p.y() : p.y() - h;
        double y2 = hangs ? p.y() - h : p.y();
        paper_->PrintSetX(x1, x2);
        paper_->PrintSetY(y1, y2);
    }
    // A span that does not fit leaves the position where it was; the text is printed there.
    printer.Print(text);
}

void GraphDrawing::GraphTextVertical(std::int16_t, double x, double y, const QString& text)
{
    PictureBox& picture = screen_();
    const GraphState s = state_.value();
    requireScale(s);
    if (text.isEmpty())
        return;
    const Target t = target();
    if (t == Target::Screen) {
        const QPointF base = verticalScreenPoint(s, x, y);
        const double h1 = picture.TextHeight(text.left(1));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString c = text.mid(i, 1);
            picture.CurrentX = base.x() - picture.TextWidth(c) / 2;
            picture.CurrentY = base.y() + double(i) * h1;
            printLine(picture, c);
        }
        return;
    }
    if (!paper_)
        return;
    const QPointF base = verticalPaperPoint(s, x, y);
    if (t == Target::Preview) {
        PreviewPage& page = paper_->prePrintForm().Page;
        const double h = page.TextHeight(text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString c = text.mid(i, 1);
            page.CurrentX = base.x() - page.TextWidth(c) / 2;
            page.CurrentY = base.y() + double(i + 1) * h / 2;
            page.Print(c);
        }
        return;
    }
    Printer& printer = paper_->printer();
    const double sx = prints_.Scale_X1;
    const double sy = prints_.Scale_Y1;
    {
        double x1 = base.x(), x2 = base.x() + printer.TextWidth(text) / sx;
        double y1 = base.y(), y2 = base.y() - printer.TextHeight(text) / sy;
        paper_->PrintSetX(x1, x2);
        paper_->PrintSetY(y1, y2);
    }
    const double h = printer.TextHeight(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString c = text.mid(i, 1);
        const double wi = printer.TextWidth(c);
        double x1 = base.x() - wi / 2, x2 = base.x() - wi / 2 + wi / sx;
        const bool okX = paper_->PrintSetX(x1, x2);
        double y1 = base.y() + double(i + 1) * h / 2, y2 = y1 - printer.TextHeight(c) / sy;
        const bool okY = paper_->PrintSetY(y1, y2);
        if (okX && okY)
            printer.Print(c);
    }
}

void GraphDrawing::GraphForeColor(double colour)
{
    const double rounded = std::nearbyint(colour);
    const std::uint32_t c = (std::isfinite(rounded) && rounded >= 0 && rounded <= 0xFFFFFFFF) ? std::uint32_t(rounded) : 0u;
    const Target t = target();
    if (t == Target::Screen) {
        screen_().ForeColor = c;
        return;
    }
    if (!paper_)
        return;
    if (t == Target::Preview)
        paper_->prePrintForm().Page.ForeColor = c;
    else
        paper_->printer().ForeColor = c;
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
