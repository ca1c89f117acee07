// A five-index table of the project model (the room-type loads by day type, value kind, day part,
// period and room type). It is an Array of four-index Arrays along the first index, so every index is
// bounds-checked by kr7::Array and raises the subscript error outside its range.
#pragma once

#include "core/base/array.h"

namespace kr7 {

template <typename T>
class Array5 {
public:
    Array5() = default;
    Array5(Bounds b1, Bounds b2, Bounds b3, Bounds b4, Bounds b5) { redim(b1, b2, b3, b4, b5); }

    void redim(Bounds b1, Bounds b2, Bounds b3, Bounds b4, Bounds b5)
    {
        planes_.redim(b1);
        for (auto& plane : planes_)
            plane.redim(b2, b3, b4, b5);
    }

    T& operator()(int i1, int i2, int i3, int i4, int i5) { return planes_(i1)(i2, i3, i4, i5); }
    const T& operator()(int i1, int i2, int i3, int i4, int i5) const { return planes_(i1)(i2, i3, i4, i5); }

    void fill(const T& value)
    {
        for (auto& plane : planes_)
            plane.fill(value);
    }

    int lbound(int dimension = 1) const
    {
        return dimension == 1 ? planes_.lbound(1) : planes_(planes_.lbound(1)).lbound(dimension - 1);
    }
    int ubound(int dimension = 1) const
    {
        return dimension == 1 ? planes_.ubound(1) : planes_(planes_.lbound(1)).ubound(dimension - 1);
    }

    bool operator==(const Array5&) const = default;

private:
    Array<Array<T, 4>, 1> planes_;
};

}  // namespace kr7
