// The stepwise total analysis: from the reference case, every open measure is tried on top of the
// building of the steps taken so far; the best that meets the required internal rates is implemented,
// and its treated building is the base of the next step. Fixed places, must, combination and exclusion
// groups and heating-system measures last shape the order.
//
// The candidates of a step are independent cases: they are calculated side by side in the case pool,
// each on its own copy of the step's building, and their results are booked into the analysis in
// measure order afterwards, so the choice is the one a one-at-a-time run makes. The run works on the
// analysis it is given and on copies of the building: the open project is never touched.
#pragma once

#include "economy/total/total_measures.h"
#include "economy/total/total_result_list.h"

#include "engine/driver/case_pool.h"

#include "model/project/zone_list_data.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kr7 {

class Primärenergi;
class ProjectModel;
class ShemaGrupp;
class ResultatClass;
class TotalAnalysClass;
class TotalAnalysÅtgärdClass;
class Texts;
struct CalcResultSets;

// A combined building as read for an analysis: its zone list, and the building of each zone (t, a) at
// (t - 1) × area zones + (a - 1), with the climate, site and schedules of the zone's own file when
// `shared` holds them (the run's own otherwise).
struct CombinedZones {
    std::shared_ptr<const zonelist::ZoneList> zones;
    std::vector<std::shared_ptr<const ProjectModel>> buildings;
    std::vector<CaseShared> shared;
    std::vector<std::shared_ptr<const void>> keep;  // what `shared` refers to
};

struct TotalRunInputs {
    TotalRunInputs(const CaseShared& shared, const ProjectModel& building) : shared(shared), building(building) {}
    CaseShared shared;                      // climate, site, schedules and texts, read by every case
    const ProjectModel& building;           // the building as entered (case -1)
    int threads = 0;                        // 0: every core
    const std::atomic<bool>* cancel = nullptr;  // CancelTotalAnalysis
    // The progress line and the share done (0..1) after each case; called on the run's thread.
    std::function<void(const QString& line, float done)> progress;
    // A combined building: the share (0..1) of the zone calculations of the cases being calculated
    // that are done, 0 again when they are; called on the run's thread.
    std::function<void(float done)> zones;
    // The result list as it stands after each row the stepwise run writes; called on the run's thread.
    std::function<void(const TotalResultList& soFar)> listed;
    // Seconds since the run started (the clock of the time estimate).
    std::function<std::int64_t()> elapsed;
    QLocale locale = QLocale::system();
    // A combined building, read by the caller on its own thread; without it the analysis runs on
    // `building` alone.
    std::shared_ptr<const CombinedZones> combined;
};

struct TotalRunOutcome {
    enum class End { Completed, Refused, Cancelled };
    End end = End::Completed;
    QString refusal;                        // why the run did not start
    TotalResultList list;                   // the rows of the run
    QString ResCoop;                        // the summary of a completed run
    QString finalLine;                      // the last progress line
    std::int64_t seconds = 0;               // how long a completed stepwise run took
    // The building after each implemented step: step 0 is the reference, step w the base of step w + 1.
    std::vector<std::shared_ptr<const ProjectModel>> steps;
    // A combined building: the zones of each step, zone (t, a) at (t - 1) × area zones + (a - 1).
    std::vector<std::vector<std::shared_ptr<const ProjectModel>>> stepZones;
    // The schedule set of each step's building (and zone) when a measure gave it one of its own; null
    // where it calculates with the set it was given.
    std::vector<std::shared_ptr<const ShemaGrupp>> stepSchedules;
    std::vector<std::vector<std::shared_ptr<const ShemaGrupp>>> stepZoneSchedules;
    std::vector<RecordingPrompt::Shown> shown;  // what the cases said, each text once
    int yearRuns = 0;                       // year calculations made
};

// A case of a finished run to store as a project file: its index (-1 the building as entered, 0 the
// reference, w the building after step w) and its zone (0, 0 for a single building).
struct StoredCase {
    int index = 0, t = 0, a = 0;
    std::shared_ptr<const ProjectModel> building;
    // The schedules the case is written with: its own, a zone file's, or null for the open project's.
    std::shared_ptr<const ShemaGrupp> schedules;
};
// The cases of a run to store: the building as entered, then every step's. A combined building's
// cases are its zones, time zone by time zone and area zone by area zone within; its building as
// entered is the zones' own files, stored already.
std::vector<StoredCase> CasesToStore(const std::shared_ptr<const ProjectModel>& entered, const TotalRunOutcome& run,
                                     const CombinedZones* combined);
// The file name of a stored case: "TotalAnalys_<index>.kr7", a combined building's zone
// "TotalAnalys_<index>_<t>_<a>.kr7".
QString TotalCaseFileName(const StoredCase& c);
// Notes the stored cases' files in the analysis's memory table (files by the order of `cases`); a
// combined building's building as entered is its zones' own files.
void NoteStoredCases(TotalAnalysClass& a, const std::vector<StoredCase>& cases, const QStringList& files,
                     const CombinedZones* combined);

