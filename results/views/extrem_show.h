// The window of the indoor extremes: the extreme-value panel with the button that opens its bar-chart
// twin.
#pragma once

#include "results/views/extreme_panel.h"

namespace kr7 {

class Extrem_Show : public ExtremePanelWindow {
public:
    // showExt opens the bar-chart twin and gives it (nothing when it did not open); this window waits
    // for it and is activated again when it closes.
    Extrem_Show(ExtremeWindowContext context, std::function<QDialog*()> showExt, QWidget* parent = nullptr);

    void ShowExt_Click();
    void activated() override;

private:
    std::function<QDialog*()> showExt_;
    QPushButton* ShowExt = nullptr;
};

}  // namespace kr7
