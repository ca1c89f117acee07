// Year runs of the calculation: each type building the program ships (its project file) on its climate,
// and variants of the office (floor area, U-values and set points varied) in the case pool on one core and on
// all cores.
// Run from the build's bin folder (the climate files lie in data/Climate beside the executable).
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/adress.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/driver.h"
#include "economy/total/total_run.h"
#include "engine/driver/case_pool.h"
#include "engine/driver/case_setup.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "model/totalanalysis/total_analys.h"
#include "project/defaults/project_defaults.h"
#include "engine/driver/envelope_loss.h"
#include "runs/multirun/multirun_run.h"
#include "runs/scenario/scenario.h"
#include "tools/tool_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace kr7;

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

void ensureApplication()
{
    static int argc = 0;
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, nullptr);
    (void)app;
}

// The folder of the benchmark program, once its application object exists.
QString binFolder()
{
    ensureApplication();
    return QCoreApplication::applicationDirPath();
}

// A type building as the program ships it and its start menu opens it (its project file, read as the
// program reads one), with its schedules and the climate of its climate number, read once.
struct TypeBuilding {
    // The program's English texts from its language file, as a run looks them up: texts with
    // placeholders get their values as in the program.
    tools::ToolTexts language{binFolder(), QStringLiteral("english.cod")};
    const Texts& texts = language.texts;
    CountingPrompt prompt;
    PrimEnergyData heatPlants{&prompt, &texts, QString()};
    ProjectModel project{&texts};
    ShemaGrupp GS;
    ClimateClass climateInfo;
    ClimateTables climate;
    bool ok = false;

    explicit TypeBuilding(std::int16_t type)
    {
        const QString bin = binFolder();
        Adress adress;
        adress.Climate()->Dir = bin + QStringLiteral("/data/Climate");
        adress.Program()->Dir = bin;
        ClimateChoice choice;
        ClimateReader reader(climateInfo, climate, choice,
                             ClimateReadServices{adress, {}, {}, nullptr, texts, prompt, {}, {}, {}});
        std::int16_t USERDAY_I = 1;
        // The heat-plant library gives the production unit its figures, as at the program's start.
        QFile library(bin + QStringLiteral("/data/HeatPlants/Data [English].KR7HPData"));
        if (!library.open(QIODevice::ReadOnly))
            return;
        heatPlants.ReadData(library, library.fileName());
        project.heatProduction.setLibrary(&heatPlants);
        project.heatProduction.TypeNr = heatPlants.Heaters().StandardNr;
        project.HotWater.SetStartupValues();
        const QString file = tools::ShippedTypeBuilding(bin, type);
        QTemporaryDir scratch;
        tools::ProjectOpener opener(bin, scratch.path());
        ok = !file.isEmpty() && opener.open(file, project, GS, climateInfo, prompt, texts, USERDAY_I, [&](std::int32_t& n) {
            choice.Kr_ClimateSite = project.kv.Kr_ClimateSite;
            choice.SVEBY16 = project.kv.SVEBY16;
            choice.SVEBY16_Generation = project.kv.SVEBY16_Generation;
            choice.Ps_Sveby16SiteName = project.kv.Ps_Sveby16SiteName;
            reader.ReadClimateFile(n);
        });
        ok = ok && prompt.shown == 0;
    }
};

// One calculation of its own: the project's copy, the result sets and the run's tables; the climate
// and the schedules of the type building are shared and only read.
struct Runner {
    const TypeBuilding& building;
    CountingPrompt prompt;
    ProjectModel project;
    CalcResultSets results;
    RunTables tables;
    RunKeep keep;
    CalcContext ctx;
    HeatModelRef heat;

    explicit Runner(const TypeBuilding& b)
        : building(b), project(b.project), results(&b.texts),
          ctx(project, b.climate, results, b.GS, tables, keep, prompt, b.texts)
    {
        UseCaseSteps(ctx, b.climateInfo);
    }
    // Each calculation starts from the project's heat production, as the program's does.
    void run()
    {
        heat = std::make_shared<Primärenergi>(project.heatProduction);
        RunCalculation(heat, ctx);
    }
};

