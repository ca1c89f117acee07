/*
 * Columns go through two stages: each requested column is first read into its own copy of the
 * project, then the copies that read without error are calculated in the pool and their results
 * turned into cells. A column that fails in either stage keeps its entry in the returned list,
 * without output cells. Cases are matched to columns by index alone, so the lists filled in the
 * first stage must stay in step.
 */
#include "runs/multirun/multirun_run.h"

#include "engine/driver/case_pool.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"

namespace kr7::multirun {

std::vector<ColumnOutcome> RunColumns(const ProjectModel& open, const CaseShared& shared, const RunRequest& request,
                                      const InputCell& cell, const Texts& texts, int threads,
                                      const std::atomic<bool>* cancel, const std::function<void(int)>& progress)
{
    std::vector<ColumnOutcome> out;
    std::vector<std::unique_ptr<ProjectModel>> copies;
    std::vector<std::size_t> calculated;
    for (int c = request.first; c <= request.last; ++c) {
        ColumnOutcome o;
        o.column = c;
        o.letters = ColText(c);
        // Every column starts from the open project, not from what the column before left.
        auto copy = std::make_unique<ProjectModel>(open);
        const ColumnRead read = ReadColumn(*copy, request.dayType, o.letters, [&cell, c](int row) { return cell(row, c); });
        o.readError = read.error;
        o.badRoomCount = read.badRoomCount;
        o.heatFile = read.heatFile;
        // calculated[k] is the place in out of the column held by copies[k]. With columns B, C and
        // D where C fails to read, calculated is {0, 2}, so case 1 belongs to D.
        if (read.ok()) {
            calculated.push_back(out.size());
            copies.push_back(std::move(copy));
        }
        out.push_back(std::move(o));
    }
    if (copies.empty())
        return out;
    CasePool pool(shared, threads);
    pool.cancel = cancel;
    pool.progress = progress;
    // What the results window would store of each run: its key values, kept before the tables go.
    std::vector<Array<float, 2>> keyValues(copies.size(), Array<float, 2>{{0, 40}, {0, 5}});
    // Each case writes its own element of a vector already at full size, so cases finishing side
    // by side share no element and never move the storage.
    pool.collect = [&keyValues](std::size_t i, const CalcContext& ctx, CaseResult&) { keyValues[i] = ctx.keep.Lv_ResultSummary; };
    const PoolOutcome done = pool.run(copies.size(), [&copies](std::size_t i) {
        PoolCase c;
        c.project = std::move(copies[i]);
        return c;
    });
    for (std::size_t k = 0; k < calculated.size(); ++k) {
        ColumnOutcome& o = out[calculated[k]];
        const CaseResult& r = done.cases[k];
        if (!r.ran || !r.outcome.complete || !r.results) {
            o.runError = r.outcome.incomplete.isEmpty() ? r.outcome.error : r.outcome.incomplete.join(QLatin1Char('\n'));
            if (o.runError.isEmpty())
                for (const RecordingPrompt::Shown& shown : r.shown)
                    o.runError += (o.runError.isEmpty() ? QString() : QStringLiteral("\n")) + shown.text;
            continue;
        }
        o.calculated = true;
        ResultSetStore store;
        // The store is new for each column, so set 1, the one OutputColumnCells reads, holds this
        // column's results alone.
        store.StoreData(1, LatestResult{r.results->CalcResult, keyValues[k]}, texts);
        OutputUnits units = request.units;
        units.totalArea = r.project->building.Kr_Totalyta;
        for (int kind = 1; kind <= 3; ++kind)
            if (request.sheets[std::size_t(kind)])
                o.output[kind] = OutputColumnCells(kind, o.column, store, *r.heat, units, texts);
    }
    return out;
}

}  // namespace kr7::multirun
