/*
 * Runs a batch of calculations on a few threads and gathers one result slot per case. Workers draw
 * case indexes from a shared counter, build each case just before it runs and write only to that
 * case's slot, so the results need no lock; progress is the one thing they update together, under
 * a mutex. Messages are kept during the run, and the caller can replay them through a real prompt
 * once the workers have been joined.
 */
#include "engine/driver/case_pool.h"

#include "engine/driver/case_setup.h"

#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

namespace kr7 {

Answer RecordingPrompt::showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    shown_.push_back({text, title, buttons, icon});
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
    }
    // Reached only by a value outside the listed button sets.
    return Answer::Cancel;
}

std::optional<QString> RecordingPrompt::askText(const QString& text, const QString& title, const QString&)
{
    shown_.push_back({text, title, Buttons::OkCancel, Icon::Question});
    return std::nullopt;
}

std::optional<QString> RecordingPrompt::chooseFile(bool, const FileChoice& choice)
{
    // The title stands in for the text too, so the kept entry is not blank when shown later.
    shown_.push_back({choice.title, choice.title, Buttons::OkCancel, Icon::Question});
    return std::nullopt;
}

bool PoolOutcome::complete() const
{
    // An empty pool that was not cancelled counts as complete, since all_of is true for no cases.
    return !cancelled && std::all_of(cases.begin(), cases.end(),
                                     [](const CaseResult& c) { return c.ran && c.outcome.complete; });
}

// The copy holds the same references, so the CaseShared passed in may be a temporary, but the
// objects it refers to may not.
CasePool::CasePool(const CaseShared& shared, int threads) : shared_(shared)
{
    threads_ = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
}

namespace {

// The pool's progress: the sum of the cases' own percents, told as a share of all cases when it grows.
class PoolProgress {
public:
    PoolProgress(const std::function<void(int)>& tell, std::size_t count) : tell_(tell), percent_(count, 0) {}
    void set(std::size_t index, int percent)
    {
        if (!tell_)
            return;
        const std::lock_guard<std::mutex> lock(mutex_);
        percent = std::clamp(percent, 0, 100);
        // Repeated or lower percents are dropped, so the sum never shrinks.
        if (percent <= percent_[index])
            return;
        sum_ += percent - percent_[index];
        percent_[index] = percent;
        // Rounds down: with 4 cases and one at 50 the share is 50 / 4 = 12, and 100 comes only
        // when every case has reached 100.
        const int all = int(sum_ / std::int64_t(percent_.size()));
        if (all > told_) {
            told_ = all;
            // Called with the mutex held, so the listener must not report progress to this same
            // pool.
            tell_(all);
        }
    }

private:
    const std::function<void(int)>& tell_;
    std::mutex mutex_;
    std::vector<int> percent_;
    std::int64_t sum_ = 0;
    int told_ = -1;
};

}  // namespace

PoolOutcome CasePool::run(std::size_t count, const std::function<PoolCase(std::size_t)>& make) const
{
    PoolOutcome out;
    // Sized before any worker starts and never resized, so references to the slots stay valid
    // across threads.
    out.cases.resize(count);
    PoolProgress told(progress, count);
    const auto stopped = [this] { return cancel && cancel->load(std::memory_order_relaxed); };

    // A worker's run tables serve its cases one after another: the driver resets them when a run starts,
    // so each case runs on tables of its own making, without a fresh allocation of them per case.
    const auto calculate = [&](std::size_t i, RunTables& tables) {
        CaseResult& r = out.cases[i];
        if (stopped())
            return;
        // Set before make, so a case whose making throws counts as run with an error, not as
        // cancelled.
        r.ran = true;
        try {
            PoolCase c = make(i);
            if (!c.project) {
                r.outcome.error = QStringLiteral("no project");
                return;
            }
            const CaseShared& shared = c.shared ? *c.shared : shared_;
            r.project = std::move(c.project);
            // Built from r.project, because c.project was emptied by the move above.
            r.heat = c.heat ? std::move(c.heat) : std::make_shared<Primärenergi>(r.project->heatProduction);
            r.results = std::make_unique<CalcResultSets>(&shared.texts);
            RunKeep keep;
            RecordingPrompt prompt;
            CalcContext ctx(*r.project, shared.climate, *r.results, shared.GS, tables, keep, prompt, shared.texts);
            UseCaseSteps(ctx, shared.site);
            ctx.cancel = cancel;
            ctx.progress = [&told, i](int percent) { told.set(i, percent); };
            // Comes after the standard steps are in place, so the caller can wrap a hook as well
            // as replace it.
            if (prepare)
                prepare(i, ctx);
            r.outcome = RunCalculation(r.heat, ctx);
            r.shown = prompt.take();
            // Runs after the messages are stored, so collect sees them in r; calls for different
            // cases may overlap.
            if (collect)
                collect(i, ctx, r);
        } catch (const std::exception& e) {
            r.outcome.complete = false;
            r.outcome.error = QString::fromUtf8(e.what());
        }
    };

    // Never more workers than cases: 4 threads with 2 cases start 2. One worker or none runs on
    // the calling thread.
    const int workers = int(std::min<std::size_t>(std::size_t(threads_), count));
    if (workers <= 1) {
        const auto tables = std::make_unique<RunTables>();
        for (std::size_t i = 0; i < count; ++i)
            calculate(i, *tables);
    } else {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> pool;
        pool.reserve(std::size_t(workers));
        for (int t = 0; t < workers; ++t)
            pool.emplace_back([&] {
                const auto tables = std::make_unique<RunTables>();
                // The atomic increment hands out each index once; a worker stops when it draws one
                // at or past count.
                for (std::size_t i = next++; i < count; i = next++)
                    calculate(i, *tables);
            });
        // Joining makes the workers' writes visible here, so the slots can be read without a lock.
        for (std::thread& t : pool)
            t.join();
    }
    out.cancelled = std::any_of(out.cases.begin(), out.cases.end(),
                                [](const CaseResult& c) { return !c.ran || c.outcome.cancelled; });
    return out;
}

PoolOutcome CasePool::run(std::vector<PoolCase> cases) const
{
    // Moving out is sound because each index is made at most once, and the vector outlives the
    // run.
    return run(cases.size(), [&cases](std::size_t i) { return std::move(cases[i]); });
}

void ShowRecorded(Prompt& prompt, const PoolOutcome& outcome)
{
    std::vector<const RecordingPrompt::Shown*> done;
    for (const CaseResult& c : outcome.cases)
        for (const RecordingPrompt::Shown& s : c.shown) {
            // Icon and buttons are not compared: the first occurrence decides the icon.
            const bool again = std::any_of(done.begin(), done.end(), [&s](const RecordingPrompt::Shown* d) {
                return d->text == s.text && d->title == s.title;
            });
            if (again)
                continue;
            done.push_back(&s);
            // Only an Ok button, even for a question, since its answer was already given during
            // the run.
            prompt.message(s.text, Buttons::Ok, s.icon, s.title);
        }
}

}  // namespace kr7
