#include "results/views/result_view_windows.h"

namespace kr7 {

ResultViewWindows::ResultViewWindows(ResultCoEnergyContext heatProduction)
    : heatProductionContext_(std::move(heatProduction))
{
}

ResultViewWindows::~ResultViewWindows() = default;

ResultCoEnergy& ResultViewWindows::heatProduction()
{
    if (!heatProduction_)
        heatProduction_ = std::make_unique<ResultCoEnergy>(heatProductionContext_);
    return *heatProduction_;
}

void ResultViewWindows::openHeatProduction()
{
    // Closing unloads the window: the next opening reads the model again.
    heatProduction().Form_Load();
}

}  // namespace kr7
