// The windows of the heat-production system and its tariffs, made on first use: the district-heating
// tariff window, opened from the results window, the energy-supply editor and the test launcher.
#pragma once

#include "input/heatproduction/fjarrvarmetaxa.h"
#include "input/heatproduction/system_window.h"

#include <functional>
#include <memory>

namespace kr7 {

class Primärenergi;
class WindowOpeners;

struct HeatProductionWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    // The project's heat-production model.
    std::function<Primärenergi&()> heat;
    // The user's data folder that holds the tariff favourites.
    std::function<QString()> favouritesFolder;
    // The tariff window's OK from the results window: name the run `origin`, calculate twice in
    // succession, and stamp the project when the tariff `changed`.
    std::function<void(const QString& origin, bool changed)> calculate;
    // The folder of the stored heat-plant units.
    std::function<QString()> heatPlantFolder;
    // The project changed without a calculation.
    std::function<void()> stamp;
    QWidget* parent = nullptr;
    // The heat-production system window's calculations with its working copy (see SystemWindowContext).
    std::function<bool(std::shared_ptr<Primärenergi>& model, bool solar)> calculateAside;
    std::function<void(const Primärenergi& model)> recalculateWith;
    // The heat-pump selection window of the energy supply editor.
    std::function<void()> selectHeatPump = {};
};

class HeatProductionWindows {
public:
    explicit HeatProductionWindows(HeatProductionWindowsContext context);
    ~HeatProductionWindows();

    Fjarrvarmetaxa& tariffWindow();
    System& systemWindow();
    // The heat-production system window on a fresh working copy, without blocking.
    void openSystem();
    // The tariff of the project's unit n, without blocking; master as the tariff window takes it.
    void openTariffOfUnit(int n, const QString& master);
    // The tariff of a unit being edited elsewhere, modal; no calculation on OK.
    void editTariffModal(Taxesystem_Class& tariff);
    // The project's first unit billed by its tariff; 1 when none is.
    int firstTariffUnit() const;

private:
    void renewTariffWindow();

    HeatProductionWindowsContext c_;
    std::unique_ptr<Fjarrvarmetaxa> tariff_;
    std::unique_ptr<System> system_;
};

// The launcher's "TAXA": the tariff of the project's first unit billed by its tariff (unit 1 when none is);
// its "3545": the heat-production system window.
void registerHeatProductionWindows(WindowOpeners& openers, HeatProductionWindows& windows);

}  // namespace kr7
