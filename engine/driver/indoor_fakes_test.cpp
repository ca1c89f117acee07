// Stand-ins for the steps of other parts of the engine that the indoor-temperature steps call. They are
// weak, so the real steps take their place wherever those are linked; each gives a simple value a test
// can predict.
#include "engine/driver/indoor_services.h"

namespace kr7 {

__attribute__((weak)) void SetClassLossFactors(CalcContext&, std::int16_t, std::int16_t) {}

__attribute__((weak)) void CalcClassLossFactors(CalcContext&, float, float, std::int16_t) {}

// 100 W/K per day part plus the indoor-outdoor difference.
__attribute__((weak)) float GetLeakageLoss(const CalcContext&, std::int16_t dayPart, float indoorTemp,
                                           float outdoorTemp)
{
    return 100.0f * dayPart + indoorTemp - outdoorTemp;
}

// 10 per direction plus the kind.
__attribute__((weak)) float GetVstreck(CalcContext&, std::int16_t direction, std::int16_t kind, float)
{
    return 10.0f * direction + kind;
}

// 14 °C plus the day part; the flow is left alone.
__attribute__((weak)) float CalcDemandSupplyTemp(CalcContext&, float&, float, std::int16_t, std::int16_t dayPart)
{
    return 14.0f + dayPart;
}

}  // namespace kr7
