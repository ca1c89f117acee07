/*
 * Creates each solar window the first time it is asked for and keeps it, so later calls get the
 * same object. Opening a window fills it again with Form_Load before the modal exec, so a reused
 * window does not start with the previous contents. The registered menu openers just call these
 * open methods.
 */
#include "input/solar/solar_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

SolarWindows::SolarWindows(SunWindowContext context, SunEditorContext editor, QWidget* parent)
    : c_(std::move(context)), editorContext_(std::move(editor)), parent_(parent)
{
}

SolarWindows::~SolarWindows() = default;

show_sun& SolarWindows::sunWindow()
{
    if (!sun_)
        sun_ = std::make_unique<show_sun>(c_, parent_);
    return *sun_;
}

void SolarWindows::openSun()
{
    show_sun& w = sunWindow();
    w.Form_Load();
    w.exec();
}

editsun& SolarWindows::curveEditor()
{
    if (!editor_)
        editor_ = std::make_unique<editsun>(editorContext_, parent_);
    return *editor_;
}

void SolarWindows::openCurveEditor()
{
    editsun& w = curveEditor();
    w.Form_Load();
    w.exec();
}

// The openers keep a reference to windows, not a copy, so the object must live as long as they can
// be called.
void registerSolarWindows(WindowOpeners& openers, SolarWindows& windows)
{
    openers.add(QStringLiteral("MNUData_sun"), [&windows] { windows.openSun(); });
    openers.addMenuEntry({{QStringLiteral("MNUData"), 89, QString()}, {QStringLiteral("MNUData_editsun"), 610, QString()}},
                         [&windows] { windows.openCurveEditor(); });
}

}  // namespace kr7
