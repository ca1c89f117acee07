// The tables of a run that the case heat balance writes and later stages, the aggregation and the result
// views read. Tables the driver's steps already keep (the air flows, the path temperatures, the coil
// powers of a case, the supply and indoor temperatures, the class weights) stay in RunTables; these are
// the ones only the case heat balance fills.
//
// Index conventions: U the day type 1..2, d the day part 1 (08-18) or 2 (night), 0 the whole day where a
// table has it; c the outdoor class -100..100 (c / 2 °C). A class range that runs to 101 keeps the sum
// over the classes, weighted with the class hours, in slot 101. Powers are W per m² of floor.
#pragma once

#include "engine/case_balance/case_views.h"
#include "model/climate/hour_sun.h"
#include "model/heatproduction/heat_class_tables.h"

#include "core/base/array.h"

#include <cstdint>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace kr7 {

// Cooling figures of one case, W/m²: (0) temperature drop of the cooling recovery, K; (1) cooling-coil
// power when the coil may run; (2) cooling-coil power; (3) cooling need left after the ventilation when
// a cooling machine runs.
struct CaseCoolPower {
    float v[4] = {0, 0, 0, 0};
    float& operator[](int i) { return v[i]; }
    float operator[](int i) const { return v[i]; }
    bool operator==(const CaseCoolPower&) const = default;
};

// What the case heat balance keeps from one class and day part to the next within a day type.
struct CaseState {
    Array<float, 1> FanFlowEq{{1, 2}};    // fan flow-equivalent by day part, l/s per m²
    float DeltaT = 0;                     // scratch temperature difference, K
    Array<float, 1> BalanceDiff{{1, 2}};  // balance temperature less indoor temperature by day part, K
};

// The air-handling inputs that the case heat balance changes during a run: a unit without a supply fan
// or without fans has no heat recovery and no lower supply limit, and a cooling factor near 0 counts as
// 0.01. The run keeps its own values, taken from the project when a day type first needs them, so a
// calculated project stays as the user entered it.
struct CaseRunInputs {
    Array<std::int16_t, 1> taken{{1, 2}};                 // -1 once the day type's values are here
    Array<float, 1> Kr_LowLimit{{1, 2}};                  // lowest supply temperature after recovery, °C (U)
    Array<float, 1> Kr_CoolFactor{{1, 2}};                // cooling factor of the cold production (U)
    Array<float, 3> Kr_HVACLoss{{1, 2}, {1, 6}, {0, 6}};  // loss table of the air-handling unit (U, row, column)
};

struct CaseBalanceTables {
    CaseState state;

    // ---- Set-up, flows, fans, air path and cooling coil ----
    CaseRunInputs inputs;
    // The tables the heat-production model reads and writes during the run (filled by each day type's
    // set-up from the run's class tables).
    HeatClassTables heatTables;
    Array<float, 2> Lv_FanMotorRoomHeat{{1, 2}, {-100, 100}};  // motor heat of the fans reaching the room, K (d, c)
    // Cooling recovery of the case: +d the temperature drop of the supply air, K; -d its cooling power
    // divided by the cooling factor, W/m².
    Array<float, 2> Lv_HXCoolRise{{-2, 2}, {-100, 100}};
    Array<float, 2> Lv_CoolBattPower{{1, 2}, {-100, 100}};     // cooling-coil power of the case, W/m² (d, c)
    // Hours of the day part in which the variable-flow unit runs at the design flow (0) and at the flow
    // the driver's design found (1) (d, c, 0..1). Until the day-course step sets them, a class runs all
    // its hours (10 and 14) at the design flow.
    Array<float, 3> Lv_FlowModeHours = [] {
        Array<float, 3> a{{1, 2}, {-100, 100}, {0, 1}};
        for (int c = -100; c <= 100; ++c) {
            a(1, c, 0) = 10;
            a(2, c, 0) = 14;
        }
        return a;
    }();

