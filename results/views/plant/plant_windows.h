// The plant status view of the program, made on first use and kept for the run, and the main-window
// entries that open it.
#pragma once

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

private:
    PlantStatusContext c_;
    std::unique_ptr<ShowData> plantStatus_;
};

// MNU_Status and mnuShowSystem open the plant status view.
void registerPlantWindows(WindowOpeners& openers, PlantWindows& windows);

}  // namespace kr7
