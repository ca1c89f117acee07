// The specific-energy windows of the program, each made on first use and kept for the run, and the
// main-window entries that open them.
#pragma once

#include "results/regulation/ben_form.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/bbr_text_window.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

struct RegulationWindowsContext {
    BBRText12Context specificEnergy;
    BBRText13Context compactReport;
    QWidget* mainWindow = nullptr;
    // The normal-use window's "put into the input data".
    std::function<void(const BEN_Class&)> putNormalUse;
};

class RegulationWindows {
public:
    explicit RegulationWindows(RegulationWindowsContext context);
    ~RegulationWindows();
    RegulationWindows(const RegulationWindows&) = delete;
    RegulationWindows& operator=(const RegulationWindows&) = delete;

    BBRText12& specificEnergy();
    void openSpecificEnergy();
    BBRText13& compactReport();
    void openCompactReport();
    BBR& regulationText();
    void openRegulationText();
    BEN_Form& normalUse();
    void openNormalUse();

private:
    RegulationWindowsContext c_;
    std::unique_ptr<BBRText12> specificEnergy_;
    std::unique_ptr<BBRText13> compactReport_;
    std::unique_ptr<BBR> regulationText_;
    std::unique_ptr<BEN_Form> normalUse_;
};

// MNUSpecEnergy opens the compact report of the last check, MNU_OldSpecEn the specific-energy window
// (not when the program's site setting is 2, where the edition is fixed), the construction window's
// button bbrview the regulation text window, the test-function launcher's normal-use button the
// normal-use window.
void registerRegulationWindows(WindowOpeners& openers, RegulationWindows& windows);

}  // namespace kr7
