// An own climate made in the climate editor reaches the calculation: the run that the editor starts
// and every later one work from the changed hours, until a climate file is read again.
#include "app/wiring_fixture.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct OwnClimateWired : kr7::testing::WiredProgram {
    // The mean of the real outdoor temperature the last run worked from.
    float runMean() { return MeanOfHours(app->runTables().climateStep.Kv_ClimateHours); }
};

TEST_F(OwnClimateWired, AChangedMeanTemperatureIsWhatTheNextRunsCalculate)
{
    choose("MNUFile_new1");
    app->calculate();
    const float asRead = runMean();
    const double stampBefore = app->activeProject().ChangeStamp;
    // An open construction window is closed by the change.
    choose("MNUBuilding_kon");
    QWidget* construction = app->mainWindow().findChild<QWidget*>(QStringLiteral("Bygg_kon"));
    ASSERT_NE(construction, nullptr);
    ASSERT_TRUE(construction->isVisible());

    // The editor: a change of +3 °C, made with "Skapa ett nytt klimat".
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), "ClimateData2");
        w->findChild<QAction*>(QStringLiteral("MNUCreate"))->trigger();
        w->findChild<QLineEdit*>(QStringLiteral("AverageTempDiff"))->setText(QStringLiteral("3"));
        w->findChild<QPushButton*>(QStringLiteral("CreateOK"))->click();
    });
    choose("MNUClimateChange");
    EXPECT_NEAR(runMean(), asRead + 3.0f, 0.1f);
    EXPECT_EQ(app->climate().SiteNr, -99);
    EXPECT_NE(app->activeProject().ChangeStamp, stampBefore);
    EXPECT_FALSE(construction->isVisible());

    // The site window then finds no place of its list for the own climate, and says nothing of a missing
    // file: it lists the older sites with none chosen.
    app->settings().ClimatInputMode = std::int16_t{0};
    const std::size_t told = prompt.shown().size();
    bool olderSites = false;
    int chosenRow = 0;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), "sel_ort");
        olderSites = w->findChild<QCheckBox*>(QStringLiteral("Läge"))->isChecked();
        chosenRow = w->findChild<QListWidget*>(QStringLiteral("Ortlista"))->currentRow();
        w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    choose("MNULoc_sel");
    EXPECT_EQ(prompt.shown().size(), told);
    EXPECT_TRUE(olderSites);
    EXPECT_EQ(chosenRow, -1);
    EXPECT_EQ(app->climate().SiteNr, -99);

    // A later calculation keeps the own climate.
    app->calculate();
    EXPECT_NEAR(runMean(), asRead + 3.0f, 0.1f);

    // Reading the climate again brings back the climate as read.
    std::int32_t site = app->project().kv.Kr_ClimateSite;
    app->readClimateFile(site);
    app->calculate();
    EXPECT_NEAR(runMean(), asRead, 1e-4f);
}

TEST_F(OwnClimateWired, TheSimpleDescriptionsOptionsAreCaptionedInTheChosenLanguage)
{
    choose("MNUFile_new1");
    struct Case { const char* file; QString variation, maxMin; };
    const Case cases[] = {{"Svenska.cod", QStringLiteral("Ange Variation"), QStringLiteral("Ange Max/Min")},
                          {"English.cod", QStringLiteral("Enter spread"), QStringLiteral("Enter max/min")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QString name = QString::fromLatin1(c.file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        QString variation, maxMin;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            w->findChild<QAction*>(QStringLiteral("MNUSimmple"))->trigger();
            variation = w->findChild<QRadioButton*>(QStringLiteral("ModeOption_0"))->text();
            maxMin = w->findChild<QRadioButton*>(QStringLiteral("ModeOption_1"))->text();
            w->close();
        });
        choose("MNUClimateChange");
        EXPECT_EQ(variation, c.variation);
        EXPECT_EQ(maxMin, c.maxMin);
    }
}

// A level set is in force at once: leaving the window with Lämna menyn keeps it for the calculation.
TEST_F(OwnClimateWired, UserLevelsAreCalculatedAlsoAfterLeavingTheWindow)
{
    choose("MNUFile_new1");
    choose("MNUKlimatOwn");
    QWidget* window = app->mainWindow().findChild<QWidget*>(QStringLiteral("UserClimate"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    window->findChild<QPushButton*>(QStringLiteral("DoOneLevel"))->click();
    window->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    ASSERT_FALSE(window->isVisible());
    app->calculate();
    EXPECT_EQ(app->runTables().climateStep.Kv_ClimateHours(1, 1, 20), 3650);
    EXPECT_EQ(app->runTables().climateStep.Kv_ClimateHours(2, 1, 20), 5110);

    // As the window's hint says, choosing the place again in the site window brings the climate of the
    // file back.
    app->settings().ClimatInputMode = std::int16_t{0};
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    choose("MNULoc_sel");
    EXPECT_TRUE(app->climateTables().Kv_ClassHours == app->climateTables().Kv_ClassHoursCopy);
    EXPECT_LT(app->runTables().climateStep.Kv_ClimateHours(1, 1, 20), 3650);
}

}  // namespace
