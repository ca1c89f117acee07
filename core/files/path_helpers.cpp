#include "core/files/path_helpers.h"

#include "core/files/ansi_codec.h"

#include <QFileInfo>

namespace kr7 {

namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

}  // namespace

QString PathFolderPart(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    return i < 0 ? QString() : path.left(i);
}

QString PathWithoutExtension(const QString& path)
{
    const qsizetype i = path.lastIndexOf(QLatin1Char('.'));
    return i < 0 ? path : path.left(i);
}

QString DirectoryOfPath(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    return i < 0 ? QString() : path.left(i + 1);
}

QString FileNameOfPath(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString ChangeExtension(const QString& path, const QString& extension)
{
    for (qsizetype i = path.size() - 1; i >= 1; --i)
        if (path[i] == QLatin1Char('.'))
            return path.left(i + 1) + extension;
    return {};
}

QString FileTitleOf(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString t = PathWithoutExtension(path);
    return t.mid(lastSeparator(t) + 1);
}

bool FileExistsFso(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

QString RemoveChar(const QString& text, std::int16_t code)
{
    QString out = text;
    out.remove(ansiChar(code));
    return out;
}

}  // namespace kr7
