// The program as its start puts it together: every hook of the calculation, the project file, a new
// project and the shared routines is set, so no step that one of them carries silently does nothing.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "core/ui/main_module.h"
#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_file_context.h"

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
    EXPECT_TRUE(unset.isEmpty()) << unset.join(u' ').toStdString();
}

}  // namespace
