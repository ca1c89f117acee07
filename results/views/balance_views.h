// The result windows of the heat balance by outdoor temperature and of the heat production and energy
// distribution, each made on first use and kept for the run, and the main-window entries that open them.
#pragma once

#include "results/views/energy_distribution_window.h"
#include "results/views/heat_curves_window.h"
#include "results/views/heat_distribution_window.h"
#include "results/views/temp_balance_window.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kr7 {

class WindowOpeners;

struct BalanceViewsContext {
    TempBalanceWindowContext tempBalance;
    HeatDistributionWindowContext heatDistribution;
    HeatCurvesWindowContext heatCurves;
    EnergyDistributionWindowContext energyDistribution;
    QWidget* mainWindow = nullptr;
    // Centres a window in the screen area (mode 0) or over the main window (1), and makes a window the
    // one the Edit menu works on.
    std::function<void(std::int16_t, QWidget&)> PlaceForm;
    std::function<void(QWidget*)> SetCurrentForm;
};

class BalanceViews {
public:
    explicit BalanceViews(BalanceViewsContext context);
    ~BalanceViews();
    BalanceViews(const BalanceViews&) = delete;
    BalanceViews& operator=(const BalanceViews&) = delete;

    EnergybalanceTemp& tempBalance();
    // Loads the temperature balance window afresh and shows it modally.
    void openTempBalance();
    Heatdiffracton& heatDistribution();
    // Loads the heat production distribution window afresh and shows it, or raises it when open.
    void openHeatDistribution();
    EnergyCurves& heatCurves();
    // Loads the heat production curves window afresh and shows it, or raises it when open.
    void openHeatCurves();
    EnergyDistribution& energyDistribution();
    // Loads the energy distribution window afresh and shows it, or raises it when open.
    void openEnergyDistribution();

private:
    BalanceViewsContext c_;
    std::unique_ptr<EnergybalanceTemp> tempBalance_;
    std::unique_ptr<Heatdiffracton> heatDistribution_;
    std::unique_ptr<EnergyCurves> heatCurves_;
    std::unique_ptr<EnergyDistribution> energyDistribution_;
};

// MNUEnergyBalanceTemp opens the temperature balance window, MNU_HeatProdDistrubition the heat production
// distribution, MNUHeatProduceGraf the heat production curves, MNUEnergyDistribution the energy distribution.
void registerBalanceViews(WindowOpeners& openers, BalanceViews& windows);

}  // namespace kr7
