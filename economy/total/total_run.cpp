#include "economy/total/total_run.h"

#include <algorithm>
#include <utility>

#include "economy/measure_costs.h"
#include "economy/total/total_measures.h"
#include "economy/total/total_profitability.h"
#include "economy/total/total_texts.h"

#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "model/totalanalysis/total_analys.h"
#include "project/zonelist/zone_shares.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kr7 {

namespace {

constexpr int HeatingType = 8;
constexpr int ManualType = 1;
constexpr int SolarCollector = SolarCollectorType;
constexpr int SolarCell = SolarCellType;

// A heating measure in a combination while the heating units come last.
constexpr int HeatingInCombinationText = 4792;
// Why cells beside the building's own saved little (%1 kWh, %2 and %3 kWh/m² of cells, %4 m²).
constexpr int CellsSavedLittleText = 5623;

TotalAnalysÅtgärdClass* measure(const TotalAnalysClass& a, int m) { return a.Åtgärder.at(m); }

}  // namespace

float GetEne(const Primärenergi& heat, int u, float floorArea) { return UnitEnergyKWh(heat, u, 3, floorArea); }

void KeepOnce(std::vector<RecordingPrompt::Shown>& shown, const RecordingPrompt::Shown& s)
{
    for (const RecordingPrompt::Shown& k : shown)
        if (k.text == s.text && k.title == s.title)
            return;
    shown.push_back(s);
}

float UnitEnergyKWh(const Primärenergi& heat, int u, int kind, float floorArea)
{
    if (!heat.Unit(u))
        return 0.0f;
    // The model keeps Wh per m² of floor; the bought amount becomes energy by the fuel's content.
    const double perM2 = kind == 3 ? heat.BoughtEnergy(0, 0, u) : heat.Energy(0, 0, kind, u);
    return float(floor_units::buildingKWh(perM2, floorArea));
}

float GetEneKost(const Primärenergi& heat, int u, float energy)
{
    const auto unit = heat.Unit(u);
    return unit ? unit->Price().Value() * energy : 0.0f;
}

CoolingBought CoolingBoughtOf(const ProjectModel& p)
{
    const auto& h = p.hvac;
    const bool any = h.Kr_CoolFactor(1) == 1 || (h.Kr_CoolFactor(2) == 1 && p.kr.HVACDAY == 1);
    const bool every = h.Kr_CoolFactor(1) == 1 && (p.kr.HVACDAY != 1 || h.Kr_CoolFactor(2) == 1);
    return every ? CoolingBought::Every : any ? CoolingBought::Some : CoolingBought::None;
}

CaseEnergies ResultEnergies(CoolingBought bought, const ResultatClass& y, float area)
{
    // The chillers' electricity is always the building's: the year holds none for a day type that buys its
    // cooling, so with one day type buying and the other on chillers only the chillers' day type draws it.
    float el = y.LightPart()->Ene(0) + y.AuxPart()->Ene(0) + y.ExtraEl()->Ene(0) + y.FanPart()->Ene(0);
    el += y.CoolMachWaterEl()->Ene(0) + y.CoolMachEl()->Ene(0);
    // Bought is only what the district delivers. When every day type the systems count buys, that is the
    // whole cooling; with one of them on chillers their cooling is paid for as their electricity above.
    float cool = 0;
    if (bought != CoolingBought::None)
        cool = bought == CoolingBought::Every ? y.CoolTotal()->Ene(0) : y.CoolDistrict()->Ene(0);
    CaseEnergies e;
    e.el = el * area / 1000;
    e.solCell = y.SolCellPart()->Ene(0) * area / 1000;
    e.cool = cool * area / 1000;
    return e;
}

CaseEnergies ResultEnergies(const ProjectModel& p, const ResultatClass& y, float area)
{
    return ResultEnergies(CoolingBoughtOf(p), y, area);
}

float UncoveredHeat(const ProjectModel& p, const CalcResultSets& results, const Primärenergi& heat)
{
    if (heat.OkCalc)
        return 0.0f;
    const float area = p.building.Kr_Totalyta;
    double delivered = 0;
    for (int u = 1; u <= heat.UnitNr; ++u)
        if (heat.Unit(u))
            delivered += UnitEnergyKWh(heat, u, 2, area);
    const double demand = floor_units::buildingKWh(results.CalcResult.TotalHeat()->Ene(0), area);
    return float(std::max(0.0, demand - delivered));
}

CaseEnergies UnitEnergies(const ProjectModel& p, const CalcResultSets& results, const Primärenergi& heat)
{
    CaseEnergies e;
    const float area = p.building.Kr_Totalyta;
    for (int u = 1; u <= heat.UnitNr; ++u) {
        const auto unit = heat.Unit(u);
        if (!unit)
            continue;
        const float bought = GetEne(heat, u, area);
        if (unit->FuelNr == 3) {
            e.el += bought;
            e.unitEl += bought;
        } else {
            e.heat += bought;
        }
        if (bought > 0) {
            const float made = UnitEnergyKWh(heat, u, 2, area);
            e.delivered += made;
            if (unit->FuelNr == 3)
                e.deliveredEl += made;
        }
    }
    // Heat that no unit delivered is still heat the building needs: left out, a heat pump without the
    // power for the building saved all the heat it did not make. It counts as bought heat.
    const float uncovered = UncoveredHeat(p, results, heat);
    e.heat += uncovered;
    e.delivered += uncovered;
    return e;
}

OwnSolarCells OwnCellsOf(const ProjectModel& building, const CaseEnergies& energies)
{
    // The heater number of the solar-cell units.
    constexpr std::int16_t SolarCellUnit = 14;
    OwnSolarCells own;
    const Primärenergi& supply = building.heatProduction;
    for (int u = 1; u <= supply.UnitNr; ++u)
        if (const auto unit = supply.Unit(u); unit && unit->Heater_Nr == SolarCellUnit)
            own.area += unit->SolarArea;
    own.kWh = energies.solCell;
    return own;
}

QString CellsSavedLittle(float savedKWh, float cellArea, const OwnSolarCells& own, const Texts& texts,
                         const QLocale& locale)
{
    if (!(own.area > 0) || !(own.kWh > 0) || !(cellArea > 0))
        return {};
    const float perM2 = savedKWh / cellArea;
    const float ownPerM2 = own.kWh / own.area;
    if (!(perM2 < 0.5f * ownPerM2))
        return {};
    return texts.Strings(CellsSavedLittleText)
        .arg(Format(savedKWh, QStringLiteral("0"), locale), Format(perM2, QStringLiteral("0.0"), locale),
             Format(ownPerM2, QStringLiteral("0.0"), locale), Format(own.area, QStringLiteral("0"), locale));
}

void ApplyManualMeasure(const TotalAnalysÅtgärdClass& m, ManualEnergies& e, float area, const QLocale& locale)
{
    if (m.typ != ManualType)
        return;
    const auto value = [&m, &locale](int k) {
        return TotalAnalysÅtgärdClass::Converted(m.DataText(k), locale)
            .value_or(static_cast<float>(TotalAnalysÅtgärdClass::NumValueShown(m.DataText(k))));
    };
    // The amount of a code: "1" MWh, "2" kWh per m² of floor, as kWh of the building.
    const auto amount = [area](const QString& code, float v) { return code == QStringLiteral("1") ? v * 1000 : v * area; };
    const auto isCode = [](const QString& code) {
        return code == QStringLiteral("0") || code == QStringLiteral("1") || code == QStringLiteral("2");
    };
    // Electricity: of all the case's electricity, the units' with it.
    {
        const QString code = m.DataText(6);
        const float v = value(2);
        if (code == QStringLiteral("0")) {
            e.el = e.el * (1 - v * 0.01f);
            e.unitEl = e.unitEl * (1 - v * 0.01f);
        } else if (isCode(code)) {
            e.el = e.el - amount(code, v);
        }
        e.el = std::max(e.el, 0.0f);
        e.unitEl = std::clamp(e.unitEl, 0.0f, e.el);
    }
    // Heat: the share of the heat the buying units deliver that the measure saves comes off what each
    // of them buys, heat or electricity; without a unit that delivers, the amount comes off the heat.
    // An amount's share of the units that buy no electricity comes off the bought heat as it stands, so
    // that a building heated by fuel or district heating alone saves the amount typed whatever the
    // efficiency of its boiler (scaled by what a boiler of 85 % buys for its heat, 10 MWh saved 11.8).
    {
        const QString code = m.DataText(5);
        const float v = value(1);
        // The units buying electricity buy this share of their electricity less.
        std::optional<float> share;
        if (code == QStringLiteral("0")) {
            share = std::min(v * 0.01f, 1.0f);
            e.heat = e.heat * (1 - *share);
        } else if (isCode(code) && e.delivered > 0) {
            const float saved = amount(code, v);
            const float electric = std::clamp(e.deliveredEl / e.delivered, 0.0f, 1.0f);
            share = std::min(saved / e.delivered, 1.0f);
            e.heat = e.heat - saved * (1 - electric);
        } else if (isCode(code)) {
            e.heat = e.heat - amount(code, v);
        }
        if (share) {
            const float s = *share;
            const float cut = e.unitEl * s;
            e.unitEl -= cut;
            e.el = std::max(e.el - cut, 0.0f);
            e.delivered = e.delivered * (1 - s);
            e.deliveredEl = e.deliveredEl * (1 - s);
        }
        e.heat = std::max(e.heat, 0.0f);
        e.unitEl = std::clamp(e.unitEl, 0.0f, e.el);
    }
    // Cooling.
    {
        const QString code = m.DataText(7);
        const float v = value(3);
        if (code == QStringLiteral("0"))
            e.cool = e.cool * (1 - v * 0.01f);
        else if (isCode(code))
            e.cool = e.cool - amount(code, v);
        e.cool = std::max(e.cool, 0.0f);
    }
}

