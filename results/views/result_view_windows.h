// The result views that menus and other windows open (the heat production results from the combined-run
// window, the heating power table, the detailed-day view, the daily pattern view), each made on first use.
#pragma once

#include "results/views/heating_power_table.h"
#include "results/views/result_co_energy.h"
#include "results/views/show_detailed_day.h"
#include "results/views/show_energy.h"
#include "results/views/show_pattern.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

struct ResultViewContext {
    ResultCoEnergyContext heatProduction;
    PowerShowContext heatingPowers;
    DetailedDayContext detailedDay;
    // The daily pattern view; its reference copy is kept here for the run.
    DayPatternContext dailyPattern;
    // The sub-area choice of the climate-control diagram.
    ShowEnergyContext subAreas;
};

class ResultViewWindows {
public:
    explicit ResultViewWindows(ResultViewContext context);
    ~ResultViewWindows();
    ResultViewWindows(const ResultViewWindows&) = delete;
    ResultViewWindows& operator=(const ResultViewWindows&) = delete;

    ResultCoEnergy& heatProduction();
    // Shows the heat production results modeless, filled anew: the command MNUResultCoEnergy of the
    // combined-run window.
    void openHeatProduction();

    // The heating power table: shown again while it is open, worked out anew once it was closed.
    Power_show& heatingPowers();
    void openHeatingPowers();

    // The detailed-day view the curve export fills and shows modally; it keeps its data between uses.
    ShowDetailedDay& detailedDay();

    // The daily pattern view, shown modeless; a closed view loads anew, the reference stays.
    ShowPattern& dailyPattern();
    void openDailyPattern();
    Array<PatternPeriod, 2>& patternReference() { return patternReference_; }

    // The sub-area choice, shown modally, made anew at every opening: no area is chosen when it opens.
    void openSubAreas();

private:
    ResultViewContext c_;
    std::unique_ptr<ResultCoEnergy> heatProduction_;
    std::unique_ptr<Power_show> heatingPowers_;
    std::unique_ptr<ShowDetailedDay> detailedDay_;
    Array<PatternPeriod, 2> patternReference_{{1, 8}, {-100, 100}};
    std::unique_ptr<ShowPattern> dailyPattern_;
};

// MNUMaxHeatPower opens the heating power table, MNUVisaDag the daily pattern view, MNUHelp_ShowEnergy the
// sub-area choice of the climate-control diagram.
void registerResultViewWindows(WindowOpeners& openers, ResultViewWindows& windows);

}  // namespace kr7
