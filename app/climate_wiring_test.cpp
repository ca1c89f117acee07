// The climate of the open project: New project and opening a project read the climate file of the
// project's climate number into the application's climate tables and current climate.
#include "app/wiring_fixture.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "engine/driver/driver.h"
#include "input/schedules/month_cut_offs.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// A started program whose installation holds the shipped language and climate files.
struct ClimateWired : kr7::testing::WiredProgram {
    // The year's hours of a temperature group, day and night hours of every class together.
    int yearHours(int group)
    {
        int sum = 0;
        for (int part = 1; part <= 2; ++part)
            for (int c = -100; c <= 100; ++c)
                sum += app->climateTables().Kv_ClassHours(part, group, c);
        return sum;
    }
    void expectWholeYear()
    {
        for (int group = 1; group <= 5; ++group)
            EXPECT_EQ(yearHours(group), 8760) << "group " << group;
    }
    std::vector<float> curves()
    {
        std::vector<float> v;
        for (int curve = 0; curve <= 3; ++curve)
            for (int point = 0; point <= 40; ++point)
                v.push_back(app->climateTables().Kv_DurationCurves(curve, point));
        return v;
    }
};

TEST_F(ClimateWired, NewProjectReadsTheClimateOfItsClimateNumber)
{
    EXPECT_EQ(yearHours(1), 0);
    choose("MNUFile_new1");
    const std::int32_t site = app->project().kv.Kr_ClimateSite;
    ASSERT_NE(site, 0);
    EXPECT_EQ(app->climate().SiteNr, site);
    EXPECT_TRUE(app->climateReader().Kv_ClimateFileName.startsWith(QString::number(site)))
        << app->climateReader().Kv_ClimateFileName.toStdString();
    expectWholeYear();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(ClimateWired, TheClimateInformationEntriesFollowTheSideFilesOfTheClimateRead)
{
    auto entry = [&](const char* name) {
        QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    // The climate of a new project has its hours by month (.sta) and by humidity (.hum) beside it.
    choose("MNUFile_new1");
    ASSERT_EQ(app->climateTables().Kv_MonthDataOk, 1);
    ASSERT_EQ(app->climateTables().Kv_HumidityDataOk, 1);
    for (const char* name : {"Climate_2", "mnuclimate_sep", "mnuclimate_sep_0"})
        EXPECT_TRUE(entry(name)->isVisible()) << name;
    // The month entry shows right after the read (the main window's activation later shows it by the
    // show-all-menus setting alone).
    std::int32_t site = app->project().kv.Kr_ClimateSite;
    app->project().kv.Kr_ClimateSite = site = site == 37416 ? 37405 : 37416;
    app->readClimateFile(site);
    ASSERT_EQ(app->climate().SiteNr, site);
    for (const char* name : {"Climate_1", "Climate_2", "mnuclimate_sep", "mnuclimate_sep_0"})
        EXPECT_TRUE(entry(name)->isVisible()) << name;
    EXPECT_EQ(entry("Climate_1")->text(), app->settings().Language().Strings(9335));

    // An old site has no side files: both entries and their separators go.
    const QString climateFolder = app->settings().Adress().Climate()->Dir;
    ASSERT_TRUE(kr7::testing::copyFolder(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/klm")),
        QDir(climateFolder).filePath(QStringLiteral("klm"))));
    app->project().kv.Kr_ClimateSite = 3;
    std::int32_t oldSite = 3;
    app->readClimateFile(oldSite);
    ASSERT_EQ(app->climate().Name, QStringLiteral("Stockholm version 2000")) << prompt.messages().join(QLatin1Char('|')).toStdString();
    for (const char* name : {"Climate_1", "Climate_2", "mnuclimate_sep", "mnuclimate_sep_0"})
        EXPECT_FALSE(entry(name)->isVisible()) << name;
    EXPECT_EQ(entry("Climate_1")->text(), QString());
}

TEST_F(ClimateWired, OpeningAProjectReadsItsClimate)
{
    // A project with another climate than the new project's, saved.
    choose("MNUFile_new1");
    const std::int32_t newSite = app->project().kv.Kr_ClimateSite;
    const std::vector<float> newCurves = curves();
    const std::int32_t other = newSite == 37416 ? 37405 : 37416;
    app->project().kv.Kr_ClimateSite = other;
    std::int32_t chosen = other;
    app->readClimateFile(chosen);
    ASSERT_EQ(app->climate().SiteNr, other);
    app->mainModule().StampProjectChange();
    const QString path = QDir(root.path()).filePath(QStringLiteral("Klimat.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(QLatin1Char('|')).toStdString();

    // A new project brings back the new project's climate; opening the file reads the saved one.
    choose("MNUFile_new1");
    ASSERT_EQ(app->climate().SiteNr, newSite);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(app->project().kv.Kr_ClimateSite, other);
    EXPECT_EQ(app->climate().SiteNr, other);
    EXPECT_TRUE(app->climateReader().Kv_ClimateFileName.startsWith(QString::number(other)))
        << app->climateReader().Kv_ClimateFileName.toStdString();
    expectWholeYear();
    EXPECT_NE(curves(), newCurves);
}

TEST_F(ClimateWired, ACalculatedProjectSavesTheSameBytesAsTheProjectUncalculated)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Typ.kr7"));
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const char* type : {"MNUFile_new1", "MNUFile_new2", "MNUFile_new3"}) {
        SCOPED_TRACE(type);
        choose(type);
        // Every weekday/holiday split on, so the run makes its holiday copies too.
        app->project().kr.USERDAY = 1;
        app->project().kr.HotWaterDaySplit = 1;
        // The first save of a new dwelling or school settles one of its values; the second is the
        // project as it stays.
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), path)) << prompt.messages().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
        const QByteArray uncalculated = bytes();
        ASSERT_FALSE(uncalculated.isEmpty());
        // The results window keeps each run as a result set, whose name and key figures the project
        // file carries on purpose; everything else of the project must be as it was.
        const auto kept = app->project().keptResults;
        app->calculate();
        app->calculate();
        app->project().keptResults = kept;
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
        EXPECT_TRUE(bytes() == uncalculated);
    }
}

}  // namespace

