// The temperature rise of the air over the fans' friction work at five flows: the maximum flow, half of it,
// the day and night hygiene flows and a tenth of the maximum flow. The SFP falls with the flow share x as
// S × g(x) / g(1) with g(x) = (x × (1 − m))^n + m (the lowest power m as a share of the power at the
// maximum flow, the exponent n), and the share p of the pressure work that is friction warms the air by p × SFP / (heat capacity of air):
// a rise per volume of air, whatever the flow.
#pragma once

#include <array>

namespace kr7::ahu {

struct TemperatureRiseInputs {
    double frictionPercent = 0;   // share of the system's total pressure drop that is friction, %
    double sfp = 0;               // SFP at the maximum flow, kW/(m³/s); below 0.1 counts as 0.1
    double minPowerPercent = 30;  // lowest power, % of the power at the maximum flow
    double exponent = 3;
    std::array<double, 5> flows{};  // m³/s; row 0 the maximum flow (below 0.1 counts as 0.1)
};

struct TemperatureRiseRow {
    double sfp = 0;    // kW/(m³/s)
    double rise = 0;   // K
};

// The five rows. A part flow below 0.001 counts as 0.001.
std::array<TemperatureRiseRow, 5> TemperatureRiseTable(const TemperatureRiseInputs& in);

}  // namespace kr7::ahu
