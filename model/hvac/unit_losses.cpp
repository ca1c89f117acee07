/*
 * Computes a unit's losses in one pass: the efficiencies give loss fractions, the shares are
 * brought into balance, and then the balanced shares become temperature rises. The balancing works
 * on a copy in the result, so the caller's inputs stay as they were.
 */
#include "model/hvac/unit_losses.h"

#include <cmath>

namespace kr7::ahu {

namespace {

// 0 for a zero divisor; a quotient beyond the double range falls back to 1e25 with the operands' signs.
double SafeRatio(double a, double b)
{
    if (b == 0)
        return 0.0;
    const double q = a / b;
    if (std::isfinite(q))
        return q;
    return ((a < 0) != (b < 0) ? -1.0 : 1.0) * 1e25;
}

}  // namespace

UnitLosses CalcUnitLosses(const UnitLossInputs& in, bool surroundingsTyped)
{
    UnitLosses out;
    out.shares = in.shares;
    auto& P = out.shares;
    const bool exhaustOnly = in.systemKind == 4;

    const double Es = in.supply.motorEfficiency, Fs = in.supply.fanEfficiency;
    const double Ee = in.exhaust.motorEfficiency, Fe = in.exhaust.fanEfficiency;
    const double ns = Es * Fs / 10000.0;
    const double ne = Ee * Fe / 10000.0;

    double a, b, L, hs, he;
    out.motorInDuct[1] = in.exhaust.placement == MotorInDuct;
    // A motor in the duct adds its own loss to the fan's: at 90 % each that is 1 - 0.81 = 0.19,
    // against 0.10 for the fan alone.
    he = out.motorInDuct[1] ? 1 - ne : 1 - Fe / 100.0;
    if (exhaustOnly) {
        // One fan carries the whole SFP.
        a = 1 - ne;
        b = 0;
        L = 1 - ne;
        hs = 0;
        out.motorInDuct[0] = false;
        out.motorLoss[0] = 0;
        out.motorLoss[1] = in.unitSfp * (1 - Ee / 100.0);
    } else {
        // Two fans share the SFP half and half.
        a = ns;
        b = ne;
        L = 1 - (ns + ne) / 2;
        out.motorInDuct[0] = in.supply.placement == MotorInDuct;
        hs = out.motorInDuct[0] ? 1 - ns : 1 - Fs / 100.0;
        out.motorLoss[0] = in.unitSfp * (1 - Es / 100.0) / 2;
        out.motorLoss[1] = in.unitSfp * (1 - Ee / 100.0) / 2;
    }

    if (!surroundingsTyped) {
        P[6] = exhaustOnly ? 100 - P[3] : 100 - (P[0] + P[1] + P[2]) - (P[3] + P[4] + P[5]);
    } else if (exhaustOnly) {
        P[3] = 100 - P[6];
    } else {
        // S and X are taken before the loop because it overwrites the shares they come from.
        // Shares summing to 70 with a typed 40 give X = -10, so a share of 35 becomes 35 - 10 × 35
        // / 70 = 30.
        const float S = float(P[0] + P[1] + P[2] + P[3] + P[4] + P[5]);
        const float X = float(100 - double(S) - P[6]);
        for (int k = 0; k <= 5; ++k)
            P[k] = std::fabs(S) >= 0.01f ? P[k] + double(X) * P[k] / S : P[k] + X / 6.0;
    }

    // The 10 combines 1000 W per kW with the 1/100 of shares given in percent.
    const float K = float(10 * in.panelSfp / AirHeatCapacity);
    const double T = (1 - L) * K;
    out.rise[0] = P[0] * T;
    out.rise[1] = P[1] * T;
    out.rise[2] = float(in.supply.position == AfterExchanger ? (P[2] + 100 * hs) * T : P[2] * T);
    out.rise[3] = P[3] * T;
    out.rise[4] = P[4] * T;
    out.rise[5] = P[5] * T;
    // At a = 1 the fan rises keep their initial 0. b = 1 needs no such test, since SafeRatio
    // returns 0 for a zero divisor.
    if (std::fabs(1 - a) > 0.001) {
        out.rise[6] = 100 * SafeRatio(b, b + a) * L * SafeRatio(hs, 1 - a) * K;
        out.rise[7] = 100 * SafeRatio(a, b + a) * L * SafeRatio(he, 1 - b) * K;
    }
    out.supplyTempAtRoom = in.supplyAirTemp + P[7] * T;
    return out;
}

}  // namespace kr7::ahu
