// Shows a modeless window and brings it to the front.
#pragma once

#include <QWidget>

namespace kr7 {

inline void ShowInFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace kr7
