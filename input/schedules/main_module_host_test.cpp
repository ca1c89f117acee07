#include "input/schedules/main_module_host.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"
#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(MainModuleScheduleHost, CalculationCarriesItsOriginAndChangesMarkTheProject)
{
    UiState state;
    ActiveProject project;
    testing::MapTexts texts;
    testing::ScriptedPrompt prompt;
    MainModule module(state, project, texts, prompt);
    QString tagAtCalculation;
    module.hooks.calculate = [&] { tagAtCalculation = project.BackupTag; };
    MainModuleScheduleHost host(module);
    host.calculate(QStringLiteral("Månadsavgränsningar"));
    EXPECT_EQ(tagAtCalculation, QStringLiteral("Månadsavgränsningar"));
    // A calculation that names no action of its own keeps the name of the one before.
    tagAtCalculation.clear();
    host.calculate(QString());
    EXPECT_EQ(tagAtCalculation, QStringLiteral("Månadsavgränsningar"));
    host.setPendingChange();
    EXPECT_TRUE(project.PendingChange);
    host.setMainWindowEnabled(false);  // no main window: nothing to do
}

}  // namespace
}  // namespace kr7
