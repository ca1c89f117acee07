// The fan power at part load.
#pragma once

namespace kr7 {

struct CalcContext;

namespace hvac {

// The fan's part-load value at flow x (l/s per m²) by the unit's fan control type: the fan power
// expressed as a flow, so that result / x × z is the SFP at that flow. type is Kr_FanControl(0), y the
// design flow, z the design SFP (Kr_Fantal), w the value at zero flow (the VAV law only). The low-flow
// value and its flow are read from the project (Kr_FanControl(1), (2)).
float GetControlledValue(const CalcContext& ctx, float type, float x, float y, float z, float w);

}  // namespace hvac
}  // namespace kr7
