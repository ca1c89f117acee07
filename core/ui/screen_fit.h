// Keeping a window within the screen's work area, title bar and frame included.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace kr7 {

// Sizes and places a top-level window so that it lies wholly in its screen's work area.
//
// The window's layout is brought up to date first: a widget whose size changed while it was hidden (a
// row on a tab page not shown, a panel put away) tells no layout above a parent that lays out its
// children itself, such as a tab widget, so the window would otherwise keep, or grow to, sizes its
// widgets no longer need.
//
// The size is `wanted` (when empty: the size of a shown window, the size hint of one not yet shown),
// made no larger than the work area leaves room for and no smaller than the layout needs. A window on
// the screen keeps its place where it fits and moves in where it does not; one not yet shown is centred
// in the work area.
void FitOnScreen(QWidget& window, QSize wanted = {});

// Puts a top-level window that shows with its inner rectangle (the window without the window manager's
// frame) at `corner`, moved in as far as its frame needs to lie in the work area (to the area's top left
// where the window is larger). The same corner gives the same place whether the window manager has
// framed the window yet or not; one it has not framed keeps room for its title bar.
void PlaceOnScreen(QWidget& window, QPoint corner);

// Keeps a top-level window that is showing or has grown within its screen's work area, at its own size
// where that fits: a window taller than the work area leaves room for is made shorter (never shorter
// than its layout needs; never narrower, the windows being laid out for the screen's width), and one
// that has a place of its own (placed by the program, or on the screen already) moves in where it sticks
// out, to the area's left edge when it is wider. A window the window manager is still to place is left
// to it, which places it on the screen. A maximised, full-screen or minimised window is left as it is.
void KeepOnScreen(QWidget& window);

// The size part of `KeepOnScreen` alone, for a window that is about to show: until it is on the screen
// Qt holds the corner the program gave it as the frame's, so its place is settled once it is shown.
void KeepSizeOnScreen(QWidget& window);

}  // namespace kr7
