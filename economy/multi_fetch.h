// "Ange data" of the comparison of alternatives: one column takes the year's energy of the last building
// calculation, electricity and cooling from the result, heat from the net use or from the heat
// production (FetchOption). The central heat price and the shared-prices switch that a fetch changes
// are handed back, for the window to store with its OK: a cancelled comparison leaves the settings
// as they were.
#pragma once

#include "economy/multi_calkyl.h"

#include <QString>

#include <optional>
#include <vector>

namespace kr7 {

class Primärenergi;
class ResultatClass;

struct MultiFetchSource {
    double heat = 0;         // TotalHeat Ene(1) + Ene(2), Wh per m² floor
    double electricity = 0;  // ElTotal
    double cooling = 0;      // CoolMachDi + CoolMachWaterDi
    float floor = 0;         // Kr_Totalyta
    struct Unit {
        float amount = 0;    // the building's year amount in the measure of sort
        QString sort;
        float price = 0;     // per unit of that measure
        float kWh = 0;       // the building's year energy bought, kWh
    };
    std::vector<Unit> units;  // the production units 1..UnitNr

    // `heat` may be null: no production units.
    static MultiFetchSource of(const ResultatClass& year, float Kr_Totalyta, const Primärenergi* heat);
};

// What a fetch changes in the program settings.
struct MultiFetchSettings {
    std::optional<float> EnergyCostHeat;
    std::optional<std::int16_t> CostSame;
};

// The year's energy in whole kWh (cut down), as MWh.
float FetchMWh(double whPerM2, float floor);

// Fills column c of calk; `costSame` and `energyCostHeat` are the settings as they stand.
MultiFetchSettings FetchColumn(MultiCalkyl& calk, int c, const MultiFetchSource& source, std::int16_t costSame,
                               float energyCostHeat);

}  // namespace kr7
