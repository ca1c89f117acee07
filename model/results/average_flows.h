// The average air flows of a calculation, as the average-flows window shows them.
#pragma once

#include "core/base/array.h"

namespace kr7 {

// l/s per m² of floor by averaging kind 0..5 (0 over the year, 1 over the heating period, 2 while heat
// must be supplied, 3 at heating need; 4 and 5 unused), day part 0..2 (whole day, daytime, night-time)
// and day kind 0..2 (mean over the week, weekdays, weekends and holidays).
struct AverageFlowTable {
    Array<float, 3> values{{0, 5}, {0, 2}, {0, 2}};
};

}  // namespace kr7
