// Small conversions of the driver's results that windows use too.
#pragma once

#include <cstdint>

namespace kr7 {

// The value a view shows for a weekday value a and a holiday value b by its day-type choice: 0 the week
// mean (5 a + 2 b) / 7, -1 and 2 the weekday, 3 the holiday, 4 the sum, 1 -9999 (nothing to show);
// any other choice gives -1000 - mode.
float GetWeekMean(float a, float b, std::int32_t mode);

// The half-degree outdoor class of a temperature: CInt(2 t) with halves to even, 100 above 49.5 °C and
// -100 below -49.5 °C.
std::int16_t TempToClass(float temperature);

}  // namespace kr7