CaseEnergies EnergiesOfCase(const ProjectModel& p, const CalcResultSets& results, const Primärenergi& heat)
{
    CaseEnergies e = ResultEnergies(p, results.CalcResult, p.building.Kr_Totalyta);
    const CaseEnergies units = UnitEnergies(p, results, heat);
    e.el += units.el;
    e.heat += units.heat;
    e.unitEl = units.unitEl;
    e.delivered = units.delivered;
    e.deliveredEl = units.deliveredEl;
    return e;
}

void CombineZones(TotalAnalysClass& a, const zonelist::ZoneList& zones, const std::vector<const ProjectModel*>& models,
                  const std::vector<const ResultatClass*>& years, const std::vector<CaseEnergies>& energies,
                  ResultatClass& out, CaseEnergies* weighed)
{
    const int T = zonelist::TimeZones(zones);
    const int A = zonelist::AreaZones(zones);
    // A fresh result set is all zeros; it stands for the cleared time-zone and combined results.
    const ResultatClass empty;
    out.AddArea(empty, empty, 0);
    // The building's heat is summed by both shares, as the results are: a unit's energy of a time zone
    // used two days a week counts two sevenths.
    double heat = 0, el = 0, unitEl = 0, delivered = 0, deliveredEl = 0;
    for (int t = 1; t <= T; ++t) {
        ResultatClass timeZone;
        timeZone.AddArea(empty, empty, 0);
        const double w = zonelist::CarriedTimeFactor(zones, t);
        for (int z = 1; z <= A; ++z) {
            const std::size_t i = std::size_t((t - 1) * A + (z - 1));
            const float fileArea = models[i]->building.Kr_Totalyta;
            const zonelist::AreaShare share = zonelist::AreaFactor(zones, z, fileArea);
            const double s = share.factor;
            timeZone.AddArea(timeZone, *years[i], s);
            a.BatchVärme(t, z) = 0;
            a.BatchVärmeEl(t, z) = 0;
            // The units' energies are those of the zone file's whole floor area; the zone stands for
            // its own area, as its results per square metre do once they are multiplied by the total.
            const double units = share.counted && fileArea > 0 ? double(share.zoneArea) / fileArea : s;
            heat += w * units * energies[i].heat;
            el += w * units * energies[i].el;
            unitEl += w * units * energies[i].unitEl;
            delivered += w * units * energies[i].delivered;
            deliveredEl += w * units * energies[i].deliveredEl;
        }
        // A time zone without a share takes no part, not even in the largest power.
        if (w != 0)
            out.AddTime(out, timeZone, w);
    }
    a.BatchVärme(0, 0) = float(heat);
    a.BatchVärmeEl(0, 0) = float(el);
    if (weighed) {
        weighed->unitEl = float(unitEl);
        weighed->delivered = float(delivered);
        weighed->deliveredEl = float(deliveredEl);
    }
}

namespace {

// A run's slot k and its saved copy: copied one way to keep it, the other way to bring it back.
void copyRunSlot(TotalAnalysClass& a, int k, bool save)
{
    const auto copy = [save](float& live, float& kept) {
        if (save)
            kept = live;
        else
            live = kept;
    };
    const std::pair<Array<float, 2>*, Array<float, 2>*> kinds[] = {
        {&a.EnergiResult, &a.EnergiResultSparad},       {&a.EnergiResultTot, &a.EnergiResultTotSparad},
        {&a.Besparing, &a.BesparingSparad},             {&a.BesparingTot, &a.BesparingTotSparad},
        {&a.EnergiBesparing, &a.EnergiBesparingSparad}, {&a.EnergiBesparingTot, &a.EnergiBesparingTotSparad},
        {&a.DriftKostnad, &a.DriftKostnadSparad}};
    for (int e = 0; e <= 4; ++e)
        for (const auto& [live, kept] : kinds)
            copy((*live)(e, k), (*kept)(e, k));
    const std::pair<Array<float, 1>*, Array<float, 1>*> cases[] = {
        {&a.kostnad, &a.kostnadSparad},           {&a.KostnadTot, &a.KostnadTotSparad},
        {&a.Lönsamhet, &a.LönsamhetSparad},       {&a.LönsamhetTot, &a.LönsamhetTotSparad},
        {&a.IntRänta, &a.IntRäntaSparad},         {&a.IntRäntaTot, &a.IntRäntaTotSparad},
        {&a.Brukstid, &a.BrukstidSparad},         {&a.BruksTidTot, &a.BruksTidTotSparad},
        {&a.EnergiPerKostnad, &a.EnergiPerKostnadSparad}, {&a.Reservresultat, &a.ReservresultatSparad}};
    for (const auto& [live, kept] : cases)
        copy((*live)(k), (*kept)(k));
}

}  // namespace

void ZeroTotalAnalysFaktorer(TotalAnalysFactorTable& factors) { factors.fill(1.0f); }

void SaveRunSlot(TotalAnalysClass& a, int k)
{
    copyRunSlot(a, k, true);
}

void RestoreRunSlot(TotalAnalysClass& a, int k)
{
    copyRunSlot(a, k, false);
}

void CaseCost(TotalAnalysClass& a, int p, int r, const ProjectModel& building, const ResultatClass* year,
              const std::vector<int>& putUp)
{
    if (p == 0 || r <= 0) {
        a.kostnad(p) = 0;
        a.Lönsamhet(p) = 0;
        return;
    }
    const MeasureBuilding sized = MeasureBuilding::of(building.building, year);
    MeasureBuilding kept = sized;
    kept.solarAreaPutUp = true;
    const auto price = [&](TotalAnalysÅtgärdClass& m, int n) {
        const bool put = std::find(putUp.begin(), putUp.end(), n) != putUp.end();
        return MeasureCosts(m, put ? kept : sized).TotalKostnad();
    };
    TotalAnalysÅtgärdClass& mr = *measure(a, r);
    if (mr.SkallGrupp != 0 || mr.KombinationsIndex != 0) {
        a.kostnad(p) = 0;
        a.Brukstid(p) = 0;
        for (int g = 1; g <= a.AntalÅtgärder; ++g) {
            TotalAnalysÅtgärdClass* mg = measure(a, g);
            if (!mg)
                continue;
            const bool member = (mr.KombinationsIndex > 0 && mg->KombinationsIndex == mr.KombinationsIndex) ||
                                (mr.SkallGrupp > 0 && mg->SkallGrupp == mr.SkallGrupp);
            if (!member)
                continue;
            const float c = price(*mg, g);
            a.kostnad(p) += c;
            a.Brukstid(p) += c * a.BrukstidsTid(mg->Brukstid);
        }
        if (a.kostnad(p) > 0)
            a.Brukstid(p) = a.Brukstid(p) / a.kostnad(p);
        return;
    }
    a.kostnad(p) = price(mr, r);
    a.Brukstid(p) = a.BrukstidsTid(mr.Brukstid);
}

