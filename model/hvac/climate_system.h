// The climate-control system as its window edits it. The project holds the system of both day types
// (1 workday, 2 holiday) in ProjectHvac and a few single values; the window works on a copy of them, the
// system set, and on its memory of the temperature texts and switches of each day type. OK checks the
// temperatures of both day types and only then commits the set into the project, every value with change
// detection; Cancel drops the copy. The set is plain data: copying it copies everything.
#pragma once

#include "model/project/project_model.h"

#include "core/base/array.h"

#include <QString>

#include <functional>
#include <optional>

namespace kr7 {

class Prompt;
class ShemaGrupp;
class Texts;

// The system set: the system copies (Sys) of the project values that the climate-control window and the
// air-handling unit window edit.
struct ClimateSystemSet {
    ProjectHvac hvac;                           // the per-day-type values
    Array<float, 1> Kr_SFP_Curve{{0, 2}};        // fan-power curve settings
    float Kr_Leaking = 0.0f;                    // leakage from wind, air changes per hour
    float Kr_Leaking2 = 0.0f;                   // from wind and stack effect at 20 K

    // Form_Load's copies of the project values for both day types (the advanced heat recovery of the
    // workday alone; the holiday's comes with sett).
    void loadFrom(const ProjectModel& project);
    // The per-day values of one day type from the project. The speed-control flag follows the fan
    // control kind of detailed fan data (Kr_SFPAdvanced items 0 and 6): 0 and 2 mean speed control, 1 none.
    void sett(const ProjectModel& project, int dayType);
    // The holiday takes the workday's values of the set, except the design flow, the advanced heat
    // recovery, the special supply air and the curve; the support-ventilation flag of `userDay` takes the
    // project's.
    void setEqual(const ProjectModel& project, int userDay);

    bool operator==(const ClimateSystemSet&) const = default;
};

// The window's memory of its temperature boxes (index 0..12: 0, 10 lowest allowed; 1, 11 highest
// allowed; 2, 12 set point) and switches by day type. An index outside raises SubscriptError.
struct ClimateWindowMemory {
    Array<QString, 2> Memory_TVarde{{1, 2}, {0, 12}};
    Array<Integer, 1> Memory_CoolOn{{1, 2}};
    Array<Integer, 1> Memory_HeatOn{{1, 2}};
    Array<Integer, 1> Memory_UserFlowSel{{1, 2}};
    Array<QString, 1> DayTypeText{{1, 2}};
    Array<QString, 1> MemoryFiles{{0, 256}};
    Integer MemoryFiles_NrOf = 0;

    void MemorySet_TVarde(int dayType, int item, const QString& text) { Memory_TVarde(dayType, item) = text; }
    void MemorySet_CoolOn(int dayType, Integer value) { Memory_CoolOn(dayType) = value; }
    void MemorySet_HeatOn(int dayType, Integer value) { Memory_HeatOn(dayType) = value; }

    bool operator==(const ClimateWindowMemory&) const = default;
};

// The temperature texts of a day type: the lowest and highest allowed temperatures and the set points by
// day and night, as typed.
struct TemperatureTexts {
    QString low[2], high[2], setPoint[2];
};

// The first inconsistent pair of a day type's temperatures: check 1 lowest above highest, check 2 set
// point above highest, check 3 lowest above set point (2 and 3 only with set-point regulation); column 0
// the day, 1 the night (the day when both are out of order). Nothing when the temperatures hold.
struct TemperatureFault {
    int check = 0;
    int column = 0;
};
std::optional<TemperatureFault> FirstTemperatureFault(const TemperatureTexts& texts, bool setPointMode);

// What OK needs besides the set and the memory.
struct ClimateCommitInput {
    bool workHoliSplit = false;    // the split check box
    bool setPointMode = false;     // Setpoint_on(0) selected
    float coolPowerLimit = 0;      // the largest cooling power, W/m² (both day types)
    // The design supply-air flow the air-flow calculation gives for a day type and a supply-air
    // temperature; without it the design flow keeps its value where it would be computed.
    std::function<float(int dayType, float supplyTemp)> calcAirFlow;
    // A flow choice other than -1, 0 and 1 (the message of the design flow).
    std::function<void()> unknownFlowChoice;
};

// Commits the set of both day types into the project: every value with change detection (changed is set
// when one differed), then the values derived from them (design flow, fan split, leakage factor). Gives
// whether anything changed; the caller stamps the project then.
bool CommitClimateSystem(ProjectModel& project, ClimateSystemSet& set, const ClimateWindowMemory& memory,
                         const ClimateCommitInput& input);

// Sets the holiday element of the system values that a holiday without a system of its own shares with
// the workday (the per-day block of the climate-control system file), leaving the temperatures, the
// cooling-power limit, the special supply air, the supply-temperature switches, the unit's detail table,
// the detailed fan choice, the heat-recovery switches but the first, the full-use flag and the schedules.
void CopySystemWorkdayToHoliday(ProjectHvac& hvac);

// Makes the holiday's schedules of the internal loads (kinds 1..3, summer and winter, every room type)
// those of the workday in the schedule set: a workday schedule is copied into the holiday's own, made when
// missing; where the workday has none, the holiday's goes too and the holiday takes the workday's loads,
// diversity factors and in-year switch of that kind, season and room type.
void CopySchedulesWorkdayToHoliday(ProjectLoads& loads, ShemaGrupp& schedules, Prompt& prompt, const Texts& texts);

}  // namespace kr7
