// What the project-file routines work on: the project model, the program-wide objects that the project
// file also stores (settings, schedule group, custom result names, current climate), the prompt and the
// language texts, and the services of other parts of the program that the file routines call.
//
// The sections whose classes belong to later parts of the program (the geometry and template section,
// the heat-production model, the total analysis, the passive-house criteria and the building-regulation
// check) are written and read through the section hooks below; the owner of each class fills its pair
// in. A hook left empty writes and reads nothing, so a file is always written and read in step by the
// same program. The two horizons are project data and file their sections themselves.
#pragma once

#include "model/project/project_model.h"
#include "model/project/ref_kalkyl_extra.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kr7 {

class BinaryFile;
class BenämningarClass;
class ClimateClass;
class ProgramSettings;
class Prompt;
class ShemaGrupp;
class Texts;

// A class section of the project body: save writes it at the current position, load reads it from
// there (the version is the body's version variable at that point).
struct ProjectFileContext;

struct ProjectSectionHook {
    // The version is the one being written (the newest, or an older one whose layout the section keeps).
    std::function<void(BinaryFile&, float version)> save;
    std::function<void(BinaryFile&, float version)> load;
};

struct ProjectFileServices {
    // Class sections of other subsystems, in body order.
    ProjectSectionHook archFile;          // geometry and template section
    // The kinds of the average U-value record's thermal bridges (per surface or per m², detail number)
    // travel in the geometry section: handed to it before it is saved, and taken from the section just
    // read once the record itself has been read (none when the section carried none).
    std::function<void(const envelope::UmBridgeKinds&)> bridgeKindsToSection;
    std::function<std::optional<envelope::UmBridgeKinds>()> bridgeKindsFromSection;
    // The economy reference's maintenance and investment travel there the same way.
    std::function<void(const RefKalkylExtra&)> refEconomyToSection;
    std::function<std::optional<RefKalkylExtra>()> refEconomyFromSection;
    // The heat-production model's supply-temperature curves too, as the bytes the model files them in
    // (none when the section carried none).
    std::function<void(const QByteArray&)> supplyCurvesToSection;
    std::function<std::optional<QByteArray>()> supplyCurvesFromSection;
    // The units' solar-cell option "all caught electricity counts" (units 1..n) too (none when the
    // section carried none; nothing is carried when no unit has it).
    std::function<void(const std::vector<std::int16_t>&)> solarCellOptionsToSection;
    std::function<std::optional<std::vector<std::int16_t>>()> solarCellOptionsFromSection;
    // Heat-production model: file, "Save"/"Read", version as Single, version as Long. Reading, false when
    // the section's own markers are not the file's version: the file is out of step there.
    std::function<bool(BinaryFile&, const QString&, float, std::int32_t)> heatProduction;
    ProjectSectionHook totalAnalysis;
    ProjectSectionHook passiveHouse;
    ProjectSectionHook regulation;        // the last section of the body
    std::function<void()> regulationFromLegacy;   // after every read