MeasureOutcome ApplyCaseMeasure(const TotalAnalysClass& a, int n, ProjectModel& model, MeasureSurroundings around,
                                CaseSchedules& schedules, const CaseShared& base)
{
    const CaseShared& from = schedules.of(base);
    std::shared_ptr<ShemaGrupp> own;
    around.schedules = [&own, &from]() -> ShemaGrupp* {
        if (!own)
            own = std::make_shared<ShemaGrupp>(from.GS);
        return own.get();
    };
    MeasureOutcome o = SetTotalAnalysFaktorer(a, n, model, around);
    if (own && o.ok) {
        schedules.shared = std::make_shared<const CaseShared>(CaseShared{from.climate, from.site, *own, from.texts});
        schedules.set = std::move(own);
    }
    return o;
}

bool CalculateCases(CasePool& pool, const std::vector<TotalCase*>& cases, CaseEnergyRule rule,
                    std::vector<RecordingPrompt::Shown>& shown, int& yearRuns)
{
    std::vector<TotalCase*> todo;
    for (TotalCase* c : cases)
        if (c->ok)
            todo.push_back(c);
    std::vector<CaseEnergies> energies(todo.size());
    pool.collect = [&energies, rule](std::size_t i, const CalcContext&, CaseResult& r) {
        if (r.outcome.complete && r.heat && r.results && r.project)
            energies[i] = rule(*r.project, *r.results, *r.heat);
    };
    PoolOutcome done = pool.run(todo.size(), [&todo](std::size_t i) {
        PoolCase pc;
        pc.project = std::move(todo[i]->model);
        pc.shared = todo[i]->shared;
        return pc;
    });
    pool.collect = nullptr;
    for (std::size_t j = 0; j < todo.size(); ++j)
        todo[j]->model = std::move(done.cases[j].project);
    for (const CaseResult& r : done.cases)
        for (const RecordingPrompt::Shown& s : r.shown)
            KeepOnce(shown, s);
    if (done.cancelled || (pool.cancel && pool.cancel->load()))
        return false;
    for (std::size_t j = 0; j < todo.size(); ++j) {
        TotalCase& c = *todo[j];
        CaseResult& r = done.cases[j];
        ++yearRuns;
        if (!r.outcome.complete) {
            // A calculation that could not end is no figure to rank: the case fails with the reason.
            c.ok = false;
            c.reason = !r.outcome.error.isEmpty() ? r.outcome.error : r.outcome.incomplete.join(QLatin1Char(' '));
            continue;
        }
        c.calculated = true;
        c.energies = energies[j];
        c.results = std::shared_ptr<CalcResultSets>(std::move(r.results));
    }
    return true;
}

QString RunRefusal(const TotalAnalysClass& a, const Texts& texts)
{
    if (a.TaVärmeSist != 1)
        return {};
    for (int m = 1; m <= a.AntalÅtgärder; ++m) {
        const TotalAnalysÅtgärdClass* x = measure(a, m);
        if (x && x->KombinationsIndex != 0 && x->typ == HeatingType)
            return texts.Strings(HeatingInCombinationText);
    }
    return {};
}

namespace {

// A calculated building: its model and its year result.
struct Building {
    std::shared_ptr<const ProjectModel> model;
    std::shared_ptr<const CalcResultSets> results;
    std::vector<std::shared_ptr<const ProjectModel>> zones;  // a combined building's, by zone
    CaseSchedules schedules;                                 // its own schedules, when a measure gave them
    std::vector<CaseSchedules> zoneSchedules;                // a combined building's, by zone
};

// One case of a step with the measures applied to it.
struct Case : TotalCase {
    std::vector<std::pair<int, MeasureOutcome>> applied;
    std::vector<std::unique_ptr<ProjectModel>> zones;  // a combined building's, by zone; model is the last
    std::vector<CaseSchedules> zoneSchedules;          // a combined building's, by zone
};

// The zone list of a combined building can't be run with these zone buildings.
constexpr int ZoneBuildingsMissingText = 4748;
constexpr int TotalAreaMissingText = 6601;
// A measure limited to chosen zones of a combined building of which none is chosen (%1 its number).
constexpr int NoZoneChosenText = 1713;

class Run {
public:
    Run(TotalAnalysClass& a, const TotalRunInputs& in, TotalRunOutcome& out)
        : a_(a), in_(in), out_(out), N_(a.AntalÅtgärder), pool_(in.shared, in.threads)
    {
        out_.list.locale = in.locale;
        out_.list.texts = &in.shared.texts;
        pool_.cancel = in.cancel;
    }

    void execute()
    {
        if (a_.ValKod == 0)
            a_.ValKod = 2;
        out_.list.clear();
        prepare();
        if (const QString refusal = combinedRefusal(); !refusal.isEmpty()) {
            out_.end = TotalRunOutcome::End::Refused;
            out_.refusal = refusal;
            return;
        }
        if (const QString refusal = RunRefusal(a_, in_.shared.texts); !refusal.isEmpty()) {
            out_.end = TotalRunOutcome::End::Refused;
            out_.refusal = refusal;
            return;
        }
        plan();
        // The reference case.
        a_.ValdÅtgärd(0) = 0;
        {
            std::vector<Case> ref(1);
            if (combined_) {
                for (const auto& z : in_.combined->buildings)
                    ref[0].zones.push_back(std::make_unique<ProjectModel>(*z));
                ref[0].model = std::make_unique<ProjectModel>(*ref[0].zones.back());
            } else {
                ref[0].model = std::make_unique<ProjectModel>(in_.building);
            }
            if (!calculate(ref))
                return cancelled();
            // Without figures of the building as it is there is nothing to save against.
            if (!ref[0].calculated) {
                out_.end = TotalRunOutcome::End::Refused;
                out_.refusal = ref[0].reason;
                return;
            }
            store(0, -1, ref[0]);
            referenceArea_ = caseArea(ref[0]);
            // A cell measure at a fixed first place reads the need of this building, not one a file kept.
            a_.ElBehov = referenceArea_ > 0 ? a_.EnergiResult(1, 0) / referenceArea_ : 0.0f;
            if (!combined_)
                ownCells_ = OwnCellsOf(*ref[0].model, ref[0].energies);
            reference_ = building(ref[0]);
            steps_.push_back(reference_);
        }
        out_.list.WriteResult(a_, 0, 0);
        listed();
        for (int m = 1; m <= 255; ++m) {
            a_.TotalAnalysOrdning(m) = 0;
            a_.CalcPart(m) = 0;
        }
        a_.Calcmode = 1;
        int heating = 0, other = 0;
        for (int m = 1; m <= N_; ++m)
            if (const TotalAnalysÅtgärdClass* x = measure(a_, m))
                (x->typ == HeatingType ? heating : other)++;
        heatingLast_ = a_.TaVärmeSist == 1 && heating > 0 && other > 0;

        if (!steps(1))
            return cancelled();
        appendFixed();
        if (heatingLast_) {
            for (int m = 1; m <= N_; ++m) {
                const TotalAnalysÅtgärdClass* x = measure(a_, m);
                if (x && x->typ != HeatingType && a_.TotalAnalysOrdning(m) == 0)
                    a_.TotalAnalysOrdning(m) = 9999;
            }
            a_.Calcmode = 2;
            phase2_ = true;
            if (!steps(a_.AntalÅtgärderValda + 1))
                return cancelled();
            appendFixed();
        }
        results();
    }

private:
    // ---- Preparation ----
    void prepare()
    {
        for (int m = 0; m <= 255; ++m)
            a_.TotalAnalysOrdning(m) = 0;
        for (int j = 1; j <= 3; ++j)
            for (int i = 0; i <= 25; ++i)
                a_.GruppStatus(j, i) = QStringLiteral("0");
        a_.FastPlatsAvÅtgärd.fill(0);
        a_.FastÅtgärdAvPlats.fill(0);
        for (int m = 0; m <= 255; ++m) {
            a_.ÅtgärdOK(m) = 1;
            a_.Felbeskrivning(m).clear();
            a_.LowSavingReason(m).clear();
        }
        a_.AntalProv = 0;
        for (int m = 1; m <= N_; ++m) {
            a_.Genomförd(m) = 0;
            a_.ValdÅtgärd(m) = 0;
        }
        // The independent trials: a group counts once.
        std::vector<bool> marked(std::size_t(N_ + 1), false);
        for (int m = 1; m <= N_; ++m) {
            if (marked[std::size_t(m)])
                continue;
            marked[std::size_t(m)] = true;
            ++a_.AntalProv;
            const TotalAnalysÅtgärdClass* x = measure(a_, m);
            if (!x)
                continue;
            for (int o = 1; o <= N_; ++o) {
                const TotalAnalysÅtgärdClass* y = measure(a_, o);
                if (!y || marked[std::size_t(o)])
                    continue;
                if ((x->SkallGrupp != 0 && y->SkallGrupp == x->SkallGrupp) ||
                    (x->KombinationsIndex != 0 && y->KombinationsIndex == x->KombinationsIndex))
                    marked[std::size_t(o)] = true;
            }
        }
        fixedPlaces();
        combined_ = in_.combined && in_.combined->zones && !in_.combined->buildings.empty();
        a_.CombinedBuilding = combined_;
        a_.StepCombineNrOf = 1;
        if (combined_) {
            const float A = in_.combined->zones->Kr_ZonAntalArea;
            const int T = in_.combined->zones->Kr_ZonAntalTime;
            a_.StepCombineNrOf = CLng(A > T ? (A + 1) * T : (T + 1) * A);
        }
    }

