/*
 * Gathers path parts, times, attributes and version data of a file into a record and can lay that
 * record out as text. FileInfoText drives the rest: it takes the version resource from the caller
 * or from VersionResourceOf, which knows just the running program, then fills the record step by
 * step. The texts are found by sub-block path, so the key built there must spell the language and
 * code page as the resource does. With show set, FileInformationText formats the finished record
 * for the prompt.
 */
#include "core/files/file_description.h"

#include "core/files/path_helpers.h"
#include "core/numbers/number_format.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifndef KR7_VERSION_MAJOR
#define KR7_VERSION_MAJOR 0
#define KR7_VERSION_MINOR 0
#define KR7_VERSION_PATCH 0
#define KR7_VERSION_TEXT "0.0.0"
#endif

namespace kr7 {

namespace {

// The eight texts of a version resource, in the order of the record's fields.
const char* const kNames[8] = {"CompanyName",      "FileDescription",  "FileVersion", "InternalName",
                               "LegalCopyright",   "OriginalFileName", "ProductName", "ProductVersion"};

// The cast to 16 bits makes halves from 0x8000 up negative: 0xFFFF gives -1. From 0x00070002 the
// high half is 7 and the low half 2.
std::int32_t signedHalf(std::uint32_t word, bool high)
{
    return static_cast<std::int16_t>(high ? (word >> 16) : (word & 0xFFFF));
}

}  // namespace

VersionResource ProgramVersionResource()
{
    VersionResource r;
    // Major goes in the high half and minor in the low one: 7 and 2 give 0x00070002. A minor
    // number above 65535 would spill into the major.
    r.FileVersionMS = (std::uint32_t(KR7_VERSION_MAJOR) << 16) | std::uint32_t(KR7_VERSION_MINOR);
    // The patch number takes the high half, which FileInfoText reads back as FileBuild; the low
    // half stays 0.
    r.FileVersionLS = std::uint32_t(KR7_VERSION_PATCH) << 16;
    r.ProductVersionMS = r.FileVersionMS;
    r.ProductVersionLS = r.FileVersionLS;
    r.FileType = 1;
    r.Translation = {{0x041D, 0x04B0}};
    // The hex digits repeat the Translation pair. FileInfoText builds its lookup key from that
    // pair, so a change to one without the other leaves the eight texts empty.
    const QString block = QStringLiteral("\\StringFileInfo\\041D04B0\\");
    const QString version = QStringLiteral(KR7_VERSION_TEXT);
    const QString values[8] = {QStringLiteral("Tallbacken Data AB"),
                               QStringLiteral("KR7"),
                               version,
                               QStringLiteral("KR7"),
                               QStringLiteral("GPL-3.0-or-later"),
                               QStringLiteral("kr7"),
                               QStringLiteral("KR7"),
                               version};
    // Names and values are paired by position: a new order in kNames needs the same order in
    // values, and in the field list of FileInfoText.
    for (int i = 0; i < 8; ++i)
        r.Strings.insert(block + QLatin1String(kNames[i]), values[i]);
    return r;
}

std::optional<VersionResource> VersionResourceOf(const QString& path)
{
    // The path of the executable is known only once the application object exists; before that no
    // file counts as the program.
    if (!QCoreApplication::instance())
        return std::nullopt;
    // Canonical paths resolve links and relative parts, so a symbolic link to the executable is
    // recognised too. A path that does not exist gives an empty one, and the test for empty keeps
    // two such paths from matching.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (!self.isEmpty() && self == file)
        return ProgramVersionResource();
    return std::nullopt;
}

QString FileTypeName(std::int32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Application");
    case 2: return QStringLiteral("DLL Library");
    case 3: return QStringLiteral("Driver");
    case 4: return QStringLiteral("Font");
    case 5: return QStringLiteral("VXD File");
    case 7: return QStringLiteral("Static Library");
    default: return QStringLiteral("Unknown");
    }
}

QString VersionStringValue(const QString& subBlock, const VersionResource& data)
{
    const auto it = data.Strings.constFind(subBlock);
    if (it == data.Strings.constEnd())
        return {};
    const qsizetype zero = it->indexOf(QChar(0));
    return zero < 0 ? *it : it->left(zero);
}

