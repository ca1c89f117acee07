#include "model/heatproduction/heat_supply_files.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/safe_write.h"
#include "model/heatproduction/heat_texts.h"

#include <QBuffer>
#include <QFile>

#include <functional>

namespace kr7::heat {

namespace {

// The bytes that write() puts into a binary file, or nothing when writing fails.
std::optional<QByteArray> recordBytes(const std::function<void(BinaryFile&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    try {
        write(file);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    return bytes;
}

bool writeBytes(const QString& path, const std::function<void(BinaryFile&)>& write, Prompt& prompt,
                const Texts& texts, int failureText)
{
    const std::optional<QByteArray> bytes = recordBytes(write);
    if (bytes && WriteFileSafely(path, *bytes))
        return true;
    prompt.inform(texts.Strings(failureText).arg(path), Icon::Critical);
    return false;
}

std::optional<QByteArray> fileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Runs read over the bytes; true when it ends without an error exactly at the end of the bytes. The byte
// of the first Single or Double read that is no finite number, or -1, goes to noNumberAt.
bool readsCompletely(const QByteArray& bytes, const std::function<void(BinaryFile&)>& read,
                     qint64* noNumberAt = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    try {
        read(file);
    } catch (const RuntimeError&) {
        return false;
    }
    if (noNumberAt)
        *noNumberAt = file.firstNonFiniteAt();
    return file.atEnd();
}

// A unit or unit-set file begins with the version of the program that wrote it. The records know the
// versions up to this program's own; a file of a later version (or no version at all) is not read as
// one of them.
bool versionKnown(const QByteArray& bytes, const QString& path, Prompt& prompt, const Texts& texts)
{
    if (bytes.size() < 4)
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::int32_t version =
        static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
                                  | std::uint32_t(b[3]) << 24);
    if (version > 0 && version <= UnitFileVersion)
        return true;
    prompt.inform(texts.Strings(TextHeatFileUnknownVersion).arg(path).arg(version), Icon::Critical);
    return false;
}

// Reads the file first over a scratch copy, then, when that succeeded, over the target itself.
// With `versioned`, a file that reads but names a version this program does not know is refused too.
bool loadChecked(const QString& path, const std::function<void(BinaryFile&)>& scratchRead,
                 const std::function<void(BinaryFile&)>& targetRead, Prompt& prompt, const Texts& texts,
                 bool versioned = false)
{
    const std::optional<QByteArray> bytes = fileContents(path);
    qint64 noNumberAt = -1;
    if (!bytes || !readsCompletely(*bytes, scratchRead, &noNumberAt)) {
        prompt.inform(texts.Strings(TextHeatFileDamaged).arg(path), Icon::Critical);
        return false;
    }
    // A unit's powers, efficiencies, prices and curves are numbers everywhere: one that is none is no
    // value any window gives, and the file is not taken.
    if (noNumberAt >= 0) {
        prompt.inform(texts.Strings(TextFileNoFiniteNumber).arg(path, QString::number(noNumberAt)), Icon::Critical);
        return false;
    }
    if (versioned && !versionKnown(*bytes, path, prompt, texts))
        return false;
    readsCompletely(*bytes, targetRead);
    return true;
}

}  // namespace

bool SaveUnitFile(const PrimärEnergiUnits& unit, const QString& path, Prompt& prompt, const Texts& texts)
{
    return writeBytes(
        path,
        [&unit](BinaryFile& f) {
            f.writeLong(UnitFileVersion);
            PrimärEnergiUnits copy(unit);
            copy.FileIt(f, QStringLiteral("Save"), UnitFileVersion, UnitFileVersion);
        },
        prompt, texts, TextHeatFileNotWritten);
}

bool LoadUnitFile(PrimärEnergiUnits& unit, const QString& path, const UnitRecordDefaults& defaults, Prompt& prompt,
                  const Texts& texts)
{
    auto read = [&defaults](PrimärEnergiUnits& u, BinaryFile& f) {
        const std::int32_t version = f.readLong();
        u.FileIt(f, QStringLiteral("Read"), UnitFileVersion, version, defaults);
    };
    PrimärEnergiUnits scratch(unit);
    return loadChecked(
        path, [&](BinaryFile& f) { read(scratch, f); }, [&](BinaryFile& f) { read(unit, f); }, prompt, texts,
        true);
}

bool SaveUnitSetFile(const Primärenergi& model, const QString& path, Prompt& prompt, const Texts& texts)
{
    return writeBytes(
        path,
        [&model](BinaryFile& f) {
            f.writeLong(UnitFileVersion);
            Primärenergi copy(model);
            std::int32_t version = UnitFileVersion;
            copy.FileIt(f, QStringLiteral("Save"), UnitFileVersion, version);
        },
        prompt, texts, TextHeatFileNotWritten);
}

bool LoadUnitSetFile(Primärenergi& model, const QString& path, Prompt& prompt, const Texts& texts)
{
    HeatSectionReport report;
    auto read = [&report](Primärenergi& m, BinaryFile& f) {
        std::int32_t version = f.readLong();
        report = m.FileIt(f, QStringLiteral("Read"), UnitFileVersion, version);
    };
    Primärenergi scratch(model);
    if (!loadChecked(
            path, [&](BinaryFile& f) { read(scratch, f); }, [&](BinaryFile& f) { read(model, f); }, prompt, texts,
            true))
        return false;
    ReportHeatSection(report, prompt, texts);
    return true;
}

bool SaveHeatPlantFile(const PrimärEnergiUnits& unit, const QString& path, Prompt& prompt, const Texts& texts)
{
    return writeBytes(
        path, [&unit](BinaryFile& f) { unit.Save(f); }, prompt, texts, TextNoFileSaved);
}

bool LoadHeatPlantFile(PrimärEnergiUnits& unit, const QString& path, Prompt& prompt, const Texts& texts)
{
    PrimärEnergiUnits scratch(unit);
    return loadChecked(
        path, [&](BinaryFile& f) { scratch.LoadSaved(f); }, [&](BinaryFile& f) { unit.LoadSaved(f); }, prompt,
        texts);
}

QString HeatPlantFileName(const QString& path)
{
    PrimärEnergiUnits probe;
    const QString name = probe.LoadName(path);
    if (!name.isEmpty())
        return name;
    const std::optional<QByteArray> bytes = fileContents(path);
    if (!bytes || !readsCompletely(*bytes, [&probe](BinaryFile& f) { probe.LoadSaved(f); }))
        return {};
    return probe.Name;
}

void ReportHeatSection(const HeatSectionReport& report, Prompt& prompt, const Texts& texts)
{
    if (report.oldLeadingMarker)
        prompt.inform(texts.Strings(TextOldHeatSection));
    if (report.oldClosingMarker)
        prompt.inform(texts.Strings(TextOldHeatSectionEnd));
}

}  // namespace kr7::heat