    // Why a combined building can't be run: a zone without its building, or area shares without the
    // total area they are shares of. Empty when it can, and for a single building.
    QString combinedRefusal() const
    {
        if (!combined_)
            return {};
        const zonelist::ZoneList& zones = *in_.combined->zones;
        const std::size_t count = std::size_t(zonelist::TimeZones(zones) * zonelist::AreaZones(zones));
        bool complete = in_.combined->buildings.size() == count &&
                        (in_.combined->shared.empty() || in_.combined->shared.size() == count);
        for (const auto& z : in_.combined->buildings)
            complete = complete && z != nullptr;
        if (!complete)
            return in_.shared.texts.Strings(ZoneBuildingsMissingText);
        if (zonelist::AreaZones(zones) > 1 && !(zones.Kr_BatchFiler(0, 0).TotArea >= 0.5f))
            return in_.shared.texts.Strings(TotalAreaMissingText);
        return {};
    }

    // The floor area of a case's energies: the whole building's.
    float caseArea(const Case& c) const
    {
        if (combined_ && zonelist::AreaZones(*in_.combined->zones) > 1)
            return in_.combined->zones->Kr_BatchFiler(0, 0).TotArea;
        return c.model->building.Kr_Totalyta;
    }

    // A calculated case as the base of the next step.
    static Building building(Case& c)
    {
        Building b{std::shared_ptr<const ProjectModel>(std::move(c.model)), c.results, {}, c.schedules, c.zoneSchedules};
        for (auto& z : c.zones)
            b.zones.push_back(std::shared_ptr<const ProjectModel>(std::move(z)));
        return b;
    }

    // The set-up a zone of the combined building calculates with before any measure: its own file's.
    const CaseShared& zoneBase(std::size_t z) const
    {
        const std::vector<CaseShared>& own = in_.combined->shared;
        return z < own.size() ? own[z] : in_.shared;
    }

    // A case of measure m on top of `start`, the measure applied.
    Case candidate(int m, const Building& start)
    {
        Case c;
        c.measure = m;
        if (combined_) {
            for (const auto& z : start.zones)
                c.zones.push_back(std::make_unique<ProjectModel>(*z));
            c.zoneSchedules = start.zoneSchedules;
            c.zoneSchedules.resize(c.zones.size());
            const int A = std::max(1, zonelist::AreaZones(*in_.combined->zones));
            std::vector<int> booked;
            for (std::size_t z = 0; z < c.zones.size(); ++z) {
                const int t = int(z) / A + 1;
                const int area = int(z) % A + 1;
                apply(c, *c.zones[z], c.zoneSchedules[z], zoneBase(z), start, booked,
                      [t, area](const TotalAnalysÅtgärdClass& m) { return m.AppliesToZone(t, area); });
            }
            // A measure limited to zones of which none is ticked treats nothing: no case to rank.
            if (booked.empty() && c.ok) {
                c.ok = false;
                c.reason = in_.shared.texts.Strings(NoZoneChosenText).arg(c.measure);
            }
            c.model = std::make_unique<ProjectModel>(*c.zones.back());
        } else {
            c.model = std::make_unique<ProjectModel>(*start.model);
            c.schedules = start.schedules;
            std::vector<int> booked;
            apply(c, *c.model, c.schedules, in_.shared, start, booked, [](const TotalAnalysÅtgärdClass&) { return true; });
            c.shared = c.schedules.shared.get();
        }
        return c;
    }

    void fixedPlaces()
    {
        const int N = N_;
        const auto taken = [this](int place) { return place >= 1 && place <= 255 && a_.FastÅtgärdAvPlats(place) != 0; };
        for (int m = 1; m <= N; ++m) {
            const TotalAnalysÅtgärdClass* x = measure(a_, m);
            if (!x || x->Prioritet <= 0)
                continue;
            const float p = x->Prioritet;
            int t = 0;
            if (p == 1)
                t = 1;
            else if (p == 2)
                t = -1;
            else if (p > 2 && p <= N + 1)
                t = CInt(p - 1);
            else if (p > N + 1 && p <= 2 * N + 1)
                t = -(CInt(p) - N + 1);  // "Plats i från slutet" is code N + i - 1
            if (t == 0)
                continue;
            int place = 0;
            if (t >= 1) {
                int q = t;
                while (taken(q) && q < N - 1)
                    ++q;
                if (taken(q))
                    for (q = t - 1; q >= 1 && taken(q); --q) {
                    }
                place = q;
            } else {
                const int start = N + t + 1;
                int q = start;
                while (taken(q) && q > 1)
                    --q;
                if (taken(q))
                    for (q = start + 1; q <= N && taken(q); ++q) {
                    }
                place = q;
            }
            if (place < 1 || place > N || taken(place))
                continue;
            a_.FastPlatsAvÅtgärd(m) = static_cast<std::int16_t>(place);
            a_.FastÅtgärdAvPlats(place) = static_cast<std::int16_t>(m);
        }
    }

    void plan()
    {
        a_.ActualSimulations = 1;
        for (int m = 1; m <= N_; ++m) {
            if (TotalAnalysÅtgärdClass* x = measure(a_, m))
                x->OrdningsPlats = 0;
            a_.ActualSimulations = static_cast<std::int16_t>(a_.ActualSimulations + N_ + 2 - m);
        }
        a_.AntalSimulations = static_cast<std::int16_t>(a_.ActualSimulations + 1);
        a_.ActualSimulations = 0;
        a_.AntalImplementeringar = 0;
        a_.StepWidthA = a_.AntalSimulations != 0 ? 1.0f / a_.AntalSimulations : 0.0f;
        a_.StepWidthSA = a_.StepWidthS = 0;
        if (combined_ && a_.StepCombineNrOf != 0) {
            // Every year calculation of a combined building is one building calculation per zone.
            a_.StepWidthSA = 1.0f / float(a_.StepCombineNrOf);
            a_.StepWidthS = a_.StepWidthSA * a_.StepWidth;
        }
        a_.SimulationCounts(0) = static_cast<std::int16_t>(a_.AntalSimulations * a_.StepCombineNrOf);
        a_.SimulationCounts(1) = a_.AntalSimulations;
        a_.SimulationCounts(2) = static_cast<std::int16_t>(a_.StepCombineNrOf);
        a_.StepWidthSAA = a_.StepWidthSA * a_.StepWidthA;
        a_.AnalyticTime_1 = 1;
        a_.AnalyticTime_2 = float(a_.StepCombineNrOf);
        a_.AnalyticTime_3 = a_.AntalSimulations * a_.AnalyticTime_2;
        a_.EstimatedTotalTime = a_.EstimatedRemainingTime = CLng(a_.AnalyticTime_3);
        a_.StepWidthSI = 0;
        tell(0);
    }

