// The heaviness class of a construction (0 light, 1 medium-heavy, 2 heavy) from its numeric heaviness,
// where larger values stand for lighter constructions. The class values the envelope weighs with are
// 0.05, 0.02 and 0.0075; the limits between the classes are the midpoints of neighbouring values.
#pragma once

#include <cstdint>

namespace kr7::envelope {

// The comparisons are made in double precision on the value as passed: a Single holding 0.035 widens to
// slightly more than 0.035 and is light, one holding 0.01375 widens to slightly less and is heavy.
inline std::int16_t GetHeavynessClass(double value)
{
    if (value > 0.07 / 2)
        return 0;
    if (value < 0.0275 / 2)
        return 2;
    return 1;
}

}  // namespace kr7::envelope
