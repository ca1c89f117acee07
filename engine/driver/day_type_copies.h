// The copies that let a run calculate a weekday and a holiday when only some of the inputs differ
// between them: the part that does not differ gets the same values for both day types. They work on
// the run's own copy of the project, never on the user's.
#pragma once

#include <cstdint>

namespace kr7 {

class ProjectModel;
class ShemaGrupp;
struct ProjectHvac;

// The holiday internal loads (loads, diversity factors and the in-year switch) of every load kind 1..3,
// day part and room type 1..n become those of the weekday, except where the weekday has a schedule of
// its own in the schedule set (none when GS is null).
void CopyLoadsToHoliday(ProjectModel& project, const ShemaGrupp* GS);

// The climate-control system and air-handling settings of day type target become those of source:
// every per-day-type setting except the special intake-air options, the heat-recovery options and
// curve, which the twin below copies.
void CopySystemDayType(ProjectHvac& hvac, std::int16_t target, std::int16_t source);

// The twin with the source first: the same settings and the special intake-air options, the
// heat-recovery options and curve, but not the switch-on temperature of the forced night cooling.
void CopyDayTypeSettings(ProjectHvac& hvac, std::int16_t source, std::int16_t target);

// What the run needs copied before its day types, for the weekday/holiday switches of the project.
struct WorkHolidayCopies {
    bool loads = false;   // the holiday takes the weekday loads
    bool system = false;  // the holiday takes the weekday system
    bool any() const { return loads || system; }
};
WorkHolidayCopies WorkHolidayCopiesOf(const ProjectModel& project);

// Makes the copies that WorkHolidayCopiesOf asks for in the run's copy of the project.
void CopyWorkToHoliday(ProjectModel& project, const ShemaGrupp* GS);

}  // namespace kr7
