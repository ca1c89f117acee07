#include "input/solar/solar_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

SolarWindows::SolarWindows(SolarWindowsContext context) : c_(std::move(context)) {}

SolarWindows::~SolarWindows() = default;

Sollastfordelning& SolarWindows::solLoad()
{
    if (!solLoad_)
        solLoad_ = std::make_unique<Sollastfordelning>(c_.solLoad, c_.mainWindow);
    return *solLoad_;
}

void SolarWindows::openSolLoad()
{
    Sollastfordelning& w = solLoad();
    // An open window keeps its working copies.
    if (w.isVisible()) {
        w.raise();
        return;
    }
    w.Form_Load();
}

void registerSolarWindows(WindowOpeners& openers, SolarWindows& windows)
{
    openers.add(QStringLiteral("MNUSolFlyttning"), [&windows] { windows.openSolLoad(); });
}

}  // namespace kr7