void yearRun(benchmark::State& state, std::int16_t type)
{
    TypeBuilding building(type);
    if (!building.ok) {
        state.SkipWithError(("the type building could not be made: " + building.prompt.last).toStdString().c_str());
        return;
    }
    Runner r(building);
    // The case heat balance runs once per day type over every class and both day parts: its time and
    // count give the cost of one day type beside the whole year run.
    std::chrono::steady_clock::duration balance{};
    std::int64_t dayTypes = 0;
    r.ctx.hooks.Df_MainFlowCalc = [&balance, &dayTypes, step = r.ctx.hooks.Df_MainFlowCalc](CalcContext& c,
                                                                                             HeatModelRef& heat) {
        const auto start = std::chrono::steady_clock::now();
        step(c, heat);
        balance += std::chrono::steady_clock::now() - start;
        ++dayTypes;
    };
    for (auto _ : state) {
        r.run();
        benchmark::DoNotOptimize(r.tables.Kv_UseHours(0, 0));
    }
    if (dayTypes > 0) {
        state.counters["day types per run"] = static_cast<double>(dayTypes) / static_cast<double>(state.iterations());
        state.counters["ms per day type"] =
            std::chrono::duration<double, std::milli>(balance).count() / static_cast<double>(dayTypes);
    }
    if (r.prompt.shown != 0)
        state.SkipWithError(("the run showed a message: " + r.prompt.last).toStdString().c_str());
}
void BM_YearRunOffice(benchmark::State& state) { yearRun(state, defaults::Office); }
void BM_YearRunDwelling(benchmark::State& state) { yearRun(state, defaults::Dwelling); }
void BM_YearRunSchool(benchmark::State& state) { yearRun(state, defaults::School); }
BENCHMARK(BM_YearRunOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearRunDwelling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearRunSchool)->Unit(benchmark::kMillisecond);

// Variant i of the office: floor area, facade and roof U-values and the day's lowest indoor temperature.
PoolCase makeVariant(const ProjectModel& base, int i)
{
    PoolCase c;
    c.project = std::make_unique<ProjectModel>(base);
    ProjectModel& p = *c.project;
    p.building.Kr_Totalyta = base.building.Kr_Totalyta * (0.5f + float(i % 10) / 10.0f);
    const float u = 0.6f + float((i / 10) % 10) / 10.0f;
    for (int f = 0; f <= 3; ++f)
        p.building.Kr_Wall(f, 2) = base.building.Kr_Wall(f, 2) * u;
    p.building.Kr_Roof(2) = base.building.Kr_Roof(2) * u;
    p.hvac.Lv_MinTillatenTemp(1, 1) = 18.0f + float(i / 100) / 2.0f;
    return c;
}

