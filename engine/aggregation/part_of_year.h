// Counting only part of the year: the month results of a day type are rescaled to the days counted in
// each month, and the year result is rebuilt from them.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;

// The caller's choice of the days counted (the part-of-year window): on when Bl_PartOfYear is 1 or more;
// Kr_PartOfYearDays(m) the days counted in month m 1..12 (element 0 their sum).
struct PartOfYearChoice {
    std::int16_t Bl_PartOfYear = 0;
    Array<float, 1> Kr_PartOfYearDays{{0, 12}};
};

// With the choice on, scales the month energies of row USERDAY_I by the counted days over the calendar
// days (a month with no days counted is emptied) and rebuilds the quantities of CalcResult that come
// from the months as their sum, with the largest month powers; the year result then holds the current
// day type only, as the cases left it before. With the choice off nothing changes.
void ApplyPartOfYear(CalcContext& ctx, const PartOfYearChoice& choice);

}  // namespace kr7