    // ---- Cases ----
    std::int64_t elapsed() const { return in_.elapsed ? in_.elapsed() : 0; }
    void tell(float partOfBatch)
    {
        float done = std::min(1.0f, (float(a_.ActualSimulations) + partOfBatch) * a_.StepWidthA);
        // A combined building counts its zone calculations, the year simulations its total counts: those
        // of the cases before the batch and those of the batch finished so far.
        const int zonesDone = combined_ ? int(std::lround(double(partOfBatch) * double(a_.StepCombineNrOf))) : 0;
        int count = combined_ ? a_.ActualSimulations * a_.StepCombineNrOf + zonesDone : a_.ActualSimulations;
        // A batch's cases are calculated side by side and booked one by one afterwards: the share done and
        // the count stay at what the calculations reached until the bookings catch up, and never go back.
        done = std::max(done, doneTold_);
        count = std::max(count, countTold_);
        doneTold_ = done;
        countTold_ = count;
        const int beyond = count - a_.ActualSimulations;
        const QString line = InfoOfAnalyticText(a_, done - float(beyond) * a_.StepWidthSAA, beyond, elapsed(),
                                                in_.shared.texts, in_.locale);
        out_.finalLine = line;
        if (in_.progress)
            in_.progress(line, done);
    }
    bool stopped() const { return in_.cancel && in_.cancel->load(); }
    // The window shows each row as it is written.
    void listed() const
    {
        if (in_.listed)
            in_.listed(out_.list);
    }

    // Applies measure r (or its combination group) to one model of the case (a combined building's
    // zone) with its schedules, each measure only where `treats` says it applies; what a measure's
    // first application says is booked for the case, and the measure noted in `booked`.
    void apply(Case& c, ProjectModel& target, CaseSchedules& schedules, const CaseShared& base, const Building& start,
               std::vector<int>& booked, const std::function<bool(const TotalAnalysÅtgärdClass&)>& treats)
    {
        MeasureSurroundings around;
        around.SolarArea = a_.SolarArea;
        around.ElBehov = a_.ElBehov;
        around.startYear = start.results ? &start.results->CalcResult : nullptr;
        around.texts = &in_.shared.texts;
        around.locale = in_.locale;
        const TotalAnalysÅtgärdClass& mr = *measure(a_, c.measure);
        const int k = mr.KombinationsIndex;
        std::vector<int> members;
        if (k != 0 && TotalAnalysÅtgärdClass::NumValueH(a_.GruppStatus(2, k)) != 1) {
            for (int g = 1; g <= N_; ++g)
                if (const TotalAnalysÅtgärdClass* x = measure(a_, g); x && x->KombinationsIndex == k)
                    members.push_back(g);
        } else {
            members.push_back(c.measure);
        }
        for (int g : members) {
            const TotalAnalysÅtgärdClass* x = measure(a_, g);
            if (!x || !treats(*x))
                continue;
            MeasureOutcome o = ApplyCaseMeasure(a_, g, target, around, schedules, base);
            if (o.elBehovRead)
                around.ElBehov = o.ElBehov;
            if (!o.ok && c.ok) {
                c.ok = false;
                c.reason = o.reason;
            }
            if (std::find(booked.begin(), booked.end(), g) == booked.end()) {
                booked.push_back(g);
                c.applied.emplace_back(g, std::move(o));
            }
        }
    }

    // Calculates the cases that could be applied, side by side. False on a cancel.
    bool calculate(std::vector<Case>& cases)
    {
        std::vector<TotalCase*> all;
        for (Case& c : cases)
            all.push_back(&c);
        const int before = a_.ActualSimulations;
        const float count = float(cases.size());
        pool_.progress = [this, count](int percent) {
            tell(count * float(percent) / 100.0f);
            // The zones are the pool's cases: their share done is the zone bar's.
            if (combined_ && in_.zones)
                in_.zones(float(percent) / 100.0f);
        };
        const bool done = combined_ ? calculateZones(cases) : CalculateCases(pool_, all, &EnergiesOfCase, out_.shown, out_.yearRuns);
        pool_.progress = nullptr;
        if (combined_ && in_.zones)
            in_.zones(0);
        a_.ActualSimulations = static_cast<std::int16_t>(before);
        return done;
    }

    // A combined building's cases: every zone of every case is a case of the pool of its own; then each
    // case's zones are combined into its results in case order. False on a cancel.
    bool calculateZones(std::vector<Case>& cases)
    {
        std::vector<TotalCase> zones;
        std::size_t count = 0;
        for (const Case& c : cases)
            count += c.ok ? c.zones.size() : 0;
        zones.reserve(count);
        const std::vector<CaseShared>& own = in_.combined->shared;
        for (Case& c : cases)
            if (c.ok)
                for (std::size_t z = 0; z < c.zones.size(); ++z) {
                    TotalCase zc;
                    zc.measure = c.measure;
                    zc.model = std::move(c.zones[z]);
                    const CaseSchedules* mine = z < c.zoneSchedules.size() ? &c.zoneSchedules[z] : nullptr;
                    zc.shared = mine && mine->shared ? mine->shared.get() : z < own.size() ? &own[z] : nullptr;
                    zones.push_back(std::move(zc));
                }
        std::vector<TotalCase*> all;
        for (TotalCase& z : zones)
            all.push_back(&z);
        int zoneRuns = 0;
        const bool done = CalculateCases(pool_, all, &UnitEnergies, out_.shown, zoneRuns);
        std::size_t k = 0;
        for (Case& c : cases)
            if (c.ok)
                for (auto& z : c.zones)
                    z = std::move(zones[k++].model);
        if (!done)
            return false;
        k = 0;
        for (Case& c : cases) {
            if (!c.ok)
                continue;
            std::vector<const ProjectModel*> models;
            std::vector<const ResultatClass*> years;
            std::vector<CaseEnergies> energies;
            for (std::size_t z = 0; z < c.zones.size(); ++z, ++k) {
                const TotalCase& zc = zones[k];
                if (!zc.calculated && c.ok) {
                    c.ok = false;
                    c.reason = zc.reason;
                }
                models.push_back(c.zones[z].get());
                years.push_back(zc.results ? &zc.results->CalcResult : nullptr);
                energies.push_back(zc.energies);
            }
            ++out_.yearRuns;
            if (!c.ok)
                continue;
            auto results = std::make_shared<CalcResultSets>(&in_.shared.texts);
            CaseEnergies units;
            CombineZones(a_, *in_.combined->zones, models, years, energies, results->CalcResult, &units);
            c.model = std::make_unique<ProjectModel>(*c.zones.back());
            // The zones' cooling is bought as each zone buys it: all of it only when every zone buys on
            // every day type, none of it when no zone buys, else what the district delivers.
            CoolingBought bought = CoolingBoughtOf(*models.front());
            for (const ProjectModel* m : models)
                if (CoolingBoughtOf(*m) != bought)
                    bought = CoolingBought::Some;
            c.energies = ResultEnergies(bought, results->CalcResult, caseArea(c));
            c.energies.el += a_.BatchVärmeEl(0, 0);
            c.energies.heat = a_.BatchVärme(0, 0);
            c.energies.unitEl = units.unitEl;
            c.energies.delivered = units.delivered;
            c.energies.deliveredEl = units.deliveredEl;
            c.results = std::move(results);
            c.calculated = true;
        }
        return true;
    }

    void keep(const RecordingPrompt::Shown& s) { KeepOnce(out_.shown, s); }

