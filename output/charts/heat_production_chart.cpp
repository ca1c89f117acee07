#include "output/charts/heat_production_chart.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"

#include <algorithm>

#include <cmath>

namespace kr7 {

float WholeBuildingEnergy(float perM2, float area) { return static_cast<float>(floor_units::buildingKWh(perM2, area)); }

figures::HeatProductionInput HeatProductionInputOf(const Primärenergi& heat, bool perM2, float area, bool co2Shown)
{
    figures::HeatProductionInput in;
    in.perM2 = perM2;
    in.area = area;
    in.co2Shown = co2Shown;
    in.productionCovered = heat.OkCalc;
    if (const PrimEnergyData* library = heat.library(); library && library->Sorts().hasUnit(-1))
        in.reservedMeasure = library->Sorts().Unit(-1).Name;
    for (int i = 1; i <= heat.UnitNr; ++i) {
        const auto unit = heat.Unit(i);
        if (!unit)
            continue;
        figures::ProductionUnitFigures f;
        f.name = unit->Name;
        f.measure = unit->Sort;
        f.fuelShortName = unit->Fuel().NameShort;
        f.energyContent = unit->Energy;
        f.tariff = unit->Price().TaxeSystem != 0;
        f.price = unit->Price().Value();
        f.tariffCost = unit->Price().Taxa().Totalkostnad_Resultat;
        // The model keeps its energies per m² of floor (Wh/m², bought fuel in thousandths of the measure
        // per m²); the figures are the whole building's, in kWh and in the unit's measure.
        const auto building = [&](int p, int kind) { return WholeBuildingEnergy(heat.Energy(0, p, kind, i), area); };
        for (int p = 0; p < 4; ++p) {
            f.demand[std::size_t(p)] = building(p, 1);
            f.produced[std::size_t(p)] = building(p, 2);
            f.bought[std::size_t(p)] = building(p, 3);
            f.co2[std::size_t(p)] = building(p, 5);
        }
        in.units << f;
    }
    return in;
}

QString HeatProductionChartUnit(const Primärenergi& heat, std::int32_t kind)
{
    if (kind == 1)
        return QStringLiteral("kWh");
    if (kind == 3)
        return QStringLiteral("kr");
    if (kind != 2)
        return {};
    // The bought fuel is counted in each unit's own measure (kWh, m³, ton ...); several measures have no
    // one unit.
    QStringList measures;
    for (int u = 1; u <= heat.UnitNr; ++u)
        if (const auto unit = heat.Unit(u); unit && unit->Use != 0 && !measures.contains(unit->Sort))
            measures << unit->Sort;
    return measures.size() == 1 ? measures.front() : QString();
}

charts::BarChartSpec HeatProductionChart(const Primärenergi& heat, std::int32_t kind, bool autoscale, float area,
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
    const bool drawn = kind >= 1 && kind <= 3;
    for (int u = 1; u <= heat.UnitNr; ++u) {
        const auto unit = heat.Unit(u);
        // In use is any value but 0, as the calculation books it (a file may hold a true flag's −1).
        if (!unit || unit->Use == 0)
            continue;
        spec.categories << unit->Name;
        // The model's figures are per m² of floor; the chart shows the whole building's kWh, measure or kr.
        const auto building = [&](int p, int energyKind) { return double(WholeBuildingEnergy(heat.Energy(0, p, energyKind, u), area)); };
        // A tariff's total cost, already the whole building's money, is shared out over the parts in
        // proportion to their fuel cost.
        const bool tariff = kind == 3 && unit->Heater_TypeNr != 2 && unit->Price().TaxeSystem != 0;
        double costSum = 0.0;
        if (tariff) {
            for (int p = 1; p <= 3; ++p)
                costSum += double(heat.Energy(0, p, 4, u));
            costSum = std::max(costSum, 0.0000000001);
        }
        for (int p = 0; p < 3; ++p) {
            double v = 0.0;
            if (drawn)
                v = tariff ? double(unit->Price().Taxa().Totalkostnad_Resultat) * double(heat.Energy(0, p + 1, 4, u)) / costSum
                           : building(p + 1, energyKinds[kind]);
            spec.series[std::size_t(p)].values.push_back(std::floor(v * 10000000.0) / 10000000.0);
        }
    }
    if (drawn) {
        const QString unit = HeatProductionChartUnit(heat, kind);
        spec.valueAxisTitle = texts.Strings(titles[kind - 1]) + (unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit));
    }
    spec.autoScale = autoscale;
    spec.axisMin = s.StaplesPropPMin, spec.axisMax = s.StaplesPropPMax;
    spec.majorDivisions = s.StaplesPropPLab, spec.minorDivisions = s.StaplesPropPTic;
    return spec;
}

}  // namespace kr7