// Runs the analysis. The analysis's result tables, order tables and counters are filled; its measures
// get their OrdningsPlats.
TotalRunOutcome AutoAnalys(TotalAnalysClass& a, const TotalRunInputs& in);

// The heating-in-combination conflict that keeps a run from starting, or empty.
QString RunRefusal(const TotalAnalysClass& a, const Texts& texts);

// The energies of one calculated case by energy kind (1 electricity, 2 bought heat, 3 bought cooling,
// kWh a year) before the manual measures, as the tables store them.
struct CaseEnergies {
    float el = 0, heat = 0, cool = 0;
    float solCell = 0;  // the solar cells' production, kWh, taken off while their measure is tried
    // Of el, what the heat-production units buy of electricity (a heat pump's, an electric boiler's),
    // and the heat that the units that buy energy deliver (with the heat they leave uncovered), kWh:
    // what a manual measure's heat saving reaches through the heat production. deliveredEl is the part
    // of delivered that the units buying electricity deliver.
    float unitEl = 0, delivered = 0, deliveredEl = 0;
};
CaseEnergies EnergiesOfCase(const ProjectModel& project, const CalcResultSets& results, const Primärenergi& heat);
// How a building's cooling is had: bought on every day type its systems count, on some of them only
// (the others make it with chillers), or on none.
enum class CoolingBought { Every, Some, None };
CoolingBought CoolingBoughtOf(const ProjectModel& project);
// The energies of a year result of `area` m² alone, without the heat-production units: electricity of
// lighting, appliances, fans and the cooling machines, and the bought cooling (all of it when every day
// type buys, the district's share when some do).
CaseEnergies ResultEnergies(CoolingBought bought, const ResultatClass& year, float area);
CaseEnergies ResultEnergies(const ProjectModel& project, const ResultatClass& year, float area);
// The heat-production units' energies alone: those of fuel 3 (electricity) in el, the others in heat;
// and the heat demand that the units left uncovered in heat, as bought heat.
CaseEnergies UnitEnergies(const ProjectModel& project, const CalcResultSets& results, const Primärenergi& heat);
// The heat demand of the year that the heat production left uncovered, kWh of the building: the heat
// of the year result less what the units delivered; 0 when the production covered it.
float UncoveredHeat(const ProjectModel& project, const CalcResultSets& results, const Primärenergi& heat);

// The energies of a case as its manual measures change them, kWh a year of the building: electricity
// (net of the solar cells), bought heat and bought cooling, and of them what the heat production buys:
// its units' electricity (part of el) and the heat its buying units deliver, of that the heat of the
// units buying electricity.
struct ManualEnergies {
    float el = 0, heat = 0, cool = 0;
    float unitEl = 0, delivered = 0, deliveredEl = 0;
};
// Applies manual measure m (type 1; any other type changes nothing) to the energies of a case of `area`
// m² of floor: a saving of electricity, of heat and of cooling, each in percent, MWh or kWh per m².
// The saving of heat is a saving of the heat the building uses: the heat production buys that much
// less, heat or, through a heat pump or an electric boiler, electricity. A percentage comes off what
// every unit buys; an amount is shared by the heat the units deliver: the share of the units buying
// electricity comes off their electricity in proportion, the rest off the bought heat as it stands
// (an amount of heat is that much bought heat, whatever a boiler's efficiency).
void ApplyManualMeasure(const TotalAnalysÅtgärdClass& m, ManualEnergies& e, float area, const QLocale& locale);

// The building's own solar cells, as a cell measure of the analysis is set beside them: their area (m² of
// cells, the heat supply's solar-cell units) and the electricity they make in the building's calculation
// (kWh a year, as much of it as the building can use).
struct OwnSolarCells {
    float area = 0;
    float kWh = 0;
};
OwnSolarCells OwnCellsOf(const ProjectModel& building, const CaseEnergies& energies);
// Why the cells of a measure saved little: they saved `savedKWh` of electricity (kWh a year) on
// `cellArea` m² of cells, less than half of what the building's own cells make per m², so the building's
// use in the hours the cells make electricity was covered already. Empty when the building has no cells
// of its own or the measure's cells save per m² half as much as the building's own or more.
QString CellsSavedLittle(float savedKWh, float cellArea, const OwnSolarCells& own, const Texts& texts,
                         const QLocale& locale);

// The combined building's year result and heat: the zones' year results summed by their area shares
// within each time zone and by the time shares over the time zones (a power the largest), and the
// zones' unit energies, each scaled from its file's floor area to the area its zone stands for and
// weighed by the time shares, into BatchVärme(0, 0) and BatchVärmeEl(0, 0). Zone (t, a) at
// (t - 1) × area zones + (a - 1); `energies` are the zones' UnitEnergies.
// The units' electricity and delivered heat of the zones, weighed the same way, go into `units` when
// it is given.
void CombineZones(TotalAnalysClass& a, const zonelist::ZoneList& zones,
                  const std::vector<const ProjectModel*>& models, const std::vector<const ResultatClass*>& years,
                  const std::vector<CaseEnergies>& energies, ResultatClass& out, CaseEnergies* units = nullptr);

