#include "input/shading/horizon_progress.h"

#include "core/base/conversions.h"
#include "core/numbers/number_format.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>

namespace kr7 {

void ShowHorizonProgress(const HorizonProgressBar& bar, float pos, std::int16_t& steps, const QLocale& locale,
                         bool userInput)
{
    if (pos <= 0) {
        steps = CInt(-pos);
        // A display that lies over its window, outside the window's layout, comes at the window's top
        // left corner, in front of the rest.
        if (QWidget* window = bar.Actvate->parentWidget();
            window && (!window->layout() || window->layout()->indexOf(bar.Actvate) < 0)) {
            bar.Actvate->adjustSize();
            bar.Actvate->move(0, 0);
            bar.Actvate->raise();
        }
        bar.Actvate->show();
        bar.ActvC->setFixedWidth(0);
    } else if (pos == 256.0f) {
        bar.Actvate->hide();
    } else {
        bar.ActV->setText(EditableNumberText(double(pos), 'f', 3, locale));
        const float share = steps != 0 ? pos / float(steps) : 1.0f;
        bar.ActvC->setFixedWidth(int(bar.ActvBase->width() * share));
    }
    if (userInput)
        QApplication::processEvents();
    else
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kr7
