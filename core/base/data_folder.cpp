#include "core/base/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace kr7 {

QString findDataFolder(const QString& programFolder)
{
    const QFileInfo info(QDir(programFolder).filePath(QStringLiteral("data")));
    return info.isDir() ? info.absoluteFilePath() : QString();
}

QString missingDataFolderMessage(const QString& programFolder)
{
    return QStringLiteral("The data folder is missing: %1\nThe program needs its language files and libraries "
                          "there. Reinstall the program or rebuild it so that data/ is copied beside it.")
        .arg(QDir::toNativeSeparators(QDir(programFolder).filePath(QStringLiteral("data"))));
}

}  // namespace kr7
