#include "rules/bbr/run_check.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"

#include <algorithm>
#include <set>
#include "engine/driver/calc_context.h"
#include "engine/driver/envelope_um.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_places.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "project/services/project_sections.h"
#include "rules/bbr/bbr_check.h"

namespace kr7 {

float DesignWinterAirFlow(const RunTables& tables)
{
    // The design winter outdoor temperature is the coldest class the run calculated (as the design
    // power takes it by default); the flows of every class from there up are the run's own.
    const int c = tables.Kv_MinTempClass(0);
    if (c < -100 || c > 100)
        return 0.0f;
    return std::max(tables.Lv_AirFlowCase(1, 1, c), tables.Lv_AirFlowCase(1, 2, c));
}

std::array<float, 4> RegulationAirFlows(const RunTables& tables, const ProjectModel& project)
{
    const Array<float, 3>& flows = tables.caseBalance.Lv_AverageFlows;
    return {flows(1, 0, 0), flows(2, 0, 0), flows(3, 0, 0), project.kr.BBRMinne(12)};
}

float ElectricHeatingPower(const Primärenergi& heat, float floorArea)
{
    double perM2 = 0;  // W per m² of floor, as the model keeps its powers
    std::set<const PrimärEnergiUnits*> counted;  // a unit standing in two places counts once
    for (int i = 1; i <= heat.UnitNr; ++i) {
        const std::shared_ptr<PrimärEnergiUnits> u = heat.Unit(i);
        if (!u || !u->BuysElectricity() || !counted.insert(u.get()).second)
            continue;
        perM2 += u->MaxPower_Electric(0);
    }
    return float(floor_units::buildingKW(perM2, floorArea));
}

Bbr24Figures RunRegulationCheck(CalcContext& ctx, const Primärenergi& heat, ProjectSections& sections)
{
    const ProjectModel& project = ctx.project;
    BbrCheckInputs in;
    in.result = &ctx.results.CalcResult;
    in.Combined = [&heat](int a, int b, int c, int d) { return heat.Combined(a, b, c, d); };
    in.Kr_Totalyta = project.building.Kr_Totalyta;
    in.electricHeatingKW = ElectricHeatingPower(heat, in.Kr_Totalyta);
    const ClimateClass* climate = ctx.climateObject;
    in.climateZone = RegulationZoneOfClimate(project.kv.SVEBY16, climate ? climate->Latitude : 0.0f,
                                             climate ? climate->Longitude : 0.0f);
    in.svebyPlace = project.kv.SVEBY16;
    in.averageFlows = RegulationAirFlows(ctx.tables, project);
    in.dvutFlow = DesignWinterAirFlow(ctx.tables);
    BBR_Class checked;
    checked.CopyOf(sections.CurrentBBR);
    BBR24_Class energies = sections.CurrentBBR24;
    // The energies of the 2016 form come first and tell the user why they cannot be had; the run goes on.
    try {
        ctx.tables.BBR24ZoneChoice = CalcBBR24(energies, project.kr.BBRMinne, in);
    } catch (const RuntimeError& e) {
        ctx.prompt.message(QStringLiteral("Error in BBRText12:BBR22,BBR24 ErrorMessage:") + e.description(), Buttons::Ok);
        return {};
    }
    // The check of the record: a run it cannot judge stays unchecked, which the results panel says.
    try {
        in.UM = CalcBridgeUA(project, ctx.prompt);
        CalcBBR(checked, in);
    } catch (const RuntimeError&) {
        return {};
    }
    sections.CheckedBBR = checked;
    sections.CurrentBBR24 = energies;
    // The result set carries the year energies of the regulation form: its specific energy and edition.
    // That form has no requirement of its own, so the checked edition's limit stands in for it.
    return {BBR24_Class::read(energies.SpecifikEnergi), energies.Version, checked.SpecifikEnergi_Max};
}

}  // namespace kr7
