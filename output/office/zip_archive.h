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

// A zip archive read from bytes. A part larger than MaxPartBytes is refused, so that a crafted
// archive cannot make the program unpack gigabytes.
class ZipReader {
public:
    static constexpr qint64 MaxPartBytes = 512LL * 1024 * 1024;

    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False with the reason when the bytes are no zip archive (or a damaged one).
    bool open(const QByteArray& bytes, QString* error = nullptr);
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
