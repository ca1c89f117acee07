#include "input/hotwater/hot_water_menu.h"

#include "input/hotwater/hot_water_form.h"
#include "input/hotwater/hot_water_ii_form.h"

#include "model/hotwater/hot_water_project.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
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
    // The climate-control system has a holiday of its own, which no calculation has run yet.
    std::int16_t climateSplit = 1, useSplit = 0, twoDays = 0;
    int systemCopies = 0, scheduleCopies = 0;
    HotWaterWindowHooks hooks;
    hooks.calculate = [&] { ++calculations; };
    HotWaterWindows windows({[&] { return project.view(); }, [&] { return env; }, hooks, [&] { return &climateSplit; },
                             [&] { return &useSplit; }, texts, prompt, [] { return QStringLiteral("år"); }, &main,
                             [&] { return &twoDays; }, [&] { ++systemCopies; }, [&] { ++scheduleCopies; }});
    // The user answers the window that waits: a share of the heat in the hot-water window, a temperature
    // in the detailed one, and OK.
    auto answer = [&] {
        QTimer::singleShot(0, &main, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            opened << window->objectName();
            if (window->objectName() == QStringLiteral("HotWater")) {
                window->findChild<QLineEdit*>(QStringLiteral("HeatBalance"))->setText(QStringLiteral("40"));
                window->findChild<QPushButton*>(QStringLiteral("OK_0"))->click();
            } else {
                window->findChild<QLineEdit*>(QStringLiteral("HotWatertemp"))->setText(QStringLiteral("57"));
                window->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
            }
        });
    };
    WindowOpeners openers;
    registerHotWaterWindows(openers, windows);
    openers.connectMenus(main);
    QAction* entry = main.menuBar()->findChild<QAction*>(QStringLiteral("MNUQtvv"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), "MNUQtvv");
    EXPECT_EQ(project.ProjectHotWater.Menu, 1);  // start-up value: the detailed model
    answer();
    entry->trigger();
    EXPECT_EQ(project.ProjectHotWater.HotWatertemp, 57.0f);
    EXPECT_EQ(project.ProjectHotWater.Menu, 1);
    // The holiday became a day type of its own: it starts from the workday's system and schedules, once.
    EXPECT_EQ(twoDays, -1);
    EXPECT_EQ(systemCopies, 1);
    EXPECT_EQ(scheduleCopies, 1);
    answer();
    entry->trigger();
    EXPECT_EQ(systemCopies, 1);
    EXPECT_EQ(scheduleCopies, 1);
    project.ProjectHotWater.Menu = 0;
    answer();
    entry->trigger();
    EXPECT_EQ(project.ProjectHotWater.HeatBalance, 40.0f);
    EXPECT_EQ(project.ProjectHotWater.Menu, 0);
    EXPECT_EQ(opened, (QStringList{"HotWater_II_Form", "HotWater_II_Form", "HotWater"}));
    EXPECT_EQ(calculations, 4);
    // Connecting again finds the same entry.
    openers.connectMenus(main);
    EXPECT_EQ(main.menuBar()->findChildren<QAction*>(QStringLiteral("MNUQtvv")).size(), 1);
}

}  // namespace
}  // namespace kr7
