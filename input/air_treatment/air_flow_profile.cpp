/*
 * Scans the profile for its largest flow, and rounds flows and temperature classes out to axis
 * limits.
 */
#include "input/air_treatment/air_flow_profile.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

FlowAxis FlowAxisOf(double y)
{
    struct Rule {
        double above, top, step;
    };
    static constexpr Rule rules[] = {{1000, 10000, 1000}, {100, 1000, 100}, {50, 100, 10}, {10, 50, 10}, {5, 10, 1},
                                     {1, 5, 1},           {0.5, 1, 0.1},    {0.1, 0.5, 0.1}, {0.05, 0.1, 0.01},
                                     {0.01, 0.05, 0.01}};
    // The bounds are strict and run downwards, so 1000 gets top 1000 with step 100, not top 10000.
    for (const Rule& r : rules)
        if (y > r.above)
            return {r.top, r.step};
    // A flow of 0.01 or less keeps its own value as the top.
    return {y, 1};
}

double LargestFlow(const AirFlowProfileData& d)
{
    double y = 0;
    // The clamp keeps t inside the array's -100..100.
    for (int t = std::max(d.lo, -100); t <= std::min(d.hi, 100); ++t)
        for (int day = 1; day <= (d.holidays ? 2 : 1); ++day)
            for (int part = 1; part <= 2; ++part)
                y = std::max(y, double(d.flow(day, part, t)));
    return y;
}

ClassAxis ClassAxisOf(int lo, int hi)
{
    // Dividing by 10.0 lets negatives round outwards: -37 gives -40, where integer division would
    // give -30.
    return {int(std::floor(lo / 10.0)) * 10, int(std::ceil(hi / 10.0)) * 10};
}

}  // namespace kr7
