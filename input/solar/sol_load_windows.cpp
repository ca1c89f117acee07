/*
 * Creates the two solar windows when first asked for and hands out the same objects afterwards.
 * The openers registered here lead to the open methods, which run Form_Load only when the window
 * is not already open.
 */
#include "input/solar/sol_load_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

SolLoadWindows::SolLoadWindows(SolLoadWindowsContext context) : c_(std::move(context)) {}

SolLoadWindows::~SolLoadWindows() = default;

Sollastfordelning& SolLoadWindows::solLoad()
{
    if (!solLoad_)
        solLoad_ = std::make_unique<Sollastfordelning>(c_.solLoad, c_.mainWindow);
    return *solLoad_;
}

void SolLoadWindows::openSolLoad()
{
    Sollastfordelning& w = solLoad();
    // An open window keeps its working copies.
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

void SolLoadWindows::projectReplaced()
{
    // A distribution window that has not been made yet is not created just to be told of the new
    // project.
    if (solLoad_)
        solLoad_->projectReplaced();
}

SolarGraph& SolLoadWindows::solarGraph()
{
    if (!solarGraph_)
        solarGraph_ = std::make_unique<SolarGraph>(c_.solarGraph, c_.mainWindow);
    return *solarGraph_;
}

void SolLoadWindows::openSolarGraph()
{
    SolarGraph& w = solarGraph();
    // An open window keeps the user's choices.
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

void registerSolLoadWindows(WindowOpeners& openers, SolLoadWindows& windows)
{
    // Both callbacks hold windows by reference, so it must live as long as openers can call them.
    openers.add(QStringLiteral("MNUSolFlyttning"), [&windows] { windows.openSolLoad(); });
    openers.add(QStringLiteral("MNU_FlowSun"), [&windows] { windows.openSolarGraph(); });
}

}  // namespace kr7
