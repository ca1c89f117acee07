// Booking a case's energy into a quantity of the running result set.
#pragma once

#include "engine/aggregation/month_weighting.h"

#include "model/results/fysikal.h"

#include <QString>

#include <cstdint>

namespace kr7::casebalance {

// Adds amount (Wh/m²) to the energy of day part d of quantity q.
inline void addEnergy(const FysikalPtr& q, std::int16_t d, double amount)
{
    q->setEne(d, q->Ene(d) + amount);
}

// Books the power of a case (W/m², over w hours of class t in day part d) into the month results and
// its energy into quantity q of the running result.
inline void bookCase(CalcContext& ctx, const FysikalPtr& q, const NamedUnit& unit, float power, float w,
                     std::int16_t t, std::int16_t d)
{
    AddGainPart(ctx, unit, power, w, t, d, 0, 0);
    addEnergy(q, d, double(w) * power);
}

// Records a peak power of the case in the month results (months: ClassMonths of class t) and in the
// running result; clip 0 stores a negative peak as 0 in the running result.
inline void recordPeak(CalcContext& ctx, const MonthSpread& months, const FysikalPtr& q, const NamedUnit& unit,
                       float power, std::int16_t t, std::int16_t d, double clip = 1)
{
    SetMonthMax(ctx, months, unit, power, d, 0, 0);
    q->InitMax(d, t, power, clip);
}

}  // namespace kr7::casebalance
