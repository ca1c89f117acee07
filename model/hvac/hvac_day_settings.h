// The air-handling settings of one day type: the start times of the two day parts, the flows of each part
// with the unit each was entered in, the flow-control options, two control-curve points per part and the
// fan type. Plain data, a copy operation, and the derivation from the older system data of a project.
// The project holds one per day type (ProjectHvac::HvacDayData), the climate-control window its working
// copy and the air-handling dialogs theirs; the calculation reads none of them. Header only, so that the
// project model can hold it without linking the rest of the air-handling model.
#pragma once

#include "core/base/array.h"

#include <cstdint>
#include <cstdlib>

namespace kr7 {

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

    void CopyOf(const KR7_2012_HVAC& Indata) { *this = Indata; }

    // Resets every variable to its default (part 1 from 8:00, part 2 from 18:00, control points -20 and
    // 20) and derives the fan type from the two-flow flag of DayType and the system type of the day type
    // USERDAY_I (the project's Bl_TwoFlow and Kr_Systemval). DayType outside 1..2 raises SubscriptError
    // after the reset.
    template <class Flags>
    void SetFromOld(int DayType, const Flags& Bl_TwoFlow, const Flags& Kr_Systemval, int USERDAY_I)
    {
        *this = KR7_2012_HVAC();
        StartTimeHour1 = 8;
        StartTimeHour2 = 18;
        ControlPoints1_1 = -20.0f;
        ControlPoints2_1 = -20.0f;
        ControlPoints1_2 = 20.0f;
        ControlPoints2_2 = 20.0f;
        const int twoFlow = Bl_TwoFlow(DayType);
        const int system = Kr_Systemval(USERDAY_I);
        if (std::abs(twoFlow) == 1 && system == 1)
            Fantype = 1;
        if (system == 2)
            Fantype = 2;
    }

    // The reverse: the two-flow flag of DayType from the fan type.
    template <class Flags>
    void SetOldData(int DayType, Flags& Bl_TwoFlow) const
    {
        if (Fantype == 1)
            Bl_TwoFlow(DayType) = 1;
        else if (Fantype == 0 || Fantype == 2)
            Bl_TwoFlow(DayType) = 0;
    }

    // Every field in its order, for a walk that reads or writes them (the project file's block).
    template <class IntegerField, class SingleField>
    void walk(IntegerField&& I, SingleField&& S)
    {
        for (int part = 0; part <= 1; ++part) {
            Part f = part == 0 ? first() : second();
            I(f.hour);
            I(f.minute);
            S(f.maxFlow);
            S(f.minFlow);
            S(f.breakPoint);
            S(f.hygFlow);
            I(f.sortMax);
            I(f.sortMin);
            I(f.sortHyg);
            I(f.autoFlow);
            I(f.outdoor);
            I(f.indoor);
            I(f.onlyNightLow);
        }
        S(ControlPoints1_1);
        S(ControlPoints1_2);
        S(ControlPoints2_1);
        S(ControlPoints2_2);
        I(DiffDayAndNight);
        I(Fantype);
    }

private:
    struct Part {
        std::int16_t& hour;
        std::int16_t& minute;
        float& maxFlow;
        float& minFlow;
        float& breakPoint;
        float& hygFlow;
        std::int16_t& sortMax;
        std::int16_t& sortMin;
        std::int16_t& sortHyg;
        std::int16_t& autoFlow;
        std::int16_t& outdoor;
        std::int16_t& indoor;
        std::int16_t& onlyNightLow;
    };
    Part first()
    {
        return {StartTimeHour1,  StartTimeMinute1, MaxFlow1,        MinFlow1,         MinFlowBreakPoint1,
                HygFlow1,        SelSortMaxFlow1,  SelSortMinFlow1, SelSortHygFlow1,  Auto_flow1,
                OutdoorTempFlow1, IndoorTempFlow1, OnlyNightLowFlow1};
    }
    Part second()
    {
        return {StartTimeHour2,  StartTimeMinute2, MaxFlow2,        MinFlow2,         MinFlowBreakPoint2,
                HygFlow2,        SelSortMaxFlow2,  SelSortMinFlow2, SelSortHygFlow2,  Auto_flow2,
                OutdoorTempFlow2, IndoorTempFlow2, OnlyNightLowFlow2};
    }
};

}  // namespace kr7
