#include "input/heatproduction/heat_production_windows.h"

#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include "core/ui/window_openers.h"

namespace kr7 {

HeatProductionWindows::HeatProductionWindows(HeatProductionWindowsContext context) : c_(std::move(context)) {}

HeatProductionWindows::~HeatProductionWindows() = default;

Fjarrvarmetaxa& HeatProductionWindows::tariffWindow()
{
    if (!tariff_) {
        TariffWindowContext t{c_.prompt, c_.texts, c_.favouritesFolder,
                              [this](bool changed) { c_.calculate(QStringLiteral("Taxeändring"), changed); }};
        tariff_ = std::make_unique<Fjarrvarmetaxa>(std::move(t), c_.parent);
    }
    return *tariff_;
}

System& HeatProductionWindows::systemWindow()
{
    if (!system_)
        system_ = std::make_unique<System>(SystemWindowContext{c_.prompt, c_.texts, c_.heat, c_.heatPlantFolder,
                                                               c_.stamp, c_.calculateAside, c_.recalculateWith,
                                                               c_.selectHeatPump},
                                           c_.parent);
    return *system_;
}

void HeatProductionWindows::openSystem()
{
    if (system_ && system_->isVisible()) {
        system_->raise();
        system_->activateWindow();
        return;
    }
    // Made anew at each opening, in the language the user has chosen by then.
    system_.reset();
    // Window-modal: no other window can change the heat production under the working copy.
    System& w = systemWindow();
    w.Form_Load();
    w.open();
}

void HeatProductionWindows::openTariffOfUnit(int n, const QString& master)
{
    // OK looks the unit up again: a unit removed meanwhile gets nothing written.
    auto tariffOf = [this, n]() -> Taxesystem_Class* {
        Primärenergi& heat = c_.heat();
        if (n < 1 || n > heat.UnitNr || n > 25)
            return nullptr;
        const auto unit = heat.Unit(n);
        return unit ? &unit->Price().Taxa() : nullptr;
    };
    if (!tariffOf())
        return;
    renewTariffWindow();
    // Window-modal: no other window can change the tariff under the working copy.
    Fjarrvarmetaxa& w = tariffWindow();
    w.Edit(std::move(tariffOf), master);
    w.open();
}

void HeatProductionWindows::renewTariffWindow()
{
    // A closed tariff window is made anew, in the language the user has chosen by then.
    if (tariff_ && !tariff_->isVisible())
        tariff_.reset();
}

void HeatProductionWindows::editTariffModal(Taxesystem_Class& tariff)
{
    renewTariffWindow();
    Fjarrvarmetaxa& w = tariffWindow();
    w.Edit(tariff, QString());
    w.exec();
}

int HeatProductionWindows::firstTariffUnit() const
{
    const Primärenergi& heat = c_.heat();
    for (int n = 1; n <= heat.UnitNr && n <= 25; ++n)
        if (const auto unit = heat.Unit(n); unit && unit->Price().TaxeSystem == 1)
            return n;
    return 1;
}

void registerHeatProductionWindows(WindowOpeners& openers, HeatProductionWindows& windows)
{
    openers.add(QStringLiteral("TAXA"), [&windows] { windows.openTariffOfUnit(windows.firstTariffUnit(), QString()); });
    openers.add(QStringLiteral("3545"), [&windows] { windows.openSystem(); });
}

}  // namespace kr7
