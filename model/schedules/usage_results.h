// Puts the figures of the usage-schedule step into the result set of the running calculation.
#pragma once

#include "model/schedules/usage_schedules.h"

namespace kr7 {

class ResultatClass;

// user(kind 1..3, season 1..2): energy, mean and peak power by day part; season 0: mean and peak
// power; LightPart, PersonPart and AuxPart: mean and peak power by day part.
void storeUsageSchedules(const UsageScheduleResult& usage, ResultatClass& CurrentResult);

}  // namespace kr7
