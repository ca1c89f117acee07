// Cutting path texts into folder, file name and extension. Both "\" and "/" count as folder
// separators, so Windows paths kept in files and the platform's own paths cut alike; a point starts
// the extension. Only FileExistsFso looks at the file system.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

// The text before the last separator; empty when there is none. C:\a\b.txt gives C:\a.
QString PathFolderPart(const QString& path);
// The text before the last "." (also a point in a folder name); the whole path when there is none.
QString PathWithoutExtension(const QString& path);
// The text up to and including the last separator; empty when there is none. C:\a\b.txt gives C:\a\.
QString DirectoryOfPath(const QString& path);
// The text after the last separator; the whole path when there is none.
QString FileNameOfPath(const QString& path);
// The path up to and including its last "." at the second character or later, then the extension
// (given without a point); empty when there is no such point.
QString ChangeExtension(const QString& path, const QString& extension);
// The file name without folder and extension: cut at the last "." of the whole path first, then take
// what follows the last separator. C:\a\b.c.txt gives b.c.
QString FileTitleOf(const QString& path);
// True when a file (not a folder) of that path exists.
bool FileExistsFso(const QString& path);
// The text without any character of that code (Windows-1252).
QString RemoveChar(const QString& text, std::int16_t code);
// A file filter of the language files ("Description|pattern|Description|pattern") as a Qt file-dialog
// filter ("Description (pattern);;Description (pattern)").
QString QtFileFilter(const QString& filter);

}  // namespace kr7
