#include "model/hvac/temperature_rise.h"

#include "model/hvac/unit_losses.h"

#include <algorithm>
#include <cmath>

namespace kr7::ahu {

std::array<TemperatureRiseRow, 5> TemperatureRiseTable(const TemperatureRiseInputs& in)
{
    const double p = float(in.frictionPercent) / 100.0;
    const double m = float(in.minPowerPercent) / 100.0;
    const double n = float(in.exponent);
    const double S = std::max(float(in.sfp), 0.1f);
    const double Q0 = std::max(float(in.flows[0]), 0.1f);
    // The calculator's own curve: the flow share is scaled by 1 - m before the power is taken, and the
    // curve is divided by its value at the maximum flow so that row 0 keeps exactly the SFP given.
    const auto curve = [&](double share) { return std::pow(share * (1 - m), n) + m; };
    const double atMax = curve(1);
    std::array<TemperatureRiseRow, 5> rows;
    for (int k = 0; k < 5; ++k) {
        const double Q = k == 0 ? Q0 : std::max(float(in.flows[k]), 0.001f);
        const float sfp = k == 0 ? float(S) : float(S * curve(Q / Q0) / atMax);
        rows[k].sfp = sfp;
        rows[k].rise = p * sfp * 1000.0 / AirHeatCapacity;
    }
    return rows;
}

}  // namespace kr7::ahu
