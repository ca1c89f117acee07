// The analysis of the office in the total-analysis wiring tests: up to three plain measures (more
// facade insulation, a better roof, a tighter building), each costing 1 kkr, and stop rates that take
// whatever the measures give.
#pragma once

#include "model/totalanalysis/total_analys.h"

#include <QString>

#include <algorithm>

namespace kr7::testing {

inline void PlainOfficeMeasures(TotalAnalysClass& a, int count)
{
    for (int m = 1; m <= 255; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 0;
    const struct {
        int typ, sub;
        const char* v1;
        const char* v2;
        const char* name;
    } plain[] = {{2, 5, "100", "*", "Tilläggsisolering"}, {4, 5, "200", "*", "Takisolering"},
                 {16, 4, "40", "", "Tätning"}};
    for (int m = 1; m <= std::min(count, 3); ++m) {
        TotalAnalysÅtgärdClass& x = a.Åtgärd(m);
        x.nr = static_cast<std::int16_t>(m);
        x.typ = static_cast<std::int16_t>(plain[m - 1].typ);
        x.UnderTyp = static_cast<std::int16_t>(plain[m - 1].sub);
        x.Namn = QString::fromUtf8(plain[m - 1].name);
        x.setData(1, QString::fromUtf8(plain[m - 1].v1));
        x.setData(2, QString::fromUtf8(plain[m - 1].v2));
        x.kostnad = 1;
        x.KostnadSort = 1;
    }
    a.LägstaLönsamhetInd = -1e9f;
    a.LägstaLönsamhet = -1e9f;
}

}  // namespace kr7::testing
