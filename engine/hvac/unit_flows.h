// The supply-air flow of the air-handling unit for one day part (1 day, 2 night) of the current day type
// at one outdoor temperature, l/s per m² of floor, as the settings of the climate-control system and the
// unit describe it.
#pragma once

#include <cstdint>

namespace kr7 {

class Shema;
struct CalcContext;

namespace hvac {

// The lowest flow the unit runs at (0 without a system).
double GetMinFlow(CalcContext& ctx, int DayPart, float OutdoorTemp);
// The flow the unit runs at when it runs (10000 without a system); UseDayShare scales by the fans'
// share of the day part.
double GetUnitFlow(CalcContext& ctx, int DayPart, float OutdoorTemp, bool UseDayShare);
// The flow of a constant-volume unit with its two-speed, outdoor-compensation and night rules; 0 for a day
// part other than 1 and 2.
double GetCavFlow(CalcContext& ctx, int DayPart, float OutdoorTemp, bool UseDayShare);
// A flow moved toward the minimum flow by the temperature after the heat exchanger.
double GetCompensatedFlow(CalcContext& ctx, int DayPart, float OutdoorTemp, double DayFlow, double NightFlow);
// The average of the fan schedule for the day part after setting its levels from the two hygiene flows
// (the schedule keeps those levels).
float FanScheduleAverage(int DayPart, float Hyg1, float Hyg2, Shema& Schedule);

}  // namespace hvac
}  // namespace kr7
