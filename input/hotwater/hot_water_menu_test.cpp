#include "input/hotwater/hot_water_menu.h"

#include "input/hotwater/hot_water_form.h"
#include "input/hotwater/hot_water_ii_form.h"

#include "model/hotwater/hot_water_project.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(HotWaterMenu, EntryOpensTheWindowOfTheModelInForceAndItApplies)
{
    QMainWindow main;
    HotWaterProjectData project;
    HotWaterEnvironment env;
    env.locale = QLocale::c();
    testing::MapTexts texts;
    testing::ScriptedPrompt prompt;
    QStringList opened;
    int calculations = 0;
    auto openSimple = [&] {
        opened << "HotWater";
        HotWaterWindowHooks hooks;
        hooks.calculate = [&] { ++calculations; };
        HotWater window(project.view(), env, texts, prompt, hooks, QStringLiteral("år"), &main);
        // The user types a share of the heat and presses OK while the window waits.
        QTimer::singleShot(0, &window, [&window] {
            window.findChild<QLineEdit*>(QStringLiteral("HeatBalance"))->setText(QStringLiteral("40"));
            window.findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
        });
        window.exec();
    };
    auto openDetailed = [&] {
        opened << "HotWater_II_Form";
        DetailedHotWaterHooks hooks;
        hooks.calculate = [&] { ++calculations; };
        HotWater_II_Form window(project.view(), env, texts, prompt, hooks, &main);
        QTimer::singleShot(0, &window, [&window] {
            window.findChild<QLineEdit*>(QStringLiteral("HotWatertemp"))->setText(QStringLiteral("57"));
            window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        window.exec();
    };
    QAction* entry = installHotWaterMenu(main, project.ProjectHotWater, openSimple, openDetailed);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), "MNUQtvv");
    EXPECT_EQ(project.ProjectHotWater.Menu, 1);  // start-up value: the detailed model
    entry->trigger();
    EXPECT_EQ(project.ProjectHotWater.HotWatertemp, 57.0f);
    EXPECT_EQ(project.ProjectHotWater.Menu, 1);
    project.ProjectHotWater.Menu = 0;
    entry->trigger();
    EXPECT_EQ(project.ProjectHotWater.HeatBalance, 40.0f);
    EXPECT_EQ(project.ProjectHotWater.Menu, 0);
    EXPECT_EQ(opened, (QStringList{"HotWater_II_Form", "HotWater"}));
    EXPECT_EQ(calculations, 3);
    // Installing again finds the same entry.
    EXPECT_EQ(installHotWaterMenu(main, project.ProjectHotWater, {}, {}), entry);
}

}  // namespace
}  // namespace kr7
