// The power and indoor-temperature analysis windows of the program, each made on first use and kept for
// the run, and the main-window entries that open them.
#pragma once

#include "results/views/dim_effekt.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

struct AnalysisWindowsContext {
    DesignPowerWindowContext designPower;
    QWidget* mainWindow = nullptr;
};

class AnalysisWindows {
public:
    explicit AnalysisWindows(AnalysisWindowsContext context);
    ~AnalysisWindows();
    AnalysisWindows(const AnalysisWindows&) = delete;
    AnalysisWindows& operator=(const AnalysisWindows&) = delete;

    DimEffekt& designPower();
    void openDesignPower();

private:
    AnalysisWindowsContext c_;
    std::unique_ptr<DimEffekt> designPower_;
};

// MNU_DimEff and MNUData_dim open the design-power window.
void registerAnalysisWindows(WindowOpeners& openers, AnalysisWindows& windows);

}  // namespace kr7
