// The energy supply editor that the main window's heat-production entry opens, made on first use.
#pragma once

#include "input/energy_supply/energi_tillforsel.h"

#include <functional>
#include <memory>

namespace kr7 {

class WindowOpeners;

class EnergySupplyWindows {
public:
    // `target` gives the project's heat supply, which the editor edits through a working copy.
    EnergySupplyWindows(EnergySupplyContext context, std::function<Primärenergi&()> target, QWidget* parent);
    ~EnergySupplyWindows();

    EnergiTillforsel& editor();
    // Opens the editor modal on a fresh working copy of the project's heat supply.
    void openEditor();

private:
    EnergySupplyContext c_;
    std::function<Primärenergi&()> target_;
    QWidget* parent_;
    std::unique_ptr<EnergiTillforsel> editor_;
};

// The heat-production entry (MNU_HeatGeneration).
void registerEnergySupplyWindows(WindowOpeners& openers, EnergySupplyWindows& windows);

}  // namespace kr7
