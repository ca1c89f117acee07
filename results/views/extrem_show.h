// The window of the indoor extremes: the extreme-value panel with the button that opens its bar-chart
// twin.
#pragma once

#include "results/views/extreme_panel.h"

namespace kr7 {

class Extrem_Show : public ExtremePanelWindow {
public:
    Extrem_Show(ExtremeWindowContext context, std::function<void()> showExt, QWidget* parent = nullptr);

    void ShowExt_Click();

private:
    std::function<void()> showExt_;
    QPushButton* ShowExt = nullptr;
};

}  // namespace kr7
