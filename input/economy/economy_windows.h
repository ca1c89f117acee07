// The economy windows of the program, each made on first use and kept for the run: the economy window
// (main menu "Ekonomisk kalkyl"), the comparison of alternatives and the price window (main menu
// "Priser").
#pragma once

#include "input/economy/ekonomi.h"
#include "input/economy/multi_calcyl.h"

#include <memory>

namespace kr7 {

class CostsKonstants;
class WindowOpeners;

class EconomyWindows {
public:
    // `global` is the program's comparison of alternatives; `refreshEconomy` runs after its OK.
    EconomyWindows(EkonomiContext context, MultiCalkyl& global, std::function<void()> refreshEconomy,
                   std::function<std::optional<MultiFetchSource>()> fetchSource, QWidget* parent);
    ~EconomyWindows();
    EconomyWindows(const EconomyWindows&) = delete;
    EconomyWindows& operator=(const EconomyWindows&) = delete;

    Ekonomi& ekonomi();
    // Shows the economy window modally, filled afresh from the project.
    void openEkonomi();
    MultiCalcyl& multiCalcyl();
    // Shows the comparison of alternatives on a fresh copy, or brings it to the front when it is open.
    void openMultiCalcyl();
    // Shows the price window modally; true when it closed with OK. While the comparison of alternatives
    // is open it waits, and takes the central energy prices afterwards.
    bool openPrices(QWidget* over = nullptr);

private:
    EkonomiContext c_;
    QWidget* parent_;
    std::unique_ptr<Ekonomi> ekonomi_;
    MultiCalkyl& global_;
    std::function<void()> refreshEconomy_;
    std::function<std::optional<MultiFetchSource>()> fetchSource_;
    std::unique_ptr<MultiCalcyl> multi_;
};

void registerEconomyWindows(WindowOpeners& openers, EconomyWindows& windows);

}  // namespace kr7
