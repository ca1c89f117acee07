// Booking a case's energy into a quantity of the running result set.
#pragma once

#include "model/results/fysikal.h"

#include <cstdint>

namespace kr7::casebalance {

// Adds amount (Wh/m²) to the energy of day part d of quantity q.
inline void addEnergy(const FysikalPtr& q, std::int16_t d, double amount)
{
    q->setEne(d, q->Ene(d) + amount);
}

}  // namespace kr7::casebalance
