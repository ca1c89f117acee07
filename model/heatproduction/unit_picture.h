// The picture on which the heat-pump test draws a unit's temperature curve: hours across, °C upwards.
#pragma once

#include <cstdint>

namespace kr7 {

class UnitPicture {
public:
    virtual ~UnitPicture() = default;
    // A straight line in the given colour (blue * 65536 + green * 256 + red).
    virtual void Line(float x1, float y1, float x2, float y2, std::int32_t colour) = 0;
};

}  // namespace kr7
