// What the system knows about one file, gathered into a record: the parts of its path, its type and
// version numbers, its times, its attribute flags, its size and the standard texts of its version
// resource. Only the program itself carries a version resource here: its numbers and texts come from
// the build (see ProgramVersionResource); every other file has none, which makes its type "Unknown"
// and leaves the version fields of the record as they were.
#pragma once

#include "core/base/prompt.h"

#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kr7 {

struct FileInfoRecord {
    QString FileName;
    QString Directory;
    QString FullPath;
    QString FileTypeText;
    std::int32_t ProductMajor = 0;
    std::int32_t ProductMinor = 0;
    std::int32_t FileRevision = 0;
    std::int32_t FileBuild = 0;
    qint64 FileSize = 0;
    std::int32_t Attributes = 0;
    std::int32_t FileType = 0;
    bool IsArchive = false;
    bool IsCompressed = false;
    bool IsDirectory = false;
    bool IsHidden = false;
    bool IsNormal = false;
    bool IsReadOnly = false;
    bool IsSystem = false;
    bool IsTemporary = false;
    QDateTime Created;
    QDateTime Modified;
    QDateTime Accessed;
    QString VerCompanyName;
    QString VerFileDescription;
    QString VerFileVersion;
    QString VerInternalName;
    QString VerLegalCopyright;
    QString VerOriginalFileName;
    QString VerProductName;
    QString VerProductVersion;
};

// Attribute bits as the record reports them.
enum FileAttribute : std::int32_t {
    AttrReadOnly = 0x1,
    AttrHidden = 0x2,
    AttrSystem = 0x4,
    AttrDirectory = 0x10,
    AttrArchive = 0x20,
    AttrNormal = 0x80,
    AttrTemporary = 0x100,
    AttrCompressed = 0x800,
};

// A version resource: fixed numbers, the translation table and the texts by sub-block path
// ("\StringFileInfo\041D04B0\CompanyName").
struct VersionResource {
    std::uint32_t FileVersionMS = 0;
    std::uint32_t FileVersionLS = 0;
    std::uint32_t ProductVersionMS = 0;
    std::uint32_t ProductVersionLS = 0;
    std::int32_t FileType = 0;  // 1 application, 2 library, 3 driver, 4 font, 5 VXD, 7 static library
    std::vector<std::pair<std::uint16_t, std::uint16_t>> Translation;  // language, code page
    QMap<QString, QString> Strings;
};

// The version resource of the program itself, from the build: version numbers of the project,
// the application type, Swedish (041D) with the Unicode code page (04B0), and the eight texts.
VersionResource ProgramVersionResource();

// The version resource of a file: the program's own for the running executable, none for others.
std::optional<VersionResource> VersionResourceOf(const QString& path);

// The type name of a file type code: 1 "Application", 2 "DLL Library", 3 "Driver", 4 "Font",
// 5 "VXD File", 7 "Static Library", others "Unknown".
QString FileTypeName(std::int32_t code);

// The text of a sub-block of the version data, up to its first zero character; empty when the
// sub-block does not exist.
QString VersionStringValue(const QString& subBlock, const VersionResource& data);

// Fills the record from the file (and, when given, from its version resource instead of looking it
// up). With show, the information text is shown (information icon, title "Information"). False when
// a step failed, as for a path that names nothing; the fields filled so far keep their values.
bool FileInfoText(const QString& path, FileInfoRecord& record, bool show, Prompt& prompt,
                  const std::optional<VersionResource>& resource = std::nullopt,
                  const QLocale& locale = QLocale::system());

// The information text of a record, lines ended by a carriage return.
QString FileInformationText(const FileInfoRecord& record, bool hasVersionData, const QLocale& locale = QLocale::system());

}  // namespace kr7