    // The value as text with the given number of significant digits.
    std::function<QString(double, int)> SignificantStr;
    // Shows a message unless messages are suppressed; without a hook the prompt shows it.
    std::function<void(const QString&)> ReportMessage;
    // Identification texts whose flag is 0 take their default texts.
    std::function<void(ProjectModel&)> SetDefaultIdTexts;
    // Built-in detailed climate-control values by system type 0..9, row 1..6, column 0..6.
    std::function<float(int, int, int)> detailDefaults;
    // The main window's menus follow the system type just read (day type 1 of a current file, the current
    // day type of an old one); an old file's body never shows the energy help.
    std::function<void(std::int16_t kind, bool oldFile)> systemTypeMenus;
    // Reads the climate data of a site number into the climate object.
    std::function<void(std::int32_t&)> ReadClimateFile;
    // The information window of the open: show a text (empty text closes the window).
    std::function<void(const QString&)> information;
    // The notice of a file older than the current format: shown beside the program, it waits until the
    // user presses its OK or 20 seconds have passed. Without it the prompt shows the notice.
    std::function<void(const QString&)> waitNotice;
    // The watch-folder run is active: the read-error message is not shown.
    std::function<bool()> watchFolderActive;
    // Whether a project is open. A read that fails while none is yet (the start project of the start-up)
    // says that a new project takes its place, not that the open project is unchanged.
    std::function<bool()> projectOpen;
    // Every open of a project file starts from the defaults of the file's building type, so that nothing
    // the file does not hold stays from the project open before. The type is stored in the file:
    // startFromDefaults gives the model and the schedule group the general defaults of a new project
    // before the body is read (no climate is read, USERDAY_I keeps its value), and typeDefaults, after a
    // complete read, the defaults of the building category read (Kr_Byggnad_Typ(0)) that differ from
    // the general ones and that the file does not hold. Without them the file is read over the
    // project as it is.
    std::function<void(ProjectFileContext&)> startFromDefaults;
    std::function<void(ProjectModel&, std::int16_t category)> typeDefaults;
    // Opens a template file (any name not ending in "KR7", already set as Ps_AktuelProjectFile); sets
    // the model's file flags.
    std::function<void(ProjectFileContext&, const QString&)> LoadTemplateFile;
    // An open of a project file reads its body (readBegins) and ends (readEnds): a section that a
    // class reads into a place of its own is taken over only after a complete read (true) and
    // dropped otherwise, like the project model itself.
    std::function<void()> readBegins;
    std::function<void(bool complete)> readEnds;
    // After a successful open from a command: activation, recent-file list, stored result areas.
    std::function<void(std::int16_t clearStoredResults)> activateProject;
    // Resets the current result set before another project is read.
    std::function<void()> resetResultSet;
    // The newest run backup was written: the window's undo entry becomes visible.
    std::function<void()> backupMade;
    // Free bytes on the disk of a folder (run backups); without a hook the file system is asked.
    std::function<double(const QString&)> DiskFreeSpace;
    // The user has been told that the run backups cannot be written in the data folder: told once, not
    // before every run, until a backup is written again.
    bool backupRefusalTold = false;
    // What the last complete read of a project file set into range: each input by its name in its
    // window, the value the file gave (as the message shows it) and the value taken.
    struct InputBroughtIntoRange {
        QString name;
        QString fileValue;
        double taken = 0.0;
    };
    std::vector<InputBroughtIntoRange> broughtIntoRange;
};

// The services of the program's project file, by name and whether each is set. DiskFreeSpace is left
// out: without it the file system is asked.
inline std::vector<std::pair<const char*, bool>> HookStates(const ProjectFileServices& s)
{
    return {{"archFile.save", bool(s.archFile.save)},
            {"archFile.load", bool(s.archFile.load)},
            {"bridgeKindsToSection", bool(s.bridgeKindsToSection)},
            {"bridgeKindsFromSection", bool(s.bridgeKindsFromSection)},
            {"refEconomyToSection", bool(s.refEconomyToSection)},
            {"refEconomyFromSection", bool(s.refEconomyFromSection)},
            {"heatProduction", bool(s.heatProduction)},
            {"totalAnalysis.save", bool(s.totalAnalysis.save)},
            {"totalAnalysis.load", bool(s.totalAnalysis.load)},
            {"passiveHouse.save", bool(s.passiveHouse.save)},
            {"passiveHouse.load", bool(s.passiveHouse.load)},
            {"regulation.save", bool(s.regulation.save)},
            {"regulation.load", bool(s.regulation.load)},
            {"regulationFromLegacy", bool(s.regulationFromLegacy)},
            {"SignificantStr", bool(s.SignificantStr)},
            {"ReportMessage", bool(s.ReportMessage)},
            {"SetDefaultIdTexts", bool(s.SetDefaultIdTexts)},
            {"detailDefaults", bool(s.detailDefaults)},
            {"systemTypeMenus", bool(s.systemTypeMenus)},
            {"ReadClimateFile", bool(s.ReadClimateFile)},
            {"information", bool(s.information)},
            {"waitNotice", bool(s.waitNotice)},
            {"watchFolderActive", bool(s.watchFolderActive)},
            {"projectOpen", bool(s.projectOpen)},
            {"startFromDefaults", bool(s.startFromDefaults)},
            {"typeDefaults", bool(s.typeDefaults)},
            {"LoadTemplateFile", bool(s.LoadTemplateFile)},
            {"readBegins", bool(s.readBegins)},
            {"readEnds", bool(s.readEnds)},
            {"activateProject", bool(s.activateProject)},
            {"resetResultSet", bool(s.resetResultSet)},
            {"backupMade", bool(s.backupMade)}};
}

struct ProjectFileContext {
    ProjectModel& model;
    ProgramSettings& settings;
    ShemaGrupp& GS;
    BenämningarClass& names;
    ClimateClass& climate;
    Prompt& prompt;
    const Texts& texts;
    // The current day type of the program (1 weekday, 2 weekend), held by the program's state.
    std::int16_t& USERDAY_I;
    // The per-user data folder (the temporary copy, the run backups and the variable dump lie there).
    QString dataFolder;
    // The temporary folder for the notes working copy.
    QString tempFolder;
    ProjectFileServices services;
};

}  // namespace kr7
