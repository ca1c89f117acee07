#include "core/ui/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kr7 {

namespace {

// The window manager's frame: measured on a window it has framed, else room for a title bar and a thin
// border, which is what the common window managers draw.
QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (window.isVisible() && frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    return {4, 30, 4, 4};
}

// A layout keeps the sizes it worked out, and those of the layouts within it, until it lays out again,
// which a layout of a hidden widget does not.
void forgetSizes(QLayout& layout)
{
    layout.invalidate();
    for (int i = 0; i < layout.count(); ++i)
        if (QLayoutItem* item = layout.itemAt(i)) {
            if (QLayout* inner = item->layout())
                forgetSizes(*inner);
            else
                item->invalidate();
        }
}

// Every layout of the window works its sizes out anew.
void refreshLayout(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (QLayout* layout = w->layout())
            forgetSizes(*layout);
        w->updateGeometry();
    }
    if (QLayout* layout = window.layout()) {
        forgetSizes(*layout);
        layout->activate();
    }
}

QRect workArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The corner of the inner rectangle of a window of `size` nearest to `corner` at which its frame lies in
// the work area (at the area's top left when the window is larger).
QPoint cornerWithin(QPoint corner, QSize size, const QRect& area, const QMargins& frame)
{
    const int minX = area.left() + frame.left(), maxX = area.right() - frame.right() - size.width() + 1;
    const int minY = area.top() + frame.top(), maxY = area.bottom() - frame.bottom() - size.height() + 1;
    corner.setX(std::clamp(corner.x(), minX, std::max(minX, maxX)));
    corner.setY(std::clamp(corner.y(), minY, std::max(minY, maxY)));
    return corner;
}

// Puts the window's inner rectangle at `inner`. Qt takes a corner given to `move` as the frame's only once
// it knows the frame; before the window manager has framed the window (a window not yet shown, or shown
// a moment ago) the corner is the inner rectangle's own, and the frame is drawn around it, so that an
// inner corner moved by the guessed frame would put the title bar off the screen.
void placeInner(QWidget& window, QPoint inner)
{
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    if (window.isVisible() && !frameOffset.isNull())
        window.move(inner - frameOffset);
    else
        window.setGeometry(QRect(inner, window.size()));
}

}  // namespace

void FitOnScreen(QWidget& window, QSize wanted)
{
    refreshLayout(window);
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = frameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    if (!wanted.isValid())
        wanted = window.isVisible() ? window.size() : window.sizeHint();
    const QSize size = wanted.boundedTo(room).expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    window.resize(size);

    const QSize framed = size.grownBy(frame);
    const QPoint corner = window.isVisible() ? window.geometry().topLeft()
                                             : QPoint(area.left() + (area.width() - framed.width()) / 2 + frame.left(),
                                                      area.top() + (area.height() - framed.height()) / 2 + frame.top());
    placeInner(window, cornerWithin(corner, size, area, frame));
}

void PlaceOnScreen(QWidget& window, QPoint corner)
{
    const QRect area = workArea(window);
    if (area.isEmpty()) {
        placeInner(window, corner);
        return;
    }
    // The frame the window has; one not framed yet keeps room for the title bar the window manager is to
    // give it, its thin borders left out.
    QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                   window.geometry().top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - window.geometry().right(),
                   window.frameGeometry().bottom() - window.geometry().bottom());
    if (frame.isNull())
        frame.setTop(frameMargins(window).top());
    placeInner(window, cornerWithin(corner, window.size(), area, frame));
}

namespace {

// Makes the window no larger than the work area leaves room for, nor smaller than its widgets need;
// false when there is nothing to keep it in.
bool keepSize(QWidget& window, QRect& area, QMargins& frame)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    area = workArea(window);
    if (area.isEmpty())
        return false;
    frame = frameMargins(window);
    // Shorter where the screen is too low for the window, never narrower: the windows are laid out for
    // the width of the screens the program is made for, and a panel laid over a window takes the
    // window's width, which a narrower window would cut.
    QSize size = window.size();
    size.setHeight(std::max({std::min(size.height(), area.height() - frame.top() - frame.bottom()),
                             window.minimumSizeHint().height(), window.minimumSize().height()}));
    if (size != window.size())
        window.resize(size);
    return true;
}

}  // namespace

void KeepSizeOnScreen(QWidget& window)
{
    QRect area;
    QMargins frame;
    keepSize(window, area, frame);
}

void KeepOnScreen(QWidget& window)
{
    QRect area;
    QMargins frame;
    if (!keepSize(window, area, frame))
        return;
    const QSize size = window.size();
    // Where the window manager is still to place the window, it places it within the area.
    if (!window.testAttribute(Qt::WA_Moved) && !window.testAttribute(Qt::WA_Mapped))
        return;
    const QPoint corner = window.geometry().topLeft();
    const QPoint within = cornerWithin(corner, size, area, frame);
    if (within != corner)
        placeInner(window, within);
}

}  // namespace kr7
