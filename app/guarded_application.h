// The program's application object. A handler of a window that lets an error go (a number too large to
// hold, an index out of range) would otherwise end the program with the user's project unsaved; here the
// error is shown and the program goes on, so the user can save the work.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace kr7 {

// Runs `deliver` (the delivery of one event); an exception it lets go is handed to `report` with its text,
// and the event counts as not handled.
bool DeliverGuarded(const std::function<bool()>& deliver, const std::function<void(const QString&)>& report);

class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    // Tells the user about an error a handler let go; set once the program's prompt and texts exist.
    // An error while that message shows is not shown again (a failing repaint would ask for ever).
    std::function<void(const QString& what)> onError;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool reporting_ = false;
};

}  // namespace kr7
