// The air leakage of a building without mechanical ventilation as the air-handling unit window states
// it: two air-change rates, N0 at no indoor-outdoor difference and N20 at 20 K colder outside, a growth
// with the square root of the difference from 20 °C indoors, and the curve over -25..25 °C with the
// axis ends of its drawing.
#pragma once

#include <array>

namespace kr7::ahu {

// The growth factor, % per square root of a kelvin.
double UnitLeakGrowth(double N0, double N20);

// The air-change rate at outdoor temperature T with growth factor k.
double UnitLeakRate(double N0, double k, double T);

struct UnitLeakCurve {
    double LeakK = 0;
    std::array<double, 51> n{};  // index T + 25
    double max = 0;              // axis ends
    double min = 0;
    bool drawable = false;       // false: the picture stays empty
};
UnitLeakCurve UnitLeakCurveOf(double N0, double N20);

}  // namespace kr7::ahu
