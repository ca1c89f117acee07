// Round numbers for diagram axes: the largest or smallest value of a series turned into an axis end, with
// the steps between labelled and minor ticks, and the stepped index scale of the profitability prints. Each
// caller uses one of these; their rules differ.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

// The value rounded to its leading digit: "MAX" up (unless the rest is below a hundredth of the leading power
// of ten), "MIN" down; the magnitude is rounded and the sign kept ("MAX" of -123 is -200). Any other mode 0.
float ScaleRoundValue(double value, const QString& mode);

// Axis maximum, major and minor step for a maximum m: 0.2, 0.5 or 1 times the next power of ten above |m|,
// each rounded to one significant digit.
void ScaleAxisSteps(float maximum, float& axisMaximum, float& majorStep, float& minorStep);

// The label step and the minor tick step of the axis NiceAxisMax chose last. The caller keeps one of these
// with its diagram; NiceAxisMax leaves it as it was when it finds nothing.
struct AxisSteps {
    float AxisMajorStep = 0.0f;
    float AxisMinorStep = 0.0f;
};

// The smallest of 1, 2 and 5 times a power of ten (10^-20 .. 5 * 10^20) above v (at or above v for v <= 1),
// with its steps: 1 * 10^j steps 0.2 and 0.1 * 10^j, 2 * 10^j steps 1 and 0.2 * 10^j, 5 * 10^j steps 1 and
// 0.5 * 10^j. v = 0 gives 1 and no steps; a value outside the range (also any negative one) gives 0.
float NiceAxisMax(double value, AxisSteps& steps);

// The stepped index scale of the profitability prints: entry i of StepScaleValue is the i-th step value, and
// StepScaleIndex at a step value gives its entry. Entries that no step reaches keep what they held; the print
// also writes StepScaleValue itself.
class StepScale {
public:
    Array<float> StepScaleValue{Bounds{0, 5120}};
    Array<float> StepScaleIndex{Bounds{0, 5120}};

    // Fills entries 0..100 with the steps for the print font size z.
    void BuildStepScale(float z);
    // The step after s: for z <= 0.001 the steps run 0..6, 8, 10, 15, 20, 25, 30, 40, 50 and on by 10; else
    // 0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90 and on by 20.
    static std::int16_t NextScaleStep(std::int16_t s, float z);
};

}  // namespace kr7
