// The solar-load distribution window and the solar radiation graph of the program, made on first use and kept for the run, and the
// main-window entry that opens it.
#pragma once

#include "input/solar/solar_graph.h"
#include "input/solar/sollastfordelning.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

struct SolLoadWindowsContext {
    SolLoadWindowContext solLoad;
    SolarGraphContext solarGraph;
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
    // The project open is another one now.
    void projectReplaced();
    SolarGraph& solarGraph();
    void openSolarGraph();

private:
    SolLoadWindowsContext c_;
    std::unique_ptr<Sollastfordelning> solLoad_;
    std::unique_ptr<SolarGraph> solarGraph_;
};

// MNUSolFlyttning opens the solar-load distribution, MNU_FlowSun the solar radiation graph.
void registerSolLoadWindows(WindowOpeners& openers, SolLoadWindows& windows);

}  // namespace kr7
