// The sizing chain of the hot-water profile: from the floor area through the apartments (or tapping
// points), the norm flows and the probable flow to the design power of the hot-water heating. The
// hot-water window computes its automatic fields by these rules, and the calculation, the results and
// the text export take the design power in force from the same chain, so that one figure goes from the
// window to the results at every floor area: a field on Auto is derived from the profile and the floor
// area of now, a typed field is the stored value.
#pragma once

#include <array>

namespace kr7 {

class QVV_Class;

// The parameters of a sizing method: qm (combined flow per apartment, l/s), Qm (summed maximum flow
// per apartment, l/s), the factors a and Fi.
struct HotWaterSizingParameters {
    float qm = 0;
    float Qm = 0;
    float a = 0;
    float Fi = 0;
};

// The fixed parameters of the sizing methods 0..4 (0 offices and other buildings, 1..4 dwellings).
HotWaterSizingParameters HotWaterMethodParameters(int method);
// The method a profile sizes by: offices and other buildings by method 0, a dwelling by its stored
// method (1 in place of 0, which is not a dwelling's); method 5 takes the profile's own parameters.
int HotWaterMethodInForce(const QVV_Class& use);
HotWaterSizingParameters HotWaterParametersInForce(const QVV_Class& use);

// The probable flow (l/s) of a total norm flow N (l/s): (N − qm)·Fi + qm + a·√|qm·Fi|·√|N − qm|, limited
// to 0 … N; not rounded.
double HotWaterProbableFlow(double N, double qm, double Fi, double a);
// The design power of a probable flow q (l/s) heating water by dT (K) with ρ·cp (kJ/l·K): q·dT·ρcp kW for
// the building, per m² of floor `area` in W/m²; 0 for a negative power or no floor.
double HotWaterPowerKW(double q, double dT, double rhoCp);
double HotWaterPowerPerM2(double q, double dT, double rhoCp, double area);

// Every field of the chain as it stands for the profile on `Kr_Totalyta` m² of floor: the figures the
// window shows (the probable flow to three decimals, the power to two, as their fields read).
struct HotWaterSizing {
    float area = 0;          // m²
    float apartments = 0;    // apartments or tapping points
    float normFlowEach = 0;  // l/s per apartment or tapping point
    float normFlow = 0;      // l/s
    float probableFlow = 0;  // l/s
    float powerPerM2 = 0;    // W/m² of floor
};
HotWaterSizing HotWaterSizingOf(const QVV_Class& use, float Kr_Totalyta);

// The design power of the hot water in force, W/m² of floor, for day part 0..2: the typed Eff(part), or
// on Auto the chain's power (the same in every part).
float HotWaterDesignPower(const QVV_Class& use, float Kr_Totalyta, int part);

}  // namespace kr7
