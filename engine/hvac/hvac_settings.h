// The air-handling settings of one day type: the start times of the two day parts, the flows of each part
// with the unit each was entered in, the flow-control options, two control-curve points per part and the
// fan type. Plain data, a copy operation, and the derivation from the older system data of a project.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

class ProjectModel;

class KR7_2012_HVAC {
public:
    std::int16_t StartTimeHour1 = 0;
    std::int16_t StartTimeMinute1 = 0;
    float MaxFlow1 = 0;
    float MinFlow1 = 0;
    float MinFlowBreakPoint1 = 0;
    float HygFlow1 = 0;
    std::int16_t SelSortMaxFlow1 = 0;   // unit index of the air-flow quantity
    std::int16_t SelSortMinFlow1 = 0;
    std::int16_t SelSortHygFlow1 = 0;
    std::int16_t Auto_flow1 = 0;
    std::int16_t OutdoorTempFlow1 = 0;
    std::int16_t IndoorTempFlow1 = 0;
    std::int16_t OnlyNightLowFlow1 = 0;
    std::int16_t StartTimeHour2 = 0;
    std::int16_t StartTimeMinute2 = 0;
    float MaxFlow2 = 0;
    float MinFlow2 = 0;
    float MinFlowBreakPoint2 = 0;
    float HygFlow2 = 0;
    std::int16_t SelSortMaxFlow2 = 0;
    std::int16_t SelSortMinFlow2 = 0;
    std::int16_t SelSortHygFlow2 = 0;
    std::int16_t Auto_flow2 = 0;
    std::int16_t OutdoorTempFlow2 = 0;
    std::int16_t IndoorTempFlow2 = 0;
    std::int16_t OnlyNightLowFlow2 = 0;
    float ControlPoints1_1 = 0;
    float ControlPoints1_2 = 0;
    float ControlPoints2_1 = 0;
    float ControlPoints2_2 = 0;
    std::int16_t DiffDayAndNight = 0;
    // 0 single-speed fan, 1 two-speed fan, 2 continuously variable.
    std::int16_t Fantype = 0;

    bool operator==(const KR7_2012_HVAC&) const = default;

    void CopyOf(const KR7_2012_HVAC& Indata);
    // Resets every variable to its default (part 1 from 8:00, part 2 from 18:00, control points -20 and
    // 20) and derives the fan type from the two-flow flag of DayType and the system type of the day type
    // USERDAY_I. DayType outside 1..2 raises SubscriptError after the reset.
    void SetFromOld(int DayType, const ProjectModel& project, int USERDAY_I);
    // The reverse: the two-flow flag of DayType from the fan type.
    void SetOldData(int DayType, Array<std::int16_t, 1>& Bl_TwoFlow) const;
};

}  // namespace kr7
