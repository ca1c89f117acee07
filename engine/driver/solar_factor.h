// The solar factor: the sun as the calculation knows it, a curve of the radiation on a surface over the
// outdoor temperature. The engine does not step through hours, so every user of solar radiation (the
// gains through windows, the sun heat of the power set-points, the attached space, the collectors' fast
// estimate, the sun views) asks for the factor of one direction and one kind of radiation at an outdoor
// temperature. The climate brings the curves; the windows' reflection choice picks one set of them; a
// building that stores solar heat between days has the factor damped towards the ends of the range of
// temperatures with hours, and without such storage the solar-load switch can turn the sun off.
#pragma once

#include "core/base/array.h"

#include <cstdint>
#include <functional>

namespace kr7 {

class Prompt;
class Texts;
struct CalcContext;

// Directions 0 roof (horizontal), 1 south, 2 east, 3 west, 4 north; kinds 1 direct, 2 diffuse.
struct SolarCurveInputs {
    // The climate's curves (reflection choice 1..3, kind 1..2, direction 0..4, parameter -4..4):
    // -4 the lower temperature limit and -3 the value below it, -2 the upper limit and -1 the value
    // above it, 0..4 the coefficients of a fourth-degree polynomial, lowest power first.
    const Array<float, 4>& Kv_SolarCurves;
    float Kv_TempDiff0 = 0;            // shift of the mean temperature of a derived climate, °C
    std::int16_t Pv_WindowRefl = 2;    // the windows' reflection choice 1..3
    const Array<float, 2>& Pv_SolLagringFac;  // storage between days (storage class 0..3, direction 0..5)
    std::int16_t Pv_StorageClass = 0;
    float Kv_SolTempRange0 = 0;        // middle of the range of temperatures with hours, °C
    std::int16_t SolarLoadOn = -1;     // the solar-load switch (true -1)
    // The run's scaling of the damped factor that keeps the year's sun (kind 1..2, direction 0..4); none
    // takes the damped factor as it is.
    const Array<float, 2>* Kv_SolStorageKeep = nullptr;
};

// The factor of one direction and kind at outdoor temperature t. A direction, kind, reflection choice or
// storage class outside its range raises SubscriptError.
float SolarFactorAt(const SolarCurveInputs& in, int direction, int kind, float t);

// The climate's curve alone at t, as the factor is without storage between days with the switch on.
float SolarCurveAt(const SolarCurveInputs& in, int direction, int kind, float t);

// The same with the error trapped: the error is shown (unless *shown is already true; the call then sets
// it) and the factor is 0.
float GetVstreck(const SolarCurveInputs& in, int direction, int kind, float t, Prompt& prompt, const Texts& texts,
                 bool* shown = nullptr);

// The inputs of a run: the project's reflection choice and solar-load switch, the climate's curves and
// shift, the run's moving factors, storage class and temperature range.
SolarCurveInputs SolarCurveInputsOf(const CalcContext& ctx);

// The lookup inside a run: an error is shown once per run and leaves the run incomplete.
float GetVstreck(CalcContext& ctx, int direction, int kind, float t);

// The run's lookup as the function the heat-production and attached-space models take.
std::function<float(int, int, float)> VstreckFunction(CalcContext& ctx);

}  // namespace kr7
