/*
 * Hands out one lasting object per balance window and opens it on request. An open method just
 * raises a window that is visible; otherwise it runs Form_Load and shows the window, so one that
 * was closed comes back reloaded. The order of loading and showing is not the same for all of
 * them. The registered lambdas keep a reference to the BalanceViews object, which must outlive
 * their use.
 */
#include "results/views/balance_views.h"

#include "core/ui/window_openers.h"

namespace kr7 {

BalanceViews::BalanceViews(BalanceViewsContext context) : c_(std::move(context)) {}

BalanceViews::~BalanceViews() = default;

EnergybalanceTemp& BalanceViews::tempBalance()
{
    if (!tempBalance_)
        tempBalance_ = std::make_unique<EnergybalanceTemp>(c_.tempBalance, c_.mainWindow);
    return *tempBalance_;
}

void BalanceViews::openTempBalance()
{
    EnergybalanceTemp& w = tempBalance();
    if (w.isVisible()) {
        w.raise();
        return;
    }
    w.Form_Load();
    // open() makes the dialog modal but returns at once, so nothing here waits for it to close.
    w.open();
}

Heatdiffracton& BalanceViews::heatDistribution()
{
    if (!heatDistribution_)
        heatDistribution_ = std::make_unique<Heatdiffracton>(c_.heatDistribution, c_.mainWindow);
    return *heatDistribution_;
}

void BalanceViews::openHeatDistribution()
{
    Heatdiffracton& w = heatDistribution();
    if (w.isVisible()) {
        w.raise();
        return;
    }
    w.Form_Load();
    w.show();
}

EnergyCurves& BalanceViews::heatCurves()
{
    if (!heatCurves_)
        heatCurves_ = std::make_unique<EnergyCurves>(c_.heatCurves, c_.mainWindow);
    return *heatCurves_;
}

void BalanceViews::openHeatCurves()
{
    EnergyCurves& w = heatCurves();
    if (w.isVisible()) {
        w.raise();
        return;
    }
    // Shown first and loaded second, the reverse of the other three windows: Form_Load runs here
    // on a window that is already visible.
    w.show();
    w.Form_Load();
}

EnergyDistribution& BalanceViews::energyDistribution()
{
    if (!energyDistribution_)
        energyDistribution_ = std::make_unique<EnergyDistribution>(c_.energyDistribution, c_.mainWindow);
    return *energyDistribution_;
}

void BalanceViews::openEnergyDistribution()
{
    EnergyDistribution& w = energyDistribution();
    if (w.isVisible()) {
        w.raise();
        return;
    }
    w.Form_Load();
    // The Edit menu copies from it; it stands in the middle of the screen at the size it shows with.
    if (c_.SetCurrentForm)
        c_.SetCurrentForm(&w);
    w.show();
    // Mode 0 centres in the screen area, not over the main window. Both callbacks are optional,
    // and calling an empty std::function would throw, hence the tests.
    if (c_.PlaceForm)
        c_.PlaceForm(0, w);
}

void registerBalanceViews(WindowOpeners& openers, BalanceViews& windows)
{
    openers.add(QStringLiteral("MNUEnergyBalanceTemp"), [&windows] { windows.openTempBalance(); });
    openers.add(QStringLiteral("MNU_HeatProdDistrubition"), [&windows] { windows.openHeatDistribution(); });
    openers.add(QStringLiteral("MNUHeatProduceGraf"), [&windows] { windows.openHeatCurves(); });
    openers.add(QStringLiteral("MNUEnergyDistribution"), [&windows] { windows.openEnergyDistribution(); });
}

}  // namespace kr7
