// A long calculation run off the window thread: the window starts it, stays responsive while it goes
// on, hears its progress and its end through signals, and can ask it to stop through one shared flag.
// The window never waits in a loop of its own; it reacts to `finished`.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

namespace kr7 {

class BackgroundRun : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRun(QObject* parent = nullptr);
    // A run still going on is asked to stop and waited for: its work may refer to the owner.
    ~BackgroundRun() override;

    bool running() const { return thread_ != nullptr; }
    // Runs `work` on a thread of its own; `done` then runs on this object's thread, before `finished`.
    // False (and nothing started) while a run goes on.
    bool start(std::function<void()> work, std::function<void()> done);
    // Asks the running work to stop; the work reads cancelFlag() and ends early.
    void stop() { cancel_ = true; }
    const std::atomic<bool>* cancelFlag() const { return &cancel_; }
    bool stopped() const { return cancel_; }
    // Called by the work, on its thread: arrives as `progressed` on the window thread.
    void report(int percent) { emit progressed(percent); }
    // Called by the work, on any of its threads, when item `index` is ready: arrives as `itemDone`.
    void reportItem(int index) { emit itemDone(index); }
    // Blocks until a running work has returned, then delivers its progress notices and runs its `done`
    // (for callers without an event loop of their own, such as batch use and tests).
    void wait();

signals:
    void progressed(int percent);
    void itemDone(int index);
    void finished();

private:
    void end(int serial);
    int serial_ = 0;
    QThread* thread_ = nullptr;
    std::function<void()> done_;
    std::atomic<bool> cancel_{false};
};

}  // namespace kr7
