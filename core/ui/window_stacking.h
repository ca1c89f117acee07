// Which window a new window belongs to, so that the window manager keeps it in front of that window and
// gives that window the focus back when it closes.
//
// A dialog made without a parent widget is otherwise tied to the program as a whole (on X11 to a hidden
// leader window): when a message box over it closes, the window manager activates the maximised main
// window and the dialog drops behind it, with the main window's menus still locked by the dialog.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kr7 {

// The window in front that a new window opened now belongs to: the active window, else the modal
// window being waited on, else `fallback`. Never `self` nor a window that itself belongs to `self`.
QWidget* OpeningWindow(QWidget* fallback, const QWidget* self = nullptr);

// Ties each top-level dialog or tool window that is shown without a parent widget to the window that
// opens it (`OpeningWindow`, falling back to the main window), every time it is shown. Windows with a
// parent widget are tied to it already. Installed on the application by the constructor, removed by the
// destructor.
class OpenerStacking : public QObject {
public:
    explicit OpenerStacking(QWidget& mainWindow);
    ~OpenerStacking() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> main_;
};

}  // namespace kr7
