// The windows of the solar views, made on first use: the sun display of the data menu.
#pragma once

#include "input/solar/editsun.h"
#include "input/solar/show_sun.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

class SolarWindows {
public:
    SolarWindows(SunWindowContext context, SunEditorContext editor, QWidget* parent);
    ~SolarWindows();

    show_sun& sunWindow();
    // The sun display, modal, filled afresh from the project.
    void openSun();
    editsun& curveEditor();
    // The solar curve editor, modal, filled from the climate's curves.
    void openCurveEditor();

private:
    SunWindowContext c_;
    SunEditorContext editorContext_;
    std::unique_ptr<editsun> editor_;
    QWidget* parent_;
    std::unique_ptr<show_sun> sun_;
};

// The data menu's sun display (MNUData_sun) and solar curve editor (MNUData_editsun).
void registerSolarWindows(WindowOpeners& openers, SolarWindows& windows);

}  // namespace kr7
