// The energy supply editor that the main window's heat-production entry opens, made on first use.
#pragma once

#include "input/energy_supply/energi_tillforsel.h"
#include "input/energy_supply/energitaxa.h"
#include "input/energy_supply/heatpump_window.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace kr7 {

class WindowOpeners;

class EnergySupplyWindows {
public:
    // `target` gives the project's heat supply, which the editor edits through a working copy.
    // `readPrices` and `writePrices` give and take the project's electricity prices.
    EnergySupplyWindows(EnergySupplyContext context, std::function<Primärenergi&()> target,
                        std::function<ElPrices()> readPrices, std::function<void(const ElPrices&)> writePrices,
                        QWidget* parent);
    ~EnergySupplyWindows();

    EnergiTillforsel& editor();
    // Opens the editor modal on a fresh working copy of the project's heat supply.
    void openEditor();
    // Opens the editor on a spare heat-supply model (the scenario window's): its OK hands the units back
    // to that model and calculates nothing; `closed` runs when the editor closes, however it closes.
    void openEditorOn(Primärenergi& spare, std::function<void()> closed);
    bool editingSpare() const { return spare_ != nullptr; }
    energitaxa& priceWindow();
    // Opens the price window modal on the project's electricity prices.
    void openPriceWindow();
    // Shows the heat-pump selection window without blocking; a closed one opens anew with its first
    // texts. The heat-production system window's button "selectheatpump" calls it.
    void openHeatPumpWindow();
    HEATPUMP* heatPumpWindow() { return heatPump_.data(); }
    // Places a window over the middle of the main window (may be empty).
    std::function<void(QWidget&)> centerInMain;

private:
    EnergySupplyContext c_;
    std::function<Primärenergi&()> target_;
    QWidget* parent_;
    std::function<ElPrices()> readPrices_;
    std::function<void(const ElPrices&)> writePrices_;
    std::unique_ptr<EnergiTillforsel> editor_;
    Primärenergi* spare_ = nullptr;
    // The editor was last opened on a spare model: its OK calculates nothing.
    bool openedOnSpare_ = false;
    std::function<void()> spareClosed_;
    std::unique_ptr<energitaxa> priceWindow_;
    // Owned by the window that opened it, so that it stays in front of it; ended here at the latest.
    QPointer<HEATPUMP> heatPump_;
};

// The heat-production entry (MNU_HeatGeneration) and the prices command (priser), which the settings
// menu holds. The heat-pump selection window opens from the heat-production system window's button.
void registerEnergySupplyWindows(WindowOpeners& openers, EnergySupplyWindows& windows);

}  // namespace kr7
