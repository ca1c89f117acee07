// The balance temperatures of one outdoor class of the current day type: the outdoor temperature at which
// the building would need neither heating nor cooling, given the room temperatures found for the class.
#pragma once

namespace kr7 {

struct CalcContext;

namespace hvac {

// RoomTemp1/2: the room temperatures of the day parts found for class c; IndoorTemp1/2: the indoor
// temperatures the balance temperatures refer to.
void SetCaseBalanceTemps(CalcContext& ctx, int c, float RoomTemp1, float RoomTemp2, float IndoorTemp1, float IndoorTemp2);

}  // namespace hvac
}  // namespace kr7
