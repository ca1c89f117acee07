// The fan-power curve of the unit: how the fans' power falls with the air flow. With S the specific fan power
// (SFP) at the maximum flow, V1 the lowest power in operation as a share of the power at the maximum flow and
// n the exponent, the SFP at the flow share f (0..1) of the maximum flow is
//     S × (V1 + (1 − V1) × f^n)
// and the fan power per m² floor at a maximum flow q (l/s m²) is that times q (W/m²). The unit window's SFP
// panel draws it and the temperature-rise table of its loss panel uses the same curve.
#pragma once

namespace kr7::ahu {

// V1 + (1 − V1) × f^n; f^n is formed as exp(n · ln f), and 0 at f = 0 (for n > 0).
double FanPowerShare(double V1, double n, double f);

// The SFP at the flow share f.
double SfpAtShare(double S, double V1, double n, double f);

// The value range of the panel's curve over f = 0..1 in hundredths for the maximum flow q: the lowest and
// highest power, widened to 0.9 and 1.1 times when they coincide, rounded outward to an axis.
struct FanPowerRange {
    double bottom = 0, top = 0;
};
FanPowerRange FanPowerCurveRange(double S, double V1, double n, double q);

}  // namespace kr7::ahu
