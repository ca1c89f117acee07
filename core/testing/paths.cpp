#include "core/testing/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace kr7::testing {

QString sourcePath(const QString& relative)
{
    QString root = qEnvironmentVariable("KR7_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(KR7_SOURCE_DIR);
    return QDir(root).filePath(relative);
}

bool copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    QDir().mkpath(to);
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

bool copyShippedData(const QString& dataFolder, const QStringList& subfolders)
{
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    for (const QString& folder : subfolders)
        if (!copyFolder(shipped.filePath(folder), QDir(dataFolder).filePath(folder)))
            return false;
    return true;
}

}  // namespace kr7::testing
