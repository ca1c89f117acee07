// The specific-energy windows of the program, each made on first use and kept for the run, and the
// main-window entries that open them.
#pragma once

#include "results/regulation/ben_form.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/bbr_text_window.h"

#include <memory>
#include <utility>
#include <vector>

namespace kr7 {

class WindowOpeners;

struct RegulationWindowsContext {
    BBRText12Context specificEnergy;
    BBRText13Context compactReport;
    QWidget* mainWindow = nullptr;
    // The normal-use window's "put into the input data".
    std::function<void(const BEN_Class&)> putNormalUse;
};

// The hooks of the specific-energy windows by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const RegulationWindowsContext& c)
{
    const BBRText12Context& f = c.specificEnergy;
    const BBRText13Context& r = c.compactReport;
    return {{"specificEnergy.load", bool(f.load)},
            {"specificEnergy.store", bool(f.store)},
            {"specificEnergy.Kr_Totalyta", bool(f.Kr_Totalyta)},
            {"specificEnergy.svebyPlace", bool(f.svebyPlace)},
            {"specificEnergy.placeZone", bool(f.placeZone)},
            {"specificEnergy.averageFlows", bool(f.averageFlows)},
            {"specificEnergy.dvutFlow", bool(f.dvutFlow)},
            {"specificEnergy.result", bool(f.result)},
            {"specificEnergy.heat", bool(f.heat)},
            {"specificEnergy.heatOfRun", bool(f.heatOfRun)},
            {"specificEnergy.coolingFactorOne", bool(f.coolingFactorOne)},
            {"specificEnergy.averageU", bool(f.averageU)},
            {"specificEnergy.climateName", bool(f.climateName)},
            {"specificEnergy.siteSetting", bool(f.siteSetting)},
            {"specificEnergy.print", bool(f.print)},
            {"specificEnergy.choosePrinter", bool(f.choosePrinter)},
            {"specificEnergy.debugMode", bool(f.debugMode)},
            {"specificEnergy.openRegulationPage", bool(f.openRegulationPage)},
            {"specificEnergy.mapOutlines", bool(f.mapOutlines)},
            {"specificEnergy.storeChoices", bool(f.storeChoices)},
            {"compactReport.checked", bool(r.checked)},
            {"compactReport.hasCheck", bool(r.hasCheck)},
            {"compactReport.climateName", bool(r.climateName)},
            {"compactReport.Kr_Totalyta", bool(r.Kr_Totalyta)},
            {"compactReport.openSettingsAndWait", bool(r.openSettingsAndWait)},
            {"compactReport.print", bool(r.print)},
            {"compactReport.openRegulationPage", bool(r.openRegulationPage)},
            {"putNormalUse", bool(c.putNormalUse)}};
}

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
    const RegulationWindowsContext& context() const { return c_; }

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
