#include "tools/kr7calc/project_variables.h"

#include "economy/total/total_run.h"
#include "engine/aggregation/balance_parts.h"
#include "engine/driver/calc_context.h"
#include "engine/driver/climate_step.h"
#include "model/envelope/um_class.h"
#include "model/project/project_model.h"
#include "model/regulation/bbr_class.h"
#include "model/results/calc_results.h"

#include <QJsonArray>

#include <algorithm>
#include <functional>
#include <vector>

namespace kr7 {

void AddYearFigures(QJsonObject& out, const CalcContext& ctx)
{
    // The result sets hold Wh per m² of floor and W per m²; the JSON gives kWh and kW for the whole
    // building.
    const double toWhole = double(ctx.project.building.Kr_Totalyta) / 1000.0;
    using Q = ResultatClass::Quantity;
    static const std::pair<Q, const char*> quantities[] = {
        {Q::CoolDistrict, "CoolDistrict"}, {Q::FanPart, "FanPart"}, {Q::AuxPart, "AuxPart"},
        {Q::LightPart, "LightPart"}, {Q::SolarPart, "SolarPart"}, {Q::PersonPart, "PersonPart"},
        {Q::TotalHeat, "TotalHeat"}, {Q::SecHeat, "SecHeat"}, {Q::CoolTotal, "CoolTotal"},
        {Q::BuildingCool, "BuildingCool"}, {Q::CoolCh, "CoolCh"}, {Q::CoolNeed, "CoolNeed"},
        {Q::CoolMach, "CoolMach"}, {Q::CoolMachEl, "CoolMachEl"}, {Q::CoolMachDi, "CoolMachDi"},
        {Q::CoolMachWater, "CoolMachWater"}, {Q::CoolMachWaterEl, "CoolMachWaterEl"},
        {Q::CoolMachWaterDi, "CoolMachWaterDi"}, {Q::CoolMachWaterFree, "CoolMachWaterFree"},
        {Q::CoolBatt, "CoolBatt"}, {Q::CoolHX, "CoolHX"}, {Q::HeatRad, "HeatRad"},
        {Q::BuildingHeat, "BuildingHeat"}, {Q::HeatBatt, "HeatBatt"}, {Q::HeatHX, "HeatHX"},
        {Q::HotWater, "HotWater"}, {Q::ElTotal, "ElTotal"}, {Q::ExtraEl, "ExtraEl"},
        {Q::SolCellPart, "SolCellPart"}, {Q::HeatWaterWaist, "HeatWaterWaist"},
        {Q::PrimEnergy_Radiator, "PrimEnergy_Radiator"}, {Q::PrimEnergy_Ventilation, "PrimEnergy_Ventilation"},
        {Q::PrimEnergy_Hotwater, "PrimEnergy_Hotwater"}, {Q::PrimEnergy_Total, "PrimEnergy_Total"},
        {Q::PrimEnergy_SolarCollector, "PrimEnergy_SolarCollector"},
    };
    // A month is the weekday's month result, with the holiday's added when the holiday is calculated as
    // a day type of its own, as the month table shows it.
    const ResultatClass* holiday = nullptr;
    auto ene = [toWhole, &holiday](const ResultatClass& r, Q q) {
        const FysikalPtr& f = r.quantity(q);
        double e = f ? f->Ene(0) * toWhole : 0.0;
        if (holiday)
            if (const FysikalPtr& h = holiday->quantity(q))
                e += h->Ene(0) * toWhole;
        return e;
    };
    // The heat production books the year only: the bought total is a figure of the year.
    auto rows = [&](const ResultatClass& r, bool year) {
        QJsonObject o;
        for (const auto& [q, name] : quantities)
            o.insert(QLatin1String(name), ene(r, q));
        // The rows every caller looks for: heat for the rooms and the air (radiators, reheat and heating
        // coil, without hot water), hot water, cooling, the fans' electricity, the building's own
        // electricity (the total less the tenants' lighting and equipment), and what is bought: the heat
        // production's bought energy (what its units take in, not the heat they deliver), district
        // cooling and electricity.
        o.insert(QStringLiteral("space_heating"), ene(r, Q::HeatRad) + ene(r, Q::HeatBatt));
        o.insert(QStringLiteral("hot_water"), ene(r, Q::HotWater));
        o.insert(QStringLiteral("cooling"), ene(r, Q::CoolTotal));
        o.insert(QStringLiteral("fan_electricity"), ene(r, Q::FanPart));
        o.insert(QStringLiteral("property_electricity"),
                 ene(r, Q::ElTotal) - ene(r, Q::LightPart) - ene(r, Q::AuxPart));
        if (year)
            o.insert(QStringLiteral("bought_total"),
                     ene(r, Q::PrimEnergy_Total) + ene(r, Q::CoolDistrict) + ene(r, Q::ElTotal));
        return o;
    };
    const ResultatClass& year = ctx.results.CalcResult;
    out.insert(QStringLiteral("year_kwh"), rows(year, true));
    QJsonArray months;
    for (int m = 1; m <= 12; ++m) {
        holiday = ctx.tables.Pl_DetailMode != 0 ? &ctx.results.MonthResults(2, m) : nullptr;
        months.append(rows(ctx.results.MonthResults(1, m), false));
    }
    holiday = nullptr;
    out.insert(QStringLiteral("months_kwh"), months);

    // The two sides of the year heat balance by part.
    static const char* const gainNames[] = {"radiators", "heating_coil", "sun", "persons", "fans", "equipment",
                                            "lighting"};
    static const char* const lossNames[] = {"cooling_coil", "room_cooling", "free_cooling", "walls", "windows",
                                            "doors", "roof", "ground", "ventilation", "leakage"};
    QJsonObject gains;
    QJsonObject losses;
    for (std::int16_t n = 1; n <= 17; ++n) {
        const FysikalPtr& part = GetBalancePartIndex(year, n);
        const double e = part ? part->Ene(0) * toWhole : 0.0;
        if (n <= 7)
            gains.insert(QLatin1String(gainNames[n - 1]), e);
        else
            losses.insert(QLatin1String(lossNames[n - 8]), e);
    }
    out.insert(QStringLiteral("gains_kwh"), gains);
    out.insert(QStringLiteral("losses_kwh"), losses);

    // The balance as the cases left it, before the closing spread its residual over the loss parts: the
    // residual (heat in less heat out) and the loss parts it was spread over.
    const AggregationTables& kept = ctx.tables.aggregation;
    QJsonObject before;
    before.insert(QStringLiteral("residual"), kept.residualBeforeClosing * toWhole);
    static const char* const closedNames[] = {"walls", "windows", "doors", "roof", "ground", "ventilation",
                                              "leakage"};
    for (int i = 0; i < 7; ++i)
        before.insert(QLatin1String(closedNames[i]), kept.lossesBeforeClosing[i] * toWhole);
    out.insert(QStringLiteral("before_closing_kwh"), before);

    // The case heat balance by outdoor-temperature class, the whole day, W per m² of floor, for the
    // classes that have hours: the same parts as above, losses negative; a part's hour-weighted sum over
    // the classes gives its year figure.
    QJsonArray classes;
    for (int c = -100; c <= 100; ++c) {
        const float hours = ctx.tables.Kv_UseHours(0, c);
        if (!(hours > 0))
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("outdoor_c"), c / 2.0);
        o.insert(QStringLiteral("hours"), double(hours));
        for (int n = 1; n <= 17; ++n)
            o.insert(QLatin1String(n <= 7 ? gainNames[n - 1] : lossNames[n - 8]),
                     double(ctx.tables.caseBalance.Lv_BalanceByTemp(0, n, c)));
        classes.append(o);
    }
    out.insert(QStringLiteral("classes_w_m2"), classes);

