// The balance breakdown by outdoor-temperature class, fitted to the closed year result.
#pragma once

namespace kr7 {

struct CalcContext;

// Forms the whole-day hours of each class (Kv_UseHours part 0 = part 1 + part 2) and scales the class
// values of every balance part 1..17 of Lv_BalanceByTemp, for the whole day and both day parts, so that
// their hour-weighted sum equals the part's signed energy in the run's year result. A part whose class
// values add up to 0.01 or less in size while the result holds an energy gets the mean power of that
// energy over the hours of the day part in every class that has hours.
void FitClassBalanceParts(CalcContext& ctx);

}  // namespace kr7
