// The uses of the building's electricity that solar cells held to the building's own use cover: the cells'
// electricity of each class and day part is shared among them by what each of them uses there.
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