    // Books case P, started from case From with measure r, into the tables.
    void store(int P, int From, Case& c)
    {
        const int r = c.measure;
        for (auto& [g, o] : c.applied) {
            a_.ÅtgärdOK(g) = o.ok ? 1 : 0;
            a_.Felbeskrivning(g) = o.reason;
            if (o.solar) {
                a_.SolarAreaUse(1, g) = o.solarAreaUse1;
                a_.SolarAreaUse(2, g) = o.solarAreaUse2;
            }
            if (o.treated)
                measure(a_, g)->ÅtgärdadArea = o.treatedArea;
            if (o.elBehovRead && a_.ElBehov == 0)
                a_.ElBehov = o.ElBehov;
            for (const QString& text : o.messages)
                keep({text, QString(), Buttons::Ok, Icon::Exclamation});
        }
        if (r > 0 && !c.ok) {
            a_.ÅtgärdOK(r) = 0;
            if (a_.Felbeskrivning(r).isEmpty())
                a_.Felbeskrivning(r) = c.reason;
        }
        ++a_.ActualSimulations;
        a_.StepWidthSI = a_.ActualSimulations * a_.StepWidthA;
        if (!c.calculated) {
            // A measure that could not be applied is stored as failed: the start case's energies, no
            // savings, no rate; it is never chosen.
            for (int k = 0; k <= 4; ++k) {
                const int from = std::max(From, 0);
                a_.EnergiResult(k, P) = a_.EnergiResult(k, from);
                a_.DriftKostnad(k, P) = a_.DriftKostnad(k, from);
                a_.EnergiBesparing(k, P) = 0;
                a_.Besparing(k, P) = 0;
            }
            a_.kostnad(P) = 999999;
            a_.KostnadTot(P) = 0;
            a_.Lönsamhet(P) = 0;
            a_.IntRänta(P) = 0;
            a_.EnergiPerKostnad(P) = 0;
            tell(0);
            return;
        }
        // The solar measures the case put up are priced on the area they got.
        std::vector<int> putUp;
        for (const auto& [g, o] : c.applied)
            if (o.treated)
                putUp.push_back(g);
        CaseCost(a_, P, r, *c.model, &c.results->CalcResult, putUp);
        const float area = caseArea(c);
        // The building's own solar cells make part of its electricity, in the case that tries them and
        // in every later case that starts from a step that put them up: a step after the cells would
        // otherwise lose their production and look like a loss.
        const float el = c.energies.el - c.energies.solCell;
        // Manual measures change the energies of their case and of every later case.
        ManualEnergies e{el, c.energies.heat, c.energies.cool, c.energies.unitEl, c.energies.delivered,
                         c.energies.deliveredEl};
        const auto manualMeasure = [this, &e, area](int g) {
            if (const TotalAnalysÅtgärdClass* m = measure(a_, g))
                ApplyManualMeasure(*m, e, area, in_.locale);
        };
        if (r > 0) {
            const int k = measure(a_, r)->KombinationsIndex;
            if (k != 0 && TotalAnalysÅtgärdClass::NumValueH(a_.GruppStatus(2, k)) != 1) {
                for (int g = 1; g <= N_; ++g)
                    if (measure(a_, g) && measure(a_, g)->KombinationsIndex == k)
                        manualMeasure(g);
            } else {
                manualMeasure(r);
            }
        }
        for (int i = 1; i <= N_; ++i)
            if (a_.TotalAnalysOrdning(i) > 0 && measure(a_, i) && measure(a_, i)->typ == ManualType)
                manualMeasure(i);
        a_.EnergiResult(1, P) = e.el;
        a_.EnergiResult(2, P) = e.heat;
        a_.EnergiResult(3, P) = e.cool;
        a_.EnergiResult(4, P) = 0;
        for (int s = 1; s < P; ++s)
            if (const TotalAnalysÅtgärdClass* x = measure(a_, a_.ValdÅtgärd(s)); x && x->typ == ManualType)
                for (int k = 1; k <= 3; ++k)
                    a_.EnergiResult(k, P) = std::max(a_.EnergiResult(k, P), 0.0f);
        a_.EnergiResult(0, P) = a_.EnergiResult(2, P) + a_.EnergiResult(1, P) + a_.EnergiResult(3, P) +
                                a_.EnergiResult(4, P);
        // A measure that saves one energy often uses more of another (tighter walls more cooling, a heat
        // pump more electricity): the increase is a negative saving and costs money, as in the analysis
        // of each measure alone, rather than being counted as nothing.
        for (int k = 0; k <= 4; ++k)
            a_.EnergiBesparing(k, P) = P < 1 ? 0.0f : a_.EnergiResult(k, From) - a_.EnergiResult(k, P);
        float running = 0;
        if (r > 0) {
            MeasureBuilding b = MeasureBuilding::of(c.model->building, &c.results->CalcResult);
            b.solarAreaPutUp = std::find(putUp.begin(), putUp.end(), r) != putUp.end();
            running = MeasureCosts(*measure(a_, r), b).NormDriftKostnad();
        }
        PriceCase(a_, P, running);
        a_.KostnadTot(P) = 0;
        CaseProfitability(a_, P);
        // Cells beside the building's own: what they saved on the building as it was tells why they save
        // little.
        if (r > 0 && From == 0 && measure(a_, r)->typ == SolarCell)
            a_.LowSavingReason(r) = CellsSavedLittle(a_.EnergiBesparing(1, P), measure(a_, r)->ÅtgärdadArea, ownCells_,
                                                     in_.shared.texts, in_.locale);
        tell(0);
    }

    // ---- Steps ----
    bool openMeasure(int m) const
    {
        const TotalAnalysÅtgärdClass* x = measure(a_, m);
        if (!x || a_.ÅtgärdOK(m) <= 0 || a_.FastPlatsAvÅtgärd(m) != 0 || a_.TotalAnalysOrdning(m) != 0)
            return false;
        if (heatingLast_ && !phase2_ && x->typ == HeatingType)
            return false;
        return true;
    }

    // The steps from w on; false on a cancel.
    bool steps(int first)
    {
        for (int w = first; w <= N_; ++w) {
            a_.ValdÅtgärd(w) = 0;
            if (const int h = a_.FastÅtgärdAvPlats(w); h != 0 && a_.TotalAnalysOrdning(h) == 0) {
                if (!runFixed(w, h))
                    return false;
                continue;
            }
            // The solar-cell measures read the need per m² of floor: the same share of it gives the
            // same cell area per m² on any floor area.
            a_.ElBehov = referenceArea_ > 0 ? a_.EnergiResult(1, 0) / referenceArea_ : 0.0f;
            a_.BästaKandidat.fill(-1000000);
            // The step's must group.
            int mustGroup = 0;
            for (int m = 1; m < N_ && mustGroup == 0; ++m) {
                if (!openMeasure(m) || measure(a_, m)->SkallGrupp == 0)
                    continue;
                const int g = measure(a_, m)->SkallGrupp;
                for (int o = m + 1; o <= N_; ++o)
                    if (measure(a_, o) && measure(a_, o)->SkallGrupp == g)
                        mustGroup = g;
            }
            // The candidates: a combination group once, through its lowest open member.
            std::vector<Case> cases;
            std::vector<int> triedGroups;
            for (int m = 1; m <= N_; ++m) {
                if (!openMeasure(m))
                    continue;
                const TotalAnalysÅtgärdClass* x = measure(a_, m);
                if (mustGroup != 0 && x->SkallGrupp != mustGroup)
                    continue;
                if (x->KombinationsIndex != 0) {
                    if (std::find(triedGroups.begin(), triedGroups.end(), x->KombinationsIndex) != triedGroups.end())
                        continue;
                    triedGroups.push_back(x->KombinationsIndex);
                }
                cases.push_back(candidate(m, steps_.back()));
            }
            if (!calculate(cases))
                return false;
            Case* chosen = nullptr;
            for (Case& c : cases) {
                store(w, w - 1, c);
                out_.list.WriteTest(a_, c.measure, w);
                listed();
                if (!c.calculated)
                    continue;
                bool better = false;
                if (a_.ValKod == 2)
                    better = a_.IntRänta(w) > a_.BästaKandidat(5);
                else if (a_.ValKod == 1)
                    better = a_.Lönsamhet(w) > a_.BästaKandidat(1) ||
                             (a_.Lönsamhet(w) == a_.BästaKandidat(1) && a_.Besparing(0, w) > a_.BästaKandidat(2));
                a_.ValKodValue2 = better;
                a_.ValKodValue1 = better;
                if (better) {
                    SaveRunSlot(a_, w);
                    a_.ValdÅtgärd(w) = static_cast<std::int16_t>(c.measure);
                    best(w);
                    chosen = &c;
                }
            }
            if (a_.ValdÅtgärd(w) == 0)
                return true;
            const int c = a_.ValdÅtgärd(w);
            a_.AntalÅtgärderValda = static_cast<std::int16_t>(w);
            consumeGroups(c, w);
            // The required rates.
            int refusal = 0;
            if (a_.IntRäntaSparad(w) == 0)
                refusal = 2;
            else if (a_.IntRäntaSparad(w) < a_.LägstaLönsamhetInd)
                refusal = 3;
            else if (packageRate(w) < a_.LägstaLönsamhet)
                refusal = 4;
            if (refusal != 0) {
                out_.list.WriteResult(a_, w, refusal);
                listed();
                a_.AntalÅtgärderValda = static_cast<std::int16_t>(w - 1);
                a_.AntalSimulations = static_cast<std::int16_t>(w - 1);
                return true;
            }
            a_.TotalAnalysOrdning(c) = static_cast<std::int16_t>(w);
            if (const int k = measure(a_, c)->KombinationsIndex; k != 0)
                for (int g = 1; g <= N_; ++g)
                    if (TotalAnalysÅtgärdClass* x = measure(a_, g); x && x->KombinationsIndex == k) {
                        x->OrdningsPlats = static_cast<std::int16_t>(w);
                        a_.TotalAnalysOrdning(g) = static_cast<std::int16_t>(w);
                    }
            implement(w, *chosen);
        }
        return true;
    }

