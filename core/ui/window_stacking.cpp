/*
 * Picks the shown window that a new one should be tied to, trying the active, the modal and the
 * fallback window in turn.
 */
#include "core/ui/window_stacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace kr7 {

namespace {

// A window already tied to `self` is refused, since tying `self` to it in turn would make a circle
// of transient parents.
bool usable(QWidget* window, const QWidget* self)
{
    return window && window->isVisible() && !(self && BelongsTo(*window, *self));
}

}  // namespace

QWidget* OpeningWindow(QWidget* fallback, const QWidget* self)
{
    if (QWidget* active = QApplication::activeWindow(); usable(active, self))
        return active;
    if (QWidget* modal = QApplication::activeModalWidget(); usable(modal, self))
        return modal;
    return usable(fallback, self) ? fallback : nullptr;
}

bool BelongsTo(const QWidget& window, const QWidget& other)
{
    if (&window == &other)
        return true;
    const QWindow* otherHandle = other.windowHandle();
    if (!otherHandle)
        return false;
    for (const QWindow* w = window.windowHandle(); w; w = w->transientParent())
        if (w == otherHandle)
            return true;
    return false;
}

}  // namespace kr7
