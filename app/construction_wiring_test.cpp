// The building command of the main window opens the construction window on the open project; its OK
// stores the edit into the project, stamps it and recalculates.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "input/construction/bygg_kon.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"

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

using ConstructionPrintWiring = kr7::testing::WiredProgram;

TEST_F(ConstructionPrintWiring, TheSummaryPrintsOnePageAndTheCalculatorButtonsAreLive)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& window = app->buildingConstruction();
    ASSERT_TRUE(window.isVisible());
    const float area = app->project().building.Kr_Totalyta;
    window.findChild<QPushButton*>(QStringLiteral("RefView"))->click();
    auto* print = window.findChild<QPushButton*>(QStringLiteral("UMPrint"));
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& doc = app->printPreview()->document();
    ASSERT_EQ(doc.pageCount(), 1);
    bool titled = false, picture = false;
    for (const PageOp& op : doc.pages[0].ops) {

        titled |= op.kind == PageOp::Kind::Text && op.text == QStringLiteral("Summary of U-values");
        picture |= op.kind == PageOp::Kind::Image;
    }
    EXPECT_TRUE(titled);
    EXPECT_TRUE(picture);
    EXPECT_EQ(app->project().building.Kr_Totalyta, area);
    // In Swedish the page is titled in Swedish.
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    print->click();
    ASSERT_NE(app->printPreview(), nullptr);
    titled = false;
    for (const PageOp& op : app->printPreview()->document().pages[0].ops)
        titled |= op.kind == PageOp::Kind::Text && op.text == QStringLiteral("Sammanställning av Uvärden");
    EXPECT_TRUE(titled);
    // Whether a calculator exists on this machine is the machine's matter; the buttons are live.
    for (const char* name : {"Calc_0", "Calc_1"}) {
        auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnabled()) << name;
    }
    window.reject();
}
