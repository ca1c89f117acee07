// The building's surroundings; the program uses only the orientation angle of the building, in degrees
// (facades south, east, west, north turned by this angle against the compass).
#pragma once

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

}  // namespace kr7::envelope
