#include "model/heatproduction/bought_energy.h"

#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

namespace kr7 {

ProductionPurchases BoughtByCarrier(const Primärenergi& heat)
{
    ProductionPurchases p;
    for (int i = 1; i <= heat.UnitNr; ++i) {
        const std::shared_ptr<PrimärEnergiUnits> unit = heat.Unit(i);
        // A unit is in use unless its Use is 0, as the calculation books it (a file may hold -1 for in use).
        if (!unit || unit->Use == 0)
            continue;
        p.anyUnit = true;
        // One conversion for every reader: the model's own, by the unit's energy content (the amount was
        // booked as delivered heat over efficiency times that content).
        const float kWh = float(floor_units::kWhPerM2(heat.BoughtEnergy(0, 0, i)));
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