// The record is updated in place and not cleared first. A caller that reuses one still finds old
// values wherever a step was skipped: unknown times, version fields without a resource, and
// attributes and size after a false return.
bool FileInfoText(const QString& path, FileInfoRecord& record, bool show, Prompt& prompt,
                  const std::optional<VersionResource>& resource, const QLocale& locale)
{
    // 1. Fixed information.
    const std::optional<VersionResource> version = resource ? resource : VersionResourceOf(path);
    // 2. Path parts.
    record.FullPath = path;
    record.FileName = FileNameOfPath(path);
    record.Directory = DirectoryOfPath(path);
    // 3. Times, each when the system knows it.
    const QFileInfo info(path);
    // A time the file system does not keep, often the creation time, comes back invalid and leaves
    // the field as it was.
    if (info.exists()) {
        const QDateTime accessed = info.lastRead();
        const QDateTime created = info.birthTime();
        const QDateTime modified = info.lastModified();
        if (accessed.isValid())
            record.Accessed = accessed.toLocalTime();
        if (created.isValid())
            record.Created = created.toLocalTime();
        if (modified.isValid())
            record.Modified = modified.toLocalTime();
    }
    // 4. Type.
    record.FileType = version ? version->FileType : 0;
    // Set before the check for existence, so a missing file gets a type text as well.
    record.FileTypeText = FileTypeName(record.FileType);
    // 5. and 6. Attributes and size: a path that names nothing ends here.
    if (path.isEmpty() || !info.exists())
        return false;
    std::int32_t attributes = 0;
    // Read-only: marked so for its owner, or not writable by this user.
    if (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable())
        attributes |= AttrReadOnly;
    if (info.isHidden())
        attributes |= AttrHidden;
    if (info.isDir())
        attributes |= AttrDirectory;
    // Normal means that no other bit is set; it never stands beside read-only, hidden or
    // directory.
    if (attributes == 0)
        attributes = AttrNormal;
    record.Attributes = attributes;
    // The steps above set only the read-only, hidden, directory and normal bits. The archive,
    // compressed, system and temporary flags therefore become false here, whatever the record held
    // before.
    record.IsArchive = attributes & AttrArchive;
    record.IsCompressed = attributes & AttrCompressed;
    record.IsDirectory = attributes & AttrDirectory;
    record.IsHidden = attributes & AttrHidden;
    record.IsNormal = attributes & AttrNormal;
    record.IsReadOnly = attributes & AttrReadOnly;
    record.IsSystem = attributes & AttrSystem;
    record.IsTemporary = attributes & AttrTemporary;
    record.FileSize = info.isDir() ? 0 : info.size();
    if (version) {
        // 7. Version numbers.
        record.ProductMajor = signedHalf(version->ProductVersionMS, true);
        record.ProductMinor = signedHalf(version->ProductVersionMS, false);
        record.FileBuild = signedHalf(version->FileVersionLS, true);
        record.FileRevision = signedHalf(version->FileVersionLS, false);
        // 8. Texts under the first translation.
        QString key;
        if (!version->Translation.empty()) {
            const auto [language, codePage] = version->Translation.front();
            // Eight hex digits, zero-filled, language first: 0x041D and 0x04B0 give 041D04B0. The
            // map's keys are case-sensitive, hence the upper case. Without a translation the key
            // stays empty, and the paths built from it miss texts stored under a language.
            key = QStringLiteral("%1").arg((std::uint32_t(language) << 16) | codePage, 8, 16, QLatin1Char('0')).toUpper();
        }
        // Same order as kNames. Each field is overwritten once there is a resource, so a text it
        // lacks empties the field.
        QString* fields[8] = {&record.VerCompanyName,    &record.VerFileDescription,  &record.VerFileVersion,
                              &record.VerInternalName,   &record.VerLegalCopyright,   &record.VerOriginalFileName,
                              &record.VerProductName,    &record.VerProductVersion};
        for (int i = 0; i < 8; ++i)
            *fields[i] = VersionStringValue(QStringLiteral("\\StringFileInfo\\") + key + QLatin1Char('\\') +
                                                QLatin1String(kNames[i]),
                                            *version);
    }
    // 9. The information text.
    if (show)
        prompt.message(FileInformationText(record, version.has_value(), locale), Buttons::Ok, Icon::Information,
                       QStringLiteral("Information"));
    return true;
}

