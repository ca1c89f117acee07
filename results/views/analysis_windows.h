// The power and indoor-temperature analysis windows of the program, each made on first use and kept for
// the run, and the main-window entries that open them.
#pragma once

#include "results/views/dim_effekt.h"
#include "results/views/duration_of_power.h"
#include "results/views/extreme_panel.h"
#include "results/views/indoor_views.h"
#include "results/views/indoortempcalc.h"

#include <memory>

namespace kr7 {

class WindowOpeners;
class Extrem_Show;
class ExtremTab;

struct AnalysisWindowsContext {
    DesignPowerWindowContext designPower;
    PowerDurationWindowContext powerDuration;
    ExtremeWindowContext extremes;
    IndoorViewsContext indoor;
    LimitedCoolingContext limitedCooling;
    QWidget* mainWindow = nullptr;
};

class AnalysisWindows {
public:
    explicit AnalysisWindows(AnalysisWindowsContext context);
    ~AnalysisWindows();
    AnalysisWindows(const AnalysisWindows&) = delete;
    AnalysisWindows& operator=(const AnalysisWindows&) = delete;

    DimEffekt& designPower();
    void openDesignPower();
    DurationOfPower& powerDuration();
    void openPowerDuration();
    Extrem_Show& extremes();
    ExtremTab& extremesChart();
    void openExtremes();
    IndoorTempAverageShow& indoorMeans();
    void openIndoorMeans();
    koll& classHours();
    KlomatTemperaturer& indoorLimits();
    void openIndoorLimits();
    Indoortempcalc& limitedCooling();

private:
    AnalysisWindowsContext c_;
    std::unique_ptr<DimEffekt> designPower_;
    std::unique_ptr<DurationOfPower> powerDuration_;
    std::unique_ptr<Extrem_Show> extremes_;
    std::unique_ptr<ExtremTab> extremesChart_;
    std::unique_ptr<IndoorTempAverageShow> indoorMeans_;
    std::unique_ptr<koll> classHours_;
    std::unique_ptr<KlomatTemperaturer> indoorLimits_;
    std::unique_ptr<Indoortempcalc> limitedCooling_;
};

// MNU_DimEff and MNUData_dim open the design-power window, MNU_DurationOfPower the power duration,
// MNUHelp_ShowExtremTemp the indoor extremes, MNU_IndoorTempAverageShow the mean indoor temperatures,
// MNUHelp_koll the climate's hours of a class and MNU_INdoortemp_2 the allowed indoor temperatures,
// MNU_INdoortemp the indoor temperature with limited cooling.
void registerAnalysisWindows(WindowOpeners& openers, AnalysisWindows& windows);

}  // namespace kr7
