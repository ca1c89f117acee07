// The geometry editor of the program (graphic input of the building), made on first use and kept for
// the run, and the entry that chooses and opens it.
#pragma once

#include "input/geometry/graph_menu.h"

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class WindowOpeners;

struct GeometryWindowsContext {
    // What the editor works on, asked for when it is first made.
    std::function<GraphMenuContext()> editorContext;
    // Before each opening: a project without a geometry in use gets a default one from its building values.
    std::function<void()> prepare;
    // The input mode: whether the geometry comes from the drawing, and the choice of the drawing.
    std::function<bool()> graphicInput;
    std::function<void()> chooseGraphicInput;
    // The main window, whose entry shows the choice.
    QWidget* mainWindow = nullptr;
};

class GeometryWindows {
public:
    explicit GeometryWindows(GeometryWindowsContext context);
    ~GeometryWindows();
    GeometryWindows(const GeometryWindows&) = delete;
    GeometryWindows& operator=(const GeometryWindows&) = delete;

    GraphMenu& geometryEditor();
    // The editor once made, else null.
    GraphMenu* madeEditor() const { return editor_.get(); }
    // The editor on the project's geometry.
    void open();
    // The menu's choice of the graphic input: the entry is checked and the editor opens.
    void chooseAndOpen();
    bool graphicInput() const { return c_.graphicInput && c_.graphicInput(); }

private:
    GeometryWindowsContext c_;
    std::unique_ptr<GraphMenu> editor_;
};

// Graphic input of the building (MNUBuilding_kon_sel_graf, hidden in the menu, checked while it is chosen).
void registerGeometryWindows(WindowOpeners& openers, GeometryWindows& windows);

}  // namespace kr7
