// Which window a new window belongs to, so that the window manager keeps it in front of that window and
// gives that window the focus back when it closes (`WindowKeeping` ties every window so).
//
// A dialog made without a parent widget is otherwise tied to the program as a whole (on X11 to a hidden
// leader window): when a message box over it closes, the window manager activates the maximised main
// window and the dialog drops behind it, with the main window's menus still locked by the dialog.
#pragma once

#include <QWidget>

namespace kr7 {

// The window in front that a new window opened now belongs to: the active window, else the modal
// window being waited on, else `fallback`. Never `self` nor a window that itself belongs to `self`.
QWidget* OpeningWindow(QWidget* fallback, const QWidget* self = nullptr);

// True when `window` is `other` or is tied, directly or through others, to `other`. A window with a
// parent widget is tied to that widget's window by Qt itself, so following the ties covers both.
bool BelongsTo(const QWidget& window, const QWidget& other);

}  // namespace kr7
