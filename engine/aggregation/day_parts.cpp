/*
 * Index 0 is derived from indices 1 and 2, powers by the larger signed value and energies by
 * addition, either from arguments or from what the quantity already holds.
 */
#include "engine/aggregation/day_parts.h"

#include "model/results/fysikal.h"

#include "core/numbers/arithmetic.h"

namespace kr7 {

void SetDayParts(FysikalClass& q, double eff1, double eff2, double ene1, double ene2)
{
    q.setEff(1, eff1);
    q.setEff(2, eff2);
    q.setEff(0, LargerOf(eff1, eff2));
    q.setMaxeff(1, eff1);
    q.setMaxeff(2, eff2);
    q.setMaxeff(0, LargerOf(eff1, eff2));
    q.setEne(1, ene1);
    q.setEne(2, ene2);
    q.setEne(0, ene1 + ene2);
}

void SumDayParts(FysikalClass& q)
{
    q.setEff(0, LargerOf(q.Eff(1), q.Eff(2)));
    q.setMaxeff(0, LargerOf(q.Maxeff(1), q.Maxeff(2)));
    // The cast makes the addition run in double precision.
    q.setEne(0, double(q.Ene(1)) + q.Ene(2));
}

}  // namespace kr7
