/*
 * Keeps one report window, brings it to the front on request and ties that to a launcher button,
 * whose handler holds a reference, so the ReportGeneratorWindows object must outlive it.
 */
#include "output/reportgen/window/report_generator_windows.h"

#include "core/ui/screen_fit.h"
#include "core/ui/window_openers.h"

namespace kr7 {

void ReportGeneratorWindows::open()
{
    if (!window_)
        window_ = std::make_unique<ReportGenerate>(context_(), owner_ ? owner_() : nullptr);
    if (!window_->isVisible()) {
        window_->Form_Load();
        // Done while hidden, so a visible window keeps its place.
        FitOnScreen(*window_, window_->size());
    } else
        window_->Form_Activate();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void registerReportGeneratorWindows(WindowOpeners& openers, ReportGeneratorWindows& windows)
{
    openers.add(QStringLiteral("5103"), [&windows] { windows.open(); });
}

}  // namespace kr7
