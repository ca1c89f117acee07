// The drying of outdoor air in a cooling coil, weighed against the climate's hours by outdoor temperature
// and moisture content: the moist-air relations (Magnus saturation pressure at 1013 hPa), the ratio of
// total to sensible cooling over the year, and the figures of one outdoor state (the look point).
// Headless: the moisture handling window shows what these give.
#pragma once

#include "core/base/array.h"

#include <cstdint>
#include <optional>

namespace kr7 {

// Hours by whole-degree outdoor temperature (-50..50 °C) and whole moisture-content class (0..100 g/kg).
using MoistureHoursTable = Array<std::int32_t, 2>;
MoistureHoursTable EmptyMoistureHours();

// Saturation vapour pressure, hPa, of air at T °C.
double SaturationPressure(float T);
// Saturation moisture content, g/kg dry air, at T °C (single precision, as the coil figures are kept).
float SaturationMoisture(float T);
// Enthalpy of moist air, kJ/kg dry air, at T °C and moisture content x g/kg.
double entalpi_(double Tempin, double XIn);

// The climate's hours by temperature and relative humidity (0..100 %) as hours by temperature and
// moisture-content class: each cell's moisture content is that of its relative humidity at its
// temperature; a content above 100 g/kg falls outside the table and is left out.
MoistureHoursTable MoistureHoursFromRelative(const Array<std::int16_t, 2>& relativeHours);

struct MoistureInputs {
    float returnAirPercent = 0;   // R
    float coolantIn = 5;          // °C
    float coolantOut = 7;         // °C
    float supplyTemp = 16;        // Tin, °C
    float lookTemp = 30;          // °C
    float lookMoisture = 18;      // g/kg
};

// The figures of the look point; none of them when the point lies outside the table.
struct LookPoint {
    int Tl = 0, xl = 0;             // the point's classes
    std::optional<float> load;      // Pl, the coil load fraction; none when no climate state sets a design load
    float Tcl = 0, xcl = 0;         // the coil state at that load
    double enthalpy = 0;            // h(Tl, xl)
    float xAfter = 0;               // moisture content after cooling
    double enthalpyAfter = 0;       // h(Tin, xAfter)
    std::int32_t hours = 0;         // hours of the point's cell
    std::int32_t worse = 0;         // hours of the point's cell and of warmer and moister cells (to 49 °C, 29 g/kg)
};

struct MoistureResult {
    float Tm = 0, xm = 0;           // coil point: mean coolant temperature and its saturation content
    float Tin = 0, xin = 0;         // supply point
    float Dmax = 0;                 // design enthalpy drop, kJ/kg
    std::optional<double> ratio;    // Kvot; none when no hour lies above the supply temperature
    std::optional<LookPoint> look;  // none when the point lies outside -50..50 °C or 0..100 g/kg
};

MoistureResult CalcMoisture(const MoistureHoursTable& hours, const MoistureInputs& in);

}  // namespace kr7
