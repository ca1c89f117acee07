// The uses of the building's electricity that solar cells held to the building's own use cover: the cells'
// electricity of a class and day part goes to whatever the building uses there, up to all of it.
#pragma once

namespace kr7 {

enum SolarCellUse : int {
    CellsLighting,
    CellsMachines,
    CellsExtraUsers,
    CellsFans,
    CellsAirCooling,
    CellsWaterCooling,
    CellsHeatProducers,  // the electrically driven heat producers (heat pumps, electric boilers)
    SolarCellUseCount,
};

}  // namespace kr7
