/*
 * Names the focused control of a window, and lets a text box select its text on gaining the focus.
 */
#include "core/ui/binding.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kr7 {

QString ActiveControlName(const QWidget* control)
{
    if (!control)
        return {};
    const QWidget* window = control->window();
    const QWidget* focus = window ? window->focusWidget() : nullptr;
    return focus ? focus->objectName() : QString();
}

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] {
                    // Runs one turn of the event loop later, when the focus may already have moved
                    // on.
                    if (box->hasFocus())
                        box->selectAll();
                });
        return false;
    }
};

}  // namespace

void SelectTextOnFocus(QLineEdit* box)
{
    // The filter is a child of the box and is deleted with it.
    if (box)
        box->installEventFilter(new SelectOnFocus(box));
}

}  // namespace kr7
