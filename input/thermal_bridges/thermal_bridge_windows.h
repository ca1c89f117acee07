// The average U-value window of the program, made on first use and kept for the run, and the entry that
// opens it.
#pragma once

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
};

class ThermalBridgeWindows {
public:
    explicit ThermalBridgeWindows(ThermalBridgeWindowsContext context);
    ~ThermalBridgeWindows();
    ThermalBridgeWindows(const ThermalBridgeWindows&) = delete;
    ThermalBridgeWindows& operator=(const ThermalBridgeWindows&) = delete;

    UM& averageUValue();

private:
    ThermalBridgeWindowsContext c_;
    std::unique_ptr<UM> averageUValue_;
};

// The average U-value of the main menu (MNUUM).
void registerThermalBridgeWindows(WindowOpeners& openers, ThermalBridgeWindows& windows);

}  // namespace kr7
