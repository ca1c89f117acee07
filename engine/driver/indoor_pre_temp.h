// The pre-temperature step: whether each class of the current day type needs heat, runs free or
// overheats, its balance temperature and the indoor temperature the case calculation starts from.
#pragma once

namespace kr7 {

struct CalcContext;

// For every class of the climate's range and both day parts: Lv_BalansTemp, Lv_InDoorTempCase planes
// 1 and 0 (day part) and 2 and -1 (night part), Lv_GainTemp (also filled outside the range from the end
// classes), Lv_RecoveryEff, and Lv_DiagramMarks 4..7 back to "no marker". An error is shown
// ("PreTemp_error"), marks the run incomplete and ends the step; what was written stays.
void PreTemp(CalcContext& ctx);

}  // namespace kr7
