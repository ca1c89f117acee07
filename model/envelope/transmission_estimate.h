// The yearly transmission loss of the building per m² of total floor area, split into four heat paths
// (damped: facades and roof against the class's mean temperature; undamped: windows, doors and roof
// windows against the day part's outdoor temperature; fixed: the slab against the temperature under it;
// leakage: counted like the undamped path) and into day and night, summed over the outdoor-temperature
// classes of the current climate. Gains are never subtracted: a class where the indoor temperature is at
// or below the reference adds nothing to that path.
#pragma once

#include "core/base/array.h"

#include <functional>

namespace kr7::envelope {

struct BuildingValues;

// The conductances of the building per m² of total floor area, W/°C m².
struct TransmissionConductances {
    float undamped = 0;  // windows, roof windows and doors
    float damped = 0;    // facades and roof (net UA of directions 0..4)
    float fixed = 0;     // the slab (net UA of direction 5)
};
// From the building's window, roof-window and door values and the net UA of the six directions; a total
// floor area that is not positive gives no conductance.
TransmissionConductances BuildingConductances(const BuildingValues& building, const std::function<float(int)>& netDirectionUA,
                                              float totalArea);

// What the calculation reads of the run's class tables; class c stands for c/2 °C, c = -100..100, day
// part p = 1 day, 2 night, day type u = 1 weekday, 2 weekend.
struct TransmissionClassTables {
    std::function<float(int u, int p, int c)> indoorTemp;
    std::function<float(int p, int c)> dayPartTemp;
    std::function<float(int p, int c)> dayPartHours;
    std::function<float(int p, int c)> slabUnderTemp;
    // The leakage loss, W/°C, of the current day type in day part p at indoor Ti and outdoor To.
    std::function<float(int p, double Ti, double To)> leakageLoss;
    bool weekendInUse = false;
};

struct TransmissionInput {
    bool fromBuilding = false;  // take the temperatures and conductances from the building and the run
    // Manual mode: the indoor temperature, the temperature under the slab, and the conductances per m².
    float indoorTemp = 20;
    float slabUnderTemp = 8;
    TransmissionConductances ua;
    float uaLeak = 0;
    // Building mode: the building's conductances and its total floor area.
    TransmissionConductances buildingUA;
    float totalArea = 0;
};

// Paths of the table: 0 damped, 1 undamped, 2 fixed, 3 leakage; day parts 0 whole day, 1 day, 2 night.
enum TransmissionPath { DampedPath = 0, UndampedPath = 1, FixedPath = 2, LeakagePath = 3 };
// Wh per m² and year, (day part 0..2, path 0..3).
Array<float, 2> TransmissionTable(const TransmissionInput& in, const TransmissionClassTables& tables);

}  // namespace kr7::envelope