    void best(int w)
    {
        a_.BästaKandidat(1) = a_.Lönsamhet(w);
        a_.BästaKandidat(2) = a_.Besparing(0, w);
        a_.BästaKandidat(3) = a_.EnergiPerKostnad(w);
        a_.BästaKandidat(4) = a_.EnergiBesparing(0, w);
        a_.BästaKandidat(5) = a_.IntRänta(w);
    }

    void consumeGroups(int c, int w)
    {
        const TotalAnalysÅtgärdClass* x = measure(a_, c);
        for (int g = 1; g <= N_; ++g) {
            const TotalAnalysÅtgärdClass* y = measure(a_, g);
            if (!y)
                continue;
            if ((x->SkallGrupp != 0 && y->SkallGrupp == x->SkallGrupp) ||
                (x->KombinationsIndex != 0 && y->KombinationsIndex == x->KombinationsIndex))
                a_.TotalAnalysOrdning(g) = static_cast<std::int16_t>(w);
        }
    }

    float packageRate(int w)
    {
        if (w == 1)
            return a_.IntRäntaSparad(1);
        // The package with the candidate's own results in step w (the rate reads its cost, saving and
        // life), put back as they were afterwards.
        const float cost = a_.kostnadSparad(w);
        if (a_.KostnadTot(w - 1) + cost == 0 || cost == 0)
            return 9999;
        const float keep[3] = {a_.kostnad(w), a_.Besparing(0, w), a_.Brukstid(w)};
        a_.kostnad(w) = cost;
        a_.Besparing(0, w) = a_.BesparingSparad(0, w);
        a_.Brukstid(w) = a_.BrukstidSparad(w);
        const float rate = KalcylRäntaAccA(a_, w);
        a_.kostnad(w) = keep[0];
        a_.Besparing(0, w) = keep[1];
        a_.Brukstid(w) = keep[2];
        return rate;
    }

    bool runFixed(int w, int h)
    {
        std::vector<Case> one;
        one.push_back(candidate(h, steps_.back()));
        if (!calculate(one))
            return false;
        store(w, w - 1, one[0]);
        SaveRunSlot(a_, w);
        a_.ValdÅtgärd(w) = static_cast<std::int16_t>(h);
        a_.TotalAnalysOrdning(h) = static_cast<std::int16_t>(w);
        best(w);
        a_.AntalÅtgärderValda = static_cast<std::int16_t>(w);
        implement(w, one[0]);
        return true;
    }

    void implement(int w, Case& c)
    {
        const int m = a_.ValdÅtgärd(w);
        TotalAnalysÅtgärdClass& x = *measure(a_, m);
        a_.CalcPart(w) = a_.Calcmode;
        x.OrdningsPlats = static_cast<std::int16_t>(w);
        steps_.push_back(building(c));
        if (x.typ == SolarCollector || x.typ == SolarCell)
            a_.SolarArea -= a_.SolarAreaUse(1, m);
        RestoreRunSlot(a_, w);
        ++a_.AntalImplementeringar;
        AccumulateStep(a_, w);
        if (x.EjKombinationsIndex != 0)
            for (int g = 1; g <= N_; ++g)
                if (const TotalAnalysÅtgärdClass* y = measure(a_, g);
                    y && a_.TotalAnalysOrdning(g) == 0 && y->EjKombinationsIndex == x.EjKombinationsIndex)
                    a_.TotalAnalysOrdning(g) = 999;
        out_.list.WriteResult(a_, w, 5);
        listed();
        for (int g = 1; g <= N_; ++g) {
            const TotalAnalysÅtgärdClass* y = measure(a_, g);
            if (y && (g == m || (x.SkallGrupp != 0 && y->SkallGrupp == x.SkallGrupp) ||
                      (x.KombinationsIndex != 0 && y->KombinationsIndex == x.KombinationsIndex)))
                a_.Genomförd(g) = 1;
        }
    }

    // Fixed measures not placed yet go after the last step, in place order.
    void appendFixed()
    {
        for (bool again = true; again;) {
            again = false;
            for (int l = 1; l <= N_; ++l) {
                const int h = a_.FastÅtgärdAvPlats(l);
                if (a_.ValdÅtgärd(l) != 0 || h == 0 || a_.TotalAnalysOrdning(h) != 0)
                    continue;
                const int v = a_.AntalÅtgärderValda + 1;
                if (v > 355)
                    return;
                if (!runFixed(v, h))
                    return;
                again = true;
                break;
            }
        }
    }

    // ---- End ----
    void results()
    {
        const int V = a_.AntalImplementeringar;
        a_.AntalSimulations = static_cast<std::int16_t>(V);
        a_.AntalÅtgärderValda = static_cast<std::int16_t>(V);
        a_.MedelBrukstid = a_.BruksTidTot(V);
        PackageResults(a_);
        const QLocale& l = in_.locale;
        const Texts& texts = in_.shared.texts;
        out_.ResCoop = RunSummary(a_, texts, l);
        for (int c = 0; c < TotalResultList::Columns - 1; ++c)
            out_.list.lists[std::size_t(c)].append(c == 9 ? QStringLiteral(" ") : QString());
        out_.seconds = elapsed();
        out_.finalLine = FinishedLine(a_, out_.seconds, combined_, texts, l);
        for (const Building& b : steps_) {
            out_.steps.push_back(b.model);
            out_.stepSchedules.push_back(b.schedules.set);
            if (combined_) {
                out_.stepZones.push_back(b.zones);
                std::vector<std::shared_ptr<const ShemaGrupp>> sets;
                for (const CaseSchedules& z : b.zoneSchedules)
                    sets.push_back(z.set);
                out_.stepZoneSchedules.push_back(std::move(sets));
            }
        }
        out_.end = TotalRunOutcome::End::Completed;
    }

    void cancelled() { out_.end = TotalRunOutcome::End::Cancelled; }

    TotalAnalysClass& a_;
    const TotalRunInputs& in_;
    // The share done and the year simulations done that the progress line told last.
    float doneTold_ = 0;
    int countTold_ = 0;
    TotalRunOutcome& out_;
    const int N_;
    CasePool pool_;
    Building reference_;
    std::vector<Building> steps_;
    float referenceArea_ = 0;  // m² of floor of the reference case's energies
    OwnSolarCells ownCells_;   // the reference building's own solar cells
    bool heatingLast_ = false;
    bool phase2_ = false;
    bool combined_ = false;
};

}  // namespace

void PriceCase(TotalAnalysClass& a, int P, float running)
{
    a.DriftKostnad(1, P) = a.EnergiResult(1, P) * a.PrisEl;
    a.DriftKostnad(2, P) = a.EnergiResult(2, P) * a.PrisVärme;
    a.DriftKostnad(3, P) = a.EnergiResult(3, P) * a.PrisKyla;
    a.DriftKostnad(4, P) = 0;
    a.DriftKostnad(0, P) = a.DriftKostnad(2, P) + a.DriftKostnad(1, P) + a.DriftKostnad(3, P) + a.DriftKostnad(4, P);
    a.Besparing(1, P) = a.EnergiBesparing(1, P) * a.PrisEl;
    a.Besparing(2, P) = a.EnergiBesparing(2, P) * a.PrisVärme;
    a.Besparing(3, P) = a.EnergiBesparing(3, P) * a.PrisKyla;
    a.Besparing(4, P) = 0;
    a.Besparing(0, P) = a.Besparing(2, P) + a.Besparing(1, P) + a.Besparing(3, P) + a.Besparing(4, P) - running;
}

void CaseProfitability(TotalAnalysClass& a, int P)
{
    const float cost = a.kostnad(P);
    if (P == 0) {
        a.kostnad(0) = 0;
        a.Lönsamhet(0) = 0;
        a.IntRänta(0) = 0;
        a.Brukstid(0) = 0;
        a.EnergiPerKostnad(0) = 0;
    } else if (cost == 0) {
        // A measure that costs nothing and saves is the best there is; one that saves nothing is none.
        a.kostnad(P) = 0;
        a.Lönsamhet(P) = a.IntRänta(P) = a.Besparing(0, P) > 0 ? 9999.0f : 0.0f;
        a.EnergiPerKostnad(P) = a.EnergiBesparing(0, P) > 0 ? 9999.0f : 0.0f;
    } else {
        if (std::fabs(cost) <= 0.00001f) {
            a.Lönsamhet(P) = a.Besparing(0, P) * 1e20f;
            a.EnergiPerKostnad(P) = a.EnergiBesparing(0, P) * 1e20f;
        } else {
            a.Lönsamhet(P) = a.Besparing(0, P) / cost;
            a.EnergiPerKostnad(P) = a.EnergiBesparing(0, P) / cost;
        }
        a.IntRänta(P) = GetRent(a.Lönsamhet(P), a.Brukstid(P));
        if (P == 1)
            a.IntRäntaTot(1) = a.IntRänta(1);
    }
}

