// The whole-day values of a result quantity from its day part (1) and night part (2).
#pragma once

namespace kr7 {

class FysikalClass;

// Power and maximum power of the day part and the night part become eff1 and eff2, their energies ene1 and
// ene2; the whole day (index 0) takes the larger power (a signed comparison) and the sum of the energies.
// A maximum power the quantity held before is replaced.
void SetDayParts(FysikalClass& q, double eff1, double eff2, double ene1, double ene2);
// Index 0 from the quantity's own day-part values, which stay as they are.
void SumDayParts(FysikalClass& q);
// Every power, maximum power and energy of the quantity becomes 0.
inline void ZeroDayParts(FysikalClass& q) { SetDayParts(q, 0, 0, 0, 0); }

}  // namespace kr7
