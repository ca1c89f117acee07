// What the print dialog counts: the pages that a choice of page kinds, diagrams and result lists gives
// for the open project, and the pages of one result list. Plain functions, so the count can be checked
// without the dialog.
#pragma once

#include <array>
#include <cstdint>

namespace kr7 {

// The page kinds of the print dialog (the index of its `Qption` boxes).
namespace PrintKind {
inline constexpr int Construction = 0, InternalUseWeekday = 1, SystemWeekday = 2, ExtraElectrical = 3,
                     ResultList1 = 4, ExtraElectricalUsers = 5, ResultList2 = 6, Schedules = 7, DesignPower = 8,
                     ProductionResults = 9, ProductionInput = 10, DrawingSimple = 11, Drawing = 12,
                     ResultList3 = 13, ThermalBridges = 14, DrawingComplete = 15, EnergyDistribution = 16,
                     UValueSummary = 17, SystemHoliday = 18, InternalUseHoliday = 19, VentilationLosses = 20,
                     BuildingHorizon = 21, CollectorHorizon = 22;
inline constexpr int Count = 23;
}  // namespace PrintKind

// Diagram boxes: weekday boxes 3 × column + row (0..11), the bar charts 12 (energy) and 13 (power), and
// holiday boxes 14 + 4 × row + column (14..25).
inline constexpr int DiagramBoxCount = 26;

// The choice made in the dialog: box values (0 clear, 1 ticked) and the entry chosen in each result
// list's run choice (0: every stored result set; -1: no run choice offered, the live result alone).
struct PrintChoice {
    std::array<std::int16_t, DiagramBoxCount> DurationCheck{};
    std::array<std::int16_t, PrintKind::Count> Qption{};
    std::array<std::int16_t, PrintKind::Count> AutoPrint{};
    std::array<int, 3> SelectUnit{};
};

// What the count reads of the open project and the program.
struct PrintProjectFacts {
    std::int16_t HolidayDayType = 0;       // holidays are a day type of their own
    std::int16_t HolidayClimateSystem = 0;
    std::int16_t HolidayInternalGains = 0;
    std::int16_t DesignPowerDone = 0;
    std::int16_t SystemWeekday = 0;        // Kr_Systemval of the first day type; 0: none
    int InternalUsePages = 1;              // pages of one internal-gains kind, four room types a page
    int ExtraElectricalPages = 0;          // pages of the extra-electricity report; 0 without users
    int SchedulePages = 0;                 // pages of the operating-schedule report
    int ScheduleLines = 0;                 // what the schedule report's line count returns
    int UnitNr = 0;                        // heat-production units
    int DrawingPages = 0;                  // pages of the building-drawing print
    int TotalNrBridge = 0;                 // thermal bridges
    bool VentilationLossesEqual = true;    // weekday and holiday ventilation losses are the same
    bool BuildingHorizonEdited = false;    // the building's horizon has been entered
    bool CollectorHorizonUsed = false;     // the collectors' horizon is entered and a unit uses it
    std::int16_t StaplesPropNrOfCol = 1;   // stored result sets of the results window
};

// The pages of one result list: every stored set when its run choice is 0 and more than one is stored,
// else one (also without a run choice, -1, when the list prints the live result alone).
std::int16_t Resantal(std::int16_t storedSets, int runChoice);

// The pages of the extra-electricity kind as its caption names them: the report's own count, at least 1.
std::int16_t ExtraPagesOf(const PrintProjectFacts& facts);

// The page total of a choice, the pages the print run prints for it. `internalPages` is the count of one
// internal-gains kind.
int TotalPageCount(const PrintChoice& choice, const PrintProjectFacts& facts, std::int16_t internalPages);

}  // namespace kr7
