// The specific fan power (SFP, kW per m³/s) of the air-handling unit at any air flow, from its value at
// the design flow and the curve settings Kr_SFP_Curve (mode, limit, break flow).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

// SFP modes (Kr_SFP_Curve(0)).
enum SfpMode : std::int16_t {
    SfpStandard = 0,       // constant, but in a variable-flow system with the flow ratio to 1.5 (speed control) or 1
    SfpLinear = 1,         // the limit up to the break flow, then straight to the design SFP
    SfpSpeedLimited = 2,   // the limit, rising with the power 1.5 above the break flow
    SfpVaneLimited = 3,    // the same with the power 1
    SfpSpeedTypical = 4,   // the flow ratio to 1.5, plus a rising extra below a quarter of the design flow
    SfpVaneTypical = 5,    // the same with the power 1
    SfpConstant = 6,
};

// The SFP at `flow` for a mode: `systemKind` (2 is variable air volume), the design SFP, the exponent
// type (1: speed control), the design flow, the flow, the break flow and the SFP limit, the flows in any
// one unit. A flow or design flow that is not positive gives the design SFP; so does an unknown mode,
// which is told through `unknownMode` with its message text. A break flow above the design flow with a
// flow between them (modes 2 and 3) has no SFP on the curve and gives the limit.
float GetSFP_foraflow(std::int16_t mode, std::int16_t systemKind, float designSfp, std::int16_t exponentType,
                      float designFlow, float flow, float breakFlow, float limitSfp,
                      const std::function<void(const QString&)>& unknownMode = {});

}  // namespace kr7
