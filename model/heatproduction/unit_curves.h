// The value of a unit's power curve and efficiency curve at one x value (outdoor temperature, supply
// temperature, solar irradiation or produced power, by the curve's kind), as the heat-production system
// window's tests show them. The calculation itself never evaluates these curves.
#pragma once

#include <optional>

namespace kr7 {

class PrimärEnergiUnits;

// The power in kW at x: nothing for an unlimited unit (kind 0), SPower for kind 1, and for the table
// kinds 2..4 the straight line between the neighbouring points of the first NrOfSetPointP points (taken
// in order of x; the end values beyond the outermost points). A ticked end limit takes over beyond its
// x limit (below MinTempP the value MinTempPP, above MaxTempP the value MaxTempPP); then a ticked lower
// and upper bound (MinPower, MaxPower) hold the result between them. A table kind without points gives 0.
std::optional<float> PowerCurveAt(const PrimärEnergiUnits& unit, float x);

// The efficiency at x: SEffi for kind 0, and for the table kinds 1..3 the same rules over the
// NrOfSetPointE points of TempE and Effi with the limits MinTempE/MinTempEE, MaxTempE/MaxTempEE,
// MinEffi and MaxEffi.
float EffiCurveAt(const PrimärEnergiUnits& unit, float x);

}  // namespace kr7
