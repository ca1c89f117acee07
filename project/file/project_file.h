// The project file: a Single version number followed by the body. The open flow checks the version,
// dispatches by version range to the reader of its time and, when a read fails, gives the project back
// as it was before the open. The save flow writes the whole project to the temporary copy "KR7LT.KR7"
// in the per-user data folder and then puts a copy of it in place of the project's own file; neither
// file is ever left half written (each is written under a temporary name and renamed when complete).
//
// These routines are headless: the main window calls them with its prompt and fills the services of
// the context (information window, activation, menus) that belong to it.
#pragma once

#include "project/file/project_file_context.h"

#include "core/settings/settings_parts.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

class BinaryFile;

// Language texts of the open and save flow.
namespace ProjectFileText {
inline constexpr int RoomType1 = 1169, RoomType2 = 1170, RoomType3 = 1171;
inline constexpr int Missing = 1445, MissingTitle = 1446, InvalidPath = 1447;
inline constexpr int InfoHead = 1448, InfoVersion = 1449, InfoDate = 1450;
inline constexpr int OldNotice = 1452, OldNotice2 = 1453, OldNotice3 = 1454, OldNotice4 = 1455, OldNotice5 = 1456;
inline constexpr int Question1995 = 1457, Question1995b = 1458;
inline constexpr int NewerVersion = 1459;
inline constexpr int ReadError = 1462, ReadError2 = 1463, ReadErrorTitle = 1464, ReadErrorNewProject = 9711;
inline constexpr int ReadingAs = 5105;
inline constexpr int SaveErrorTitle = 1727, SaveErrorFile = 8474;
inline constexpr int NotAProject = 8480;
inline constexpr int FolderCannotBeMade = 4970;
inline constexpr int CannotReadAsProject = 7162;
inline constexpr int NoSuchFile = 9200;
inline constexpr int NoFile = 152;  // "No File: " and the path
inline constexpr int InputsBroughtIntoRange = 8934;
}  // namespace ProjectFileText

// The program-wide values a project read writes besides the project (the file version being read, the
// number of kept result columns, the part descriptions and the layer materials): taken before a read
// and put back after it, by a failed open and by every read of a file that does not become the open
// project (a reference project of a report, a zone file).
class ProgramFileStateSnapshot {
public:
    explicit ProgramFileStateSnapshot(const ProgramSettings& settings);
    void restore(ProgramSettings& settings) const;

private:
    std::int32_t fileVersion;
    std::int16_t columns;
    std::int16_t partdesk[6] = {};
    std::optional<LayerPart> layers[14];
};

// A file's date and time as the information window of the open shows it: year, month and day, then
// hours, minutes and seconds, each with leading zeros, between the locale's date and time separators.
QString FileDateText(const QDateTime& moment, const QLocale& locale);

// The name of the temporary copy in the per-user data folder.
QString TemporaryCopyPath(const ProjectFileContext& ctx);
// The newest run backup in the per-user data folder.
QString NewestBackupPath(const ProjectFileContext& ctx);

// Writes the whole project (version number and body) to target, replacing it only when the write is
// complete. A failure shows one message naming the file and the reason (title: language text 1727) and sets Pl_FileError to -1;
// success sets it to 0. Returns true on success.
bool WriteProjectFile(ProjectFileContext& ctx, const QString& target);
// The same with the target of the program's state: the newest run backup while Pl_WritingBackup is
// set (its header naming the project's own file, Ps_StoredProjectFile when it is read), else the
// project's own file.
bool WriteProjectFile(ProjectFileContext& ctx);

// Save: the temporary copy first, then the project's own file (when the project has one). Returns true
// when every file that was to be written was written; otherwise the project's own file is unchanged.
bool SaveProject(ProjectFileContext& ctx);

// Opens a named project file. Returns 0 when the file is not a project file, else 1; the outcome is in
// model.file.Pl_FileError. A failed read leaves the project as it was before the open.
int OpenProjectFile(ProjectFileContext& ctx, const QString& path, int displayMode);
// Opens the file named by Ps_AktuelProjectFile; reports a missing file. Returns 1.
int LoadProject(ProjectFileContext& ctx, int displayMode);
// Opens a file the user chose: a project file or, by its extension, a template file; then activates
// the project. Returns 0; the outcome is in model.file.Pl_FileError.
int OpenProjectOrTemplate(ProjectFileContext& ctx, const QString& path, std::int16_t clearStoredResults,
                          int displayMode);

// After a complete read of a project or template file: every input that lies outside what its window
// accepts is set to the nearer end of that range, and one message names each with the value the file
// gave and the value taken (through ReportMessage when the services have it), and ctx.services.broughtIntoRange
// lists them. Nothing when all lie in their ranges.
void BringReadInputsIntoRange(ProjectFileContext& ctx);

// The total floor area stored in a project file, without opening the project; the current Kr_Totalyta
// when the file cannot be read. The model's Kr_Totalyta takes the value read.
float ReadBatchInput(ProjectFileContext& ctx, const QString& path);

}  // namespace kr7
