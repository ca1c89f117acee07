/*
 * Adds up the pages that a print choice gives for the open project: one for each ticked diagram
 * box, then those of each ticked page kind, taken from the project's facts. Result lists get
 * theirs through Resantal. Nothing is kept between calls, so the total depends on the arguments
 * alone.
 */
#include "output/print/print_page_count.h"

#include <algorithm>

namespace kr7 {

// With 3 stored sets, run choice 0 gives 3 pages, while choice 2 or -1 gives 1.
std::int16_t Resantal(std::int16_t storedSets, int runChoice)
{
    if (storedSets == 1)
        return 1;
    return runChoice == 0 ? storedSets : std::int16_t(1);
}

// The floor of 1 holds without users too, where TotalPageCount adds 0 for the kind if its
// AutoPrint value is set.
std::int16_t ExtraPagesOf(const PrintProjectFacts& facts)
{
    return std::int16_t(std::max(1, facts.ExtraElectricalPages));
}

int TotalPageCount(const PrintChoice& choice, const PrintProjectFacts& f, std::int16_t internalPages)
{
    int total = 0;
    for (std::int16_t v : choice.DurationCheck)
        if (v == 1)
            ++total;
    // A clear AutoPrint value makes a ticked kind count even when the project has nothing for it.
    // With DrawingPages 0, Drawing then adds max(1, 0) = 1; with AutoPrint set it adds 0.
    const auto autoClear = [&choice](int i) { return choice.AutoPrint[std::size_t(i)] == 0; };
    for (int i = 0; i < PrintKind::Count; ++i) {
        if (choice.Qption[std::size_t(i)] == 0)
            continue;
        using namespace PrintKind;
        switch (i) {
        case Construction:
        case SystemWeekday:
        case ProductionResults:
        case EnergyDistribution:
        case UValueSummary:
            total += 1;
            break;
        // The holiday pages are counted as the run prints them: the climate-control system's only while
        // holidays are a day type of their own, the internal gains' as many pages as the weekdays'.
        case SystemHoliday:
            if (f.HolidayDayType != 0)
                total += 1;
            break;
        case InternalUseWeekday:
        case InternalUseHoliday:
            // Both kinds use the count passed in, not InternalUsePages of the facts: with
            // internalPages 2, ticking both adds 4.
            total += internalPages;
            break;
        case ExtraElectrical:
            if (f.ExtraElectricalPages > 0 || autoClear(i))
                total += std::max(1, f.ExtraElectricalPages);
            break;
        case ResultList1:
            total += Resantal(f.StaplesPropNrOfCol, choice.SelectUnit[0]);
            break;
        case ResultList2:
            total += Resantal(f.StaplesPropNrOfCol, choice.SelectUnit[1]);
            break;
        case ResultList3:
            total += Resantal(f.StaplesPropNrOfCol, choice.SelectUnit[2]);
            break;
        case Schedules:
            if (f.SchedulePages > 0 || autoClear(i))
                total += std::max(1, f.ScheduleLines);
            break;
        case DesignPower:
            if (autoClear(i) || f.DesignPowerDone == 1)
                total += 1;
            break;
        case ProductionInput:
            total += f.UnitNr;
            break;
        case DrawingSimple:
        case Drawing:
        case DrawingComplete:
            // The three drawing kinds are counted apart, so two of them ticked with DrawingPages 3
            // add 6.
            if (f.DrawingPages >= 1 || autoClear(i))
                total += std::max(1, f.DrawingPages);
            break;
        case ThermalBridges:
            // One sheet, the input tables and the summary, whatever the number of bridges.
            if (f.TotalNrBridge > 0 || autoClear(i))
                total += 1;
            break;
        case VentilationLosses:
            // Two pages need both a holiday day type and losses that differ from the weekdays'.
            total += (f.VentilationLossesEqual || f.HolidayDayType == 0) ? 1 : 2;
            break;
        case BuildingHorizon:
            if (autoClear(i) || f.BuildingHorizonEdited)
                total += 1;
            break;
        case CollectorHorizon:
            if (autoClear(i) || f.CollectorHorizonUsed)
                total += 1;
            break;
        default:  // the extra-electricity users of kind 5 add nothing
            break;
        }
    }
    return total;
}

}  // namespace kr7
