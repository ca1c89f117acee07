// The building command of the main window opens the construction window on the open project; its OK
// stores the edit into the project, stamps it and recalculates.
#include "app/application.h"
#include "app/grunden.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "input/construction/bygg_kon.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

TEST(ConstructionWiring, TheBuildingCommandOpensTheWindowAndItsOkReachesTheProject)
{
    QTemporaryDir root;
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(kr7::testing::copyShippedData(QDir(root.path()).filePath(QStringLiteral("data")),
                                              {QStringLiteral("Language"), QStringLiteral("People_Descript")}));
    kr7::testing::ScriptedPrompt prompt;
    Application app(root.path(), &prompt, StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
    ASSERT_TRUE(app.start()) << prompt.messages().join(u'\n').toStdString();
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app.mainModule().now = [&clock] { return clock = clock.addSecs(1); };
    QAction* newProject = menuItem(app.mainWindow(), QStringLiteral("MNUFile_new1"));
    ASSERT_NE(newProject, nullptr);
    newProject->trigger();
    const double stampBefore = app.activeProject().ChangeStamp;

    QAction* entry = menuItem(app.mainWindow(), QStringLiteral("MNUBuilding_kon"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    Bygg_kon& window = app.buildingConstruction();
    ASSERT_TRUE(window.isVisible());
    auto* area = window.findChild<QLineEdit*>(QStringLiteral("totyta"));
    ASSERT_NE(area, nullptr);
    area->setText(QStringLiteral("1234"));
    emit area->textEdited(area->text());
    window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(app.project().building.Kr_Totalyta, 1234.0f);
    EXPECT_NE(app.activeProject().ChangeStamp, stampBefore);
    EXPECT_EQ(app.activeProject().BackupTag, "Byggnadskonstruktion");
    // The main menus are open again.
    EXPECT_TRUE(entry->isEnabled());

    // While the geometry comes from the drawing, the same command opens the geometry editor instead.
    app.uiState().GraphicInputMode = 1;
    entry->trigger();
    EXPECT_FALSE(window.isVisible());
}
