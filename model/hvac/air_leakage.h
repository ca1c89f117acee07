// Air leakage from a pressure test of the envelope: the leakage coefficient from the flow measured at
// the test pressure, and from it the leakage flow and air changes under a mean wind pressure, from wind
// alone and from wind with the stack effect of the indoor-outdoor temperature difference.
#pragma once

#include <array>

namespace kr7 {

struct PressureTest {
    double testPressure = 50;   // Pa
    double flow = 0.6;          // measured flow in the unit of flowSort
    // 0 l/s per m² envelope, 1 m³/h per m² envelope, 2 l/s in total, 3 m³/h in total.
    int flowSort = 0;
    double envelopeArea = 1;    // m²; 0 counts as 1
    double floorArea = 1;       // m²; 0 counts as 1
    double volume = 1;          // m³; 0 counts as 1
    double height = 10;         // m
    double deltaT = 20;         // K
    // 0 windy (10 Pa), 1 normal (5 Pa), 2 own mean wind pressure, 3 the test pressure on the whole envelope.
    int site = 1;
    double ownWindPressure = 1; // Pa
};

struct PressureTestResult {
    bool valid = false;          // false: no test, or no leakage follows (the results are 0)
    double coefficient = 0;      // C = P / Q^1.5
    double stackPressure = 0;    // Pa, at mid height
    double testFlow = 0;         // l/s
    double windFlow = 0;         // l/s, from wind alone
    double windStackFlow = 0;    // l/s, from wind and stack effect
    // The shown results: air changes per hour (0 wind, 7 wind and stack), flow per m² envelope (1, 6),
    // per m² heated area (2, 5) and in total (3, 4), in l/s or, for the m³/h units, in m³/h.
    std::array<double, 8> shown{};
    bool cubicMetresPerHour = false;
};

PressureTestResult PressureTestLeakage(const PressureTest& test);

}  // namespace kr7
