/*
 * Builds a bar chart specification from the heat-production model and the staple settings; it
 * draws nothing itself. Three empty series come first, one for each part of the heat. Then every
 * unit whose Use is 1 adds one category and one value to each series, so the lists keep equal
 * lengths and matching positions.
 */
#include "results/window/heat_production_chart.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <cmath>

namespace kr7 {

charts::BarChartSpec HeatProductionChart(const Primärenergi& heat, std::int32_t kind, bool autoscale,
                                         const ProgramSettings& s, const Texts& texts)
{
    charts::BarChartSpec spec;
    static constexpr int partTexts[3] = {4346, 4347, 4348};
    // Radiators, ventilation, hot water: their legend colours, or hatches in black and white.
    const charts::Fill colours[3] = {{true, 16, Qt::red, QColor(255, 255, 128)},
                                     {true, 16, Qt::red, QColor(255, 192, 128)},
                                     {true, 16, Qt::red, QColor(128, 255, 128)}};
    const charts::Fill blackWhite[3] = {{false, 13, Qt::black, Qt::white},
                                        {false, 16, Qt::black, Qt::white},
                                        {true, 16, Qt::black, Qt::white}};
    for (int p = 0; p < 3; ++p)
        spec.series.push_back({texts.Strings(partTexts[p]), {}, s.StaplesPropBW ? blackWhite[p] : colours[p]});
    static constexpr int energyKinds[4] = {0, 2, 3, 4};
    static constexpr int titles[3] = {4340, 4341, 4342};
    // Guards both lookups below: energyKinds[kind] and titles[kind - 1] are read only for 1 to 3.
    // With another kind the categories still appear, with zero values and no axis title.
    const bool drawn = kind >= 1 && kind <= 3;
    for (int u = 1; u <= heat.UnitNr; ++u) {
        const auto unit = heat.Unit(u);
        if (!unit || unit->Use != 1)
            continue;
        spec.categories << unit->Name;
        for (int p = 0; p < 3; ++p) {
            const double v = drawn ? double(heat.Energy(0, p + 1, energyKinds[kind], u)) : 0.0;
            // Cuts to seven decimals instead of rounding: 0.12345678 becomes 0.1234567. Because
            // floor goes downwards, a negative value moves away from zero.
            spec.series[std::size_t(p)].values.push_back(std::floor(v * 10000000.0) / 10000000.0);
        }
    }
    if (drawn)
        spec.valueAxisTitle = texts.Strings(titles[kind - 1]) + (kind == 3 ? QStringLiteral(" [kr]") : QStringLiteral(" [kWh]"));
    spec.autoScale = autoscale;
    spec.axisMin = s.StaplesPropPMin, spec.axisMax = s.StaplesPropPMax;
    spec.majorDivisions = s.StaplesPropPLab, spec.minorDivisions = s.StaplesPropPTic;
    return spec;
}

}  // namespace kr7
