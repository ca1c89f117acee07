// Climate-control system files (*.krs): the system of both day types, its operating schedules and the
// climate-control window's cooling switches, in binary form. A file is read whole into a ClimateSystemFile
// before anything takes it: a short file, or one whose version marks are not those of a system file, is
// refused with a FileError and changes nothing.
//
// Layout (little-endian; text fields as BinaryFile strings, raw texts one Latin-1 byte per character):
// the file's own path, the split flag twice, whether the workday and the holiday have a system schedule,
// those schedules, the version mark 1.4; the blocks of both day types' values with the version mark
// between them; a block per day type; the fan curve, the heat-recovery switches 2..4 and the full-use
// flags; then the second supply-temperature switch of both day types, and last the fan-power exponents
// with their decimals (the day blocks keep them as whole numbers). A pair is the workday's value
// and then the holiday's, or the workday's again when the holiday has neither a system nor a schedule of
// its own. Older files
// (version 1.1 to 1.3) lack the night temperatures of the workday, the fan curve, and the heat-recovery
// switches and full-use flags, which then read as the day temperatures and 0; a file may end before its
// last block.
#pragma once

#include "model/hvac/climate_system.h"
#include "model/schedules/shema.h"

#include <QString>

#include <functional>

namespace kr7 {

class BinaryFile;
class Prompt;
class ShemaGrupp;
class Texts;

inline constexpr float ClimateSystemFileVersion = 1.4f;

struct ClimateSystemFile {
    std::int16_t workHoliSplit = 0;
    // The system schedules of the workday and the holiday (none: the day type has no schedule of its own).
    ShemaRef workdaySchedule;
    ShemaRef holidaySchedule;
    ClimateSystemSet set;                            // the system copies of both day types
    Array<std::int16_t, 1> coolOn{{1, 2}};           // the window's cooling switch of each day type
    // Values the file keeps as the project had them when it was written.
    Array<std::int16_t, 1> projectSystemval{{1, 2}};
    Array<std::int16_t, 1> projectUserFlowSel{{1, 2}};
    Array<float, 1> projectSupplyAirFlowDim{{1, 2}};
    Array<float, 2> projectHygienFlow{{1, 2}, {1, 2}};
    float version = ClimateSystemFileVersion;
    bool hasSecondSwitches = false;                  // the file holds the second supply-temperature switches
    bool hasExactExponents = false;                  // and the fan-power exponents with their decimals
};

// Writes the whole file, its own path first; an older version (tests) leaves out what that version lacks.
void WriteClimateSystemFile(BinaryFile& file, const QString& path, const ClimateSystemFile& content,
                            float version = ClimateSystemFileVersion);

// Reads a whole file; a FileError when it is short, too long or no climate-control system file.
ClimateSystemFile ReadClimateSystemFile(BinaryFile& file);

// The file content of the system the climate-control window holds, with the temperatures of its memory.
ClimateSystemFile ClimateSystemFileOf(const ClimateSystemSet& set, const ClimateWindowMemory& memory,
                                      bool workHoliSplit, bool setPointMode, ShemaRef workdaySchedule,
                                      ShemaRef holidaySchedule, const ProjectHvac& project);

// The values of both day types that a read file carries, into `to` (the window's system set or the
// project): the per-day values as the file holds them. The second supply-temperature switches stay as
// `to` has them when the file ends before them.
void TakeClimateSystemFileValues(ProjectHvac& to, const ClimateSystemFile& file);

// What loading a system file straight into the project needs of the program.
struct ClimateSystemLoadServices {
    ShemaGrupp* schedules = nullptr;  // the project's schedule set: the file's system schedules go there
    Prompt* prompt = nullptr;         // for the schedule set's and the flow choice's messages
    const Texts* texts = nullptr;
    // The design supply-air flow the air-flow calculation gives for a day type and a supply-air
    // temperature (l/s m²); without it the design flow keeps what the file holds.
    std::function<float(int dayType, float supplyTemp)> calcAirFlow;
    // The program's memory of the unit of air-flow item k (0..12).
    std::function<void(int item, int sort)> rememberFlowUnit;
};

// Loads a system file into the project without the climate-control window (a measure of the total
// analysis that replaces the system). The whole file is read first: a missing, short or foreign file
// raises its FileError or TypeMismatchError and the project stays as it was. A holiday without a system
// of its own takes the workday's. A flow choice outside -1..1 is told each time the design flow is
// worked out by it. With the project's pending-change flag set, the flag is cleared and the first day
// type's flows are worked out once more. Gives whether the project changed.
bool LoadClimateSystemFile(const QString& path, ProjectModel& project, const ClimateSystemLoadServices& services);

}  // namespace kr7
