#include "results/figures/figure_menus.h"

#include "results/figures/average_flow.h"
#include "results/figures/change_results.h"

#include "core/ui/window_openers.h"


namespace kr7 {

ResultFigureWindows::ResultFigureWindows(ResultFigureWindowsContext context) : c_(std::move(context)) {}

ResultFigureWindows::~ResultFigureWindows() = default;

void ResultFigureWindows::openAverageFlow()
{
    AverageFlow w(c_.averageFlows(), c_.texts, c_.mainWindow);
    w.exec();
}

void ResultFigureWindows::openChangeResults()
{
    if (!changeResults_) {
        changeResults_ = std::make_unique<ChangeResults>(c_.result, c_.totalArea, c_.prompt, c_.texts);
        changeResults_->projectChanged = c_.projectChanged;
        changeResults_->saveProjectAs = c_.saveProjectAs;
    }
    // Opened from the menu the window edits the latest result; its OK is not offered there.
    changeResults_->ForceT = 0;
    changeResults_->ForceA = 0;
    changeResults_->findChild<QWidget*>(QStringLiteral("OK"))->hide();
    // Each opening starts in the per-m² view, the one whose figures can be written back, with the
    // project's floor area.
    changeResults_->Form_Load();
    changeResults_->show();
    changeResults_->raise();
}

void registerResultFigureWindows(WindowOpeners& openers, ResultFigureWindows& windows)
{
    openers.addMenuEntry({{QStringLiteral("MNUData"), 89, QString()},
                          {QStringLiteral("MNU_Main_Airflow"), 8323, QString()},
                          {QStringLiteral("MNUAverageflow"), 8324, QString()}},
                         [&windows] { windows.openAverageFlow(); });
    openers.addMenuEntry({{QStringLiteral("MNUEdit"), 45, QString()}, {QStringLiteral("MNUchg"), 5228, QString()}},
                         [&windows] { windows.openChangeResults(); });
}

}  // namespace kr7
