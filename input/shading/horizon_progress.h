// The progress bar that both horizon windows show while a horizon is calculated.
#pragma once

#include <QLocale>

#include <cstdint>

class QFrame;
class QLabel;

namespace kr7 {

struct HorizonProgressBar {
    QFrame* Actvate = nullptr;   // the whole bar, shown while the calculation runs
    QLabel* ActV = nullptr;      // the position as a number
    QFrame* ActvBase = nullptr;  // the full width of the bar
    QFrame* ActvC = nullptr;     // the part done
};

// A position of 0 or below starts the bar with -pos steps (kept in steps), 256 hides it, any other
// position shows how far of the steps the calculation has come. Pending events run before it returns;
// without userInput only those that are no input of the user (a run of the whole project is not to be
// re-entered from its own progress display).
void ShowHorizonProgress(const HorizonProgressBar& bar, float pos, std::int16_t& steps, const QLocale& locale,
                         bool userInput = true);

}  // namespace kr7
