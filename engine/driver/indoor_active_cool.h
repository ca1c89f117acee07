// The active-cooling step: the indoor temperatures of every class of a day type settled with the air
// handling, active night cooling by system type, and person heat that follows the indoor temperature.
#pragma once

namespace kr7 {

struct CalcContext;

// For every class of the climate's range of the current day type: the gain temperatures, the night
// supply-air temperature where active night cooling runs (by system type, within the permitted
// supply-air temperatures), the person-heat search when person heat varies with the indoor
// temperature, and the repeat of a class while its indoor temperatures move by more than 1 K. Then the
// classes outside the range, the smoothing of isolated jumps of the balance temperature, and the
// indoor-temperature frequency. The calculation notice's bar follows the classes and is removed after
// them. An unknown system type is reported once and marks the run incomplete;
// an error is shown ("ActivCool_error"), marks the run incomplete and ends the step.
void ActivCool(CalcContext& ctx);

// The calculation notice's bar in twips at class c of the classes lowest..highest: 0 at the lowest,
// CalcNoticeBarWidth at the highest. A range of one class is complete at its only class; a class
// outside the range counts as its nearer end.
int CalcNoticeWidth(int c, int lowest, int highest);

}  // namespace kr7
