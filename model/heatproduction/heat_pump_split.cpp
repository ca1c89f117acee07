// How much of a case's open demand a heat pump covers, per day part and use, and what it buys for it.
// The pump's limit is an electric budget for its compressor per day part; each use turns electricity
// into heat at its own COP, so the split works with the electric need of each use (heat / COP). It
// follows the unit's work mode and priority matrix, spreads the need of accumulating uses over the
// whole day, refuses uses whose COP is not above MinCOP, and chooses one of the split steps.
//
// The calculation asks nothing: a budget too small for a priority setting that no split order
// foresees is shared in proportion to the uses' electric needs and counted in UnforeseenSplitCount
// for the caller to report once after the run.
#include "model/heatproduction/production_unit.h"

#include <algorithm>

namespace kr7 {

namespace {

// Spreads the need of use u evenly over the 24 hours: 10 hours of day part, 14 of night part.
void accumulate(Array<float, 2>& need, int u)
{
    need(1, u) = (need(2, u) * 14 + need(1, u) * 10) / 24;
    need(2, u) = need(1, u);
}

void clearDayPart(int i, Array<float, 2>& PowerProd, Array<float, 2>& PowerCons)
{
    for (int u = 1; u <= 3; ++u) {
        PowerProd(i, u) = 0.0f;
        PowerCons(i, u) = 0.0f;
    }
}

}  // namespace

void PrimärEnergiUnits::DistrubHeatPump(std::int16_t MyLimited, const std::array<float, 3>& MyLimitedPower,
                                        float /*MyTotalPowerNeeds*/, float MyEnergyPart,
                                        const Array<std::int16_t, 2>& MyPrior, Array<float, 2>& Powerneed,
                                        Array<float, 2>& PowerProd, Array<float, 2>& PowerCons,
                                        float /*AckEnergy*/)
{
    // The open need is worked on in place: every step reduces it, and what is left is the need for the
    // next unit.
    Array<float, 2>& Need = Powerneed;
    float Budget[3] = {0.0f, MyLimitedPower[1], MyLimitedPower[2]};
    int PriorSum = 0;
    for (int k = 1; k <= 3; ++k)
        for (int u = 1; u <= 3; ++u)
            PriorSum += MyPrior(k, u);

    if (Connect == 0) {
        clearDayPart(1, PowerProd, PowerCons);
        clearDayPart(2, PowerProd, PowerCons);
        return;
    }

    float GemensamCOP[3] = {};
    if (Connect == 12) {
        if (DayAcc(1) == 1 || DayAcc(2) == 1) {
            accumulate(Need, 1);
            accumulate(Need, 2);
        }
        if (DayAcc(3) == 1)
            accumulate(Need, 3);
    } else if (Connect == 123) {
        for (int i = 1; i <= 2; ++i)
            GemensamCOP[i] = std::min({COPResAll(i, 1), COPResAll(i, 2), COPResAll(i, 3)});
        if (DayAcc(1) == 1)
            for (int u = 1; u <= 3; ++u)
                accumulate(Need, u);
    } else {
        for (int u = 1; u <= 3; ++u)
            if (DayAcc(u) == 1)
                accumulate(Need, u);
    }

    clearDayPart(1, PowerProd, PowerCons);
    clearDayPart(2, PowerProd, PowerCons);
    bool Stop = false;

    for (int k = 1; k <= 3; ++k) {
        const bool AllAtLevel = MyPrior(k, 1) == 1 && MyPrior(k, 2) == 1 && MyPrior(k, 3) == 1;
        if (MyPrior(k, 1) + MyPrior(k, 2) + MyPrior(k, 3) == 0)
            break;
        for (int i = 1; i <= 2; ++i) {
            const float open = Need(i, 1) + Need(i, 2) + Need(i, 3);
            if (!(open > 0.0f && Budget[i] > 0.0f))
                continue;
            // A COP of 0 would divide; the pump then runs at a COP of 0.001, which no MinCOP lets through.
            for (int u = 1; u <= 3; ++u)
                if (COPResAll(i, u) == 0.0f)
                    COPResAll(i, u) = 0.001f;

            float Elec[4] = {};
            if (Connect == 12) {
                const float cop1 = COPResAll(i, 1);
                HeatPumpUse(1) = cop1 > MinCOP;
                Elec[1] = HeatPumpUse(1) ? (Need(i, 1) + Need(i, 2)) * MyPrior(k, 1) / cop1 : 0.0f;
                HeatPumpUse(2) = false;
                const float cop3 = COPResAll(i, 3);
                HeatPumpUse(3) = cop3 > MinCOP;
                Elec[3] = HeatPumpUse(3) ? MyPrior(k, 3) * Need(i, 3) / cop3 : 0.0f;
            } else if (Connect == 123) {
                HeatPumpUse(1) = GemensamCOP[i] > MinCOP && GemensamCOP[i] > 0.0f;
                for (int u = 1; u <= 3; ++u)
                    Elec[u] = HeatPumpUse(1) ? Need(i, u) / GemensamCOP[i] : 0.0f;
            } else {
                for (int u = 1; u <= 3; ++u) {
                    const float cop = COPResAll(i, u);
                    HeatPumpUse(u) = cop > MinCOP;
                    Elec[u] = HeatPumpUse(u) ? MyPrior(k, u) * Need(i, u) / cop : 0.0f;
                }
            }
            Elec[0] = Elec[1] + Elec[2] + Elec[3];
            if (!(Elec[0] > 0.0f))
                clearDayPart(i, PowerProd, PowerCons);

            // Fixed orders: they look at the first level only.
            enum class Order { None, WaterAnd12, WaterFirstThen12, TwelveFirstThenWater, All };
            Order order = Order::None;
            if (Connect == 12 && PriorSum == 3 && MyPrior(1, 1) == 1 && MyPrior(1, 3) == 1)
                order = Order::WaterAnd12;
            else if (Connect == 12 && PriorSum == 2 && MyPrior(1, 1) == 0 && MyPrior(1, 3) == 1)
                order = Order::WaterFirstThen12;
            else if (Connect == 12 && PriorSum == 3 && MyPrior(1, 1) == 1 && MyPrior(1, 3) == 0)
                order = Order::TwelveFirstThenWater;
            else if (Connect == 1 && PriorSum == 3 && MyPrior(1, 1) == 1 && MyPrior(1, 2) == 1 && MyPrior(1, 3) == 1)
                order = Order::All;
            if (order != Order::None) {
                if (k == 1) {
                    switch (order) {
                    case Order::WaterAnd12:
                        DistrubHeatPumpWaterAnd12(i, Budget[i], MyEnergyPart, Need, PowerProd, PowerCons);
                        break;
                    case Order::WaterFirstThen12:
                        DistrubHeatPumpWaterFirstThen12(i, Budget[i], MyEnergyPart, Need, PowerProd, PowerCons);
                        break;
                    case Order::TwelveFirstThenWater:
                        DistrubHeatPump12FirstThenWater(i, Budget[i], MyEnergyPart, Need, PowerProd, PowerCons);
                        break;
                    case Order::All:
                        DistrubHeatPumpAll(i, Budget[i], MyEnergyPart, Need, PowerProd, PowerCons);
                        break;
                    case Order::None:
                        break;
                    }
                }
                Stop = true;
                continue;
            }

            if (Elec[0] > MyLimitedPower[i] && AllAtLevel) {
                // The budget is too small for all three uses together: each gets its share of it.
                if (Connect == 12)
                    heatPumpShare12(i, Budget[i], MyEnergyPart, Need, PowerProd, PowerCons);
                else if (Connect == 123)
                    heatPumpShare123(i, Budget[i], GemensamCOP[i], MyEnergyPart, Need, PowerProd, PowerCons);
                else {
                    DistrubHeatPumpAll(i, Budget[i], MyEnergyPart, Need, PowerProd, PowerCons);
                    ++UnforeseenSplitCount;
                }
            } else if (!AllAtLevel && MyLimited != 0) {
                bool Open[4] = {false, true, true, true};
                int r = 1;
                for (; r <= 3; ++r) {
                    if (Connect == 12) {
                        DistrubHeatPumpXCX12(1, i, MyPrior(r, 1), Open[1], Budget[i], MyEnergyPart, Need, PowerProd,
                                             PowerCons);
                        Open[2] = Open[1];
                    } else {
                        DistrubHeatPumpXCX(1, i, MyPrior(r, 1), Open[1], Budget[i], MyEnergyPart, Need, PowerProd,
                                           PowerCons);
                        DistrubHeatPumpXCX(2, i, MyPrior(r, 2), Open[2], Budget[i], MyEnergyPart, Need, PowerProd,
                                           PowerCons);
                    }
                    DistrubHeatPumpXCX(3, i, MyPrior(r, 3), Open[3], Budget[i], MyEnergyPart, Need, PowerProd,
                                       PowerCons);
                    if (!(Budget[i] > 0.0f))
                        break;
                }
                if (r > 3)
                    Stop = true;
            } else if (Connect == 123) {
                // A common COP not above MinCOP (a COP of 0 among them) runs nothing.
                if (HeatPumpUse(1))
                    DistrubPart_Complet_HeatPump_123(i, HeatPumpUse, MyEnergyPart, PowerProd, Need, PowerCons,
                                                     GemensamCOP[i]);
                else
                    clearDayPart(i, PowerProd, PowerCons);
            } else if (Connect == 12) {
                heatPumpCover12(i, MyEnergyPart, Need, PowerProd, PowerCons);
            } else {
                DistrubPart_Complet_HeatPump(i, HeatPumpUse, MyEnergyPart, PowerProd, Need, PowerCons);
            }
        }
        if (Stop || k == 3)
            break;
    }
}

void PrimärEnergiUnits::heatPumpCover12(int i, float MyEnergyPart, Array<float, 2>& Need, Array<float, 2>& PowerProd,
                                        Array<float, 2>& PowerCons)
{
    // Ventilation runs with the radiators at their COP in this work mode, so it is covered with them.
    const float cop12 = COPResAll(i, 1);
    for (int u = 1; u <= 3; ++u) {
        const bool runs = u < 3 ? HeatPumpUse(1) != 0 : HeatPumpUse(3) != 0;
        const float cop = u < 3 ? cop12 : COPResAll(i, 3);
        if (runs) {
            PowerProd(i, u) = Need(i, u);
            PowerCons(i, u) = PowerProd(i, u) / MyEnergyPart / cop;
            Need(i, u) = 0.0f;
        } else {
            PowerProd(i, u) = 0.0f;
            PowerCons(i, u) = 0.0f;
        }
    }
}

void PrimärEnergiUnits::heatPumpShare12(int i, float& Budget, float MyEnergyPart, Array<float, 2>& Need,
                                        Array<float, 2>& PowerProd, Array<float, 2>& PowerCons)
{
    const float LevelNeed = Need(i, 1) + Need(i, 2) + Need(i, 3);
    const float budget = Budget < 0.0f ? 0.0f : Budget;
    float carried = 0.0f;
    if (HeatPumpUse(1)) {
        const float cop = COPResAll(i, 1);
        for (int u = 1; u <= 2; ++u) {
            float prod = budget * cop * Need(i, u) / LevelNeed + carried;
            if (prod > Need(i, u)) {
                carried = prod - Need(i, u);
                prod = Need(i, u);
            } else {
                carried = 0.0f;
            }
            PowerProd(i, u) = prod;
            PowerCons(i, u) = prod / MyEnergyPart / cop;
        }
        Need(i, 1) -= PowerProd(i, 1);
        Need(i, 2) -= PowerProd(i, 2);
    } else {
        for (int u = 1; u <= 2; ++u) {
            PowerProd(i, u) = 0.0f;
            PowerCons(i, u) = 0.0f;
        }
    }
    if (HeatPumpUse(3)) {
        const float cop = COPResAll(i, 3);
        float prod = budget * cop * Need(i, 3) / LevelNeed + carried;
        if (prod > Need(i, 3))
            prod = Need(i, 3);
        PowerProd(i, 3) = prod;
        Need(i, 3) -= prod;
        PowerCons(i, 3) = prod / MyEnergyPart / cop;
    } else {
        PowerProd(i, 3) = 0.0f;
        PowerCons(i, 3) = 0.0f;
    }
    Budget = 0.0f;
}

void PrimärEnergiUnits::heatPumpShare123(int i, float& Budget, float GemensamCOP, float MyEnergyPart,
                                         Array<float, 2>& Need, Array<float, 2>& PowerProd,
                                         Array<float, 2>& PowerCons)
{
    if (HeatPumpUse(1)) {
        const float LevelNeed = Need(i, 1) + Need(i, 2) + Need(i, 3);
        const float budget = Budget < 0.0f ? 0.0f : Budget;
        for (int u = 1; u <= 3; ++u) {
            PowerProd(i, u) = budget * GemensamCOP * Need(i, u) / LevelNeed;
            PowerCons(i, u) = PowerProd(i, u) / MyEnergyPart / GemensamCOP;
        }
        for (int u = 1; u <= 3; ++u)
            Need(i, u) -= PowerProd(i, u);
    } else {
        clearDayPart(i, PowerProd, PowerCons);
    }
    Budget = 0.0f;
}

}  // namespace kr7
