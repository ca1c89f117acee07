// Zip archives in memory over libzip, for the Office files (.xlsx, .docx): an archive is built from
// its parts and handed back as bytes, so that the caller writes the file safely in one step; an
// archive is read from bytes, part by part, by name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kr7::office {

// One member of an archive: its name inside the archive ("xl/workbook.xml") and its contents.
struct ZipPart {
    QString name;
    QByteArray bytes;
};

// The archive of the parts in the given order, compressed; nothing with the reason in *error.
std::optional<QByteArray> MakeZip(const std::vector<ZipPart>& parts, QString* error = nullptr);

// A zip archive read from bytes. A crafted archive cannot make the program unpack gigabytes: an archive
// whose parts together unpack to more than MaxArchiveBytes, or with a part larger than MinRatioBytes
// that unpacks to more than MaxRatio times its packed size, is refused when it is opened, before anything
// is unpacked. The workbooks and report templates of this program unpack to a few MiB (sheets of
// numbers pack 5 to 20 to 1, a sheet of nothing but zeros 16 to 1); pictures hardly pack at all.
class ZipReader {
public:
    static constexpr qint64 MaxPartBytes = 512LL * 1024 * 1024;
    static constexpr qint64 MaxArchiveBytes = 128LL * 1024 * 1024;
    static constexpr qint64 MaxRatio = 100;
    static constexpr qint64 MinRatioBytes = 1024LL * 1024;

    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False with the reason when the bytes are no zip archive (or a damaged one), or one that would
    // unpack to more than the limits above (tooLarge() then says so).
    bool open(const QByteArray& bytes, QString* error = nullptr);
    bool tooLarge() const;
    // Whether a part of that name exists; names are compared case-insensitively, as the Office
    // package format asks.
    bool contains(const QString& name) const;
    // The names of the parts in the order the archive holds them (folders left out).
    QStringList names() const;
    // The contents of a part; nothing with the reason when it is missing or cannot be unpacked.
    std::optional<QByteArray> read(const QString& name, QString* error = nullptr) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kr7::office
