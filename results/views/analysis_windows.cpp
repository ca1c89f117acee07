#include "results/views/analysis_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

AnalysisWindows::AnalysisWindows(AnalysisWindowsContext context) : c_(std::move(context)) {}

AnalysisWindows::~AnalysisWindows() = default;

DimEffekt& AnalysisWindows::designPower()
{
    if (!designPower_)
        designPower_ = std::make_unique<DimEffekt>(c_.designPower, c_.mainWindow);
    return *designPower_;
}

void AnalysisWindows::openDesignPower()
{
    DimEffekt& w = designPower();
    if (w.isVisible()) {
        w.raise();
        return;
    }
    w.Form_Load();
}

void registerAnalysisWindows(WindowOpeners& openers, AnalysisWindows& windows)
{
    openers.add(QStringLiteral("MNU_DimEff"), [&windows] { windows.openDesignPower(); });
    openers.add(QStringLiteral("MNUData_dim"), [&windows] { windows.openDesignPower(); });
}

}  // namespace kr7
