// The building's surroundings; the program uses only the orientation angle of the building, in degrees
// (facades south, east, west, north turned by this angle against the compass).
#pragma once

#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"

#include <QString>

#include <cstdint>

namespace kr7::envelope {

struct Omgivning {
    std::int16_t Ntal = 0;
    QString Namn;
    bool OneStep = false;
    bool TwoStep = false;
    float ByggnadsVinkel = 0.0f;
};

// The orientation angle brought into 0 <= angle < 360, as the calculation reads it: while negative 360
// is added, then whole turns are taken away and 360 becomes 0. An angle more than 32767 turns away
// raises OverflowError on either side (adding 360 at a time would never bring a far negative one up).
inline float NormalisedAngle(float angle)
{
    constexpr float Furthest = 360.0f * 32767.0f;
    float a = angle;
    if (!(a >= -Furthest))
        throw OverflowError(QStringLiteral("ByggnadsVinkel"));
    while (a < 0)
        a = a + 360;
    a = float(ModValue(double(a) + 360, 360));
    if (a == 360)
        a = 0;
    return a;
}

// The angle as the printouts and exports show it after a calculation: normalised, or as stored when it
// is too far out to normalise (the calculation then says so).
inline float ShownAngle(float angle)
{
    try {
        return NormalisedAngle(angle);
    } catch (const RuntimeError&) {
        return angle;
    }
}

}  // namespace kr7::envelope
