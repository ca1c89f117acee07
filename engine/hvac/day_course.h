// The indoor temperature over the day of one outdoor class of the current day type: the day part (10 h)
// and the night part (14 h) float between what the room settles at with the scheduled ventilation and
// what the air-handling unit can hold, with the building's heat storage, the set and the lowest allowed
// indoor temperatures, active night cooling and airing on warm days.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

namespace hvac {

// SetT: the set indoor temperature of the class (Lv_InDoorTemp_Set(U, c, 1)), used for both periods.
// R1, R2: the indoor temperatures of the day part and the night part (the cells Lv_InDoorTempCase(U,
// 1, c) and (U, 2, c)); CoolNeed1, CoolNeed2: the class's balance temperatures of the day parts (the
// cells Lv_BalansTemp(U, 0, c) and (U, 1, c)). MeanOut: the daily mean outdoor temperature of the
// class, (10 × day-part + 14 × night-part temperature) / 24.
//
// Besides its arguments it writes the period boundaries and the case code (planes 0, -1 and -2 of
// Lv_InDoorTempCase), the period hours, the free-floating hours (hvac.Lv_MinFlowHours), the balance
// temperatures of the class, the period records of the day pattern, the trace and the export columns
// 7..10 and 16..20. An error shows its message, marks the run incomplete and ends the class's day
// course; what was written before it stays.
void CalcIndoorTempDayCourse(CalcContext& ctx, float SetT, std::int16_t cls, float& R1, float& R2, float& CoolNeed1,
                             float& CoolNeed2, float MeanOut);

// What the run's day course starts each day type from: no pattern periods stored, the whole day part and
// night part free-floating, active night cooling not started.
void StartDayCourses(CalcContext& ctx);

}  // namespace hvac
}  // namespace kr7
