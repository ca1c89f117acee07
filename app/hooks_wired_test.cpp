// The program as its start puts it together: every hook of the calculation, the project file, a new
// project and the shared routines is set, so no step that one of them carries silently does nothing.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/windows/option_form.h"
#include "app/runs_host.h"
#include "input/construction/bygg_kon.h"
#include "input/geometry/graph_menu.h"
#include "input/runs/auto_calc.h"
#include "input/runs/multiruns.h"
#include "input/runs/parametric_windows.h"
#include "input/runs/scenario_window.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "input/uvalue/uvalue_windows.h"
#include "results/totalanalysis/service_life_window.h"
#include "core/ui/main_module.h"
#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_file_context.h"
#include "results/feby12/feby12_windows.h"
#include "results/regulation/regulation_windows.h"

#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

TEST(HooksWired, EveryHookOfTheRunTheFileAndTheSharedRoutinesIsSetOnceTheProgramHasStarted)
{
    kr7::testing::StartMenuRun run(QStringLiteral("TextIn_0"));
    ASSERT_TRUE(run.start());
    Application& app = run.app();
    QStringList unset;
    auto collect = [&unset](const char* context, const std::vector<std::pair<const char*, bool>>& hooks) {
        for (const auto& [name, set] : hooks)
            if (!set)
                unset << QStringLiteral("%1.%2").arg(QLatin1String(context), QLatin1String(name));
    };
    collect("file", HookStates(app.projectFile().services));
    collect("module", HookStates(app.mainModule().hooks));
    collect("diagrams", HookStates(app.mainModule().diagrams));
    collect("defaults", defaults::HookStates(app.projectDefaultsServices()));
    // A run of the open project, given its hooks as the calculation command gives them.
    CalcContext ctx(app.project(), app.climateTables(), app.resultSets(), app.scheduleSet(), app.runTables(),
                    app.runKeep(), app.prompt(), app.settings().Language());
    app.useOpenProjectRunHooks(ctx);
    collect("run", HookStates(ctx.hooks));
    // The options window as the File menu opens it.
    menuItem(app.mainWindow(), QStringLiteral("MNUFile_tools"))->trigger();
    ASSERT_NE(app.optionForm(), nullptr);
    collect("options", HookStates(app.optionForm()->context()));
    // The windows of the total analysis and of the runs, as their entries first make them.
    collect("totalAnalysis", HookStates(app.totalAnalysisWindow().context()));
    // The service-life window, as the measure editor's "Lägg till" opens it from "Totalanalys".
    menuItem(app.mainWindow(), QStringLiteral("MNU_Total"))->trigger();
    TotalAnalys& total = app.totalAnalysisWindow();
    total.findChild<QPushButton*>(QStringLiteral("Add"))->click();
    ASSERT_NE(total.measureEditor(), nullptr);
    total.measureEditor()->findChild<QPushButton*>(QStringLiteral("AddBruksTid"))->click();
    ASSERT_NE(app.totalAnalysisServiceLife(), nullptr);
    collect("serviceLife", {{"added", bool(app.totalAnalysisServiceLife()->added)}});
    app.totalAnalysisServiceLife()->reject();
    total.measureEditor()->reject();
    total.reject();
    collect("multiruns", HookStates(app.runs().multiruns().context()));
    collect("scenario", HookStates(app.runs().scenario().context()));
    collect("autoCalc", HookStates(app.runs().autoCalc().context()));
    collect("buildingStudy", HookStates(app.runs().buildingStudy().context()));
    collect("unitStudy", HookStates(app.runs().unitStudy().context()));
    // The specific-energy windows, the compact report and the normal-use window.
    collect("regulation", HookStates(app.regulationWindows().context()));
    // The construction window and the windows of its parts.
    collect("construction", HookStates(app.buildingConstruction().hooks()));
    // Where the slab U-value calculator of the main menu puts its value.
    collect("slabCalculator", HookStates(app.uvalueWindows().context().slabHooks));
    // The building editor, as its entry first makes it.
    collect("geometryEditor", HookStates(app.geometryEditor().context()));
    // The passive-house, mini-energy-house and zero-energy windows.
    collect("feby12", HookStates(app.feby12Windows().context()));
    EXPECT_TRUE(unset.isEmpty()) << unset.join(u' ').toStdString();
}

}  // namespace
