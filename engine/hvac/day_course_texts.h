// Language-text numbers of the indoor-temperature day course, the supply-air step and the pattern view.
#pragma once

namespace kr7::hvac::DayCourseText {

constexpr int ErrorText = 449;          // the day course met an error (followed by the scratch value)
constexpr int ErrorTitle = 450;
constexpr int PeriodEnd = 451;          // export label: temperature at the end of period 1
constexpr int DayEnd = 453;             // export label: temperature at the end of period 2
constexpr int PeriodStart = 456;        // export label: temperature at the start of period 1
constexpr int DayPartTemp = 457;        // export label: indoor temperature of the day part
constexpr int NightPartTemp = 458;      // export label: indoor temperature of the night part
constexpr int FreeCourseTitle = 1328;   // title of an error of the free-floating course
constexpr int EmptyPeriod = 1329;       // the pattern view's start cell of an empty period
constexpr int PeriodCourseTitle = 1331; // title of an error of the period course
constexpr int NightFreeTemp = 1332;     // export label: free temperature of period 2
constexpr int DayPartTempB = 1333;      // export label: day-part temperature of the floated day
constexpr int NightPartTempB = 1334;    // export label: night-part temperature of the floated day
constexpr int SupplyAirError = 2715;    // the supply-air step met an error
constexpr int DayCourseIncomplete = 8140;   // run incomplete: the day course of a class stopped
constexpr int SupplyAirIncomplete = 8141;   // run incomplete: the supply air of a class stopped

}  // namespace kr7::hvac::DayCourseText