    // ---- Fans, recovery and coils ----
    Array<float, 2> Lv_FanTempRise{{1, 2}, {-100, 100}};      // temperature rise by the fans, K (d, c)
    Array<float, 2> Lv_HXRise{{-2, 2}, {-100, 100}};          // +d rise across the exchanger, K; -d recovered power
    Array<float, 2> Lv_HeatCoilPower{{1, 2}, {-100, 101}};    // heating-coil power of the previous pass (d, c)
    Array<float, 2> Lv_CoolCoilPower{{1, 2}, {-100, 101}};    // cooling-coil power of the previous pass (d, c)
    Array<CaseCoolPower, 2> Lv_CaseCoolPower{{1, 2}, {-100, 105}};
    Array<float, 3> Lv_ReheatTemp{{1, 2}, {1, 2}, {-100, 100}};  // supply temperature after the reheat coil (U, d, c)
    // Cooling-coil power with comfort cooling on, cooling recovered by the exchanger, water-borne cooling
    // power (0..2, 0..2, c); never negative.
    Array<float, 3> Lv_CoolBattCase{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 3> Lv_CoolHXPower{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 3> Lv_WaterCoolCase{{0, 2}, {0, 2}, {-100, 100}};
    std::int16_t Lv_FanMsgCount = 0;      // missing-fan-schedule messages of this run
    Array<float, 1> Lv_KlimatMark{{1, 2}};  // marker of the climate-system diagram by day part; 100 = none

    // ---- Balance and sums ----
    // Energy balance of the case by item (part 0..2, item 0..25, class -100..101); part 0 the whole day.
    Array<float, 3> Lv_BalanceByTemp{{0, 2}, {0, 25}, {-100, 101}};
    // Monthly weighted sums and means (0..2, kind 0..3, month 0..12): 0 weight, 1 extract-air
    // temperature, 2 class temperature, 3 outdoor temperature of the day part.
    Array<float, 3> Lv_MonthMeans{{0, 2}, {0, 3}, {0, 12}};
    // Flow sums (kind 0..5, day part 0..2, day type 0..2) and the three sum/weight pairs (0, 1), (3, 4),
    // (6, 7) that become averages after the last class.
    Array<float, 3> Lv_FlowSums{{0, 5}, {0, 2}, {0, 2}};
    Array<float, 1> Lv_AverageSums{{0, 8}};
    // The average air flows of the run in l/s per m² (kind 0..5, day part 0..2, day type 0..2 with 0 the
    // week's mean), set as each day type closes; and the flow sums' weights (kind, day part) that the
    // day types before had added, for the weight of the day type that closes.
    Array<float, 3> Lv_AverageFlows{{0, 5}, {0, 2}, {0, 2}};
    Array<float, 2> Lv_FlowWeightsBefore{{0, 5}, {0, 2}};
    float Lv_SolarFastSum = 0;            // quick solar-collector production handed to the heat production
    // Heat demand handed to the heat production by class, kW for the whole building
    // (U, d 0..2, kind 1..3 = room heat, heating coil, hot water, c).
    Array<float, 4> Lv_HeatDemandTable{{1, 2}, {0, 2}, {1, 3}, {-100, 100}};
    // The heat-production model's unit energy table kept between the two day types (0..2, 0..3, 0..4,
    // unit 0..25).
    Array<float, 4> Lv_UnitEnergyCopy{{0, 2}, {0, 3}, {0, 4}, {0, 25}};
    std::int16_t Lv_SolarCellFound = 0;   // a solar-cell unit took part in the day type

    // ---- Class end, closing and the views they fill ----
    // Yearly heat handed over with the class demand, by kind (U, d 0..2, kind 1..3, c); kinds 1 and 2
    // stay 0, kind 3 is the hot-water heat.
    Array<float, 4> Lv_HeatEnergyTable{{1, 2}, {0, 2}, {1, 3}, {-100, 100}};
    // Solar-cell electricity the building uses in the class, both day parts and all units, per m².
    Array<float, 1> Lv_SolarCellByClass{{-100, 100}};
    // The climate's sun on a solar-cell unit's tilt and direction, worked out once per day type and
    // plane: of each class by day part and month from the climate's hours (nothing for a climate without
    // hours), and a clear sky's beam on the plane in each month (1..12; Wh/m² of a mid-month day), by
    // which a climate without hours spreads a class's sun over the months it occurs in.
    struct CellSurfaceSun {
        std::optional<SurfaceSunClasses> hours;
        std::array<double, 13> clearSkySun{};
    };
    std::map<std::pair<float, float>, CellSurfaceSun> Lv_CellSun;
    // What each production unit did in the cases of each day type, W/m²: Kvi_HeatGenW(day type 1..2)(unit
    // 1..26, slot 1..6, day part 1..2, class): slots 1..3 the power it delivered to radiator heat,
    // ventilation heating and hot water, 4..6 the power it bought for them. Only the day types the run
    // calculates are filled; the heat production views read it.
    Array<Array<float, 4>, 1> Kvi_HeatGenW = [] {
        Array<Array<float, 4>, 1> t{{1, 2}};
        for (int day = 1; day <= 2; ++day)
            t(day).redim({1, 26}, {1, 6}, {1, 2}, {-100, 100});
        return t;
    }();
    // The rows of the energy-distribution export (filled only while RunKeep::Kv_ExportCases is set) and
    // the heat-production diagram of the latest day type.
    casebalance::DistributionExport distribution;
    casebalance::HeatProductionDiagramData heatDiagram;
    // ---- Recovery, coils, comfort cooling, gains, needs, results and sums ----
    // Heating-coil, heat-recovery and reheat power of the case for display (U 0..2, d 0..2, c), W/m²;
    // the heating coil is never negative, the other two may be.
    Array<float, 3> Lv_HeatBattCase{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 3> Lv_HeatHXCase{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 3> Lv_SecHeatCase{{0, 2}, {0, 2}, {-100, 100}};
    // Heat demand of the class, kW for the whole building (d 1..2, c): hot water, room heat, heating
    // coil. Classes below the lowest and above the highest class of the climate hold the edge values.
    Array<float, 2> Lv_HotWaterKW{{1, 2}, {-100, 100}};
    Array<float, 2> Lv_RoomHeatKW{{1, 2}, {-100, 100}};
    Array<float, 2> Lv_CoilHeatKW{{1, 2}, {-100, 100}};
    // Person and solar powers straight from the internal loads (1) instead of from the load levels of the
    // result set, and the share of the day-night difference of the solar load moved to the day part.
    // Nothing in the program sets them, so they keep these values.
    std::int16_t Kv_DirectLoads = 0;
    float Lv_SolarShift = 0;
};

}  // namespace kr7
