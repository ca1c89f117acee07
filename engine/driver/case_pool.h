// Many independent calculations side by side: the cases of a total analysis, a multi-run or a scenario.
// Each case runs in a calculation context of its own, with its own project model, result sets, kept
// values, heat-production model and a prompt that asks nobody, on run tables that no other case uses
// while it runs (a worker's tables, reset by the driver when each run starts); the climate tables, the
// schedule set and the texts are shared and only read. The results are kept by case index, so the
// figures are those of the same cases calculated one after another, whatever the number of threads.
#pragma once

#include "engine/driver/calc_context.h"
#include "engine/driver/driver.h"

#include "core/base/prompt.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace kr7 {

class ClimateClass;

// A prompt for a calculation away from the window: it keeps every message and answers a question with
// the answer that does nothing (Cancel, No, Abort, no text, no file). The caller shows what it kept
// once the calculation is over.
class RecordingPrompt : public Prompt {
public:
    struct Shown {
        QString text, title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };
    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<Shown> take() { return std::move(shown_); }

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override;
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override;

private:
    std::vector<Shown> shown_;
};

// What the cases of a pool share: read by every case, written by none. It must outlive the pool's runs.
struct CaseShared {
    const ClimateTables& climate;
    const ClimateClass& site;
    const ShemaGrupp& GS;
    const Texts& texts;
};

// One case to calculate: its own project model, and the heat-production model it calculates with (a
// copy of the model's own heat production when left empty).
struct PoolCase {
    std::unique_ptr<ProjectModel> project;
    HeatModelRef heat;
    // The climate, schedules and texts of a case read from a file of its own (the zones of a combined
    // run); the pool's own when empty. It must outlive the run.
    const CaseShared* shared = nullptr;
};

// What one case gave. The model, the result sets and the heat model are the case's own; a caller that
// keeps nothing of them may drop them in its collect routine.
struct CaseResult {
    bool ran = false;                          // false when a cancel came before the case could start
    RunOutcome outcome;
    std::vector<RecordingPrompt::Shown> shown; // what the run said, in order
    std::unique_ptr<ProjectModel> project;
    std::unique_ptr<CalcResultSets> results;
    HeatModelRef heat;
};

struct PoolOutcome {
    std::vector<CaseResult> cases;  // by case index
    bool cancelled = false;         // the cancel flag stopped a case or kept one from starting
    // True when every case ran to a complete result.
    bool complete() const;
};

class CasePool {
public:
    // threads 0 (or less) takes QThread::idealThreadCount().
    explicit CasePool(const CaseShared& shared, int threads = 0);
    int threads() const { return threads_; }

    // Told how far the pool has come, in percent of all its cases (0 to 100, never backwards); called on
    // the workers, one call at a time. May be empty.
    std::function<void(int percent)> progress;
    // Set from any thread to stop: a running case ends at its next step, the cases not started are left.
    const std::atomic<bool>* cancel = nullptr;
    // Changes a case's context before its run (the caller's own hooks); called on the worker.
    std::function<void(std::size_t index, CalcContext& ctx)> prepare;
    // Reads what the caller keeps of a case's run tables, on the worker right after the run, before the
    // tables go.
    std::function<void(std::size_t index, const CalcContext& ctx, CaseResult& result)> collect;

    // Calculates `count` cases; case i is made by make(i) on a worker just before it runs, so make must
    // only read what it shares (no files, no windows). Returns when every case has ended.
    PoolOutcome run(std::size_t count, const std::function<PoolCase(std::size_t index)>& make) const;
    PoolOutcome run(std::vector<PoolCase> cases) const;

private:
    CaseShared shared_;
    int threads_ = 1;
};

// Shows what the cases said, each text once, in case order.
void ShowRecorded(Prompt& prompt, const PoolOutcome& outcome);

}  // namespace kr7
