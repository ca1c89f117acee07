// Whether active night cooling runs in an outdoor-temperature class of the current day type.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// True when active night cooling runs at the class of outdoor temperature t (class / 2) for the current
// day type: it must be switched on for the day type, the system must not be the water-borne cooling
// system (the run then switches it off for the day type), the night-part outdoor temperature of the
// class must lie strictly inside the settings' outdoor window, and the start condition must have held
// at this or a colder class of the day type (the run's Lv_NightCoolOnFrom latches it). The start
// conditions read the class below; the coldest class (-100) has none, so there only the start on the
// outdoor temperature alone can hold. flag has no effect.
bool ActiveNightCoolingOn(CalcContext& ctx, float t, std::int16_t flag = 0);

}  // namespace kr7
