// The indoor-temperature frequency of a day type: the hours per year in each half-degree indoor class,
// and for each outdoor class the indoor temperature at the same cumulative share of the hours.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// The half-degree class of an indoor temperature: 100 above 49.7 °C, -100 below -49.7 °C, else
// Int(2 T + 0.49).
std::int16_t IndoorTempClass(float T);

// Rebuilds planes 1 and 2 (hours per indoor class, day and night part) and -1 and -2 (the indoor
// temperature paired with each outdoor class) of Lv_InDoorTempFreq for the current day type from the
// case indoor temperatures. With the developer's debug word set to language text 1202 it shows the end
// of the day-part pairing. An error is shown ("Dr_IndoorTempFreq_error"), marks the run incomplete and
// ends the step; what was written stays.
void Dr_IndoorTempFreq(CalcContext& ctx);

}  // namespace kr7
