// What the hot-water windows ask of the rest of the program when they apply their values. The
// application object fills these in; a hook left empty is skipped.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kr7 {

struct HotWaterWindowHooks {
    std::function<void()> ResultStampPending;            // the results window stamps its next result
    std::function<void()> StampProjectChange;            // the project is marked as changed
    std::function<void(const QString&)> setCalcCause;    // the cause named in the run backup
    std::function<void()> calculate;                     // the calculation driver, global heat production
    // Gives language text n a built-in default where the loaded language file lacks it.
    std::function<void(int n, const QString& text)> defaultText;
    // Centres the window on the main window and makes it the one the Edit menu works on.
    std::function<void(QWidget& window)> centerInMain;
};

}  // namespace kr7
