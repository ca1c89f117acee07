// The construction windows of the program: the construction window of the numeric input, made on first
// use and kept for the run, the leakage factors from two measurements and the U-value of a wall from its
// layers; and the entries that open them.
#pragma once

#include "input/construction/bygg_kon.h"

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class CalcLeakForm;
class CalculateWall;
class ProjectModel;
class Prompt;
class Texts;
class WindowOpeners;

struct ConstructionWindowsContext {
    ProjectModel& project;
    Prompt& prompt;
    const Texts& texts;
    // What the construction window asks of the program.
    ByggKonHooks hooks;
    // The main window, which owns the windows as windows of their own.
    QWidget* mainWindow = nullptr;
    // The building command opens the geometry editor while the geometry comes from the drawing.
    std::function<bool()> geometryFromDrawing;
    std::function<void()> openGeometryEditor;
    // Before the numeric input takes over: false when the user keeps a drawn building in the drawing.
    std::function<bool()> leaveDrawing;
};

class ConstructionWindows {
public:
    explicit ConstructionWindows(ConstructionWindowsContext context);
    ~ConstructionWindows();
    ConstructionWindows(const ConstructionWindows&) = delete;
    ConstructionWindows& operator=(const ConstructionWindows&) = delete;

    Bygg_kon& construction();
    // The construction window once made, else null.
    Bygg_kon* madeConstruction() const { return construction_.get(); }
    void openConstruction();
    // The building command: the geometry editor or the construction window.
    void openBuildingCommand();
    // The leakage factors; OK hands them to the construction window.
    void openLeakageFactors();
    // The U-value of a wall from its layers, afresh at each opening.
    void openWallUValue();

private:
    ConstructionWindowsContext c_;
    std::unique_ptr<Bygg_kon> construction_;
    std::unique_ptr<CalcLeakForm> leakageFactors_;
    std::unique_ptr<CalculateWall> wallUValue_;
};

// The building command (MNUBuilding_kon), the leakage factors (MNU_CalcWind) and the wall U-value
// (MNUUVALWALL, kept out of sight in the main menu).
void registerConstructionWindows(WindowOpeners& openers, ConstructionWindows& windows);

}  // namespace kr7