TEST_F(ClimateWired, AnInputWindowsOkRunsTheCalculationOfTheOpenProject)
{
    choose("MNUFile_new1");
    const double afterNew = app->runKeep().Pv_LastCalcTime;
    EXPECT_GT(afterNew, 0);  // a new project is calculated at once
    choose("MNUMonthLimit");
    QPushButton* ok = app->monthCutOffs().findChild<QPushButton*>(QStringLiteral("ok_0"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    // The run ended normally (its tail stamps the time) and the usage step worked on the open project's
    // loads and the program's schedules: the same figures as the step gives on its own for the last day
    // type run, and the office's weekday lighting is not zero.
    EXPECT_GT(app->runKeep().Pv_LastCalcTime, afterNew);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    const auto usageOf = [this](std::int16_t day) {
        UsageScheduleResult r;
        std::int16_t count = 0;
        CalcUsageSchedules(UsageInputsOf(app->project(), day), app->scheduleSet(), r, count, prompt,
                           app->settings().Language());
        return r;
    };
    const UsageScheduleResult& run = app->runTables().usage;
    const UsageScheduleResult last = usageOf(app->uiState().USERDAY_I);
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= 2; ++p)
                EXPECT_FLOAT_EQ(run.user(k, s).Ene(p), last.user(k, s).Ene(p)) << k << " " << s << " " << p;
    EXPECT_GT(usageOf(1).LightPart.Eff(1), 0.0f);
    // The climate step gave the hot-water model the climate of the project: the whole year lies at or
    // below the warmest class.
    EXPECT_NEAR(app->runTables().hotWaterEnv.ClimateCumulativeShare(0, 100), 100.0f, 0.5f);
}
