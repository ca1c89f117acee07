// Pieces of the case heat balance's set-up and frame that stand on their own.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;
struct HeatClassTables;

namespace casebalance {

struct CaseCall;

// The tables the heat-production model reads, from the run's class tables: class hours with and
// without the month operating times, month shares, month operating shares and their switch, and the
// outdoor temperature of each class and day part; and the run's services: the sun lookup, the two-point
// blend and the horizons. The services refer to ctx and its tables and hold only while the run does.
void FillHeatClassTables(CalcContext& ctx, HeatClassTables& heat);

// Mean hot-water power of the day part and of the night part, kW, from the day share ford (%), the
// year's hot-water energy per m² and the floor area.
struct HotWaterPowers {
    float day = 0;
    float night = 0;
};
HotWaterPowers HotWaterDayNightKW(float ford, float yearEnergy, float area);

// True when the heat production left more of a class's demand uncovered than rounding explains.
bool RemainderUncovered(float rest);

// What the frame of one call did: the classes it balanced and whether the closing of the day type ran.
struct FrameOutcome {
    int classes = 0;
    bool closed = false;
};
// The frame of Df_MainFlowCalc without its error trap: set-up, classes and closing. Errors pass.
FrameOutcome RunCaseFrame(CaseCall& cc);

// The fans' temperature rises at the path points of the current case and day part; AirPathTemps runs
// it where the unit's type has fans.
void FanRises(CaseCall& cc);

}  // namespace casebalance
}  // namespace kr7
