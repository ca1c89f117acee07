// For tests: a climate-control system file of a project's own system that brings schedules of its
// own, so that a measure loading it changes the figures only through those schedules.
#pragma once

#include "core/files/binary_file.h"
#include "model/hvac/climate_system_file.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"

#include <QString>

#include <memory>

namespace kr7::testing {

// Writes the project's own system with a workday system schedule that runs it at a fifth outside
// 8:00-18:00; false when the file can't be written.
inline bool WriteOwnScheduleSystemFile(const ProjectModel& p, const QString& path)
{
    ClimateSystemFile c;
    c.workHoliSplit = p.kr.HVACDAY;
    c.set.loadFrom(p);
    for (int d = 1; d <= 2; ++d) {
        c.projectSystemval(d) = p.hvac.Kr_Systemval(d);
        c.projectUserFlowSel(d) = p.hvac.Bl_UserFlowSel(d);
        c.projectSupplyAirFlowDim(d) = p.hvac.Kr_SupplyAirFlow_Dim(d);
        c.projectHygienFlow(d, 1) = p.hvac.Kr_HygienFlow(d, 1);
        c.projectHygienFlow(d, 2) = p.hvac.Kr_HygienFlow(d, 2);
    }
    auto own = std::make_shared<Shema>();
    const float points[4][2] = {{0, 0.2f}, {480, 1.0f}, {1080, 0.2f}, {1440, 0.2f}};
    for (int i = 0; i < 4; ++i) {
        own->Mat(i, 0) = points[i][0];
        own->Mat(i, 1) = points[i][1];
    }
    own->Ntal = 2;
    own->CalcAver();
    c.workdaySchedule = own;
    BinaryFile f;
    if (!f.open(path, BinaryFile::Mode::Write))
        return false;
    WriteClimateSystemFile(f, path, c);
    return f.commit();
}

}  // namespace kr7::testing
