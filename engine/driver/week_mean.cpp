#include "engine/driver/week_mean.h"

#include "core/base/conversions.h"

namespace kr7 {

float GetWeekMean(float a, float b, std::int32_t mode)
{
    switch (mode) {
    // Formed in double precision, as the mean of two Singles with whole-number weights is.
    case 0: return float((5.0 * double(a) + 2.0 * double(b)) / 7.0);
    case 1: return -9999.0f;
    case -1:
    case 2: return a;
    case 3: return b;
    case 4: return float(double(a) + double(b));
    default: return float(-1000.0 - double(mode));
    }
}

std::int16_t TempToClass(float temperature)
{
    if (double(temperature) > 49.5)
        return 100;
    if (double(temperature) < -49.5)
        return -100;
    return CInt(2.0 * double(temperature));
}

}  // namespace kr7
