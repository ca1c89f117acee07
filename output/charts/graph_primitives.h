// The five drawing primitives of the result diagrams. A diagram routine speaks in graph units (x 0..100
// across the plotting area, y in the diagram's quantity) and never names a device: the primitives pick
// the target on every call from the print settings (`ActivePrint`, `preview`) and draw on the screen
// picture the drawing was given (a results-window picture or the copy-graph picture), on the preview page
// or on the printer. The drawing state (kind, picture, paper placement, power scale) is the caller's and
// is read through references, so each drawing sees what its owner holds and two drawings with their own
// state and picture can be under way at the same time.
#pragma once

#include "output/charts/graph_coordinates.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kr7 {

class PictureBox;
class PrintEngine;
class PrintSurface;
class PrinterProp;

// How one target places and colours the primitives. `GraphDrawing` picks its target on every call and the
// diagram targets of the frame and curve routines hold theirs; both draw through these, so a line, a box,
// a text or a vertical text lands at the same place with the same colour whoever draws it. A point that
// does not convert (a power diagram without its scale) draws nothing.
namespace graph_target {

// A screen picture in its user scale: the caller's colour unchanged.
void Line(PictureBox& picture, const GraphState& s, bool bar, double x1, double y1, double x2, double y2,
          std::uint32_t colour);
void Text(PictureBox& picture, const GraphState& s, std::int16_t alignment, double x, double y, const QString& text);
void TextVertical(PictureBox& picture, const GraphState& s, double x, double y, const QString& text);

// Paper in centimetres of the page, white drawn black. `fitting` is the print engine whose printer the
// surface is: points then pass its page fitting and texts its span fitting. Without it (the preview page)
// the surface is drawn on directly.
void Line(PrintSurface& surface, PrintEngine* fitting, const GraphState& s, bool bar, double x1, double y1, double x2,
          double y2, std::uint32_t colour);
void Text(PrintSurface& surface, PrintEngine* fitting, const GraphState& s, std::int16_t alignment, double x, double y,
          const QString& text);
void TextVertical(PrintSurface& surface, PrintEngine* fitting, const GraphState& s, double x, double y,
                  const QString& text);

}  // namespace graph_target

// The drawing state a drawing reads, held by its owner.
struct GraphStateRefs {
    std::int16_t& DiagramKind;
    std::int16_t& VarakIndex;
    float& GraphPagePos;
    std::int16_t& Pv_PowerScale;

    static GraphStateRefs of(GraphState& state)
    {
        return {state.DiagramKind, state.VarakIndex, state.GraphPagePos, state.Pv_PowerScale};
    }
    GraphState value() const { return {DiagramKind, VarakIndex, GraphPagePos, Pv_PowerScale}; }
};

class GraphDrawing {
public:
    // The screen picture to draw on, looked up on every call (the copy-graph picture while a copy layout
    // is chosen, otherwise the results-window picture of VarakIndex); it throws when there is none.
    using ScreenPicture = std::function<PictureBox&()>;

    // `paper` may be null: then the paper targets are unavailable and a drawing for paper draws nothing.
    GraphDrawing(GraphStateRefs state, PrinterProp& prints, ScreenPicture screen, PrintEngine* paper);

    // A line in a colour number. White on paper is drawn black. Any failure (no picture, no power scale)
    // ends the call silently: the diagram goes on.
    void GraphLine(double x1, double y1, double x2, double y2, std::uint32_t colour);
    // A box whose fill and border take the colour; failures as GraphLine.
    void GraphBar(double x1, double y1, double x2, double y2, double colour);
    // A text placed by code: 0 starts at x, top at y; 1 centred on x, top at y; 2 starts at x, bottom at
    // y; 3 centred, bottom at y; 4 ends at x, top at y; any other at the target's current position.
    // Failures (no picture, a power diagram without a scale) go to the caller.
    void GraphText(std::int16_t alignment, double x, double y, const QString& text);
    // A text one character a line downward from the point, each character centred on x (vertical axis
    // titles). The alignment is not used. On the printer a character whose place does not fit the
    // printable area is left out.
    void GraphTextVertical(std::int16_t alignment, double x, double y, const QString& text);
    // The colour of the texts printed next on the current target.
    void GraphForeColor(double colour);

private:
    enum class Target { Screen, Preview, Printer };
    Target target() const;
    PrintSurface& paperSurface(Target t) const;
    // The print engine whose fitting the printer's points and texts pass; none on the preview page.
    PrintEngine* fitting(Target t) const;
    // The y of a power diagram needs its scale; a text on such a diagram without one is an error.
    void requireScale(const GraphState& state) const;
    void lineOrBar(bool bar, double x1, double y1, double x2, double y2, std::uint32_t colour);

    GraphStateRefs state_;
    PrinterProp& prints_;
    ScreenPicture screen_;
    PrintEngine* paper_;
};

}  // namespace kr7

namespace kr7 {

class MainModule;

// The results window's drawing: the primitives of the diagram routines (the main module's diagram hooks)
// draw with the main module's drawing state and the paper placement of the print engine, on the copy-graph
// picture while a copy layout is chosen and otherwise on the results window's picture VarakIndex.
std::shared_ptr<GraphDrawing> InstallResultGraphDrawing(MainModule& module, PrintEngine& engine);

}  // namespace kr7
