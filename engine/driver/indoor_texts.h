// Numbers of the language texts that the indoor-temperature steps show or give as the reason of an
// incomplete run.
#pragma once

namespace kr7::IndoorText {

constexpr int UnknownSystemType = 9360;      // "Unknown system type " (followed by the number)
constexpr int PowerSetIncomplete = 9361;
constexpr int SunheatIncomplete = 9362;
constexpr int PreTempIncomplete = 9363;
constexpr int ActivCoolIncomplete = 9364;
constexpr int IndoorTempFreqIncomplete = 9365;
constexpr int DayCourseMissing = 9366;
constexpr int SupplyAirByClassMissing = 9367;
constexpr int UnknownSystemTypeIncomplete = 9368;

}  // namespace kr7::IndoorText
