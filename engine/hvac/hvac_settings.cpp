/*
 * Translates between a project's older two-flow flag and system type and the settings record,
 * where only the fan type is carried in both directions.
 */
#include "engine/hvac/hvac_settings.h"

#include "model/project/project_model.h"

#include <cstdlib>

namespace kr7 {

void KR7_2012_HVAC::CopyOf(const KR7_2012_HVAC& Indata) { *this = Indata; }

void KR7_2012_HVAC::SetFromOld(int DayType, const ProjectModel& project, int USERDAY_I)
{
    *this = KR7_2012_HVAC();
    StartTimeHour1 = 8;
    StartTimeHour2 = 18;
    // A subscript error here leaves the start hours set but the control points at 0.
    const int twoFlow = project.hvac.Bl_TwoFlow(DayType);
    const int system = project.hvac.Kr_Systemval(USERDAY_I);
    if (std::abs(twoFlow) == 1 && system == 1)
        Fantype = 1;
    if (system == 2)
        Fantype = 2;
    ControlPoints1_1 = -20.0f;
    ControlPoints2_1 = -20.0f;
    ControlPoints1_2 = 20.0f;
    ControlPoints2_2 = 20.0f;
}

void KR7_2012_HVAC::SetOldData(int DayType, Array<std::int16_t, 1>& Bl_TwoFlow) const
{
    // Type 2 also writes 0, and other values leave the entry untouched.
    if (Fantype == 1)
        Bl_TwoFlow(DayType) = 1;
    else if (Fantype == 0 || Fantype == 2)
        Bl_TwoFlow(DayType) = 0;
}

}  // namespace kr7
