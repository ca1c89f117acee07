// Window airing and the mapping of outdoor classes to indoor temperatures after the passes of a day type.
#pragma once

namespace kr7 {

struct CalcContext;

// For the current day type: window airing pulls each class's indoor temperatures (the day-part and
// night-part means and the two ends of the daily swing) toward the outdoor temperature by the shares of
// the project's airing input, keeps them above the permitted minimum and makes them rise with the
// class; then the hours of the two day parts are spread over indoor classes and every outdoor class is
// paired with the indoor temperature at the same cumulative share of hours (Lv_InDoorTempFreq planes -1
// and -2). Last, the results window's regulation check runs when the caller gave one.
void CalcAiringIndoorTemp(CalcContext& ctx);

}  // namespace kr7
