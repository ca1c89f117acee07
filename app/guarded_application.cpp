/*
 * Catches what an event handler throws, so that it does not pass into Qt's event loop:
 * DeliverGuarded turns the exception into a report and a false result, and notify sends the report
 * to the log and to onError.
 */
#include "app/guarded_application.h"

#include <QtGlobal>

#include <exception>

namespace kr7 {

bool DeliverGuarded(const std::function<bool()>& deliver, const std::function<void(const QString&)>& report)
{
    try {
        return deliver();
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QString());
    }
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); },
                          [this](const QString& what) {
                              // Logged before the test below, so errors that are not shown still
                              // leave a trace.
                              qWarning("An event handler let an error go: %s", qPrintable(what));
                              if (!onError || reporting_)
                                  return;
                              reporting_ = true;
                              onError(what);
                              reporting_ = false;
                          });
}

}  // namespace kr7
