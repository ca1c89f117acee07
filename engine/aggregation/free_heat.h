// Free heat gains by outdoor class: how much of the person and solar heat the building can use.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Free heat gains of the current day type by class, and the month energies of the internal loads.
void CalcFreeHeatGains(CalcContext& ctx);
// Person and solar heat count as free heat only at outdoor temperatures at or below the limits of the
// options (Kr_FreePersonalHeat, Kr_FreeSolarHeat); fills Kr_FreeHeatYear of the current day type.
void ApplyFreeHeatLimits(CalcContext& ctx);
// Solar load of the current day type for day part 1..2 at the class's outdoor temperature, W/m².
float GetClassSolarGain(CalcContext& ctx, std::int16_t dayPart, std::int16_t cls);

}  // namespace kr7
