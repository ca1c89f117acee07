// A calculation run of the driver for the office type building on the shipped Stockholm climate: the climate step, the hot-water
// preparation and the usage schedules of both day types. Run from the build's bin folder (the climate
// files lie in data/Climate beside the executable).
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/adress.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/driver.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace kr7;

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// Counts what a run would show; a benchmark asks nobody.
class CountingPrompt : public Prompt {
public:
    int shown = 0;
    QString last;
    Answer showMessage(const QString& text, Buttons, Icon, const QString&) override
    {
        ++shown;
        last = text;
        return Answer::Ok;
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return {}; }
};

void BM_CalculationRun(benchmark::State& state)
{
    int argc = 0;
    static QCoreApplication* app = new QCoreApplication(argc, nullptr);
    (void)app;
    NumberTexts texts;
    CountingPrompt prompt;
    ProjectModel project{&texts};
    ClimateTables climate;
    CalcResultSets results{&texts};
    ShemaGrupp GS;
    RunTables driverState;
    RunKeep keep;
    std::int16_t USERDAY_I = 1;

    Adress adress;
    adress.Climate()->Dir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/Climate");
    adress.Program()->Dir = QCoreApplication::applicationDirPath();
    ClimateClass climateInfo;
    ClimateChoice choice;
    choice.Kr_ClimateSite = 37416;
    ClimateReader reader(climateInfo, climate, choice,
                         ClimateReadServices{adress, {}, 0, nullptr, texts, prompt, {}, {}, {}});
    reader.ReadClimateFile(choice.Kr_ClimateSite);
    if (prompt.shown != 0) {
        state.SkipWithError("the Stockholm climate file could not be read");
        return;
    }
    // The office of the built-in type buildings, with its schedules, on that climate.
    defaults::DefaultsContext defaults{project, GS, climateInfo, prompt, texts, USERDAY_I, {}, 0.5f, 0.5f, -99.0f, {}, {}};
    defaults::SetProjectDefaults1(defaults);
    project.kr.USERDAY = 1;  // weekdays and holidays: two day types
    HeatModelRef heat;
    CalcContext ctx(project, climate, results, GS, driverState, keep, prompt, texts);
    ctx.hooks.CalcFikClimate = CalcFikClimate;
    for (auto _ : state) {
        RunCalculation(heat, ctx);
        benchmark::DoNotOptimize(driverState.hotWaterEnv.ClimateCumulativeShare(0, 0));
    }
    if (prompt.shown != 0)
        state.SkipWithError(("the run showed a message: " + prompt.last).toStdString().c_str());
}
BENCHMARK(BM_CalculationRun)->Unit(benchmark::kMillisecond);

}  // namespace
