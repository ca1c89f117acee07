// The single steps that share a heat pump's electric budget of one day part among the uses it serves.
// Each step turns electric power into heat at the case's COP, takes the electricity from the budget,
// moves the delivered heat from the open need into the production and works out what is bought for it:
// bought = delivered / energy part / COP, at the COP the heat was made at. A step assigns the
// production and purchase of the uses it handles; it does not add to earlier values.
//
// A budget below 0 is treated as spent: no step hands out a negative amount of heat.
#include "model/heatproduction/production_unit.h"

namespace kr7 {

namespace {

void clearUse(int i, int u, Array<float, 2>& PowerProd, Array<float, 2>& PowerCons)
{
    PowerProd(i, u) = 0.0f;
    PowerCons(i, u) = 0.0f;
}

// Steps call this before comparing a need with the budget, so a negative remainder becomes 0 and
// cannot turn into negative heat through the multiplication by the COP.
float spent(float budget)
{
    return budget < 0.0f ? 0.0f : budget;
}

}  // namespace

// Serves one use at one priority level. The caller runs it for rising levels with the same
// NotUsedPrior flag and the same Budget, so a use is handled at the first level that names it and
// later levels get only what is left. With a need of 12, a COP of 3 and a budget of 3, the
// electric need is 4, so 9 of heat is delivered, 3 stays open and the budget ends at 0.
void PrimärEnergiUnits::DistrubHeatPumpXCX(std::int16_t Index, std::int16_t DP, std::int16_t PriorAtLevel,
                                           bool& NotUsedPrior, float& Budget, float EnergyPart,
                                           Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                                           Array<float, 2>& PowerCons)
{
    const int i = DP;
    const int u = Index;
    // A use already handled must keep its values: going on to the clearing below would wipe
    // production that has already been taken off the need.
    if (!NotUsedPrior)
        return;
    if (PriorAtLevel != 1) {
        clearUse(i, u, PowerProd, PowerCons);
        return;
    }
    // The flag drops before the COP and need are tested, so a use refused here is not tried again
    // at a later level and its need stays open.
    NotUsedPrior = false;
    const float cop = COPResAll(i, u);
    if (cop <= MinCOP) {
        clearUse(i, u, PowerProd, PowerCons);
        return;
    }
    const float e = Powerneed(i, u) / cop;
    if (e <= 0.0f) {
        clearUse(i, u, PowerProd, PowerCons);
        return;
    }
    Budget = spent(Budget);
    if (e > Budget) {
        PowerProd(i, u) = Budget * cop;
        // The COP cancels out here: the heat is Budget * cop, so the purchase is simply the
        // electricity divided by the energy part.
        PowerCons(i, u) = Budget / EnergyPart;
        Powerneed(i, u) -= PowerProd(i, u);
        Budget = 0.0f;
    } else {
        PowerProd(i, u) = e * cop;
        PowerCons(i, u) = e / EnergyPart;
        // Set to 0 instead of subtracting, so that rounding in e * cop leaves no tiny open need
        // behind.
        Powerneed(i, u) = 0.0f;
        Budget -= e;
    }
}

// Serves uses 1 and 2 as a pair at the COP of use 1, under one shared flag. With needs of 6 and 3,
// a COP of 3 and a budget of 2, the pair would need 3, gets 2, and delivers 4 and 2; needs of 2
// and 1 stay open.
void PrimärEnergiUnits::DistrubHeatPumpXCX12(std::int16_t Index, std::int16_t DP, std::int16_t PriorAtLevel,
                                             bool& NotUsedPrior, float& Budget, float EnergyPart,
                                             Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                                             Array<float, 2>& PowerCons)
{
    const int i = DP;
    // Unlike the single-use step, this returns without clearing when the level does not name the
    // pair, so the production arrays must hold valid values before the first call.
    if (PriorAtLevel != 1 || !NotUsedPrior)
        return;
    NotUsedPrior = false;
    if (COPResAll(i, Index) <= MinCOP) {
        clearUse(i, 1, PowerProd, PowerCons);
        clearUse(i, 2, PowerProd, PowerCons);
        return;
    }
    const float cop = COPResAll(i, 1);
    const float need1 = Powerneed(i, 1);
    const float need2 = Powerneed(i, 2);
    const float pairNeed = need2 + need1;
    float N = pairNeed / cop;
    // This also keeps pairNeed from being 0 where the shares below divide by it.
    if (N <= 0.0f) {
        clearUse(i, 1, PowerProd, PowerCons);
        clearUse(i, 2, PowerProd, PowerCons);
        return;
    }
    Budget = spent(Budget);
    if (N > Budget)
        N = Budget;
    // Both shares are taken of the needs as they were before either use was served, so that the pair
    // together uses exactly the electricity N.
    PowerProd(i, 1) = N * need1 / pairNeed * cop;
    Powerneed(i, 1) -= PowerProd(i, 1);
    PowerProd(i, 2) = N * need2 / pairNeed * cop;
    Powerneed(i, 2) -= PowerProd(i, 2);
    // What rounding leaves beyond one use's need goes to the other.
    if (Powerneed(i, 2) < 0.0f) {
        const float x = -Powerneed(i, 2);
        // Use 1 takes over no more than it still has open. If its own need is below 0 too, this
        // branch adds that negative amount and so brings its production back to exactly its need.
        if (x >= Powerneed(i, 1)) {
            PowerProd(i, 1) += Powerneed(i, 1);
            Powerneed(i, 1) = 0.0f;
        } else {
            PowerProd(i, 1) += x;
            Powerneed(i, 1) -= x;
        }
        PowerProd(i, 2) -= x;
        Powerneed(i, 2) = 0.0f;
    }
    if (Powerneed(i, 1) < 0.0f) {
        const float x = -Powerneed(i, 1);
        if (x >= Powerneed(i, 2)) {
            PowerProd(i, 2) += Powerneed(i, 2);
            Powerneed(i, 2) = 0.0f;
        } else {
            PowerProd(i, 2) += x;
            Powerneed(i, 2) -= x;
        }
        PowerProd(i, 1) -= x;
        Powerneed(i, 1) = 0.0f;
    }
    // The purchases are worked out only now, because the corrections above may have moved heat
    // between the two uses.
    PowerCons(i, 1) = PowerProd(i, 1) / EnergyPart / cop;
    PowerCons(i, 2) = PowerProd(i, 2) / EnergyPart / cop;
    // The electricity is derived back from the final production instead of from N, so the budget
    // matches what was really delivered; a rounding result below 0 becomes 0.
    Budget = spent(Budget - (PowerProd(i, 1) + PowerProd(i, 2)) / cop);
}

// Covers use 3 as far as the budget reaches and leaves the rest of the budget to the caller. When
// the COP is refused or nothing is open, the budget stays untouched, so a following step can use
// all of it.
void PrimärEnergiUnits::heatPumpWaterPart(int i, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                                          Array<float, 2>& PowerProd, Array<float, 2>& PowerCons)
{
    const float cop = COPResAll(i, 3);
    if (cop > MinCOP && Powerneed(i, 3) > 0.0f) {
        Budget = spent(Budget);
        const float e = Powerneed(i, 3) / cop;
        const float m = e > Budget ? Budget : e;
        PowerProd(i, 3) = m * cop;
        PowerCons(i, 3) = PowerProd(i, 3) / EnergyPart / cop;
        Powerneed(i, 3) -= PowerProd(i, 3);
        Budget -= m;
    } else {
        clearUse(i, 3, PowerProd, PowerCons);
    }
}

void PrimärEnergiUnits::heatPumpPairPart(int i, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                                         Array<float, 2>& PowerProd, Array<float, 2>& PowerCons)
{
    const float cop = COPResAll(i, 1);
    const float O = Powerneed(i, 1) + Powerneed(i, 2);
    // The test on O has to come before the shares are formed, since they divide by it.
    if (cop <= MinCOP || O <= 0.0f) {
        clearUse(i, 1, PowerProd, PowerCons);
        clearUse(i, 2, PowerProd, PowerCons);
        return;
    }
    Budget = spent(Budget);
    const float n = O / cop > Budget ? Budget : O / cop;
    // Both shares are fixed before the loop lowers the needs. Taken inside the loop, the second
    // share would be measured against an O that no longer fits.
    const float share1 = Powerneed(i, 1) / O;
    const float share2 = Powerneed(i, 2) / O;
    PowerProd(i, 1) = n * cop * share1;
    PowerProd(i, 2) = n * cop * share2;
    for (int u = 1; u <= 2; ++u) {
        PowerCons(i, u) = PowerProd(i, u) / EnergyPart / cop;
        Powerneed(i, u) -= PowerProd(i, u);
    }
    Budget -= n;
}

// The order of the two calls is the priority: both draw on the same Budget by reference. With a
// budget of 5 and an electric need of 2 for use 3, the pair can draw at most 3.
void PrimärEnergiUnits::DistrubHeatPumpWaterFirstThen12(std::int16_t DP, float& Budget, float EnergyPart,
                                                        Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                                                        Array<float, 2>& PowerCons)
{
    heatPumpWaterPart(DP, Budget, EnergyPart, Powerneed, PowerProd, PowerCons);
    heatPumpPairPart(DP, Budget, EnergyPart, Powerneed, PowerProd, PowerCons);
}

void PrimärEnergiUnits::DistrubHeatPump12FirstThenWater(std::int16_t DP, float& Budget, float EnergyPart,
                                                        Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                                                        Array<float, 2>& PowerCons)
{
    const int i = DP;
    if (Budget > 0.0f) {
        heatPumpPairPart(i, Budget, EnergyPart, Powerneed, PowerProd, PowerCons);
    } else {
        clearUse(i, 1, PowerProd, PowerCons);
        clearUse(i, 2, PowerProd, PowerCons);
    }
    // Budget now holds what the pair left over. If the pair was refused for its COP, that is the
    // full amount and use 3 may take it all.
    if (Budget > 0.0f)
        heatPumpWaterPart(i, Budget, EnergyPart, Powerneed, PowerProd, PowerCons);
    else
        clearUse(i, 3, PowerProd, PowerCons);
}

// Shares the budget between the pair and use 3 in proportion to their electric needs. When one
// side's COP is not above MinCOP, a sequential step takes over: it clears the refused side without
// charging the budget, so the other side can draw on all of it.
void PrimärEnergiUnits::DistrubHeatPumpWaterAnd12(std::int16_t DP, float& Budget, float EnergyPart,
                                                  Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                                                  Array<float, 2>& PowerCons)
{
    const int i = DP;
    if (COPResAll(i, 3) <= MinCOP) {
        DistrubHeatPump12FirstThenWater(DP, Budget, EnergyPart, Powerneed, PowerProd, PowerCons);
        return;
    }
    if (COPResAll(i, 1) <= MinCOP) {
        DistrubHeatPumpWaterFirstThen12(DP, Budget, EnergyPart, Powerneed, PowerProd, PowerCons);
        return;
    }
    const float cop12 = COPResAll(i, 1);
    const float cop3 = COPResAll(i, 3);
    // Needs are added as electricity, not as heat, because the two COPs differ. Needs of 4 and 2
    // at a COP of 3 and of 4 at a COP of 2 give T = 2 + 2 = 4.
    const float T = (Powerneed(i, 1) + Powerneed(i, 2)) / cop12 + Powerneed(i, 3) / cop3;
    if (T == 0.0f) {
        clearUse(i, 1, PowerProd, PowerCons);
        return;
    }
    Budget = spent(Budget);
    const float b = T > Budget ? Budget : T;
    for (int u = 1; u <= 3; ++u) {
        const float C = u < 3 ? cop12 : cop3;
        // C cancels, so each use gets the fraction b / T of its need. With T = 4 and a budget of
        // 2, needs of 4, 2 and 4 receive 2, 1 and 2. T must stay as computed above while the loop
        // lowers the needs.
        PowerProd(i, u) = b * C * (Powerneed(i, u) / C / T);
        PowerCons(i, u) = PowerProd(i, u) / EnergyPart / C;
        Powerneed(i, u) -= PowerProd(i, u);
    }
    Budget -= b;
}

// Shares the budget among the three uses, each at its own COP, by electric need. Needs of 6, 4 and
// 2 at COPs of 3, 2 and 1 take 2 each, so T is 6; a budget of 3 then delivers 3, 2 and 1.
void PrimärEnergiUnits::DistrubHeatPumpAll(std::int16_t DP, float& Budget, float EnergyPart,
                                           Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                                           Array<float, 2>& PowerCons)
{
    const int i = DP;
    float X[4] = {};
    bool runs[4] = {};
    float T = 0.0f;
    for (int u = 1; u <= 3; ++u) {
        runs[u] = COPResAll(i, u) > MinCOP;
        // A refused use counts as 0 in T, so its part of the budget goes to the uses that run, and
        // its own need stays open.
        X[u] = runs[u] ? Powerneed(i, u) / COPResAll(i, u) : 0.0f;
        T += X[u];
    }
    if (T <= 0.0f) {
        for (int u = 1; u <= 3; ++u)
            clearUse(i, u, PowerProd, PowerCons);
        return;
    }
    Budget = spent(Budget);
    const float b = T > Budget ? Budget : T;
    for (int u = 1; u <= 3; ++u) {
        if (!runs[u]) {
            clearUse(i, u, PowerProd, PowerCons);
            continue;
        }
        const float cop = COPResAll(i, u);
        PowerProd(i, u) = (X[u] / T) * cop * b;
        PowerCons(i, u) = PowerProd(i, u) / EnergyPart / cop;
        Powerneed(i, u) -= PowerProd(i, u);
    }
    Budget -= b;
}

// Covers the whole open need of each running use without looking at a budget or reducing one, so
// the caller must have settled beforehand that the limit does not bind.
void PrimärEnergiUnits::DistrubPart_Complet_HeatPump(std::int16_t DP, const Array<std::int16_t, 1>& RunA,
                                                     float MyEnergyPart, Array<float, 2>& PowerProd,
                                                     Array<float, 2>& Powerneed, Array<float, 2>& PowerCons)
{
    const int i = DP;
    for (int u = 1; u <= 3; ++u) {
        // RunA carries the decision on MinCOP, which is not tested again here; the COP test only
        // prevents a division by 0.
        if (RunA(u) != 0 && COPResAll(i, u) != 0.0f) {
            PowerProd(i, u) = Powerneed(i, u);
            PowerCons(i, u) = PowerProd(i, u) / MyEnergyPart / COPResAll(i, u);
            Powerneed(i, u) = 0.0f;
        } else {
            clearUse(i, u, PowerProd, PowerCons);
        }
    }
}

// Covers all three needs in full at the one common COP. RunA is ignored, so the caller decides
// whether the pump may run before calling this.
void PrimärEnergiUnits::DistrubPart_Complet_HeatPump_123(std::int16_t DP, const Array<std::int16_t, 1>& /*RunA*/,
                                                         float MyEnergyPart, Array<float, 2>& PowerProd,
                                                         Array<float, 2>& Powerneed, Array<float, 2>& PowerCons,
                                                         float GemensamCOP)
{
    const int i = DP;
    for (int u = 1; u <= 3; ++u) {
        // A pump without a COP makes no heat (and buys nothing for it).
        if (GemensamCOP == 0.0f) {
            clearUse(i, u, PowerProd, PowerCons);
            continue;
        }
        PowerProd(i, u) = Powerneed(i, u);
        PowerCons(i, u) = PowerProd(i, u) / MyEnergyPart / GemensamCOP;
        Powerneed(i, u) = 0.0f;
    }
}

// Derives the heat from the power limit instead of from the need: a factor from CompElPo times
// MyLimitedPower gives the electricity, and the COP turns it into heat. A factor of 0.5, a limit
// of 4 and a COP of 3 give 6.
void PrimärEnergiUnits::DistrubPart_Zero_HeatPump(std::int16_t DP, const Array<std::int16_t, 1>& RunA,
                                                  float MyEnergyPart, const Array<float, 2>& CompElPo,
                                                  float MyLimitedPower, Array<float, 2>& PowerProd,
                                                  Array<float, 2>& Powerneed, Array<float, 2>& PowerCons)
{
    const int i = DP;
    for (int u = 1; u <= 3; ++u) {
        const float cop = COPResAll(i, u);
        if (RunA(u) != 0 && cop != 0.0f) {
            // The factor is read at second index -u, so the array passed in must have bounds that
            // cover -3 to -1.
            PowerProd(i, u) = CompElPo(i, -u) * MyLimitedPower * cop;
            Powerneed(i, u) -= PowerProd(i, u);
            PowerCons(i, u) = PowerProd(i, u) / MyEnergyPart / cop;
        } else {
            clearUse(i, u, PowerProd, PowerCons);
        }
    }
}

}  // namespace kr7
