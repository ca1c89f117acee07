// The plant status view of the program, made on first use and kept for the run, and the main-window
// entries that open it.
#pragma once

#include "results/views/plant/air_path_table.h"
#include "results/views/plant/show_data.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

class PlantWindows {
public:
    explicit PlantWindows(PlantStatusContext context);
    ~PlantWindows();
    PlantWindows(const PlantWindows&) = delete;
    PlantWindows& operator=(const PlantWindows&) = delete;

    ShowData& plantStatus();
    // Shows the one view, modeless and without owner; a second use shows it again.
    void openPlantStatus();

    // The air path temperature table, made anew at each opening while it is closed.
    ShowDatac& airPathTable();
    void openAirPathTable();

private:
    PlantStatusContext c_;
    std::unique_ptr<ShowData> plantStatus_;
    std::unique_ptr<ShowDatac> airPathTable_;
};

// MNU_Status and mnuShowSystem open the plant status view; the air path temperature table, which no entry
// of the program opens, is registered by its name "ShowDatac" only.
void registerPlantWindows(WindowOpeners& openers, PlantWindows& windows);

}  // namespace kr7
