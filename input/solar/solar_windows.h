// The solar windows of the program (solar-load distribution, ...), each made on first use and kept for
// the run, and the main-window entries that open them.
#pragma once

#include "input/solar/sollastfordelning.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

struct SolarWindowsContext {
    SolLoadWindowContext solLoad;
    QWidget* mainWindow = nullptr;
};

class SolarWindows {
public:
    explicit SolarWindows(SolarWindowsContext context);
    ~SolarWindows();
    SolarWindows(const SolarWindows&) = delete;
    SolarWindows& operator=(const SolarWindows&) = delete;

    Sollastfordelning& solLoad();
    void openSolLoad();

private:
    SolarWindowsContext c_;
    std::unique_ptr<Sollastfordelning> solLoad_;
};

// MNUSolFlyttning opens the solar-load distribution.
void registerSolarWindows(WindowOpeners& openers, SolarWindows& windows);

}  // namespace kr7
