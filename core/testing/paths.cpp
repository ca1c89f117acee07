#include "core/testing/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kr7::testing {

QString sourcePath(const QString& relative)
{
    QString root = qEnvironmentVariable("KR7_SOURCE_DIR");
    if (root.isEmpty()) {
        // Not run by ctest: the build wrote the folder beside the test programs.
        QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7_source_dir.txt")));
        if (file.open(QIODevice::ReadOnly))
            root = QString::fromUtf8(file.readAll()).trimmed();
    }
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

QStringList folderSnapshot(const QString& folder)
{
    const QDir root(folder);
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        lines << QStringLiteral("%1 %2 %3")
                     .arg(root.relativeFilePath(info.filePath()))
                     .arg(info.isDir() ? -1 : info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    lines.sort();
    return lines;
}

void setTreeWritable(const QString& folder, bool writable)
{
    const QFileDevice::Permissions write =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    auto set = [&](const QString& path) {
        const QFileDevice::Permissions p = QFile::permissions(path);
        QFile::setPermissions(path, writable ? (p | QFileDevice::WriteOwner | QFileDevice::WriteUser) : (p & ~write));
    };
    QStringList folders{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isDir())
            folders << path;
        else
            set(path);
    }
    // Folders last, deepest first: a folder without write permission can still be read.
    for (auto i = folders.crbegin(); i != folders.crend(); ++i)
        set(*i);
}

}  // namespace kr7::testing
