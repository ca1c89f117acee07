/*
 * Each user's power times 1000 is divided by the floor area: 2 for 1000 h over 600 m² adds 3.33
 * W/m² and 3333 Wh/m².
 */
#include "engine/aggregation/extra_el.h"

#include "model/project/project_model.h"

#include "core/base/errors.h"

namespace kr7 {

ExtraElSum ExtraElOf(const ProjectModel& project)
{
    ExtraElSum s;
    const float area = project.building.Kr_Totalyta;
    const int n = project.kr.Kr_Antal_ExtraEl;
    // Without users nothing is divided, so a zero area yields zero sums.
    if (n > 0 && area == 0)
        throw DivisionByZeroError(QStringLiteral("Kr_Totalyta"));
    for (int i = 0; i < n; ++i) {
        const ExtraElUser& u = project.kr.Kr_ExtraEl(i);
        s.power += u.Effekt * 1000 / area;
        s.energy += u.Effekt * 1000 * u.Drifttid / area;
    }
    return s;
}

}  // namespace kr7
