// What the building does for one case (current day type, day part p, outdoor class c): the temperature
// the room settles at with a given supply flow and temperature (a steady heat balance), the flow that
// holds the room at a given temperature, and the room temperatures at the flows of each system type.
// Temperatures °C, flows l/s per m² of floor, conductances W/K.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

namespace hvac {

// Room temperature at Flow and SupplyTemp; IndoorTemp is the indoor temperature the leakage is figured
// at, LeakTemp the temperature the leakage air enters at. 1 when the room has no conductance at all.
double CalcRoomTemp(CalcContext& ctx, int p, int c, double Flow, double SupplyTemp, double IndoorTemp, double LeakTemp);
// The flow that holds the room at RoomTemp; 0 when the air cannot help or the room needs none.
double GetFlowForRoomTemp(CalcContext& ctx, int p, int c, double RoomTemp, double SupplyTemp, double LeakTemp);

// Room temperature at the unit's running flow (-999 without a system).
double GetPassiveTemp(CalcContext& ctx, int p, int c, float LeakTemp);
// The same, at least the lowest allowed room temperature of the case.
double GetPassiveTempLimited(CalcContext& ctx, int p, int c, float LeakTemp);
// Room temperature at Flow (-999 without a system).
double GetPassiveTempAtFlow(CalcContext& ctx, int p, int c, float LeakTemp, float Flow);
// Room temperature at the unit's minimum flow, at least Lower (without a system: at no flow, not raised).
double GetMinFlowTemp(CalcContext& ctx, int p, int c, float Lower, double LeakTemp);

}  // namespace hvac
}  // namespace kr7