// Runs `count` cases made by `make` in `pool`, keeping only the heat of each, so a thousand cases do not
// hold a thousand models; the seconds of the whole batch.
double timedBatch(CasePool& pool, std::size_t count, const std::function<PoolCase(std::size_t)>& make)
{
    std::vector<float> heat(count, 0.0f);
    pool.collect = [&heat](std::size_t i, const CalcContext&, CaseResult& r) {
        heat[i] = r.results->CalcResult.TotalHeat()->Ene(0);
        r.project.reset();
        r.results.reset();
        r.heat.reset();
    };
    const auto start = std::chrono::steady_clock::now();
    pool.run(count, make);
    benchmark::DoNotOptimize(heat.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `variants` variants of the office in the case pool on `threads` threads; the time of the whole batch.
double variantBatch(const TypeBuilding& building, int threads, int variants)
{
    CasePool pool(CaseShared{building.climate, building.climateInfo, building.GS, building.texts}, threads);
    return timedBatch(pool, std::size_t(variants), [&building](std::size_t i) { return makeVariant(building.project, int(i)); });
}

// Cases a second in the case pool, on one core (argument 1) and on all (argument 0).
void BM_CasePool(benchmark::State& state)
{
    TypeBuilding building(defaults::Office);
    if (!building.ok) {
        state.SkipWithError("the office could not be made");
        return;
    }
    constexpr int Cases = 40;
    const int threads = state.range(0) > 0 ? int(state.range(0)) : CasePool(CaseShared{building.climate,
        building.climateInfo, building.GS, building.texts}).threads();
    double seconds = 0;
    for (auto _ : state)
        seconds += variantBatch(building, threads, Cases);
    state.counters["threads"] = threads;
    state.counters["cases_per_s"] = seconds > 0 ? double(Cases) * double(state.iterations()) / seconds : 0.0;
}
BENCHMARK(BM_CasePool)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A total analysis of the office with ten plain measures (envelope, tightness, lighting and
// appliances), on one core (argument 1) and on all (argument 0): its year calculations a second.
void BM_TotalAnalysis(benchmark::State& state)
{
    TypeBuilding building(defaults::Office);
    if (!building.ok) {
        state.SkipWithError("the office could not be made");
        return;
    }
    const struct {
        std::int16_t typ, sub;
        const char* v1;
        const char* v2;
    } plain[] = {{2, 4, "30", "*"}, {4, 5, "200", "*"}, {16, 4, "40", ""}, {7, 4, "30", ""}, {5, 4, "20", "*"},
                 {2, 5, "50", "10"}, {4, 4, "20", "5"}, {16, 1, "0.8", ""}, {9, 4, "10", ""}, {2, 1, "0.9", "*"}};
    TotalAnalysClass base;
    for (int m = 1; m <= 255; ++m)
        base.Åtgärder.release(m);
    base.AntalÅtgärder = 0;
    for (int m = 1; m <= 10; ++m) {
        TotalAnalysÅtgärdClass& x = base.Åtgärd(m);
        x.typ = plain[m - 1].typ;
        x.UnderTyp = plain[m - 1].sub;
        x.setData(1, QString::fromLatin1(plain[m - 1].v1));
        x.setData(2, QString::fromLatin1(plain[m - 1].v2));
        x.kostnad = float(m);
        x.KostnadSort = 1;
    }
    base.LägstaLönsamhet = base.LägstaLönsamhetInd = -1e9f;
    const CaseShared shared{building.climate, building.climateInfo, building.GS, building.texts};
    const int threads = state.range(0) > 0 ? int(state.range(0)) : CasePool(shared).threads();
    double seconds = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        TotalAnalysClass a = base;
        TotalRunInputs in(shared, building.project);
        in.threads = threads;
        const auto start = std::chrono::steady_clock::now();
        const TotalRunOutcome out = AutoAnalys(a, in);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        runs += out.yearRuns;
    }
    state.counters["threads"] = threads;
    state.counters["cases_per_s"] = seconds > 0 ? double(runs) / seconds : 0.0;
}
BENCHMARK(BM_TotalAnalysis)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The speed-up of all cores over one on the same batch, printed once after the benchmarks.
void BM_VariantsSpeedUp(benchmark::State& state)
{
    TypeBuilding building(defaults::Office);
    if (!building.ok) {
        state.SkipWithError("the office could not be made");
        return;
    }
    const int all = CasePool(CaseShared{building.climate, building.climateInfo, building.GS, building.texts}).threads();
    for (auto _ : state) {
        const double one = variantBatch(building, 1, 1000);
        const double many = variantBatch(building, all, 1000);
        state.counters["runs_per_s_1"] = 1000.0 / one;
        state.counters["runs_per_s_all"] = 1000.0 / many;
        state.counters["speed_up"] = one / many;
        std::printf("1000 variants: %.0f runs/s on 1 core, %.0f runs/s on %d cores, speed-up %.2f\n", 1000.0 / one,
                    1000.0 / many, all, one / many);
    }
}
BENCHMARK(BM_VariantsSpeedUp)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// What a batch benchmark calculates on: the office, what its cases share, and the threads (the
// benchmark's argument, or all cores for 0). No office once the benchmark was told it could not be made.
struct BatchSetUp {
    std::unique_ptr<TypeBuilding> building;
    std::unique_ptr<CaseShared> shared;
    int threads = 0;
};
BatchSetUp SetUpBatch(benchmark::State& state)
{
    BatchSetUp set;
    set.building = std::make_unique<TypeBuilding>(defaults::Office);
    if (!set.building->ok) {
        state.SkipWithError("the office could not be made");
        set.building.reset();
        return set;
    }
    const TypeBuilding& b = *set.building;
    set.shared = std::make_unique<CaseShared>(CaseShared{b.climate, b.climateInfo, b.GS, b.texts});
    set.threads = state.range(0) > 0 ? int(state.range(0)) : CasePool(*set.shared).threads();
    return set;
}

// A multi-run of 20 columns of the office's input sheet, each with its own floor area: columns a second
// on one core (argument 1) and on all (argument 0), reading the columns and writing the output cells.
void BM_MultiRunColumns(benchmark::State& state)
{
    const BatchSetUp set = SetUpBatch(state);
    if (!set.building)
        return;
    const TypeBuilding& building = *set.building;
    std::map<int, QVariant> columnB;
    for (const multirun::Cell& c : multirun::InputSheetCells(building.project, 1, building.texts))
        if (c.column == 2)
            columnB[c.row] = c.value;
    multirun::RunRequest request;
    request.first = 2;
    request.last = 21;
    request.sheets = {false, true, true, true};
    const multirun::InputCell cell = [&columnB, &building](int row, int column) -> QVariant {
        if (row == 60)
            return double(building.project.building.Kr_Totalyta) * (0.5 + 0.05 * column);
        const auto i = columnB.find(row);
        return i == columnB.end() ? QVariant() : i->second;
    };
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto out = multirun::RunColumns(building.project, *set.shared, request, cell, building.texts, set.threads);
        benchmark::DoNotOptimize(out.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["threads"] = set.threads;
    state.counters["columns_per_s"] = seconds > 0 ? 20.0 * double(state.iterations()) / seconds : 0.0;
}
BENCHMARK(BM_MultiRunColumns)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scenario's 50 cases of the window's design counts (five climates, two type buildings, five steps
// of the envelope UA) on the office: cases a second on one core (argument 1) and on all (argument 0).
void BM_ScenarioCases(benchmark::State& state)
{
    const BatchSetUp set = SetUpBatch(state);
    if (!set.building)
        return;
    const TypeBuilding& building = *set.building;
    const scenario::Cases cases = scenario::MakeCases({5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}, scenario::VariantTable());
    const std::size_t count = cases.cases.size();
    double seconds = 0;
    for (auto _ : state) {
        CasePool pool(*set.shared, set.threads);
        pool.prepare = [&cases](std::size_t i, CalcContext& ctx) {
            ctx.keep.Pl_ScenarioItem(ScenarioItemEnvelopeUA) = 1;
            ctx.keep.Pv_ScenarioFactor(ScenarioItemEnvelopeUA) = cases.cases[i].uaFactor;
        };
        seconds += timedBatch(pool, count, [&building](std::size_t) {
            PoolCase c;
            c.project = std::make_unique<ProjectModel>(building.project);
            c.project->file.Pl_ScenarioQuality = 2;
            return c;
        });
    }
    state.counters["threads"] = set.threads;
    state.counters["cases_per_s"] = seconds > 0 ? double(count) * double(state.iterations()) / seconds : 0.0;
}
BENCHMARK(BM_ScenarioCases)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
