#include "engine/driver/building_demand.h"

#include "engine/driver/run_tables.h"

#include <algorithm>

namespace kr7 {

BuildingClassDemand BuildingDemandOf(const RunTables& t)
{
    BuildingClassDemand b;
    b.lowestClass = std::clamp<std::int16_t>(t.Kv_MinTempClass(0), -100, 100);
    b.highestClass = std::clamp<std::int16_t>(t.Kv_MaxTempClass(0), b.lowestClass, 100);
    b.lowestRealClass = std::clamp<std::int16_t>(t.climateStep.Kv_MinTempClassReal(0), -100, 100);
    b.highestRealClass = std::clamp<std::int16_t>(t.climateStep.Kv_MaxTempClassReal(0), b.lowestRealClass, 100);
    const Array<float, 4>& table = t.caseBalance.Lv_HeatDemandTable;
    const bool holiday = t.Pv_LastDayType >= 2;
    Array<float, 2>* kinds[4] = {nullptr, &b.radiator, &b.ventilation, &b.hotWater};
    for (int kind = 1; kind <= 3; ++kind)
        for (int d = 1; d <= 2; ++d)
            for (int c = b.lowestClass; c <= b.highestClass; ++c)
                (*kinds[kind])(d, c) = holiday ? (5 * table(1, d, kind, c) + 2 * table(2, d, kind, c)) / 7
                                               : table(1, d, kind, c);
    for (int p = 0; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c)
            b.hours(p, c) = t.climateStep.Kv_FikHours(p, c);
    b.tables = t.caseBalance.heatTables;
    // The run's services refer to the run's context, which is gone by now: whoever uses the demand
    // gives its own.
    b.tables.GetVstreck = {};
    b.tables.InterpolateTwoPoints = {};
    b.tables.BuildingHorizon = {};
    b.tables.CollectorHorizon = {};
    // The demand here is the building's kW, like the units' power limits: nothing to convert.
    b.tables.FloorArea = 0;
    b.fillEdges();
    return b;
}

}  // namespace kr7
