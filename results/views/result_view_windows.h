// The result views that other windows open (the heat production results from the combined-run window),
// each made on first use and kept for the run.
#pragma once

#include "results/views/result_co_energy.h"

#include <memory>

namespace kr7 {

class ResultViewWindows {
public:
    explicit ResultViewWindows(ResultCoEnergyContext heatProduction);
    ~ResultViewWindows();
    ResultViewWindows(const ResultViewWindows&) = delete;
    ResultViewWindows& operator=(const ResultViewWindows&) = delete;

    ResultCoEnergy& heatProduction();
    // Shows the heat production results modeless, filled anew: the command MNUResultCoEnergy of the
    // combined-run window.
    void openHeatProduction();

private:
    ResultCoEnergyContext heatProductionContext_;
    std::unique_ptr<ResultCoEnergy> heatProduction_;
};

}  // namespace kr7
