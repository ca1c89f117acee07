/*
 * Turns the tables of a calculation into the figures of a plant picture at one outdoor
 * temperature. AirFigures must come first: it limits the temperature, finds the class below it and
 * the weight between two classes, and stores them in the selection. AirFiguresAt and HeatFigures
 * then interpolate with that stored state, and the heat half is scaled by the maxima from
 * ReferenceHeat. The accessors at the top hide the different index orders and numbering of the run
 * tables, and they need a run that is not null.
 */
#include "results/views/plant/plant_figures.h"

#include "core/base/conversions.h"
#include "engine/driver/run_tables.h"

#include <cmath>

namespace kr7 {

// ---- The tables under the view's names ----
// Day parts count 1 day, 2 night here; the run's heat-recovery table counts them from 0.

float PlantTables::ClassTemp(int D, int k) const { return run->climateStep.Kv_MeanOutTemp(D, k); }
// This and the next give class numbers, not degrees; ClassTemp turns them into temperatures.
int PlantTables::MaxTempClass(int D) const { return run->Kv_MaxTempClass(D); }
int PlantTables::MinTempClass(int D) const { return run->Kv_MinTempClass(D); }
float PlantTables::SupplyAirFlow(int W, int D, int k) const { return run->Lv_AirFlowCase(W, D, k); }
float PlantTables::RecoveryEff(int D, int k) const { return run->Lv_RecoveryEff(D - 1, k); }
// The coil, cooling and recovery powers are passed on per floor area. AirFiguresAt converts them
// to kW, unlike UnitHeatSplit, which converts by itself.
float PlantTables::HeatingCoilPower(int W, int D, int k) const { return run->caseBalance.Lv_HeatBattCase(W, D, k); }
float PlantTables::CoolingPower(int W, int D, int k) const { return run->caseBalance.Lv_WaterCoolCase(W, D, k); }
float PlantTables::CoolingCoilPower(int W, int D, int k) const { return run->caseBalance.Lv_CoolBattCase(W, D, k); }
float PlantTables::RecoveryHeatPower(int W, int D, int k) const { return run->caseBalance.Lv_HeatHXCase(W, D, k); }
float PlantTables::RecoveryCoolPower(int W, int D, int k) const { return run->caseBalance.Lv_CoolHXPower(W, D, k); }
float PlantTables::InAirTemp_1(int W, int D, int k) const { return run->Lv_SupplyTemp1(W, D, k); }
float PlantTables::InAirTemp_2(int W, int D, int k) const { return run->Lv_SupplyTemp2(W, D, k); }
float PlantTables::InAirTemp_3(int W, int D, int k) const { return run->Lv_SupplyTemp3(W, D, k); }
float PlantTables::InAirTemp_4(int W, int D, int k) const { return run->Lv_AirPathTemps(W, 4, D, k); }
float PlantTables::ReturnTemp_0(int W, int D, int k) const { return run->Lv_AirPathTemps(W, 5, D, k); }
float PlantTables::InAirTemp_Room(int W, int D, int k) const { return run->Lv_SupplyAirTemp(W, D, k); }
float PlantTables::ReturnTemp_Room(int W, int D, int k) const { return run->Lv_InDoorTempCase(W, D, k); }
float PlantTables::ReturnTemp_1(int W, int D, int k) const { return run->Lv_ExhaustTemp1(W, D, k); }
float PlantTables::ReturnTemp_2(int W, int D, int k) const { return run->Lv_ExhaustTemp2(W, D, k); }
float PlantTables::ReturnTemp_3(int W, int D, int k) const { return run->Lv_ExhaustTemp3(W, D, k); }

// An entry packs two numbers as 25 × kind + unit, both from 0. Entry 101 is unit 1 of kind 4,
// which reads the table at unit 2, use 2 (ventilation), delivery 2 (bought). The result is already
// in kW for the whole floor area, so callers must not scale it again.
float PlantTables::UnitHeatSplit(int entry, int D, int k) const
{
    const int unit = entry % 25;
    const int kind = entry / 25;  // 0..2 heat, 3..5 bought, each for the radiator, ventilation, hot-water use
    const int use = kind % 3 + 1;
    const int delivery = kind / 3 + 1;
    return run->caseBalance.heatTables.UnitClassProduction(k)(unit + 1, use, delivery, D) * Kr_Totalyta / 1000.0f;
}

float PlantTables::HP_CircuitTemp(int c, int k) const { return run->caseBalance.heatTables.ClassCircuitTemperature(c, k); }
float PlantTables::HP_BrineTemp(int k) const { return run->caseBalance.heatTables.ClassBrineTemperature(k); }

// ---- Reference heat ----

std::array<float, 3> ReferenceHeat(const PlantTables& t)
{
    // Index 0 is day and night together, 1 the day, 2 the night. Each circuit adds its own peak,
    // whichever class it falls in, so the sum can exceed the heat of any single class. With day
    // peaks 30, 10, 5 and night peaks 20, 12, 5 the results are 45 for the day, 37 for the night
    // and 30 + 12 + 5 = 47 for index 0.
    std::array<float, 3> all{};
    for (int c = 0; c <= 2; ++c) {
        std::array<float, 3> M{-999.0f, -999.0f, -999.0f};
        for (int d = 1; d <= 2; ++d)
            for (int k = -100; k <= 100; ++k) {
                const float v = t.UnitHeatSplit(25 * c, d, k) + t.UnitHeatSplit(25 * c + 1, d, k);
                if (v > M[d])
                    M[d] = v;
            }
        M[0] = std::max(M[1], M[2]);
        for (int d = 0; d <= 2; ++d)
            all[d] += M[d];
    }
    return all;
}

// ---- Air-handling half ----

PlantAirFigures AirFigures(const PlantTables& t, PlantSelection& sel, float enteredTemperature)
{
    PlantAirFigures f;
        const int D = sel.D;
    f.MaxTemp = t.ClassTemp(D, t.MaxTempClass(D));
    f.MinTemp = t.ClassTemp(D, t.MinTempClass(D));
    // The scale runs from warm to cold: its low end is the highest temperature and its high end
    // the lowest. The weather picture below counts the same way.
    f.scrollMax = CInt(f.MinTemp);
    f.scrollMin = CInt(f.MaxTemp);

    // This start value stands when no class is warmer than T, which happens when T is the highest
    // temperature.
    sel.I1 = std::int16_t(t.MaxTempClass(D));
    float T = enteredTemperature;
    // Written as a negation so that NaN, which fails every comparison, also ends at the lowest
    // temperature.
    if (!(T >= f.MinTemp))
        T = f.MinTemp;
    if (T > f.MaxTemp)
        T = f.MaxTemp;
    sel.Temperature = T;

    // A day part of a single class leaves no band to choose from: no picture is chosen anew.
    if (f.MinTemp != f.MaxTemp)
        f.weather = CInt((double(T) - f.MaxTemp) / (double(f.MinTemp) - f.MaxTemp) * 9.0);

    // The first class warmer than T ends the search, and the one before it becomes I1, so T lies
    // from class I1 up to, but not including, class I1 + 1.
    for (int k = -100; k <= 100; ++k)
        if (t.ClassTemp(D, k) > T) {
            sel.I1 = std::int16_t(k - 1);
            break;
        }
    // Interpolation needs I1 and I1 + 1 inside the tables. If class -100 is already warmer than T,
    // I1 is -101 and ends here too; the scale ends are still returned.
    if (sel.I1 <= -100 || sel.I1 >= 100) {
        f.noData = true;
        return f;
    }
    const int I1 = sel.I1;
    if (t.ClassTemp(D, I1 + 1) > t.ClassTemp(D, I1)) {
        // Part is the weight of the colder class I1: between 4.0 and 4.5 degrees, T = 4.2 gives
        // 0.3 / 0.5 = 0.6. It is 1 at class I1 itself and falls towards 0 near the next class.
        sel.DT1 = t.ClassTemp(D, I1 + 1) - T;
        sel.DT2 = t.ClassTemp(D, I1 + 1) - t.ClassTemp(D, I1);
        sel.Part = sel.DT1 / sel.DT2;
    } else {
        sel.Part = 1;
    }
    PlantAirFigures at = AirFiguresAt(t, sel);
    // AirFiguresAt starts from empty figures, so the scale and the weather have to be copied over.
    at.MaxTemp = f.MaxTemp;
    at.MinTemp = f.MinTemp;
    at.scrollMin = f.scrollMin;
    at.scrollMax = f.scrollMax;
    at.weather = f.weather;
    return at;
}

// Needs I1 and Part set in the selection, and writes the interpolated air flow back to it.
PlantAirFigures AirFiguresAt(const PlantTables& t, PlantSelection& sel)
{
    PlantAirFigures f;
    const int W = sel.W;
    const int D = sel.D;
    if (sel.I1 < -99 || sel.I1 > 99) {
        f.noData = true;
        return f;
    }
    const auto at = [&](auto&& table) { return sel.interp(table); };
    sel.AirFlow = at([&](int k) { return t.SupplyAirFlow(W, D, k); });
    f.airFlow = sel.AirFlow;

    f.temps[0] = at([&](int k) { return t.ClassTemp(D, k); });
    // The label after the heat exchanger: the calculation's first supply point is the unit's intake (the
    // exchanger warms the air between it and the second point), so the second point is the one after it.
    f.temps[1] = at([&](int k) { return t.InAirTemp_2(W, D, k); });
    f.temps[2] = at([&](int k) { return t.InAirTemp_3(W, D, k); });
    f.temps[3] = at([&](int k) { return t.InAirTemp_Room(W, D, k); });
    f.temps[4] = f.temps[3];
    f.temps[5] = at([&](int k) { return t.ReturnTemp_Room(W, D, k); });
    f.temps[6] = at([&](int k) { return t.ReturnTemp_1(W, D, k); });
    f.temps[7] = at([&](int k) { return t.ReturnTemp_2(W, D, k); });
    f.temps[8] = at([&](int k) { return t.ReturnTemp_3(W, D, k); });

    // Entries 0 and 1 are the heat of the first two units for the radiators.
    const auto radiators = [&](int k) { return t.UnitHeatSplit(0, D, k) + t.UnitHeatSplit(1, D, k); };
    std::array<float, 6> maxima{};
    for (int k = -100; k <= 100; ++k) {
        // The six quantities must stand in the same order here and in the value list below,
        // because a portion divides one by the other by index. The maxima cover all classes of the
        // chosen day type and day part, and start at 0, so a quantity that is never positive gets
        // portion 0.
        const std::array<float, 6> v{t.SupplyAirFlow(W, D, k), t.RecoveryEff(D, k),      t.HeatingCoilPower(W, D, k),
                                     radiators(k),             t.CoolingPower(W, D, k), t.CoolingCoilPower(W, D, k)};
        for (int i = 0; i < 6; ++i)
            if (v[i] > maxima[i])
                maxima[i] = v[i];
    }
    // From W/m² to kW for the building: 25 W/m² on 2400 m² is 60 kW. The radiator value is left
    // out of this scaling because it comes from UnitHeatSplit in kW.
    const float A = t.Kr_Totalyta / 1000.0f;
    const std::array<float, 6> value{
        sel.AirFlow,
        at([&](int k) { return t.RecoveryEff(D, k); }),
        at([&](int k) { return t.HeatingCoilPower(W, D, k); }),
        at(radiators),
        at([&](int k) { return t.CoolingPower(W, D, k); }),
        at([&](int k) { return t.CoolingCoilPower(W, D, k); }),
    };
    for (int i = 0; i < 6; ++i)
        f.portion[i] = maxima[i] > 0 ? value[i] / maxima[i] : 0.0f;
    f.efficiency = value[1];
    f.recoveredHeatKW = at([&](int k) { return t.RecoveryHeatPower(W, D, k); }) * A;
    f.recoveredCoolKW = at([&](int k) { return t.RecoveryCoolPower(W, D, k); }) * A;
    f.heatingKW = value[2] * A;
    f.radiatorKW = value[3];
    f.coolingKW = value[4] * A;
    f.coolingCoilKW = value[5] * A;
    return f;
}

// ---- Heat-production half ----

PlantHeatFigures HeatFigures(const PlantTables& t, const PlantSelection& sel, const std::array<float, 3>& produceHeatAll)
{
    // I1 is not checked here, so a selection for which AirFigures reported no data must not be
    // passed in.
    PlantHeatFigures h;
    const int D = sel.D;
    const auto at = [&](int entry) { return sel.interp([&](int k) { return t.UnitHeatSplit(entry, D, k); }); };
    const float Ref = produceHeatAll[D];
    h.reference = Ref;
    const auto ratio = [Ref](float x) { return Ref > 0 ? x / Ref : 0.0f; };

    // The heat of the first unit over all three uses; the next sum is the energy bought for it.
    const float heat = sel.interp([&](int k) {
        return t.UnitHeatSplit(0, D, k) + t.UnitHeatSplit(25, D, k) + t.UnitHeatSplit(50, D, k);
    });
    float el = sel.interp([&](int k) {
        return t.UnitHeatSplit(75, D, k) + t.UnitHeatSplit(100, D, k) + t.UnitHeatSplit(125, D, k);
    });
    if (el < 0)
        el = 0;
    // 60 kW of heat from 15 kW bought is a factor of 4, and the bar stands at 0.8; from factor 5
    // on it is full.
    h.heatFactor = heat > 0 && el > 0 ? heat / el : 0.0f;
    h.factorBar = h.heatFactor > 5 ? 1.0f : LimitedRatio(h.heatFactor / 5.0f);

    for (int c = 0; c < 3; ++c) {
        PlantCircuitFigures& f = h.circuits[c];
        // Free first holds the whole heat of the first unit and loses the bought part two lines
        // later, so the order matters. Heat 30, bought 10 and 5 from the second unit give Free 20,
        // El 10, Supp 5 and Total 35.
        f.Free = std::max(at(25 * c), 0.0f);
        f.El = std::max(at(75 + 25 * c), 0.0f);
        f.Free -= f.El;
        f.Supp = std::max(at(25 * c + 1), 0.0f);
        f.Total = f.Free + f.El + f.Supp;
        f.ratioFree = ratio(f.Free);
        f.ratioEl = ratio(f.El);
        f.ratioSupp = ratio(f.Supp);
        f.ratioTotal = ratio(f.Total);
        // Circuits count from 1 in this table. The temperature is that of class I1 itself, not
        // interpolated like the powers.
        f.circuitTemp = t.HP_CircuitTemp(c + 1, sel.I1);
    }
    h.brineTemp = t.HP_BrineTemp(sel.I1);
    PlantCircuitFigures& s = h.sum;
    // The names follow the use order of UnitHeatSplit: radiators, ventilation, hot water. The sums
    // divide by the same reference as the circuits, so the bars share one scale.
    const auto& [rad, vent, vv] = h.circuits;
    s.Supp = vv.Supp + vent.Supp + rad.Supp;
    s.El = vent.El + rad.El + vv.El;
    s.Free = vent.Free + rad.Free + vv.Free;
    s.Total = s.Free + s.El + s.Supp;
    s.ratioFree = ratio(s.Free);
    s.ratioEl = ratio(s.El);
    s.ratioSupp = ratio(s.Supp);
    s.ratioTotal = ratio(s.Total);
    return h;
}

// ---- Details of a duct part ----

float SupplyHeatCapacityFlow(float Kr_Totalyta, float AirFlow) { return Kr_Totalyta * AirFlow * 1215.6f / 1000.0f + 0.01f; }

PlantPartDetail PartDetail(int part, const DuctLossSettings& losses, float a, float T3, float Tout)
{
    PlantPartDetail d;
    d.part = part;
    if (part <= 2)
        d.heating = {0.0f, 0.0f, 0.0f};
    // Wall losses belong to part 1 alone. Each one is a temperature drop, positive where the air
    // is warmer than what surrounds the duct: T3 = 20, outdoors -10, UA = 50 and a = 1000 give 30
    // × 50 / 1000 = 1.5 degrees. The value a must not be zero.
    if (part == 1 && losses.wallTransmission) {
        // The order is outdoor air, ground, fixed temperature, and the switches and UA values use
        // the same index.
        const std::array<float, 3> around{Tout, losses.groundTemp, losses.fixedTemp};
        for (int i = 0; i < 3; ++i)
            if (losses.on[i])
                d.losses[i] = (T3 - around[i]) * losses.UA[i] / a;
    }
    return d;
}

}  // namespace kr7
