// The report generator's window, made on first use, and its opener: the test launcher's button "5103".
#pragma once

#include "output/reportgen/window/report_generate.h"

#include <functional>
#include <memory>

namespace kr7 {

class WindowOpeners;

class ReportGeneratorWindows {
public:
    // The context is asked for when the window is first made.
    explicit ReportGeneratorWindows(std::function<ReportGenerateContext()> context) : context_(std::move(context)) {}

    // Shows the window: loaded when it is not shown yet, activated every time.
    void open();
    ReportGenerate* made() { return window_.get(); }
    // Drops the window; the next opening makes it anew.
    void reset() { window_.reset(); }

private:
    std::function<ReportGenerateContext()> context_;
    std::unique_ptr<ReportGenerate> window_;
};

void registerReportGeneratorWindows(WindowOpeners& openers, ReportGeneratorWindows& windows);

}  // namespace kr7
