// The figures of the plant status view: what the air-handling unit and the first two production units
// do at one outdoor temperature, day type and day part, read from the per-class tables of the last
// calculation and interpolated between the two classes on either side of the temperature. Nothing is
// calculated anew; no window is needed, so the figures are tested on filled tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

struct RunTables;

// The tables of the last calculation with the project values the view reads beside them.
struct PlantTables {
    const RunTables* run = nullptr;
    float Kr_Totalyta = 0;
    // The climate-control system of the weekday (1) and the holiday (2): 4 exhaust air, 5 natural draught.
    std::array<std::int16_t, 3> Kr_Systemval{};
    // True when the system, the internal gains or the hot water have their own holiday settings.
    bool weekendSplit = false;

    // The tables under the names the view uses for them (kW where it says so, else per m²).
    float ClassTemp(int D, int k) const;
    int MaxTempClass(int D) const;
    int MinTempClass(int D) const;
    float SupplyAirFlow(int W, int D, int k) const;
    float RecoveryEff(int D, int k) const;
    float HeatingCoilPower(int W, int D, int k) const;
    float CoolingPower(int W, int D, int k) const;
    float CoolingCoilPower(int W, int D, int k) const;
    float RecoveryHeatPower(int W, int D, int k) const;
    float RecoveryCoolPower(int W, int D, int k) const;
    float InAirTemp_1(int W, int D, int k) const;
    float InAirTemp_2(int W, int D, int k) const;
    float InAirTemp_3(int W, int D, int k) const;
    // The supply air leaving the unit and the exhaust air leaving the room as the case heat balance
    // kept them from the first run of the day type (day part 1..2).
    float InAirTemp_4(int W, int D, int k) const;
    float ReturnTemp_0(int W, int D, int k) const;
    float InAirTemp_Room(int W, int D, int k) const;
    float ReturnTemp_Room(int W, int D, int k) const;
    float ReturnTemp_1(int W, int D, int k) const;
    float ReturnTemp_2(int W, int D, int k) const;
    float ReturnTemp_3(int W, int D, int k) const;
    // Heat and electricity of a production unit by entry = unit + 25 × kind (unit 0..24; kinds 0..2 the
    // heat to the radiator, ventilation and hot-water circuits, 3..5 the bought power for them), kW for
    // the building. The run keeps them per m² of floor; the building total multiplies by the area.
    float UnitHeatSplit(int entry, int D, int k) const;
    // Heat-carrier temperature of circuit c (1 radiators, 2 ventilation, 3 hot water) and the brine's, °C.
    float HP_CircuitTemp(int c, int k) const;
    float HP_BrineTemp(int k) const;
};

// The selection the view keeps between runs: day type, day part, temperature, the class below it and
// the interpolation weight of that class.
struct PlantSelection {
    std::int16_t W = 1;
    std::int16_t D = 1;
    float Temperature = 0;
    std::int16_t I1 = 0;
    float DT1 = 0;
    float DT2 = 0;
    float Part = 0;
    float AirFlow = 0;

    // (1 − Part) × V(I1 + 1) + Part × V(I1).
    template <typename F>
    float interp(F&& V) const
    {
        return (1.0f - Part) * V(I1 + 1) + Part * V(I1);
    }
};

// Figures of the air-handling half.
struct PlantAirFigures {
    float MaxTemp = 0;  // warmest and coldest class temperature of the day part
    float MinTemp = 0;
    std::int16_t scrollMin = 0;  // the scroll bar's top (warm) and bottom (cold) ends
    std::int16_t scrollMax = 0;
    // Weather picture 0 (warmest) .. 9 (coldest); -1 when the day part has a single class.
    int weather = -1;
    // The temperature lies outside the classes: nothing below is valid.
    bool noData = false;
    std::array<float, 9> temps{};  // Temp_(0)..Temp_(8)
    float airFlow = 0, efficiency = 0, recoveredHeatKW = 0, recoveredCoolKW = 0;
    float heatingKW = 0, radiatorKW = 0, coolingKW = 0, coolingCoilKW = 0;
    // Portions of the largest values: air flow, efficiency, heating coil, radiators, cooling, cooling coil.
    std::array<float, 6> portion{};
};

// One heating circuit (or their sum) of the heat-production half. The percentages are the unlimited
// ratios to the reference heat; the bars use them limited to 0..1.
struct PlantCircuitFigures {
    float Free = 0, El = 0, Supp = 0, Total = 0;
    float ratioFree = 0, ratioEl = 0, ratioSupp = 0, ratioTotal = 0;
    float circuitTemp = 0;
};

struct PlantHeatFigures {
    float reference = 0;
    float heatFactor = 0;
    float factorBar = 0;  // share of the heat-factor frame, 0..1 (a factor of 5 fills it)
    std::array<PlantCircuitFigures, 3> circuits{};  // radiators, ventilation, hot water
    PlantCircuitFigures sum;
    float brineTemp = 0;
};

// The reference heat by day part (0 whole day, 1 daytime, 2 night-time), kW: the sum of the three
// circuits' largest heats of the first two units, each over all classes.
std::array<float, 3> ReferenceHeat(const PlantTables& t);

// The air-handling figures for the entered temperature; sets the selection as the view keeps it. On
// "no data" the weight, its differences and the air flow keep their previous values.
PlantAirFigures AirFigures(const PlantTables& t, PlantSelection& sel, float enteredTemperature);

// The air-handling figures at the class and weight of the selection, as the printed page takes them: no
// data when the class lies outside -99..99. Sets the selection's air flow.
PlantAirFigures AirFiguresAt(const PlantTables& t, PlantSelection& sel);

// The heat-production figures at the selection that AirFigures has just set.
PlantHeatFigures HeatFigures(const PlantTables& t, const PlantSelection& sel, const std::array<float, 3>& produceHeatAll);

// ---- Details of a duct part ----

// The supply duct's wall losses of a day type, as the climate-control system holds them: the switch of
// the wall transmission, the three losses (to the outdoor air, to the ground, to a fixed temperature)
// with their switches and UA values in W/°C, the fixed temperature and the ground temperature, °C.
struct DuctLossSettings {
    bool wallTransmission = false;
    std::array<bool, 3> on{};
    std::array<float, 3> UA{};
    float fixedTemp = 0;
    float groundTemp = 0;
};

// What the detail box of a duct part shows (part 0 supply duct before the unit, 1 supply duct after it,
// 2 exhaust duct before it, 3 exhaust duct after it): the three heating lines in the fan, in the unit
// and from friction, and the temperature drops of the supply duct's three wall losses, °C; a line that
// is not shown has no value. The run keeps no temperature rises of the fans, the unit and friction
// (the case balance uses them as it goes), so their lines read 0.
struct PlantPartDetail {
    int part = 0;
    std::array<std::optional<float>, 3> heating;
    std::array<std::optional<float>, 3> losses;
};

// The heat-capacity flow of the supply air, W/°C (1215.6 J per m³ and °C; 0.01 keeps it above 0).
float SupplyHeatCapacityFlow(float Kr_Totalyta, float AirFlow);

// The details of part 0..3 with the supply air at T3 after the unit, the outdoor air at Tout and the
// heat-capacity flow a.
PlantPartDetail PartDetail(int part, const DuctLossSettings& losses, float a, float T3, float Tout);

// The bar limits of the view.
inline float LimitedRatio(float r) { return r < 0 ? 0.0f : (r > 1 ? 1.0f : r); }

}  // namespace kr7
