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

}  // namespace

void FitOnScreen(QWidget& window, QSize wanted)
{
    refreshLayout(window);
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    if (!wanted.isValid())
        wanted = window.isVisible() ? window.size() : window.sizeHint();
    const QSize size = wanted.boundedTo(room).expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    window.resize(size);

    // The inner rectangle's corner, so that the frame around it lies in the work area.
    const int minX = area.left() + frame.left(), maxX = area.right() - frame.right() - size.width() + 1;
    const int minY = area.top() + frame.top(), maxY = area.bottom() - frame.bottom() - size.height() + 1;
    const QSize framed = size.grownBy(frame);
    QPoint corner = window.isVisible() ? window.geometry().topLeft()
                                       : QPoint(area.left() + (area.width() - framed.width()) / 2 + frame.left(),
                                                area.top() + (area.height() - framed.height()) / 2 + frame.top());
    corner.setX(std::clamp(corner.x(), minX, std::max(minX, maxX)));
    corner.setY(std::clamp(corner.y(), minY, std::max(minY, maxY)));
    // Qt places a top-level window by its frame's corner.
    window.move(corner - QPoint(frame.left(), frame.top()));
}

}  // namespace kr7
