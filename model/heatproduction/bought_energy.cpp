#include "model/heatproduction/bought_energy.h"

#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

namespace kr7 {

float BoughtKWhPerM2(const PrimärEnergiUnits& unit, float booked)
{
    // Thousandths of the measure per m²: for a fuel sold by the kWh, Wh/m².
    const float q = float(floor_units::kWhPerM2(booked));
    const QString sort = unit.Sort.toLower();
    if (sort == QStringLiteral("wh"))
        return q / 1000;
    if (sort == QStringLiteral("kwh"))
        return q;
    if (sort == QStringLiteral("mwh"))
        return q * 1000;
    if (sort == QStringLiteral("gwh"))
        return q * 1000000;
    return q * unit.Energy;
}

ProductionPurchases BoughtByCarrier(const Primärenergi& heat)
{
    ProductionPurchases p;
    for (int i = 1; i <= heat.UnitNr; ++i) {
        const std::shared_ptr<PrimärEnergiUnits> unit = heat.Unit(i);
        if (!unit || unit->Use != 1)
            continue;
        p.anyUnit = true;
        const float kWh = BoughtKWhPerM2(*unit, heat.Energy(0, 0, 3, i));
        if (unit->FuelNr == 3)
            p.electricity += kWh;
        else if (unit->FuelNr == 1)
            p.districtHeating += kWh;
        else
            p.otherFuels += kWh;
    }
    return p;
}

}  // namespace kr7