    // The design power is the larger of the day part's and the night part's.
    auto power = [&](Q q) {
        const FysikalPtr& f = year.quantity(q);
        return f ? std::max({double(f->Eff(0)), double(f->Eff(1)), double(f->Eff(2))}) * toWhole : 0.0;
    };
    QJsonObject design;
    design.insert(QStringLiteral("heating"), power(Q::HeatRad) + power(Q::HeatBatt));
    design.insert(QStringLiteral("cooling"), power(Q::CoolTotal));
    out.insert(QStringLiteral("design_power_kw"), design);

    // Transmission of the envelope with its thermal bridges: the walls and roof, and the windows and doors.
    out.insert(QStringLiteral("ua_w_k"), double(ctx.tables.Lv_PartUA(6)) + ctx.tables.Lv_PartUA(8));
    // The same by building part as the loss parts take it, for checking them by hand against the
    // climate's degree hours.
    const auto& b = ctx.project.building;
    const auto& Um = ctx.tables.envelopeLoss.Um;
    double walls = 0, windows = 0, doors = 0;
    for (int i = 0; i <= 3; ++i) {
        walls += Um.Net_Direction_UA(i + 1);
        windows += double(b.Kr_Window(i, 2)) * b.Kr_Window(i, 0);
        doors += double(b.Kr_PortUVal(i)) * b.Kr_PortArea(i);
    }
    QJsonObject ua;
    ua.insert(QStringLiteral("walls"), walls);
    ua.insert(QStringLiteral("windows"), windows);
    ua.insert(QStringLiteral("doors"), doors);
    ua.insert(QStringLiteral("roof"), double(Um.Net_Direction_UA(0)) + double(b.Kr_Roof(6)) * b.Kr_Roof(3));
    ua.insert(QStringLiteral("ground"), double(Um.Net_Direction_UA(5)));
    out.insert(QStringLiteral("ua_by_part_w_k"), ua);

