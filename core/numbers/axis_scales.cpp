/*
 * Turns an extreme value of a series into a round axis end, by three independent rules, and fills
 * the table of a stepped index scale. The axis functions find a power of ten near the value and
 * scale a small set of factors by it, handing any steps back through reference parameters.
 * BuildStepScale walks NextScaleStep from 0 and stores the mapping in both directions.
 */
#include "core/numbers/axis_scales.h"

#include "core/base/conversions.h"
#include "core/numbers/number_format.h"

#include <cmath>

namespace kr7 {

namespace {

double log10Of(double y)
{
    return std::log(y) / std::log(10.0);
}

}  // namespace

float ScaleRoundValue(double value, const QString& mode)
{
    if (value == 0.0)
        return 0.0f;
    const double a = std::fabs(value);
    // For 1000 the quotient of logarithms can land just below 3, making e 100; a / e is then 10
    // and both modes still give 1000.
    const double e = std::pow(10.0, std::floor(log10Of(a)));
    double r = 0.0;
    // With e = 100, MAX takes floor(1.23 + 0.99) = 2 for 123 and gives 200, but floor(1.995) = 1
    // for 100.5 and gives 100.
    if (mode == QStringLiteral("MAX"))
        r = e * std::floor(a / e + 0.99);
    else if (mode == QStringLiteral("MIN"))
        r = e * std::floor(a / e + 0.01);
    return CSng(value < 0 ? -r : r);
}

void ScaleAxisSteps(float maximum, float& axisMaximum, float& majorStep, float& minorStep)
{
    const auto oneDigit = [](double x) { return CSng(RoundSignificant(x, 1).toDouble()); };
    if (std::fabs(maximum) < 1e-20) {
        axisMaximum = oneDigit(1.0);
        majorStep = oneDigit(0.1);
        minorStep = oneDigit(0.05);
        return;
    }
    // L as a Single, so that an exact power of ten gives a whole L.
    const float L = static_cast<float>(log10Of(std::fabs(maximum)));
    // Truncation goes toward zero, so 450 (L about 2.65) has P = 1000, while 0.5 (L about -0.3)
    // has P = 10 and gets an axis end of 2.
    const double P = std::pow(10.0, 1.0 + std::trunc(L));
    if (static_cast<float>(0.2 * P) >= maximum) {
        axisMaximum = oneDigit(0.2 * P);
        majorStep = oneDigit(0.1 * P);
        minorStep = oneDigit(0.02 * P);
    } else if (0.5 * P >= maximum) {
        axisMaximum = oneDigit(0.5 * P);
        majorStep = oneDigit(0.1 * P);
        minorStep = oneDigit(0.05 * P);
    } else {
        axisMaximum = oneDigit(P);
        majorStep = oneDigit(0.1 * P);
        minorStep = oneDigit(0.05 * P);
    }
}

float NiceAxisMax(double value, AxisSteps& steps)
{
    if (value == 0.0)
        return 1.0f;
    double result = 0.0;
    int leading = 0;  // 1, 2 or 5
    double power = 0.0;
    if (value > 1.0) {
        // A leading digit other than 0 also ends the outer loop, since break leaves just the inner
        // one. The test is strict, so 10 passes over 10 and gets 20.
        for (int k = 0; k <= 20 && leading == 0; ++k) {
            power = std::pow(10.0, k);
            for (const int m : {1, 2, 5}) {
                if (value < m * power) {
                    leading = m;
                    break;
                }
            }
        }
    } else {
        // Runs downward from 1: 0.7 first exceeds 5 * 0.1 and gets 1, while 0.5 does not, exceeds
        // 2 * 0.1 and gets 0.5.
        for (int k = 0; k <= 20 && leading == 0; ++k) {
            const double p = std::pow(10.0, -k);
            if (value > 5 * p) {
                leading = 1;
                power = 10 * p;
            } else if (value > 2 * p) {
                leading = 5;
                power = p;
            } else if (value > 1 * p) {
                leading = 2;
                power = p;
            }
        }
    }
    if (leading == 0)
        return 0.0f;
    result = leading * power;
    switch (leading) {
    case 1:
        steps.AxisMajorStep = static_cast<float>(0.2 * power);
        steps.AxisMinorStep = static_cast<float>(0.1 * power);
        break;
    case 2:
        steps.AxisMajorStep = static_cast<float>(power);
        steps.AxisMinorStep = static_cast<float>(0.2 * power);
        break;
    default:
        steps.AxisMajorStep = static_cast<float>(power);
        steps.AxisMinorStep = static_cast<float>(0.5 * power);
        break;
    }
    return static_cast<float>(result);
}

void StepScale::BuildStepScale(float z)
{
    std::int16_t s = 0;
    for (int i = 0; i <= 100; ++i) {
        StepScaleValue(i) = s;
        StepScaleIndex(s) = static_cast<float>(i);
        s = NextScaleStep(s, z);
    }
}

std::int16_t StepScale::NextScaleStep(std::int16_t s, float z)
{
    int next = s + 1;
    // The tests build on each other: from 30, next runs 31, 32, 35, 40, which is the lasting
    // stride of 10.
    if (z <= 0.001f) {
        if (next > 6)
            next += 1;
        if (next > 10)
            next += 3;
        if (next > 30)
            next += 5;
    } else {
        // The equality tests expect s to come from this same sequence. From 30, next runs 31, 40,
        // 50.
        if (next == 3)
            next = 5;
        if (next == 6)
            next = 10;
        if (next == 11)
            next = 15;
        if (next == 16)
            next = 20;
        if (next > 20)
            next += 9;
        if (next > 30)
            next += 10;
    }
    return CInt(next);
}

}  // namespace kr7
