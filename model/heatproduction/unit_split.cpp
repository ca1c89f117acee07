// How much of a case's open heat demand one plain unit (or a solar collector) covers.
#include "model/heatproduction/production_unit.h"

namespace kr7 {

void PrimärEnergiUnits::Distrub(std::int16_t MyLimited, float MyLimitedPower,
                                const std::array<float, 3>& MyPartPowerNeeds, float MyEnergyPart,
                                float& MyTotalPowerNeedsFactor, const Array<std::int16_t, 2>& MyPrior,
                                Array<float, 2>& Powerneed, Array<float, 2>& PowerProd, Array<float, 2>& PowerCons,
                                float /*AckEnergy*/)
{
    // A solar collector buys nothing; every other unit buys its heat divided by efficiency x content.
    const auto consumption = [&](int i, int u) {
        PowerCons(i, u) = Heater_TypeNr == 3 ? 0.0f : PowerProd(i, u) / MyEnergyPart;
    };
    const auto takeAll = [&](int i, int u) {
        PowerProd(i, u) = Powerneed(i, u);
        Powerneed(i, u) = 0.0f;
    };
    const auto priorSum = [&](int u) { return Prior(1, u) + Prior(2, u) + Prior(3, u); };
    const int firstLevel = MyPrior(1, 1) + MyPrior(1, 2) + MyPrior(1, 3);
    const bool allFirst = MyPrior(1, 1) == 1 && MyPrior(1, 2) == 1 && MyPrior(1, 3) == 1;

    // A power is a rate: the limit holds in each day part on its own, not for the two together.
    for (int i = 1; i <= 2; ++i) {
        const float need = MyPartPowerNeeds[std::size_t(i)];
        if (MyLimitedPower > need || MyLimited == 0) {
            // Enough power: the work mode decides which uses the unit takes over in full.
            switch (Connect) {
            case 1:
                for (int u = 1; u <= 3; ++u) {
                    if (priorSum(u) < 1)
                        PowerProd(i, u) = 0.0f;
                    else
                        takeAll(i, u);
                }
                break;
            case 12:
                if (priorSum(1) + priorSum(2) < 1) {
                    PowerProd(i, 1) = 0.0f;
                    PowerProd(i, 2) = 0.0f;
                } else {
                    takeAll(i, 1);
                    takeAll(i, 2);
                }
                if (priorSum(3) < 1)
                    PowerProd(i, 3) = 0.0f;
                else
                    takeAll(i, 3);
                break;
            case 123:
                if (priorSum(1) + priorSum(2) + priorSum(3) < 1) {
                    for (int u = 1; u <= 3; ++u)
                        PowerProd(i, u) = 0.0f;
                } else {
                    for (int u = 1; u <= 3; ++u)
                        takeAll(i, u);
                }
                break;
            default:
                break;  // switched off: production stays as the caller set it
            }
            for (int u = 1; u <= 3; ++u)
                consumption(i, u);
            continue;
        }

        // Limited power: the priority matrix alone decides.
        if (need > MyLimitedPower && allFirst) {
            // Every use at the first level: all demands of the day part scaled by one share.
            MyTotalPowerNeedsFactor = need > 0.0f ? MyLimitedPower / need : 0.0f;
            for (int u = 1; u <= 3; ++u) {
                PowerProd(i, u) = Powerneed(i, u) * MyTotalPowerNeedsFactor;
                Powerneed(i, u) = Powerneed(i, u) - PowerProd(i, u);
                consumption(i, u);
            }
            continue;
        }
        if (firstLevel <= 0) {
            // Without a first priority the unit produces nothing, whatever the later levels say.
            for (int u = 1; u <= 3; ++u) {
                PowerProd(i, u) = 0.0f;
                PowerCons(i, u) = 0.0f;
            }
            continue;
        }
        // Level by level: the uses of one level share the remaining power in the same proportion; a use
        // served at one level gets nothing more from this unit at a later level.
        float remaining = MyLimitedPower;
        bool open[4] = {false, true, true, true};
        for (int level = 1; level <= 3; ++level) {
            float selection[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int u = 1; u <= 3; ++u)
                selection[u] = open[u] ? static_cast<float>(MyPrior(level, u)) : 0.0f;
            const float levelDemand =
                selection[2] * Powerneed(i, 2) + selection[1] * Powerneed(i, 1) + selection[3] * Powerneed(i, 3);
            if (!(levelDemand > 0.0f))
                continue;
            const float share = levelDemand > remaining ? remaining / levelDemand : 1.0f;
            MyTotalPowerNeedsFactor = share;
            for (int u = 1; u <= 3; ++u) {
                if (!open[u])
                    continue;
                if (selection[u] <= 0.0f) {
                    PowerProd(i, u) = 0.0f;
                    PowerCons(i, u) = 0.0f;
                    continue;
                }
                PowerProd(i, u) = Powerneed(i, u) * share;
                remaining -= PowerProd(i, u);
                Powerneed(i, u) -= PowerProd(i, u);
                consumption(i, u);
                open[u] = false;
            }
        }
    }
}

}  // namespace kr7
