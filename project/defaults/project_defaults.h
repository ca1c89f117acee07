// A new project: the general defaults (600 m² heated floor area, volume 1620 m³, climate 37405), the
// type buildings office, dwelling and school, the default identification texts and the copy of day
// type 1's settings to day type 2.
//
// The routines write the project model (the zone list of combined runs included), the schedule group
// and the climate object that the context hands them. Program-wide objects that are not part of the model (the settings' result
// part switches and air-flow sort indexes, the heat-production model, the climate-control objects)
// are reached through the hooks of the context; an empty hook does nothing.
#pragma once

#include "model/project/project_model.h"
#include "project/file/project_file_context.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kr7 {
class ClimateClass;
class Prompt;
class ShemaGrupp;
class Texts;
}  // namespace kr7

namespace kr7::defaults {

// The project types of the New commands.
enum ProjectType : std::int16_t { General = 0, Office = 1, Dwelling = 2, School = 3 };

// The user identity of the installation that the project's creator stamp takes.
struct InstallationUser {
    QString name;
    std::int16_t number = -1;
    double date = -1.0;
    std::int16_t code = -1;
    std::int16_t version = -1;
};

struct DefaultsServices {
    // The settings' result-part switch k (0..5).
    std::function<void(int, std::int16_t)> setPartdesk;
    // The settings' sort index text of air-flow entry k (0..12).
    std::function<QString(int)> SortIndexExc;
    // The name of the current language ("EESTI" chooses the Estonian climate).
    std::function<QString()> DefinedLanguage;
    // Reads the climate of the number into the climate object; throws when it fails.
    std::function<void(std::int32_t&)> ReadClimateFile;
    // The value's text with the given number of significant digits (default: the locale's form).
    std::function<QString(double, int)> SignificantStr;
    // The three curve-memory switches of the options (balance curve, room and outdoor temperature,
    // the settings' Pl_BalMem, Pl_RetMem and Pl_OutMem) take these values.
    std::function<void(std::int16_t, std::int16_t, std::int16_t)> setCurveMemory;
    // The built-in detailed climate-control value (system type 0..9, row 1..6, column 0..6).
    std::function<float(int, int, int)> detailDefaults;
};

// The services of a new project, by name and whether each is set.
inline std::vector<std::pair<const char*, bool>> HookStates(const DefaultsServices& s)
{
    return {{"setPartdesk", bool(s.setPartdesk)},       {"SortIndexExc", bool(s.SortIndexExc)},
            {"DefinedLanguage", bool(s.DefinedLanguage)}, {"ReadClimateFile", bool(s.ReadClimateFile)},
            {"SignificantStr", bool(s.SignificantStr)},   {"setCurveMemory", bool(s.setCurveMemory)},
            {"detailDefaults", bool(s.detailDefaults)}};
}

struct DefaultsContext {
    ProjectModel& model;
    ShemaGrupp& GS;
    ClimateClass& climate;
    Prompt& prompt;
    const Texts& texts;
    std::int16_t& USERDAY_I;
    InstallationUser user;
    // The program's defaults of three air-handling settings, held since start-up.
    float defaultHeatingPartIn = 0.5f;
    float defaultHeatingPartExhaust = 0.5f;
    float defaultInAirProtected = -99.0f;
    // The temporary folder of the notes working copy (empty: the user's temporary folder).
    QString tempFolder;
    DefaultsServices services;
};

// Identification texts whose keep mark Bl_beskriv(k) is 0 become empty.
void SetDefaultIdTexts(ProjectModel& model, const Texts& texts);
// The default name of the field of project identification text k (0..10): its caption, or "ID1".."ID4".
QString DefaultIdText(int k, const Texts& texts);

// The general defaults (type General) and the type buildings; any other type number gives the
// general defaults. The climate step offers a climate file when reading the climate fails.
void SetProjectDefaults(DefaultsContext& ctx, std::int16_t projectType);
inline void SetProjectDefaults0(DefaultsContext& ctx) { SetProjectDefaults(ctx, General); }
inline void SetProjectDefaults1(DefaultsContext& ctx) { SetProjectDefaults(ctx, Office); }
inline void SetProjectDefaults2(DefaultsContext& ctx) { SetProjectDefaults(ctx, Dwelling); }
inline void SetProjectDefaults3(DefaultsContext& ctx) { SetProjectDefaults(ctx, School); }

// Day type 2 takes day type 1's settings; the days per day type are set (5 and 2). USERDAY_I ends at 2.
int CopyDayTypeOneToTwo(ProjectModel& model, std::int16_t& USERDAY_I);

// A new, unsaved project of the type.
void NewProject(DefaultsContext& ctx, std::int16_t projectType);

// The type whose defaults a project of a building category (Kr_Byggnad_Typ(0)) starts from: 1 office,
// 2 dwelling, 3 school; any other category the general defaults.
std::int16_t TypeOfCategory(std::int16_t category);

// Every open of a project file starts from the defaults of the file's building type, so that nothing
// the file does not hold stays from the project open before. The type is stored in the file, so the
// open goes in two steps around the read:
// - StartOpenFromDefaults, before the body is read: the model and the schedule group take the general
//   defaults of a new project. No climate is read (the open reads the project's own), the program's
//   settings, the export menu's switches, the curve export's block boxes and the file state of the
//   open stay, and USERDAY_I keeps its value.
// - TypeDefaultsBeyondFile, after a complete read: the defaults of the file's building category that
//   differ from the general ones and that the project file does not hold (the fan part-load control).
void StartOpenFromDefaults(ProjectFileContext& f);
void TypeDefaultsBeyondFile(ProjectModel& model, std::int16_t category);

}  // namespace kr7::defaults
