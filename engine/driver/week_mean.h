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

namespace kr7 {

struct CalcContext;

// With the weekday/holiday split: after the weekday run, five times its heat-loss figures (transmission
// parts 1..24, ventilation and leakage of the year and of the weekday's month results) and of balance
// items 1..19 of the per-class table are kept in the run's tables; after the holiday run the same
// figures become the week mean (5 weekdays + 2 holidays) / 7 in the year result, the holiday's month
// results and the per-class table.
void StoreWeekdayResults(CalcContext& ctx);
void CombineWeekResults(CalcContext& ctx);

// The driver's week weighting at the end of a day type when the weekday and the holiday both run: the
// weekday's figures kept, the holiday's joined with them, and the regulation check's step energies
// weighted 5/7 and 2/7.
void DayTypeWeights(CalcContext& ctx);

}  // namespace kr7
