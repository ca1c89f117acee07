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
// position shows how far of the steps the calculation has come.
void ShowHorizonProgress(const HorizonProgressBar& bar, float pos, std::int16_t& steps, const QLocale& locale);

}  // namespace kr7
