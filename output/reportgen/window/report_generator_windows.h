// The report generator's window, made on first use, and its opener: the test launcher's button "5103".
#pragma once

#include "output/reportgen/window/report_generate.h"

#include <functional>
#include <memory>

namespace kr7 {

class WindowOpeners;

class ReportGeneratorWindows {
public:
    // The context is asked for when the window is first made. The window belongs to the owner's window
    // (the main window), so that it stays in front of it, whichever window opened it.
    explicit ReportGeneratorWindows(std::function<ReportGenerateContext()> context,
                                    std::function<QWidget*()> owner = {})
        : context_(std::move(context)), owner_(std::move(owner))
    {
    }

    // Shows the window: loaded when it is not shown yet, activated every time.
    void open();
    ReportGenerate* made() { return window_.get(); }
    // Drops the window; the next opening makes it anew.
    void reset() { window_.reset(); }

private:
    std::function<ReportGenerateContext()> context_;
    std::function<QWidget*()> owner_;
    std::unique_ptr<ReportGenerate> window_;
};

void registerReportGeneratorWindows(WindowOpeners& openers, ReportGeneratorWindows& windows);

}  // namespace kr7
