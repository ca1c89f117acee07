#include "core/testing/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <unistd.h>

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

namespace {

// What a file of the process's copy of the shipped data was made with: a link to it that a test wrote
// into, truncated or made read only changes one of these.
struct FileState {
    qint64 size = 0;
    qint64 modified = 0;
    QFileDevice::Permissions permissions;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), info.permissions()};
}

// The process's copy of the shipped data, in its temporary folder (where the tests make their
// installations, so that they can link to it), made folder by folder as the tests ask for them and
// removed with the process. The links go to this copy, never to the build's own data folder: a test
// that broke a link could not reach the files of later test runs.
class ShippedCache {
public:
    // The folder of the copy of the shipped subfolder `folder`, made when missing; empty when it could
    // not be made.
    QString folder(const QString& folder)
    {
        if (!root_) {
            root_ = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("kr7-shipped-XXXXXX")));
            if (!root_->isValid())
                return {};
        }
        const QString copy = QDir(root_->path()).filePath(folder);
        if (made_.contains(folder))
            return copy;
        const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/") + folder));
        if (!copyFolder(shipped.path(), copy))
            return {};
        for (const QString& name : QDir(copy).entryList(QDir::Files)) {
            const QString path = QDir(copy).filePath(name);
            states_.insert(path, stateOf(path));
        }
        made_.insert(folder);
        return copy;
    }

    QStringList changes()
    {
        QStringList changed;
        for (auto i = states_.begin(); i != states_.end();) {
            if (stateOf(i.key()) == i.value()) {
                ++i;
                continue;
            }
            changed << i.key();
            i = states_.erase(i);
        }
        return changed;
    }

private:
    std::unique_ptr<QTemporaryDir> root_;
    QSet<QString> made_;
    QHash<QString, FileState> states_;
};

ShippedCache& shippedCache()
{
    static ShippedCache cache;
    return cache;
}

bool linkFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    QDir().mkpath(to);
    for (const QString& name : source.entryList(QDir::Files)) {
        const QByteArray target = QFile::encodeName(QDir(to).filePath(name));
        // Another file system than the copy's: a copy of the test's own.
        if (::link(QFile::encodeName(source.filePath(name)).constData(), target.constData()) != 0
            && !QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

}  // namespace

bool copyShippedData(const QString& dataFolder, const QStringList& subfolders, ShippedFiles files)
{
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    for (const QString& folder : subfolders) {
        const QString into = QDir(dataFolder).filePath(folder);
        if (files == ShippedFiles::Copied) {
            if (!copyFolder(shipped.filePath(folder), into))
                return false;
            continue;
        }
        const QString copy = shippedCache().folder(folder);
        if (copy.isEmpty() || !linkFolder(copy, into))
            return false;
    }
    return true;
}

bool makeOwnCopy(const QString& path)
{
    const QString copy = path + QStringLiteral(".own");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return false;
    // The copy takes the link's place in one step: the shipped copy it pointed to is left as it was.
    return ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
}

QStringList shippedDataChanges()
{
    return shippedCache().changes();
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
