// The program's runs of many calculations beside the combined run: the multi-run workbook, the
// scenarios, the parametric studies and the watch folder. Each calculation works on a copy of the open
// project in a context of its own, side by side in the case pool; the open project is only read.
#pragma once

#include "runs/multirun/multirun_run.h"

#include <memory>

namespace kr7 {

class Application;
class Multiruns;
class WindowOpeners;

class RunsHost {
public:
    explicit RunsHost(Application& app);
    ~RunsHost();

    Multiruns& multiruns();
    // The multi-run's columns calculated on `threads` (0: all cores).
    std::vector<multirun::ColumnOutcome> runColumns(const multirun::RunRequest& request, const multirun::InputCell& cell,
                                                    int threads = 0);
    int threads = 0;

private:
    Application& app_;
    std::unique_ptr<Multiruns> multiruns_;
};

// The entries of the runs: the multi-run window.
void registerRuns(WindowOpeners& openers, RunsHost& host);

}  // namespace kr7
