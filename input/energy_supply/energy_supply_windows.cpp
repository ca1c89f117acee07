#include "input/energy_supply/energy_supply_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

EnergySupplyWindows::EnergySupplyWindows(EnergySupplyContext context, std::function<Primärenergi&()> target,
                                         QWidget* parent)
    : c_(std::move(context)), target_(std::move(target)), parent_(parent)
{
}

EnergySupplyWindows::~EnergySupplyWindows() = default;

EnergiTillforsel& EnergySupplyWindows::editor()
{
    if (!editor_)
        editor_ = std::make_unique<EnergiTillforsel>(c_, parent_);
    return *editor_;
}

void EnergySupplyWindows::openEditor()
{
    EnergiTillforsel& w = editor();
    w.Form_Load(target_());
    w.open();
}

void registerEnergySupplyWindows(WindowOpeners& openers, EnergySupplyWindows& windows)
{
    openers.add(QStringLiteral("MNU_HeatGeneration"), [&windows] { windows.openEditor(); });
}

}  // namespace kr7
