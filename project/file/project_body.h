// The body of a project file: everything after the version number. One walk over the layout serves
// both directions, so the writer and the reader of the current version never drift apart; the reader
// adds the version gates of older files, the marks it tests and the values it derives.
#pragma once

#include "project/file/project_file_context.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

class BinaryFile;

// The version number this program writes.
inline constexpr float ProjectFileVersion = 201605.0f;

// The largest formatted-notes file an open takes (its pictures, written out in hexadecimal, included).
inline constexpr qint64 NotesFileMaxBytes = 16LL * 1024 * 1024;

// Writes the body at the current position. headerPath is the path stored in the header text (the file
// being written); projectPath is the project's own file, beside which the notes file is kept. The
// program saves the newest version; an older version gives the body as a file of that version holds
// it (the groups it lacks left out, the older forms of the others), which is how the reading of older
// files is checked. Writing leaves the project as it was whatever the version.
void WriteProjectBody(BinaryFile& file, ProjectFileContext& ctx, const QString& headerPath,
                      const QString& projectPath, float version = ProjectFileVersion);

// Reads a body of version 199801 or later. v is the version number as read; the reader may replace it
// by separators read later. Returns 0 after a complete read, 1 after missing room-table marks or a
// read error, 2 when the sections fell out of step (a message was shown).
int ReadProjectBody(BinaryFile& file, ProjectFileContext& ctx, float& v);

// The day-type block of a day type (2 in every file), and its stand-in for files without it.
void WriteDayTypeBlock(BinaryFile& file, ProjectFileContext& ctx, int d, float version);
// False when a mark of the block was not found (the rest of the block is then not read).
bool ReadDayTypeBlock(BinaryFile& file, ProjectFileContext& ctx, int d, float& v);
void CopyDayTypeBlock(ProjectFileContext& ctx, int d);

// Reads a project file of 1996 or 1997 (version 199601 up to 199801) into the current day type.
// Returns 0 after a complete read, 2 when the trailer differs from the version, 1 after a read error.
int ReadOldProjectBody(BinaryFile& file, ProjectFileContext& ctx, float version);

// What identifies a project without opening it: the fields of the body's leading part that a file
// browser shows.
struct ProjectFileHead {
    float version = 0.0f;
    // The user identity recorded when the project was saved.
    QString savedBy;
    // The ten identification texts, in file order.
    std::array<QString, 10> descriptions;
    // Files from 200201 carry climate texts: the climate file's and the site's name.
    bool climateTexts = false;
    QString climateFile;
    QString climateSite;
    // Older files name the built-in site by its number alone.
    std::int16_t siteNumber = 0;
    // Every field up to the climate was read.
    bool complete = false;
};

// Reads the leading part of a body of version v (199801 or later) that follows the version number:
// the fields are walked as the reader walks them, into the scratch context's model, whose project is
// no open one. False when the file ends early or is out of step; head keeps what was read before.
bool ReadProjectFileHead(BinaryFile& file, ProjectFileContext& scratch, float v, ProjectFileHead& head);

}  // namespace kr7
