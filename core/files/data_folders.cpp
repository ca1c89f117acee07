/*
 * Looks up a data file by name in the user's folder and in the installed one, through one search
 * that ignores letter case.
 */
#include "core/files/data_folders.h"

#include <QDir>
#include <QFileInfo>

namespace kr7 {

QString FileInFolderAnyCase(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(folder);
    // The name as spelled is tried first: it saves the listing and wins where two files differ
    // only in case.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

QString DataFolders::readable(const QString& name) const
{
    const QString own = FileInFolderAnyCase(user, name);
    return own.isEmpty() ? FileInFolderAnyCase(installed, name) : own;
}

QString DataFolders::writable(const QString& name) const
{
    if (user.isEmpty() || name.isEmpty())
        return {};
    QDir().mkpath(user);
    const QString own = FileInFolderAnyCase(user, name);
    return own.isEmpty() ? QDir(user).filePath(name) : own;
}

}  // namespace kr7
