// The analyses of the office in the total-analysis wiring tests: measures set from a table, and up to
// three plain measures (more facade insulation, a better roof, a tighter building), each costing 1 kkr;
// the stop rates take whatever the measures give; or plain measures known only by their names.
#pragma once

#include "model/totalanalysis/total_analys.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace kr7::testing {

// One measure of a test analysis: its type, sub-type, first two values, name, cost in its cost unit
// and service-life class (0 keeps the new measure's).
struct OfficeMeasure {
    int typ, sub;
    const char* v1;
    const char* v2;
    const char* name;
    float cost = 1;
    int costUnit = 1;  // kkr
    int life = 0;
};

// The analysis's measures replaced by `measures`, and stop rates that take whatever they give.
inline void SetOfficeMeasures(TotalAnalysClass& a, std::initializer_list<OfficeMeasure> measures)
{
    for (int m = 1; m <= 255; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 0;
    int m = 0;
    for (const OfficeMeasure& p : measures) {
        TotalAnalysÅtgärdClass& x = a.Åtgärd(++m);
        x.nr = static_cast<std::int16_t>(m);
        x.typ = static_cast<std::int16_t>(p.typ);
        x.UnderTyp = static_cast<std::int16_t>(p.sub);
        x.Namn = QString::fromUtf8(p.name);
        x.setData(1, QString::fromUtf8(p.v1));
        x.setData(2, QString::fromUtf8(p.v2));
        x.kostnad = p.cost;
        x.KostnadSort = static_cast<std::int16_t>(p.costUnit);
        if (p.life != 0)
            x.Brukstid = static_cast<std::int16_t>(p.life);
    }
    a.LägstaLönsamhetInd = -1e9f;
    a.LägstaLönsamhet = -1e9f;
}

// The analysis's measures replaced by plain measures (type 1, sub-type 1) of the given names, numbered
// from 1.
inline void SetNamedMeasures(TotalAnalysClass& a, const QStringList& names)
{
    for (int m = 1; m <= 255; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 0;
    for (int m = 1; m <= names.size(); ++m) {
        TotalAnalysÅtgärdClass& x = a.Åtgärd(m);
        x.nr = static_cast<std::int16_t>(m);
        x.typ = 1;
        x.UnderTyp = 1;
        x.Namn = names[m - 1];
    }
}

// The names of the analysis's measures in their order (an empty name for an empty slot).
inline QStringList MeasureNames(const TotalAnalysClass& a)
{
    QStringList out;
    for (int k = 1; k <= a.AntalÅtgärder; ++k)
        out << (a.Åtgärder.at(k) ? a.Åtgärder.at(k)->Namn : QString());
    return out;
}

inline void PlainOfficeMeasures(TotalAnalysClass& a, int count)
{
    const OfficeMeasure plain[] = {{2, 5, "100", "*", "Tilläggsisolering"}, {4, 5, "200", "*", "Takisolering"},
                                   {16, 4, "40", "", "Tätning"}};
    switch (std::clamp(count, 0, 3)) {
    case 0: return SetOfficeMeasures(a, {});
    case 1: return SetOfficeMeasures(a, {plain[0]});
    case 2: return SetOfficeMeasures(a, {plain[0], plain[1]});
    default: return SetOfficeMeasures(a, {plain[0], plain[1], plain[2]});
    }
}

}  // namespace kr7::testing
