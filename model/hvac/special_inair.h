// The switches of the unit's special supply-air functions, `Kr_SpecialInairI`(day type, 1..4), as the project
// file keeps them: 1 the intake-air temperature curve, 2 the flow controlled by the outdoor temperature, 3 the
// flow controlled by the indoor temperature, 4 the site window's temperature correction. The supply-air
// temperature control by cooling demand has its own variable, `Kr_SupplyTempByDemand`.
#pragma once

namespace kr7::ahu {

inline constexpr int IntakeCurveSwitch = 1;
inline constexpr int OutdoorFlowSwitch = 2;
inline constexpr int IndoorFlowSwitch = 3;

}  // namespace kr7::ahu
