// Test support: a regulation view's credit for solar cells worked out by hand along the class table of a
// run, for the tests that check the regulation views from the entries a user uses.
#pragma once

#include "model/results/resultat.h"
#include "model/results/solar_cell_steps.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kr7::testing {

// A regulation view's credit for the cells worked out by hand along the class table of the last run, kWh
// per m² of floor and year. At each day type, day part and outdoor class: the property electricity the
// view counts there, each use's electricity of the class by the view's weight (kWh of property
// electricity per kWh of the use), the uses' classes brought to the result's year figure of the use and
// day part; it falls in the class's months as the building's electricity does; in each month the cells
// give its electricity (the cooling machines' once, whatever their weight) what the building used of
// them, up to all of it. Also: the classes' cells and property
// electricity, the property electricity of the steps where the cells met all of it in every month, the
// property electricity and the credit of the day parts of May to August, and the credit taken class by
// class without the months.
struct ClassTableCredit {
    double credit = 0, cells = 0, property = 0, perClass = 0;
    double metWhole = 0;  // the property electricity of the steps whose cells met all of it, every month
    double summerProperty = 0, summerCredit = 0;  // of the day parts of May to August
    std::array<double, SolarCellUseCount> yearOverClasses{};  // each use's year figure over its classes' sum
};
inline ClassTableCredit CreditAlongTheClassTable(const ResultatClass& y, const std::array<double, SolarCellUseCount>& weight,
                                          bool print = false)
{
    ClassTableCredit out;
    const SolarCellSteps* steps = y.solarCellSteps();
    if (!steps)
        return out;
    const FysikalPtr uses[SolarCellUseCount - 1] = {y.LightPart(), y.AuxPart(),    y.ExtraEl(),
                                                    y.FanPart(),   y.CoolMachEl(), y.CoolMachWaterEl()};
    double classes[SolarCellUseCount][3] = {};
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c)
                for (int k = 0; k < SolarCellUseCount; ++k)
                    classes[k][p] += steps->at(d, p, c).uses[std::size_t(k)];
    for (int k = 0; k < SolarCellUseCount - 1; ++k) {
        const double all = classes[k][1] + classes[k][2];
        out.yearOverClasses[std::size_t(k)] = all > 0 ? (uses[k]->Ene(1) + uses[k]->Ene(2)) / all : 0.0;
    }
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c) {
                const SolarCellStep& s = steps->at(d, p, c);
                // The cells meet the property electricity's own electricity: all of the cooling machines'
                // (once, whatever the view counts them with), the weight's part of the others'.
                double property = 0, electricity = 0, cells = 0, building = 0;
                for (int k = 0; k < SolarCellUseCount - 1; ++k)
                    if (classes[k][p] > 0) {
                        const double w = weight[std::size_t(k)];
                        const double part = w > 0 ? (k == CellsAirCooling || k == CellsWaterCooling ? 1.0 : std::min(w, 1.0)) : 0.0;
                        const double use = s.uses[std::size_t(k)] * uses[k]->Ene(p) / classes[k][p];
                        property += w * use;
                        electricity += part * use;
                    }
                for (int m = 1; m <= 12; ++m) {
                    cells += s.cells[std::size_t(m)];
                    building += s.building[std::size_t(m)];
                }
                double credit = 0;
                bool whole = property > 0;
                for (int m = 1; m <= 12 && building > 0; ++m) {
                    const double there = property * s.building[std::size_t(m)] / building;
                    const double inMonth =
                        std::max(0.0, std::min(double(s.cells[std::size_t(m)]), electricity * s.building[std::size_t(m)] / building));
                    credit += inMonth;
                    whole = whole && s.cells[std::size_t(m)] >= electricity * s.building[std::size_t(m)] / building;
                    if (p == 1 && m >= 5 && m <= 8) {
                        out.summerProperty += there / 1000;
                        out.summerCredit += inMonth / 1000;
                    }
                }
                out.credit += credit / 1000;
                out.cells += cells / 1000;
                out.property += property / 1000;
                out.perClass += std::max(0.0, std::min(cells, electricity)) / 1000;
                if (whole)
                    out.metWhole += property / 1000;
                if (print && (cells > 0 || property > 0))
                    std::printf("    day type %d, day part %d, %5.1f °C: cells %7.3f, property %7.3f, credit %7.3f kWh/m2\n",
                                d, p, c / 2.0, cells / 1000, property / 1000, credit / 1000);
            }
    return out;
}

}  // namespace kr7::testing
