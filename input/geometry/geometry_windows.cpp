/*
 * The menu entry's opener sets the graphic input mode, then prepares the project and shows one
 * editor that later openings reuse.
 */
#include "input/geometry/geometry_windows.h"

#include "core/ui/window_openers.h"

#include <QAction>

namespace kr7 {

namespace {
constexpr char GraphicEntry[] = "MNUBuilding_kon_sel_graf";
}  // namespace

GeometryWindows::GeometryWindows(GeometryWindowsContext context) : c_(std::move(context)) {}

GeometryWindows::~GeometryWindows() = default;

GraphMenu& GeometryWindows::geometryEditor()
{
    // editorContext must be set: it is called unguarded, and only for this first build.
    if (!editor_)
        editor_ = std::make_unique<GraphMenu>(c_.editorContext());
    return *editor_;
}

void GeometryWindows::open()
{
    // Runs before geometryEditor(), so a first build already asks for its context on the prepared
    // project.
    if (c_.prepare)
        c_.prepare();
    geometryEditor().Show();
}

void GeometryWindows::chooseAndOpen()
{
    if (c_.chooseGraphicInput)
        c_.chooseGraphicInput();
    if (c_.mainWindow)
        if (auto* entry = c_.mainWindow->findChild<QAction*>(QString::fromLatin1(GraphicEntry)))
            entry->setChecked(true);
    open();
}

void registerGeometryWindows(WindowOpeners& openers, GeometryWindows& windows)
{
    // Both lambdas hold windows by reference, so it must outlive them.
    openers.add(QString::fromLatin1(GraphicEntry), [&windows] { windows.chooseAndOpen(); }, [&windows](QAction& entry) {
        entry.setChecked(windows.graphicInput());
    });
}

}  // namespace kr7
