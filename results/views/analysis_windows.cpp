/*
 * Connects main-window entry names to the analysis windows and decides whether a request loads a
 * window or just brings it forward. An accessor builds its window from its part of the stored
 * context while its pointer is empty, and returns that same object afterwards. The extremes window
 * and its chart refer to each other: the window gets a callback that makes the chart, and the
 * chart gets the window as its parent. The registered lambdas hold a reference to the
 * AnalysisWindows object, so it must live as long as the entries can be triggered.
 */
#include "results/views/analysis_windows.h"

#include "core/ui/window_openers.h"
#include "results/views/extrem_show.h"
#include "results/views/extrem_tab.h"

namespace kr7 {

AnalysisWindows::AnalysisWindows(AnalysisWindowsContext context) : c_(std::move(context)) {}

// Defined here because the header only forward-declares Extrem_Show and ExtremTab, and unique_ptr
// needs the full types to delete them.
AnalysisWindows::~AnalysisWindows()
{
    // The chart window is a child of the extremes window: it goes first.
    extremesChart_.reset();
}

DimEffekt& AnalysisWindows::designPower()
{
    if (!designPower_)
        designPower_ = std::make_unique<DimEffekt>(c_.designPower, c_.mainWindow);
    return *designPower_;
}

void AnalysisWindows::openDesignPower()
{
    DimEffekt& w = designPower();
    // Form_Load is skipped for a window that is already open, so choosing the entry twice does not
    // load it again.
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

DurationOfPower& AnalysisWindows::powerDuration()
{
    if (!powerDuration_)
        powerDuration_ = std::make_unique<DurationOfPower>(c_.powerDuration, c_.mainWindow);
    return *powerDuration_;
}

void AnalysisWindows::openPowerDuration()
{
    DurationOfPower& w = powerDuration();
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

Extrem_Show& AnalysisWindows::extremes()
{
    // The callback must not run inside the Extrem_Show constructor: extremes_ is still empty until
    // make_unique returns, so the callback would enter extremes() again and start building another
    // window.
    if (!extremes_)
        extremes_ = std::make_unique<Extrem_Show>(
            c_.extremes,
            [this]() -> QDialog* {
                ExtremTab& chart = extremesChart();
                // When Form_Load returns false the extremes window gets nullptr in place of a
                // chart.
                return chart.Form_Load() ? &chart : nullptr;
            },
            c_.mainWindow);
    return *extremes_;
}

ExtremTab& AnalysisWindows::extremesChart()
{
    // Over the extremes window, which waits for it.
    if (!extremesChart_)
        extremesChart_ = std::make_unique<ExtremTab>(c_.extremes, &extremes());
    return *extremesChart_;
}

void AnalysisWindows::openExtremes()
{
    Extrem_Show& w = extremes();
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

IndoorTempAverageShow& AnalysisWindows::indoorMeans()
{
    if (!indoorMeans_)
        indoorMeans_ = std::make_unique<IndoorTempAverageShow>(c_.indoor, c_.mainWindow);
    return *indoorMeans_;
}

void AnalysisWindows::openIndoorMeans()
{
    IndoorTempAverageShow& w = indoorMeans();
    // An open window keeps the period and the decimals the user chose.
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

koll& AnalysisWindows::classHours()
{
    if (!classHours_)
        classHours_ = std::make_unique<koll>(c_.indoor, c_.mainWindow);
    return *classHours_;
}

KlomatTemperaturer& AnalysisWindows::indoorLimits()
{
    if (!indoorLimits_)
        indoorLimits_ = std::make_unique<KlomatTemperaturer>(c_.indoor, c_.mainWindow);
    return *indoorLimits_;
}

void AnalysisWindows::openIndoorLimits()
{
    KlomatTemperaturer& w = indoorLimits();
    // An open dialog keeps what the user typed.
    if (!BringToFrontIfOpen(w))
        w.Form_Load();
}

Indoortempcalc& AnalysisWindows::limitedCooling()
{
    if (!limitedCooling_)
        limitedCooling_ = std::make_unique<Indoortempcalc>(c_.limitedCooling, c_.mainWindow);
    return *limitedCooling_;
}

void registerAnalysisWindows(WindowOpeners& openers, AnalysisWindows& windows)
{
    openers.add(QStringLiteral("MNU_DimEff"), [&windows] { windows.openDesignPower(); });
    openers.add(QStringLiteral("MNUData_dim"), [&windows] { windows.openDesignPower(); });
    openers.add(QStringLiteral("MNU_DurationOfPower"), [&windows] { windows.openPowerDuration(); });
    openers.add(QStringLiteral("MNUHelp_ShowExtremTemp"), [&windows] { windows.openExtremes(); });
    openers.add(QStringLiteral("MNU_IndoorTempAverageShow"), [&windows] { windows.openIndoorMeans(); });
    // No check for an open window here or for MNU_INdoortemp: Form_Load runs at each choice, even
    // while the window is showing.
    openers.add(QStringLiteral("MNUHelp_koll"), [&windows] { windows.classHours().Form_Load(); });
    openers.add(QStringLiteral("MNU_INdoortemp_2"), [&windows] { windows.openIndoorLimits(); });
    openers.add(QStringLiteral("MNU_INdoortemp"), [&windows] { windows.limitedCooling().Form_Load(); });
}

}  // namespace kr7
