#include "input/air_treatment/system_losses.h"

#include <cmath>

namespace kr7 {

namespace {

double safeDiv(double a, double b) { return b == 0 ? 0.0 : a / b; }
// A value as it reads back from a field written with the given decimals.
double shown(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

}  // namespace

LossResult RecalcLosses(const LossInputs& in)
{
    LossResult r;
    const double sfp = in.Lees[8];
    const bool exhaustOnly = in.systemKind == 4;
    auto atFan = [](const FanSetup& f) {
        return f.motor == 0 ? 1 - f.engEff * f.fanEff / 10000 : 1 - f.fanEff / 100;
    };
    if (!exhaustOnly) {
        r.etaS = in.supply.engEff * in.supply.fanEff / 10000;
        r.etaE = in.exhaust.engEff * in.exhaust.fanEff / 10000;
        r.L = 1 - (r.etaS + r.etaE) / 2;
        r.as = atFan(in.supply);
        r.ae = atFan(in.exhaust);
        r.ms = (1 - in.supply.engEff / 100) * sfp / 2;
        r.me = (1 - in.exhaust.engEff / 100) * sfp / 2;
        r.motorHeat = true;
    } else {
        r.L = 1 - in.exhaust.engEff * in.exhaust.fanEff / 10000;
        r.etaS = r.L;
        r.etaE = 0;
        r.as = 0;
        r.ae = atFan(in.exhaust);
    }

    // The seven shares of the pressure loss add up to 100.
    std::array<double, 9> L = in.Lees;
    if (in.editingRest && !exhaustOnly) {
        const float S = float(L[0] + L[1] + L[2] + L[3] + L[4] + L[5]);
        const float D = float(100 - double(S) - L[6]);
        for (int i = 0; i <= 5; ++i) {
            // Without section shares the remainder is spread evenly.
            const double v = std::abs(S) >= 0.01f ? L[i] + double(D) * L[i] / double(S) : L[i] + double(D) / 6;
            L[i] = shown(v, 2);
            r.shares[std::size_t(i)] = L[i];
        }
    } else if (in.editingRest) {
        // The exhaust-air system's one section follows its rest.
        L[3] = shown(100 - L[6], 2);
        r.shares[3] = L[3];
    } else if (exhaustOnly) {
        L[6] = shown(100 * (1 - L[3] / 100), 1);
        r.shares[6] = L[6];
    } else {
        L[6] = shown(100 * ((1 - (L[0] + L[1] + L[2]) / 100) - (L[3] + L[4] + L[5]) / 100), 1);
        r.shares[6] = L[6];
    }

    r.dT = double(float(10 * sfp / AirHeatCapacity));
    r.k = (1 - r.L) * r.dT;
    for (int i : {0, 1, 3, 4, 5})
        r.rise[std::size_t(i)] = L[i] * r.k;
    // A supply fan after the heat exchanger adds its own loss heat to the section after it.
    r.rise[2] = (in.supply.position == 1 ? 100 * r.as + L[2] : L[2]) * r.k;
    if (std::abs(1 - r.etaS) > 0.001) {
        r.rise[6] = 100 * safeDiv(r.etaE, r.etaE + r.etaS) * r.L * safeDiv(r.as, 1 - r.etaS) * r.dT;
        r.rise[7] = 100 * safeDiv(r.etaS, r.etaE + r.etaS) * r.L * safeDiv(r.ae, 1 - r.etaE) * r.dT;
    }
    r.roomTemp = 16 + L[7] * r.k;
    return r;
}

double AirCapacityFlow(double q, double area) { return area * (AirHeatCapacity * q / 1000); }

std::optional<double> DuctTemperatureChange(double Ts, double Tin, double UA, double C)
{
    if (UA + C == 0)
        return std::nullopt;
    const double Tout = (Ts * UA + Tin * C) / (UA + C);
    return Tout - Tin;
}

}  // namespace kr7
