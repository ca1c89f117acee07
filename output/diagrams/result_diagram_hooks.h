// Connects the result diagrams to the results window's redraw: the main module's diagram hooks draw the
// frame and the curves of the current kind on the picture being prepared (a picture of the results
// window, or the graph-copy window's picture while that window is the target), from a copy of what the
// last calculation left.
#pragma once

#include "output/diagrams/result_diagrams.h"

#include <functional>
#include <memory>

namespace kr7 {

class MainModule;
class PaperTarget;
class PrintEngine;
class PrintSurface;
class ProjectModel;
class ProgramSettings;
class Prompt;
class Texts;
struct CurveRegister;
struct RunKeep;
struct RunTables;

struct ResultDiagramSources {
    std::function<const RunTables&()> run;
    // The run's kept tables: the diagrams read the memory curves there, and the indoor-temperature
    // diagram updates them.
    std::function<RunKeep&()> keep;
    std::function<const ProjectModel&()> project;
    std::function<QString()> climateName;
    // The main window's pointer back to the default after an error (may be empty).
    std::function<void()> pointerToDefault;
};

class ResultDiagramDrawer {
public:
    ResultDiagramDrawer(MainModule& module, ProgramSettings& settings, CurveRegister& curves,
                        ResultDiagramSources sources);
    ~ResultDiagramDrawer();
    ResultDiagramDrawer(const ResultDiagramDrawer&) = delete;
    ResultDiagramDrawer& operator=(const ResultDiagramDrawer&) = delete;

    // Fills the module's diagram hooks.
    void install();

    // Draws the current kind's diagrams of the day part and the night part side by side on a page of the
    // printer or the preview (its unit set to the centimetre), as the results window shows them.
    // `fitting`: the print engine whose printer `page` is (points and texts then pass its page fitting).
    void drawOnPage(PrintSurface& page, bool preview, PrintEngine* fitting = nullptr);
    // One diagram of kind `kind` (1, -1, -2 or 0) for a day type and a day part on a page of a printout,
    // placed by `pagePosition` (1 the whole width, 2 the left half, 3 the right half), with the power
    // scale that the automatic scale (or the user) set.
    void drawPrintedDiagram(PrintSurface& page, bool preview, std::int16_t kind, std::int16_t dayType,
                            std::int16_t dayPart, float pagePosition, PrintEngine* fitting = nullptr);

    // The switches of the options windows that the diagrams read.
    DiagramSwitches switches;

private:
    struct Drawing;
    Drawing& begin(bool fresh);
    // The run's kept tables, where the drawings keep their memory curves.
    RunKeep* kept() const;
    void frame(bool naturalDraught, std::int16_t dayPart, std::uint32_t back, std::uint32_t axis, std::uint32_t grid);
    void curves(const std::function<void(DiagramContext&)>& routine);
    // The frame and curves of `kind` on a paper target whose state the caller has set.
    void drawPaper(PaperTarget& target, const DiagramInputs& inputs, std::int16_t kind, std::int16_t part);

    MainModule& module_;
    ProgramSettings& settings_;
    CurveRegister& curves_;
    ResultDiagramSources sources_;
    DiagramScales scales_;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace kr7
