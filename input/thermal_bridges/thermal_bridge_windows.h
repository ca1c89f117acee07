// The average U-value window of the program, made on first use and kept for the run, and the entry that
// opens it; and the thermal-bridge window of a drawn building, opened from the geometry editor.
#pragma once

#include "input/thermal_bridges/um_itegated.h"
#include "model/envelope/building_values.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;
class UM;
class WindowOpeners;

struct ThermalBridgeWindowsContext {
    ProjectModel& project;
    Prompt& prompt;
    const Texts& texts;
    QWidget* mainWindow = nullptr;
    // The printers of the thermal-bridge window's sheets.
    UmItegatedPrint print;
    // The thermal bridges of a drawn building were changed with OK: the road of a change (stamp,
    // calculate).
    std::function<void()> drawnBridgesChanged;
};

class ThermalBridgeWindows {
public:
    explicit ThermalBridgeWindows(ThermalBridgeWindowsContext context);
    ~ThermalBridgeWindows();
    ThermalBridgeWindows(const ThermalBridgeWindows&) = delete;
    ThermalBridgeWindows& operator=(const ThermalBridgeWindows&) = delete;

    UM& averageUValue();
    // The thermal bridges of the project's envelope for the drawn building, over the geometry editor,
    // which waits for it: OK stores them into the project and the change takes its road; Cancel keeps
    // them as they were. The summary reads the building's own values, which the drawing gave.
    void openForDrawing(QWidget& editor);
    // The window once made, else null.
    UmItegated* madeForDrawing() const { return forDrawing_.data(); }

private:
    ThermalBridgeWindowsContext c_;
    std::unique_ptr<UM> averageUValue_;
    QPointer<UmItegated> forDrawing_;  // a child of the editor it opens over
    // The building's surfaces as the drawing's window reads them, taken at each opening.
    envelope::BuildingEditValues drawnEdit_;
};

// The average U-value of the main menu (MNUUM).
void registerThermalBridgeWindows(WindowOpeners& openers, ThermalBridgeWindows& windows);

}  // namespace kr7