    // What the transmission and the climate statistics are computed from, for checking them by hand:
    // the envelope inputs (m², W/(m²·K)), the UA table (W/K), the heat-loss factor per m² of floor of
    // the coldest class (W/(m²·K)), and the day part's hours per class of both distributions (h/year).
    QJsonObject input;
    auto list = [](auto get, int n) {
        QJsonArray a;
        for (int i = 0; i < n; ++i)
            a.append(double(get(i)));
        return a;
    };
    input.insert(QStringLiteral("wall_area"), list([&](int i) { return b.Kr_Wall(i, 0); }, 4));
    input.insert(QStringLiteral("wall_u"), list([&](int i) { return b.Kr_Wall(i, 2); }, 4));
    input.insert(QStringLiteral("window_area"), list([&](int i) { return b.Kr_Window(i, 0); }, 4));
    input.insert(QStringLiteral("window_u"), list([&](int i) { return b.Kr_Window(i, 2); }, 4));
    input.insert(QStringLiteral("door_area"), list([&](int i) { return b.Kr_PortArea(i); }, 4));
    input.insert(QStringLiteral("roof"), list([&](int i) { return b.Kr_Roof(i); }, 7));
    input.insert(QStringLiteral("base"), list([&](int i) { return b.Kr_Base(i); }, 4));
    out.insert(QStringLiteral("envelope_input"), input);
    out.insert(QStringLiteral("part_ua_w_k"), list([&](int i) { return ctx.tables.Lv_PartUA(i); }, 13));
    QJsonObject loss;
    const int lowest = ctx.tables.Kv_MinTempClass(0);
    loss.insert(QStringLiteral("outdoor_c"), lowest / 2.0);
    loss.insert(QStringLiteral("day"), double(ctx.tables.Lv_LossFactor(0, lowest)));
    loss.insert(QStringLiteral("night"), double(ctx.tables.Lv_LossFactor(1, lowest)));
    loss.insert(QStringLiteral("day_leakage_w_k"), double(ctx.tables.envelopeLoss.Lv_LeakLoss(lowest, 0)));
    out.insert(QStringLiteral("loss_factor_coldest_class_w_m2k"), loss);
    const ClimateStepTables& k = ctx.tables.climateStep;
    QJsonObject climate;
    climate.insert(QStringLiteral("real_hours_day"), list([&](int i) { return k.Kv_ClimateHours(1, 1, i - 100); }, 201));
    climate.insert(QStringLiteral("fik_hours_day"), list([&](int i) { return k.Kv_FikHours(1, i - 100); }, 201));
    climate.insert(QStringLiteral("min_temp_real"), list([&](int i) { return k.Kv_MinTempReal(i); }, 3));
    climate.insert(QStringLiteral("max_temp_real"), list([&](int i) { return k.Kv_MaxTempReal(i); }, 3));
    climate.insert(QStringLiteral("min_temp_fik"), list([&](int i) { return k.Kv_MinTempFik(i); }, 3));
    climate.insert(QStringLiteral("max_temp_fik"), list([&](int i) { return k.Kv_MaxTempFik(i); }, 3));
    climate.insert(QStringLiteral("temp20"), list([&](int i) { return k.Kv_Temp20(i); }, 3));
    climate.insert(QStringLiteral("temp80"), list([&](int i) { return k.Kv_Temp80(i); }, 3));
    climate.insert(QStringLiteral("real_temp20"), list([&](int i) { return k.Kv_RealTemp20(i); }, 3));
    climate.insert(QStringLiteral("real_temp80"), list([&](int i) { return k.Kv_RealTemp80(i); }, 3));
    climate.insert(QStringLiteral("fik_hours_total"), list([&](int i) { return k.Kv_FikHoursTotal(i); }, 3));
    climate.insert(QStringLiteral("mean_out_temp_day"), list([&](int i) { return k.Kv_MeanOutTemp(1, i - 100); }, 201));
    out.insert(QStringLiteral("climate_day_part"), climate);
}

