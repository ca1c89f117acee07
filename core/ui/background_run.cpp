#include "core/ui/background_run.h"

#include <QCoreApplication>
#include <QThread>

namespace kr7 {

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun()
{
    if (thread_) {
        cancel_ = true;
        thread_->wait();
        delete thread_;
    }
}

bool BackgroundRun::start(std::function<void()> work, std::function<void()> done)
{
    if (thread_)
        return false;
    cancel_ = false;
    done_ = std::move(done);
    thread_ = QThread::create(std::move(work));
    const int serial = ++serial_;
    connect(thread_, &QThread::finished, this, [this, serial] { end(serial); }, Qt::QueuedConnection);
    thread_->start();
    return true;
}

void BackgroundRun::end(int serial)
{
    // A late notice of a run that wait() has already ended.
    if (!thread_ || serial != serial_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done)
        done();
    emit finished();
}

void BackgroundRun::wait()
{
    if (!thread_)
        return;
    thread_->wait();
    // The progress notices and the end were posted by the finished thread; deliver them now, in order.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    end(serial_);
}

}  // namespace kr7