// Works from the record alone and does not touch the file. Whether version data was found must be
// passed in, since zeros in the version fields do not tell.
QString FileInformationText(const FileInfoRecord& r, bool hasVersionData, const QLocale& locale)
{
    QString text;
    // A label, one or (for short labels) two tabs, the value.
    const auto line = [&](const QString& label, const QString& value) {
        // The tabs line the values up in one column: "Normal:" has 7 characters and gets two,
        // "Archive:" has 8 and gets one.
        text += label + (label.size() < 8 ? QStringLiteral("\t\t") : QStringLiteral("\t")) + value + QLatin1Char('\r');
    };
    const auto flag = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    const QString full = QStringLiteral("dddd, MMM dd yyyy h:mm:ss AP");
    text += QStringLiteral("Path:\r");
    line(QStringLiteral("Filename:"), r.FileName);
    line(QStringLiteral("Directory:"), r.Directory);
    line(QStringLiteral("Full Path:"), r.FullPath);
    text += QLatin1Char('\r');
    text += QStringLiteral("Date:\r");
    line(QStringLiteral("Creation Date:"), locale.toString(r.Created, full));
    line(QStringLiteral("Modify Date:"), locale.toString(r.Modified, full));
    line(QStringLiteral("Access Date:"), locale.toString(r.Accessed, QStringLiteral("dddd, MMM dd yyyy")));
    text += QLatin1Char('\r');
    text += QStringLiteral("Attributes:\r");
    line(QStringLiteral("Archive:"), flag(r.IsArchive));
    line(QStringLiteral("Compressed:"), flag(r.IsCompressed));
    line(QStringLiteral("Directory:"), flag(r.IsDirectory));
    line(QStringLiteral("Hidden:"), flag(r.IsHidden));
    line(QStringLiteral("Normal:"), flag(r.IsNormal));
    line(QStringLiteral("Read Only:"), flag(r.IsReadOnly));
    line(QStringLiteral("System:"), flag(r.IsSystem));
    line(QStringLiteral("Temporary:"), flag(r.IsTemporary));
    text += QLatin1Char('\r');
    text += QStringLiteral("String Info:\r");
    line(QStringLiteral("Company Name:"), r.VerCompanyName);
    line(QStringLiteral("File Description:"), r.VerFileDescription);
    line(QStringLiteral("File Version:"), r.VerFileVersion);
    line(QStringLiteral("Internal Name:"), r.VerInternalName);
    line(QStringLiteral("Original Filename:"), r.VerOriginalFileName);
    line(QStringLiteral("Product Name:"), r.VerProductName);
    line(QStringLiteral("Product Version:"), r.VerProductVersion);
    line(QStringLiteral("Legal Copyright:"), r.VerLegalCopyright);
    text += QLatin1Char('\r');
    text += QStringLiteral("Misc.:\r");
    // The division is done in floating point, so part kilobytes reach Format, which does the
    // rounding. In the C locale 2048 bytes read "2 KB (2,048 bytes)".
    line(QStringLiteral("File Size:"), Format(double(r.FileSize) / 1024.0, QStringLiteral("###,###,###"), locale) +
                                           QStringLiteral(" KB (") +
                                           Format(double(r.FileSize), QStringLiteral("###,###,###"), locale) +
                                           QStringLiteral(" bytes)"));
    // Code 0 is what a file without a version resource gets; its line is left out instead of
    // reading "Unknown".
    if (r.FileType != 0)
        line(QStringLiteral("File Type:"), r.FileTypeText);
    if (hasVersionData)
        line(QStringLiteral("Version:"), QStringLiteral("%1.%2.%3").arg(r.ProductMajor).arg(r.ProductMinor).arg(r.FileRevision));
    return text;
}

}  // namespace kr7