void AddRegulationFigures(QJsonObject& out, const BBR_Class& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("edition"), int(r.Version));
    o.insert(QStringLiteral("code"), int(r.Byggnads_Kod));
    o.insert(QStringLiteral("category"), r.ByggnadsNamnet());
    o.insert(QStringLiteral("zone"), int(r.ZON));
    o.insert(QStringLiteral("electrically_heated"), r.ElUppvärmt != 0);
    QJsonObject energy;
    energy.insert(QStringLiteral("radiators"), double(r.Värme_Radiator_ÄrVärde));
    energy.insert(QStringLiteral("ventilation"), double(r.Värme_Ventilation_ÄrVärde));
    energy.insert(QStringLiteral("hot_water"), double(r.Värme_Varmvatten_ÄrVärde));
    energy.insert(QStringLiteral("heat"), double(r.Värme_ÄrVärde));
    energy.insert(QStringLiteral("district_cooling"), double(r.Fjärrkyla_ÄrVärde));
    energy.insert(QStringLiteral("property_electricity"), double(r.Fastighetsel_ÄrVärde));
    energy.insert(QStringLiteral("specific_energy"), double(r.SpecifikEnergi_ÄrVärde));
    energy.insert(QStringLiteral("limit"), double(r.SpecifikEnergi_Max));
    energy.insert(QStringLiteral("limit_before_allowance"), double(r.SpecifikEnergi_Max_UtanTillägg));
    o.insert(QStringLiteral("energy_kwh_m2"), energy);
    o.insert(QStringLiteral("energy_approved"), r.Energi_Ok);
    QJsonObject power;
    power.insert(QStringLiteral("installed"), double(r.Effekt_ÄrVärde));
    power.insert(QStringLiteral("limit"), double(r.Effekt_MaxInstallerad));
    o.insert(QStringLiteral("electric_power_kw"), power);
    o.insert(QStringLiteral("power_approved"), r.Effekt_MaxInstallerad_Godkänd != 0);
    o.insert(QStringLiteral("um_w_m2k"), double(r.UM_Ärvärde));
    o.insert(QStringLiteral("um_limit"), double(r.UM_Max));
    out.insert(QStringLiteral("regulation"), o);
}

void AddTotalAnalysisFigures(QJsonObject& out, const CalcContext& ctx, const Primärenergi& heat)
{
    const CaseEnergies e = EnergiesOfCase(ctx.project, ctx.results, heat);
    QJsonObject o;
    o.insert(QStringLiteral("electricity"), double(e.el));
    o.insert(QStringLiteral("bought_heat"), double(e.heat));
    o.insert(QStringLiteral("bought_cooling"), double(e.cool));
    o.insert(QStringLiteral("solar_cells"), double(e.solCell));
    out.insert(QStringLiteral("total_analysis_case_kwh"), o);
}

}  // namespace kr7
