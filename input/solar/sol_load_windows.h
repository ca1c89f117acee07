// The solar-load distribution window of the program, made on first use and kept for the run, and the
// main-window entry that opens it.
#pragma once

#include "input/solar/sollastfordelning.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

struct SolLoadWindowsContext {
    SolLoadWindowContext solLoad;
    QWidget* mainWindow = nullptr;
};

class SolLoadWindows {
public:
    explicit SolLoadWindows(SolLoadWindowsContext context);
    ~SolLoadWindows();
    SolLoadWindows(const SolLoadWindows&) = delete;
    SolLoadWindows& operator=(const SolLoadWindows&) = delete;

    Sollastfordelning& solLoad();
    void openSolLoad();

private:
    SolLoadWindowsContext c_;
    std::unique_ptr<Sollastfordelning> solLoad_;
};

// MNUSolFlyttning opens the solar-load distribution.
void registerSolLoadWindows(WindowOpeners& openers, SolLoadWindows& windows);

}  // namespace kr7
