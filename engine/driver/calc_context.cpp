/*
 * Sizes the driver's tables by fixing their index ranges at construction.
 */
#include "engine/driver/calc_context.h"

namespace kr7 {

// Each pair holds a dimension's first and last index; Lv_BalansTemp takes day part minus 1 before
// the class, while Lv_InDoorTemp_Min takes the class second.
DriverState::DriverState()
    : InternalShadeByDir({0, 5}),
      Pv_HygienFlowStart({0, 3}),
      Kr_SupplyAirFlow_Need({1, 2}),
      Lv_ActualInDoorTemp({0, 1}),
      Lv_InDoorTemp_Min({1, 2}, {-100, 100}, {-2, 2}),
      Lv_InDoorTemp_Max({1, 2}, {-100, 100}, {-2, 2}),
      Lv_InDoorTemp_Set({1, 2}, {-100, 100}, {-2, 2}),
      Lv_BalansTemp({1, 2}, {0, 1}, {-100, 100}),
      Kv_MinTempClass({0, 2}),
      Kv_MaxTempClass({0, 2}),
      Lv_MonthCutOffFactor({0, 10}, {0, 12})
{
}

}  // namespace kr7
