// Where the program's windows stand while they are open: in front of the window that opened them, on
// the screen, and closed by Escape as by their title bar's close. One watcher on the application does
// this for every window, so that no window has to remember it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kr7 {

// Installed on the application by the constructor, removed by the destructor. For every top-level
// window other than the main window (dialogs, tool windows and plain windows alike):
//
// - When it shows, it is tied to the window that opens it (`OpeningWindow`, falling back to the main
//   window), so that the window manager keeps it in front of that window and gives that window the
//   focus back when it closes. A window with a parent widget keeps Qt's tie to its parent's window,
//   unless that window is hidden or waits behind a modal window, which would leave the new window
//   behind it, out of reach. A plain window that is tied goes to the window manager as a dialog: only
//   dialogs and tool windows carry their tie to the window manager. Windows a modal window opens are
//   tied to it and so answer the user while it is open.
// - When it shows, and whenever the program makes it larger, it is kept within its screen's work area
//   (`KeepOnScreen`).
// - Escape that no control of the window takes closes it as its title bar's close does, a dialog's too
//   (whose close is its Cancel unless it has a close of its own).
// - A window laid out off the screen (a print layout) never ends the program when it goes.
class WindowKeeping : public QObject {
public:
    explicit WindowKeeping(QWidget& mainWindow);
    ~WindowKeeping() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool kept(const QWidget& w) const;
    void shown(QWidget& w);
    void tie(QWidget& w);
    // Keeps the window on the screen once the program has finished laying it out.
    void keepSoon(QWidget& window);

    QPointer<QWidget> main_;
    bool fitting_ = false;
};

}  // namespace kr7
