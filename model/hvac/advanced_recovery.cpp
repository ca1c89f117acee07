/*
 * Copies the advanced recovery settings of one day type between the project and a separate struct,
 * and works out the temperature drop along a duct. Edits to the struct reach the project only
 * through StoreAdvancedRecovery, which may be given another day than the one read.
 */
#include "model/hvac/advanced_recovery.h"

namespace kr7 {

AdvancedRecovery AdvancedRecoveryOf(const ProjectHvac& hvac, int day)
{
    AdvancedRecovery r;
    for (int k = 1; k <= 10; ++k) {
        r.settings(k) = hvac.Kr_VerkningsgradVariUse(day, k);
        for (int m = 0; m <= 1; ++m)
            r.data(m, k) = hvac.Kr_VerkningsgradVariabel(day, m, k);
    }
    r.limit = hvac.Kr_VerkningsgradLimit(day);
    r.vari = hvac.Kr_VerkningsgradFull(day);
    r.fullUse = hvac.Kr_InAirProtected(day);
    return r;
}

void StoreAdvancedRecovery(ProjectHvac& hvac, int day, const AdvancedRecovery& r)
{
    for (int k = 1; k <= 10; ++k) {
        // Only the switch is skipped for k = 1; row 1 of the table is still stored below.
        if (k != 1)
            hvac.Kr_VerkningsgradVariUse(day, k) = r.settings(k);
        for (int m = 0; m <= 1; ++m)
            hvac.Kr_VerkningsgradVariabel(day, m, k) = r.data(m, k);
    }
    hvac.Kr_VerkningsgradLimit(day) = r.limit;
    hvac.Kr_VerkningsgradFull(day) = r.vari;
    hvac.Kr_InAirProtected(day) = r.fullUse;
}

double DuctLossDrop(double ua, double area, double flow, double ductTemp, double surroundingTemp)
{
    // Dividing by 1000 turns l/s into m³/s, so c is in W/°C: 100 m² at 0.5 l/s per m² gives 60.78,
    // and a UA of 10 across 38 °C then drops 6.25 °C.
    const double c = area * flow * 1215.6 / 1000;
    // Written as a negated comparison so that a NaN also returns 0, along with zero, tiny and
    // negative flows.
    if (!(c > 1e-10))
        return 0;
    return ua * (ductTemp - surroundingTemp) / c;
}

}  // namespace kr7
