#include "app/runs_host.h"

#include "app/application.h"
#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/case_pool.h"
#include "input/runs/multiruns.h"
#include "model/project/project_model.h"

#include <QDir>

namespace kr7 {

RunsHost::RunsHost(Application& app) : app_(app) {}

RunsHost::~RunsHost() = default;

Multiruns& RunsHost::multiruns()
{
    if (!multiruns_) {
        Application& a = app_;
        MultirunsContext c{a.prompt(), a.settings().Language(), {}, {}, {}, {}, QString()};
        c.project = [&a]() -> const ProjectModel& { return a.project(); };
        c.dayType = [&a] { return int(a.uiState().USERDAY_I); };
        c.units = [&a] {
            const ProgramSettings& s = a.settings();
            multirun::OutputUnits u;
            u.powerSort = s.StaplesPropPSort;
            u.energySort = s.StaplesPropESort;
            u.powerText = s.StaplesPropPSortText;
            u.energyText = s.StaplesPropESortText;
            return u;
        };
        c.run = [this](const multirun::RunRequest& request, const multirun::InputCell& cell) {
            return runColumns(request, cell, threads);
        };
        c.defaultWorkbook = QDir(a.settings().Adress().Project()->Dir).filePath(QStringLiteral("Multiruns.xlsx"));
        multiruns_ = std::make_unique<Multiruns>(std::move(c));
    }
    return *multiruns_;
}

std::vector<multirun::ColumnOutcome> RunsHost::runColumns(const multirun::RunRequest& request, const multirun::InputCell& cell,
                                                          int threadCount)
{
    Application& a = app_;
    const CaseShared shared{a.climateTables(), a.climate(), a.scheduleSet(), a.settings().Language()};
    return multirun::RunColumns(a.project(), shared, request, cell, a.settings().Language(), threadCount);
}

void registerRuns(WindowOpeners& openers, RunsHost& host)
{
    openers.add(QStringLiteral("MNUMultiruns"), [&host] {
        Multiruns& w = host.multiruns();
        w.show();
        w.raise();
        w.activateWindow();
    });
}

}  // namespace kr7
