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

#include "economy/total/total_result_list.h"

#include "engine/driver/case_pool.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kr7 {

class Primärenergi;
class ProjectModel;
class ResultatClass;
class TotalAnalysClass;
struct CalcResultSets;

struct TotalRunInputs {
    TotalRunInputs(const CaseShared& shared, const ProjectModel& building) : shared(shared), building(building) {}
    CaseShared shared;                      // climate, site, schedules and texts, read by every case
    const ProjectModel& building;           // the building as entered (case -1)
    int threads = 0;                        // 0: every core
    const std::atomic<bool>* cancel = nullptr;  // CancelTotalAnalysis
    // The progress line and the share done (0..1) after each case; called on the run's thread.
    std::function<void(const QString& line, float done)> progress;
    // Seconds since the run started (the clock of the time estimate).
    std::function<std::int64_t()> elapsed;
    QLocale locale = QLocale::system();
};

struct TotalRunOutcome {
    enum class End { Completed, Refused, Cancelled };
    End end = End::Completed;
    QString refusal;                        // why the run did not start
    TotalResultList list;                   // the rows of the run
    QString ResCoop;                        // the summary of a completed run
    QString finalLine;                      // the last progress line
    // The building after each implemented step: step 0 is the reference, step w the base of step w + 1.
    std::vector<std::shared_ptr<const ProjectModel>> steps;
    std::vector<RecordingPrompt::Shown> shown;  // what the cases said, each text once
    int yearRuns = 0;                       // year calculations made
};

// Runs the analysis. The analysis's result tables, order tables and counters are filled; its measures
// get their OrdningsPlats.
TotalRunOutcome AutoAnalys(TotalAnalysClass& a, const TotalRunInputs& in);

// The heating-in-combination conflict that keeps a run from starting, or empty.
QString RunRefusal(const TotalAnalysClass& a);

// The energies of one calculated case by energy kind (1 electricity, 2 bought heat, 3 bought cooling,
// kWh a year) before the manual measures, as the tables store them.
struct CaseEnergies {
    float el = 0, heat = 0, cool = 0;
    float solCell = 0;  // the solar cells' production, kWh, taken off while their measure is tried
};
CaseEnergies EnergiesOfCase(const ProjectModel& project, const CalcResultSets& results, const Primärenergi& heat);

// The energy of heat-production unit u in kWh (its stored amount converted from its Sort).
float GetEne(const Primärenergi& heat, int u);
// A stored amount (step `kind` of the unit's energies) of unit u in kWh: by its Sort (Wh, kWh, MWh,
// GWh in any case) or, for a fuel quantity, times the unit's energy content.
float UnitEnergyKWh(const Primärenergi& heat, int u, int kind);
// Adds a text to what a run has to say, unless it is there already.
void KeepOnce(std::vector<RecordingPrompt::Shown>& shown, const RecordingPrompt::Shown& s);
// The cost of `energy` quantities of the unit's supply.
float GetEneKost(const Primärenergi& heat, int u, float energy);

// One case of an analysis: the measure tried, the case's own building, and what its calculation gave.
struct TotalCase {
    int measure = 0;
    std::unique_ptr<ProjectModel> model;
    bool ok = true;          // the measure could be applied and the calculation ended
    QString reason;          // why not
    CaseEnergies energies;
    std::shared_ptr<CalcResultSets> results;
    bool calculated = false;
};
using CaseEnergyRule = CaseEnergies (*)(const ProjectModel&, const CalcResultSets&, const Primärenergi&);

// Calculates the cases that could be applied side by side in the pool, their energies by `rule`; their
// buildings come back with them. What the cases said goes into `shown`, each text once. False when the
// cancel flag stopped the calculation.
bool CalculateCases(CasePool& pool, const std::vector<TotalCase*>& cases, CaseEnergyRule rule,
                    std::vector<RecordingPrompt::Shown>& shown, int& yearRuns);

// Copies the results of run k into the saved copies and back.
void SaveRunSlot(TotalAnalysClass& a, int k);
void RestoreRunSlot(TotalAnalysClass& a, int k);

// The investment and the cost-weighted service life of case p when measure r (or its must or
// combination group) is applied; the areas are those of `building`.
void CaseCost(TotalAnalysClass& a, int p, int r, const ProjectModel& building, const ResultatClass* year);

}  // namespace kr7