void AccumulateStep(TotalAnalysClass& a, int w)
{
    a.BruksTidTot(w) = a.Brukstid(w);
    a.BrukstidI(w) = a.Brukstid(w);
    if (w == 1) {
        a.KostnadTot(1) = a.KostnadI(1) = a.kostnad(1);
        for (int k = 0; k <= 4; ++k) {
            a.EnergiResultTot(k, 1) = a.EnergiResult(k, 1);
            a.BesparingTot(k, 1) = a.BesparingI(k, 1) = a.Besparing(k, 1);
            a.EnergiBesparingTot(k, 1) = a.EnergiBesparing(k, 1);
        }
        a.LönsamhetTot(1) = a.LönsamhetI(1) = a.Lönsamhet(1);
        a.IntRäntaTot(1) = a.IntRäntaI(1) = a.IntRänta(1);
        return;
    }
    a.KostnadTot(w) = a.KostnadTot(w - 1) + a.kostnad(w);
    a.KostnadI(w) = a.kostnad(w);
    for (int k = 0; k <= 4; ++k) {
        a.EnergiResultTot(k, w) = a.EnergiResult(k, w);
        a.BesparingTot(k, w) = a.BesparingTot(k, w - 1) + a.Besparing(k, w);
        a.BesparingI(k, w) = a.Besparing(k, w);
        a.EnergiBesparingTot(k, w) = a.EnergiBesparingTot(k, w - 1) + a.EnergiBesparing(k, w);
    }
    if (a.KostnadTot(w) == 0 || a.kostnad(w) == 0) {
        a.LönsamhetTot(w) = a.LönsamhetI(w) = a.IntRäntaTot(w) = a.IntRäntaI(w) = 9999;
        a.BruksTidTot(w) = a.Brukstid(w);
    } else {
        a.LönsamhetTot(w) = a.BesparingTot(0, w) / a.KostnadTot(w);
        a.LönsamhetI(w) = a.Besparing(0, w) / a.kostnad(w);
        a.IntRäntaTot(w) = KalcylRäntaAccA(a, w);
        a.IntRäntaI(w) = a.IntRänta(w);
        float sum = 0;
        for (int s = 1; s <= w; ++s)
            sum += a.BrukstidI(s) * a.KostnadI(s);
        a.BruksTidTot(w) = sum / a.KostnadTot(w);
    }
}

void PackageResults(TotalAnalysClass& a)
{
    const int V = a.AntalImplementeringar;
    a.TotalInvestering = 0;
    a.TotalBesparing = 0;
    // The package costs what its steps cost: a step of a combination or must group is priced for all
    // of the group's members, not only for the member that stands for it in the order.
    for (int s = 1; s <= V; ++s) {
        a.TotalInvestering += a.kostnad(s);
        a.TotalBesparing += a.Besparing(0, s);
    }
    for (int k = 0; k <= 4; ++k) {
        a.EnergiBesparing(k, 0) = a.EnergiResult(k, 0) - a.EnergiResult(k, V);
        a.EnergiBesparingTot(k, V) = a.EnergiBesparing(k, 0);
    }
    // The package's saving in kr, as every other case's; the summary shows it in kkr.
    a.Besparing(1, 0) = a.EnergiBesparing(1, 0) * a.PrisEl;
    a.Besparing(2, 0) = a.EnergiBesparing(2, 0) * a.PrisVärme;
    a.Besparing(3, 0) = a.EnergiBesparing(3, 0) * a.PrisKyla;
    a.Besparing(4, 0) = 0;
    a.Besparing(0, 0) = a.Besparing(1, 0) + a.Besparing(2, 0) + a.Besparing(3, 0) + a.Besparing(4, 0);
    for (int k = 0; k <= 4; ++k)
        a.BesparingTot(k, V) = a.Besparing(k, 0);
}

void RevalueSteps(TotalAnalysClass& a)
{
    const int V = std::clamp<int>(a.AntalImplementeringar, 0, 355);
    if (V == 0)
        return;
    // The reference case saves nothing against itself; its row holds the package's saving only after
    // the package is summed up again below.
    for (int k = 0; k <= 4; ++k)
        a.EnergiBesparing(k, 0) = 0;
    PriceCase(a, 0, 0);
    for (int s = 1; s <= V; ++s) {
        // The yearly running cost of the step's measure is what its saving in kr lacks of the value of
        // the energy it saves.
        const float running = a.Besparing(2, s) + a.Besparing(1, s) + a.Besparing(3, s) + a.Besparing(4, s) -
                              a.Besparing(0, s);
        PriceCase(a, s, running);
        CaseProfitability(a, s);
    }
    for (int s = 1; s <= V; ++s)
        AccumulateStep(a, s);
    PackageResults(a);
}

std::vector<StoredCase> CasesToStore(const std::shared_ptr<const ProjectModel>& entered, const TotalRunOutcome& run,
                                     const CombinedZones* combined)
{
    std::vector<StoredCase> out;
    if (!combined || !combined->zones) {
        out.push_back({-1, 0, 0, entered, nullptr});
        for (std::size_t w = 0; w < run.steps.size(); ++w)
            out.push_back({int(w), 0, 0, run.steps[w], w < run.stepSchedules.size() ? run.stepSchedules[w] : nullptr});
        return out;
    }
    const int T = zonelist::TimeZones(*combined->zones);
    const int A = zonelist::AreaZones(*combined->zones);
    for (std::size_t w = 0; w < run.stepZones.size(); ++w)
        for (int t = 1; t <= T; ++t)
            for (int z = 1; z <= A; ++z) {
                const std::size_t i = std::size_t((t - 1) * A + (z - 1));
                if (i >= run.stepZones[w].size())
                    continue;
                // A zone keeps the schedules of its own file (which the combined building keeps alive)
                // unless a measure gave it its own.
                std::shared_ptr<const ShemaGrupp> schedules;
                if (w < run.stepZoneSchedules.size() && i < run.stepZoneSchedules[w].size())
                    schedules = run.stepZoneSchedules[w][i];
                if (!schedules && i < combined->shared.size())
                    schedules = std::shared_ptr<const ShemaGrupp>(std::shared_ptr<const void>(), &combined->shared[i].GS);
                out.push_back({int(w), t, z, run.stepZones[w][i], schedules});
            }
    return out;
}

QString TotalCaseFileName(const StoredCase& c)
{
    if (c.t == 0 && c.a == 0)
        return QStringLiteral("TotalAnalys_%1.kr7").arg(c.index);
    return QStringLiteral("TotalAnalys_%1_%2_%3.kr7").arg(c.index).arg(c.t).arg(c.a);
}

void NoteStoredCases(TotalAnalysClass& a, const std::vector<StoredCase>& cases, const QStringList& files,
                     const CombinedZones* combined)
{
    if (combined && combined->zones) {
        const int T = zonelist::TimeZones(*combined->zones);
        const int A = zonelist::AreaZones(*combined->zones);
        for (int t = 1; t <= T && t <= 8; ++t)
            for (int z = 1; z <= A && z <= 8; ++z) {
                a.memory(-1, t, z) = combined->zones->Kr_BatchFiler(t, z).Filname;
                a.MemoryCounter(t, z) = -1;
            }
    }
    for (std::size_t i = 0; i < cases.size() && i < std::size_t(files.size()); ++i) {
        const StoredCase& c = cases[i];
        if (c.index < -1 || c.index > 355 || c.t > 8 || c.a > 8)
            continue;
        a.memory(c.index, c.t, c.a) = files[qsizetype(i)];
        a.MemoryCounter(c.t, c.a) = static_cast<std::int16_t>(c.index);
    }
}

TotalRunOutcome AutoAnalys(TotalAnalysClass& a, const TotalRunInputs& in)
{
    TotalRunOutcome out;
    Run(a, in, out).execute();
    return out;
}

}  // namespace kr7
