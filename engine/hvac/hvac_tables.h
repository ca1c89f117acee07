// The tables of a run that the air-handling calculation writes and reads: the run's own design flows and
// fan schedule (the project keeps what the user entered), the shares and averages of the fan schedule, the
// design-case figures, the flow and rule of each case, and the balance temperatures of each class.
//
// Index conventions: U the day type 1..2, d the day part 1 (08-18) or 2 (night), c the outdoor class
// -100..100 (c / 2 °C).
#pragma once

#include "engine/hvac/exp_log_memo.h"
#include "model/schedules/shema.h"

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct HvacTables {
    // Design supply-air flow and largest supply-air flow of the run, l/s per m² (U). The run starts from
    // the project's values; the design steps change the run's copies only (a saved project must not
    // change by being calculated). The *Set flags say whether the run has its own value yet.
    Array<float, 1> Kr_SupplyAirFlow_Dim{{1, 2}};
    Array<float, 1> Kr_SupplyAirFlow_Max{{1, 2}};
    Array<std::int16_t, 1> DimSet{{1, 2}};
    Array<std::int16_t, 1> MaxSet{{1, 2}};
    // The run's copy of the fan schedule of each day type (taken from the schedule set on first use);
    // the design mode sets its levels and averages here, never in the project's schedule set.
    Array<Shema, 1> FanSchedule{{1, 2}};
    Array<std::int16_t, 1> FanScheduleCopied{{1, 2}};

    // Design case.
    float Lv_DesignGain = 0;          // largest internal gain per m² over the classes, W/m²
    float Lv_DesignSupplyTemp = 0;    // supply temperature of the design case, °C
    float Lv_NeededFlow = 0;          // flow needed at that supply temperature, l/s per m²
    float Lv_LowFlow = 0;             // low-speed flow of the unit, l/s per m²
    Array<float, 1> Lv_AutoFlow{{1, 2}};         // design flow chosen by the program for VAV (U)
    Array<float, 1> Lv_FanDayShare{{1, 2}};      // share of the design flow the fans run at (d)
    Array<float, 2> Lv_FanAverage{{1, 2}, {1, 2}};  // ventilation flows of the day parts kept for the driver (U, d)

    // Cases.
    Array<float, 2> Lv_CaseFlow{{1, 2}, {-100, 100}};    // supply-air flow set by the air-flow control (d, c)
    Array<float, 1> Lv_FlowCaseCode{{-100, 100}};        // control rule 0..6 that set the flow of the class
    Array<float, 1> Lv_PassiveFlow{{1, 2}};              // flow of the last passive-temperature calculation (d)
    Array<float, 2> Lv_CalcFlow{{1, 2}, {-100, 100}};    // full-flow share of the case, stored by the case heat balance

    // Balance temperatures of the classes.
    Array<float, 3> Lv_BalansTempOffset{{1, 2}, {1, 2}, {-100, 100}};  // from the room temperature (U, d, c)
    Array<float, 2> Lv_BalansTempLast{{1, 2}, {-100, 100}};            // of the day type handled last (d, c)
    Array<float, 3> Lv_BalanceHeat{{1, 2}, {1, 2}, {-100, 100}};       // heat at the balance temperature, W/m²

    // Free-floating hours of the day part (d, c): the whole day part (10 and 14 h) until the day course
    // of the class finds where the system takes over.
    Array<float, 2> Lv_MinFlowHours = [] {
        Array<float, 2> a{{1, 2}, {-100, 100}};
        for (int c = -100; c <= 100; ++c) {
            a(1, c) = 10;
            a(2, c) = 14;
        }
        return a;
    }();
    // Written by the case heat balance (the air after the exchanger, the air entering the coil) and read
    // by the warm-period analysis of the unit.
    Array<float, 3> Lv_TempAfterHX{{1, 2}, {0, 2}, {-100, 100}};       // supply air after the heat exchanger (U, d, c)
    Array<float, 3> Lv_CoilInTemp{{1, 2}, {1, 2}, {-100, 100}};        // air entering the heating coil (U, d, c)
    float Lv_RoomCoolNeed = 0;        // room cooling need of the current case, W/m²
    float Lv_RoomCoolNeedMax = 0;     // the largest so far in the run
    // The exponentials and logarithms the fans' part-load curves have worked out in the run.
    hvac::ExpLogMemo partLoadMemo;
};

}  // namespace kr7
