#include "core/ui/window_keeping.h"

#include "core/ui/screen_fit.h"
#include "core/ui/window_stacking.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

namespace kr7 {

namespace {

// A window that a modal window other than `self` keeps from the user while it is open.
bool waitsBehindModal(const QWidget& window, const QWidget& self)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &self && !BelongsTo(window, *modal);
}

}  // namespace

WindowKeeping::WindowKeeping(QWidget& mainWindow) : main_(&mainWindow)
{
    qApp->installEventFilter(this);
}

WindowKeeping::~WindowKeeping()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool WindowKeeping::kept(const QWidget& w) const
{
    if (!w.isWindow() || &w == main_)
        return false;
    // Menus, tool tips and the like come and go with what opened them; the window manager leaves them be.
    switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

bool WindowKeeping::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Resize && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!kept(*w))
        return false;
    switch (type) {
    case QEvent::Show:
        // The show event comes before the window is mapped, so what is set now reaches the window manager
        // with it.
        shown(*w);
        return false;
    case QEvent::Resize: {
        // A window the program makes larger (a row or a panel shown) may now stick out of the screen. The
        // window manager's own changes are its own: a user dragging an edge is not fought.
        const auto* resize = static_cast<const QResizeEvent*>(event);
        const bool grew = resize->size().width() > resize->oldSize().width() ||
                          resize->size().height() > resize->oldSize().height();
        if (!event->spontaneous() && grew && w->isVisible() && !fitting_ &&
            !w->testAttribute(Qt::WA_DontShowOnScreen) && resize->oldSize().isValid())
            keepSoon(*w);
        return false;
    }
    case QEvent::KeyPress: {
        // Only the Escape that reached the window itself: no control of it took the key. It ends the window
        // through its close, dialogs too: a dialog's own Escape only hides it, past what its close does
        // (the menus it locked given back, the window it hid shown again); a dialog without a close of
        // its own takes it as its Cancel all the same.
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        w->close();
        return true;
    }
    default:
        return false;
    }
}

void WindowKeeping::shown(QWidget& w)
{
    // A layout laid out off the screen for a print is no window the user has; its going is no reason to
    // end the program, which ends only by its own exit.
    if (w.testAttribute(Qt::WA_DontShowOnScreen)) {
        w.setAttribute(Qt::WA_QuitOnClose, false);
        return;
    }
    tie(w);
    fitting_ = true;
    KeepSizeOnScreen(w);
    fitting_ = false;
    // Its place once it is on the screen, and its size once more when it has been laid out there: a window
    // whose widgets asked for more room before their first layout than after it has its size only then.
    keepSoon(w);
}

void WindowKeeping::keepSoon(QWidget& window)
{
    QWidget* w = &window;
    // Once the program has finished laying the window out; the window may outlive the keeping.
    QTimer::singleShot(0, w, [self = QPointer<WindowKeeping>(this), w] {
        if (!self || !w->isVisible() || self->fitting_)
            return;
        self->fitting_ = true;
        KeepOnScreen(*w);
        self->fitting_ = false;
    });
}

void WindowKeeping::tie(QWidget& w)
{
    QWindow* handle = w.windowHandle();
    if (!handle)
        return;
    const QWidget* own = w.parentWidget() ? w.parentWidget()->window() : nullptr;
    const QWidget* opener = own && own->isVisible() && !waitsBehindModal(*own, w) ? own : OpeningWindow(main_, &w);
    // A window opened while a modal window waits belongs to that window, or to one of its own.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &w && opener && !BelongsTo(*opener, *modal))
        opener = modal;
    handle->setTransientParent(opener ? opener->windowHandle() : nullptr);
    // Qt names the window a window belongs to to the window manager for dialogs and tool windows only:
    // a plain window that belongs to another goes as a dialog, with a plain window's title-bar buttons.
    if (w.windowType() == Qt::Window && handle->transientParent()) {
        Qt::WindowFlags flags = (w.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
        if (!(flags & Qt::CustomizeWindowHint))
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint;
        handle->setFlags(flags);
    } else if (w.windowType() == Qt::Window && handle->flags() != w.windowFlags()) {
        // Shown again untied: a plain window again.
        handle->setFlags(w.windowFlags());
    }
}

}  // namespace kr7
