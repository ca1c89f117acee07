#include "core/ui/binding.h"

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

}  // namespace kr7
