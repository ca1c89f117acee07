// The air-flow profile of the last calculation: the ventilation air flow of each outdoor-temperature class
// against the outdoor temperature, for the day part and the night part of workdays and, when the project
// calculates holidays apart, of holidays. The scale rules are headless; the view draws what they give.
#pragma once

#include "core/base/array.h"

namespace kr7 {

// What the view draws: the flows and the class temperatures of the last calculation.
struct AirFlowProfileData {
    // Air flow of the class, l/s m² (day type 1..2, day part 1..2, class -100..100).
    Array<float, 3> flow{{1, 2}, {1, 2}, {-100, 100}};
    // Mean outdoor temperature of the class, °C (part 0..2: whole day, day part, night part; class).
    Array<float, 2> classTemp{{0, 2}, {-100, 100}};
    // The climate's lowest and highest outdoor-temperature classes (class = 2 × °C).
    int lo = 0, hi = 0;
    // Holidays calculated apart.
    bool holidays = false;
};

// The top of the flow axis and its grid step for the largest flow.
struct FlowAxis {
    double top = 0;
    double step = 1;
};
FlowAxis FlowAxisOf(double largestFlow);

// The largest flow drawn (holidays only when they are calculated apart); 0 at least.
double LargestFlow(const AirFlowProfileData& data);

// The temperature axis in class units: the multiples of 10 at or below lo and at or above hi.
struct ClassAxis {
    int xmin = 0, xmax = 0;
};
ClassAxis ClassAxisOf(int lo, int hi);

}  // namespace kr7
