#include "core/ui/window_stacking.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kr7 {

namespace {

// True when `window` is `self` or is tied, directly or through others, to `self`. A window with a parent
// widget is tied to that widget's window by Qt itself, so following the ties covers both.
bool belongsTo(const QWidget* window, const QWidget* self)
{
    if (!self)
        return false;
    if (window == self)
        return true;
    const QWindow* selfHandle = self->windowHandle();
    if (!selfHandle)
        return false;
    for (const QWindow* w = window->windowHandle(); w; w = w->transientParent())
        if (w == selfHandle)
            return true;
    return false;
}

bool usable(QWidget* window, const QWidget* self)
{
    return window && window->isVisible() && !belongsTo(window, self);
}

// Kinds of top-level window the window manager stacks over the window they belong to.
bool stackedOverOpener(const QWidget& w)
{
    switch (w.windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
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

OpenerStacking::OpenerStacking(QWidget& mainWindow) : main_(&mainWindow)
{
    qApp->installEventFilter(this);
}

OpenerStacking::~OpenerStacking()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool OpenerStacking::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, so the tie reaches the window manager with it.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w->parentWidget() || w == main_ || !stackedOverOpener(*w))
        return false;
    QWindow* handle = w->windowHandle();
    if (!handle)
        return false;
    if (QWidget* opener = OpeningWindow(main_, w))
        handle->setTransientParent(opener->windowHandle());
    return false;
}

}  // namespace kr7
