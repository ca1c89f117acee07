// The economy windows of the program, each made on first use and kept for the run: the economy window
// (main menu "Ekonomisk kalkyl") and the price window (main menu "Priser").
#pragma once

#include "input/economy/ekonomi.h"

#include <memory>

namespace kr7 {

class CostsKonstants;
class WindowOpeners;

class EconomyWindows {
public:
    EconomyWindows(EkonomiContext context, QWidget* parent);
    ~EconomyWindows();
    EconomyWindows(const EconomyWindows&) = delete;
    EconomyWindows& operator=(const EconomyWindows&) = delete;

    Ekonomi& ekonomi();
    // Shows the economy window modally, filled afresh from the project.
    void openEkonomi();
    // Shows the price window modally; true when it closed with OK.
    bool openPrices(QWidget* over = nullptr);

private:
    EkonomiContext c_;
    QWidget* parent_;
    std::unique_ptr<Ekonomi> ekonomi_;
};

void registerEconomyWindows(WindowOpeners& openers, EconomyWindows& windows);

}  // namespace kr7
