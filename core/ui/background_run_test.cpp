/*
 * Takes a BackgroundRun through its two endings: an event loop that receives the queued end, and
 * wait(), which delivers it without a loop. Both tests hold the work in a loop until the test lets
 * it go.
 */
#include "core/ui/background_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace kr7 {
namespace {

TEST(BackgroundRun, WorksOffTheWindowThreadAndEndsOnIt)
{
    BackgroundRun run;
    QThread* const window = QThread::currentThread();
    QThread* worker = nullptr;
    QThread* doneOn = nullptr;
    std::vector<int> heard;
    // Without a receiver object the lambda runs on the emitting thread, here the worker; heard is
    // read only after that thread has ended.
    QObject::connect(&run, &BackgroundRun::progressed, [&](int p) { heard.push_back(p); });
    int finished = 0;
    QObject::connect(&run, &BackgroundRun::finished, [&] { ++finished; });
    std::atomic<bool> release{false};
    ASSERT_TRUE(run.start(
        [&] {
            worker = QThread::currentThread();
            while (!release)
                QThread::msleep(1);
            run.report(50);
            run.report(100);
        },
        [&] { doneOn = QThread::currentThread(); }));
    EXPECT_TRUE(run.running());
    // A second start while one goes on is refused.
    EXPECT_FALSE(run.start([] {}, [] {}));
    release = true;
    QEventLoop loop;
    // The end is queued to this thread and cannot arrive before exec() runs, so connecting quit
    // this late misses nothing.
    QObject::connect(&run, &BackgroundRun::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(run.running());
    EXPECT_NE(worker, window);
    EXPECT_EQ(doneOn, window);
    EXPECT_EQ(heard, (std::vector<int>{50, 100}));
    EXPECT_EQ(finished, 1);
}

TEST(BackgroundRun, StopIsSeenByTheWorkAndWaitEndsTheRun)
{
    BackgroundRun run;
    int steps = 0;
    bool done = false;
    ASSERT_TRUE(run.start(
        [&] {
            while (!*run.cancelFlag())
                QThread::msleep(1);
            steps = 3;
        },
        [&] { done = true; }));
    // The flag must go up before wait(), which blocks until the work returns; the work loops until
    // then.
    run.stop();
    run.wait();
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(run.stopped());
    EXPECT_FALSE(run.running());
    // The late notice of the ended run does nothing; a new run starts with the flag down.
    QCoreApplication::processEvents();
    bool second = false;
    ASSERT_TRUE(run.start([&] { second = !*run.cancelFlag(); }, [] {}));
    run.wait();
    EXPECT_TRUE(second);
}

}  // namespace
}  // namespace kr7
