// The entries of the update check's readers: the information file and the update log the update server
// sends. They live in the program's own layer, so only the programs that link it (their fuzz targets,
// the seed writer and the replay test) have these kinds.
#include "tools/fuzzing/document_entries.h"

#include "app/windows/update_check.h"

namespace kr7::fuzzing {

namespace {

QString runUpdateInfo(const ReaderRunPlace&, const QByteArray& bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (const std::optional<UpdateInfo> info = ParseInfoFile(lines))
        CombinedVersion(info->year, info->minor, info->revision);
    return {};
}

QString runUpdateLog(const ReaderRunPlace&, const QByteArray& bytes)
{
    const std::vector<UpdateLogEntry> entries = ParseUpdateLog(QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0));
    if (entries.size() > 201)
        return QStringLiteral("the update log gave more than 201 entries");
    return {};
}

std::vector<QByteArray> writtenUpdateInfo(const ReaderRunPlace&)
{
    return {QByteArray("KR7 2016\nYear=2016\nMinor=3\nRevision=12\nRelease=Ny version med rättningar\n")};
}

std::vector<QByteArray> writtenUpdateLog(const ReaderRunPlace&)
{
    return {QByteArray("Version#2016.3.12#@Datum#2016-05-09#@Text#Rättningar#|Version#2016.3.11#@Datum#2016-04-01#@Text#Ny#|")};
}

}  // namespace

std::vector<ReaderKind> updateReaderKinds()
{
    return {
        {"update-info", {}, runUpdateInfo, writtenUpdateInfo},
        {"update-log", {}, runUpdateLog, writtenUpdateLog},
    };
}

}  // namespace kr7::fuzzing