// The energy bought for heat-production unit u, kWh for the building of floorArea m².
float GetEne(const Primärenergi& heat, int u, float floorArea);
// Step `kind` of unit u's energies (1 demand, 2 delivered heat, 3 bought energy: the bought amount
// times the fuel's energy content), kWh for the building of floorArea m²; 0 for an empty place.
float UnitEnergyKWh(const Primärenergi& heat, int u, int kind, float floorArea);
// Adds a text to what a run has to say, unless it is there already.
void KeepOnce(std::vector<RecordingPrompt::Shown>& shown, const RecordingPrompt::Shown& s);
// The cost of `energy` quantities of the unit's supply.
float GetEneKost(const Primärenergi& heat, int u, float energy);

// The schedule set of a case that a measure gave schedules of its own (a climate-control system file
// with its system schedules): the case's own copy, so the set the run shares stays read-only, and the
// set-up of the case's calculation that reads it.
struct CaseSchedules {
    std::shared_ptr<const ShemaGrupp> set;     // null: the case calculates with the set it started from
    std::shared_ptr<const CaseShared> shared;  // refers to `set`
    // The set-up the case calculates with: its own when it has one, else `base`.
    const CaseShared& of(const CaseShared& base) const { return shared ? *shared : base; }
};

// Applies measure n to a case's model (SetTotalAnalysFaktorer); a measure that brings schedules of its
// own writes them into the case's own copy of the schedules it starts from (`schedules` over `base`).
MeasureOutcome ApplyCaseMeasure(const TotalAnalysClass& a, int n, ProjectModel& model, MeasureSurroundings around,
                                CaseSchedules& schedules, const CaseShared& base);

// One case of an analysis: the measure tried, the case's own building, and what its calculation gave.
struct TotalCase {
    int measure = 0;
    std::unique_ptr<ProjectModel> model;
    bool ok = true;          // the measure could be applied and the calculation ended
    QString reason;          // why not
    CaseEnergies energies;
    std::shared_ptr<CalcResultSets> results;
    bool calculated = false;
    const CaseShared* shared = nullptr;  // the case's own climate and schedules; the pool's when empty
    CaseSchedules schedules;             // what `shared` refers to when a measure gave the case its own
};
using CaseEnergyRule = CaseEnergies (*)(const ProjectModel&, const CalcResultSets&, const Primärenergi&);

// Calculates the cases that could be applied side by side in the pool, their energies by `rule`; their
// buildings come back with them. What the cases said goes into `shown`, each text once. False when the
// cancel flag stopped the calculation.
bool CalculateCases(CasePool& pool, const std::vector<TotalCase*>& cases, CaseEnergyRule rule,
                    std::vector<RecordingPrompt::Shown>& shown, int& yearRuns);

// The economy of the stored cases, at the analysis's prices (PrisEl, PrisVärme, PrisKyla, kr/kWh):
// PriceCase gives case P its running costs from its energies and its savings in kr from its energy
// savings, less `running`, the yearly running cost of its measure (kr); CaseProfitability its
// profitability, energy per cost and internal rate from its investment, saving and life.
void PriceCase(TotalAnalysClass& a, int P, float running);
void CaseProfitability(TotalAnalysClass& a, int P);
// Step w implemented: the package tables of steps 1..w (investment, savings, profitability, rate, life).
void AccumulateStep(TotalAnalysClass& a, int w);
// The package of the AntalImplementeringar steps: its investment and saving, and in the reference
// case's row its savings against the building as it was.
void PackageResults(TotalAnalysClass& a);
// The steps a stepwise run implemented priced again at the analysis's prices, without a new
// calculation: the energies and investments stay, the running costs, savings, profitability and
// internal rates of the steps and the package follow the prices.
void RevalueSteps(TotalAnalysClass& a);

// Copies the results of run k into the saved copies and back.
void SaveRunSlot(TotalAnalysClass& a, int k);
void RestoreRunSlot(TotalAnalysClass& a, int k);

// The total-analysis factors 0..100 of a run: 1 at its start, set back to 1 around the runs of the
// single-measure analysis. No calculation reads them.
using TotalAnalysFactorTable = std::array<float, 101>;
void ZeroTotalAnalysFaktorer(TotalAnalysFactorTable& factors);

// The investment and the cost-weighted service life of case p when measure r (or its must or
// combination group) is applied; the areas are those of `building`. The solar measures numbered in
// `putUp` were put up by the case and are priced on the area they got (their ÅtgärdadArea).
void CaseCost(TotalAnalysClass& a, int p, int r, const ProjectModel& building, const ResultatClass* year,
              const std::vector<int>& putUp = {});

}  // namespace kr7
