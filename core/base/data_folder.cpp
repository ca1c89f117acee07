/*
 * Looks for the data folder in two places worked out from the program folder. The search, the
 * installed check and the message build their paths with the same two helpers, so they cannot
 * disagree about where the data belongs.
 */
#include "core/base/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace kr7 {

namespace {

QString besideProgram(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("data")); }

QString installed(const QString& programFolder)
{
    // cleanPath resolves the ".." as text: "/opt/kr7/bin" gives "/opt/kr7/share/kr7".
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/kr7")));
}

}  // namespace

QString findDataFolder(const QString& programFolder)
{
    // The order decides when both folders exist: the one beside the program wins, and
    // isInstalledProgram is then false.
    for (const QString& place : {besideProgram(programFolder), installed(programFolder)}) {
        const QFileInfo info(place);
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

bool isInstalledProgram(const QString& programFolder)
{
    const QString found = findDataFolder(programFolder);
    // The paths are compared as text, so this side needs the same absolute and clean form that
    // findDataFolder returns.
    return !found.isEmpty() && found == QDir::cleanPath(QFileInfo(installed(programFolder)).absoluteFilePath());
}

QString missingDataFolderMessage(const QString& programFolder)
{
    return QStringLiteral("The data folder is missing: %1 (or, for an installed program, %2)\nThe program needs its "
                          "language files and libraries there. Reinstall the program or rebuild it so that data/ is "
                          "copied beside it.")
        .arg(QDir::toNativeSeparators(besideProgram(programFolder)),
             QDir::toNativeSeparators(installed(programFolder)));
}

}  // namespace kr7
