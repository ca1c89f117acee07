/*
 * Turns an air-change rate into a heat-loss coefficient: the rate per hour times the volume, /
 * 3600, times the heat capacity of air. The rate comes from either a line through two table points
 * or the square-root formula, as the system type and the table flag decide.
 */
#include "engine/hvac/leakage_loss.h"

#include "engine/driver/calc_context.h"

#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7 {

float GetLeakageLoss(const CalcContext& ctx, std::int16_t DayPart, double IndoorTemp, double OutdoorTemp)
{
    const std::int16_t U = ctx.USERDAY_I;
    const ProjectModel& p = ctx.project;
    const auto& b = p.building;
    const auto& S = p.hvac.Kr_Details;
    const std::int16_t system = p.hvac.Kr_Systemval(U);

    if ((system == 4 || system == 5) && S(U, 5, 6) == 1.0f) {
        const float A = S(U, 6, 1);
        const float B = S(U, 6, 2);
        const float C = DayPart == 1 ? S(U, 6, 3) : S(U, 6, 4);
        const float D = DayPart == 1 ? S(U, 6, 5) : S(U, 6, 6);
        const double dT = IndoorTemp - OutdoorTemp;
        double n;
        if (dT <= 0)
            n = D;
        else if (A == B)
            n = (double(C) + double(D)) / 2;
        else {
            // With A = 0, B = 20, C = 0.1 and D = 0.5, a dT of 10 gives t = 0.5 and a rate of 0.3.
            const float t = CSng((dT - A) / (double(B) - double(A)));
            n = MaxSingle(0, double(C) + (double(D) - double(C)) * double(t));
        }
        return CSng(double(b.Kr_VOLYM) * n / 3600 * AirHeatCapacity);
    }

    const double n = (double(b.Kr_Leakfakt) * std::sqrt(std::fabs(IndoorTemp - OutdoorTemp)) / 100 + 1) *
                     double(b.Kr_Leaking);
    return CSng(std::fabs(n * double(b.Kr_VOLYM) / 3600 * AirHeatCapacity));
}

}  // namespace kr7
