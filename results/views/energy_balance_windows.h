// The energy balance windows (yearly, monthly, daily), each made on first use and kept for the run, the
// switches between them and the main-window entries that open them.
#pragma once

#include "results/views/energy_balance.h"
#include "results/views/energy_balance_day.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

class EnergyBalanceWindows {
public:
    // The context's switches between the windows are filled here; `parent` parents the windows.
    EnergyBalanceWindows(EnergyBalanceContext context, QWidget* parent);
    ~EnergyBalanceWindows();
    EnergyBalanceWindows(const EnergyBalanceWindows&) = delete;
    EnergyBalanceWindows& operator=(const EnergyBalanceWindows&) = delete;

    EnergyBalance& year();
    EnergyBalanceMonth& month();
    EnergybalanceDay& day();
    // Open a window drawn afresh: modeless (from the main menu) or modal (from a sister window).
    void openYear(bool modal);
    void openMonth(bool modal);
    void openDay();
    EnergyBalanceContext& context() { return c_; }

private:
    EnergyBalanceContext c_;
    QWidget* parent_;
    std::unique_ptr<EnergyBalance> year_;
    std::unique_ptr<EnergyBalanceMonth> month_;
    std::unique_ptr<EnergybalanceDay> day_;
};

// MNUEnergyBalance opens the yearly window, MNUEnergyBalanceMonth the monthly one (both modeless) and
// MNUEnergyBalanceDay the daily one (modal).
void registerEnergyBalanceWindows(WindowOpeners& openers, EnergyBalanceWindows& windows);

}  // namespace kr7
