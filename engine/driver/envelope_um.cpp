#include "engine/driver/envelope_um.h"

#include "model/project/project_model.h"

#include <cmath>

namespace kr7 {

namespace {

double bridgeUA(const ProjectModel& project, Prompt& prompt, const envelope::BuildingEditValues& edit, bool* partOverfull)
{
    const envelope::BuildingValues& b = project.building;
    envelope::UmClass um = project.envelope.Um;
    um.IntegratedCalc(1, {b, edit, prompt});

    double sumA = 0, sumT = 0;
    for (int part = 0; part <= 5; ++part) {
        // Gross area, U-values and areas of the opaque part, the windows and the doors; -1 marks a
        // component the part does not have (its area is 0).
        double A, U, Aw = 0, Uw = -1, Ad = 0, Ud = -1;
        bool large;
        if (part == 0) {
            A = b.Kr_Roof(0), U = b.Kr_Roof(2), Aw = b.Kr_Roof(3), Uw = b.Kr_Roof(6);
            large = std::fabs(A) > 0.00001;
        } else if (part <= 4) {
            const int f = part - 1;
            A = b.Kr_Wall(f, 0), U = b.Kr_Wall(f, 2), Aw = b.Kr_Window(f, 0), Uw = b.Kr_Window(f, 2);
            Ad = b.Kr_PortArea(f), Ud = b.Kr_PortUVal(f);
            large = std::fabs(A) >= 0.000001;
        } else {
            A = b.Kr_Base(0), U = b.Kr_Base(2);
            large = std::fabs(A) >= 0.00001;
        }
        const double An = A - Aw - Ad - um.Area_Bridge_Direction_Area(part);  // may be negative
        if (partOverfull && !(An >= 0))
            *partOverfull = true;
        const double H = large ? Uw * Aw + U * An + Ud * Ad : 0;
        // The bridges count even where the part itself has no area.
        const double T = H + um.Point_Bridge_Direction_UA(part) + um.Length_Bridge_Direction_UA(part) +
                         um.Area_Bridge_Direction_UA(part);
        sumA += A;
        sumT += T;
    }
    return sumA != 0 ? sumT / sumA : -1;
}

}  // namespace

double CalcBridgeUA(const ProjectModel& project, Prompt& prompt, const envelope::BuildingEditValues& edit)
{
    return bridgeUA(project, prompt, edit, nullptr);
}

double CalcBridgeUA(const ProjectModel& project, Prompt& prompt, bool& partOverfull)
{
    partOverfull = false;
    return bridgeUA(project, prompt, envelope::BuildingEditValues{}, &partOverfull);
}

double CalcBridgeUA(const ProjectModel& project, Prompt& prompt)
{
    return CalcBridgeUA(project, prompt, envelope::BuildingEditValues{});
}

}  // namespace kr7
