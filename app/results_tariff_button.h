#pragma once
// Tests reach the district-heating tariff the way a user does: the energy-supply view of the
// results window, the pointer over the bought-heat bar, then its tariff button.

#include "results/window/energy_supply_panel.h"
#include "results/window/res.h"

#include <QPushButton>
#include <QString>

namespace kr7::testing {

// The tariff button of the results window's energy-supply view, or null where the view has none.
inline QPushButton* ResultsTariffButton(Res& res)
{
    res.ViewEnergyStapleSelect_Click();
    EnergySupplyPanel* panel = res.energySupply();
    if (!panel)
        return nullptr;
    panel->ValueSum3_MouseMove(0);
    return panel->findChild<QPushButton*>(QStringLiteral("EditTaxa"));
}

}  // namespace kr7::testing
