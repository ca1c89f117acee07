// The table of places of the standard reference climates (Sveby 2016) as far as the current climate uses
// it: the latitude of a place. The standard-climate reading fills the table; until then it holds no place
// and Latitude() raises kr7::SubscriptError.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

class SVEBY16_DataClass {
public:
    // The latitude of place index; SubscriptError for a place the table does not hold.
    float Latitude(std::int16_t index) const { return latitude_(index); }

protected:
    Array<float, 1> latitude_;
};

}  // namespace kr7
