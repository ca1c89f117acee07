// The program's runs of many calculations beside the combined run: the multi-run workbook, the
// scenarios, the parametric studies and the watch folder. Each calculation works on a copy of the open
// project in a context of its own, side by side in the case pool; the open project is only read.
#pragma once

#include "runs/multirun/multirun_run.h"
#include "runs/scenario/scenario.h"

#include "input/runs/scenario_window.h"

#include <array>
#include <memory>

namespace kr7 {

class Application;
class Multiruns;
class Primärenergi;
class Scenario;
class AutoCalc;
class ParametricstudiesGenerell;
class ParametricstudiesPrimHeat;
struct ParametricCase;
struct ParametricStep;
struct ParametricContext;
class WindowOpeners;

class RunsHost {
public:
    explicit RunsHost(Application& app);
    ~RunsHost();

    Multiruns& multiruns();
    // The multi-run's columns calculated on `threads` (0: all cores).
    std::vector<multirun::ColumnOutcome> runColumns(const multirun::RunRequest& request, const multirun::InputCell& cell,
                                                    int threads = 0, const std::atomic<bool>* cancel = nullptr,
                                                    const std::function<void(int)>& progress = {});
    int threads = 0;

    Scenario& scenario();
    AutoCalc& autoCalc();
    // The launcher's "Auto Calculation Mode": the results window is put away and the watch-folder window
    // opens maximised in its place; closing the watch-folder window brings the results window back.
    void openAutoCalc();
    // The watch-folder run looks into its folder: reads of the open project then report no error box.
    bool watchFolderRunning() const;
    // A calculation of the unit study runs: the results window keeps no result of it as a column.
    bool unitStudyRunning() const { return unitStudyRunning_; }
    // A project file read and calculated in objects of its own: "Passed", or what stopped it.
    QString calculateFile(const QString& path, bool& loaded);
    ParametricstudiesGenerell& buildingStudy();
    ParametricstudiesPrimHeat& unitStudy();
    // The steps of a parametric study, each on its copy with its factors, side by side.
    // Each step is handed to `stepDone` (may be empty) on its worker as soon as it has ended.
    std::vector<ParametricStep> runSteps(std::vector<ParametricCase> cases, const std::atomic<bool>* cancel,
                                         std::function<void(int)> progress,
                                         std::function<void(std::size_t, const ParametricStep&)> stepDone = {});
    // The scenario's cases: each type building read once, each scenario climate once, and every case
    // calculated on a copy of its type building with the case's UA factor, side by side.
    std::vector<ScenarioCaseValue> runScenario(const std::vector<scenario::Case>& cases, int qualityLevel,
                                               QStringList& problems);
    // The same in two halves: the files read here, on the window thread; the calculation handed back, to
    // run off it.
    ScenarioJob prepareScenario(const std::vector<scenario::Case>& cases, int qualityLevel, QStringList& problems);
    // The folder of the type buildings shipped with the program.
    QString typeBuildingFolder() const;
    // The file of type building b: the program's temporary folder's, where a user puts type buildings of
    // their own, else the shipped one.
    QString typeBuildingPath(int building) const;
    // The program's variant table of the scenarios; it outlives the window.
    scenario::VariantTable variants;
    // The spare heat-supply models of the scenario window and the one the energy-supply editor works on
    // (0: the project's own).
    std::array<std::shared_ptr<Primärenergi>, 5> AltHeatModels;
    int AltHeatModelSlot = 0;
    // The clock of the scenario's time measurement and of its run's times (empty: the computer's).
    std::function<QDateTime()> scenarioClock;

private:
    Application& app_;
    std::unique_ptr<Multiruns> multiruns_;
    std::unique_ptr<Scenario> scenario_;
    std::unique_ptr<AutoCalc> autoCalc_;
    std::unique_ptr<ParametricstudiesGenerell> buildingStudy_;
    std::unique_ptr<ParametricstudiesPrimHeat> unitStudy_;
    bool unitStudyRunning_ = false;
    bool resultsPutAway_ = false;
    ParametricContext parametricContext();
};

// The entries of the runs: the multi-run window and the launcher's scenario mode.
void registerRuns(WindowOpeners& openers, RunsHost& host);

}  // namespace kr7
